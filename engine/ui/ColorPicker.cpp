/*
 * Holds the picked colour as hue, saturation and value with a separate alpha, and works out the
 * RGB colour from them on request. A press settles which area is being dragged; later drag events
 * keep to it and turn the pointer's place into new components. SetHSV stores, then moves the
 * knobs, then notifies, so a listener finds knobs and colour already agreeing.
 */
#include "engine/ui/ColorPicker.h"

namespace engine {

Color ColorPicker::color() const {
    Color c = Color::HSVToRGB(h_, s_, v_, false);
    c.a = alpha_;
    return c;
}

void ColorPicker::SetColorWithoutNotify(Color c) {
    Color::RGBToHSV(c, h_, s_, v_);
    alpha_ = c.a;
    UpdateVisuals();
}

void ColorPicker::SetColor(Color c) {
    SetColorWithoutNotify(c);
    onColorChanged.Invoke(color());
}

void ColorPicker::SetHSV(float h, float s, float v) {
    h_ = Mathf::Clamp01(h);
    s_ = Mathf::Clamp01(s);
    v_ = Mathf::Clamp01(v);
    UpdateVisuals();
    onColorChanged.Invoke(color());
}

void ColorPicker::UpdateVisuals() {
    // Equal anchors pin the knob to one point of its parent by fraction: s_ 0.25 and v_ 0.5 put it
    // a quarter across and halfway up.
    if (RectTransform* k = svKnob.get()) {
        k->SetAnchors({s_, v_}, {s_, v_});
        k->SetAnchoredPosition(Vector2::zero());
    }
    if (RectTransform* k = hueKnob.get()) {
        Vector2 a = hueVertical ? Vector2{0.5f, h_} : Vector2{h_, 0.5f};
        k->SetAnchors(a, a);
        k->SetAnchoredPosition(Vector2::zero());
    }
    if (Graphic* g = svBackground.get()) g->SetColor(Color::HSVToRGB(h_, 1.0f, 1.0f, false));
}

void ColorPicker::OnPointerDown(PointerEventData& e) {
    dragging_ = Part::None;
    if (svArea && RectTransform::RectangleContainsScreenPoint(svArea.get(), e.position, e.pressEventCamera.get()))
        dragging_ = Part::SV;
    else if (hueArea && RectTransform::RectangleContainsScreenPoint(hueArea.get(), e.position, e.pressEventCamera.get()))
        dragging_ = Part::Hue;
    Pick(e);
}

void ColorPicker::OnDrag(PointerEventData& e) { Pick(e); }

void ColorPicker::Pick(const PointerEventData& e) {
    // A press outside both areas left Part::None, so its drags end here.
    RectTransform* area = dragging_ == Part::SV ? svArea.get() : dragging_ == Part::Hue ? hueArea.get() : nullptr;
    if (!area) return;
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(area, e.position, e.pressEventCamera.get(), local)) return;
    Rect r = area->rect();
    if (r.width <= 0 || r.height <= 0) return;
    // For r.x = -50 and r.width = 200, local.x = 0 gives 50 / 200 = 0.25; beyond an edge the clamp
    // holds 0 or 1.
    float u = Mathf::Clamp01((local.x - r.x) / r.width);
    float v = Mathf::Clamp01((local.y - r.y) / r.height);
    if (dragging_ == Part::SV)
        SetHSV(h_, u, v);
    else
        SetHSV(hueVertical ? v : u, s_, v_);
}

}  // namespace engine
