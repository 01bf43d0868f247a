/*
 * Builds the town board's tab strip, content areas and loading cover under a panel, plus the badge
 * on the button leading to the board. BuildTownBoard comes first: the TownBoardTabs it returns
 * supplies the tab objects BoardScreenRoot can take as screen roots and the buttons MarkOnTab
 * hangs badges on. Tab clicks go to the TownBoardManager, which shares the tabs, button images and
 * blocker through its fields.
 */
#include "game/scenes/TownBoardBuilder.h"

#include "engine/ui/Graphic.h"
#include "game/core/ScreenPalette.h"
#include "game/live/CalendarManager.h"
#include "game/town/TownBoardManager.h"
#include "game/ui/SceneWidgets.h"

namespace game {

namespace {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr float TAB_W = 260.0f;
// Leaves a button-high strip, with a GAP above and below it, over the tabs.
constexpr float TABS_TOP = 2 * GAP + BUTTON_H;
constexpr Vector2 CONTENT = BOARD_TAB_SIZE;
constexpr Color BLOCKER_BACK{0.0f, 0.0f, 0.0f, 0.8f};
constexpr float BADGE_SIZE = 30.0f;

}  // namespace

TownBoardTabs BuildTownBoard(GameObject* board, GameObject* boardPanel) {
    TownBoardTabs t;
    t.manager = board->AddComponent<TownBoardManager>();
    const char* names[] = {"Calendar", "Quests", "News"};
    GameObject* row = Panel("Tabs", boardPanel, {0.5f, 1.0f}, {0, -TABS_TOP}, {3 * TAB_W + 2 * GAP, BUTTON_H});
    TownBoardManager* manager = t.manager;
    for (int i = 0; i < 3; ++i) {
        // The click runs long after this loop, so manager and i are captured by value. The last
        // tab starts at 520 + 2 * GAP and is 260 wide, ending exactly at the row's width.
        engine::Button* tab = ButtonAt(names[i], row, {0.0f, 0.5f}, {(TAB_W + GAP) * static_cast<float>(i), 0},
                                       [manager, i] { manager->SetCurrentUITab(i); }, {TAB_W, BUTTON_H});
        // Images and buttons are appended in the same order as names, so one index means the same
        // tab here, in SetCurrentUITab and in MarkOnTab.
        manager->TabButtonImages.emplace_back(tab->gameObject()->GetComponent<engine::Image>());
        t.buttons.push_back(tab->gameObject());
    }
    GameObject* content = Panel("Tab Contents", boardPanel, {0.5f, 1.0f}, {0, -(TABS_TOP + BUTTON_H + GAP)}, CONTENT);
    // Pointers to the struct's fields let the loop fill them; their order must match names.
    GameObject** tabs[] = {&t.calendar, &t.quests, &t.news};
    for (int i = 0; i < 3; ++i) {
        *tabs[i] = FullPanel(std::string(names[i]) + " Tab", content);
        (*tabs[i])->SetActive(false);
    }
    // Copied only after the loop, since the fields are null until it has run.
    manager->CalendarTab = t.calendar;
    manager->QuestsTab = t.quests;
    manager->NewsTab = t.news;

    // Over the tabs and their contents; shown until the first server time arrives.
    GameObject* blocker = Panel("Loading", boardPanel, {0.5f, 1.0f}, {0, -TABS_TOP}, {CONTENT.x + 2 * GAP, CONTENT.y + BUTTON_H + 2 * GAP});
    // Starting level with the tab row, the cover reaches one GAP below the contents.
    Fill(blocker, BLOCKER_BACK);
    manager->LoadingScreenBlocker = blocker;
    manager->LoadingText = Label(blocker, TownBoardManager::DEFAULT_LOADING_TEXT);
    t.blocker = blocker;
    return t;
}

GameObject* BoardScreenRoot(const std::string& name, GameObject* canvas, GameObject* tab) {
    // With a tab given, name and canvas go unused, and no shade is added.
    if (tab) return tab;
    GameObject* screen = FullPanel(name, canvas);
    Fill(screen, palette::SHADE);
    screen->SetActive(false);
    return screen;
}

void MarkOnTab(const TownBoardTabs& tabs, int tab, GameObject* badge) {
    // With three tabs, an index of -1 or 3 leaves the badge where it was.
    if (!badge || tab < 0 || tab >= static_cast<int>(tabs.buttons.size())) return;
    badge->transform()->SetParent(tabs.buttons[static_cast<size_t>(tab)]->transform(), false);
}

void BuildTownBoardBadge(GameObject* boardButton, CalendarManager* calendar) {
    if (!boardButton) return;
    GameObject* badge = Panel("Board Badge", boardButton, {1.0f, 1.0f}, {-6, -6}, {BADGE_SIZE, BADGE_SIZE});
    Fill(badge, palette::BADGE, false);
    badge->SetActive(false);
    auto* notification = boardButton->AddComponent<TownBoardNotification>();
    // The town has no board building: its way in is the shortcut on the town's overlay.
    notification->NotificationOverlayObject = badge;
    notification->CalendarReference = calendar;
}

}  // namespace game
