#pragma once
// A floating hit number that stays over the spot that was hit while the camera moves. Its
// template fades and removes it.
#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class HealthObstacleHitTextScript : public engine::Component {
public:
    void InitText(engine::Vector3 worldPoint, engine::Vector2 canvasSize, int damageAmount);
    void Update() override;

    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Text> damageText;
    engine::Vector3 worldPosition{};
    engine::Vector2 canvasSize{};
};

}  // namespace game
