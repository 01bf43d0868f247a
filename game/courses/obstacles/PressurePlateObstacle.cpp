/*
 * Turns the ball's first touch into a one-way press. OnTriggerEnter sets isTriggered and reports
 * through the callback; from then on Update shrinks the plate and, once the sinking time is over,
 * switches the pillars and beam off. Start draws the pillars from isTriggered, so a state loaded
 * before it shows at once.
 */
#include "game/courses/obstacles/PressurePlateObstacle.h"

#include "engine/physics/Collider.h"
#include "game/golf/CourseLayers.h"

namespace game {

void PressurePlateObstacle::Start() {
    BaseObstacleScript::Start();
    TogglePillarActive(!isTriggered);
}

void PressurePlateObstacle::TogglePillarActive(bool on) {
    const std::shared_ptr<engine::Material>& mat = on ? crystalOnMat : crystalOffMat;
    if (mat) mat->SetFloat("_HsvShift", IsHardcoreRun() ? HARDCORE_HSV_SHIFT : 0.0f);
    for (auto& r : crystalPillarRenderers)
        if (r && mat) r->SetSharedMaterial(mat);
    if (lr) lr->SetEnabled(on);
}

void PressurePlateObstacle::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(CourseTags::BALL) || isTriggered) return;
    if (glow) glow->SetActive(false);
    // Set before the callback runs, so a manager that asks HasBeenActivated there already counts
    // this plate.
    isTriggered = true;
    if (spawnPressurePlatePSHere && !ps.empty() && engine::Templates::Has(ps))
        if (engine::GameObject* effect = engine::Templates::Instantiate(ps, spawnPressurePlatePSHere.get()))
            engine::Object::Destroy(effect, PRESS_EFFECT_LIFETIME);
    if (callback) callback();
}

void PressurePlateObstacle::Update() {
    if (!isTriggered) return;
    if (currentTimer <= timeToSink) {
        // With the defaults, 0.25 s of 0.5 gives t = 0.5 and a y scale of 0.55; a sinking time of
        // zero goes straight to the final scale.
        const float t = timeToSink > 0.0f ? currentTimer / timeToSink : 1.0f;
        transform()->SetLocalScale(engine::Vector3::Lerp({1.0f, 1.0f, 1.0f}, {1.0f, finalYScale, 1.0f}, t));
    } else {
        TogglePillarActive(false);
    }
    currentTimer += engine::Time::deltaTime();
}

void PressurePlateObstacle::InitLineRenderer(engine::Vector3 endPoint) {
    if (!lr || !CrystalPos) return;
    lr->SetPositions({CrystalPos->transform()->position(), endPoint});
}

void PressurePlateObstacle::SetLineRendererColor(engine::Color color) {
    if (!lr) return;
    lr->startColor = lr->endColor = color;
}

void PressurePlateObstacle::LoadPressurePlateState(const ObstacleSaveData& row) {
    if (row.stateIdx == 0) {
        isTriggered = false;
        return;
    }
    // The callback is not run here, so loading a pressed plate does not report a second press.
    isTriggered = true;
    if (glow) glow->SetActive(false);
    transform()->SetLocalScale({1.0f, finalYScale, 1.0f});
}

}  // namespace game
