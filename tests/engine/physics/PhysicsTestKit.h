/*
 * Builds the objects that the physics tests drop, roll and collide, and records what they hear.
 * Boxes and mesh floors get no Rigidbody, so they count as static until a test adds one, while
 * balls come with a body. A Recorder can sit on either side of a pair; it turns the contact
 * callbacks into log entries that a test counts or reads after stepping.
 */
#pragma once
// Small builders for physics tests: balls, boxes and triangle-mesh floors in a harness scene.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineTest.h"

namespace physics_test {

using namespace engine;

// Seconds per physics step, so 50 steps make one second.
inline constexpr float kStep = 0.02f;
inline constexpr float kBallRadius = 0.17f;

inline GameObject* MakeBall(Vector3 pos, float radius = kBallRadius, bool continuous = true) {
    GameObject* go = GameObject::Create("Ball");
    go->SetTag("Ball");
    // Tests rely on layer 8, both to read it back from contacts and to ignore collisions between
    // it and another layer.
    go->SetLayer(8);
    go->transform()->SetPosition(pos);
    go->AddComponent<SphereCollider>()->SetRadius(radius);
    auto* rb = go->AddComponent<Rigidbody>();
    if (continuous) rb->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    return go;
}

inline GameObject* MakeBox(const std::string& name, Vector3 pos, Vector3 size, int layer = 0, bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(pos);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
}

/// A flat square of n x n quads (two triangles each) centred on the origin at height y.
inline GameObject* MakeMeshFloor(int n, float cell, float y = 0.0f, const std::string& tag = "Track") {
    std::vector<Vector3> v;
    std::vector<uint32_t> idx;
    // With n = 60 and cell = 0.5 the floor is 30 wide, so it runs from -15 to 15 on x and z.
    float half = n * cell * 0.5f;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) v.push_back({-half + i * cell, y, -half + j * cell});
    // Rows hold n + 1 vertices, one more than the quads: for n = 2, at(1, 2) is 1 * 3 + 2 = 5.
    // Neighbouring quads share these vertices.
    auto at = [&](int i, int j) { return static_cast<uint32_t>(i * (n + 1) + j); };
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Counter-clockwise seen from above, so the floor faces up.
            idx.insert(idx.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1)});
            idx.insert(idx.end(), {at(i, j), at(i + 1, j + 1), at(i + 1, j)});
        }
    GameObject* go = GameObject::Create("Floor");
    go->SetTag(tag);
    go->AddComponent<MeshCollider>()->SetMesh(std::move(v), std::move(idx));
    return go;
}

/// Records every contact callback an object receives.
class Recorder : public Component {
public:
    // Holds copies of the names and tags, so an entry can still be read after the other object is
    // destroyed.
    struct Entry {
        std::string kind;   // "CollisionEnter", "TriggerExit", ...
        std::string other;  // the other object's name
        std::string tag;
        int layer = 0;
        Vector3 normal;     // first contact's normal (collisions)
        int contacts = 0;
        Vector3 relativeVelocity;
    };
    // Kept in callback order. References into it can go stale when a later callback appends, so
    // step first and read afterwards.
    std::vector<Entry> log;

    int Count(const std::string& kind) const {
        int n = 0;
        for (auto& e : log) n += e.kind == kind;
        return n;
    }
    void OnCollisionEnter(const Collision& c) override { Add("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Add("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Add("CollisionExit", c); }
    void OnTriggerEnter(Collider& o) override { Add("TriggerEnter", o); }
    void OnTriggerStay(Collider& o) override { Add("TriggerStay", o); }
    void OnTriggerExit(Collider& o) override { Add("TriggerExit", o); }

private:
    void Add(const char* kind, const Collision& c) {
        // A collision may come with no contact points, so the first normal is read only when there
        // is one.
        log.push_back({kind, c.gameObject->name(), c.gameObject->tag(), c.gameObject->layer(),
                       c.contacts.empty() ? Vector3() : c.contacts[0].normal, c.contactCount(), c.relativeVelocity});
    }
    void Add(const char* kind, Collider& o) {
        log.push_back({kind, o.gameObject()->name(), o.gameObject()->tag(), o.gameObject()->layer(), {}, 0, {}});
    }
};

}  // namespace physics_test
