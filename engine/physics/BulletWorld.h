#pragma once
// Inside the physics module only: the Bullet world behind PhysicsWorld, with the records that tie
// colliders and bodies to Bullet objects. Game code never includes this.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

/// Tuning of the simulation; the values the ball's behaviour was tuned with.
namespace physics_tuning {
inline constexpr float kDefaultGravityY = -9.81f;
/// Below these speeds (m/s, rad/s) for a while a body falls asleep; low, so that only the game's
/// own stop test ends a slow roll.
inline constexpr float kSleepLinearSpeed = 0.01f;
inline constexpr float kSleepAngularSpeed = 0.2f;
/// Continuous collision: sweep once a step moves more than this share of the body's smallest
/// radius, with a sphere of this share of it.
inline constexpr float kCcdMotionThresholdShare = 0.5f;
inline constexpr float kCcdSweptRadiusShare = 0.9f;
/// Collision margin of boxes, capsules and meshes (metres); thinner margins let fast balls through.
inline constexpr float kShapeMargin = 0.004f;
/// Points farther apart than this do not count as touching (metres).
inline constexpr float kContactOffset = 0.01f;
/// Contacts slower than this (m/s) do not bounce.
inline constexpr float kBounceThreshold = 2.0f;
}  // namespace physics_tuning

class BulletWorld;

// Conversions between our math types and Bullet's.
inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
/// World pose of a shape centred at `center` in the transform's local space (scale not included).
inline btTransform PoseOf(const Transform& t, Vector3 center) {
    Quaternion q = t.rotation();
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBt(t.TransformPoint(center)));
}
inline btTransform BodyPose(const Transform& t) {
    Quaternion q = t.rotation();
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBt(t.position()));
}

/// Bullet object's user index: what its user pointer holds.
enum ProxyKind : int { PROXY_COLLIDER = 1, PROXY_BODY = 2 };

struct ColliderProxy {
    Collider* owner = nullptr;
    std::unique_ptr<btCollisionShape> shape;   // collider frame, scale applied; may be none
    std::unique_ptr<btCollisionObject> object; // standalone (static or trigger) object, if any
    BodyProxy* body = nullptr;                 // the body it moves with (solid) or belongs to (trigger)
    Vector3 scale;                             // scale the shape was built with
    uint32_t stamp = 0;                        // transform change count last pushed
    bool inWorld = false;
};

struct BodyProxy {
    Rigidbody* owner = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionShape> ownShape;  // compound or empty shape; none when one collider is used directly
    std::vector<ColliderProxy*> children;        // solid colliders, in compound child order
    uint32_t stamp = 0;
    bool moveTarget = false;                     // a MovePosition/MoveRotation is pending
    btTransform target;
    btVector3 force{0, 0, 0}, torque{0, 0, 0};   // applied at the next step
    btVector3 deltaV{0, 0, 0}, deltaW{0, 0, 0};
    btVector3 preStepVelocity{0, 0, 0};
    btVector3 preSolveOrigin{0, 0, 0};
};

class BulletWorld {
public:
    BulletWorld();
    ~BulletWorld();

    // --- membership (called by the components) ------------------------------------------------
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void ColliderShapeChanged(Collider& c);
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    /// Mass, gravity, kinematic, constraints, CCD: pushed to Bullet at once.
    void BodySettingsChanged(Rigidbody& rb);

    // --- stepping -----------------------------------------------------------------------------
    void Step(float h);
    void SyncTransforms();

    // --- settings -----------------------------------------------------------------------------
    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 g);
    bool queriesHitTriggers = true;
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;
    bool LayersCollide(int a, int b) const { return (ignore_[a] & (1u << b)) == 0; }

    // --- queries ------------------------------------------------------------------------------
    bool Raycast(Vector3 origin, Vector3 dir, float maxDistance, int mask, QueryTriggerInteraction qti,
                 std::vector<RaycastHit>& out, bool all);
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int mask, QueryTriggerInteraction qti);

    // --- used by the Bullet callbacks ---------------------------------------------------------
    /// The collider a Bullet object and child/part index stand for (none when unknown).
    static Collider* ColliderOf(const btCollisionObject* obj, int childIndex);
    /// The representative layer of a Bullet object (its body's object for bodies).
    static int LayerOf(const btCollisionObject* obj);
    bool PairAllowed(const btCollisionObject* a, const btCollisionObject* b) const;
    void BeforeIntegrate(float h);
    btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }

private:
    void AttachCollider(ColliderProxy& p);
    void DetachCollider(ColliderProxy& p);
    void RebuildBody(BodyProxy& b);
    void AddStandalone(ColliderProxy& p);
    void RemoveStandalone(ColliderProxy& p);
    Rigidbody* BodyFor(const Collider& c) const;
    void ReattachAll();
    void ApplyBodySettings(BodyProxy& b);
    void PushPoses();
    void FollowChildPose(ColliderProxy& p);
    void WakeBodiesTouching(btCollisionObject& moved);
    void WriteBack();
    bool ResolveQueryTriggers(QueryTriggerInteraction qti) const;

    // Contacts (ContactTracker.cpp).
    void GatherAndDeliver();

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;

    std::map<uint64_t, std::unique_ptr<ColliderProxy>> colliders_;  // by physicsOrder
    std::map<uint64_t, std::unique_ptr<BodyProxy>> bodies_;         // by instance id
    uint64_t nextOrder_ = 1;
    Vector3 gravity_{0.0f, physics_tuning::kDefaultGravityY, 0.0f};
    std::array<uint32_t, 32> ignore_{};
    float lastStep_ = 0.02f;

    struct PairState {
        Ref<Collider> a, b;
        std::vector<ContactPoint> contacts;  // seen from a
        Vector3 relativeVelocity;            // b's velocity minus a's
        bool touched = false;   // found in this step
        bool reported = false;  // enter delivered
    };
    using PairKey = std::pair<uint64_t, uint64_t>;
    std::map<PairKey, PairState> collisions_;
    std::map<PairKey, PairState> triggers_;
    void ForgetPairsOf(const Collider& c);
    void GatherCollisions();
    void GatherTriggers();
};

/// Collects the colliders touching (distance <= 0) the object `self` in a contact test.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self = nullptr;
    std::vector<Collider*> found;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        if (cp.getDistance() > 0.0f) return 0;
        bool selfFirst = w0->getCollisionObject() == self;
        const btCollisionObject* other = selfFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        if (Collider* c = BulletWorld::ColliderOf(other, selfFirst ? i1 : i0)) found.push_back(c);
        return 0;
    }
};

}  // namespace engine
