#pragma once
// The camera drag pad: an invisible touch area whose drags steer the putt camera's orbit. The
// steering grows with the square of the finger's speed and saturates at length 1.
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

namespace game {

class CameraJoystickScript : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
public:
    static constexpr float DRAG_SCALE = 0.001f;

    engine::Ref<engine::RectTransform> jsContainer;
    engine::Vector2 position;
    engine::Vector2 startPos;
    float distance = 0.0f;
    bool powerMoved = false;
    engine::Vector2 dir;
    bool moveCamera = false;
    engine::Ref<engine::Camera> golfCamera;

    void EnableMovement() { powerMoved = true; }
    void DisbleMovement() { powerMoved = false; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    /// One drag step to `touch` (local coordinates).
    void DragStep(engine::Vector2 touch);
    /// Whether a drag that begins with this many touches steers the camera.
    bool Steers(int touches) const { return touches == 1 || (touches == 2 && powerMoved); }

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Vector2 ToLocal(const engine::PointerEventData& e) const;
};

}  // namespace game
