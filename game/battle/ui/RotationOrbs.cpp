/*
 * Spins up to four orbs round a centre, then flies each one to its target. InitOrbs stores the
 * colour, count and targets, then activates the object so that OnEnable places the orbs and resets
 * the timers. From there Update runs two phases: the handles turn and carry the orb parents along,
 * then each parent moves in a straight line from where the spin left it. Targets and flight starts
 * are both kept in the parent's space, so a flight under way moves with the parent.
 */
#include "game/battle/ui/RotationOrbs.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "game/settings/SettingsManager.h"

namespace game {

namespace {

constexpr float SIN_60 = 0.8660254f;

float SpeedMultiplier() { return XPGoldDropBoostManager::Instance()->GetBattleSpeedMultiplier(); }

}  // namespace

float RotationOrbs::GetTotalTimers() const { return (timeForTotalRotations + timeToReachTargetPositions) * SpeedMultiplier(); }

void RotationOrbs::InitOrbs(engine::Color color, const std::vector<engine::Vector3>& targets) {
    // Targets past the fourth get no orb, though their positions are still stored. The count must
    // be set before the object is activated, because OnEnable stops early when it is 0.
    orbCount = std::min<int>(static_cast<int>(targets.size()), ORB_COUNT);
    for (int i = 0; i < orbCount; ++i)
        if (auto* orb = orbs[i].get()) orb->SetColor(color);
    targetPositions.clear();
    for (const auto& t : targets) targetPositions.push_back(InParentSpace(t));
    // An effect left on by its caller would not start again; restart it.
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
    gameObject()->SetActive(true);
}

void RotationOrbs::OnEnable() {
    rotating_ = false;
    flying_.fill(false);
    if (orbCount == 0) return;
    PlaceHandles();
    const bool shown = SettingsManager::Instance()->EnableBattleAnimations();
    for (int i = 0; i < ORB_COUNT; ++i) {
        FollowHandle(i);
        if (auto* parent = orbParents[i].get()) parent->SetActive(i < orbCount && shown);
    }
    currentTimer = 0.0f;
    hasFlug = false;
    degreeSpeed = numberOfRotations * 360.0f;
    rotating_ = true;
}

// Spaces the handles evenly round the circle from the top: two face each other, three stand 120
// degrees apart and four take the quarter points. With radius 60, three orbs sit at about (0, 60),
// (52, -30) and (-52, -30).
void RotationOrbs::PlaceHandles() {
    const float r = radius;
    std::array<engine::Vector3, ORB_COUNT> at{};
    at[0] = {0, r, 0};
    at[1] = orbCount == 2 ? engine::Vector3{0, -r, 0} : orbCount == 3 ? engine::Vector3{SIN_60 * r, -0.5f * r, 0} : engine::Vector3{r, 0, 0};
    at[2] = orbCount == 3 ? engine::Vector3{-SIN_60 * r, -0.5f * r, 0} : engine::Vector3{0, -r, 0};
    at[3] = {-r, 0, 0};
    for (int i = 0; i < ORB_COUNT; ++i)
        if (auto* handle = orbRotations[i].get()) handle->transform()->SetLocalPosition(at[i]);
}

// Copies the position but not the rotation, so an orb circles with its handle without turning
// itself.
void RotationOrbs::FollowHandle(int i) {
    auto* handle = orbRotations[i].get();
    auto* parent = orbParents[i].get();
    if (handle && parent) parent->transform()->SetPosition(handle->transform()->position());
}

engine::Vector3 RotationOrbs::InParentSpace(engine::Vector3 world) const {
    engine::Transform* parent = gameObject()->transform()->parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

engine::Vector3 RotationOrbs::FromParentSpace(engine::Vector3 local) const {
    engine::Transform* parent = gameObject()->transform()->parent();
    return parent ? parent->TransformPoint(local) : local;
}

void RotationOrbs::Update() {
    const float dt = engine::Time::deltaTime();
    const float m = SpeedMultiplier();
    if (rotating_ && !hasFlug) {
        const float spin = timeForTotalRotations * m;
        if (currentTimer >= spin) {
            hasFlug = true;
            rotating_ = false;
            // Nothing moves in this frame: it records where each orb stands, and the flight's
            // clock starts on the next Update.
            for (int i = 0; i < orbCount; ++i) {
                auto* parent = orbParents[i].get();
                flightStart_[i] = parent ? InParentSpace(parent->transform()->position()) : engine::Vector3{};
                flightElapsed_[i] = 0.0f;
                flying_[i] = true;
            }
        } else {
            const engine::Vector3 centre = centerPoint ? centerPoint->transform()->position() : gameObject()->transform()->position();
            // Dividing by the spin time fits the same number of turns into it at any battle speed.
            // Two turns in 0.5 seconds with a 0.02 second frame give 0.02 * 720 / 0.5 = 28.8
            // degrees.
            const float degrees = spin > 0.0f ? dt * degreeSpeed / spin : 0.0f;
            for (int i = 0; i < orbCount; ++i) {
                if (auto* handle = orbRotations[i].get()) handle->transform()->RotateAround(centre, zAxis, degrees);
                FollowHandle(i);
            }
            currentTimer += dt;
        }
        return;
    }
    const float flight = timeToReachTargetPositions * m;
    for (int i = 0; i < orbCount; ++i) {
        if (!flying_[i]) continue;
        flightElapsed_[i] += dt;
        // The cap keeps a long frame from carrying the orb past its goal, and a flight time of 0
        // lands it at once.
        const float share = flight > 0.0f ? std::min(flightElapsed_[i] / flight, 1.0f) : 1.0f;
        engine::Vector3 goal = i < static_cast<int>(targetPositions.size()) ? targetPositions[i] : flightStart_[i];
        goal.z = 0.0f;
        auto* parent = orbParents[i].get();
        if (parent) parent->transform()->SetPosition(FromParentSpace(flightStart_[i] + (goal - flightStart_[i]) * share));
        if (flightElapsed_[i] >= flight) {
            flying_[i] = false;
            if (parent) parent->SetActive(false);
        }
    }
}

}  // namespace game
