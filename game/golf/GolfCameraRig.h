#pragma once
// The putt camera's rig: where the main camera's local zero lies relative to the golfer anchor.
// The anchor stands to the left of the tee; the rig puts the camera's rest position behind the
// ball along the tee's facing, so each hole opens looking down the fairway.
#include "engine/core/Core.h"
#include "game/core/EventManager.h"

namespace game {

class GolfCourseView;

class GolfCameraRig : public engine::Component {
public:
    engine::Ref<GolfCourseView> cs;
    /// The golfer anchor's sideways distance, and the camera's distance behind the ball.
    float distance = 5.0f;

    /// Moves the rig for the hole being played.
    void Place(const EventPayload& payload = std::nullopt);
    /// Before the putt controller, whose hole placement puts the camera at the rig's zero.
    int ExecutionOrder() const override { return 90; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
