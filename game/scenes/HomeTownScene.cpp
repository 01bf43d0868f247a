/*
 * Builds the whole home town in code, either as the normal town or as its tutorial version, both
 * through BuildTown. Managers and widgets are created and wired to each other, the building
 * screens are layered over the town view, and a table of save rows ties the scripts to their
 * files. Order matters throughout: later siblings draw over earlier ones, and a builder needs the
 * objects made before it. At the end the save manager, the clubhouse, the hub and the report are
 * activated in that order.
 */
#include "game/core/ScreenPalette.h"
#include "game/scenes/CloudSaveMergeBuilder.h"
#include "game/startup/CloudSaveMergeUIManager.h"
#include "game/scenes/HomeTownScene.h"

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/GameColors.h"
#include "game/live/NotificationManager.h"
#include "game/live/BonusTypeDataPopUp.h"
#include "game/live/CalendarManager.h"
#include "game/live/EnergyManager.h"
#include "game/live/PotionBonusManager.h"
#include "game/live/QuestManager.h"
#include "game/live/TimeManager.h"
#include "game/live/TownOverlayManager.h"
#include "game/live/TownOverlayUI.h"
#include "game/live/WeeklyEventScheduleUI.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/courses/CourseSelectionScript.h"
#include "game/scenes/AfterActionReportBuilder.h"
#include "game/scenes/ClubhouseBuilder.h"
#include "game/scenes/BallAbilityBoothBuilder.h"
#include "game/scenes/CourseSelectionBuilder.h"
#include "game/scenes/LeaderboardsBuilder.h"
#include "game/scenes/QuestScreenBuilder.h"
#include "game/scenes/MasterShopBuilder.h"
#include "game/scenes/ProShopBuilder.h"
#include "game/shops/MasterShopManager.h"
#include "game/scenes/ChangingRoomBuilder.h"
#include "game/scenes/LoginCalendarBuilder.h"
#include "game/scenes/RewardCodesBuilder.h"
#include "game/town/AfterActionReportScript.h"
#include "game/town/AfterActionReportUI.h"
#include "game/progression/PlayerProgressData.h"
#include "game/progression/PlayerStatManager.h"
#include "game/town/CaddieShackScript.h"
#include "game/caddies/CaddieManager.h"
#include "game/character/PlayerAssetLooks.h"
#include "game/items/ui/MoreItemsPopUpScript.h"
#include "game/caddies/CourseCompletionManager.h"
#include "game/caddies/CourseCompletionSaveLoad.h"
#include "game/scenes/ErrorCatcherBuilder.h"
#include "game/scenes/SceneSound.h"
#include "game/scenes/TownBoardBuilder.h"
#include "game/town/TownBoardManager.h"
#include "game/ui/SceneWidgets.h"
#include "game/scenes/TownPlayerData.h"
#include "game/scenes/TutorialLayerBuilder.h"
#include "game/tutorial/TutorialFixerScript.h"
#include "game/tutorial/TutorialLoadSection.h"
#include "game/tutorial/TutorialParty.h"
#include "game/core/IsTutorial.h"
#include "game/settings/SettingsManager.h"
#include "game/settings/SettingsManagerSaveLoad.h"
#include "game/settings/SettingsPanelBuilder.h"
#include "game/startup/TitleStartedSave.h"
#include "game/town/TownManagerScript.h"
#include "game/scenes/ScenePictures.h"
#include "game/town/TownUpgradeManager.h"
#include "game/town/TownUpgradeSaveLoad.h"
#include "game/ui/FlavorStartScript.h"
#include "game/ui/LoadingScreenBuilder.h"
#include "game/ui/PostProcess.h"
#include "game/ui/ScrollSnap.h"

namespace game {

namespace {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using Folder = SaveLoadFolderNames;
using File = SaveLoadFileNames;

// Six buildings stand 600 apart from x 300 to x 3300, so a width of 3600 leaves half a step at
// either end. With BUILDING_W at 420 the gap between neighbours is 180.
constexpr float TOWN_WIDTH = 3600.0f;
constexpr float BUILDING_W = 420.0f;
constexpr float BUILDING_H = 520.0f;
/// The buildings stand on the grass this high above the screen's foot.
constexpr float BUILDING_Y = 520.0f;
/// The foot of the energy widget, Settings and Leaderboards, down from the screen's top.
constexpr float TOP_LEFT_FOOT = 150 + 3 * GAP + 2 * BUTTON_H;
constexpr float ICON = 96.0f;
// Bonus icons stand in rows of this many, so a full strip stays clear of the energy widget.
constexpr int ICONS_PER_ROW = 4;
// Has to hold the eight icons made by BuildEventOverlay: 8 icons at 4 per row fill 2 rows. The
// strip's height and the bonus pop-up's position both derive from it, so a ninth icon would need a
// third row here.
constexpr int ICON_ROWS = 2;
constexpr Color SKY{0.55f, 0.78f, 0.98f, 1.0f};
constexpr Color GRASS{0.36f, 0.66f, 0.32f, 1.0f};
constexpr Vector2 WEEK_PANEL_SIZE{1000, 1200};

// Placeholder colours of the event kinds, in kind order.
constexpr Color kEventColors[] = {
    {0.35f, 0.55f, 1.0f, 1}, {1.0f, 0.82f, 0.2f, 1}, {0.75f, 0.45f, 1.0f, 1}, {0.3f, 0.9f, 0.6f, 1},
    {1.0f, 0.45f, 0.75f, 1}, {0.55f, 1.0f, 0.2f, 1}, {1.0f, 0.55f, 0.2f, 1},  {0.2f, 0.85f, 0.95f, 1},
};

// The town's buildings, left to right: name, x of the centre, colour.
struct Building {
    // Serves both as the object's name and as the text on its sign.
    const char* name;
    float x;
    Color color;
};
// The index order is a contract. BuildTownView pairs entry i with glides[i], and BuildTown hands
// buildings[0] to buildings[5] to the hub's rects by number. Reordering or inserting a building
// here means changing both of those places too.
constexpr Building kBuildings[] = {
    {"Golf Cart", 300.0f, {0.85f, 0.85f, 0.9f, 1}},        {"Clubhouse", 900.0f, {0.72f, 0.45f, 0.3f, 1}},
    {"Changing Room", 1500.0f, {0.5f, 0.6f, 0.85f, 1}},    {"Pro Shop", 2100.0f, {0.9f, 0.6f, 0.3f, 1}},
    {"Master Shop", 2700.0f, {0.8f, 0.4f, 0.7f, 1}},       {"Ball Ability Booth", 3300.0f, {0.4f, 0.8f, 0.7f, 1}},
};

/// A building screen: a shaded backdrop, a panel with its title and a close button.
GameObject* Screen(const std::string& name, GameObject* canvas, std::function<void()> close, Vector2 size = {900, 1100}) {
    // Callers reach the content area with Find("Panel"), so the name of that child must stay as it
    // is.
    GameObject* screen = FullPanel(name, canvas);
    Fill(screen, palette::SHADE);
    GameObject* panel = Panel("Panel", screen, {0.5f, 0.5f}, {0, 0}, size);
    Fill(panel, palette::PANEL);
    TextAt("Title", panel, {0.5f, 1.0f}, {0, -GAP}, {size.x - 2 * GAP, BUTTON_H}, name, FONT * 1.3f);
    // Closing goes through the caller's callback instead of simply hiding the screen, so the hub's
    // own toggle runs for each screen made here.
    ButtonAt("Close", panel, {0.5f, 0.0f}, {0, GAP}, std::move(close));
    screen->SetActive(false);
    return screen;
}

// What BuildTownView hands back for the hub's wiring: the viewport, the wide strip that scrolls
// inside it, and the buildings in kBuildings order.
struct TownView {
    GameObject* view = nullptr;
    GameObject* content = nullptr;
    std::vector<GameObject*> buildings;
};

// The view carries the mask and the horizontal scroll, and the content is a wider child that moves
// behind the mask. Tapping a building calls one of the hub's glide methods; it does not open a
// screen from here. The lambdas keep only the hub's pointer and run on a click, so the hub may
// still be unwired when this is called.
TownView BuildTownView(GameObject* canvas, TownManagerScript* hub) {
    TownView t;
    t.view = FullPanel("Town View", canvas);
    Fill(t.view, SKY);
    t.view->AddComponent<engine::RectMask2D>();
    auto* scroll = t.view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    t.content = Panel("Town Content", t.view, {0.0f, 0.0f}, {0, 0}, {TOWN_WIDTH, 0});
    // Anchored to the left edge and stretched from foot to top. A size delta of 0 in y therefore
    // means the view's full height, while 3600 in x is the real width, because both x anchors are
    // 0. The pivot at x 0 keeps the left edge on the anchor, so an x position of 0 shows the left
    // end of the town.
    RectOf(t.content)->SetAnchors({0, 0}, {0, 1});
    RectOf(t.content)->SetPivot({0, 0.5f});
    RectOf(t.content)->SetSizeDelta({TOWN_WIDTH, 0});
    scroll->content = RectOf(t.content);
    scroll->viewport = RectOf(t.view);
    GameObject* ground = Panel("Ground", t.content, {0.0f, 0.0f}, {0, 0}, {TOWN_WIDTH, 700});
    Fill(ground, GRASS, false);
    const std::function<void()> glides[] = {
        [hub] { hub->ScrollToGolfCart(); },     [hub] { hub->ScrollToClubHouse(); },  [hub] { hub->ScrollToChangingRoom(); },
        [hub] { hub->ScrollToProShop(); },      [hub] { hub->ScrollToMasterShop(); }, [hub] { hub->ScrollToBallBooth(); },
    };
    for (size_t i = 0; i < std::size(kBuildings); ++i) {
        const Building& b = kBuildings[i];
        // The table's x is a centre, but the pivot is set to the lower left corner, so half the
        // width comes off: the Golf Cart at 300 runs from 90 to 510.
        GameObject* go = Panel(b.name, t.content, {0.0f, 0.0f}, {b.x - BUILDING_W / 2, BUILDING_Y}, {BUILDING_W, BUILDING_H});
        RectOf(go)->SetPivot({0, 0});
        Fill(go, b.color);
        go->AddComponent<engine::Button>()->onClick.AddPersistent(glides[i]);
        // Outlined: the signs sit on buildings of every colour, the light ones included.
        Readable(TextAt("Sign", go, {0.5f, 1.0f}, {0, -GAP}, {BUILDING_W, BUTTON_H}, b.name, FONT * 1.1f));
        t.buildings.push_back(go);
    }
    return t;
}

/// The energy widget: the energy label, the recharge bar and the countdown.
void BuildEnergyWidget(GameObject* canvas, EnergyManager* energy) {
    // The height of 150 is repeated as a literal in TOP_LEFT_FOOT and in the offsets of the
    // Settings and Leaderboards buttons, so these have to change together.
    GameObject* widget = Panel("Energy", canvas, {0.0f, 1.0f}, {GAP, -GAP}, {420, 150});
    Fill(widget, palette::PANEL);
    energy->CurrentEnergy = TextAt("Energy Label", widget, {0.0f, 1.0f}, {GAP, -GAP}, {396, 60}, "", FONT * 1.2f);
    GameObject* bar = Panel("Recharge", widget, {0.0f, 0.0f}, {GAP, 44}, {396, 26});
    Fill(bar, GameColors::UNSELECTED_TAB_GRAY, false);
    GameObject* fillObj = FullPanel("Fill", bar);
    engine::Image* fill = Fill(fillObj, palette::BAR_FILL, false);
    // A filled image is cropped by its fill amount, so the recharge can be shown without resizing
    // the rect.
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    energy->EnergyFillImage = fill;
    energy->EnergyTimer = TextAt("Countdown", widget, {0.0f, 0.0f}, {GAP, 4}, {396, 40}, "", FONT * 0.9f);
}

/// The strip of bonus icons and the bonus pop-up.
TownOverlayUI* BuildEventOverlay(GameObject* canvas, TownOverlayManager* manager) {
    // The width counts one GAP per icon, while the height drops the GAP after the last row. The
    // pop-up's offset further down relies on that height.
    GameObject* strip = Panel("Event Icons", canvas, {1.0f, 1.0f}, {-GAP, -GAP},
                              {ICONS_PER_ROW * (ICON + GAP), ICON_ROWS * (ICON + GAP) - GAP});
    auto* ui = strip->AddComponent<TownOverlayUI>();
    // The index also picks the placeholder colour, so this bound may not exceed the eight entries
    // of kEventColors.
    for (int i = 0; i < 8; ++i) {
        // Places are counted from the top right corner, leftwards and then down. Icon 5 is column
        // 5 % 4 = 1 of row 5 / 4 = 1, so it sits one step of ICON + GAP to the left and one step
        // down.
        const Vector2 at{-(ICON + GAP) * static_cast<float>(i % ICONS_PER_ROW), -(ICON + GAP) * static_cast<float>(i / ICONS_PER_ROW)};
        GameObject* iconObj = Panel("Icon " + std::to_string(i), strip, {1.0f, 1.0f}, at, {ICON, ICON});
        auto* icon = iconObj->AddComponent<TownOverlayIndividualBonusUI>();
        icon->bonusBackground = Fill(iconObj, GameColors::UNSELECTED_OVERLAY_BONUS);
        icon->bonusIcon = Fill(Panel("Picture", iconObj, {0.5f, 0.5f}, {0, 0}, {ICON * 0.7f, ICON * 0.7f}), kEventColors[i], false);
        iconObj->SetActive(false);
        ui->BonusUI.emplace_back(icon);
    }
    // A clear full-screen button that closes the pop-up. It is made before the pop-up and so lies
    // under it: a tap on the pop-up stays there, and a tap beside it lands here.
    GameObject* exit = FullPanel("Close Bonus", canvas);
    Fill(exit, palette::CLEAR);
    exit->AddComponent<engine::Button>()->onClick.AddPersistent([ui] { ui->DisableBonusUI(); });
    exit->SetActive(false);
    ui->ExitBonusDescriptionObj = exit;

    // The strip starts GAP below the top and its height is one GAP short of two full steps, so its
    // foot is at 2 * (ICON + GAP). The pop-up begins 2 * GAP below that.
    GameObject* popObj = Panel("Bonus Pop-up", canvas, {1.0f, 1.0f}, {-GAP, -2 * GAP - ICON_ROWS * (ICON + GAP)}, {640, 420});
    Fill(popObj, palette::PANEL);
    auto* popup = popObj->AddComponent<BonusTypeDataPopUp>();
    popup->BonusName = TextAt("Name", popObj, {0.5f, 1.0f}, {0, -GAP}, {600, 60}, "", FONT * 1.1f);
    for (int i = 0; i < 2; ++i) {
        GameObject* rowObj = Panel("Row " + std::to_string(i), popObj, {0.5f, 1.0f}, {0, -90.0f - 90.0f * static_cast<float>(i)}, {600, 80});
        auto* row = rowObj->AddComponent<IndividualPotionInfoExpanded>();
        row->BonusSprite = Fill(Panel("Icon", rowObj, {0.0f, 0.5f}, {0, 0}, {70, 70}), Color::white(), false);
        row->BonusAmount = TextAt("Amount", rowObj, {0.0f, 0.5f}, {90, 0}, {200, 70});
        row->TimeRemaining = TextAt("Time", rowObj, {1.0f, 0.5f}, {0, 0}, {250, 70});
        popup->BonusDataUIHolders.emplace_back(row);
    }
    popup->BonusTotal = TextAt("Total", popObj, {0.5f, 0.0f}, {0, 110}, {600, 60});
    // Ending a potion takes two steps. This button only calls RemovePotion; the answer from the
    // prompt goes to PotionRemovalResponse. The prompt is built hidden and handed to the pop-up
    // script, which can then show it.
    ButtonAt("End potion", popObj, {0.5f, 0.0f}, {0, GAP}, [popup] { popup->RemovePotion(); });
    GameObject* prompt = Panel("End Potion Prompt", popObj, {0.5f, 0.5f}, {0, 0}, {600, 260});
    Fill(prompt, palette::PANEL);
    TextAt("Question", prompt, {0.5f, 1.0f}, {0, -GAP}, {580, 80}, "End this potion now?");
    ButtonAt("Yes", prompt, {0.0f, 0.0f}, {GAP, GAP}, [popup] { popup->PotionRemovalResponse(true); });
    ButtonAt("No", prompt, {1.0f, 0.0f}, {-GAP, GAP}, [popup] { popup->PotionRemovalResponse(false); });
    prompt->SetActive(false);
    popup->RemovePotionPrompt = prompt;
    popObj->SetActive(false);
    ui->bonusUI = popup;
    strip->SetActive(false);
    manager->townOverlayUI = ui;
    return ui;
}

/// The week's events, held by the board's news tab.
WeeklyEventScheduleUI* BuildWeekSchedule(GameObject* canvas, GameObject* boardTab) {
    GameObject* screen = BoardScreenRoot("Weekly Events", canvas, boardTab);
    GameObject* panel = Panel("Panel", screen, {0.5f, 0.5f}, {0, 0}, WEEK_PANEL_SIZE);
    Fill(panel, palette::PANEL);
    TextAt("Title", panel, {0.5f, 1.0f}, {0, -GAP}, {WEEK_PANEL_SIZE.x - 2 * GAP, BUTTON_H}, "Weekly Events", FONT * 1.3f);
    auto* schedule = screen->AddComponent<WeeklyEventScheduleUI>();
    // Without a board tab to hold it, the screen stands on its own and needs its own way to close.
    if (!boardTab) ButtonAt("Close", panel, {0.5f, 0.0f}, {0, GAP}, [screen] { screen->SetActive(false); });
    for (int k = 0; k < 7; ++k) {
        // Seven columns, each 130 wide, in steps of 138: day 6 starts at GAP + 828 and ends at GAP
        // + 958, within the panel's width of 1000.
        GameObject* dayObj = Panel("Day " + std::to_string(k), panel, {0.0f, 1.0f}, {GAP + 138.0f * static_cast<float>(k), -120}, {130, 330});
        auto* day = dayObj->AddComponent<DailyEventScheduleUI>();
        day->DayBackground = Fill(dayObj, GameColors::UNSELECTED_TAB_GRAY);
        day->panelOnclickButton = dayObj->AddComponent<engine::Button>();
        day->DayName = TextAt("Name", dayObj, {0.5f, 1.0f}, {0, -4}, {126, 50});
        day->DayState = TextAt("State", dayObj, {0.5f, 0.0f}, {0, 4}, {126, 44}, "", FONT * 0.7f);
        // The previews start 60, 132 and 204 below the column's top. The last one ends at 268,
        // clear of the state label, which takes the lowest 48 of the column's 330.
        for (int i = 0; i < 3; ++i)
            day->EventPreviewImages.emplace_back(Fill(Panel("Event " + std::to_string(i), dayObj, {0.5f, 1.0f}, {0, -60.0f - 72.0f * static_cast<float>(i)}, {64, 64}), Color::white(), false));
        schedule->DailyEventUI.emplace_back(day);
    }
    schedule->LookedAtDay = TextAt("Looked At", panel, {0.5f, 1.0f}, {0, -470}, {900, 60}, "", FONT * 1.1f);
    // Rows start 550 down and step by 100, so the fourth ends at 940. The reset line begins at
    // 1020 in the 1200-high panel, which leaves no room for a fifth row. Each row is built hidden
    // and handed to the schedule script.
    for (int b = 0; b < 4; ++b) {
        GameObject* rowObj = Panel("Description " + std::to_string(b), panel, {0.5f, 1.0f}, {0, -550.0f - 100.0f * static_cast<float>(b)}, {940, 90});
        auto* row = rowObj->AddComponent<WeeklyEventInspectDayUI>();
        row->bonusImage = Fill(Panel("Icon", rowObj, {0.0f, 0.5f}, {0, 0}, {70, 70}), Color::white(), false);
        row->bonusDescription = TextAt("Text", rowObj, {1.0f, 0.5f}, {0, 0}, {850, 90}, "", FONT * 0.75f);
        rowObj->SetActive(false);
        schedule->InspectDailyEventBonuses.emplace_back(row);
    }
    schedule->TimeRemaining = TextAt("Reset", panel, {0.5f, 0.0f}, {0, 120}, {900, 60});
    return schedule;
}

/// The clubhouse's town upgrade carousel.
TownUpgradeManager* BuildUpgradeScreen(GameObject* clubhouse, size_t carouselCount) {
    // Relies on the child that Screen names "Panel"; the result is used without a check, so
    // `clubhouse` must come from Screen.
    GameObject* panel = clubhouse->transform()->Find("Panel")->gameObject();
    // As wide as the clubhouse floor, so the party bar's button does not stick out beside it.
    GameObject* root = Panel("Town Upgrades", panel, {0.5f, 0.5f}, {0, 40}, {1000, 860});
    // Made inactive before its components are added, so they can be given their fields first. The
    // "Town upgrades" button at the end of this function is what shows it.
    root->SetActive(false);
    auto* tum = root->AddComponent<TownUpgradeManager>();
    GameObject* view = Panel("Carousel", root, {0.5f, 1.0f}, {0, -GAP}, {840, 300});
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    // The content is 0 wide and its slots overhang it, so its edges are no use as scroll limits.
    // Bringing a picture to the centre is left to ScrollSnap.
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    GameObject* content = Panel("Pictures", view, {0.5f, 0.5f}, {0, 0}, {0, 300});
    scroll->content = RectOf(content);
    GameObject* centre = Panel("Centre", view, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* snap = root->AddComponent<ScrollSnap>();
    snap->scrollPnl = RectOf(content);
    snap->centerPivot = RectOf(centre);
    snap->centerOnImage = true;
    snap->hasNoPadding = true;
    // A carousel without padding gets its items once it is set up.
    snap->Init();
    // Slots are 260 wide and 280 apart, so the third one is at x 560. Each pass adds one entry to
    // the outlines, the backgrounds, the pictures and the snap's buttons, so index p means the
    // same slot in all of them. Skipping an entry in one list would shift the rest.
    for (size_t p = 0; p < carouselCount; ++p) {
        GameObject* slot = Panel("Upgrade " + std::to_string(p), content, {0.5f, 0.5f}, {280.0f * static_cast<float>(p), 0}, {260, 260});
        tum->UpgradeOutlines.emplace_back(Fill(slot, Color::white(), false));
        tum->UpgradeBackgrounds.emplace_back(Fill(Panel("Back", slot, {0.5f, 0.5f}, {0, 0}, {244, 244}), Color::white(), false));
        tum->UpgradeReferenceImage.emplace_back(Fill(Panel("Picture", slot, {0.5f, 0.5f}, {0, 0}, {180, 180}), Color::white(), false));
        snap->AddNewButton(slot);
    }
    tum->sp = snap;
    tum->CurrentUpgradeName = TextAt("Name", root, {0.5f, 1.0f}, {0, -330}, {840, 60}, "", FONT * 1.2f);
    tum->CurrentUpgradeLevel = TextAt("Level", root, {0.5f, 1.0f}, {0, -390}, {840, 50});
    tum->CurrentUpgradeDescription = TextAt("Description", root, {0.5f, 1.0f}, {0, -450}, {840, 110}, "", FONT * 0.8f);
    GameObject* priceObj = Panel("Price", root, {0.5f, 0.0f}, {0, 200}, {400, 70});
    auto* price = priceObj->AddComponent<DynamicCurrencyText>();
    price->costText = Label(priceObj, "");
    price->rect = RectOf(priceObj);
    tum->upgradePriceUI = price;
    TextAt("Gold Caption", root, {0.0f, 0.0f}, {GAP, 170}, {400, 40}, "Gold", FONT * 0.8f);
    tum->PlayerMoney = TextAt("Gold", root, {0.0f, 0.0f}, {GAP, 120}, {400, 60});
    TextAt("Gems Caption", root, {1.0f, 0.0f}, {-GAP, 170}, {400, 40}, "Gems", FONT * 0.8f);
    tum->PlayerGems = TextAt("Gems", root, {1.0f, 0.0f}, {-GAP, 120}, {400, 60});
    engine::Button* buy = ButtonAt("Upgrade", root, {0.5f, 0.0f}, {0, GAP}, [tum] { tum->BuyUpgrade(); });
    tum->PurchaseUpgrade = buy;
    // Reaches the text through the child named "Label" under the button. The result is used at
    // once, so this depends on ButtonAt keeping that name.
    tum->UpgradeButtonText = buy->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
    // Shared by both arrows. It walks correctedUpgradeList and stops at the ends without wrapping:
    // with 5 upgrades and index 4, a step of 1 stays at 4, and from index 0 a step of -1 stays at
    // 0. The carousel is moved first, then the index is stored, and the texts are refreshed last,
    // when the index is already the new one.
    auto step = [tum](int by) {
        const int count = static_cast<int>(tum->correctedUpgradeList.size());
        // std::clamp needs its lower bound to be no greater than its upper one, and an empty list
        // would give it 0 and -1.
        if (count == 0) return;
        const int next = std::clamp(tum->currentUpgradeIndex + by, 0, count - 1);
        if (tum->sp) tum->sp->MoveToSpecificIndex(next);
        tum->currentUpgradeIndex = next;
        tum->UpdateUpgradeUI();
    };
    ButtonAt("<", root, {0.0f, 1.0f}, {GAP, -120}, [step] { step(-1); }, {80, 80});
    ButtonAt(">", root, {1.0f, 1.0f}, {-GAP, -120}, [step] { step(1); }, {80, 80});
    GameObject* confirm = Panel("Confirm Upgrade", root, {0.5f, 0.5f}, {0, 0}, {600, 260});
    Fill(confirm, palette::PANEL);
    TextAt("Question", confirm, {0.5f, 1.0f}, {0, -GAP}, {580, 80}, "Buy this upgrade?");
    // Both answers go to ConfirmUpgrade, so the prompt decides nothing itself; the manager holds
    // it as ConfirmPopupUI.
    ButtonAt("Yes", confirm, {0.0f, 0.0f}, {GAP, GAP}, [tum] { tum->ConfirmUpgrade(true); });
    ButtonAt("No", confirm, {1.0f, 0.0f}, {-GAP, GAP}, [tum] { tum->ConfirmUpgrade(false); });
    confirm->SetActive(false);
    tum->ConfirmPopupUI = confirm;
    // A child of the panel and not of `root`, so it can still be tapped while `root` is hidden,
    // and so works as a toggle. It stands one button row above the screen's Close button.
    ButtonAt("Town upgrades", panel, {0.5f, 0.0f}, {0, GAP + BUTTON_H + GAP}, [root] { root->SetActive(!root->activeSelf()); },
             {2 * BUTTON_W, BUTTON_H});
    return tum;
}

// One shaded layer holds two panels: the question and the reconnecting notice. The hub's response
// flag means "wait", so "Play anyway" passes false and "Wait" passes true. Only the notice is
// hidden on its own, so activating the layer brings up the question first. The hub receives all
// three objects and does the switching.
void BuildNoConnectionPanel(GameObject* canvas, TownManagerScript* hub) {
    GameObject* layer = FullPanel("Error Canvas", canvas);
    Fill(layer, palette::SHADE);
    GameObject* panel = Panel("No Internet", layer, {0.5f, 0.5f}, {0, 0}, {820, 420});
    Fill(panel, palette::PANEL);
    TextAt("Message", panel, {0.5f, 1.0f}, {0, -GAP}, {780, 200}, "No connection to the server.\nPlay without it, or wait?");
    ButtonAt("Play anyway", panel, {0.0f, 0.0f}, {GAP, GAP}, [hub] { hub->NoInternetConnectionResponse(false); }, {360, BUTTON_H});
    ButtonAt("Wait", panel, {1.0f, 0.0f}, {-GAP, GAP}, [hub] { hub->NoInternetConnectionResponse(true); }, {360, BUTTON_H});
    GameObject* reconnecting = Panel("Reconnecting", layer, {0.5f, 0.5f}, {0, -320}, {820, 200});
    Fill(reconnecting, palette::PANEL);
    TextAt("Message", reconnecting, {0.5f, 1.0f}, {0, -GAP}, {780, 80}, "Reconnecting...");
    ButtonAt("Cancel", reconnecting, {0.5f, 0.0f}, {0, GAP}, [hub] { hub->CancelReconnect(); });
    reconnecting->SetActive(false);
    layer->SetActive(false);
    hub->ErrorCanvas = layer;
    hub->NoInternetError = panel;
    hub->ReconnectingUI = reconnecting;
}

// Fills one entry of the save table, so that the table reads as one line per record. The three
// flags are positional: save, load, cloud. A row with save off and load on only reads its file.
// Fields not set here keep the defaults of SaveData.
SaveData Row(RequiresSaveLoad* owner, Folder folder, File file, bool save, bool load, bool cloud) {
    SaveData d;
    d.ScriptToSaveLoadTo = owner;
    d.FolderName = folder;
    d.FileName = file;
    d.shouldSaveData = save;
    d.shouldLoadData = load;
    d.shouldSaveToCloud = cloud;
    return d;
}

// The tutorial uses the same town with a few differences. It adds the IsTutorial marker and
// re-reads the tutorial's party, gets report cards instead of the replay section, does not save
// the quest and party rows, and appends a save row of its own. The clubhouse builder is also given
// the flag.
void BuildTown(bool tutorial) {
    // Created ahead of every other object of the town, so a component that uses events as soon as
    // it wakes can find it.
    GameObject::Create("EventManager")->AddComponent<EventManager>();
    if (tutorial) {
        GameObject::Create("Tutorial")->AddComponent<IsTutorial>();
        // The lesson starts from the tutorial's own party, whatever the last one did to it.
        TutorialParty::ReadForNewScene();
    }
    GameObject* settingsObj = GameObject::Create("Settings");
    auto* settings = settingsObj->AddComponent<SettingsManager>();
    auto* settingsRow = settingsObj->AddComponent<SettingsManagerSaveLoad>();
    BuildSceneSound(true);

    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    auto* camera = camObj->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = SKY;
    auto* pass = camObj->AddComponent<PostProcess>();
    pass->mainCamera = true;
    pass->pixelDensity = PostProcess::FULL_PICTURE_DENSITY;
    // The settings object is older than the camera, so its camera reference is filled in
    // afterwards.
    settings->mainCam = camera;

    // Built ahead of the screens because its parts are handed on below: the wallet to the upgrade
    // manager, the upgrade row and the clubhouse, and the rows to the save table.
    const TownPlayerData player = BuildTownPlayerData();

    // The town's managers.
    GameObject* managers = GameObject::Create("Town Managers");
    auto* energy = managers->AddComponent<EnergyManager>();
    managers->AddComponent<PotionBonusManager>();
    managers->AddComponent<NotificationManager>();
    auto* overlayManager = managers->AddComponent<TownOverlayManager>();
    auto* bonuses = managers->AddComponent<TownUpgradeBonusManager>();
    GameObject* timeObj = GameObject::Create("Time Manager");
    auto* time = timeObj->AddComponent<TimeManager>();
    auto* timeRow = timeObj->AddComponent<TimeManagerSaveLoad>();
    auto* quests = managers->AddComponent<QuestManager>();
    auto* questRow = managers->AddComponent<QuestSaveLoad>();
    // Asked for at each call and not stored as a number. At this point `bonuses` has no upgrade
    // manager; its `tum` is set only after the carousel has been built, and the levels come with
    // the load step.
    quests->questChargesBonus = [bonuses] { return bonuses->GetTownUpgradeBonus(TownUpgradeTypes::QUEST_CHARGES); };

    GameObject* canvas = OverlayCanvas("Town Canvas");
    GameObject* hubObj = GameObject::Create("Town Manager");
    // Kept inactive while its fields are filled, which goes on until after the title screen is
    // built. It is activated only once the records have been loaded.
    hubObj->SetActive(false);
    auto* hub = hubObj->AddComponent<TownManagerScript>();
    AddTownPictureWarmUp(managers, hub);

    TownView town = BuildTownView(canvas, hub);
    hub->TownScrollObject = town.view->GetComponent<engine::ScrollRect>();
    hub->TownScrollContent = RectOf(town.content);
    hub->maskTransform = RectOf(town.view);
    hub->mScrollTransform = RectOf(town.view);
    // These numbers follow the order of kBuildings, from the golf cart at 0 to the ball ability
    // booth at 5.
    hub->GolfCartRect = RectOf(town.buildings[0]);
    hub->ClubHouseRect = RectOf(town.buildings[1]);
    hub->ChangingRoomRect = RectOf(town.buildings[2]);
    hub->ProShopRect = RectOf(town.buildings[3]);
    hub->MasterShopRect = RectOf(town.buildings[4]);
    hub->BallAbilityBoothRect = RectOf(town.buildings[5]);

    // The town's own widgets come before the building screens, so an open screen covers them.
    BuildEnergyWidget(canvas, energy);
    // Under the energy widget; the settings hold the tutorial replay outside the tutorial.
    ButtonAt("Settings", canvas, {0.0f, 1.0f}, {GAP, -150 - 2 * GAP}, [settings] { settings->ToggleSettings(); });
    BuildEventOverlay(canvas, overlayManager);
    // Under the settings button; made before the screens, so an open screen covers it.
    ButtonAt("Leaderboards", canvas, {0.0f, 1.0f}, {GAP, -150 - 3 * GAP - BUTTON_H}, [hub] { hub->ToggleLeaderboardAchievementUI(true); });

    // Wide enough for six buttons of 170 plus GAP, with button i starting at i * (170 + GAP). A
    // seventh shortcut needs the factor raised.
    GameObject* shortcuts = Panel("Quick Scroll", canvas, {0.5f, 0.0f}, {0, GAP}, {6 * (170 + GAP), BUTTON_H});
    // The sixth shortcut opens the town board; there is none that glides to the Ball Ability
    // Booth. The name "Board" is also looked up with Find further down to hang the badge on, so
    // renaming that button breaks the lookup.
    const std::pair<const char*, std::function<void()>> quick[] = {
        {"Golf Cart", [hub] { hub->ScrollToGolfCart(); }},       {"Clubhouse", [hub] { hub->ScrollToClubHouse(); }},
        {"Changing", [hub] { hub->ScrollToChangingRoom(); }}, {"Pro Shop", [hub] { hub->ScrollToProShop(); }},
        {"Master", [hub] { hub->ScrollToMasterShop(); }},   {"Board", [hub] { hub->ToggleTownBoardUI(true); }},
    };
    for (size_t i = 0; i < std::size(quick); ++i)
        ButtonAt(quick[i].first, shortcuts, {0.0f, 0.5f}, {(170 + GAP) * static_cast<float>(i), 0}, quick[i].second, {170, BUTTON_H});
    shortcuts->SetActive(false);
    hub->QuickScrollPanel = shortcuts;

    // The building screens.
    GameObject* courses = Screen("Course Selection", canvas, [hub] { hub->ToggleCourseSelectionUI(false); });
    GameObject* coursePanel = courses->transform()->Find("Panel")->gameObject();
    // Much of what follows needs the map, so it comes first among the screens. Its EnergySource
    // goes to the energy and quest managers, the quest screen, the calendar and the reward codes.
    // The master shop, the ball booth and the report take the map itself.
    CourseSelectionScript* map = BuildCourseSelection(coursePanel, [hub] { hub->GoToGolf(); });
    energy->csc = map->EnergySource();
    quests->csc = map->EnergySource();
    hub->CourseSelectionUI = courses;

    GameObject* clubhouse = Screen("Clubhouse", canvas, [hub] { hub->ToggleClubHouse(false); }, {900, 1200});
    hub->CaddieShackUI = clubhouse;
    hub->ChangingRoomUI = Screen("Changing Room", canvas, [hub] { hub->ToggleChangingRoomUI(false); }, CHANGING_ROOM_PANEL_SIZE);
    BuildChangingRoom(hub->ChangingRoomUI->transform()->Find("Panel")->gameObject());
    hub->ProShopUI = Screen("Pro Shop", canvas, [hub] { hub->ToggleProShopUI(false); });
    BuildProShop(hub->ProShopUI.get());
    hub->MasterShopUI = Screen("Master Shop", canvas, [hub] { hub->ToggleMasterShopUI(false); });
    time->masterShopManager = BuildMasterShop(hub->MasterShopUI.get(), map);
    hub->BallAbilityBoothUI = Screen("Ball Ability Booth", canvas, [hub] { hub->ToggleBallBoothUI(false); });
    BuildBallAbilityBooth(hub->BallAbilityBoothUI.get(), map);
    hub->LeaderboardAchievementUI =
        Screen("Leaderboards", canvas, [hub] { hub->ToggleLeaderboardAchievementUI(false); }, LEADERBOARD_PANEL_SIZE);
    BuildLeaderboards(hub->LeaderboardAchievementUI.get());
    // The instance has to exist by now, and so does the map it is given.
    PlayerProgressData::Instance()->cs = map;
    GameObject* board = Screen("Town Board", canvas, [hub] { hub->ToggleTownBoardUI(false); }, BOARD_PANEL_SIZE);
    hub->TownBoardUI = board;
    GameObject* boardPanel = board->transform()->Find("Panel")->gameObject();
    // The tabs have to exist before their contents: the week schedule, the quests and the calendar
    // are each built into the tab object returned here.
    const TownBoardTabs boardTabs = BuildTownBoard(board, boardPanel);
    // The week's events are the board's news; the overlay fills them in as the week's events arrive.
    overlayManager->WeeklyEventsUI = BuildWeekSchedule(canvas, boardTabs.news);
    BuildQuestScreen(canvas, boardTabs.quests, quests, map->EnergySource());
    CalendarManager* calendar = BuildLoginCalendar({canvas, boardTabs.calendar, boardTabs.blocker, time, map->EnergySource()});
    BuildTownBoardBadge(shortcuts->transform()->Find("Board")->gameObject(), calendar);
    // Tab 0 gets the calendar's mark and tab 1 the quests' mark. Both calls come after the
    // calendar and the quest screen are built, since they read the icons from those managers.
    MarkOnTab(boardTabs, 0, calendar->notificationIcon.get());
    MarkOnTab(boardTabs, 1, quests->notificationIcon.get());
    BuildRewardCodes(canvas, boardPanel, time, map->EnergySource());
    // Outside developer mode the reset button is not built at all, rather than being hidden.
    if (engine::Application::isDeveloperMode())
        ButtonAt("Reset player data", boardPanel, {0.0f, 0.0f}, {GAP, GAP}, [hub] { hub->ResetAllPlayerData(); }, {BOARD_SIDE_BUTTON_W, BUTTON_H});

    const std::vector<TownUpgradeData*> upgrades = LoadTownUpgrades();
    size_t carousel = 0;
    // Only upgrades with isDuffyUpgrade get a carousel slot, while the save row below still
    // receives the whole list. With 10 upgrades of which 6 carry the flag, 6 slots are built and
    // 10 entries are handed to the row.
    for (const TownUpgradeData* u : upgrades) carousel += u->isDuffyUpgrade ? 1 : 0;
    TownUpgradeManager* tum = BuildUpgradeScreen(clubhouse, carousel);
    tum->wallet = player.wallet;
    // From here on the bonus lookups have an upgrade manager behind them, the quest charge lambda
    // above included.
    bonuses->tum = tum;
    auto* upgradeRow = clubhouse->AddComponent<TownUpgradeSaveLoad>();
    upgradeRow->wallet = player.wallet;
    upgradeRow->AllTownUpgrades = upgrades;
    upgradeRow->tumUI = tum;

    AfterActionReportScript* report = BuildAfterActionReport(canvas);
    // A town entered from a finished run opens on the report, with no title over it.
    hub->AfteractionUI = report->afterActionUI->gameObject();
    report->townManagerData = hub;
    report->courseSelectionData = map;
    CaddieShackScript* shack = BuildClubhouse({clubhouse, canvas, town.content, upgradeRow, tum, player.wallet, hub, tutorial});
    report->caddieShackData = shack;
    // Null outside the tutorial, which is why it is tested before being activated at the end of
    // this function.
    TutorialFixerScript* tutorialCards = tutorial ? tutorial_layer::BuildReportCards(report) : nullptr;
    // The clubhouse's own row stands before the map's rows in the save table, so the highest
    // course cannot be read from the map when the clubhouse loads. This callback passes it on once
    // the map has it.
    map->onCourseUnlocksLoaded = [shack](int maxCourse) { shack->currentCourseIndex = maxCourse; };
    managers->AddComponent<PlayerStatManager>();
    managers->AddComponent<CaddieManager>();
    auto* caddieRow = managers->AddComponent<CaddieManagerSaveLoad>();
    auto* statRow = managers->AddComponent<PlayerStatSaveLoad>();
    managers->AddComponent<CourseCompletionManager>();
    auto* masteryRow = managers->AddComponent<CourseCompletionSaveLoad>();

    // Made after the building screens, so it covers them. Its button sits on the full panel, which
    // is what lets a tap anywhere start the game.
    GameObject* title = FullPanel("Title Screen", canvas);
    Fill(title, {0.1f, 0.15f, 0.3f, 0.75f});
    TextAt("Game Title", title, {0.5f, 0.6f}, {0, 0}, {900, 200}, "FAIRLUNE", FONT * 3.0f);
    hub->tapAnywhereText = TextAt("Tap Anywhere", title, {0.5f, 0.3f}, {0, 0}, {900, 100}, "Tap anywhere to start");
    auto* tap = title->AddComponent<TitleStartedSave>();
    // The text was created with `title` as its parent, so this resolves to the title panel itself.
    tap->ClickToContinuePanel = hub->tapAnywhereText->gameObject()->parent();
    auto* titleButton = title->AddComponent<engine::Button>();
    titleButton->onClick.AddPersistent([tap] { tap->StartGame(); });
    hub->titleScreenPanel = title;
    hub->titleScreenButton = titleButton;
    // Clear, but as large as the canvas, so it takes the taps while it is active. It is created
    // between the title and the connection panel: it covers the title and the screens, yet leaves
    // the buttons of the connection panel within reach.
    GameObject* blockAll = FullPanel("Block All Input", canvas);
    Fill(blockAll, palette::CLEAR);
    blockAll->SetActive(false);
    hub->BlockAllIncomingInput = blockAll;
    // Above the title and every screen.
    BuildNoConnectionPanel(canvas, hub);

    // The swing belongs to the title: it ends with it, and never starts in a town without one.
    auto* pan = title->AddComponent<FlavorStartScript>();
    // The pan works on the same view, content and building rects as the hub and copies two of its
    // references from there, so this block has to stay after the hub's wiring.
    pan->mScrollTransform = RectOf(town.view);
    pan->TownScrollObject = hub->TownScrollObject;
    pan->TownScrollContent = RectOf(town.content);
    pan->maskTransform = RectOf(town.view);
    pan->ClubHouseRect = hub->ClubHouseRect;
    pan->GolfCartRect = hub->GolfCartRect;
    tap->fss = pan;

    time->boardManager = boardTabs.manager;

    // A canvas separate from the town's, for what has to lie over the title and the screens alike:
    // the settings panel, the cloud merge, the prize pop-up, the loading screen and the quest
    // tracker.
    GameObject* overlay = OverlayCanvas("Overlay Canvas", nullptr, 100);
    GameObject* settingsPanel = SettingsPanelBuilder::Build(overlay, *settings);
    // Needs the settings panel made just above. It stays null in the tutorial, and the save table
    // gets a replay row only when it is set.
    TutorialLoadSection* replay = tutorial ? nullptr : tutorial_layer::BuildReplay(overlay, settingsPanel);
    // Built before the save table because it returns the reader that one of the rows needs as its
    // owner.
    const cloud_merge::Built cloud = cloud_merge::Build(overlay);
    // The milestone prizes of the report.
    MoreItemsPopUpScript::Build(overlay);
    LoadingScreenBuilder::Build(overlay);
    BuildQuestTracker(overlay, quests);

    hub->rewriteRecordsOnReset = player.rewriteOnReset;

    // Save rows in load order: the in-session record first; the player record and inventory before
    // the potions; the upgrade levels before anything priced by them; the time record last, since
    // it pushes into the managers loaded before it.
    GameObject* saves = GameObject::Create("Save Manager");
    // Activating this object is what starts the load step, so it stays inactive until the table is
    // complete. If it woke earlier, it would go through an empty or partial list.
    saves->SetActive(false);
    auto* manager = saves->AddComponent<SaveLoadManager>();
    error_catcher::Build(manager);
    // One script may own several rows, and one file may have several readers. Among these rows
    // COURSE_SAVE_TEMP is read by both the map and the report but saved only by the map, and
    // BATTLE_SAVE_DATA is only read. Turning on saving for the report's rows would give the course
    // file a second writer.
    manager->AllSceneSaveLoadData = {
        Row(settingsRow, Folder::PERSISTENT_DATA_FOLDER, File::SETTINGS_SAVE_DATA, true, true, false),
        Row(hub, Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA, true, true, false),
        Row(player.progressRow, Folder::PERSISTENT_DATA_FOLDER, File::PLAYER_PROGRESS_DATA, true, true, true),
        // A replayed tutorial must not blank the player's quests.
        Row(questRow, Folder::PERSISTENT_DATA_FOLDER, File::QUEST_DATA, !tutorial, true, true),
        // The achievements stay on the device: no cloud copy.
        Row(player.achievementRow, Folder::PERSISTENT_DATA_FOLDER, File::ACHIEVEMENT_DATA, true, true, false),
        Row(player.playerRows, Folder::PERSISTENT_DATA_FOLDER, File::PLAYER_SAVE_DATA, true, true, true),
        Row(player.playerRows, Folder::PERSISTENT_DATA_FOLDER, File::INVENTORY_SAVE_DATA, true, true, true),
        Row(player.playerRows, Folder::PERSISTENT_DATA_FOLDER, File::COSMETIC_UNLOCK_DATA, true, true, true),
        Row(player.playerRows, Folder::PERSISTENT_DATA_FOLDER, File::POTIONS_SAVE_DATA, true, true, true),
        Row(statRow, Folder::PERSISTENT_DATA_FOLDER, File::PLAYER_STAT_DATA, true, true, true),
        Row(caddieRow, Folder::PERSISTENT_DATA_FOLDER, File::CADDIE_SAVE_DATA, true, true, true),
        Row(masteryRow, Folder::PERSISTENT_DATA_FOLDER, File::COURSE_CADDIE_PROGRESS, true, true, true),
        Row(upgradeRow, Folder::PERSISTENT_DATA_FOLDER, File::TOWN_UPGRADE_SAVE_DATA, true, true, true),
        // After the caddie and upgrade records: the rooms need the stars, and the caddie load
        // clears the room flags that this one sets.
        Row(shack, Folder::PERSISTENT_DATA_FOLDER, File::CADDIE_ROOM_DATA, true, true, true),
        Row(timeRow, Folder::PERSISTENT_DATA_FOLDER, File::TIME_SAVE_DATA, true, true, true),
        Row(map, Folder::PERSISTENT_DATA_FOLDER, File::COURSE_SAVE_DATA, true, true, true),
        Row(map, Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP, true, true, false),
        // It tells that the town was entered from a course run, which makes the cloud upload.
        Row(cloud.battleRecordReader, Folder::TEMP_DATA_FOLDER, File::BATTLE_SAVE_DATA, false, true, false),
        // The tutorial's party is its own (a section's snapshot), never written over the player's.
        Row(shack, Folder::TEMP_DATA_FOLDER, File::PLAYER_PARTY, !tutorial, true, false),
        // The finished run's files, after every record they change; the best scores above are
        // the last record saved, and carry the fingerprint of the run they hold.
        Row(report, Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP, false, true, false),
        Row(report, Folder::TEMP_DATA_FOLDER, File::BATTLE_SAVE_DATA, false, true, false),
    };
    report->saveManager = manager;
    if (tutorial) {
        // A step's text in the middle would hide the building signs: it stands in the sky between
        // them and the top-left column instead.
        const float height = engine::CanvasScaler::DEFAULT_REFERENCE_HEIGHT;
        // Measured down from the top: the column ends at TOP_LEFT_FOOT, and the buildings begin at
        // height - 1040. If the foot were 400 and the height 1920, the middle of the sky would be
        // (400 + 880) / 2 = 640.
        const float skyMiddle = (TOP_LEFT_FOOT + height - BUILDING_Y - BUILDING_H) / 2;
        // The builder is given the distance from the screen's centre up to that point, which in
        // the same example is 960 - 640 = 320. The height cancels out, leaving (1040 -
        // TOP_LEFT_FOOT) / 2. The row is appended, so the tutorial's record follows all the
        // others.
        manager->AllSceneSaveLoadData.push_back(tutorial_layer::BuildTown(manager, height / 2 - skyMiddle));
    }
    // Beside the settings: the best scores stay the last record saved.
    if (replay)
        manager->AllSceneSaveLoadData.insert(manager->AllSceneSaveLoadData.begin() + 1,
                                             Row(replay, Folder::PERSISTENT_DATA_FOLDER, File::TUTORIAL_PROGRESS_DATA, true, false, false));
    // Every figure of the town draws the player as the loaded record dresses it.
    saves->AddComponent<PlayerAssetDressing>();
    // Wakes the save manager with its full table. The activations below count on the records being
    // read by the time this returns, so none of them may move above it.
    saves->SetActive(true);
    // The clubhouse is created from what the load step read, before the report re-hires into it.
    shack->gameObject()->SetActive(true);
    // The hub wakes with its in-session record already loaded and the clubhouse already active,
    // but before the report, which holds a reference to it.
    hubObj->SetActive(true);
    // Woken after the load step: it saves the run's results and then clears the run's files.
    report->gameObject()->SetActive(true);
    // After the report has filled its cards from the run.
    if (tutorialCards) tutorialCards->gameObject()->SetActive(true);
}

}  // namespace

// The scene argument goes unused, because BuildTown creates its objects through GameObject::Create
// and needs no handle to the scene.
void BuildHomeTownScene(engine::Scene&) { BuildTown(false); }
void BuildHomeTownTutorialScene(engine::Scene&) { BuildTown(true); }

}  // namespace game
