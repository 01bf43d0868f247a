/*
 * Lays out the daily quest screen and the progress tracker, and stores their widgets in the
 * components that will drive them. BuildQuestScreen creates its QuestUIManager before the rows,
 * the collect button and the reset prompt, because their click handlers capture that pointer.
 * Pictures start white with empty labels and bars start at zero, to be filled later through the
 * fields set here. Both builders finish by writing their result into the QuestManager, so that
 * pointer must not be null, whereas boardPanel may be.
 */
#include "game/scenes/QuestScreenBuilder.h"

#include <string>

#include "engine/ui/Graphic.h"
#include "game/core/ScreenPalette.h"
#include "game/items/ui/ItemDescriptionPanelFiller.h"
#include "game/live/CalendarDayUI.h"
#include "game/live/QuestManager.h"
#include "game/live/QuestProgressUI.h"
#include "game/live/QuestUIManager.h"
#include "game/progression/AdManager.h"
#include "game/scenes/AdManagerBuilder.h"
#include "game/scenes/TownBoardBuilder.h"
#include "game/ui/SceneWidgets.h"

namespace game {

namespace {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 SCREEN{1000, 1500};
constexpr Vector2 ROW{450, 130};
// Row pitch: the 130 of ROW's height plus a 12 gap. The rows' holder and the countdown's position
// below it are both derived from it.
constexpr float ROW_STEP = 142.0f;
constexpr float ICON = 96.0f;
constexpr Vector2 CELL{124, 140};
// Cell pitch: the 124 of CELL's width plus a 10 gap.
constexpr float CELL_STEP = 134.0f;
constexpr int REWARD_CELLS = 4;
// The details column runs from 490 to 980 on the 1000 wide panel, which leaves 20 at the right;
// the reward strip uses part of that margin.
constexpr float DETAILS_X = 490.0f;
constexpr float DETAILS_W = 490.0f;
constexpr Vector2 TRACKER{440, 130};
constexpr float TRACKER_ICON = 80.0f;
// Slightly larger than the 80 icon, so a pulse circle at this size shows a rim of 2 around it.
constexpr float CIRCLE_START = 84.0f;
constexpr Color PROMPT_BACK{0.2f, 0.25f, 0.36f, 1};

/// A picture: a flat colour with its placeholder label over it.
engine::Image* Picture(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 at, Vector2 size, engine::Ref<engine::Text>& label,
                       float font = FONT * 0.6f) {
    GameObject* go = Panel(name, parent, anchor, at, size);
    engine::Image* image = Fill(go, Color::white(), false);
    // The label goes back through the reference parameter, since the return value is already taken
    // by the image. Whatever the caller's reference held before is overwritten.
    label = Readable(Label(go, "", font));
    return image;
}

/// A progress bar: a dark track with a horizontal fill.
engine::Image* Bar(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    GameObject* track = Panel(name, parent, anchor, at, size);
    Fill(track, palette::BAR_BACK, false);
    // The fill is a child stretched over the track, and it is the fill that is returned, so
    // callers set progress and colour on it without touching the track. On a bar 370 wide, a fill
    // amount of 0.5 covers 185.
    engine::Image* fill = Fill(FullPanel("Fill", track), Color::white(), false);
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->SetFillAmount(0.0f);
    return fill;
}

// Rows hang downwards from the top of their parent: index 2 sits at 2 * 142 = 284 below it. The
// handler keeps the zero-based index, while the object's name counts from one, so the index passed
// to ShowQuestData matches the row's place in QuestUI.
QuestIndividualUI* Row(int index, GameObject* parent, QuestUIManager* screen) {
    GameObject* go = Panel("Quest " + std::to_string(index + 1), parent, {0.0f, 1.0f}, {GAP, -ROW_STEP * static_cast<float>(index)}, ROW);
    auto* row = go->AddComponent<QuestIndividualUI>();
    row->BackgroundImage = Fill(go, Color::white());
    row->QuestImage = Picture("Icon", go, {0.0f, 0.5f}, {GAP, 0}, {ICON, ICON}, row->QuestImageLabel);
    // Name and percent share the space right of the icon: 450 - 96 = 354, less one gap before the
    // icon, one after it and one at the row's right edge.
    row->QuestName = TextAt("Name", go, {0.0f, 1.0f}, {ICON + 2 * GAP, -GAP}, {ROW.x - ICON - 3 * GAP, 56}, "", FONT * 0.8f);
    row->QuestPercent = TextAt("Percent", go, {0.0f, 0.0f}, {ICON + 2 * GAP, GAP}, {ROW.x - ICON - 3 * GAP, 46}, "", FONT * 0.75f);
    row->SetBackgroundColor(false);
    go->AddComponent<engine::Button>()->onClick.AddPersistent([screen, index] { screen->ShowQuestData(index); });
    return row;
}

// Builds one reward cell on the calendar's day component. The random mark, the grey cover and the
// check are created inactive and stored in the cell, so a new cell shows none of them until its
// state is set. The button sits on the same object as the component its handler calls.
CalendarDayUI* RewardCell(int index, GameObject* parent) {
    GameObject* go = Panel("Reward " + std::to_string(index + 1), parent, {0.0f, 1.0f}, {CELL_STEP * static_cast<float>(index), 0}, CELL);
    Fill(go, palette::CELL);
    auto* cell = go->AddComponent<CalendarDayUI>();
    cell->CurrentDay = TextAt("Day", go, {0.5f, 1.0f}, {0, -2}, {CELL.x, 30}, "", FONT * 0.6f);
    engine::Ref<engine::Text> label;
    cell->RewardImage = Picture("Picture", go, {0.5f, 0.5f}, {0, 0}, {76, 76}, label, FONT * 0.45f);
    cell->RewardImageLabel = label;
    cell->RewardAmount = Readable(TextAt("Amount", go, {1.0f, 0.0f}, {-4, 2}, {CELL.x - 8, 32}, "", FONT * 0.55f));
    GameObject* random = Panel("Random", go, {1.0f, 1.0f}, {-4, -4}, {30, 30});
    MarkPicture(random, PictureMark::RANDOM);
    random->SetActive(false);
    cell->RandomIcon = random;
    GameObject* grey = FullPanel("Greyed", go);
    Fill(grey, palette::GREYED, false);
    grey->SetActive(false);
    cell->grayOutImg = grey;
    GameObject* check = Panel("Check", go, {0.5f, 0.5f}, {0, 0}, {64, 64});
    MarkPicture(check, PictureMark::CHECK);
    check->SetActive(false);
    cell->CheckMark = check;
    auto* button = go->AddComponent<engine::Button>();
    button->onClick.AddPersistent([cell] { cell->InspectRewardCallback(); });
    cell->btn = button;
    return cell;
}


}  // namespace

QuestUIManager* BuildQuestScreen(GameObject* canvas, GameObject* boardPanel, QuestManager* quests, const EnergyCourseSource* courses) {
    GameObject* root = BoardScreenRoot("Daily Quests", canvas, boardPanel);
    // The backdrop takes the taps that reach it: a tap that closes the reward tooltip is passed to
    // the button under it, which must not be a building of the town behind.
    root->AddComponent<engine::Button>();
    GameObject* panel = Panel("Panel", root, {0.5f, 0.5f}, {0, 0}, SCREEN);
    Fill(panel, palette::PANEL);
    TextAt("Title", panel, {0.5f, 1.0f}, {0, -GAP}, {SCREEN.x - 2 * GAP, BUTTON_H}, "Daily Quests", FONT * 1.3f);
    auto* screen = root->AddComponent<QuestUIManager>();
    screen->csc = courses;

    // The holder starts one gap below the title. Its height allows for four rows, as does the
    // countdown's offset further down, so a different QUEST_SLOT_COUNT needs both changed.
    GameObject* rows = Panel("Quest Rows", panel, {0.0f, 1.0f}, {0, -BUTTON_H - 2 * GAP}, {ROW.x + 2 * GAP, 4 * ROW_STEP});
    for (int i = 0; i < QuestManager::QUEST_SLOT_COUNT; ++i) screen->QuestUI[static_cast<size_t>(i)] = Row(i, rows, screen);

    // Offsets in this column are counted down from its top and must be kept in step by hand: the
    // splash is 200 tall, so the icon starts at 210; the icon ends at 306, so the description
    // starts at 320.
    GameObject* details = Panel("Details", panel, {0.0f, 1.0f}, {DETAILS_X, -BUTTON_H - 2 * GAP}, {DETAILS_W, 1050});
    engine::Ref<engine::Text> label;
    screen->QuestSpriteSplash = Picture("Splash", details, {0.5f, 1.0f}, {0, 0}, {DETAILS_W, 200}, label, FONT * 1.2f);
    // The splash label has to be stored before the next Picture call, which reuses the same local
    // for the icon's label.
    screen->QuestSplashLabel = label;
    screen->QuestSpriteReference = Picture("Icon", details, {0.0f, 1.0f}, {0, -210}, {ICON, ICON}, label);
    screen->QuestSpriteLabel = label;
    screen->QuestName = TextAt("Name", details, {0.0f, 1.0f}, {ICON + GAP, -210}, {DETAILS_W - ICON - GAP, ICON}, "", FONT);
    screen->QuestDesription = TextAt("Description", details, {0.5f, 1.0f}, {0, -320}, {DETAILS_W, 110}, "", FONT * 0.7f);
    // The bar is 370 wide and the percent text 110, which leaves 10 between them in the 490
    // column. Their tops differ by 5 because the text is 10 taller, so both are centred 465 down.
    screen->QuestProgress = Bar("Progress", details, {0.0f, 1.0f}, {0, -445}, {DETAILS_W - 120, 40});
    screen->QuestProgress->SetColor(Color{0.98f, 0.94f, 0.76f, 1});
    screen->QuestProgressPercent = TextAt("Percent", details, {1.0f, 1.0f}, {0, -440}, {110, 50}, "", FONT * 0.75f);
    screen->QuestRemaining = TextAt("Remaining", details, {0.5f, 1.0f}, {0, -500}, {DETAILS_W, 100}, "", FONT * 0.75f);
    screen->QuestRewardHead = TextAt("Reward Head", details, {0.5f, 1.0f}, {0, -610}, {DETAILS_W, 50}, "Rewards", FONT * 0.9f);
    // Centres the strip without counting the gap after the last cell: 4 * 134 - 10 = 526. That is
    // wider than the 490 column, so the start is (490 - 526) / 2 = -18 and the cells stick out by
    // 18 on both sides, reaching 998 on the panel.
    GameObject* cells = Panel("Reward Cells", details, {0.0f, 1.0f}, {(DETAILS_W - (REWARD_CELLS * CELL_STEP - (CELL_STEP - CELL.x))) / 2, -670},
                              {REWARD_CELLS * CELL_STEP, CELL.y});
    for (int i = 0; i < REWARD_CELLS; ++i) screen->RewardObjects.emplace_back(RewardCell(i, cells));
    screen->CollectQuestReward = ButtonAt("Collect", details, {0.5f, 1.0f}, {0, -830}, [screen] { screen->CollectQuestRewards(); }, {360, BUTTON_H});
    // Starts disabled, and nothing in this builder enables it; that is left to the screen's
    // manager.
    screen->CollectQuestReward->SetInteractable(false);

    // Bottom left: the reset and its charges, and the countdown to the daily draw.
    // The reset is paid for with a rewarded advert. The advert manager usually comes along from a
    // course run; otherwise it is made when first wanted, so its age question does not stand in
    // front of the town's title.
    auto reset = [screen] {
        // Checked on each press rather than once at build time, and before the prompt opens, so
        // the manager is looked up or made before Watch can be pressed.
        if (!engine::Object::FindObjectOfType<AdManager>()) AdManagerBuilder::Build();
        screen->PromptReset(true);
    };
    screen->ResetQuestButton = ButtonAt("Reset quests", panel, {0.0f, 0.0f}, {GAP, 2 * GAP + BUTTON_H}, reset, {ROW.x, BUTTON_H});
    screen->QuestResetCharges = TextAt("Charges", panel, {0.0f, 0.0f}, {GAP, 3 * GAP + 2 * BUTTON_H}, {ROW.x, 50}, "", FONT * 0.75f);
    // Placed from the top, one gap below the four rows (4 * 142 = 568), while the charges and the
    // reset button are placed from the bottom.
    screen->QuestResetTime = TextAt("Countdown", panel, {0.0f, 1.0f}, {GAP, -BUTTON_H - 2 * GAP - 4 * ROW_STEP - GAP}, {ROW.x, 100}, "",
                                    FONT * 0.75f);
    // In the board, the board's own Close closes it.
    if (!boardPanel)
        ButtonAt("Close", panel, {1.0f, 0.0f}, {-GAP, 2 * GAP + BUTTON_H}, [root] { root->SetActive(false); }, {DETAILS_W - GAP, BUTTON_H});

    // Parented to the root rather than the panel, so the cover belongs to the whole screen.
    // ModalCover has to supply an Image, as the next line uses it unchecked.
    GameObject* prompt = ModalCover("Reset Prompt", root);
    prompt->GetComponent<engine::Image>()->SetColor(palette::SHADE);
    GameObject* box = Panel("Box", prompt, {0.5f, 0.5f}, {0, 0}, {760, 380});
    Fill(box, PROMPT_BACK);
    TextAt("Question", box, {0.5f, 1.0f}, {0, -GAP}, {720, 200}, "Watch an advert to draw four new quests?\nUnfinished quests are lost.",
           FONT * 0.85f);
    ButtonAt("Watch", box, {0.5f, 0.0f}, {-160, 2 * GAP}, [screen] { screen->WatchAdForReset(); });
    ButtonAt("Cancel", box, {0.5f, 0.0f}, {160, 2 * GAP}, [screen] { screen->PromptReset(false); });
    prompt->SetActive(false);
    screen->ResetQuestPrompt = prompt;
    screen->itemDescriptionPopUp = ItemDescriptionPanelFiller::Build(root, ItemDescriptionPanelFiller::TOOLTIP_SCALE);

    if (boardPanel) {
        // The waiting-reward mark; the board moves it onto the quests' tab button.
        GameObject* badge = Panel("Badge", root, {1.0f, 1.0f}, {-6, -6}, {30, 30});
        Fill(badge, palette::BADGE, false);
        badge->SetActive(false);
        // Set just in the board case; without a board, notificationIcon keeps the value it had.
        quests->notificationIcon = badge;
    }
    quests->questUI = screen;
    return screen;
}

QuestProgressUI* BuildQuestTracker(GameObject* canvas, QuestManager* quests) {
    GameObject* panel = Panel("Quest Tracker", canvas, {1.0f, 1.0f}, {-GAP, -260}, TRACKER);
    Fill(panel, palette::PANEL, false);
    auto* tracker = panel->AddComponent<QuestProgressUI>();
    tracker->PanelTransform = RectOf(panel);
    GameObject* iconHolder = Panel("Icon Holder", panel, {0.0f, 0.5f}, {GAP, 0}, {TRACKER_ICON, TRACKER_ICON});
    for (int i = 0; i < 3; ++i) {
        // The circles are made with no size of their own. The tracker gets each circle and its
        // start size at the same index, so the two lists must grow together.
        GameObject* circle = Panel("Pulse " + std::to_string(i + 1), iconHolder, {0.5f, 0.5f}, {0, 0}, {0, 0});
        RectOf(circle)->SetPivot({0.5f, 0.5f});
        engine::Image* image = Fill(circle, Color{1, 1, 1, 0.25f}, false);
        tracker->PulsateCircles.emplace_back(image);
        tracker->PulsateCircleStartSz.push_back(CIRCLE_START);
    }
    // The upper size for the pulse is the tracker's height, so circles can grow from 84 to 130
    // without passing its top or bottom edge.
    tracker->maxPulsateCircleSz = TRACKER.y;
    engine::Ref<engine::Text> label;
    tracker->QuestReferenceImage = Picture("Icon", iconHolder, {0.5f, 0.5f}, {0, 0}, {TRACKER_ICON, TRACKER_ICON}, label, FONT * 0.55f);
    tracker->QuestReferenceLabel = label;
    // Texts and bar start right of the icon with a gap on either side of it, leaving 440 - 80 =
    // 360 less three gaps for their width.
    const float textX = TRACKER_ICON + 2 * GAP;
    tracker->QuestTitle = TextAt("Title", panel, {0.0f, 1.0f}, {textX, -GAP}, {TRACKER.x - textX - GAP, 46}, "", FONT * 0.7f);
    tracker->QuestProgress = TextAt("Progress", panel, {0.0f, 1.0f}, {textX, -58}, {TRACKER.x - textX - GAP, 36}, "", FONT * 0.6f);
    tracker->QuestFillProgress = Bar("Bar", panel, {0.0f, 0.0f}, {textX, GAP}, {TRACKER.x - textX - GAP, 18});
    panel->SetActive(false);
    quests->progressUI = tracker;
    return tracker;
}

}  // namespace game
