/*
 * Drives one health bar's images, fill, number, place and visibility. UpdateObstacleHealth and
 * UpdateUIPosition switch the whole game object, while HideUI changes only the group's alpha, so
 * the two ways of hiding do not undo each other.
 */
#include "game/courses/obstacles/HealthObstacleUI.h"

#include <string>

namespace game {

void HealthObstacleUI::SetHealthUIImages(engine::SpriteRef background, engine::SpriteRef fill, engine::SpriteRef glow, engine::SpriteRef outline,
                                         float scaleIncrease) {
    if (background && healthBackground) healthBackground->SetSprite(std::move(background));
    if (fill && healthFill) healthFill->SetSprite(std::move(fill));
    if (glow && healthGlow) healthGlow->SetSprite(std::move(glow));
    if (outline && healthOutline) healthOutline->SetSprite(std::move(outline));
    if (healthBackground) healthBackground->transform()->SetLocalScale({scaleIncrease - BACKGROUND_WIDTH_TRIM, scaleIncrease, scaleIncrease});
}

void HealthObstacleUI::UpdateObstacleHealth(int currentHealth, int maxHealth) {
    if (currentHealth <= 0) {
        gameObject()->SetActive(false);
        return;
    }
    // The casts keep the fraction: 1 of 2 health gives 0.5, where integer division would give 0.
    if (healthFill) healthFill->SetFillAmount(maxHealth > 0 ? static_cast<float>(currentHealth) / static_cast<float>(maxHealth) : 0.0f);
    if (CurrentHealth) CurrentHealth->SetText(std::to_string(currentHealth) + "/" + std::to_string(maxHealth));
}

void HealthObstacleUI::UpdateUIPosition(engine::Vector3 canvasPoint) {
    // This can switch a bar back on after zero health turned it off, so positioning must stop once
    // health is gone.
    gameObject()->SetActive(canvasPoint.z >= 0.0f);
    if (rect) rect->SetAnchoredPosition({canvasPoint.x, canvasPoint.y});
}

void HealthObstacleUI::HideUI(bool hide) {
    if (cg) cg->alpha = hide ? 0.0f : 1.0f;
}

}  // namespace game
