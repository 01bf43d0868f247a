#pragma once
// A hue-saturation-value colour picker: a square where x is saturation and y is value, and a hue
// strip. Setting the colour from code reports it through onColorChanged like a drag does.
// Hue, saturation and value are each 0..1.
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"

namespace engine {

class ColorPicker : public Component, public IPointerDownHandler, public IDragHandler,
                    public IInitializePotentialDragHandler {
public:
    Event<Color> onColorChanged;
    /// Saturation (x) and value (y) square, and its knob.
    Ref<RectTransform> svArea;
    Ref<RectTransform> svKnob;
    /// Tinted with the pure hue, under the square's white-to-black overlay.
    Ref<Graphic> svBackground;
    /// Hue strip (hue runs bottom to top when vertical, else left to right) and its knob.
    Ref<RectTransform> hueArea;
    Ref<RectTransform> hueKnob;
    bool hueVertical = true;

    Color color() const;
    void SetColor(Color c);
    void SetColorWithoutNotify(Color c);
    float hue() const { return h_; }
    float saturation() const { return s_; }
    float value() const { return v_; }
    void SetHSV(float h, float s, float v);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

protected:
    void OnEnable() override { UpdateVisuals(); }

private:
    enum class Part { None, SV, Hue };
    void Pick(const PointerEventData& e);
    void UpdateVisuals();
    float h_ = 0.0f, s_ = 0.0f, v_ = 1.0f;
    float alpha_ = 1.0f;
    Part dragging_ = Part::None;
};

}  // namespace engine
