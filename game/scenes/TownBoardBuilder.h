#pragma once
// The town board's tabs (login calendar, daily quests, news), its loading blocker, and the badge
// on the way into the board.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Math.h"

namespace game {

class CalendarManager;
class TownBoardManager;

/// The board's panel: the tab row over a tab contents area that holds a whole screen, and a row
/// of buttons at the bottom.
inline constexpr engine::Vector2 BOARD_PANEL_SIZE{1040.0f, 1880.0f};
/// The tab contents area: the calendar and quest screens fill it.
inline constexpr engine::Vector2 BOARD_TAB_SIZE{1000.0f, 1500.0f};
/// The buttons beside the board's Close, at the bottom corners.
inline constexpr float BOARD_SIDE_BUTTON_W = 300.0f;

struct TownBoardTabs {
    TownBoardManager* manager = nullptr;
    /// Tab contents: each holds its screen.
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

/// Where a board screen is built: in its tab when `tab` is given (the tab is the screen, shown
/// while its tab is selected), else as a screen of its own over `canvas`, shaded and hidden.
engine::GameObject* BoardScreenRoot(const std::string& name, engine::GameObject* canvas, engine::GameObject* tab);

/// Moves a screen's own mark (the calendar's or the quests' waiting reward) onto tab `tab`'s
/// button, so the tab that holds what waits shows it.
void MarkOnTab(const TownBoardTabs& tabs, int tab, engine::GameObject* badge);

/// Puts the board's badge on `boardButton`, following the calendar and the daily quests.
void BuildTownBoardBadge(engine::GameObject* boardButton, CalendarManager* calendar);

}  // namespace game
