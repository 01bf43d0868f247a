#pragma once
// An on-screen joystick: dragging inside its background moves the knob and gives horizontal and
// vertical values in -1..1 (length at most 1). Releasing centres it.
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler,
                 public IInitializePotentialDragHandler {
public:
    /// The area the knob moves in (this object's rect when unset).
    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    /// How far the knob travels, as a fraction of the background's half size.
    float handleRange = 1.0f;
    /// Inputs shorter than this read as zero.
    float deadZone = 0.0f;

    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }
    Vector2 Direction() const { return input_; }

    void OnPointerDown(PointerEventData& e) override { OnDrag(e); }
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

protected:
    void OnDisable() override;

private:
    void Centre();
    Vector2 input_;
};

}  // namespace engine
