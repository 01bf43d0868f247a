/*
 * Ties the Bullet simulation's lifetime and stepping to an engine module.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/BulletWorld.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<BulletWorld>()) {}
// Defined here because unique_ptr needs the complete BulletWorld to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::PhysicsStep(float step) { world_->Step(step); }

BulletWorld* PhysicsWorld::Existing() {
    if (!Engine::HasCurrent()) return nullptr;
    auto* m = Engine::Current().GetModule<PhysicsWorld>();
    return m ? &m->world() : nullptr;
}

}  // namespace engine
