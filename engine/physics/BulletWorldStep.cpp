// The step of the Bullet world: moved transforms in, one simulation step, bodies back out.
#include <algorithm>
#include <cmath>

#include "engine/physics/BulletWorld.h"

namespace engine {

// Each transform's change count is compared with the stamp of the last push, so an object that has
// not moved costs one comparison. Step runs this before simulating, GatherAndDeliver runs it again
// before testing triggers, and SyncTransforms runs it between steps.
void BulletWorld::PushPoses() {
    for (auto& [id, pp] : colliders_) {
        ColliderProxy& p = *pp;
        Transform* t = p.owner->transform();
        if (t->changeCount() == p.stamp) continue;
        p.stamp = t->changeCount();
        // Reparented under another body (or out from under one): attach anew.
        Rigidbody* owner = BodyFor(*p.owner);
        if ((owner ? owner->proxy_ : nullptr) != p.body) {
            DetachCollider(p);
            AttachCollider(p);
            continue;
        }
        // A trigger can have a body set without being one of its children, since it keeps its own
        // Bullet object. Membership in children, not p.body alone, decides which path applies.
        bool attached = p.body && std::find(p.body->children.begin(), p.body->children.end(), &p) != p.body->children.end();
        if (t->lossyScale() != p.scale) {
            if (attached) {
                // The body still points at the old shape until it is rebuilt.
                std::unique_ptr<btCollisionShape> old = std::move(p.shape);
                // The new scale is stored as it is passed on, so the next pass finds it equal and
                // does not build the shape again.
                p.shape = p.owner->BuildShape(p.scale = t->lossyScale());
                if (p.shape) p.shape->setUserPointer(&p);
                RebuildBody(*p.body);
            } else {
                DetachCollider(p);
                AttachCollider(p);
            }
            continue;
        }
        if (attached) {
            FollowChildPose(p);
            continue;
        }
        // A collider that is not in the world has no object to move.
        if (!p.inWorld) continue;
        p.object->setWorldTransform(PoseOf(*t, p.owner->center()));
        // Broadphase searches before the next step would otherwise still look for the shape at its
        // old place.
        dynamics_->updateSingleAabb(p.object.get());
        if (!p.owner->isTrigger()) WakeBodiesTouching(*p.object);
    }
    for (auto& [id, bp] : bodies_) {
        BodyProxy& b = *bp;
        Transform* t = b.owner->transform();
        btRigidBody& body = *b.body;
        // A pending move target wins over a transform changed by code in the meantime: the target
        // is written to the transform and the change is lost.
        if (b.moveTarget) {
            b.moveTarget = false;
            body.setWorldTransform(b.target);
            // A kinematic body keeps its old interpolation pose. Bullet takes such a body's
            // velocity from the gap between that pose and the new one, so a move of 0.1 m in a
            // step of 0.02 s pushes others at 5 m/s.
            if (!b.owner->isKinematic()) {
                body.setInterpolationWorldTransform(b.target);
                body.activate(true);
            }
            dynamics_->updateSingleAabb(&body);
            btQuaternion q = b.target.getRotation();
            t->SetPositionAndRotation(FromBt(b.target.getOrigin()), Quaternion(q.x(), q.y(), q.z(), q.w()));
            // Taken after the write above, or the next pass would read our own change as a
            // teleport.
            b.stamp = t->changeCount();
            continue;
        }
        if (t->changeCount() == b.stamp) continue;
        b.stamp = t->changeCount();
        btTransform pose = BodyPose(*t);
        body.setWorldTransform(pose);
        if (!b.owner->isKinematic()) {
            // A teleport: no sweep from the old place, velocity kept.
            body.setInterpolationWorldTransform(pose);
            body.activate(true);
        }
        dynamics_->updateSingleAabb(&body);
    }
}

// Moves one child of the body's compound. The caller must pass a collider listed in the body's
// children; that list and the compound share one order, so the position in one is the index in the
// other.
void BulletWorld::FollowChildPose(ColliderProxy& p) {
    BodyProxy& b = *p.body;
    if (!b.ownShape || !b.ownShape->isCompound()) return;
    auto* compound = static_cast<btCompoundShape*>(b.ownShape.get());
    auto it = std::find(b.children.begin(), b.children.end(), &p);
    int index = static_cast<int>(it - b.children.begin());
    if (index >= compound->getNumChildShapes()) return;
    // A part moved by code relative to its body (an animated limb) collides where it now is.
    btTransform local = BodyPose(*b.owner->transform()).inverse() * PoseOf(*p.owner->transform(), p.owner->center());
    const btTransform& was = compound->getChildTransform(index);
    // When the whole body moves, the relative pose changes only by rounding, and the compound is
    // left alone. The limits are 0.01 mm and about 0.16 degrees; fabs is there because q and -q
    // are the same rotation. The comparison is with the last stored pose, so slow movement adds up
    // until it passes a limit.
    if ((local.getOrigin() - was.getOrigin()).length2() < 1e-10f &&
        std::fabs(local.getRotation().dot(was.getRotation())) > 1.0f - 1e-6f)
        return;
    // The last argument makes the compound recompute its local box, which the broadphase update
    // below relies on.
    compound->updateChildTransform(index, local, true);
    dynamics_->updateSingleAabb(b.body.get());
}

namespace {
struct WakeTouched final : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self = nullptr;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != self && !o->isStaticOrKinematicObject() && o->getInternalType() == btCollisionObject::CO_RIGID_BODY;
    }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        const btCollisionObject* other = w0->getCollisionObject() == self ? w1->getCollisionObject() : w0->getCollisionObject();
        const_cast<btCollisionObject*>(other)->activate(true);
        return 0;
    }
};
}  // namespace

// Call this after the object has its new pose. The manifolds still hold the contacts of the old
// place, so a ball whose floor was taken away wakes; the contact test then finds bodies touched at
// the new place.
void BulletWorld::WakeBodiesTouching(btCollisionObject& moved) {
    // A static shape moved by code wakes what it touches, so a sleeping ball is pushed or falls.
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        if (m->getBody0() == &moved) const_cast<btCollisionObject*>(m->getBody1())->activate(true);
        if (m->getBody1() == &moved) const_cast<btCollisionObject*>(m->getBody0())->activate(true);
    }
    WakeTouched cb;
    cb.self = &moved;
    dynamics_->contactTest(&moved, cb);
}

void BulletWorld::SyncTransforms() { PushPoses(); }

// The order matters: poses go in, stored pushes are applied, the state before solving is noted,
// and only after the simulation are transforms written and callbacks run.
void BulletWorld::Step(float h) {
    lastStep_ = h;
    PushPoses();
    for (auto& [id, bp] : bodies_) {
        BodyProxy& b = *bp;
        btRigidBody& body = *b.body;
        if (!b.owner->isKinematic()) {
            // Only a real push wakes the body; activating it on each step would keep it from ever
            // falling asleep.
            bool push = !b.deltaV.isZero() || !b.deltaW.isZero() || !b.force.isZero() || !b.torque.isZero();
            if (push) {
                // Velocity changes count in full at once, while forces are spread over the step by
                // Bullet: 10 N on 2 kg for 0.02 s adds 0.1 m/s.
                body.setLinearVelocity(body.getLinearVelocity() + b.deltaV);
                body.setAngularVelocity(body.getAngularVelocity() + b.deltaW);
                body.applyCentralForce(b.force);
                body.applyTorque(b.torque);
                body.activate(true);
            }
        }
        // Cleared for kinematic bodies too, so pushes stored meanwhile do not burst out when the
        // body becomes dynamic.
        b.deltaV = b.deltaW = b.force = b.torque = btVector3(0, 0, 0);
        // Contacts report this speed. After the solver, a ball that hit the floor at 5 m/s may
        // already be at rest.
        b.preStepVelocity = body.getLinearVelocity();
        b.preSolveOrigin = body.getWorldTransform().getOrigin();
    }
    // With 0 substeps Bullet advances once by exactly h instead of cutting time into fixed slices
    // and carrying a remainder. A zero step skips the simulation but still delivers contacts.
    if (h > 0.0f) dynamics_->stepSimulation(h, 0);
    WriteBack();
    GatherAndDeliver();
}

void BulletWorld::BeforeIntegrate(float h) {
    for (auto& [id, bp] : bodies_) {
        BodyProxy& b = *bp;
        btRigidBody& body = *b.body;
        if (b.owner->isKinematic() || !body.isActive()) continue;
        const Rigidbody& rb = *b.owner;
        // The clamp keeps strong drag from reversing the motion: drag 0.5 at h = 0.02 leaves a
        // factor of 0.99, while drag 60 would give -0.2 and becomes 0.
        btVector3 v = body.getLinearVelocity() * std::max(0.0f, 1.0f - h * rb.drag());
        btVector3 w = body.getAngularVelocity() * std::max(0.0f, 1.0f - h * rb.angularDrag());
        btScalar speed = w.length();
        // Scaling the whole vector keeps the spin axis: 14 rad/s with a limit of 7 is halved.
        if (speed > rb.maxAngularVelocity() && speed > 0.0f) w *= rb.maxAngularVelocity() / speed;
        body.setLinearVelocity(v * body.getLinearFactor());
        body.setAngularVelocity(w * body.getAngularFactor());
        // An infinite limit means no limit. Otherwise the shift since Step noted the origin is
        // shortened along its direction: at 10 m/s and h = 0.02 at most 0.2 m remains of a 0.5 m
        // push. The squared test also rules out a zero length before the division.
        if (std::isfinite(rb.maxDepenetrationVelocity())) {
            btTransform tr = body.getWorldTransform();
            btVector3 push = tr.getOrigin() - b.preSolveOrigin;
            btScalar limit = rb.maxDepenetrationVelocity() * h;
            if (push.length2() > limit * limit) {
                tr.setOrigin(b.preSolveOrigin + push * (limit / push.length()));
                body.setWorldTransform(tr);
            }
        }
    }
}

// Kinematic bodies are skipped because their transform drives Bullet, not the reverse, and bodies
// that are not active keep the transform they have. The stamp is taken after the write so that
// PushPoses does not send the result back as a teleport.
void BulletWorld::WriteBack() {
    for (auto& [id, bp] : bodies_) {
        BodyProxy& b = *bp;
        btRigidBody& body = *b.body;
        if (b.owner->isKinematic() || !body.isActive()) continue;
        const btTransform& tr = body.getWorldTransform();
        btQuaternion q = tr.getRotation();
        Transform* t = b.owner->transform();
        t->SetPositionAndRotation(FromBt(tr.getOrigin()), Quaternion(q.x(), q.y(), q.z(), q.w()));
        b.stamp = t->changeCount();
    }
}

}  // namespace engine
