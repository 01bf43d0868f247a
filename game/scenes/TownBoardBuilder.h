#pragma once
// The town board's tabs (login calendar, daily quests, news), its loading blocker, and the badge
// on the way into the board.
#include <vector>

#include "engine/core/Core.h"

namespace game {

class CalendarManager;
class TownBoardManager;

/// Height of a tab's opening button above the centre of the tab contents.
inline constexpr float BOARD_TAB_BUTTON_Y = 150.0f;
/// Height of the board's buttons below the tabs, from the board's centre.
inline constexpr float BOARD_BELOW_TABS_Y = -260.0f;

struct TownBoardTabs {
    TownBoardManager* manager = nullptr;
    /// Tab contents: each gets its own screen's opening button.
    engine::GameObject* calendar = nullptr;
    engine::GameObject* quests = nullptr;
    engine::GameObject* news = nullptr;
    engine::GameObject* blocker = nullptr;
    /// The tab buttons, by tab index.
    std::vector<engine::GameObject*> buttons;
};

/// Builds the tab row, the tab contents and the blocker in the board's panel; the manager sits on
/// the board screen, so opening the board returns to the calendar tab.
TownBoardTabs BuildTownBoard(engine::GameObject* board, engine::GameObject* boardPanel);

/// Moves a screen's own mark (the calendar's or the quests' waiting reward) onto tab `tab`'s
/// button, so the tab that holds what waits shows it.
void MarkOnTab(const TownBoardTabs& tabs, int tab, engine::GameObject* badge);

/// Puts the board's badge on `boardButton`, following the calendar and the daily quests.
void BuildTownBoardBadge(engine::GameObject* boardButton, CalendarManager* calendar);

}  // namespace game
