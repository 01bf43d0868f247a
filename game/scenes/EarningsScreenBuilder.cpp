/*
 * Builds the victory screen with gold, XP and dropped items, and the level-up box that opens above
 * it. An XPGoldManager on the canvas receives the texts, the bar, the drop row and the level-up
 * component, and drives them later; nothing is paid out or counted here. The victory tween has to
 * be made before the title, because the title's starting place is worked out from the tween's
 * rise. The earnings holder and the level-up cover are siblings under the canvas, so each can be
 * shown without the other.
 */
#include "game/scenes/EarningsScreenBuilder.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/battle/ui/VictoryUITween.h"
#include "game/battle/ui/XPGoldManager.h"
#include "game/core/GameColors.h"
#include "game/core/ScreenPalette.h"
#include "game/courses/CourseScript.h"
#include "game/items/ui/ItemDescriptionUIScript.h"
#include "game/items/ui/ItemSlotBuilder.h"
#include "game/progression/PlayerLevelUpPanelScript.h"
#include "game/scenes/BattleEndScreensBuilder.h"
#include "game/scenes/StatRowBuilder.h"
#include "game/ui/SceneWidgets.h"

namespace game::earnings_screen {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace scene_widgets;

// The one key for registering the template and for the manager's prefab field; the two must match.
constexpr const char* DROP_SLOT_TEMPLATE = "EarningsDropSlot";
constexpr Vector2 CENTRE{0.5f, 0.5f};
constexpr Vector2 PANEL_SIZE{960.0f, 1180.0f};
constexpr float HEADER_HEIGHT = 150.0f;
constexpr Vector2 TITLE_SIZE{900.0f, HEADER_HEIGHT - 30.0f};
// Where the title's centre comes to rest, under the panel's top.
constexpr float TITLE_REST = 30.0f + TITLE_SIZE.y * 0.5f;
// The level-up box opens under the victory title, which stays bright above its shade.
constexpr float TITLE_CLEARANCE = PANEL_SIZE.y * 0.5f - HEADER_HEIGHT;
// Hung from TITLE_CLEARANCE, 1180 / 2 - 150 = 440 above the centre, the box reaches down to 440 -
// 860 = -420, still inside the panel, whose lower edge is at -590.
constexpr Vector2 LEVEL_UP_BOX_SIZE{900.0f, 860.0f};
constexpr Vector2 BAR_SIZE{760.0f, 44.0f};
constexpr float DROP_ROW_HEIGHT = 170.0f;
constexpr Color BAR_BACK{0.15f, 0.15f, 0.2f, 1.0f};
constexpr Color BAR_FILL{0.35f, 0.75f, 1.0f, 1.0f};
constexpr Color GOLD_COLOR{1.0f, 0.85f, 0.3f, 1.0f};
constexpr Color XP_COLOR{0.55f, 0.85f, 1.0f, 1.0f};

// A local variant with the parent first and a required colour. It always anchors to the parent's
// top centre, so y values are negative going down, and it outlines the text through Readable.
engine::Text* TextAt(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, float font, Color color,
                     const std::string& text = "") {
    GameObject* go = Panel(name, parent, {0.5f, 1.0f}, at, size);
    engine::Text* t = Readable(Label(go, text, font));
    t->SetColor(color);
    return t;
}

// The cover holds the component and starts inactive, which also keeps everything built under it
// hidden.
PlayerLevelUpPanelScript* BuildLevelUpPanel(GameObject* canvas) {
    GameObject* cover = ModalCover("Level Up", canvas);
    cover->SetActive(false);
    GameObject* shade = FullPanel("Shade", cover);
    // Cuts the full-size shade down: the top anchor moves to half height and the offset adds 440,
    // so the shade ends 440 above the middle on a screen of any height. The title strip above that
    // line is not darkened.
    RectOf(shade)->SetAnchorMax({1.0f, 0.5f});
    RectOf(shade)->SetOffsetMax({0.0f, TITLE_CLEARANCE});
    auto* shadeImage = shade->AddComponent<engine::Image>();
    shadeImage->SetColor(palette::SHADE);
    // The shade only darkens; it takes no touches itself.
    shadeImage->raycastTarget = false;
    GameObject* box = Panel("Level Up Box", cover, {0.5f, 0.5f}, {0.0f, TITLE_CLEARANCE}, LEVEL_UP_BOX_SIZE);
    // With the pivot on the top edge, the position above sets where the box begins, level with the
    // top of the shade, and a change of height grows it downwards.
    RectOf(box)->SetPivot({0.5f, 1.0f});
    box->AddComponent<engine::Image>()->SetColor(palette::PANEL);
    auto* panel = cover->AddComponent<PlayerLevelUpPanelScript>();
    panel->HeaderText = TextAt(box, "Header", {0.0f, -30.0f}, {800.0f, 100.0f}, 72.0f, GOLD_COLOR);
    panel->HealthPanel = stat_row::Build(box, "Health", -170.0f);
    panel->AttackPanel = stat_row::Build(box, "Attack", -310.0f);
    panel->ManaPanel = stat_row::Build(box, "Mana", -450.0f);
    panel->StatPointLeft = TextAt(box, "Points Left", {0.0f, -600.0f}, {820.0f, 80.0f}, 38.0f, Color(1, 1, 1, 1));
    // Lets the component put markup in the points line, for example to colour the number.
    panel->StatPointLeft->SetRichText(true);
    // The action is empty here; the button is handed to the component instead.
    panel->ContinueButton = ButtonAt("Continue", box, {0.5f, 0.0f}, {0.0f, 40.0f}, [] {});
    return panel;
}

}  // namespace

// The manager sits on the canvas, not on the holder, so its object stays active while the earnings
// are hidden. The course pointer is stored as given, and onContinue is moved into the button.
XPGoldManager* Build(GameObject* battleRoot, CourseScript* course, std::function<void()> onContinue) {
    item_slot::Register();
    GameObject* canvas = OverlayCanvas("Earnings Canvas", battleRoot, 20);
    auto* xp = canvas->AddComponent<XPGoldManager>();
    xp->cs = course;

    GameObject* holder = ModalCover("Earnings", canvas);
    // Replaces the cover's colour with a light 35% black, so the scene behind stays visible.
    holder->GetComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0.35f));
    GameObject* panel = Panel("Victory Panel", holder, CENTRE, {}, PANEL_SIZE);
    panel->AddComponent<engine::Image>()->SetColor(palette::PANEL);
    xp->XPGoldHolder = holder;
    // Must come before the title, whose track uses RiseYOffset.
    VictoryUITween* victory = battle_end::DecorateVictory(holder);
    // The title rises from where the gold and XP will show to its place at the top; the track sits
    // the rise below that place, so the rise ends exactly there.
    GameObject* track = Panel("Title Track", panel, {0.5f, 1.0f}, {0.0f, -TITLE_REST - victory->RiseYOffset}, {});
    GameObject* title = Panel("Header", track, CENTRE, {}, TITLE_SIZE);
    Readable(Label(title, "Victory!", 96.0f))->SetColor(GOLD_COLOR);
    victory->headerText = title;
    // The gold and XP show once the title is up; the drops and Continue stay, so a quick tap works.
    GameObject* goldXp = FullPanel("Gold XP", panel);
    victory->GoldXPRef = goldXp;
    xp->CurrentHoleText = TextAt(goldXp, "Hole", {0.0f, -150.0f}, {600.0f, 60.0f}, 40.0f, Color(0.85f, 0.85f, 0.9f, 1));
    TextAt(goldXp, "Gold Caption", {-220.0f, -230.0f}, {360.0f, 60.0f}, 40.0f, GOLD_COLOR, "Gold");
    xp->Gold_Text = TextAt(goldXp, "Gold", {-220.0f, -290.0f}, {360.0f, 70.0f}, 56.0f, GOLD_COLOR, "0");
    xp->Gold_Gained_Text = TextAt(goldXp, "Gold Gained", {-220.0f, -360.0f}, {360.0f, 60.0f}, 44.0f, Color(0.55f, 1.0f, 0.5f, 1), "+0");
    TextAt(goldXp, "XP Caption", {220.0f, -230.0f}, {360.0f, 60.0f}, 40.0f, XP_COLOR, "XP");
    xp->XP_Gained_Text = TextAt(goldXp, "XP Gained", {220.0f, -290.0f}, {360.0f, 70.0f}, 56.0f, XP_COLOR, "+0");

    GameObject* bar = Panel("XP Bar", goldXp, {0.5f, 1.0f}, {0.0f, -460.0f}, BAR_SIZE);
    bar->AddComponent<engine::Image>()->SetColor(BAR_BACK);
    GameObject* fill = FullPanel("Fill", bar);
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->SetColor(BAR_FILL);
    // A filled image shows only part of its width: at 0.25 the bar would be 190 of its 760 wide.
    // It starts at 0, which is empty.
    fillImage->type = engine::ImageType::Filled;
    fillImage->fillMethod = engine::FillMethod::Horizontal;
    fillImage->SetFillAmount(0.0f);
    xp->XP_Bar = fillImage;
    xp->LevelUpText = TextAt(goldXp, "Level Up", {0.0f, -520.0f}, {800.0f, 70.0f}, 48.0f, GOLD_COLOR);
    // Starts hidden, apart from the rest of the gold and XP group, so showing the group does not
    // announce a level.
    xp->LevelUpText->gameObject()->SetActive(false);

    GameObject* itemsHeading = Panel("Items Found", panel, {0.5f, 1.0f}, {0.0f, -610.0f}, {600.0f, 60.0f});
    Readable(Label(itemsHeading, "Items found", 42.0f));
    xp->Gained_Item_Image = itemsHeading;
    GameObject* row = Panel("Drops", panel, {0.5f, 1.0f}, {0.0f, -680.0f}, {880.0f, DROP_ROW_HEIGHT});
    row->AddComponent<engine::Image>()->SetColor(Color(0.04f, 0.05f, 0.09f, 1.0f));
    // Clips drops that reach past the 880 wide row; they come into view by scrolling sideways.
    row->AddComponent<engine::RectMask2D>();
    GameObject* content = GameObject::CreateWith<engine::RectTransform>("Content", row);
    // The content is tied to the left edge and stretched over the row's height. With the pivot on
    // the left as well, extra width grows to the right and the first drop keeps its place.
    RectOf(content)->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    RectOf(content)->SetPivot({0.0f, 0.5f});
    auto* layout = content->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 16.0f;
    layout->padding = {20, 20, 25, 25};
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childAlignment = engine::TextAnchor::MiddleLeft;
    auto* scroll = row->AddComponent<engine::ScrollRect>();
    scroll->content = RectOf(content);
    scroll->viewport = RectOf(row);
    scroll->vertical = false;
    xp->inventoryScrollBar = scroll;
    xp->ItemDisplayLocation = content;
    // A tapped drop names itself in the scene's item tooltip.
    if (!engine::Templates::Has(DROP_SLOT_TEMPLATE))
        engine::Templates::Register(DROP_SLOT_TEMPLATE, [](GameObject* parent) { return ItemDescriptionUIScript::Make(parent)->gameObject(); });
    // The manager gets the template's name, not an object. The check above registers it only once,
    // even when this screen is built again.
    xp->ItemDisplayPrefab = DROP_SLOT_TEMPLATE;

    xp->ContinueButton = ButtonAt("Continue", panel, {0.5f, 0.0f}, {0.0f, 50.0f}, std::move(onContinue), {360.0f, 110.0f});
    // Built after the holder and beside it, so the level-up box is drawn over the earnings.
    xp->LevelUpPanelManager = BuildLevelUpPanel(canvas);
    holder->SetActive(false);
    return xp;
}

}  // namespace game::earnings_screen
