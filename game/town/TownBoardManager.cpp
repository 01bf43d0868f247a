/*
 * Switches the board between its tab contents and works the badge outside it. Awake fills a list
 * of callbacks whose positions are the tab indexes, and SetCurrentUITab runs them: off for the tab
 * being left, on for the new one. The badge does not depend on the tabs: it works out its state
 * from the calendar and the quest manager, when it is enabled and at each change event.
 */
#include "game/town/TownBoardManager.h"

#include "game/core/AllGameEvents.h"
#include "game/core/GameColors.h"
#include "game/live/CalendarManager.h"
#include "game/live/QuestManager.h"

namespace game {

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void TownBoardManager::Awake() {
    TabCallbacks = {[this](bool t) { ToggleCalendar(t); }, [this](bool t) { ToggleQuest(t); }, [this](bool t) { ToggleNews(t); }};
}

void TownBoardManager::OnEnable() { SetCurrentUITab(CALENDAR_TAB); }

void TownBoardManager::SetCurrentUITab(int index) {
    // A repeat of the current tab does nothing, so a board reopened on the calendar stays as it
    // is. Reopened on tab 2, it hides the news and then shows the calendar.
    if (index == lastIndexSelected || index < 0 || index >= static_cast<int>(TabCallbacks.size())) return;
    auto paint = [this](int tab, engine::Color c) {
        // A tab without an image still switches, only without a colour change.
        if (tab < static_cast<int>(TabButtonImages.size()) && TabButtonImages[static_cast<size_t>(tab)])
            TabButtonImages[static_cast<size_t>(tab)]->SetColor(c);
    };
    // At the first selection there is no tab to hide, so the contents of the other tabs keep the
    // state they already had.
    if (lastIndexSelected >= 0) {
        TabCallbacks[static_cast<size_t>(lastIndexSelected)](false);
        paint(lastIndexSelected, GameColors::UNSELECTED_TAB_GRAY);
    }
    TabCallbacks[static_cast<size_t>(index)](true);
    paint(index, GameColors::SELECTED_TAB_GRAY);
    lastIndexSelected = index;
}

void TownBoardManager::ToggleCalendar(bool toggle) { Show(CalendarTab, toggle); }
void TownBoardManager::ToggleQuest(bool toggle) { Show(QuestsTab, toggle); }
void TownBoardManager::ToggleNews(bool toggle) { Show(NewsTab, toggle); }

void TownBoardManager::SetLoading(bool loading, const std::string& additionalMessage) {
    Show(LoadingScreenBlocker, loading);
    if (LoadingText) LoadingText->SetText(additionalMessage.empty() ? DEFAULT_LOADING_TEXT : additionalMessage);
}

void TownBoardNotification::OnEnable() {
    EventManager::Listen(true, this, {{AllGameEvents::TOWN_BOARD_NOTIFICATION_CHANGE, &TownBoardNotification::CheckNotifications}});
    // What changed while the badge was hidden is shown as it comes back.
    CheckNotifications(std::nullopt);
}

void TownBoardNotification::OnDisable() {
    EventManager::Listen(false, this, {{AllGameEvents::TOWN_BOARD_NOTIFICATION_CHANGE, &TownBoardNotification::CheckNotifications}});
}

void TownBoardNotification::CheckNotifications(const EventPayload&) {
    // Without a calendar there is no reward of the day to wait for; offline, none can be collected.
    const bool calendarCollected =
        !CalendarReference || CalendarReference->HasCollectedDailies() || CalendarReference->isDisabled();
    // Either reason is enough: with the calendar reward collected, an uncollected quest still
    // keeps the badge on.
    const bool shown = !calendarCollected || QuestManager::Instance()->HasUncollectedQuest();
    Show(NotificationObject, shown);
    Show(NotificationOverlayObject, shown);
}

}  // namespace game
