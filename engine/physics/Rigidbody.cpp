/*
 * Holds a body's settings and passes changes on to the Bullet body behind proxy_. While proxy_ is
 * null, velocities are kept in the component, moves go straight to the transform, and forces are
 * dropped. Once it is set, velocities go directly to the Bullet body, while forces, impulses and
 * move targets gather in the proxy until the world uses them. OnEnable adds the body to the world;
 * OnDisable and the destructor remove it.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::~Rigidbody() {
    if (proxy_)
        if (BulletWorld* w = PhysicsWorld::Existing()) w->RemoveBody(*this);
}

void Rigidbody::OnEnable() { Engine::Current().GetOrAddModule<PhysicsWorld>().world().AddBody(*this); }

void Rigidbody::OnDisable() {
    if (BulletWorld* w = PhysicsWorld::Existing()) w->RemoveBody(*this);
}

// Without a proxy only the field changes. The do/while makes the macro a single statement.
#define FAIRLUNE_BODY_CHANGED()                               \
    do {                                                      \
        if (proxy_)                                           \
            if (BulletWorld* w = PhysicsWorld::Existing()) w->BodySettingsChanged(*this); \
    } while (0)

void Rigidbody::SetMass(float m) {
    // The negated comparison catches NaN, and isfinite catches infinity, which would pass the
    // first test.
    if (!(m > 0.0f) || !std::isfinite(m)) {
        Debug::LogError("Error: rigid body mass must be above 0: " + std::to_string(m));
        return;
    }
    mass_ = m;
    FAIRLUNE_BODY_CHANGED();
}

void Rigidbody::SetDrag(float d) {
    if (!(d >= 0.0f)) {
        Debug::LogError("Error: rigid body drag must not be negative");
        return;
    }
    drag_ = d;
}

void Rigidbody::SetAngularDrag(float d) {
    if (!(d >= 0.0f)) {
        Debug::LogError("Error: rigid body angular drag must not be negative");
        return;
    }
    angularDrag_ = d;
}

void Rigidbody::SetUseGravity(bool on) {
    useGravity_ = on;
    FAIRLUNE_BODY_CHANGED();
}

void Rigidbody::SetIsKinematic(bool on) {
    if (isKinematic_ == on) return;
    isKinematic_ = on;
    FAIRLUNE_BODY_CHANGED();
}

void Rigidbody::SetConstraints(int flags) {
    // Drops bits outside the freeze flags: 5 becomes 4, which is RB_FREEZE_POSITION_Y.
    constraints_ = flags & RB_FREEZE_ALL;
    FAIRLUNE_BODY_CHANGED();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    ccdMode_ = mode;
    FAIRLUNE_BODY_CHANGED();
}

// A negative cap becomes 0 without an error, unlike a negative drag.
void Rigidbody::SetMaxAngularVelocity(float v) { maxAngularVelocity_ = v < 0.0f ? 0.0f : v; }
void Rigidbody::SetMaxDepenetrationVelocity(float v) { maxDepenetrationVelocity_ = v < 0.0f ? 0.0f : v; }

#undef FAIRLUNE_BODY_CHANGED

Vector3 Rigidbody::velocity() const { return proxy_ ? FromBt(proxy_->body->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(Vector3 v) {
    if (!proxy_) {
        velocity_ = v;
        return;
    }
    // In the world, a kinematic body ignores set velocities; the branch above still stores them
    // while it is outside.
    if (isKinematic_) return;
    proxy_->body->setLinearVelocity(ToBt(v));
    // Bullet does not move a sleeping body, so a nonzero velocity has to wake it. Zero leaves it
    // asleep.
    if (v != Vector3::zero()) proxy_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return proxy_ ? FromBt(proxy_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    if (!proxy_) {
        angularVelocity_ = w;
        return;
    }
    if (isKinematic_) return;
    proxy_->body->setAngularVelocity(ToBt(w));
    if (w != Vector3::zero()) proxy_->body->activate(true);
}

Vector3 Rigidbody::position() const { return transform()->position(); }
void Rigidbody::SetPosition(Vector3 p) { transform()->SetPosition(p); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::SetRotation(Quaternion q) { transform()->SetRotation(q); }

void Rigidbody::MovePosition(Vector3 p) {
    if (!proxy_) {
        transform()->SetPosition(p);
        return;
    }
    // With no move pending, the rotation is filled from the transform so that the body does not
    // turn. A pending target keeps its rotation, so MovePosition and MoveRotation can be called in
    // either order.
    if (!proxy_->moveTarget) {
        Quaternion q = transform()->rotation();
        proxy_->target.setRotation(btQuaternion(q.x, q.y, q.z, q.w));
    }
    proxy_->target.setOrigin(ToBt(p));
    proxy_->moveTarget = true;
}

void Rigidbody::MoveRotation(Quaternion q) {
    if (!proxy_) {
        transform()->SetRotation(q);
        return;
    }
    if (!proxy_->moveTarget) proxy_->target.setOrigin(ToBt(transform()->position()));
    proxy_->target.setRotation(btQuaternion(q.x, q.y, q.z, q.w));
    proxy_->moveTarget = true;
}

void Rigidbody::AddForce(Vector3 f, ForceMode mode) {
    if (!proxy_ || isKinematic_) return;
    BodyProxy& b = *proxy_;
    // Modes that act over the step add to force, immediate ones to deltaV. With mass 2, an
    // Acceleration of 3 adds a force of 6, and an Impulse of 6 adds a velocity change of 3.
    switch (mode) {
        case ForceMode::Force: b.force += ToBt(f); break;
        case ForceMode::Acceleration: b.force += ToBt(f * mass_); break;
        case ForceMode::Impulse: b.deltaV += ToBt(f / mass_); break;
        case ForceMode::VelocityChange: b.deltaV += ToBt(f); break;
    }
}

void Rigidbody::AddTorque(Vector3 t, ForceMode mode) {
    if (!proxy_ || isKinematic_) return;
    BodyProxy& b = *proxy_;
    btRigidBody& body = *b.body;
    btVector3 bt = ToBt(t);
    // Inertia about world axes, from the body's principal inertia and its current rotation.
    btMatrix3x3 basis = body.getWorldTransform().getBasis();
    btVector3 inv = body.getInvInertiaDiagLocal();
    // Bullet stores a zero inverse for an axis that cannot be turned. The guard avoids dividing by
    // it, and Acceleration then adds no torque about that axis.
    btVector3 diag(inv.x() != 0 ? 1 / inv.x() : 0, inv.y() != 0 ? 1 / inv.y() : 0, inv.z() != 0 ? 1 / inv.z() : 0);
    // Rotates the diagonal inertia into world axes as R D R^T. For a body turned 90 degrees about
    // z, local (1, 2, 3) becomes (2, 1, 3).
    btMatrix3x3 inertiaWorld = basis.scaled(diag) * basis.transpose();
    switch (mode) {
        case ForceMode::Force: b.torque += bt; break;
        case ForceMode::Acceleration: b.torque += inertiaWorld * bt; break;
        case ForceMode::Impulse: b.deltaW += body.getInvInertiaTensorWorld() * bt; break;
        case ForceMode::VelocityChange: b.deltaW += bt; break;
    }
}

void Rigidbody::Sleep() {
    if (!proxy_ || isKinematic_) return;
    btRigidBody& body = *proxy_->body;
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    // Clears what was gathered for the next step too, or an earlier push would still act on the
    // body after it was put to sleep.
    proxy_->deltaV = proxy_->deltaW = proxy_->force = proxy_->torque = btVector3(0, 0, 0);
    body.forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (proxy_ && !isKinematic_) proxy_->body->activate(true);
}

// A body outside the world or a kinematic one never reports as sleeping.
bool Rigidbody::IsSleeping() const { return proxy_ && !isKinematic_ && !proxy_->body->isActive(); }

}  // namespace engine
