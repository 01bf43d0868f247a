// One physics step of a full hole: through the engine layer, and the same world through raw
// Bullet. Both worlds step side by side in one run; the counters give the per-step cost of each
// and their ratio (goal: at most 1.3).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace engine;

constexpr float kStep = 0.02f;
constexpr float kBallRadius = 0.17f;
// With kCell the track measures 80 * 0.5 = 40 m by 16 * 0.5 = 8 m and is centred on the origin, so
// x runs from -20 to 20 and z from -4 to 4.
constexpr int kTrackCellsX = 80, kTrackCellsZ = 16;
constexpr float kCell = 0.5f;
constexpr float kObstacleSpeed = 1.5f;  // m/s, back and forth across the track

struct TrackMesh {
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;
};

// Builds a flat grid of 81 * 17 = 1377 shared vertices and 80 * 16 * 2 = 2560 triangles. Both
// worlds call it, so they collide against the same surface.
TrackMesh MakeTrack() {
    TrackMesh m;
    for (int i = 0; i <= kTrackCellsX; ++i)
        for (int j = 0; j <= kTrackCellsZ; ++j)
            m.vertices.push_back({i * kCell - kTrackCellsX * kCell * 0.5f, 0.0f, j * kCell - kTrackCellsZ * kCell * 0.5f});
    // Must match the push order above, where j runs fastest: each i holds 17 vertices, so at(2, 3)
    // is 2 * 17 + 3 = 37.
    auto at = [](int i, int j) { return static_cast<uint32_t>(i * (kTrackCellsZ + 1) + j); };
    for (int i = 0; i < kTrackCellsX; ++i)
        for (int j = 0; j < kTrackCellsZ; ++j) {
            // Both triangles of a cell are wound so that their right-hand normal points up the y
            // axis.
            m.indices.insert(m.indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1)});
            m.indices.insert(m.indices.end(), {at(i, j), at(i + 1, j + 1), at(i + 1, j)});
        }
    return m;
}

struct Block {
    Vector3 center, size;
};

std::vector<Block> MakeWalls() {
    const float lx = kTrackCellsX * kCell * 0.5f, lz = kTrackCellsZ * kCell * 0.5f;
    std::vector<Block> b{{{0, 0.25f, -lz}, {2 * lx, 0.5f, 0.1f}},
                         {{0, 0.25f, lz}, {2 * lx, 0.5f, 0.1f}},
                         {{-lx, 0.25f, 0}, {0.1f, 0.5f, 2 * lz}},
                         {{lx, 0.25f, 0}, {0.1f, 0.5f, 2 * lz}}};
    // They run from x = -18 to -18 + 23 * 1.5 = 16.5, even ones at z = -1.5 and odd ones at z =
    // 1.5.
    for (int k = 0; k < 24; ++k)  // bumpers along the track
        b.push_back({{-18.0f + k * 1.5f, 0.25f, (k % 2 ? 1.5f : -1.5f)}, {0.3f, 0.5f, 0.3f}});
    return b;
}

// Depends on the step number alone, so both worlds place the obstacle identically. The angle grows
// by 0.02 * 1.5 = 0.03 rad a step, so a full sweep takes about 209 steps.
float ObstacleZ(int step) { return 2.5f * std::sin(step * kStep * kObstacleSpeed); }

/// Keeps the ball rolling: a fresh putt whenever it is nearly stopped.
Vector3 Putt(int n) { return {std::cos(n * 1.7f) * 6.0f, 0, std::sin(n * 1.7f) * 6.0f}; }

class Listener : public Component {
public:
    int contacts = 0;
    void OnCollisionEnter(const Collision&) override { ++contacts; }
    void OnCollisionStay(const Collision&) override { ++contacts; }
};

// The engine member is initialised before the constructor body runs, because that body creates
// game objects. The obstacle and ball pointers own nothing.
struct EngineHole {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    GameObject* obstacle = nullptr;
    Rigidbody* ball = nullptr;
    int putts = 0;
    EngineHole() {
        TrackMesh t = MakeTrack();
        GameObject* track = GameObject::Create("Track");
        track->AddComponent<MeshCollider>()->SetMesh(t.vertices, t.indices);
        for (const Block& b : MakeWalls()) {
            GameObject* w = GameObject::Create("Wall");
            w->transform()->SetPosition(b.center);
            w->AddComponent<BoxCollider>()->SetSize(b.size);
            w->GetComponent<BoxCollider>()->material().bounciness = 0.8f;
        }
        obstacle = GameObject::Create("Obstacle");
        obstacle->transform()->SetPosition({5, 0.3f, 0});
        obstacle->AddComponent<BoxCollider>()->SetSize({0.6f, 0.6f, 0.6f});
        obstacle->AddComponent<Rigidbody>()->SetIsKinematic(true);
        GameObject* b = GameObject::Create("Ball");
        b->transform()->SetPosition({0, kBallRadius, 0});
        b->AddComponent<SphereCollider>()->SetRadius(kBallRadius);
        ball = b->AddComponent<Rigidbody>();
        ball->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
        ball->SetMaxAngularVelocity(70);
        ball->SetDrag(0.3f);
        b->AddComponent<Listener>();
    }
    void Step(int i) {
        // Compares squared speed, so the limit is about 0.22 m/s. The ball starts at rest, so the
        // first step already putts.
        if (ball->velocity().sqrMagnitude() < 0.05f) ball->SetVelocity(Putt(putts++));
        obstacle->GetComponent<Rigidbody>()->MovePosition({5, 0.3f, ObstacleZ(i)});
        engine->GetOrAddModule<PhysicsWorld>().PhysicsStep(kStep);
    }
};

// The world is built from the addresses of the configuration, dispatcher, broadphase and solver,
// so those four must be declared before it.
struct RawHole {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    TrackMesh mesh = MakeTrack();
    // Bullet's index array takes int, hence this copy of the unsigned indices. It keeps pointers
    // into this vector and into mesh.vertices, so neither may be resized once the array is built.
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> trackShape;
    btTriangleInfoMap edgeInfo;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::unique_ptr<btRigidBody> obstacle, ball;
    int putts = 0;

    RawHole() {
        world.setForceUpdateAllAabbs(false);
        world.setGravity({0, -9.81f, 0});
        indices.assign(mesh.indices.begin(), mesh.indices.end());
        array = std::make_unique<btTriangleIndexVertexArray>(static_cast<int>(indices.size() / 3), indices.data(),
                                                             3 * sizeof(int), static_cast<int>(mesh.vertices.size()),
                                                             &mesh.vertices[0].x, sizeof(Vector3));
        trackShape = std::make_unique<btBvhTriangleMeshShape>(array.get(), true, true);
        btGenerateInternalEdgeInfo(trackShape.get(), &edgeInfo);
        // The flag makes Bullet call its global contact-added callback for the mesh's contacts.
        // Nothing in this struct sets that callback, so the edge info takes effect only if it is
        // already installed.
        AddStatic(trackShape.get(), {0, 0, 0}, btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        for (const Block& b : MakeWalls()) {
            // btBoxShape takes half extents, so a 0.3 by 0.5 by 0.3 bumper becomes 0.15 by 0.25 by
            // 0.15.
            shapes.push_back(std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f));
            shapes.back()->setMargin(0.004f);
            AddStatic(shapes.back().get(), {b.center.x, b.center.y, b.center.z}, 0)->setRestitution(0.8f);
        }
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.3f, 0.3f, 0.3f)));
        obstacle = std::make_unique<btRigidBody>(0.0f, nullptr, shapes.back().get());
        obstacle->setWorldTransform(btTransform(btQuaternion::getIdentity(), {5, 0.3f, 0}));
        obstacle->setCollisionFlags(obstacle->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Set before addRigidBody, which puts static bodies to sleep, and zero mass flags this one
        // static. A sleeping obstacle's bounds would no longer follow its transform.
        obstacle->setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(obstacle.get());
        shapes.push_back(std::make_unique<btSphereShape>(kBallRadius));
        btVector3 inertia;
        // Without inertia the body could not spin; for this sphere it is 0.4 * 1 * 0.17 * 0.17,
        // about 0.0116 on each axis.
        shapes.back()->calculateLocalInertia(1.0f, inertia);
        ball = std::make_unique<btRigidBody>(1.0f, nullptr, shapes.back().get(), inertia);
        ball->setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, kBallRadius, 0}));
        ball->setDamping(0.3f, 0.05f);
        ball->setSleepingThresholds(0.01f, 0.2f);
        // Sweeping starts once a step covers more than 0.085 m, that is above 4.25 m/s; a fresh
        // putt covers 6 * 0.02 = 0.12 m.
        ball->setCcdMotionThreshold(kBallRadius * 0.5f);
        ball->setCcdSweptSphereRadius(kBallRadius * 0.9f);
        world.addRigidBody(ball.get());
    }
    // Static objects are filtered against each other, so walls and track form no pairs among
    // themselves. The returned object stays owned by the vector.
    btCollisionObject* AddStatic(btCollisionShape* s, btVector3 at, int flags) {
        objects.push_back(std::make_unique<btCollisionObject>());
        btCollisionObject* o = objects.back().get();
        o->setCollisionShape(s);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        o->setCollisionFlags(o->getCollisionFlags() | flags);
        world.addCollisionObject(o, btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        return o;
    }
    void Step(int i) {
        if (ball->getLinearVelocity().length2() < 0.05f) {
            Vector3 v = Putt(putts++);
            ball->setLinearVelocity({v.x, v.y, v.z});
            // Setting a velocity does not wake a sleeping Bullet body, so it is activated as well.
            ball->activate(true);
        }
        // Done before stepping, as Bullet works out a kinematic body's velocity from how far its
        // transform moved since the last step.
        obstacle->setWorldTransform(btTransform(btQuaternion::getIdentity(), {5, 0.3f, ObstacleZ(i)}));
        // Zero substeps makes Bullet take one step of exactly kStep, instead of cutting time into
        // its own fixed 1/60 s steps.
        world.stepSimulation(kStep, 0);
        // What a game loop on raw Bullet does anyway: read the ball and its contacts.
        benchmark::DoNotOptimize(ball->getWorldTransform().getOrigin());
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m)
            benchmark::DoNotOptimize(dispatcher.getManifoldByIndexInternal(m)->getNumContacts());
    }
};

void BM_HoleStepEngineVersusRawBullet(benchmark::State& state) {
    Debug::SetEcho(false);
    EngineHole layer;  // installs the mesh contact cure, which the raw world's track uses too
    RawHole raw;
    for (int i = 0; i < 100; ++i) {  // settle both
        layer.Step(i);
        raw.Step(i);
    }
    using Clock = std::chrono::steady_clock;
    double layerSeconds = 0, rawSeconds = 0;
    int i = 100;
    for (auto _ : state) {
        auto t0 = Clock::now();
        layer.Step(i);
        // One reading closes the layer's span and opens the raw one; the sums are added after t2,
        // so that work falls in neither.
        auto t1 = Clock::now();
        raw.Step(i);
        auto t2 = Clock::now();
        ++i;
        layerSeconds += std::chrono::duration<double>(t1 - t0).count();
        rawSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    double n = static_cast<double>(state.iterations());
    state.counters["layer_us"] = layerSeconds / n * 1e6;
    state.counters["raw_us"] = rawSeconds / n * 1e6;
    state.counters["ratio"] = rawSeconds > 0 ? layerSeconds / rawSeconds : 0;
}
// The fixed count makes each measured run cover the same 20000 * 0.02 = 400 simulated seconds.
BENCHMARK(BM_HoleStepEngineVersusRawBullet)->Iterations(20000);

}  // namespace
