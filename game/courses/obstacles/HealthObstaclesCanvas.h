#pragma once
// The golf scene's canvas for obstacle health bars and hit numbers, made from templates.
#include <string>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/courses/obstacles/HealthObstacleUI.h"

namespace game {

class HealthObstaclesCanvas : public engine::Component {
public:
    void Start() override;

    /// A new bar from the bar template, under the canvas; none (with an error) without a template.
    HealthObstacleUI* CreateNewHealthObject();
    void NewDamageText(engine::Vector3 worldPoint, int damage);

    float GetScaler() const { return canvas ? canvas->scaleFactor() : 1.0f; }
    float GetPlaneDistance() const { return canvas ? canvas->planeDistance : 0.0f; }
    engine::RectTransform* GetRect() const { return rect.get(); }
    engine::Camera* GetCamera() const { return UICam.get(); }
    engine::Vector2 GetSizeDelta() const { return rect ? rect->sizeDelta() : engine::Vector2{}; }
    engine::Canvas* GetCanvas() const { return canvas.get(); }

    engine::Ref<engine::Canvas> canvas;
    /// Template names.
    std::string hitTextTemplate;
    std::string healthBarTemplate;
    engine::Ref<engine::Camera> UICam;
    engine::Ref<engine::RectTransform> rect;
};

}  // namespace game
