#pragma once
// Axis-aligned boxes in world units, held as centre and extents (half the size).
#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;
    constexpr Bounds() = default;
    /// From a centre and a full size.
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}
    constexpr bool operator==(const Bounds&) const = default;

    constexpr Vector3 size() const { return extents * 2.0f; }
    void SetSize(Vector3 s) { extents = s * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 mn, Vector3 mx);

    /// Grows to include the point.
    void Encapsulate(Vector3 point);
    /// Grows to include the other box.
    void Encapsulate(const Bounds& other);
    /// Grows the size by `amount` on each axis (half of it on each side).
    void Expand(float amount);
    /// Inside or on the surface.
    bool Contains(Vector3 point) const;
    /// Whether the two boxes overlap or touch.
    bool Intersects(const Bounds& other) const;
    /// The point of the box nearest to `point` (the point itself when inside).
    Vector3 ClosestPoint(Vector3 point) const;
    /// Squared distance from the box to the point; 0 inside.
    float SqrDistance(Vector3 point) const;
};

}  // namespace engine
