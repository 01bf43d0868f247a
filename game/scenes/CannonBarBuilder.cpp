#include "game/scenes/CannonBarBuilder.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/courses/obstacles/CannonObstacleUI.h"
#include "game/ui/SceneWidgets.h"

namespace game::cannon_bar {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace scene_widgets;

constexpr Vector2 BAR_SIZE{640.0f, 60.0f};
// Square: the sweep keeps the arrow's centre on the bar by half its height.
constexpr Vector2 ARROW_SIZE{36.0f, 36.0f};
constexpr float BAR_RISE = 260.0f;

engine::Image* Region(const std::string& name, GameObject* parent, Color color, Vector2 size) {
    // Anchored at the bar's left end, so a horizontal position is a distance along the bar.
    GameObject* go = Panel(name, parent, {0.0f, 0.5f}, {}, size);
    RectOf(go)->SetPivot({0.0f, 0.5f});
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(color);
    image->raycastTarget = false;
    return image;
}

}  // namespace

CannonObstacleUI* Build(GameObject* parent) {
    GameObject* canvas = OverlayCanvas("Cannon Canvas", parent, 6);
    GameObject* panel = FullPanel("Cannon Timing Bar", canvas);
    auto* ui = panel->AddComponent<CannonObstacleUI>();
    GameObject* bar = Panel("Bar", panel, {0.5f, 0.0f}, {0.0f, BAR_RISE}, BAR_SIZE);
    ui->worstImage = Region("Worst", bar, Color(0.80f, 0.20f, 0.15f, 1), BAR_SIZE);
    ui->averageImage = Region("Average", bar, Color(0.95f, 0.80f, 0.20f, 1), BAR_SIZE);
    ui->bestImage = Region("Best", bar, Color(0.25f, 0.85f, 0.30f, 1), BAR_SIZE);
    ui->movingArrow = RectOf(Region("Arrow", bar, Color(1, 1, 1, 1), ARROW_SIZE)->gameObject());
    ButtonAt("FIRE!", panel, {0.5f, 0.0f}, {0.0f, BAR_RISE - 110.0f}, [ui] { ui->FireCannon(); });
    panel->SetActive(false);
    return ui;
}

}  // namespace game::cannon_bar
