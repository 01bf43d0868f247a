#pragma once
// Axis-aligned 2D rectangles: x, y of the minimum corner, then width and height (not negative
// unless the caller made them so; nothing here normalises).
#include "engine/core/Math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    static constexpr Rect MinMax(Vector2 mn, Vector2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }
    static constexpr Rect zero() { return {0, 0, 0, 0}; }
    constexpr bool operator==(const Rect&) const = default;

    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    /// Moves the rectangle so its centre is `c`; the size stays.
    void SetCenter(Vector2 c) {
        x = c.x - width * 0.5f;
        y = c.y - height * 0.5f;
    }

    /// Inside or on the minimum edges; the maximum edges are outside.
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    /// Whether the two share any area (touching edges do not count).
    bool Overlaps(const Rect& o) const { return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax(); }
    /// The shared area; an empty rectangle at the nearest corner when they do not overlap.
    static Rect Intersect(const Rect& a, const Rect& b) {
        Vector2 mn{Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
        Vector2 mx{Mathf::Min(a.xMax(), b.xMax()), Mathf::Min(a.yMax(), b.yMax())};
        if (mx.x < mn.x) mx.x = mn.x;
        if (mx.y < mn.y) mx.y = mn.y;
        return MinMax(mn, mx);
    }
};

}  // namespace engine
