/*
 * Turns pointer positions into a stick vector: a press or drag measures the pointer against the
 * background rect, and release or disabling resets both the vector and the knob.
 */
#include "engine/ui/Joystick.h"

namespace engine {

void Joystick::OnDrag(PointerEventData& e) {
    RectTransform* bg = background.get();
    if (!bg) bg = dynamic_cast<RectTransform*>(transform());
    if (!bg) return;
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(bg, e.position, e.pressEventCamera.get(), local)) return;
    Rect r = bg->rect();
    Vector2 radius = r.size() * 0.5f;
    if (radius.x <= 0 || radius.y <= 0) return;
    // Each axis is divided by its own half size: on a 200 x 100 background, 50 right of centre
    // gives x = 0.5.
    Vector2 d = local - r.center();
    Vector2 in{d.x / radius.x, d.y / radius.y};
    if (in.magnitude() < deadZone) in = Vector2::zero();
    input_ = Vector2::ClampMagnitude(in, 1.0f);
    if (RectTransform* h = handle.get())
        h->SetAnchoredPosition({input_.x * radius.x * handleRange, input_.y * radius.y * handleRange});
}

void Joystick::OnPointerUp(PointerEventData&) { Centre(); }
void Joystick::OnDisable() { Centre(); }

void Joystick::Centre() {
    input_ = Vector2::zero();
    if (RectTransform* h = handle.get()) h->SetAnchoredPosition(Vector2::zero());
}

}  // namespace engine
