#pragma once
// The orb effect of heals, buffs and debuffs: up to four coloured orbs spin round the caster,
// then fly to their targets. Callers wait `GetTotalTimers` before the effect lands; with battle
// animations off the orbs stay hidden but the wait is the same, so battle timing never changes.
#include <array>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"

namespace game {

class RotationOrbs : public engine::Component {
public:
    static constexpr int ORB_COUNT = 4;

    std::array<engine::Ref<engine::GameObject>, ORB_COUNT> orbRotations;
    std::array<engine::Ref<engine::Image>, ORB_COUNT> orbs;
    std::array<engine::Ref<engine::GameObject>, ORB_COUNT> orbParents;
    float radius = 60.0f;
    float numberOfRotations = 2.0f;
    /// Seconds of spinning, before the battle-speed multiplier.
    float timeForTotalRotations = 1.0f;
    engine::Ref<engine::GameObject> centerPoint;
    /// Seconds of the flight to the targets, before the battle-speed multiplier.
    float timeToReachTargetPositions = 1.0f;
    int orbCount = 0;
    std::vector<engine::Vector3> targetPositions;
    float currentTimer = 0.0f;
    bool hasFlug = false;
    engine::Vector3 zAxis{0, 0, 1};
    float degreeSpeed = 0.0f;

    /// Colours one orb per target (at most four) and starts the effect.
    void InitOrbs(engine::Color color, const std::vector<engine::Vector3>& targets);
    /// The whole effect's length in game seconds at the current battle speed.
    float GetTotalTimers() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void PlaceHandles();
    void FollowHandle(int i);
    engine::Vector3 InParentSpace(engine::Vector3 world) const;
    engine::Vector3 FromParentSpace(engine::Vector3 local) const;

    bool rotating_ = false;
    std::array<engine::Vector3, ORB_COUNT> flightStart_{};
    std::array<float, ORB_COUNT> flightElapsed_{};
    std::array<bool, ORB_COUNT> flying_{};
};

}  // namespace game
