/*
 * Lays out the month editor's widgets and hands each to a GenerateCalendarDataUI, which does the
 * editing. BuildCalendarTool adds that component first, since the button callbacks capture it,
 * then places the paste row, the month grid, the reward picker and the output button. Init comes
 * last: it binds the cells, creates the reward buttons through the picker's factory and draws the
 * starting month, so the widgets must already be in place. That starting month is read from the
 * content folder and passed on as encrypted text.
 */
#include "game/authoring/CalendarToolBuilder.h"

#include <nlohmann/json.hpp>

#include "engine/assets/DataLoader.h"
#include "engine/core/Application.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "game/authoring/GenerateCalendarDataUI.h"
#include "game/authoring/ToolWidgets.h"
#include "game/core/AllGameConstants.h"
#include "game/core/ScreenPalette.h"
#include "game/live/CalendarContent.h"
#include "game/live/authoring/LivePublisher.h"
#include "game/persistence/AESEncryption.h"
#include "game/ui/SceneWidgets.h"

namespace game::authoring {

namespace {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace C = AllGameConstants;

constexpr Vector2 CELL{130, 140};
// The steps include the gaps: 142 leaves 12 units between cells 130 wide, and 148 leaves 8 between
// cells 140 high.
constexpr float CELL_STEP = 142.0f;
constexpr float ROW_STEP = 148.0f;
// The month takes five rows of 148, so it runs from -200 to -940 and leaves 10 units above the
// picker at -950. Changing a row's height means moving the picker too.
constexpr float MONTH_TOP = -200.0f;
constexpr float PICKER_TOP = -950.0f;
constexpr Vector2 PICKER{1040, 520};
// Six buttons of 150 with five gaps of 12 make a row 960 wide, which has to fit the picker's 1040
// less its two side gaps.
constexpr Vector2 REWARD{150, 130};
constexpr float REWARD_SPACING = 12.0f;
constexpr Color PICKER_BACK{0.09f, 0.11f, 0.17f, 1};
constexpr Color FRAME{1.0f, 0.85f, 0.2f, 0.55f};
constexpr Color OUTLINE{1.0f, 0.85f, 0.2f, 1};

/// A day cell as the calendar draws one; tapping it edits that day.
CalendarDayUI* Cell(const std::string& name, GameObject* parent, Vector2 at, Vector2 size) {
    GameObject* go = Panel(name, parent, {0.0f, 1.0f}, at, size);
    Fill(go, palette::CELL);
    auto* cell = go->AddComponent<CalendarDayUI>();
    cell->CurrentDay = TextAt("Day", go, {0.5f, 1.0f}, {0, -2}, {size.x, 34}, "", FONT * 0.6f);
    GameObject* picture = Panel("Picture", go, {0.5f, 0.5f}, {0, -6}, {70, 70});
    cell->RewardImage = Fill(picture, Color::white(), false);
    cell->RewardImageLabel = Readable(Label(picture, "", FONT * 0.45f));
    cell->RewardAmount = Readable(TextAt("Amount", go, {1.0f, 0.0f}, {-4, 2}, {size.x - 8, 32}, "", FONT * 0.55f));
    // The random mark and the grey cover start hidden.
    GameObject* random = Panel("Random", go, {1.0f, 1.0f}, {-4, -34}, {30, 30});
    MarkPicture(random, PictureMark::RANDOM);
    random->SetActive(false);
    cell->RandomIcon = random;
    GameObject* grey = FullPanel("Greyed", go);
    Fill(grey, Color{0, 0, 0, 0.6f}, false);
    grey->SetActive(false);
    cell->grayOutImg = grey;
    // The button has no action yet; Init attaches one that knows the cell's index.
    cell->btn = go->AddComponent<engine::Button>();
    return cell;
}

// The factory Init calls once per reward in the registry. It leaves pictures, texts and the click
// action empty for InitUI and Init to fill.
GenerateCalendarRewardUI* RewardButton(GameObject* parent) {
    GameObject* go = Panel("Reward", parent, {0.5f, 0.5f}, {0, 0}, REWARD);
    Fill(go, palette::CELL);
    auto* reward = go->AddComponent<GenerateCalendarRewardUI>();
    GameObject* outline = FullPanel("Outline", go);
    reward->outlineImg = Fill(outline, OUTLINE, false);
    // The back is 10 units smaller than the outline each way, 140 by 120 inside 150 by 130, so a
    // border 5 wide shows. As a child of the outline it is hidden together with it.
    GameObject* inner = Panel("Back", outline, {0.5f, 0.5f}, {0, 0}, REWARD - Vector2{10, 10});
    Fill(inner, palette::CELL, false);
    GameObject* picture = Panel("Picture", go, {0.5f, 1.0f}, {0, -10}, {70, 70});
    reward->rewardImg = Fill(picture, Color::white(), false);
    reward->rewardLabel = Readable(Label(picture, "", FONT * 0.5f));
    reward->caption = TextAt("Name", go, {0.5f, 0.0f}, {0, 4}, {REWARD.x - 8, 40}, "", FONT * 0.45f);
    reward->btn = go->AddComponent<engine::Button>();
    return reward;
}

// Makes the picker and stores its widgets in `ui`. The reward buttons themselves do not exist
// until Init runs.
GameObject* BuildPicker(GameObject* screen, GenerateCalendarDataUI* ui) {
    GameObject* picker = Panel("Reward Picker", screen, {0.5f, 1.0f}, {0, PICKER_TOP}, PICKER);
    Fill(picker, PICKER_BACK);
    GameObject* picture = Panel("Chosen Picture", picker, {0.0f, 1.0f}, {GAP, -GAP}, {100, 100});
    ui->currentRewardSelected = Fill(picture, Color::white(), false);
    ui->currentRewardSelectedLabel = Readable(Label(picture, "", FONT * 0.6f));
    ui->currentRewardNameName = TextAt("Chosen Name", picker, {0.0f, 1.0f}, {130, -GAP}, {520, 100}, "", FONT);
    TextAt("Amount Label", picker, {1.0f, 1.0f}, {-280, -GAP}, {160, 100}, "Amount", FONT * 0.8f);
    ui->rewardAmountInput = MakeField("Amount", picker, {1.0f, 1.0f}, {-GAP, -GAP}, {260, 100}, "amount",
                                      engine::InputField::ContentType::DecimalNumber);

    // The view is 284 high (2 * 130 + 2 * 12), just enough for the top padding, two rows and the
    // gap between them. Further rows are reached by scrolling.
    GameObject* view = Panel("Rewards", picker, {0.5f, 1.0f}, {0, -130}, {PICKER.x - 2 * GAP, 2 * REWARD.y + 2 * REWARD_SPACING});
    Fill(view, palette::LIST_BACK);
    // Clips the buttons that are scrolled out of the view.
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    GameObject* content = Panel("Reward Buttons", view, {0.5f, 1.0f}, {0, 0}, {PICKER.x - 2 * GAP, 0});
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = REWARD;
    grid->spacing = {REWARD_SPACING, REWARD_SPACING};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Shares the constant that ScrollPositionFor counts rows with; a different column count here
    // would make it scroll to the wrong row.
    grid->constraintCount = GenerateCalendarDataUI::REWARDS_PER_ROW;
    grid->padding.top = grid->padding.bottom = static_cast<int>(REWARD_SPACING);
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    // The content is created with height 0 and takes its height from the grid, so it follows the
    // number of rewards.
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = RectOf(content);
    scroll->viewport = RectOf(view);
    ui->rewardItemsScrollList = scroll;
    ui->rewardItemContent = content;
    // Must be set before Init, which makes no reward buttons without it.
    ui->rewardPrefab = RewardButton;

    ButtonAt("Confirm", picker, {0.5f, 0.0f}, {-160, GAP}, [ui] { ui->SaveNewCalendarDay(true); });
    ButtonAt("Cancel", picker, {0.5f, 0.0f}, {160, GAP}, [ui] { ui->SaveNewCalendarDay(false); });
    // Hidden until a redraw finds that the editing model wants it shown.
    picker->SetActive(false);
    return picker;
}

/// The month the tool starts from: the content's, as the game ships it.
std::string BuiltInMonth() {
    engine::LoadResult result;
    const std::optional<CalendarContent> month = CalendarContent::Load(engine::Application::contentPath(), result);
    if (!month) {
        // A failed load is reported and yields empty text; the tool's screen is still built and
        // Init still runs.
        engine::ReportLoadFailure(result);
        return "";
    }
    // ordered_json keeps keys in insertion order, where plain json would sort them by name.
    return AESEncryption::EncryptDataString(nlohmann::ordered_json(month->MonthPayload()).dump());
}

}  // namespace

GenerateCalendarDataUI* BuildCalendarTool(GameObject* screen) {
    auto* ui = screen->AddComponent<GenerateCalendarDataUI>();
    TextAt("Title", screen, {0.5f, 1.0f}, {0, 0}, {1000, 80}, "Login calendar: the month", FONT * 1.2f);
    // The same field takes pasted text and shows the model's output, which each redraw writes into
    // it.
    ui->newJSONSubmission = MakePasteRow(screen, -90, [ui](const std::string& text) { ui->DecryptJSONData(text); });

    // Centres the seven columns. Seven steps count one gap too many, so it is added back: (1080 -
    // 994 + 12) / 2 = 49, and the last cell ends at 49 + 6 * 142 + 130 = 1031, again 49 from the
    // edge.
    const float left = (1080 - 7 * CELL_STEP + (CELL_STEP - CELL.x)) / 2;
    GameObject* month = Panel("Month", screen, {0.0f, 1.0f}, {0, MONTH_TOP}, {1080, 5 * ROW_STEP});
    // One frame serves all cells; a redraw moves it into the cell being edited.
    GameObject* frame = Panel("Selection Frame", month, {0.0f, 1.0f}, {0, 0}, CELL);
    Fill(frame, FRAME, false);
    frame->SetActive(false);
    ui->lastSelectedReward = RectOf(frame);
    // Seven cells to a row: day 9 has d = 8, so it sits in column 1 of row 1, at x = 49 + 142 =
    // 191 and y = -148.
    for (int d = 0; d < C::MAX_CALENDAR_DAYS; ++d)
        ui->CalendarUIObjects.emplace_back(Cell("Day " + std::to_string(d + 1), month,
                                                {left + CELL_STEP * static_cast<float>(d % 7), -ROW_STEP * static_cast<float>(d / 7)}, CELL));
    // The bonus cell is two cells wide and centred in the fifth row, at x = (1080 - 260) / 2 =
    // 410. It must be added after the days, because a cell's place in the list is the index the
    // model knows it by.
    ui->CalendarUIObjects.emplace_back(Cell("Day 28+", month, {(1080 - 2 * CELL.x) / 2, -ROW_STEP * 4}, {2 * CELL.x, CELL.y}));

    ui->rewardItemSelectionUI = BuildPicker(screen, ui);
    ButtonAt("Generate JSON", screen, {0.5f, 0.0f}, {0, GAP}, [ui] { ui->GenerateCalendarJSONData(); }, {460, BUTTON_H});
    ui->Init(ContentRewardRegistry(), BuiltInMonth());
    return ui;
}

}  // namespace game::authoring
