#pragma once
// On the putt controller's probe: reports every trigger it passes, and whether it was a sand trap.
#include <functional>

#include "engine/core/Core.h"
#include "game/golf/CourseLayers.h"

namespace game {

class ObstacleTriggerCallback : public engine::Component {
public:
    using HitObstacle = std::function<void(bool isSand)>;
    static constexpr const char* TRAP_TAG = CourseTags::TRAP;

    void SetCallback(HitObstacle callback) { this->callback = std::move(callback); }
    void OnTriggerEnter(engine::Collider& other) override;

    HitObstacle callback;
};

}  // namespace game
