#pragma once
// Small routines shared across the game: compact number texts, percentages, stat and ailment
// wording, panel clamping, canvas mapping, lob velocities, material blending, markup stripping,
// the clipboard and the cloud-user test. Pure functions of their arguments unless stated.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Material;
class RectTransform;
}  // namespace engine

namespace game {

class HelperFunctions {
public:
    enum class BlendMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3, QuickSand = 4 };

    /// One timed stat change for HiddenStatStrings: a hidden stat number, its amount and turns.
    struct StatChange {
        int stat = 0;
        float amount = 0;
        int turns = 0;
    };

    /// Compact count: three leading digits, cut (not rounded), with K, M, B or T: 999,999 gives
    /// "999K", 1239 gives "1.23K", -45,678 gives "-45.6K", 999 gives "999".
    static std::string FormatNumber(int64_t num);
    /// f x 100 with at most one decimal: 0.125 gives "12.5".
    static std::string ConvertFloatToPercentInt(float f);
    /// f x 100 as a whole number, a half away from zero: 0.125 gives "13".
    static std::string ConvertFloatToInt(float f);
    /// The opening of a hit-chance phrase ("Likely to "); the caller completes it.
    static std::string AccuracyStrings(float accuracy);
    /// Lower-case display name of hidden stat 0 to 33; "invalid stat" otherwise.
    static std::string HiddenStatString(int stat);
    /// A sentence describing timed stat changes; `countsOnOwnActions(stat)` tells whether a stat's
    /// changes count down on the owner's own actions (" abilities") or on hits taken
    /// (" defenses"). An empty list gives the empty text.
    static std::string HiddenStatStrings(const std::vector<StatChange>& stats, const std::function<bool(int stat)>& countsOnOwnActions);
    /// "poison", "burn", "bleed", "frostbite" or "shock" for ailment 0 to 4; else "" with an error.
    static std::string AilmentString(int ailment);
    /// Removes every markup tag (shortest "<...>" matches).
    static std::string StripHTML(const std::string& input);

    /// The world point through the main camera's viewport onto a canvas of `canvasSize`, centred.
    static engine::Vector3 WorldToCanvasPoint(engine::Vector3 worldPoint, engine::Vector2 canvasSize);
    /// newPos clamped so `rect` stays inside the outermost canvas above it.
    static engine::Vector2 KeepFullyOnScreen(const engine::RectTransform& rect, engine::Vector2 newPos);
    /// The same clamp for sizes given directly.
    static engine::Vector2 KeepFullyOnScreen(engine::Vector2 rectSize, engine::Vector2 canvasSize, engine::Vector2 newPos);
    /// newPos clamped against a parent area; it may reach higher than low.
    static engine::Vector2 KeepInRect(const engine::RectTransform& rect, const engine::RectTransform& parent, engine::Vector2 newPos);
    static engine::Vector2 KeepInRect(engine::Vector2 rectSize, engine::Vector2 parentSize, engine::Vector2 newPos);
    /// A rotation about z by atan2(forward.y, forward.x) in degrees.
    static engine::Quaternion LookAt2D(engine::Vector2 forward);
    static engine::Vector3 NearestPointOnLine(engine::Vector3 linePnt, engine::Vector3 lineDir, engine::Vector3 pnt);
    /// Launch velocity from start to goal at `fireAngle` degrees of elevation under the physics
    /// gravity; zero when the goal cannot be reached at that angle.
    static engine::Vector3 CalculateProjectileMotionForce(engine::Vector3 goalPos, engine::Vector3 startPos, float fireAngle);
    static engine::Vector3 CalculateProjectileMotionForce(engine::Vector3 goalPos, engine::Vector3 startPos, float fireAngle, engine::Vector3 gravity);

    static void SetupBlendMode(engine::Material& material, BlendMode blendMode);
    static void CopyTextToClipboard(const std::string& str);
    /// Whether the signed-in account owns the save: true when isApple is set; when the save holds
    /// the owner's account identifier, only when it is the signed-in one (display names are not
    /// unique); for an older save without one, when the saved user is empty or equals the
    /// signed-in player's name or identifier.
    static bool IsValidCloudUser(const std::string& savedDataUser, const std::string& currentLoggedInUser,
                                 const std::string& currentLoggedInID, bool isApple, const std::string& savedDataUserID = "");

    static const char* BlendModeName(BlendMode mode);
};

}  // namespace game
