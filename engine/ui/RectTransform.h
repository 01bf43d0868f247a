#pragma once
// Rectangles of the UI: anchors, pivot, anchored position and size relative to the parent rect.
//
// Units: canvas units. A screen-space canvas's world space is screen pixels (origin bottom-left,
// y up), so world corners of a widget are its pixel corners on the screen.
// The rect is (anchorMax - anchorMin) x parent size + sizeDelta, placed so that its pivot sits at
// the anchor reference point + anchoredPosition. anchoredPosition is kept when the parent resizes.
// Setting localPosition (or reparenting keeping world position) updates anchoredPosition to match;
// reparenting with worldPositionStays = false keeps anchoredPosition, sizeDelta and anchors.
#include "engine/core/Object.h"
#include "engine/core/Rect.h"

namespace engine {

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Transform {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 mn, Vector2 mx);
    /// Changing the pivot keeps anchoredPosition, so the rect moves around the new pivot.
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    /// Distances of the rect's corners from the anchor corners (bottom-left, top-right).
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    /// Makes the rect `size` long on `axis` without moving its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// The rect in this transform's own space (the pivot is the origin).
    Rect rect() const;
    /// Local corners in the order bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 out[4]) const;
    /// World corners, same order.
    void GetWorldCorners(Vector3 out[4]) const;
    /// The rect's centre in world space.
    Vector3 worldCenter() const;
    /// Screen-aligned bounds of the world corners.
    Rect worldRect() const;

    /// Converts a screen point into this rect's local space. The camera is that of the event or
    /// canvas; screen-space canvases ignore it. False when the plane cannot be hit (degenerate scale).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Component* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Component* camera = nullptr);

    /// Sets the local position so the pivot sits at anchor reference + anchoredPosition
    /// (after a parent resize); the subtree follows.
    void ApplyLayout();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    void RectChanged();
    void ApplyPosition();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchoredPosition_;
    Vector3 lastLocal_;
    const Transform* lastParent_ = nullptr;
    int lastSibling_ = -1;
    bool applying_ = false;
};

}  // namespace engine
