/*
 * Does the box arithmetic by converting centre and extents to corners, working on those, and
 * storing the result back through SetMinMax.
 */
#include "engine/core/Bounds.h"

#include <algorithm>

namespace engine {

void Bounds::SetMinMax(Vector3 mn, Vector3 mx) {
    // Extents come first because the centre is derived from them: corners 2 and 6 give extents 2,
    // centre 4. Swapped corners would give negative extents, which ClosestPoint's clamps do not
    // allow.
    extents = (mx - mn) * 0.5f;
    center = mn + extents;
}

void Bounds::Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

void Bounds::Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }

bool Bounds::Contains(Vector3 p) const {
    Vector3 mn = min(), mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    // A gap on a single axis is enough to separate the boxes.
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

Vector3 Bounds::ClosestPoint(Vector3 p) const {
    Vector3 mn = min(), mx = max();
    return {std::clamp(p.x, mn.x, mx.x), std::clamp(p.y, mn.y, mx.y), std::clamp(p.z, mn.z, mx.z)};
}

// An inside point is its own closest point, hence 0.
float Bounds::SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

}  // namespace engine
