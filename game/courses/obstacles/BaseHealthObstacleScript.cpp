/*
 * Gives an obstacle health and keeps its bar in step with it. Awake finds the canvas and has it
 * create the bar, Start binds to the hole and fills the health, and the event handlers then only
 * decide whether the bar is seen. DealDamage lowers the health, triggers the subclass's death
 * effect and reports the hit to the canvas. The bar and the canvas are checked before use, so the
 * obstacle also runs in a scene without them.
 */
#include "game/courses/obstacles/BaseHealthObstacleScript.h"

#include <algorithm>
#include <cctype>

#include "engine/render/MeshRenderer.h"
#include "game/core/AllGameEvents.h"
#include "game/core/HelperFunctions.h"

namespace game {

void BaseHealthObstacleScript::Awake() {
    HealthCanvas = engine::Object::FindObjectOfType<HealthObstaclesCanvas>();
    course = engine::Object::FindObjectOfType<CourseRunView>();
    if (HealthCanvas) healthUI = HealthCanvas->CreateNewHealthObject();
    // Health is still 0 unless something has already set it, so a new bar stays hidden until
    // Start.
    ApplyVisibility();
}

void BaseHealthObstacleScript::OnEnable() {
    EventManager::StartListening(AllGameEvents::GOLF_SET_PLAYER_POS, EventHandler::Of(this, &BaseHealthObstacleScript::HoleNumberIncrease));
    EventManager::StartListening(AllGameEvents::JUMP_PUTT_PLUS_USED, EventHandler::Of(this, &BaseHealthObstacleScript::JumpPuttPlusToggle));
    EventManager::StartListening(AllGameEvents::GOLF_PREVIEW_COMPLETE, EventHandler::Of(this, &BaseHealthObstacleScript::JumpPuttPlusToggle));
}

void BaseHealthObstacleScript::OnDisable() {
    // These calls must mirror OnEnable; a listener missing here would stay registered while the
    // component is disabled.
    EventManager::StopListening(AllGameEvents::GOLF_SET_PLAYER_POS, EventHandler::Of(this, &BaseHealthObstacleScript::HoleNumberIncrease));
    EventManager::StopListening(AllGameEvents::JUMP_PUTT_PLUS_USED, EventHandler::Of(this, &BaseHealthObstacleScript::JumpPuttPlusToggle));
    EventManager::StopListening(AllGameEvents::GOLF_PREVIEW_COMPLETE, EventHandler::Of(this, &BaseHealthObstacleScript::JumpPuttPlusToggle));
}

void BaseHealthObstacleScript::Start() {
    // The base step sets the hole index and the course, which ApplyVisibility needs below. A
    // restore must set currentStage before this method runs, or its health is overwritten.
    BaseObstacleScript::Start();
    // A restored stage keeps its restored health.
    if (currentStage == 0) currentHealth = maxHealth;
    mainCam = engine::Camera::main();
    if (healthUI) {
        healthUI->SetHealthUIImages(HealthBackgroundSpt, HealthFillSpt, HealthGlowSpt, HealthOutlineSpt, HealthUIScaleIncrease);
        healthUI->UpdateObstacleHealth(currentHealth, maxHealth);
    }
    ApplyVisibility();
}

void BaseHealthObstacleScript::ApplyVisibility() {
    if (healthUI) healthUI->ToggleUI(IsThisHole() && currentHealth > 0);
}

void BaseHealthObstacleScript::HoleNumberIncrease(const EventPayload&) { ApplyVisibility(); }

void BaseHealthObstacleScript::JumpPuttPlusToggle(const EventPayload& payload) {
    // Only the text "true", in any letter case, hides the bar; other text or a missing payload
    // lifts the hiding.
    std::string text = payload.value_or("");
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (healthUI) healthUI->HideUI(text == "true");
}

engine::Vector3 BaseHealthObstacleScript::AnchorPoint() const {
    const engine::GameObject* anchor = targetForHealthAnchor ? targetForHealthAnchor.get() : gameObject();
    // The offset is added along the world axes, so it doesn't turn with the obstacle.
    return anchor->transform()->position() + HealthOffset;
}

void BaseHealthObstacleScript::DealDamage(int damage) {
    if (currentHealth <= 0) return;
    // The result isn't clamped: 2 health and 3 damage leave -1, which is what the bar receives,
    // while the hit number shows -3.
    currentHealth -= damage;
    if (currentHealth <= 0) {
        DeathAnimationOrParticles();
        if (auto* renderer = gameObject()->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
        if (healthUI) healthUI->ToggleUI(false);
    }
    if (healthUI) healthUI->UpdateObstacleHealth(currentHealth, maxHealth);
    if (HealthCanvas) HealthCanvas->NewDamageText(AnchorPoint(), -damage);
}

// Reads the anchor afresh on each call, so it has to be called again whenever the anchor moves.
void BaseHealthObstacleScript::UpdateUIPosition() {
    if (!healthUI || !HealthCanvas) return;
    healthUI->UpdateUIPosition(HelperFunctions::WorldToCanvasPoint(AnchorPoint(), HealthCanvas->GetSizeDelta()));
}

}  // namespace game
