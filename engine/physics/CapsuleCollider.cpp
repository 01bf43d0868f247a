/*
 * Checks a capsule's sizes and turns them, with the object's scale applied, into a Bullet shape
 * and a nearest-point answer. Setters refuse invalid values, ignore unchanged ones and report the
 * rest through ShapeChanged. The shape and the nearest point both take their sizes from
 * ScaledSizes, so they agree.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BulletWorld.h"

namespace engine {

void CapsuleCollider::SetRadius(float r) {
    if (r < 0.0f) {
        Debug::LogError("Error: capsule collider radius must not be negative");
        return;
    }
    if (radius_ == r) return;
    radius_ = r;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    if (h < 0.0f) {
        Debug::LogError("Error: capsule collider height must not be negative");
        return;
    }
    if (height_ == h) return;
    height_ = h;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < X || axis > Z) {
        Debug::LogError("Error: capsule collider direction must be 0, 1 or 2: " + std::to_string(axis));
        return;
    }
    if (direction_ == axis) return;
    direction_ = axis;
    ShapeChanged();
}

// Radius 0.5 and height 2 along y with scale (1, 2, 3) give radius 0.5 * 3 = 1.5 and half segment
// 2 * 2 * 0.5 - 1.5 = 0.5. Mirrored scales count by their size.
void CapsuleCollider::ScaledSizes(Vector3 scale, float& radius, float& halfSegment) const {
    Vector3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    float along = s[direction_];
    float across = std::max(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
    radius = radius_ * across;
    halfSegment = std::max(0.0f, height_ * along * 0.5f - radius);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vector3 scale) const {
    float r, half;
    ScaledSizes(scale, r, half);
    // Bullet's capsule height is the distance between the cap centres, without the caps.
    switch (direction_) {
        case X: return std::make_unique<btCapsuleShapeX>(r, half * 2.0f);
        case Z: return std::make_unique<btCapsuleShapeZ>(r, half * 2.0f);
        default: return std::make_unique<btCapsuleShape>(r, half * 2.0f);
    }
}

Vector3 CapsuleCollider::ClosestPointLocal(Vector3 p, Vector3 scale) const {
    float r, half;
    ScaledSizes(scale, r, half);
    Vector3 onAxis;
    onAxis[direction_] = std::clamp(p[direction_], -half, half);
    Vector3 d = p - onAxis;
    float len = d.magnitude();
    // A point on the axis has len 0 and returns here before the division.
    return len <= r ? p : onAxis + d * (r / len);
}

}  // namespace engine
