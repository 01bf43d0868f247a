/*
 * Converts pointer events to local points and leaves the steering in dir, with startPos carrying
 * the previous point from one event to the next. A press makes both points equal, so it steers
 * nowhere until a drag follows. Release and disabling clear dir, while moveCamera is decided once
 * when a drag begins and holds until it ends.
 */
#include "game/golf/CameraJoystickScript.h"

#include "engine/input/Input.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/IsTutorial.h"

namespace game {

using engine::Vector2;

void CameraJoystickScript::Start() {
    jsContainer = GetComponent<engine::RectTransform>();
    dir = {};
}

void CameraJoystickScript::OnDisable() { dir = {}; }

Vector2 CameraJoystickScript::ToLocal(const engine::PointerEventData& e) const {
    const engine::Component* cam = TutorialRunning() ? static_cast<const engine::Component*>(golfCamera.get())
                                                     : e.pressEventCamera.get();
    // The raw screen position is the fallback when there is no container.
    Vector2 local = e.position;
    if (jsContainer) engine::RectTransform::ScreenPointToLocalPointInRectangle(jsContainer.get(), e.position, cam, local);
    return local;
}

void CameraJoystickScript::DragStep(Vector2 touch) {
    position = touch;
    // A start of exactly (0, 0) counts as unset, so that step has no length.
    if (startPos.x == 0.0f && startPos.y == 0.0f) startPos = position;
    const Vector2 step = position - startPos;
    distance = step.magnitude();
    // The step already has length distance, so the result grows with its square: 10 units give
    // 0.1, 20 give 0.4, and from about 32 the cap below holds it at 1.
    dir = step * (distance * DRAG_SCALE);
    if (dir.magnitude() > 1.0f) dir = dir.normalized();
    startPos = position;
}

void CameraJoystickScript::OnPointerDown(engine::PointerEventData& e) {
    position = ToLocal(e);
    startPos = position;
    DragStep(position);
}

void CameraJoystickScript::OnPointerUp(engine::PointerEventData&) { dir = {}; }

void CameraJoystickScript::OnBeginDrag(engine::PointerEventData& e) {
    position = ToLocal(e);
    startPos = position;
    // With no touch screen the mouse is the one finger.
    const int touches = engine::Input::touchCount() > 0 ? engine::Input::touchCount() : 1;
    // Two touches steer only while powerMoved is set.
    moveCamera = Steers(touches);
    if (moveCamera) EventManager::TriggerEvent(AllGameEvents::GOLF_MANUAL_MOVE_CAMERA);
}

void CameraJoystickScript::OnDrag(engine::PointerEventData& e) { DragStep(ToLocal(e)); }

void CameraJoystickScript::OnEndDrag(engine::PointerEventData& e) {
    position = ToLocal(e);
    moveCamera = false;
    startPos = position;
    if (TutorialRunning()) EventManager::TriggerEvent(AllGameEvents::TUTORIAL_PROGRESSION_EVENT, "1");
}

}  // namespace game
