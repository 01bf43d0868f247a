/*
 * Runs ray and sphere queries on the Bullet world and forwards the static Physics calls to the
 * current engine's world. Both queries refuse unusable input, call PushPoses so moved transforms
 * count, and let Bullet fill a callback object. Accepts filters by state, trigger setting and
 * layer: during the ray test, but after the sphere test. Results are then sorted, with
 * physicsOrder settling equal distances, so pointer values do not decide the order.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/Log.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Creates the module on first use, so even reading a setting can bring the world into being.
BulletWorld& World() { return Engine::Current().GetOrAddModule<PhysicsWorld>().world(); }

bool Accepts(const Collider* c, int mask, bool hitTriggers) {
    if (!c || !c->isActiveAndEnabled()) return false;
    if (c->isTrigger() && !hitTriggers) return false;
    // A collider on layer 2 tests bit 4, which DefaultRaycastLayers leaves clear.
    return (mask & (1 << c->gameObject()->layer())) != 0;
}

// One hit per collider: the nearest along the ray.
struct RayHits final : btCollisionWorld::RayResultCallback {
    int mask;
    bool hitTriggers;
    bool all;
    std::map<Collider*, std::pair<btScalar, btVector3>> hits;
    btVector3 from, to;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Triggers never pair with anything, so the group filter would drop them: filter here.
        return proxy->m_clientObject != nullptr;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound shape Bullet passes the child index in m_triangleIndex, which ColliderOf
        // needs to find the collider; -1 means no part was reported.
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = BulletWorld::ColliderOf(r.m_collisionObject, child);
        // Returning the unchanged fraction keeps the ray at its present reach, so a rejected
        // collider does not hide one behind it.
        if (!Accepts(c, mask, hitTriggers)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        auto it = hits.find(c);
        // One collider can report several hits, such as many triangles of a mesh, in no promised
        // order, so only a smaller fraction replaces the entry.
        if (it == hits.end() || r.m_hitFraction < it->second.first) hits[c] = {r.m_hitFraction, n};
        m_collisionObject = r.m_collisionObject;
        if (all) return m_closestHitFraction;
        // Shortens the ray so Bullet can skip anything farther. The map may still hold a farther
        // collider found earlier; Raycast trims it after sorting.
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

struct SphereOverlaps final : OverlapCollector {
    // Replaces the group filter, so triggers get through here and Accepts decides about them
    // later.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy->m_clientObject != self; }
};

}  // namespace

// --- world queries -------------------------------------------------------------------------------

bool BulletWorld::Raycast(Vector3 origin, Vector3 dir, float maxDistance, int mask, QueryTriggerInteraction qti,
                          std::vector<RaycastHit>& out, bool all) {
    out.clear();
    Vector3 d = dir.normalized();
    // The negated comparison also refuses a NaN distance.
    if (d == Vector3::zero() || !(maxDistance > 0.0f)) return false;
    // Must come before the bounds are read below, or an unbounded ray could be sized for old
    // poses.
    PushPoses();
    // An unbounded ray ends just past the far side of everything in the world.
    float length = maxDistance;
    if (!std::isfinite(length)) {
        btVector3 lo, hi;
        broadphase_->getBroadphaseAabb(lo, hi);
        Vector3 c = FromBt((lo + hi) * 0.5f);
        // Distance to the centre of the bounds, plus half their diagonal, plus a margin of 1. With
        // bounds (-3,-4,0) to (3,4,0) and an origin 12 from the centre, the ray is 12 + 5 + 1 = 18
        // long.
        length = (c - origin).magnitude() + FromBt(hi - lo).magnitude() * 0.5f + 1.0f;
    }
    RayHits cb;
    cb.mask = mask;
    cb.hitTriggers = ResolveQueryTriggers(qti);
    cb.all = all;
    cb.from = ToBt(origin);
    cb.to = ToBt(origin + d * length);
    cb.m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    dynamics_->rayTest(cb.from, cb.to, cb);
    for (auto& [c, h] : cb.hits) {
        RaycastHit hit;
        hit.collider = c;
        // The direction is unit length, so a fraction of 0.25 on a ray of 40 is a distance of 10.
        hit.distance = h.first * length;
        hit.point = origin + d * hit.distance;
        hit.normal = FromBt(h.second.normalized());
        out.push_back(hit);
    }
    std::stable_sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->physicsOrder() < b.collider->physicsOrder();
    });
    if (!all && out.size() > 1) out.resize(1);
    return !out.empty();
}

std::vector<Collider*> BulletWorld::OverlapSphere(Vector3 center, float radius, int mask, QueryTriggerInteraction qti) {
    std::vector<Collider*> out;
    // Refuses negative and NaN radii; zero is allowed.
    if (!(radius >= 0.0f)) return out;
    PushPoses();
    btSphereShape sphere(radius);
    // The probe is never added to the world; it and its shape live only for this call.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    SphereOverlaps cb;
    cb.self = &probe;
    dynamics_->contactTest(&probe, cb);
    bool hitTriggers = ResolveQueryTriggers(qti);
    for (Collider* c : cb.found)
        if (Accepts(c, mask, hitTriggers)) out.push_back(c);
    std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->physicsOrder() < b->physicsOrder(); });
    // std::unique drops only neighbouring repeats, so the sort has to come first.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// --- the static face ----------------------------------------------------------------------------

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
Transform* Collision::transform() const { return gameObject ? gameObject->transform() : nullptr; }

Vector3 Physics::gravity() { return World().gravity(); }
void Physics::SetGravity(Vector3 g) { World().SetGravity(g); }
bool Physics::queriesHitTriggers() { return World().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool on) { World().queriesHitTriggers = on; }
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { World().IgnoreLayerCollision(a, b, ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) { return World().GetIgnoreLayerCollision(a, b); }
void Physics::SyncTransforms() { World().SyncTransforms(); }

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    if (!World().Raycast(origin, direction, maxDistance, layerMask, triggers, hits, false)) return false;
    // A true result means the list is not empty. On a miss the caller's hit is left untouched.
    hit = hits.front();
    return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    // The result can be ignored because the world call clears the list first, so a miss returns it
    // empty.
    World().Raycast(origin, direction, maxDistance, layerMask, triggers, hits, true);
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return World().OverlapSphere(center, radius, layerMask, triggers);
}

}  // namespace engine
