/*
 * Builds the town's after-action report as a hidden screen with Party, Items and Course pages,
 * plus a separate report object that drives it. Each page gets its own component, and the texts
 * and images made here are stored in that component's fields for it to fill later. Rows that
 * depend on a run's results are not made here: the card and inventory components receive template
 * functions that add one row or cell per call. The report component is created near the end, so
 * the buttons that need it are wired after it exists.
 */
#include "game/scenes/AfterActionReportBuilder.h"

#include <array>
#include <string>

#include "engine/ui/Graphic.h"
#include "game/core/ScreenPalette.h"
#include "game/courses/AfterActionGolfMilestones.h"
#include "game/courses/CoursePictures.h"
#include "game/town/AfterActionReportScript.h"
#include "game/town/AfterActionReportUI.h"
#include "game/character/FriendlySpriteLayeringBuilder.h"
#include "game/core/GameColors.h"
#include "game/items/ui/ItemDescriptionPanelFiller.h"
#include "game/items/ui/ItemDescriptionUIScript.h"
#include "game/items/ui/ItemSlotBuilder.h"
#include "game/progression/XPLoadingBarUI.h"
#include "game/scenes/CourseSelectionBuilder.h"
#include "game/scenes/XPBarBuilder.h"
#include "game/ui/SceneWidgets.h"

namespace game {

namespace {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Eighteen cells of 44 make a score row 792 wide, which fits the 900 wide page.
constexpr float CELL = 44.0f;


// Places one cell per hole from the row's left edge, cell h at x = 44 * h, so hole 5 (h = 4)
// starts at 176. The returned texts are in hole order, index 0 for hole 1, and show a dash until a
// score is written. The row's width is fixed at 18 cells, so a larger HOLES_PER_COURSE would run
// past its right edge.
std::vector<engine::Ref<engine::Text>> Row(const std::string& name, GameObject* parent, float y) {
    GameObject* row = Panel(name, parent, {0.5f, 1.0f}, {0, y}, {18 * CELL, CELL});
    std::vector<engine::Ref<engine::Text>> cells;
    for (int h = 0; h < HOLES_PER_COURSE; ++h)
        cells.emplace_back(TextAt(std::to_string(h + 1), row, {0.0f, 0.5f}, {CELL * static_cast<float>(h), 0}, {CELL, CELL}, "-", FONT * 0.6f));
    return cells;
}


/// Placeholder art of the level-reward kinds: base stat, hidden stat, equipment, passive, hire
/// discount, ball ability, room effectiveness.
constexpr std::array<Color, CADDIE_TREE_DATA_TYPES> LEVEL_REWARD_COLORS{{{0.9f, 0.3f, 0.3f, 1},
                                                                        {0.6f, 0.4f, 0.9f, 1},
                                                                        {0.9f, 0.7f, 0.2f, 1},
                                                                        {0.3f, 0.8f, 0.9f, 1},
                                                                        {0.4f, 0.9f, 0.4f, 1},
                                                                        {1.0f, 1.0f, 1.0f, 1},
                                                                        {0.9f, 0.5f, 0.2f, 1}}};
constexpr float CARD_W = 210.0f;
constexpr float CARD_H = 430.0f;
constexpr float BODY_SCALE = 0.36f;
constexpr float CARD_NAME_FONT = FONT * 0.7f;
/// The smallest the level line may shrink to, and the player's widest change of level still fits.
constexpr float LEVEL_MIN_FONT = FONT * 0.55f;
/// The bar's level and XP still needed, beside each other in half the card's width each.
constexpr float CARD_BAR_FONT = FONT * 0.6f;
constexpr float CARD_BAR_MIN_FONT = FONT * 0.45f;

/// One party card: the XP view (body, name, level change, bar) and the level-reward view, with
/// the switch between them.
void BuildCard(GameObject* party, AfterActionXPScript* xp, int slot) {
    // Card number `slot` starts at GAP + (210 + GAP) * slot, so four cards take 840 units plus
    // their gaps out of the page's 900.
    GameObject* cardObj = Panel("Card " + std::to_string(slot), party, {0.0f, 0.0f},
                                {GAP + (CARD_W + GAP) * static_cast<float>(slot), 110}, {CARD_W, CARD_H});
    Fill(cardObj, Color{0.12f, 0.14f, 0.2f, 1}, false);
    auto* card = cardObj->AddComponent<AfterActionFriendlyXPCard>();
    card->CaddieLevelRewardSprites = LEVEL_REWARD_COLORS;
    // What belongs to an occupied slot goes under this object and the "Empty" label under a
    // sibling, so either state can be shown or hidden as a whole.
    GameObject* filled = FullPanel("Member", cardObj);
    card->PermCaddieOrPlayerInfo = filled;
    card->CaddieName = TextAt("Name", filled, {0.5f, 1.0f}, {0, -4}, {CARD_W - 8, 44}, "", CARD_NAME_FONT);

    GameObject* xpView = FullPanel("XP View", filled);
    card->PlayerData = xpView;
    GameObject* bodyArea = Panel("Body", xpView, {0.5f, 1.0f}, {0, -52}, {CARD_W, 170});
    card->fsl = FriendlySpriteLayeringBuilder::Build(bodyArea);
    // The body is built at its own size and shrunk to 36 percent through its transform, which
    // scales its layers together.
    card->fsl->gameObject()->transform()->SetLocalScale({BODY_SCALE, BODY_SCALE, 1});
    // As large as the name where it fits; a wide change of level shrinks to stay on one line.
    card->OldNewLevel = TextAt("Level", xpView, {0.5f, 1.0f}, {0, -230}, {CARD_W - 8, 56}, "", CARD_NAME_FONT);
    card->OldNewLevel->SetWordWrapping(false);
    card->OldNewLevel->SetAutoSizing(true, LEVEL_MIN_FONT, CARD_NAME_FONT);
    card->XPBar = xp_bar::Build(xpView, {0, -292}, CARD_W - 20, CARD_BAR_FONT);
    // The bar's builder has already made these two captions, so their fitting is set afterwards:
    // one line each, shrinking from FONT * 0.6 to FONT * 0.45 instead of wrapping.
    for (engine::Text* caption : {card->XPBar->CurrentLevel.get(), card->XPBar->XPText.get()}) {
        caption->SetWordWrapping(false);
        caption->SetAutoSizing(true, CARD_BAR_MIN_FONT, CARD_BAR_FONT);
    }

    GameObject* rewardsView = FullPanel("Level Rewards", filled);
    card->LevelUpData = rewardsView;
    GameObject* content = Panel("Rows", rewardsView, {0.5f, 1.0f}, {0, -52}, {CARD_W - 8, CARD_H - 130});
    card->LevelUpDataContent = RectOf(content);
    // Each call adds one row below those already under `at`. The child count is read before the
    // new row is made, so with two rows present y = -64 * 2 = -128, and the 60 tall rows stay 4
    // units apart. Old rows must have left the child list before the list is filled again, or the
    // new ones start too low.
    card->levelRewardTemplate = [](GameObject* at) {
        const float y = -64.0f * static_cast<float>(at->transform()->childCount());
        GameObject* rowObj = Panel("Reward", at, {0.5f, 1.0f}, {0, y}, {CARD_W - 8, 60});
        auto* row = rowObj->AddComponent<AfterActionLevelUpRewards>();
        row->UpgradeImage = Fill(Panel("Kind", rowObj, {0.0f, 0.5f}, {4, 0}, {36, 36}), Color::white(), false);
        row->UpgradeLevel = TextAt("Level", rowObj, {1.0f, 1.0f}, {-2, 0}, {70, 28}, "", FONT * 0.4f);
        row->UpgradeNameText = TextAt("Name", rowObj, {0.0f, 1.0f}, {44, 0}, {CARD_W - 130, 28}, "", FONT * 0.45f);
        row->UpgradeDescriptionText = TextAt("Description", rowObj, {0.0f, 0.0f}, {44, 0}, {CARD_W - 56, 30}, "", FONT * 0.35f);
        return row;
    };
    // The XP view is left active, so a card starts on that side and the button below switches to
    // the rewards.
    rewardsView->SetActive(false);
    // Parented to the member object and not to either view, so it stays reachable whichever of the
    // two is showing.
    engine::Button* toggle = ButtonAt("Rewards", filled, {0.5f, 0.0f}, {0, 8}, [card] { card->ToggleDisplayCards(); },
                                      {CARD_W - 30, 60});
    card->ToggleButton = toggle->gameObject();

    GameObject* empty = FullPanel("Empty", cardObj);
    Label(empty, "Empty", FONT * 0.7f);
    card->EmptySlotObject = empty;
    // Placed after the assignments above, so the card's fields are filled before its own method
    // runs.
    card->InitEmpty();
    xp->CaddieCards.emplace_back(card);
}

}  // namespace

AfterActionReportScript* BuildAfterActionReport(GameObject* canvas) {
    GameObject* screen = FullPanel("After Action Report", canvas);
    Fill(screen, Color{0, 0, 0, 0.6f});
    auto* ui = screen->AddComponent<AfterActionReportUI>();
    GameObject* panel = Panel("Panel", screen, {0.5f, 0.5f}, {0, 0}, {940, 1300});
    Fill(panel, palette::PANEL);
    TextAt("Title", panel, {0.5f, 1.0f}, {0, -GAP}, {900, BUTTON_H}, "Course Report", FONT * 1.3f);

    const char* tabNames[] = {"Party", "Items", "Course"};
    // Tab t sits at x = -300 + 300 * t, giving -300, 0 and 300, and a width of 280 leaves 20
    // between neighbours. Images, markers and pages are appended in step, so index t means the
    // same tab in all three lists and in SwapTabs.
    for (int t = 0; t < 3; ++t) {
        engine::Button* tab = ButtonAt(tabNames[t], panel, {0.5f, 1.0f}, {-300.0f + 300.0f * static_cast<float>(t), -110},
                                       [ui, t] { ui->SwapTabs(t); }, {280, 80});
        ui->ImageObjects.emplace_back(tab->gameObject()->GetComponent<engine::Image>());
        GameObject* marker = Panel("New", tab->gameObject(), {1.0f, 1.0f}, {-4, -4}, {30, 30});
        Fill(marker, GameColors::IMPROVED_COLOR, false);
        marker->SetActive(false);
        ui->TabIndicators.emplace_back(marker);
        GameObject* page = Panel(std::string(tabNames[t]) + " Page", panel, {0.5f, 1.0f}, {0, -210}, {900, 960});
        ui->TabObjects.emplace_back(page);
    }

    // Party page: the gold lines and the party cards.
    GameObject* party = ui->TabObjects[0].get();
    auto* xp = party->AddComponent<AfterActionXPScript>();
    ui->XPObject = xp;
    // Pairs each caption with the address of the field that takes its value text, so one loop
    // builds both columns. The addresses point into `xp`, which must therefore exist before this
    // table.
    const std::pair<const char*, engine::Ref<engine::Text>*> lines[] = {
        {"Gold before", &xp->PreviousGold}, {"Earned", &xp->EarnedGold},      {"Golf bonus", &xp->BonusGold},
        {"Advert", &xp->AdGold},            {"Rehired", &xp->AutoRehireGold}, {"Gold now", &xp->NewTotalGold},
    };
    // The sixth line ends 5 * 64 + 56 = 376 plus GAP below the page's top, while the cards' tops
    // lie 960 - 110 - 430 = 420 below it. Another line would run into the cards.
    for (size_t i = 0; i < std::size(lines); ++i) {
        const float y = -GAP - 64.0f * static_cast<float>(i);
        TextAt(std::string(lines[i].first) + " Label", party, {0.0f, 1.0f}, {GAP, y}, {420, 56}, lines[i].first);
        *lines[i].second = TextAt(lines[i].first, party, {1.0f, 1.0f}, {-GAP, y}, {420, 56});
    }
    for (int slot = 0; slot < 4; ++slot) BuildCard(party, xp, slot);
    // Made with an empty action because the report component does not exist yet; its handler is
    // added once that component has been created.
    engine::Button* doubler = ButtonAt("Double gold", party, {0.5f, 0.0f}, {0, GAP}, [] {}, {2 * BUTTON_W, BUTTON_H});

    // Items page.
    GameObject* items = ui->TabObjects[1].get();
    auto* inventory = items->AddComponent<AfterActionInventoryScript>();
    inventory->ScrollContent = RectOf(Panel("Content", items, {0.5f, 1.0f}, {0, 0}, {900, 900}));
    // The number of cells already present decides the next place: column n % 7, row n / 7. The
    // tenth item has n = 9 and lands in column 2 of row 1, both counted from 0. The content object
    // must hold nothing but item cells, or the grid shifts.
    inventory->slotTemplate = [](GameObject* content) {
        const int n = content->transform()->childCount();
        constexpr int PER_ROW = 7;
        constexpr float STEP = item_slot::SIZE + 8.0f;
        GameObject* cell = Panel("Item " + std::to_string(n), content, {0.0f, 1.0f},
                                 {GAP + STEP * static_cast<float>(n % PER_ROW), -GAP - STEP * static_cast<float>(n / PER_ROW)},
                                 {item_slot::SIZE, item_slot::SIZE});
        return ItemDescriptionUIScript::Make(cell)->gameObject();
    };
    ui->InventoryObject = inventory;

    // Course page.
    GameObject* course = ui->TabObjects[2].get();
    auto* scores = course->AddComponent<AfterActionCourseScript>();
    scores->CourseTitle = TextAt("Course Title", course, {0.5f, 1.0f}, {0, -GAP}, {880, 60}, "", FONT * 1.1f);
    scores->CourseSplash = Fill(Panel("Course Splash", course, {0.5f, 0.0f}, {0, GAP}, {180, 180}), Color::white(), false);
    TextAt("Run Label", course, {0.0f, 1.0f}, {GAP, -80}, {440, 50}, "This run:", FONT * 0.8f);
    scores->HoleTotalPrev = TextAt("Run Total", course, {1.0f, 1.0f}, {-GAP, -80}, {420, 50});
    TextAt("All Label", course, {0.0f, 1.0f}, {GAP, -130}, {440, 50}, "Best of every hole:", FONT * 0.8f);
    scores->HoleTotalAll = TextAt("Best Overall", course, {1.0f, 1.0f}, {-GAP, -130}, {420, 50});
    TextAt("Single Label", course, {0.0f, 1.0f}, {GAP, -180}, {440, 50}, "Best single run:", FONT * 0.8f);
    scores->HoleTotalSingle = TextAt("Best Single", course, {1.0f, 1.0f}, {-GAP, -180}, {420, 50});
    // The rows are 50 apart for 44 tall cells and share the same x steps, so a hole's par, run
    // score and best score stand in one column.
    scores->HolePars = Row("Pars", course, -240);
    scores->RunScores = Row("Run Scores", course, -290);
    scores->BestScores = Row("Best Scores", course, -340);
    scores->BeatHoleNine = MilestoneRow("Hole 9", course, -410);
    scores->BeatCourse = MilestoneRow("Beat the course", course, -530);
    scores->BeatUnderPar = MilestoneRow("Every hole under par", course, -650);
    // The difficulty's icons, the same pictures as the course map's.
    const float icon = static_cast<float>(course_pictures::DIFFICULTY_ICON_SIZE);
    // Both difficulty icons take the same top right corner and are left active here; the page's
    // component holds a reference to each.
    GameObject* hc = Panel("Hardcore", course, {1.0f, 1.0f}, {-GAP, -GAP}, {icon, icon});
    Fill(hc, Color::white(), false)->SetSprite(course_pictures::DifficultyIcon(true));
    scores->hcIcon = hc;
    GameObject* normal = Panel("Normal", course, {1.0f, 1.0f}, {-GAP, -GAP}, {icon, icon});
    Fill(normal, Color::white(), false)->SetSprite(course_pictures::DifficultyIcon(false));
    scores->normalIcon = normal;
    ui->CourseObject = scores;

    ItemDescriptionPanelFiller* tooltip = ItemDescriptionPanelFiller::Build(screen, ItemDescriptionPanelFiller::TOOLTIP_SCALE);
    // The UI receives a callback that takes the item's payload text, so it needs no knowledge of
    // the tooltip panel, and one panel serves the whole report.
    ui->itemDescriptionPopUp = [tooltip](const std::string& payload) { tooltip->ShowOwnedItem(payload); };

    // The report lives on an object of its own, so hiding the screen does not switch it off. It is
    // made inactive before the component is added, so the component cannot wake before its UI and
    // button are assigned.
    GameObject* reportObj = engine::GameObject::Create("After Action Report Script");
    reportObj->SetActive(false);
    auto* report = reportObj->AddComponent<AfterActionReportScript>();
    report->afterActionUI = ui;
    report->DoubleGoldButton = doubler;
    doubler->onClick.AddPersistent([report] { report->AttemptToDoubleGold(); });
    ButtonAt("Close", panel, {0.5f, 0.0f}, {0, GAP}, [report] { report->ExitUI(); });
    // Starts at 1, which leaves the Party page as the active one.
    for (size_t t = 1; t < ui->TabObjects.size(); ++t) ui->TabObjects[t]->SetActive(false);
    screen->SetActive(false);
    return report;
}

}  // namespace game
