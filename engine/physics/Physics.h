#pragma once
// Scene queries and global settings of the physics world of the current engine.
//
// Layers are 0..31; a layer mask has bit n set for layer n. The collision matrix (which layer
// pairs ignore each other) is global: it lasts across scene loads until changed.
// Queries see every moved transform (they sync first). Distances in metres.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

/// Whether a query reports trigger colliders. UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

struct RaycastHit {
    Vector3 point;
    /// Surface normal at the hit, unit length, facing the ray's origin side.
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    /// Every layer but "Ignore Raycast" (layer 2).
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    /// m/s^2; default (0, -9.81, 0).
    static Vector3 gravity();
    static void SetGravity(Vector3 g);
    /// Whether queries with UseGlobal report triggers; default true.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);

    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    /// The nearest hit within `maxDistance` along `direction` (normalised here). Shapes that
    /// contain the origin are not hit.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Unbounded,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Unbounded,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// One hit per collider, nearest first (ties in collider order).
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Unbounded,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Colliders touching or inside the sphere, in a stable order: the order they joined the
    /// world (the order they were enabled).
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Pushes every moved transform into the world now (queries and steps do this themselves).
    static void SyncTransforms();
};

}  // namespace engine
