#pragma once
// The physics world of an engine, as its frame-loop module:
//     Engine::Current().GetOrAddModule<PhysicsWorld>()
// Each physics step of the frame loop (after FixedUpdate) calls PhysicsStep(h), which
//   1. pushes moved transforms of colliders and bodies into the simulation,
//   2. steps the simulation exactly once by h,
//   3. writes dynamic bodies back to their transforms,
//   4. delivers the step's contacts and trigger overlaps: OnCollisionEnter/Stay/Exit and
//      OnTriggerEnter/Stay/Exit to the enabled components of both objects (and of the body's
//      object when a collider sits below its body), in a stable order.
// Callbacks may add, remove, enable or disable bodies and colliders and change velocities; such
// changes apply at once for queries and from the next step for the simulation.
#include <memory>

#include "engine/core/Engine.h"

namespace engine {

class BulletWorld;

class PhysicsWorld final : public EngineModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void PhysicsStep(float step) override;

    BulletWorld& world() { return *world_; }
    /// The current engine's simulation if one was made, else none (teardown must not create one).
    static BulletWorld* Existing();

private:
    std::unique_ptr<BulletWorld> world_;
};

}  // namespace engine
