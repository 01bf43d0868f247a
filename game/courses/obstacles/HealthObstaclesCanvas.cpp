/*
 * Makes health bars and hit numbers from named templates under its own game object, logging an
 * error when a template yields no fitting component.
 */
#include "game/courses/obstacles/HealthObstaclesCanvas.h"

#include "game/courses/obstacles/HealthObstacleHitTextScript.h"

namespace game {

// Stays null when the transform is no RectTransform; GetSizeDelta then returns a zero size.
void HealthObstaclesCanvas::Start() { rect = dynamic_cast<engine::RectTransform*>(transform()); }

HealthObstacleUI* HealthObstaclesCanvas::CreateNewHealthObject() {
    engine::GameObject* bar = engine::Templates::Instantiate(healthBarTemplate, gameObject());
    HealthObstacleUI* ui = bar ? bar->GetComponentInChildren<HealthObstacleUI>(true) : nullptr;
    if (!ui) engine::Debug::LogError("Health bar template \"" + healthBarTemplate + "\" gives no health bar");
    return ui;
}

void HealthObstaclesCanvas::NewDamageText(engine::Vector3 worldPoint, int damage) {
    engine::GameObject* text = engine::Templates::Instantiate(hitTextTemplate, gameObject());
    auto* hit = text ? text->GetComponentInChildren<HealthObstacleHitTextScript>(true) : nullptr;
    if (!hit) {
        engine::Debug::LogError("Hit number template \"" + hitTextTemplate + "\" gives no hit number");
        return;
    }
    // The canvas size is handed over once, so Start must have set rect before, and later resizes
    // do not reach this number.
    hit->InitText(worldPoint, GetSizeDelta(), damage);
}

}  // namespace game
