#pragma once
// The town board: three tabs (the login calendar, the daily quests, the news) and the loading
// blocker that covers the board while the time service has no server time or remote settings;
// and the badge that tells the player something waits on the board.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/live/TimeManager.h"

namespace game {

class CalendarManager;

class TownBoardManager : public engine::Component, public TownLoadingBlocker {
public:
    using ToggleUIPanels = std::function<void(bool)>;
    static constexpr int CALENDAR_TAB = 0;
    static constexpr const char* DEFAULT_LOADING_TEXT = "Loading...";

    engine::Ref<engine::GameObject> CalendarTab, QuestsTab, NewsTab;
    engine::Ref<engine::GameObject> LoadingScreenBlocker;
    engine::Ref<engine::Text> LoadingText;
    /// The tab buttons' backgrounds, by tab index.
    std::vector<engine::Ref<engine::Image>> TabButtonImages;
    engine::Ref<engine::GameObject> NotificationObject;
    /// The selected tab; -1 before the first selection.
    int lastIndexSelected = -1;
    /// Per tab index, what shows or hides that tab's contents.
    std::vector<ToggleUIPanels> TabCallbacks;

    /// Selects tab `index`: the previous tab's contents hide, this one's show. Also run with 0
    /// each time the board opens.
    void SetCurrentUITab(int index);
    void ToggleCalendar(bool toggle);
    void ToggleQuest(bool toggle);
    void ToggleNews(bool toggle);
    /// Shows or hides the blocker; its text is the message, or "Loading..." for an empty one.
    void SetLoading(bool loading, const std::string& additionalMessage) override;

protected:
    void Awake() override;
    void OnEnable() override;
};

/// The board's badge, on the way into the board: shown while today's calendar reward waits or,
/// once it is collected, while a completed daily quest is not collected.
class TownBoardNotification : public engine::Component {
public:
    engine::Ref<engine::GameObject> NotificationObject, NotificationOverlayObject;
    engine::Ref<CalendarManager> CalendarReference;

    /// The handler of "TownBoardNotification".
    void CheckNotifications(const EventPayload& emptyEvent);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
