/*
 * Builds the login calendar screen: a month grid, a wide bonus cell, a row for consecutive logins
 * and the buttons to collect or win back a day. Cell makes the day widgets for all three places,
 * and BuildLoginCalendar stores them with the other widgets in a CalendarManager, which the
 * buttons call. The same code serves a screen of its own and a page of the town board;
 * parts.boardPanel decides which, and with it whether a Close button or a notification badge is
 * made.
 */
#include "game/scenes/LoginCalendarBuilder.h"

#include <string>

#include "engine/ui/Graphic.h"
#include "game/core/AllGameConstants.h"
#include "game/core/GameColors.h"
#include "game/core/ScreenPalette.h"
#include "game/items/ui/ItemDescriptionPanelFiller.h"
#include "game/live/CalendarContent.h"
#include "game/live/CalendarManager.h"
#include "game/live/TimeManager.h"
#include "game/scenes/TownBoardBuilder.h"
#include "game/ui/SceneWidgets.h"

namespace game {

namespace {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace C = AllGameConstants;

constexpr Vector2 SCREEN{1000, 1500};
constexpr Vector2 CELL{124, 140};
// Horizontal distance from one cell to the next: a cell is 124 wide, which leaves 10 between
// columns.
constexpr float CELL_STEP = 134.0f;
constexpr float PICTURE = 70.0f;
constexpr Color TODAY{1.0f, 0.85f, 0.2f, 0.35f};
constexpr Color ADVERT_DAY{0.3f, 0.6f, 1.0f, 0.35f};

/// A cell: day label, reward picture with its placeholder label, amount, random mark, and the
/// grey-out and check mark over it all. Tapping it shows the reward.
CalendarDayUI* Cell(const std::string& name, GameObject* parent, Vector2 at, Vector2 size = CELL) {
    GameObject* go = Panel(name, parent, {0.0f, 1.0f}, at, size);
    Fill(go, palette::CELL);
    auto* cell = go->AddComponent<CalendarDayUI>();
    cell->CurrentDay = TextAt("Day", go, {0.5f, 1.0f}, {0, -2}, {size.x, 34}, "", FONT * 0.6f);
    GameObject* picture = Panel("Picture", go, {0.5f, 0.5f}, {0, -6}, {PICTURE, PICTURE});
    cell->RewardImage = Fill(picture, Color::white(), false);
    cell->RewardImageLabel = Readable(Label(picture, "", FONT * 0.45f));
    cell->RewardAmount = Readable(TextAt("Amount", go, {1.0f, 0.0f}, {-4, 2}, {size.x - 8, 32}, "", FONT * 0.55f));
    GameObject* random = Panel("Random", go, {1.0f, 1.0f}, {-4, -34}, {30, 30});
    MarkPicture(random, PictureMark::RANDOM);
    random->SetActive(false);
    cell->RandomIcon = random;
    // The grey-out is left active, unlike the random mark and the check, so a new cell looks
    // greyed until its state is set. The check is created after it so that it is not dimmed.
    GameObject* grey = FullPanel("Greyed", go);
    Fill(grey, palette::GREYED, false);
    cell->grayOutImg = grey;
    GameObject* check = Panel("Check", go, {0.5f, 0.5f}, {0, -6}, {64, 64});
    MarkPicture(check, PictureMark::CHECK);
    check->SetActive(false);
    cell->CheckMark = check;
    auto* button = go->AddComponent<engine::Button>();
    button->onClick.AddPersistent([cell] { cell->InspectRewardCallback(); });
    cell->btn = button;
    return cell;
}

// Makes a translucent highlight the size of an ordinary cell, with the same top-left anchor as the
// cells. Under the same parent, a cell's position can therefore be used for it unchanged.
engine::RectTransform* Marker(const std::string& name, GameObject* parent, Color color) {
    GameObject* go = Panel(name, parent, {0.0f, 1.0f}, {0, 0}, CELL);
    Fill(go, color, false);
    go->SetActive(false);
    return RectOf(go);
}

}  // namespace

CalendarManager* BuildLoginCalendar(const LoginCalendarParts& parts) {
    GameObject* screen = BoardScreenRoot("Login Calendar", parts.canvas, parts.boardPanel);
    GameObject* panel = Panel("Panel", screen, {0.5f, 0.5f}, {0, 0}, SCREEN);
    Fill(panel, palette::PANEL);
    TextAt("Title", panel, {0.5f, 1.0f}, {0, -GAP}, {SCREEN.x - 2 * GAP, BUTTON_H}, "Login Calendar", FONT * 1.3f);
    auto* calendar = screen->AddComponent<CalendarManager>();
    calendar->timeManager = parts.time;
    calendar->css = parts.courses;
    calendar->CurrentMonthText = TextAt("Month", panel, {0.5f, 1.0f}, {0, -100}, {SCREEN.x, 60}, "", FONT * 1.1f);

    // Centres seven columns. The last step's unused gap is added back: (1000 - 938 + 10) / 2 = 36,
    // and the cells span 6 * 134 + 124 = 928, leaving 36 on the right too.
    const float left = (SCREEN.x - 7 * CELL_STEP + (CELL_STEP - CELL.x)) / 2;
    GameObject* month = Panel("Month Row", panel, {0.0f, 1.0f}, {0, -170}, {SCREEN.x, 4 * CELL_STEP});
    // Seven days to a row: d = 9, shown as day 10, goes to column 2 of row 1. The list index is
    // the day number minus one.
    for (int d = 0; d < C::MAX_CALENDAR_DAYS; ++d)
        calendar->CalendarDays.emplace_back(Cell("Day " + std::to_string(d + 1), month,
                                                 {left + CELL_STEP * static_cast<float>(d % 7), -CELL_STEP * static_cast<float>(d / 7)}));
    // Takes the fifth row, below the four that hold 28 days, and is centred at x = (1000 - 248) /
    // 2 = 376.
    calendar->BonusCalendarRewardDay =
        Cell("Day 28+", month, {(SCREEN.x - 2 * CELL.x) / 2, -CELL_STEP * 4}, {2 * CELL.x, CELL.y});
    // Both markers are made after the cells and under the same parent, so they lie over the days
    // they highlight.
    calendar->currentCalendarDay = Marker("Today Marker", month, TODAY);
    calendar->currentRewardDay = Marker("Advert Marker", month, ADVERT_DAY);

    calendar->CurrentConsecutiveLogins = TextAt("Streak", panel, {0.5f, 1.0f}, {0, -880}, {SCREEN.x, 90}, "", FONT * 0.9f);
    GameObject* streak = Panel("Streak Row", panel, {0.0f, 1.0f}, {0, -980}, {SCREEN.x, CELL_STEP});
    // Uses the same left margin and step as the month, so the streak cells line up with the
    // columns above.
    for (int k = 0; k < C::MAX_CONSECUTIVE_DAYS; ++k)
        calendar->ConsecutiveDays.emplace_back(
            Cell("Streak " + std::to_string(k + 1), streak, {left + CELL_STEP * static_cast<float>(k), 0}));
    calendar->ConsecutiveRewards = LoadStreakRewards();

    // Centred 200 to either side of the middle and 360 wide, the two buttons leave 40 between
    // them. They stand one button row up, which keeps the space below free for Close.
    engine::Button* collect = ButtonAt("Collect", panel, {0.5f, 0.0f}, {-200, 2 * GAP + BUTTON_H}, [calendar] { calendar->VerifyCollection(); },
                                       {360, BUTTON_H});
    calendar->CollectibleButton = collect;
    // Relies on the button's text being a child named "Label"; the result is used without a check,
    // so renaming that child breaks this line.
    calendar->CollectText = collect->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
    engine::Button* advert = ButtonAt("Missed day (advert)", panel, {0.5f, 0.0f}, {200, 2 * GAP + BUTTON_H},
                                      [calendar] { calendar->WatchAdToGainCalendarDayBack(); }, {360, BUTTON_H});
    // Starts disabled, with the cooldown text hidden, until the calendar's state is known.
    advert->SetInteractable(false);
    calendar->adButton = advert;
    calendar->ReclaimRewardCooldown =
        TextAt("Cooldown", panel, {0.5f, 0.0f}, {200, 3 * GAP + 2 * BUTTON_H}, {360, 50}, "", FONT * 0.7f);
    calendar->ReclaimRewardCooldown->gameObject()->SetActive(false);
    // In the board, the board's own Close closes it.
    if (!parts.boardPanel) ButtonAt("Close", panel, {0.5f, 0.0f}, {0, GAP}, [screen] { screen->SetActive(false); });
    calendar->itemDescriptionPopUp = ItemDescriptionPanelFiller::Build(screen, ItemDescriptionPanelFiller::TOOLTIP_SCALE);
    calendar->LoadingScreenBlocker = parts.boardBlocker;

    if (parts.boardPanel) {
        // The waiting-reward mark; the board moves it onto the calendar's tab button.
        GameObject* badge = Panel("Badge", screen, {1.0f, 1.0f}, {-6, -6}, {30, 30});
        Fill(badge, palette::BADGE, false);
        badge->SetActive(false);
        calendar->notificationIcon = badge;
    }
    // Links the two managers both ways, once the calendar's widgets are in place. The time manager
    // may be null, and then no link back is made.
    if (parts.time) parts.time->dailyManager = calendar;
    return calendar;
}

}  // namespace game
