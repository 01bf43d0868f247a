/*
 * Keeps a box collider's size and derives from it, at a given scale, both the Bullet shape and the
 * closest-point answer.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BulletWorld.h"

namespace engine {

namespace {
// Absolute values keep mirrored scales valid: size 2 at scale -3 gives a half extent of 3.
Vector3 HalfExtents(Vector3 size, Vector3 scale) {
    return {std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f, std::fabs(size.z * scale.z) * 0.5f};
}
}  // namespace

void BoxCollider::SetSize(Vector3 s) {
    if (s.x < 0.0f || s.y < 0.0f || s.z < 0.0f) {
        Debug::LogError("Error: box collider size must not be negative");
        return;
    }
    // An unchanged size skips the shape rebuild.
    if (size_ == s) return;
    size_ = s;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vector3 scale) const {
    Vector3 h = HalfExtents(size_, scale);
    auto shape = std::make_unique<btBoxShape>(btVector3(h.x, h.y, h.z));
    // The margin lies inside the box; a thin box gets a thinner one so its size stays exact.
    float smallest = std::min({h.x, h.y, h.z});
    // A smallest half extent of 0.02 caps the margin at 0.01.
    shape->setMargin(std::min(physics_tuning::kShapeMargin, smallest * 0.5f));
    return shape;
}

Vector3 BoxCollider::ClosestPointLocal(Vector3 p, Vector3 scale) const {
    Vector3 h = HalfExtents(size_, scale);
    // A point inside the box comes back unchanged.
    return {std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y), std::clamp(p.z, -h.z, h.z)};
}

}  // namespace engine
