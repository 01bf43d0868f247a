#pragma once
// Colliders: the shapes the physics world collides, queries and reports contacts for.
//
// A collider takes part while it is enabled and its object is active. A solid collider on an
// object with a Rigidbody, or below one (nearest body up the hierarchy), moves with that body; any
// other collider is static and follows its transform: moving, turning or scaling the object moves
// the shape at the next step or query. Triggers never push anything; they report what overlaps
// them (only pairs where at least one side has a Rigidbody, kinematic included).
//
// Switching a collider off, deactivating its object or destroying it ends its contacts and
// trigger overlaps without exit callbacks; switching it on again inside a volume gives a fresh
// enter at the next step. Sizes are in the object's local units; the object's scale applies.
#include <memory>

#include "engine/core/Bounds.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicMaterial.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
struct ColliderProxy;

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    /// Offset of the shape's centre in the object's local space (for a mesh, of the whole mesh).
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c);

    /// None means the default surface (friction 0.6, bounciness 0, average combine).
    PhysicMaterialRef sharedMaterial;
    /// The material in use, made on first use when none is set (then owned by this collider).
    PhysicMaterial& material();

    /// The body this collider moves with, or none (static, or a trigger without a body above it).
    Rigidbody* attachedRigidbody() const;
    /// World axis-aligned bounds; empty (centre at the object, no size) while the collider takes
    /// no part.
    Bounds bounds() const;
    /// The point of the shape nearest to `p`; `p` itself when it is inside the shape.
    Vector3 ClosestPoint(Vector3 p) const;
    Vector3 ClosestPointOnBounds(Vector3 p) const { return bounds().ClosestPoint(p); }

    /// Registration sequence: queries that list colliders use it for a stable order.
    uint64_t physicsOrder() const { return physicsOrder_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The shape in the collider's own frame (centre at the origin), with `scale` applied; none
    /// when there is nothing to collide (an empty mesh).
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const = 0;
    /// Nearest point in the shape's own frame, with the scaled sizes.
    virtual Vector3 ClosestPointLocal(Vector3 p, Vector3 scale) const = 0;
    /// Mesh colliders are always static.
    virtual bool canAttachToBody() const { return true; }
    /// Tells the world that the shape's sizes changed.
    void ShapeChanged();

private:
    friend class BulletWorld;
    friend struct ColliderProxy;
    bool isTrigger_ = false;
    Vector3 center_;
    PhysicMaterialRef ownMaterial_;
    ColliderProxy* proxy_ = nullptr;
    uint64_t physicsOrder_ = 0;
};

}  // namespace engine
