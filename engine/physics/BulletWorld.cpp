/*
 * Mirrors the engine's colliders and rigid bodies into a Bullet dynamics world through proxy
 * objects. A solid collider becomes a child shape of the nearest registered body at or above it in
 * the hierarchy; triggers, and colliders without such a body, stand alone as static objects.
 * Adding, removing or reshaping either kind ends in RebuildBody or AddStandalone, which tag the
 * Bullet object with a user pointer and index. The contact callback and the layer filter use those
 * tags to get back to the engine's objects. Bodies borrow the shapes owned by collider proxies, so
 * a shape may be freed only once no body in the world uses it.
 */
#include "engine/physics/BulletWorld.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

using namespace physics_tuning;

namespace {

// Contacts with triangle meshes: smooth out internal edges, then put a ball's contact straight
// under its centre so that a ball rolling across triangle seams never hops. Also applies the two
// surfaces' combined friction and bounciness.
bool OnContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0, int index0,
                    const btCollisionObjectWrapper* w1, int part1, int index1) {
    // The object's own shape is the whole mesh, while the wrapper's shape is the part being
    // tested. This is why the ball is looked up through the wrapper below: it is then also found
    // as a child of a compound.
    if (w1->getCollisionObject()->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE) {
        btAdjustInternalEdgeContacts(cp, w1, w0, part1, index1);
        if (w0->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
            const auto* sphere = static_cast<const btSphereShape*>(w0->getCollisionShape());
            btVector3 c = w0->getWorldTransform().getOrigin();
            btVector3 n = cp.m_normalWorldOnB;
            btScalar r = sphere->getRadius();
            btVector3 pointA = c - n * r;
            // Ball centre at height 0.48, radius 0.5, normal straight up, mesh point at height 0
            // but 0.1 to the side: the distance is 0.48 - 0.5 = -0.02, and point B moves to height
            // 0 right under the centre.
            btScalar distance = n.dot(c - cp.m_positionWorldOnB) - r;
            btVector3 pointB = pointA - n * distance;
            cp.m_positionWorldOnA = pointA;
            cp.m_positionWorldOnB = pointB;
            cp.m_distance1 = distance;
            // Local points are relative to the whole collision object, not to the child shape, so
            // the object's transform is used here and not the wrapper's.
            cp.m_localPointA = w0->getCollisionObject()->getWorldTransform().invXform(pointA);
            cp.m_localPointB = w1->getCollisionObject()->getWorldTransform().invXform(pointB);
        }
    }
    Collider* c0 = BulletWorld::ColliderOf(w0->getCollisionObject(), index0);
    Collider* c1 = BulletWorld::ColliderOf(w1->getCollisionObject(), index1);
    // If either side has no collider, Bullet's own combined values stay in place.
    if (c0 && c1) {
        const PhysicMaterial& m0 = c0->material();
        const PhysicMaterial& m1 = c1->material();
        cp.m_combinedFriction =
            PhysicMaterial::Combine(m0.dynamicFriction, m0.frictionCombine, m1.dynamicFriction, m1.frictionCombine);
        cp.m_combinedRestitution =
            PhysicMaterial::Combine(m0.bounciness, m0.bounceCombine, m1.bounciness, m1.bounceCombine);
    }
    (void)part0;
    return true;
}

// Layer matrix, checked at every step so that changes apply to pairs already overlapping.
class FilteringDispatcher final : public btCollisionDispatcher {
public:
    FilteringDispatcher(btCollisionConfiguration* c, const BulletWorld& w) : btCollisionDispatcher(c), world_(w) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsCollision(a, b) && world_.PairAllowed(a, b);
    }
    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsResponse(a, b) && world_.PairAllowed(a, b);
    }

private:
    const BulletWorld& world_;
};

// Damping and velocity limits go between the solver and the position update, which is where the
// integration formula the game's trajectory preview reproduces puts them.
class DampedWorld final : public btDiscreteDynamicsWorld {
public:
    DampedWorld(btDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s, btCollisionConfiguration* c,
                BulletWorld& owner)
        : btDiscreteDynamicsWorld(d, b, s, c), owner_(owner) {}

protected:
    // The owner adjusts velocities before the base class turns them into positions; the other way
    // round, the changes would show up one step late.
    void integrateTransforms(btScalar h) override {
        owner_.BeforeIntegrate(h);
        btDiscreteDynamicsWorld::integrateTransforms(h);
    }

private:
    BulletWorld& owner_;
};

// Bullet has a single global contact callback. The constructor keeps the previous one here and the
// destructor puts it back.
ContactAddedCallback gPreviousContactAdded = nullptr;

}  // namespace

// --- construction --------------------------------------------------------------------------------

BulletWorld::BulletWorld() {
    // Built in dependency order, since the later objects keep raw pointers to the earlier ones.
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<FilteringDispatcher>(config_.get(), *this);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics_ = std::make_unique<DampedWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get(), *this);
    dynamics_->setGravity(ToBt(gravity_));
    // Static colliders are many and still: their bounds are refreshed only when they move.
    dynamics_->setForceUpdateAllAabbs(false);
    btContactSolverInfo& info = dynamics_->getSolverInfo();
    info.m_restitutionVelocityThreshold = kBounceThreshold;
    // Overlaps are always resolved by moving positions, never by adding velocity, so that the
    // depenetration cap below is the only push a body gets.
    info.m_splitImpulse = 1;
    // Bullet counts overlap as a negative distance, so a threshold of zero sends any overlap
    // through the position-only path.
    info.m_splitImpulsePenetrationThreshold = 0.0f;
    gPreviousContactAdded = gContactAddedCallback;
    gContactAddedCallback = &OnContactAdded;
}

BulletWorld::~BulletWorld() {
    // Owners outlive their proxies here, so each back pointer is cleared before the proxy is
    // freed.
    for (auto& [id, p] : colliders_) {
        RemoveStandalone(*p);
        p->owner->proxy_ = nullptr;
    }
    for (auto& [id, b] : bodies_) {
        // A broadphase handle exists only while the body is in the world.
        if (b->body && b->body->getBroadphaseHandle()) dynamics_->removeRigidBody(b->body.get());
        b->owner->proxy_ = nullptr;
    }
    // Bodies go before colliders because they may point at shapes the collider proxies own. The
    // dynamics world follows while its dispatcher, broadphase and solver still exist.
    bodies_.clear();
    colliders_.clear();
    dynamics_.reset();
    gContactAddedCallback = gPreviousContactAdded;
}

// --- lookups -------------------------------------------------------------------------------------

Collider* BulletWorld::ColliderOf(const btCollisionObject* obj, int childIndex) {
    if (!obj || !obj->getUserPointer()) return nullptr;
    // The user index tells which proxy type the untyped user pointer refers to, so it has to be
    // checked before the cast.
    if (obj->getUserIndex() == PROXY_COLLIDER) return static_cast<ColliderProxy*>(obj->getUserPointer())->owner;
    auto* b = static_cast<BodyProxy*>(obj->getUserPointer());
    if (b->children.empty()) return nullptr;
    // The child index matches the position in children because RebuildBody fills the compound in
    // that same order. Without a compound or a valid index, the first child answers.
    if (b->ownShape && b->ownShape->isCompound() && childIndex >= 0 &&
        childIndex < static_cast<int>(b->children.size()))
        return b->children[static_cast<size_t>(childIndex)]->owner;
    return b->children.front()->owner;
}

// A body with several colliders is represented by its first child's layer. A body without children
// uses the layer of its own game object, and an untagged object counts as layer 0.
int BulletWorld::LayerOf(const btCollisionObject* obj) {
    Collider* c = ColliderOf(obj, 0);
    if (c) return c->gameObject()->layer();
    if (obj && obj->getUserIndex() == PROXY_BODY)
        return static_cast<BodyProxy*>(obj->getUserPointer())->owner->gameObject()->layer();
    return 0;
}

bool BulletWorld::PairAllowed(const btCollisionObject* a, const btCollisionObject* b) const {
    return LayersCollide(LayerOf(a), LayerOf(b));
}

// The search starts at the collider's own object and climbs. Bodies not added to this world have
// no proxy and are passed over.
Rigidbody* BulletWorld::BodyFor(const Collider& c) const {
    for (GameObject* g = c.gameObject(); g; g = g->parent())
        for (auto* rb : g->GetComponents<Rigidbody>())
            if (rb->proxy_) return rb;
    return nullptr;
}

// --- colliders -----------------------------------------------------------------------------------

void BulletWorld::AddCollider(Collider& c) {
    if (c.proxy_) return;
    auto owned = std::make_unique<ColliderProxy>();
    ColliderProxy& p = *owned;
    p.owner = &c;
    // The order number is also the key in colliders_, and RemoveCollider erases by it, so it must
    // not change while the collider is registered.
    c.physicsOrder_ = nextOrder_++;
    c.proxy_ = &p;
    colliders_[c.physicsOrder_] = std::move(owned);
    AttachCollider(p);
}

void BulletWorld::RemoveCollider(Collider& c) {
    if (!c.proxy_) return;
    ColliderProxy& p = *c.proxy_;
    // Detaching takes the shape out of the world or out of its body before the erase below frees
    // the proxy.
    DetachCollider(p);
    ForgetPairsOf(c);
    c.proxy_ = nullptr;
    colliders_.erase(c.physicsOrder_);
}

void BulletWorld::ColliderShapeChanged(Collider& c) {
    if (!c.proxy_) return;
    ColliderProxy& p = *c.proxy_;
    DetachCollider(p);
    AttachCollider(p);
}

void BulletWorld::AttachCollider(ColliderProxy& p) {
    Collider& c = *p.owner;
    Transform* t = c.transform();
    p.scale = t->lossyScale();
    p.shape = c.BuildShape(p.scale);
    // BuildShape may give no shape; such a collider stays registered, but AddStandalone and
    // RebuildBody both pass it over.
    if (p.shape) {
        p.shape->setUserPointer(&p);
    }
    p.stamp = t->changeCount();
    Rigidbody* rb = BodyFor(c);
    p.body = rb ? rb->proxy_ : nullptr;
    // A trigger below a body still remembers that body in p.body, yet gets its own object instead
    // of becoming part of the body's shape.
    if (p.body && !c.isTrigger() && c.canAttachToBody()) {
        RebuildBody(*p.body);
    } else {
        AddStandalone(p);
    }
}

void BulletWorld::DetachCollider(ColliderProxy& p) {
    RemoveStandalone(p);
    BodyProxy* b = p.body;
    // Cleared before the rebuild, because RebuildBody picks its children by this pointer and would
    // otherwise take the collider back in. The shape is released last, when the body no longer
    // refers to it.
    p.body = nullptr;
    if (b && std::find(b->children.begin(), b->children.end(), &p) != b->children.end()) RebuildBody(*b);
    p.shape.reset();
}

void BulletWorld::AddStandalone(ColliderProxy& p) {
    if (!p.shape) return;
    Collider& c = *p.owner;
    // The object is kept when a collider leaves the world and is reused on the next attach.
    if (!p.object) p.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *p.object;
    o.setCollisionShape(p.shape.get());
    o.setUserPointer(&p);
    o.setUserIndex(PROXY_COLLIDER);
    o.setWorldTransform(PoseOf(*c.transform(), c.center()));
    // Bullet calls the contact callback only if one of the two objects carries the custom material
    // flag.
    int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    // Triggers never pair in the broadphase: their overlaps are tested after each step, so that
    // sleeping and frozen bodies are seen as well.
    if (c.isTrigger())
        dynamics_->addCollisionObject(&o, btBroadphaseProxy::SensorTrigger, 0);
    else
        dynamics_->addCollisionObject(&o, btBroadphaseProxy::StaticFilter,
                                      btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    // With forced bounds updates off, Bullet refreshes only active objects, so a sleeping one
    // costs nothing in that pass.
    o.forceActivationState(ISLAND_SLEEPING);
    p.inWorld = true;
}

void BulletWorld::RemoveStandalone(ColliderProxy& p) {
    // Makes repeated calls harmless, and lets callers use this for colliders that are part of a
    // body.
    if (!p.inWorld) return;
    dynamics_->removeCollisionObject(p.object.get());
    p.inWorld = false;
}

// --- bodies --------------------------------------------------------------------------------------

void BulletWorld::AddBody(Rigidbody& rb) {
    if (rb.proxy_) return;
    auto owned = std::make_unique<BodyProxy>();
    BodyProxy& b = *owned;
    b.owner = &rb;
    rb.proxy_ = &b;
    bodies_[rb.GetInstanceID()] = std::move(owned);
    // The first rebuild creates the Bullet body, so the stored velocities can be set only after
    // it. ReattachAll then hands over the colliders, and each one that joins triggers another
    // rebuild.
    RebuildBody(b);
    b.body->setLinearVelocity(ToBt(rb.velocity_));
    b.body->setAngularVelocity(ToBt(rb.angularVelocity_));
    ReattachAll();
}

void BulletWorld::RemoveBody(Rigidbody& rb) {
    if (!rb.proxy_) return;
    BodyProxy* b = rb.proxy_;
    // Saved into the component so that AddBody can restore the motion if the body is added again.
    rb.velocity_ = FromBt(b->body->getLinearVelocity());
    rb.angularVelocity_ = FromBt(b->body->getAngularVelocity());
    if (b->body->getBroadphaseHandle()) dynamics_->removeRigidBody(b->body.get());
    b->children.clear();
    rb.proxy_ = nullptr;
    // The proxy leaves the map but stays alive until the end of the function: the loop compares
    // against its address, and its body may still point at shapes that reattaching replaces.
    auto owned = std::move(bodies_[rb.GetInstanceID()]);
    bodies_.erase(rb.GetInstanceID());
    // Its colliders fall back to the next body up, or become static.
    for (auto& [id, p] : colliders_)
        if (p->body == owned.get()) {
            RemoveStandalone(*p);
            p->body = nullptr;
            AttachCollider(*p);
        }
}

void BulletWorld::ReattachAll() {
    // A new body adopts the colliders that now belong to it.
    for (auto& [id, p] : colliders_) {
        Rigidbody* want = BodyFor(*p->owner);
        BodyProxy* wantProxy = want ? want->proxy_ : nullptr;
        // Only colliders whose nearest body changed are moved, for example from a grandparent's
        // body to a new one on the parent.
        if (wantProxy != p->body) {
            DetachCollider(*p);
            AttachCollider(*p);
        }
    }
}

void BulletWorld::RebuildBody(BodyProxy& b) {
    Rigidbody& rb = *b.owner;
    // The body is out of the world while its shape and filter group change, and is added again at
    // the end.
    if (b.body && b.body->getBroadphaseHandle()) dynamics_->removeRigidBody(b.body.get());
    b.children.clear();
    for (auto& [id, p] : colliders_)
        if (p->body == &b && p->shape && !p->owner->isTrigger() && p->owner->canAttachToBody())
            b.children.push_back(p.get());
    Transform* t = rb.transform();
    btTransform pose = BodyPose(*t);
    btCollisionShape* shape = nullptr;
    // Holds the previous shape until the function returns, because the existing Bullet body points
    // at it until setCollisionShape is called.
    std::unique_ptr<btCollisionShape> old = std::move(b.ownShape);
    // A single collider on the body's own object with no offset needs no compound, so its shape is
    // used directly and ownShape stays null.
    if (b.children.size() == 1 && b.children[0]->owner->gameObject() == rb.gameObject() &&
        b.children[0]->owner->center() == Vector3::zero()) {
        shape = b.children[0]->shape.get();
    } else if (b.children.empty()) {
        // A body with no solid collider still needs a shape to point at.
        b.ownShape = std::make_unique<btEmptyShape>();
        shape = b.ownShape.get();
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
        // Child poses are relative to the body: without rotation, a body at x 5 and a collider at
        // x 7 give a child at x 2.
        btTransform inv = pose.inverse();
        for (ColliderProxy* p : b.children)
            compound->addChildShape(inv * PoseOf(*p->owner->transform(), p->owner->center()), p->shape.get());
        b.ownShape = std::move(compound);
        shape = b.ownShape.get();
    }
    if (!b.body) {
        // The mass of 1 is provisional; ApplyBodySettings below sets the real one. There is no
        // motion state, so the pose is written straight into the body.
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape);
        b.body = std::make_unique<btRigidBody>(info);
    } else {
        // Keeping the same Bullet body lets its velocities survive a change of shape.
        b.body->setCollisionShape(shape);
    }
    b.body->setUserPointer(&b);
    b.body->setUserIndex(PROXY_BODY);
    b.body->setWorldTransform(pose);
    // Without this, interpolation would start from the old pose.
    b.body->setInterpolationWorldTransform(pose);
    b.stamp = t->changeCount();
    // Mass and the kinematic flag have to be set before adding, because Bullet treats static,
    // kinematic and dynamic bodies differently at that point.
    ApplyBodySettings(b);
    if (rb.isKinematic())
        dynamics_->addRigidBody(b.body.get(), btBroadphaseProxy::KinematicFilter,
                                btBroadphaseProxy::AllFilter ^ (btBroadphaseProxy::StaticFilter | btBroadphaseProxy::KinematicFilter));
    else
        dynamics_->addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    ApplyBodySettings(b);  // adding resets gravity and activation
}

void BulletWorld::BodySettingsChanged(Rigidbody& rb) {
    if (!rb.proxy_) return;
    BodyProxy& b = *rb.proxy_;
    bool wasKinematic = b.body->isKinematicObject();
    // The broadphase group is fixed when a body is added, so switching between kinematic and
    // dynamic needs a full rebuild; other settings can change in place.
    if (wasKinematic != rb.isKinematic())
        RebuildBody(b);
    else
        ApplyBodySettings(b);
}

void BulletWorld::ApplyBodySettings(BodyProxy& b) {
    Rigidbody& rb = *b.owner;
    btRigidBody& body = *b.body;
    bool kinematic = rb.isKinematic();
    // Bullet reads a mass of zero as immovable, which keeps contacts from pushing a kinematic
    // body.
    btScalar mass = kinematic ? 0.0f : rb.mass();
    btVector3 inertia(0, 0, 0);
    if (!kinematic) body.getCollisionShape()->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    // setMassProps changes only the local inertia; the world-space tensor has to be recomputed
    // from it.
    body.updateInertiaTensor();
    int flags = body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (kinematic)
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    else
        flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    // Kinematic bodies must not fall asleep. On leaving that mode the state is reset, or the body
    // could never sleep again; other states are left alone, so changing a setting does not wake a
    // sleeping body here.
    if (kinematic)
        body.forceActivationState(DISABLE_DEACTIVATION);
    else if (body.getActivationState() == DISABLE_DEACTIVATION)
        body.forceActivationState(ACTIVE_TAG);
    // Keeps Bullet from writing the world's gravity into the body, which would make bodies with
    // gravity turned off fall.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Bullet stores gravity as a force scaled by mass, so this must come after setMassProps.
    body.setGravity(rb.useGravity() ? ToBt(gravity_) : btVector3(0, 0, 0));
    // Drag is applied by us with the game's formula; Bullet's own damping stays off.
    body.setDamping(0.0f, 0.0f);
    body.setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
    int c = rb.constraints();
    // A factor of 0 cancels solver and force effects along a frozen axis; 1 leaves the axis free.
    body.setLinearFactor(btVector3((c & RB_FREEZE_POSITION_X) ? 0 : 1, (c & RB_FREEZE_POSITION_Y) ? 0 : 1,
                                   (c & RB_FREEZE_POSITION_Z) ? 0 : 1));
    body.setAngularFactor(btVector3((c & RB_FREEZE_ROTATION_X) ? 0 : 1, (c & RB_FREEZE_ROTATION_Y) ? 0 : 1,
                                    (c & RB_FREEZE_ROTATION_Z) ? 0 : 1));
    // Finds the thinnest child, with 0 meaning none measured yet. A box with half extents 1, 0.1,
    // 1 has a bounding radius of about 1.42 but counts as 0.1; a ball of radius 0.5 beside it
    // leaves the result at 0.1.
    float radius = 0.0f;
    for (ColliderProxy* p : b.children) {
        btVector3 center;
        btScalar r;
        p->shape->getBoundingSphere(center, r);
        btVector3 lo, hi;
        p->shape->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 half = (hi - lo) * 0.5f;
        r = std::min(r, half[half.minAxis()]);
        radius = radius == 0.0f ? r : std::min(radius, r);
    }
    if (rb.collisionDetectionMode() != CollisionDetectionMode::Discrete && radius > 0.0f) {
        body.setCcdMotionThreshold(radius * kCcdMotionThresholdShare);
        body.setCcdSweptSphereRadius(radius * kCcdSweptRadiusShare);
    } else {
        // A zero motion threshold turns Bullet's continuous detection off for this body.
        body.setCcdMotionThreshold(0.0f);
        body.setCcdSweptSphereRadius(0.0f);
    }
}

// --- settings ------------------------------------------------------------------------------------

void BulletWorld::SetGravity(Vector3 g) {
    gravity_ = g;
    dynamics_->setGravity(ToBt(g));
    // Bodies opt out of world gravity in ApplyBodySettings, so the new value has to be handed to
    // each one that uses gravity.
    for (auto& [id, b] : bodies_)
        if (b->owner->useGravity()) b->body->setGravity(ToBt(g));
}

void BulletWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Debug::LogError("Error: layer out of range 0..31 in IgnoreLayerCollision: " + std::to_string(a) + ", " +
                        std::to_string(b));
        return;
    }
    if (ignore) {
        // Both directions are stored to keep the matrix symmetric: ignoring 3 and 5 sets bit 5 in
        // entry 3 and bit 3 in entry 5.
        ignore_[a] |= 1u << b;
        ignore_[b] |= 1u << a;
    } else {
        ignore_[a] &= ~(1u << b);
        ignore_[b] &= ~(1u << a);
    }
    // Drop contacts of newly ignored pairs at once, so they neither push nor report.
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        // Only the contact points are emptied; the manifold stays in the dispatcher's list, so the
        // loop's indices remain valid.
        if (!PairAllowed(m->getBody0(), m->getBody1())) m->clearManifold();
    }
}

bool BulletWorld::GetIgnoreLayerCollision(int a, int b) const {
    // Layers out of range report false without logging, unlike the setter.
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return !LayersCollide(a, b);
}

bool BulletWorld::ResolveQueryTriggers(QueryTriggerInteraction qti) const {
    // The global setting is read at each call, so changing it affects the next query.
    if (qti == QueryTriggerInteraction::UseGlobal) return queriesHitTriggers;
    return qti == QueryTriggerInteraction::Collide;
}

}  // namespace engine
