#include "game/golf/ObstacleTriggerCallback.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace game {

ObstacleTriggerCallback* ObstacleTriggerCallback::Create(engine::GameObject* parent, engine::Transform* target, float radius) {
    engine::GameObject* go = engine::GameObject::Create("Obstacle Probe", parent);
    go->SetActive(false);
    go->SetLayer(CourseLayers::OBSTACLE_PROBE);
    // The probe's layer meets the obstacles' alone: the track, the walls and the cup pass unreported.
    for (int layer = 0; layer < 32; ++layer)
        engine::Physics::IgnoreLayerCollision(CourseLayers::OBSTACLE_PROBE, layer, layer != CourseLayers::OBSTACLE);
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* sphere = go->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetIsTrigger(true);
    auto* probe = go->AddComponent<ObstacleTriggerCallback>();
    probe->follow = target;
    return probe;
}

void ObstacleTriggerCallback::OnTriggerEnter(engine::Collider& other) {
    // The putt controller sets the callback before any shot; an unset one is a no-op, not a crash.
    if (callback) callback(other.CompareTag(TRAP_TAG));
}

void ObstacleTriggerCallback::OnEnable() { MoveToTarget(true); }

void ObstacleTriggerCallback::FixedUpdate() { MoveToTarget(false); }

void ObstacleTriggerCallback::MoveToTarget(bool now) {
    if (!follow) return;
    const engine::Vector3 at = follow->position();
    auto* body = GetComponent<engine::Rigidbody>();
    // Switched on where the ball is, then swept along with it so nothing it passes is skipped.
    if (now || !body) {
        transform()->SetPosition(at);
        if (body) body->SetPosition(at);
    } else {
        body->MovePosition(at);
    }
}

}  // namespace game
