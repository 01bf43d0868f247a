#pragma once
// On the putt controller's probe: reports every trigger it passes, and whether it was a sand trap.
// The probe is an object of its own that follows the ball at each physics step and meets only the
// obstacles' layer, so the ball itself hears none of what it reports.
#include <functional>

#include "engine/core/Core.h"
#include "game/golf/CourseLayers.h"

namespace game {

class ObstacleTriggerCallback : public engine::Component {
public:
    using HitObstacle = std::function<void(bool isSand)>;
    static constexpr const char* TRAP_TAG = CourseTags::TRAP;

    /// An inactive probe under `parent` that follows `target` with a sphere of `radius` metres.
    static ObstacleTriggerCallback* Create(engine::GameObject* parent, engine::Transform* target, float radius);

    void SetCallback(HitObstacle callback) { this->callback = std::move(callback); }
    void OnTriggerEnter(engine::Collider& other) override;

    HitObstacle callback;
    /// What the probe follows; none leaves it where it is.
    engine::Ref<engine::Transform> follow;

protected:
    void OnEnable() override;
    void FixedUpdate() override;

private:
    void MoveToTarget(bool now);
};

}  // namespace game
