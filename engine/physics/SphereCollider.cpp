/*
 * Turns a local radius and an object's scale into the Bullet sphere and the closest-point answer;
 * both go through one scaling helper, so the two agree on the size.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BulletWorld.h"

namespace engine {

namespace {
// Absolute values keep a mirrored axis from giving a negative radius: 0.5 under scale (1, -3, 2)
// gives 1.5.
float Scaled(float r, Vector3 s) { return r * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }
}  // namespace

void SphereCollider::SetRadius(float r) {
    if (r < 0.0f) {
        Debug::LogError("Error: sphere collider radius must not be negative");
        return;
    }
    // An unchanged radius returns before ShapeChanged.
    if (radius_ == r) return;
    radius_ = r;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vector3 scale) const {
    return std::make_unique<btSphereShape>(Scaled(radius_, scale));
}

Vector3 SphereCollider::ClosestPointLocal(Vector3 p, Vector3 scale) const {
    float r = Scaled(radius_, scale);
    float d = p.magnitude();
    // A point inside comes back as it is, which also keeps d = 0 out of the division.
    return d <= r ? p : p * (r / d);
}

}  // namespace engine
