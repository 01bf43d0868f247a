#pragma once
// Sits on the power slider: holding it lets a second finger steer the camera, and releasing it
// takes the shot.
#include "engine/core/Core.h"
#include "engine/ui/EventData.h"

namespace game {

class CameraJoystickScript;
class PuttingScript;

class PowerSliderControl : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Ref<PuttingScript> putt;
    engine::Ref<CameraJoystickScript> js;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};

}  // namespace game
