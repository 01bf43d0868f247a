#pragma once
// Base of the obstacles the ball can damage and destroy: health, its bar over the obstacle and
// floating hit numbers. The bar shows only on the hole being played and hides while an upgraded
// jump putt is aimed or a fly-over plays.
#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"
#include "game/core/EventManager.h"
#include "game/courses/obstacles/BaseObstacleScript.h"
#include "game/courses/obstacles/HealthObstaclesCanvas.h"

namespace game {

class BaseHealthObstacleScript : public BaseObstacleScript {
public:
    static constexpr int DEFAULT_MAX_HEALTH = 1;
    static constexpr float DEFAULT_UI_SCALE = 1.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    /// Damage is ignored once health is at or below 0, so the death effect runs once.
    virtual void DealDamage(int damage);
    virtual void UpdateUIPosition();
    virtual void DeathAnimationOrParticles() = 0;

    void HoleNumberIncrease(const EventPayload& payload);
    void JumpPuttPlusToggle(const EventPayload& payload);

    engine::SpriteRef HealthBackgroundSpt, HealthFillSpt, HealthOutlineSpt, HealthGlowSpt;
    engine::Vector3 HealthOffset{};
    float HealthUIScaleIncrease = DEFAULT_UI_SCALE;
    int maxHealth = DEFAULT_MAX_HEALTH;
    engine::Ref<engine::GameObject> targetForHealthAnchor;

    engine::Ref<HealthObstacleUI> healthUI;
    int currentHealth = 0;
    int currentStage = 0;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<HealthObstaclesCanvas> HealthCanvas;

private:
    engine::Vector3 AnchorPoint() const;
    void ApplyVisibility();
};

}  // namespace game
