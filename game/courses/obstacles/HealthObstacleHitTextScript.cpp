/*
 * Keeps a damage number over a fixed world point by projecting that point onto the canvas again at
 * each Update, using the point and canvas size stored by InitText.
 */
#include "game/courses/obstacles/HealthObstacleHitTextScript.h"

#include <string>

#include "game/core/HelperFunctions.h"

namespace game {

void HealthObstacleHitTextScript::InitText(engine::Vector3 worldPoint, engine::Vector2 size, int damageAmount) {
    worldPosition = worldPoint;
    canvasSize = size;
    if (damageText) damageText->SetText(std::to_string(damageAmount));
}

void HealthObstacleHitTextScript::Update() {
    if (!rect) return;
    const engine::Vector3 p = HelperFunctions::WorldToCanvasPoint(worldPosition, canvasSize);
    rect->SetAnchoredPosition({p.x, p.y});
}

}  // namespace game
