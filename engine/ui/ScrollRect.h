#pragma once
// A scroll view: content moved by drags and scrolling inside a viewport, with elastic or clamped
// edges and inertia.
//
// Normalised positions: 0 is the left / bottom end of the content, 1 the right / top. Setting a
// normalised position (or the content position) from code fires onValueChanged at once, like a
// drag; movement from drags and inertia fires it once per frame in LateUpdate. Switching the
// component off stops it taking drags (they then bubble on). Velocity is in canvas units per
// second, unscaled time.
#include "engine/core/Event.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Component, public IInitializePotentialDragHandler, public IBeginDragHandler,
                   public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    static constexpr float DEFAULT_ELASTICITY = 0.1f;
    static constexpr float DEFAULT_DECELERATION_RATE = 0.135f;
    /// Units a list moves per notch of the mouse wheel: about a row of a list, as desktop lists
    /// move (one unit per notch barely moves them).
    static constexpr float DEFAULT_SCROLL_SENSITIVITY = 60.0f;
    /// Below this speed inertia stops.
    static constexpr float STOP_SPEED = 1.0f;

    Ref<RectTransform> content;
    /// The visible window; this object's rect when unset.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the content takes to spring back from past an edge.
    float elasticity = DEFAULT_ELASTICITY;
    bool inertia = true;
    /// Fraction of the velocity kept after one second.
    float decelerationRate = DEFAULT_DECELERATION_RATE;
    float scrollSensitivity = DEFAULT_SCROLL_SENSITIVITY;

    /// Normalised position after every change.
    Event<Vector2> onValueChanged;
    /// Drag notifications, for screens that react to the start and end of a swipe.
    Event<PointerEventData&> onBeginDrag;
    Event<PointerEventData&> onDrag;
    Event<PointerEventData&> onEndDrag;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2::zero(); }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(v, 1); }
    /// Moves the content (anchored position) and fires onValueChanged when it moved.
    void SetContentAnchoredPosition(Vector2 p);

    RectTransform* viewRect() const;
    /// Content bounds and view bounds in the viewport's space.
    Rect contentBounds() const;
    Rect viewBounds() const;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    /// Called after the content moved (recycling lists place their cells here).
    virtual void ContentMoved() {}

private:
    void SetNormalizedAxis(float v, int axis);
    Vector2 CalculateOffset(Vector2 delta) const;
    void Notify();

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStart_;
    Vector2 prevPosition_;
    Vector2 lastNotified_{-1e9f, -1e9f};
};

}  // namespace engine
