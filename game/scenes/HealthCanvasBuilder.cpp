/*
 * Registers two named templates and builds the overlay canvas that refers to them. The canvas
 * component receives the template names, not objects. MakeBar and MakeHitNumber are the factories
 * behind those names, and each wires its script's references before it returns the root object.
 */
#include "game/scenes/HealthCanvasBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/courses/obstacles/HealthObstacleHitTextScript.h"
#include "game/courses/obstacles/HealthObstacleUI.h"
#include "game/courses/obstacles/HealthObstaclesCanvas.h"
#include "game/ui/SceneWidgets.h"

namespace game::health_canvas {

namespace {

using engine::Color;
using engine::GameObject;
using namespace scene_widgets;

constexpr engine::Vector2 CENTRE{0.5f, 0.5f};
constexpr engine::Vector2 BAR_SIZE{160.0f, 26.0f};
constexpr float BAR_FONT = 22.0f;
constexpr float HIT_FONT = 40.0f;

// Raycasts are off, so the bar's pictures do not take pointer input from what lies under them.
engine::Image* Layer(const std::string& name, GameObject* parent, Color color, engine::Vector2 size) {
    GameObject* go = Panel(name, parent, CENTRE, {}, size);
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(color);
    image->raycastTarget = false;
    return image;
}

GameObject* MakeBar(GameObject* parent) {
    GameObject* bar = Panel("Health Bar", parent, CENTRE, {}, BAR_SIZE);
    auto* ui = bar->AddComponent<HealthObstacleUI>();
    ui->cg = bar->AddComponent<engine::CanvasGroup>();
    ui->rect = RectOf(bar);
    // Siblings draw in creation order, so the largest goes first: glow 172 by 38, outline 164 by
    // 30, then background and fill at 160 by 26. The outline shows as a rim of 2 units a side, and
    // the glow reaches 6.
    ui->healthGlow = Layer("Glow", bar, Color(1.0f, 0.9f, 0.4f, 0.35f), BAR_SIZE + engine::Vector2{12, 12});
    ui->healthOutline = Layer("Outline", bar, Color(0.05f, 0.05f, 0.05f, 1), BAR_SIZE + engine::Vector2{4, 4});
    ui->healthBackground = Layer("Background", bar, Color(0.25f, 0.05f, 0.05f, 1), BAR_SIZE);
    ui->healthFill = Layer("Fill", bar, Color(0.85f, 0.15f, 0.15f, 1), BAR_SIZE);
    ui->healthFill->type = engine::ImageType::Filled;
    ui->healthFill->fillMethod = engine::FillMethod::Horizontal;
    ui->CurrentHealth = Label(bar, "", BAR_FONT);
    return bar;
}

GameObject* MakeHitNumber(GameObject* parent) {
    GameObject* hit = Panel("Hit Number", parent, CENTRE, {}, {120.0f, 60.0f});
    auto* script = hit->AddComponent<HealthObstacleHitTextScript>();
    script->rect = RectOf(hit);
    script->damageText = Label(hit, "", HIT_FONT);
    script->damageText->SetColor(Color(1.0f, 0.85f, 0.2f, 1));
    // The timer starts at creation, so whoever makes a hit number need not track it.
    engine::Object::Destroy(hit, HIT_NUMBER_SECONDS);
    return hit;
}

}  // namespace

HealthObstaclesCanvas* Build(GameObject* parent) {
    // Build can run again in the same process; the check keeps the first registration.
    if (!engine::Templates::Has(BAR_TEMPLATE)) engine::Templates::Register(BAR_TEMPLATE, &MakeBar);
    if (!engine::Templates::Has(HIT_TEMPLATE)) engine::Templates::Register(HIT_TEMPLATE, &MakeHitNumber);
    GameObject* go = OverlayCanvas("Health Obstacles Canvas", parent, 5);
    auto* canvas = go->AddComponent<HealthObstaclesCanvas>();
    canvas->canvas = go->GetComponent<engine::Canvas>();
    canvas->healthBarTemplate = BAR_TEMPLATE;
    canvas->hitTextTemplate = HIT_TEMPLATE;
    canvas->rect = RectOf(go);
    return canvas;
}

}  // namespace game::health_canvas
