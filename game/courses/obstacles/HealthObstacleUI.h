#pragma once
// One obstacle health bar on the scene's health canvas.
#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class HealthObstacleUI : public engine::Component {
public:
    /// The background is drawn slightly narrower than tall.
    static constexpr float BACKGROUND_WIDTH_TRIM = 0.04f;

    /// Given sprites replace the images' own; the background takes the scale increase.
    void SetHealthUIImages(engine::SpriteRef background, engine::SpriteRef fill, engine::SpriteRef glow, engine::SpriteRef outline, float scaleIncrease);
    /// Hides the bar at 0 health or below; otherwise fills it and shows "current/max".
    void UpdateObstacleHealth(int currentHealth, int maxHealth);
    void ToggleUI(bool on) { gameObject()->SetActive(on); }
    /// Shown only when the point is in front of the camera.
    void UpdateUIPosition(engine::Vector3 canvasPoint);
    void HideUI(bool hide);

    engine::Ref<engine::CanvasGroup> cg;
    engine::Ref<engine::Image> healthBackground;
    engine::Ref<engine::Image> healthOutline;
    engine::Ref<engine::Image> healthGlow;
    engine::Ref<engine::Image> healthFill;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Text> CurrentHealth;
};

}  // namespace game
