/*
 * Turns game numbers and stat codes into display texts, places points and panels on a canvas,
 * solves launch velocities and switches materials between blend setups. The functions keep no
 * state between calls beyond constant tables and one compiled regex, so they can be called in
 * whatever order suits the caller. Some build on others: the list of stat changes takes its names
 * from the single-stat lookup, the shorter launch function adds the physics gravity and passes on
 * to the longer one, and the blend setup names a mode in its warning. Stat and ailment codes are
 * range-checked before they index a table.
 */
#include "game/core/HelperFunctions.h"

#include <cmath>
#include <regex>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace game {

namespace {
constexpr int64_t kThousand = 1000;
constexpr int64_t kMillion = 1000000;
constexpr int64_t kBillion = 1000000000;
constexpr int64_t kTrillion = 1000000000000;
constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 0.017453292f;

// The position in this table is the stat number, so reordering or inserting entries renames the
// stats after that point; new names belong at the end.
const char* const kHiddenStatNames[] = {
    "accuracy",        "evasion",        "heal power",       "ailment evasion",    "efficient",         "money bags",
    "lucky",           "drop increase",  "critical chance",  "critical boost",     "self life steal",   "team life steal",
    "double attack",   "pierce",         "fire bonus",       "electric bonus",     "water bonus",       "earth bonus",
    "wind bonus",      "reflection",     "barrier",          "redirect",           "AP boost",          "aegis",
    "physical resistance", "fire resistance", "electric resistance", "water resistance", "earth resistance", "wind resistance",
    "enrage resistance", "life line",    "healthy energy",   "adrenaline"};
// Taken from the table itself, so the range check in HiddenStatString follows when a name is
// added.
constexpr int kHiddenStatCount = sizeof(kHiddenStatNames) / sizeof(kHiddenStatNames[0]);

const char* const kAilmentNames[] = {"poison", "burn", "bleed", "frostbite", "shock"};
}  // namespace

std::string HelperFunctions::FormatNumber(int64_t num) {
    // Work in unsigned so the most negative count has a magnitude too.
    uint64_t m = num < 0 ? 0 - static_cast<uint64_t>(num) : static_cast<uint64_t>(num);
    // The cut below works on the magnitude and the sign is put back afterwards, so negative
    // numbers are cut toward zero just like positive ones.
    int sign = num < 0 ? -1 : 1;
    // Single precision on purpose: 999,999 must come out as "999K".
    float digits = m == 0 ? 0.0f : std::log10(static_cast<float>(m)) - 2.0f;
    // k is how many trailing digits to blank so that three leading ones remain. For 1,234,567 the
    // logarithm is about 6.09, so k is 4, p is 10,000, t is 1,230,000 and the text is "1.23M".
    // Numbers below 100 give a negative value here, which the max lifts to 0 so nothing is cut.
    int k = static_cast<int>(std::max(0.0f, digits));
    uint64_t p = 1;
    for (int i = 0; i < k; ++i) p *= 10;
    uint64_t t = (m / p) * p;
    auto scaled = [&](int64_t unit, const char* suffix) {
        double q = sign * (static_cast<double>(t) / static_cast<double>(unit));
        return engine::NumberFormat::Format(q, "0.##") + suffix;
    };
    // Largest unit first, because a number that passes this test would pass the smaller ones too.
    if (t >= static_cast<uint64_t>(kTrillion)) return scaled(kTrillion, "T");
    if (t >= static_cast<uint64_t>(kBillion)) return scaled(kBillion, "B");
    if (t >= static_cast<uint64_t>(kMillion)) return scaled(kMillion, "M");
    if (t >= static_cast<uint64_t>(kThousand)) return scaled(kThousand, "K");
    return engine::NumberFormat::Format(static_cast<int64_t>(t) * sign, "#,0");
}

std::string HelperFunctions::ConvertFloatToPercentInt(float f) { return engine::NumberFormat::Format(f * 100.0f, "0.#"); }

std::string HelperFunctions::ConvertFloatToInt(float f) { return engine::NumberFormat::Format(f * 100.0f, "0"); }

std::string HelperFunctions::AccuracyStrings(float accuracy) {
    // The tests run upward with strict comparisons, so a value on a limit takes the higher
    // wording: 0.9 gives "Very likely to " and 1.0 gives "Guaranteed to ".
    if (accuracy < 0.1f) return "Very unlikely to ";
    if (accuracy < 0.33f) return "Unlikely to ";
    if (accuracy < 0.66f) return "Somewhat likely to ";
    if (accuracy < 0.9f) return "Likely to ";
    if (accuracy < 1.0f) return "Very likely to ";
    return "Guaranteed to ";
}

std::string HelperFunctions::HiddenStatString(int stat) {
    if (stat < 0 || stat >= kHiddenStatCount) return "invalid stat";
    return kHiddenStatNames[stat];
}

std::string HelperFunctions::HiddenStatStrings(const std::vector<StatChange>& stats, const std::function<bool(int)>& countsOnOwnActions) {
    std::string out;
    for (size_t i = 0; i < stats.size(); ++i) {
        const auto& s = stats[i];
        bool last = i + 1 == stats.size();
        if (last && stats.size() > 1) out += " and ";
        // Without a callback each change is worded as counting defenses. A change of 0.25 for 1
        // turn that does count on own actions reads "by 25% for 1 ability".
        bool own = countsOnOwnActions && countsOnOwnActions(s.stat);
        const char* unit = own ? (s.turns == 1 ? " ability" : " abilities") : (s.turns == 1 ? " defense" : " defenses");
        out += HiddenStatString(s.stat) + " by " + engine::NumberFormat::ToString(s.amount * 100.0f) + "% for " + std::to_string(s.turns) + unit;
        if (!last) out += ", ";
    }
    return out;
}

std::string HelperFunctions::AilmentString(int ailment) {
    if (ailment < 0 || ailment >= static_cast<int>(sizeof(kAilmentNames) / sizeof(kAilmentNames[0]))) {
        engine::Debug::LogError("Error: Unknown ailment found!");
        return "";
    }
    return kAilmentNames[ailment];
}

std::string HelperFunctions::StripHTML(const std::string& input) {
    // Static, so the pattern is compiled once, on the first call. The lazy "*?" ends each match at
    // the nearest ">"; a greedy one would swallow the text between the first tag and the last on a
    // line.
    static const std::regex tag("<.*?>");
    return std::regex_replace(input, tag, "");
}

engine::Vector3 HelperFunctions::WorldToCanvasPoint(engine::Vector3 worldPoint, engine::Vector2 canvasSize) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Debug::LogWarning("Warning: WorldToCanvasPoint needs a main camera");
        return engine::Vector3();
    }
    engine::Vector3 v = camera->WorldToViewportPoint(worldPoint);
    float w = canvasSize.x, h = canvasSize.y;
    // Viewport coordinates run from 0 to 1 across the screen, while the result is measured from
    // the canvas centre, hence the half size taken off. On a 1920 by 1080 canvas, (0.75, 0.5)
    // becomes (480, 0). The depth z is passed on unscaled.
    return engine::Vector3(w * v.x - w * 0.5f, h * v.y - h * 0.5f, v.z);
}

engine::Vector2 HelperFunctions::KeepFullyOnScreen(engine::Vector2 rectSize, engine::Vector2 canvasSize, engine::Vector2 newPos) {
    // Half the free space on each axis is how far a centred panel may move. A 200 wide panel on a
    // 1000 wide canvas gets 400, which puts its edge at 500, exactly the canvas edge.
    float mx = (canvasSize.x - rectSize.x) / 2.0f;
    float my = (canvasSize.y - rectSize.y) / 2.0f;
    return engine::Vector2(std::clamp(newPos.x, -mx, mx), std::clamp(newPos.y, -my, my));
}

engine::Vector2 HelperFunctions::KeepInRect(engine::Vector2 rectSize, engine::Vector2 parentSize, engine::Vector2 newPos) {
    // The limits differ by side: left, right and bottom stop one full panel size short of the
    // parent's edge, the top only a quarter of the panel's height. A 100 by 100 panel in a 1000 by
    // 1000 parent may move from -400 to 400 in x and from -400 to 475 in y.
    float mx = (parentSize.x - 2.0f * rectSize.x) / 2.0f;
    float low = -(parentSize.y - 2.0f * rectSize.y) / 2.0f;
    float high = (parentSize.y - 0.5f * rectSize.y) / 2.0f;
    return engine::Vector2(std::clamp(newPos.x, -mx, mx), std::clamp(newPos.y, low, high));
}

engine::Quaternion HelperFunctions::LookAt2D(engine::Vector2 forward) {
    // atan2 covers all four quadrants and a zero x: (0, 1) gives 90 degrees, and a zero vector
    // gives 0.
    float angle = std::atan2(forward.y, forward.x) * kRadToDeg;
    return engine::Quaternion::AngleAxis(angle, engine::Vector3::forward());
}

engine::Vector3 HelperFunctions::NearestPointOnLine(engine::Vector3 linePnt, engine::Vector3 lineDir, engine::Vector3 pnt) {
    // The dot product is a distance along the line only for a unit direction. From the origin
    // along (2, 0, 0), the point (3, 4, 0) gives (3, 0, 0). The line has no ends, so the result
    // may lie behind linePnt.
    engine::Vector3 d = lineDir.normalized();
    return linePnt + d * engine::Vector3::Dot(pnt - linePnt, d);
}

engine::Vector3 HelperFunctions::CalculateProjectileMotionForce(engine::Vector3 goalPos, engine::Vector3 startPos, float fireAngle) {
    return CalculateProjectileMotionForce(goalPos, startPos, fireAngle, engine::Physics::gravity());
}

engine::Vector3 HelperFunctions::CalculateProjectileMotionForce(engine::Vector3 goalPos, engine::Vector3 startPos, float fireAngle,
                                                                engine::Vector3 gravity) {
    // Only the strength of gravity is used; its direction is taken to be straight down y.
    float g = gravity.magnitude();
    engine::Vector3 flat(goalPos.x - startPos.x, 0.0f, goalPos.z - startPos.z);
    float d = flat.magnitude();
    float theta = fireAngle * kDegToRad;
    // How far the goal lies below the straight line of aim at distance d, which is the drop
    // gravity must produce. A goal on or above that line cannot be hit.
    float divisor = startPos.y - goalPos.y + d * std::tan(theta);
    // The square of the horizontal speed. With g 10, a level goal 10 away and 45 degrees, the
    // divisor is 10 and this is 50, so the horizontal and upward speeds are both about 7.07. A
    // zero divisor is turned into -1 to join the unreachable cases.
    float underRoot = divisor != 0.0f ? (g / 2.0f) * d * d / divisor : -1.0f;
    // Written as a negated comparison so that NaN is rejected along with negative values.
    if (!(underRoot >= 0.0f) || !std::isfinite(underRoot)) return engine::Vector3();
    float q = std::sqrt(underRoot);
    // Built as if the goal lay straight along z; the rotation below turns it to the real heading.
    engine::Vector3 local(0.0f, q / std::cos(theta) * std::sin(theta), q / std::cos(theta) * std::cos(theta));
    // Angle carries no sign, so the side is read from x. When both x are equal the angle is 0 or
    // 180, where the sign makes no difference.
    float turn = engine::Vector3::Angle(engine::Vector3::forward(), flat);
    if (!(goalPos.x > startPos.x)) turn = -turn;
    return engine::Quaternion::AngleAxis(turn, engine::Vector3::up()) * local;
}

const char* HelperFunctions::BlendModeName(BlendMode mode) {
    switch (mode) {
        case BlendMode::Opaque: return "Opaque";
        case BlendMode::Cutout: return "Cutout";
        case BlendMode::Fade: return "Fade";
        case BlendMode::Transparent: return "Transparent";
        case BlendMode::QuickSand: return "QuickSand";
    }
    // Reached only by a value cast from outside the enumerators.
    return "";
}

void HelperFunctions::SetupBlendMode(engine::Material& material, BlendMode blendMode) {
    constexpr const char* kTest = "_ALPHATEST_ON";
    constexpr const char* kBlend = "_ALPHABLEND_ON";
    constexpr const char* kPremultiply = "_ALPHAPREMULTIPLY_ON";
    using F = engine::BlendFactor;
    switch (blendMode) {
        case BlendMode::Opaque:
            material.SetOverrideTag("RenderType", "");
            // One and Zero make the source replace what is already drawn.
            material.SetInt("_SrcBlend", static_cast<int>(F::One));
            material.SetInt("_DstBlend", static_cast<int>(F::Zero));
            material.SetInt("_ZWrite", 1);
            material.DisableKeyword(kTest);
            material.DisableKeyword(kBlend);
            material.DisableKeyword(kPremultiply);
            material.SetRenderQueue(engine::RenderQueue::kFromShader);
            material.SetFloat("_Mode", 0.0f);
            break;
        case BlendMode::Transparent:
            material.SetOverrideTag("RenderType", "Transparent");
            // Ordinary alpha mixing: a source of 1.0 at alpha 0.25 over 0.5 gives 0.25 + 0.375 =
            // 0.625. Depth writing is off so that the surface does not hide what is drawn behind
            // it later.
            material.SetInt("_SrcBlend", static_cast<int>(F::SrcAlpha));
            material.SetInt("_DstBlend", static_cast<int>(F::OneMinusSrcAlpha));
            material.SetInt("_ZWrite", 0);
            material.DisableKeyword(kTest);
            material.EnableKeyword(kBlend);
            material.DisableKeyword(kPremultiply);
            material.SetRenderQueue(engine::RenderQueue::kTransparent);
            material.SetFloat("_Mode", 3.0f);
            break;
        case BlendMode::QuickSand:
            material.SetOverrideTag("RenderType", "Transparent");
            // The source is weighted by its own colour, so a channel of 0.5 adds 0.25, while the
            // background is still dimmed by alpha. _Mode is set to 3 as for Transparent, not to
            // this mode's own number 4.
            material.SetInt("_SrcBlend", static_cast<int>(F::SrcColor));
            material.SetInt("_DstBlend", static_cast<int>(F::OneMinusSrcAlpha));
            material.SetInt("_ZWrite", 0);
            material.DisableKeyword(kTest);
            material.EnableKeyword(kPremultiply);
            material.SetRenderQueue(engine::RenderQueue::kTransparent);
            material.SetFloat("_Mode", 3.0f);
            break;
        // These two only log; the material keeps its current settings.
        case BlendMode::Cutout:
        case BlendMode::Fade:
            engine::Debug::LogWarning(std::string("Warning: BlendMode: ") + BlendModeName(blendMode) + " is not yet implemented!");
            break;
    }
}

void HelperFunctions::CopyTextToClipboard(const std::string& str) { engine::Application::SetClipboard(str); }

bool HelperFunctions::IsValidCloudUser(const std::string& savedDataUser, const std::string& currentLoggedInUser,
                                       const std::string& currentLoggedInID, bool isApple, const std::string& savedDataUserID) {
    if (isApple) return true;
    // A stored identifier decides alone, so a matching display name cannot make up for a different
    // identifier.
    if (!savedDataUserID.empty()) return savedDataUserID == currentLoggedInID;
    return savedDataUser.empty() || savedDataUser == currentLoggedInUser || savedDataUser == currentLoggedInID;
}

}  // namespace game
