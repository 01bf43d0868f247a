/*
 * Gives a projectile its name, colour and launch impulse, then at a contact destroys its body if
 * that was asked for and reports the hit through the callback.
 */
#include "game/puttingbench/TestingObstacleWithBallScript.h"

namespace game {

void TestingObstacleWithBallScript::InitForCannonObstacle(engine::Color clr, const std::string& nme, engine::Vector3 force) {
    destroyRBOnCollision = true;
    SetColor(clr);
    gameObject()->SetName(nme);
    if (rb) rb->AddForce(force, engine::ForceMode::Impulse);
}

void TestingObstacleWithBallScript::SetColor(engine::Color clr) {
    if (!mr) return;
    // A copy, so other projectiles keep their colours.
    if (auto m = mr->material()) m->SetColorMain(clr);
}

void TestingObstacleWithBallScript::OnCollisionEnter(const engine::Collision&) {
    if (destroyRBOnCollision && rb) {
        engine::Object::Destroy(rb.get());
        // Emptied so a further contact skips this branch and does not destroy the body again.
        rb = {};
    }
    if (collisionCallback) collisionCallback(this);
}

}  // namespace game
