/*
 * Assembles one stat row from left to right: name, current value, arrow, new value, minus and
 * plus. The value labels start empty and are handed to the row component together with the arrow
 * and the buttons, so that component can update them. Each button also carries a hold detector
 * that points back to the row.
 */
#include "game/scenes/StatRowBuilder.h"

#include "engine/ui/Graphic.h"
#include "game/core/GameColors.h"
#include "game/core/ScreenPalette.h"
#include "game/progression/PlayerLevelUpIndividualStat.h"
#include "game/ui/SceneWidgets.h"

namespace game::stat_row {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace scene_widgets;

namespace {

constexpr Vector2 CENTRE{0.5f, 0.5f};

}  // namespace

// The name serves both as the object's name and as the caption on screen.
PlayerLevelUpIndividualStat* Build(GameObject* parent, const std::string& name, float y) {
    GameObject* go = Panel(name, parent, {0.5f, 1.0f}, {0.0f, y}, {820.0f, 120.0f});
    go->AddComponent<engine::Image>()->SetColor(palette::STAT_ROW);
    auto* row = go->AddComponent<PlayerLevelUpIndividualStat>();
    GameObject* label = Panel("Name", go, {0.0f, 0.5f}, {20.0f, 0.0f}, {200.0f, 100.0f});
    Label(label, name, 40.0f)->SetAlignment(engine::TextAlignment::Left);
    row->CurrentStatText = Label(Panel("Current", go, CENTRE, {-110.0f, 0.0f}, {150.0f, 100.0f}), "", 44.0f);
    GameObject* arrow = Panel("Arrow", go, CENTRE, {0.0f, 0.0f}, {60.0f, 60.0f});
    // White, so the row's look colours it.
    row->ArrowImage = MarkPicture(arrow, PictureMark::NEXT);
    row->NewStatText = Label(Panel("New", go, CENTRE, {110.0f, 0.0f}, {150.0f, 100.0f}), "", 44.0f);
    // Minus is made first. Measured from the right edge, plus covers 20 to 120 and minus 140 to
    // 240, leaving 20 between them.
    for (bool increase : {false, true}) {
        GameObject* b = Panel(increase ? "Plus" : "Minus", go, {1.0f, 0.5f}, {increase ? -20.0f : -140.0f, 0.0f}, {100.0f, 100.0f});
        b->AddComponent<engine::Image>()->SetColor(GameColors::UNSELECTED_TAB_GRAY);
        auto* button = b->AddComponent<engine::Button>();
        Label(b, increase ? "+" : "-", 56.0f);
        auto* hold = b->AddComponent<AddSubtractStatButtonHoldDetection>();
        // The detector needs the row to act on, the direction, and the button it belongs to; the
        // same button is then stored in the row's matching field.
        hold->statPanelParent = row;
        hold->isIncrease = increase;
        hold->symbolButton = button;
        (increase ? row->AddStat : row->SubtractStat) = button;
    }
    return row;
}

}  // namespace game::stat_row
