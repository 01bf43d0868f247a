/*
 * Keeps a value within limits and mirrors it in the anchors of the fill and handle. Pointer input
 * becomes a position along the track, then a normalised value, and ends in Set, as do calls from
 * code. Set is where the value is clamped, the visuals are moved and listeners are told, in that
 * order, so a listener sees the slider already updated.
 */
#include "engine/ui/Slider.h"

#include <cmath>

namespace engine {

float Slider::ClampValue(float v) const {
    v = Mathf::Clamp(v, min_, max_);
    if (whole_) v = Mathf::Round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    float nv = ClampValue(v);
    if (nv == value_) {
        // An unchanged value can still need new visuals: value 5 in 0..10 sits at 0.5, but raising
        // the maximum to 20 moves it to 0.25.
        UpdateVisuals();
        return;
    }
    value_ = nv;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
}

float Slider::normalizedValue() const { return max_ == min_ ? 0.0f : Mathf::InverseLerp(min_, max_, value_); }
void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(min_, max_, v)); }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Values and limits may not agree yet, so the value is clamped here without firing the event.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

// Only the anchors along the slider's axis change. At n = 0.25 a reversed fill spans 0.75 to 1 and
// the handle sits at 0.75.
void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 mn = fill->anchorMin(), mx = fill->anchorMax();
        (a == 0 ? mn.x : mn.y) = reversed() ? 1.0f - n : 0.0f;
        (a == 0 ? mx.x : mx.y) = reversed() ? 1.0f : n;
        fill->SetAnchors(mn, mx);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 mn = handle->anchorMin(), mx = handle->anchorMax();
        float p = reversed() ? 1.0f - n : n;
        (a == 0 ? mn.x : mn.y) = p;
        (a == 0 ? mx.x : mx.y) = p;
        handle->SetAnchors(mn, mx);
    }
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!IsInteractable() || e.button != InputButton::Left) return;
    Selectable::OnPointerDown(e);
    // Cleared on each accepted press, so a tap on the track is not shifted by an earlier grab.
    offset_ = Vector2::zero();
    RectTransform* handle = handleRect.get();
    // Grabbing the handle keeps the finger's place on it; tapping the track jumps there.
    if (handle && RectTransform::RectangleContainsScreenPoint(handle, e.position, e.pressEventCamera.get())) {
        Vector2 local;
        if (RectTransform::ScreenPointToLocalPointInRectangle(handle, e.position, e.pressEventCamera.get(), local))
            offset_ = local - handle->rect().center();
    } else {
        UpdateDrag(e);
    }
}

void Slider::OnDrag(PointerEventData& e) {
    if (!IsInteractable() || e.button != InputButton::Left) return;
    UpdateDrag(e);
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* track = nullptr;
    if (RectTransform* h = handleRect.get()) track = dynamic_cast<RectTransform*>(h->parent());
    if (!track)
        if (RectTransform* f = fillRect.get()) track = dynamic_cast<RectTransform*>(f->parent());
    if (!track) return;
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(track, e.position, e.pressEventCamera.get(), local)) return;
    Rect r = track->rect();
    int a = axis();
    float size = a == 0 ? r.width : r.height;
    if (size <= 0.0f) return;
    // With r.x = -100, width 200, local.x = 50 and a grab offset of 10, this gives (50 - 10 + 100)
    // / 200 = 0.7, or 0.3 once reversed.
    float pos = (a == 0 ? local.x - offset_.x - r.x : local.y - offset_.y - r.y) / size;
    float n = Mathf::Clamp01(pos);
    SetNormalizedValue(reversed() ? 1.0f - n : n);
}

}  // namespace engine
