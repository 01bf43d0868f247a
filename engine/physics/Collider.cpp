/*
 * Ties a collider component to the Bullet world: enabling registers it, disabling or destroying
 * removes it, and changed settings go through ShapeChanged. While proxy_ is null, changes are only
 * stored, bounds have no size and there is no attached body. Only enabling creates the physics
 * module; the other paths do nothing when it does not exist.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
    if (proxy_)
        if (BulletWorld* w = PhysicsWorld::Existing()) w->RemoveCollider(*this);
}

void Collider::OnEnable() { Engine::Current().GetOrAddModule<PhysicsWorld>().world().AddCollider(*this); }

void Collider::OnDisable() {
    if (BulletWorld* w = PhysicsWorld::Existing()) w->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
    if (proxy_)
        if (BulletWorld* w = PhysicsWorld::Existing()) w->ColliderShapeChanged(*this);
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    ShapeChanged();
}

void Collider::SetCenter(Vector3 c) {
    if (center_ == c) return;
    center_ = c;
    ShapeChanged();
}

PhysicMaterial& Collider::material() {
    if (sharedMaterial) return *sharedMaterial;
    if (!ownMaterial_) ownMaterial_ = std::make_shared<PhysicMaterial>();
    return *ownMaterial_;
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!proxy_) return nullptr;
    // A reparented collider is attached anew when the world next looks at moved transforms.
    if (proxy_->stamp != transform()->changeCount())
        if (BulletWorld* w = PhysicsWorld::Existing()) w->SyncTransforms();
    // Tested again because the sync above may have detached this collider and attached it anew.
    if (!proxy_ || !proxy_->body) return nullptr;
    return proxy_->body->owner;
}

Bounds Collider::bounds() const {
    Bounds b;
    b.center = transform()->position();
    if (!proxy_ || !proxy_->shape) return b;
    Quaternion q = transform()->rotation();
    // The shape already contains the scale, so the pose holds only rotation and position;
    // TransformPoint scales just the centre offset.
    btTransform pose(btQuaternion(q.x, q.y, q.z, q.w), [&] {
        Vector3 c = transform()->TransformPoint(center_);
        return btVector3(c.x, c.y, c.z);
    }());
    btVector3 lo, hi;
    proxy_->shape->getAabb(pose, lo, hi);
    b.center = {(lo.x() + hi.x()) * 0.5f, (lo.y() + hi.y()) * 0.5f, (lo.z() + hi.z()) * 0.5f};
    b.extents = {(hi.x() - lo.x()) * 0.5f, (hi.y() - lo.y()) * 0.5f, (hi.z() - lo.z()) * 0.5f};
    return b;
}

// Only position and rotation are undone, not scale, so the distance is measured in world units
// against the scaled sizes.
Vector3 Collider::ClosestPoint(Vector3 p) const {
    Transform* t = transform();
    Quaternion q = t->rotation();
    Vector3 origin = t->TransformPoint(center_);
    Vector3 local = Quaternion::Inverse(q) * (p - origin);
    return origin + q * ClosestPointLocal(local, t->lossyScale());
}

}  // namespace engine
