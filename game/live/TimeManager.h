#pragma once
// Server time and remote configuration for the town: one GET of the server's UTC time with a
// time-out, a game clock that runs on from it with the frame time, the remote configuration with
// its forced-update gate and its encrypted payloads, the pushes to the managers that follow server
// time (in a fixed order), their offline state and the reconnect cycle, and the time record.
//
// A payload that does not decode is ignored with a warning: the last good one stays in force.
#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "game/core/EventManager.h"
#include "game/core/Singleton.h"
#include "game/live/TimeSensitiveSaveData.h"
#include "game/persistence/JsonDateTimeConvert.h"
#include "game/persistence/RequiresSaveLoad.h"
#include "game/progression/DailyEvents.h"

namespace services {
class HttpClient;
class RemoteConfig;
struct ConfigResponse;
}  // namespace services

namespace game {

class CalendarManager;
class CodeRewardManager;

/// The town board's loading blocker, as far as the time service drives it.
class TownLoadingBlocker {
public:
    virtual ~TownLoadingBlocker() = default;
    virtual void SetLoading(bool loading, const std::string& message) = 0;
};

/// The master shop, as far as the time service drives it: the daily-sale row of the time record,
/// the sale change after each fetch, the server's limited offers (their JSON) and the offline state.
class MasterShopTimeFeed {
public:
    virtual ~MasterShopTimeFeed() = default;
    virtual void LoadSaleRow(const nlohmann::ordered_json& saleData) = 0;
    virtual nlohmann::ordered_json SaveSaleRow() const = 0;
    virtual void SetNewSaleItem(engine::DateTime newTime) = 0;
    virtual void SetLimitedTimeOffersFromServer(const std::string& offersJson) = 0;
    virtual void DisableFeatureUI() = 0;
};

class TimeManager : public Singleton<TimeManager> {
public:
    enum class TIME_REQUESTS_TYPES : int {
        INIT = 0,
        ENERGY_VERIFICATION = 1,
        DAILIES_VERIFICATION = 2,
        QUESTS_NEW_DAY = 3,
        UPDATE_DAILY_EVENTS = 4,
    };

    /// The remote values, by key.
    static constexpr const char* VERSION_KEY = "VersionNumber";
    static constexpr const char* CALENDAR_KEY = "CalendarRewardData";
    static constexpr const char* WEEKLY_EVENTS_KEY = "WeeklyEventsDataEncrypted";
    static constexpr const char* MASTER_SHOP_KEY = "MasterShopFeaturedItemsEncrypted";
    static constexpr const char* CODE_REWARDS_KEY = "CodeRewardsEncrypted";
    static constexpr const char* NO_NETWORK_TEXT = "Check Network Connection...";
    static constexpr const char* SERVER_DOWN_TEXT = "Server Is Down...";
    static constexpr float RECONNECT_PAUSE = 2.0f;

    // Set here, not when the manager wakes: the scene's save rows may load the time record first.
    engine::DateTime CurrentUTCUpdatedTime = FileEpoch();
    engine::DateTime LastUTCSavedTime = FileEpoch();
    TimeSensitiveSaveData loadedTimeData;
    /// Receives time, the month's rewards and the reconnect countdown.
    engine::Ref<CalendarManager> dailyManager;
    /// Receives the reward codes.
    engine::Ref<CodeRewardManager> crm;
    TownLoadingBlocker* boardManager = nullptr;
    MasterShopTimeFeed* masterShopManager = nullptr;
    engine::Ref<engine::GameObject> ForceUpdatePanel;
    int DEBUG_DAYS = 0;
    int DEBUG_HOURS = 0;
    int DEBUG_MINUTES = 0;
    engine::Ref<engine::GameObject> DebugPanel;
    bool hasPulledTime = false;
    bool cloudDataPulled = false;
    engine::CoroutineHandle attemptReconnect;
    engine::CoroutineHandle waitToSendEventData;

    /// The services it talks to; none means the installed ones.
    services::HttpClient* http = nullptr;
    services::RemoteConfig* config = nullptr;
    /// The server-time address; empty means the installed one.
    std::string timeUrl;
    /// Time-out of the server-time request, seconds.
    double timeoutSeconds = 15.0;
    /// The build's version text for the gate.
    std::string versionNumber;

    /// The last good decoded payloads (JSON text of each record), kept when a later one is garbled.
    std::optional<std::string> calendarPayload;
    std::optional<WeeklyEvents> weeklyEventsPayload;
    std::optional<std::string> masterShopPayload;
    std::optional<std::string> codeRewardsPayload;

    engine::DateTime GetCurrentTime() const { return CurrentUTCUpdatedTime; }
    void VerifyTimeDataEvent(TIME_REQUESTS_TYPES requestType);
    void FetchConfigUpdate();
    void CheckShouldLoad();
    void DisableInternetFunctionality();
    void LoadTimeManagerData(const TimeSensitiveSaveData& data);
    TimeSensitiveSaveData SaveTimeManagerData() const;
    void ReopenedApp(const std::string& emptyEvent);
    void SetData(const services::ConfigResponse& response);
    void CloseApplicationAndLoadStore();
    void OpenDiscord();
    void ToggleDebugPanel();
    void DebugAdd1Day();
    void DebugAdd1Hour();
    void DebugAdd1Minute();

    /// Whether the remote version text forces an update of a build with version text `local`.
    static bool IsUpdateForced(const std::string& local, const std::string& remote);
    /// The server's reply body read as a time, or none when it is not the time record.
    static std::optional<engine::DateTime> ReadServerTime(const std::string& body);
    /// The developer offset in force (zero outside developer mode).
    engine::TimeSpan DeveloperOffset() const;
    /// A fetch has succeeded since the record was loaded.
    bool timeHeldSinceLoad() const { return timeHeldSinceLoad_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Routine PullStartingTimeData(TIME_REQUESTS_TYPES requestType);
    engine::Routine AttemptToReconnect();
    engine::Routine WaitForTimeData(std::optional<WeeklyEvents> data, std::string masterShopData);
    void OnReopened(const EventPayload& p);
    void OnTimeFetched(TIME_REQUESTS_TYPES requestType);
    void OnTimeFailed();
    void FailConfig(const std::string& text);
    void StartReconnect();
    void DecodePayloads();
    services::HttpClient& Http() const;
    services::RemoteConfig& Config() const;
    std::string TimeUrl() const;

    int configSubscription_ = -1;
    bool timeHeldSinceLoad_ = false;
    /// The offset as stored; it acts only in developer mode.
    int storedDays_ = 0, storedHours_ = 0, storedMinutes_ = 0;
};

/// The save component of the time record.
class TimeManagerSaveLoad : public RequiresSaveLoad {
public:
    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) override;
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void PrintCurrentSaveData() override {}
    void LoadInTutorialData(SaveLoadFileNames file, const std::string& data) override;
};

}  // namespace game
