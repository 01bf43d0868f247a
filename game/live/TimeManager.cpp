/*
 * Keeps the game's clock on server time and feeds the live features from that clock and from the
 * remote configuration. Two requests run side by side: the time fetch ends in OnTimeFetched or
 * OnTimeFailed, the configuration fetch in SetData and then DecodePayloads. They meet in
 * hasPulledTime and cloudDataPulled, and the board leaves its loading state only once both are
 * set. A failure on either side switches the online features off and starts one shared reconnect
 * countdown, which repeats both requests. The save component at the end moves the time record
 * between storage and the manager.
 */
#include "game/live/TimeManager.h"
#include "game/persistence/JsonDateTimeConvert.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/AllGameConstants.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/live/CalendarManager.h"
#include "game/live/CodeRewardManager.h"
#include "game/live/EnergyManager.h"
#include "game/live/QuestManager.h"
#include "game/live/PotionBonusManager.h"
#include "game/live/TownOverlayManager.h"
#include "game/persistence/AESEncryption.h"
#include "game/persistence/CloudSaveStore.h"
#include "game/persistence/SaveFileTable.h"
#include "game/persistence/SaveLoad.h"
#include "game/core/IsTutorial.h"
#include "services/Services.h"

namespace game {

namespace C = AllGameConstants;
using engine::DateTime;
using engine::TimeSpan;

namespace {


// A garbled quest row reads as "never generated": the next fetch draws quests at once.
QuestTimeSaveData ReadQuestTime(const nlohmann::ordered_json& j) {
    try {
        return j.get<QuestTimeSaveData>();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Warning: the quest reset time could not be read (") + e.what() + ")");
        return {};
    }
}

/// "1.030r" without its letter, read as a number; none when it is not one.
std::optional<float> VersionValue(const std::string& text) {
    if (text.size() < 2) return std::nullopt;
    // The last character is dropped whatever it is, so the remote version's letter plays no part
    // in the comparison.
    const std::string number = text.substr(0, text.size() - 1);
    if (number.empty()) return std::nullopt;
    size_t used = 0;
    try {
        const float v = std::stof(number, &used);
        // std::stof stops at the first character it cannot use, so "1.0x3" would pass as 1.0
        // without the length check. The finite check turns away "inf" and "nan", which std::stof
        // accepts.
        if (used != number.size() || !std::isfinite(v)) return std::nullopt;
        return v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Decrypts a payload with the save key and checks that it is a JSON record.
std::optional<nlohmann::ordered_json> DecodePayload(const std::string& key, const std::string& text) {
    // An empty value gives none without a warning; the warning is kept for text that is there but
    // cannot be decrypted or parsed.
    if (text.empty()) return std::nullopt;
    try {
        nlohmann::ordered_json j = nlohmann::ordered_json::parse(AESEncryption::DecryptData(text));
        // Valid JSON can also be a bare number or a list. Throwing here sends those down the same
        // warning path as a failed parse.
        if (!j.is_object()) throw std::runtime_error("not a record");
        return j;
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("Warning: the remote value " + key + " could not be read (" + e.what() +
                                  "); the last good one stays in force");
        return std::nullopt;
    }
}

}  // namespace

// A client, configuration or address set on the manager itself takes precedence over the installed
// services.
services::HttpClient& TimeManager::Http() const { return http ? *http : services::Services::Http(); }
services::RemoteConfig& TimeManager::Config() const { return config ? *config : services::Services::Config(); }
std::string TimeManager::TimeUrl() const { return timeUrl.empty() ? services::Services::TimeUrl() : timeUrl; }

void TimeManager::Awake() {
    (void)Instance();
    if (versionNumber.empty()) versionNumber = C::VERSION_NUMBER;
    timeoutSeconds = C::MAX_TIMEOUT_DURATION;
    // During the tutorial neither the subscription nor the fetch happens, and Start and
    // ReopenedApp hold back their requests in the same way.
    if (TutorialRunning()) return;
    services::RemoteConfig& rc = Config();
    // The environment has to be chosen before FetchConfigUpdate, or a developer's first fetch
    // would go out with the wrong one.
    if (engine::Application::isDeveloperMode()) rc.SetEnvironmentId(services::Services::Settings().remoteConfigTestEnvironment);
    // Subscribed before the fetch below, so that even an immediate answer reaches SetData.
    configSubscription_ = rc.fetchCompleted.AddListener([this](const services::ConfigResponse& r) { SetData(r); });
    FetchConfigUpdate();
}

void TimeManager::OnEnable() { EventManager::Listen(true, this, {{AllGameEvents::REOPENED_APP, &TimeManager::OnReopened}}); }
void TimeManager::OnDisable() { EventManager::Listen(false, this, {{AllGameEvents::REOPENED_APP, &TimeManager::OnReopened}}); }
void TimeManager::OnReopened(const EventPayload& p) { ReopenedApp(p.value_or("")); }

// A negative subscription id means there is nothing to remove; resetting it keeps a second call
// from removing the listener twice.
void TimeManager::OnDestroy() {
    // The installed services may already be gone at shutdown; then there is nothing to leave.
    if (configSubscription_ >= 0 && (config || services::Services::Local()))
        Config().fetchCompleted.RemoveListener(configSubscription_);
    configSubscription_ = -1;
}

void TimeManager::Start() {
    if (!TutorialRunning()) StartCoroutine(PullStartingTimeData(TIME_REQUESTS_TYPES::INIT));
}

// Time may have passed while the app was away, so both the clock and the configuration are asked
// for again, as at launch.
void TimeManager::ReopenedApp(const std::string&) {
    if (TutorialRunning()) return;
    StartCoroutine(PullStartingTimeData(TIME_REQUESTS_TYPES::INIT));
    FetchConfigUpdate();
}

void TimeManager::VerifyTimeDataEvent(TIME_REQUESTS_TYPES requestType) { StartCoroutine(PullStartingTimeData(requestType)); }

// Nothing is returned here: the answer arrives through the fetchCompleted listener set in Awake.
void TimeManager::FetchConfigUpdate() { Config().FetchConfigs({}, {}); }

// The developer's shift of the clock: 1 day, 2 hours and 30 minutes give 26.5 hours. It is added
// to fetched and loaded times and taken off again before saving, so the stored time stays
// unshifted.
engine::TimeSpan TimeManager::DeveloperOffset() const {
    return TimeSpan::FromDays(DEBUG_DAYS) + TimeSpan::FromHours(DEBUG_HOURS) + TimeSpan::FromMinutes(DEBUG_MINUTES);
}

// Accepts only a whole number of milliseconds in `unix`. A value in seconds would not be rejected
// but would land in January 1970, and 1.7e12 is refused because the parser reads it as a
// floating-point number.
std::optional<engine::DateTime> TimeManager::ReadServerTime(const std::string& body) {
    try {
        const nlohmann::json j = nlohmann::json::parse(body);
        if (!j.is_object() || !j.contains("unix") || !j.at("unix").is_number_integer()) return std::nullopt;
        const int64_t ms = j.at("unix").get<int64_t>();
        // Beyond what a date can hold: not a time this server can mean.
        if (ms < 0 || ms > 253402300799999LL) return std::nullopt;
        return DateTime::FromUnixTimeMilliseconds(ms).SpecifyKind(engine::DateTimeKind::Utc);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

engine::Routine TimeManager::PullStartingTimeData(TIME_REQUESTS_TYPES requestType) {
    // Lowering the flag stops Update from advancing the clock and keeps WaitForTimeData waiting.
    // It is raised again only in OnTimeFetched, so a failed fetch leaves the clock standing.
    hasPulledTime = false;
    auto request = Http().Get(TimeUrl(), timeoutSeconds);
    // A named wait: g++ 12 destroys a temporary's captures twice inside co_await.
    engine::WaitUntil answered{[request] { return request->done; }};
    co_await std::move(answered);
    const services::HttpResponse& response = request->response;
    std::optional<DateTime> fetched;
    if (response.ok()) {
        fetched = ReadServerTime(response.body);
        if (!fetched) engine::Debug::LogWarning("Warning: the time server's answer is not a time");
    } else {
        engine::Debug::LogWarning(response.error.empty() ? "HTTP status " + std::to_string(response.status) : response.error);
    }
    // No connection, a bad status and an unreadable body all end here, and each leads to a
    // reconnect.
    if (!fetched) {
        OnTimeFailed();
        co_return;
    }
    // Set before OnTimeFetched, which passes this value on to the other managers.
    CurrentUTCUpdatedTime = *fetched + DeveloperOffset();
    OnTimeFetched(requestType);
}

void TimeManager::OnTimeFailed() {
    engine::Debug::Log("Network error!");
    if (boardManager) boardManager->SetLoading(true, NO_NETWORK_TEXT);
    DisableInternetFunctionality();
    StartReconnect();
}

void TimeManager::OnTimeFetched(TIME_REQUESTS_TYPES requestType) {
    // A fetch started elsewhere, for example by ReopenedApp, can succeed while the countdown still
    // runs. Left alone, the countdown would run out and request everything again.
    if (attemptReconnect.running()) attemptReconnect.Stop();
    attemptReconnect = {};
    PotionBonusManager::Instance()->SetBonusesActive(true);
    // Must come before the next line: the calendar receives the last saved time as loaded,
    // including the epoch of a record that holds no time yet.
    if (dailyManager) dailyManager->SetInitialValuesOnLoad(CurrentUTCUpdatedTime, LastUTCSavedTime);
    // Without this, a first run would count all the time since the epoch as time away, and the
    // energy call below would receive it as the elapsed span.
    if (LastUTCSavedTime == FileEpoch()) LastUTCSavedTime = CurrentUTCUpdatedTime;
    if (auto* quests = engine::Object::FindObjectOfType<QuestManager>()) quests->UpdateQuestDataTime(CurrentUTCUpdatedTime);
    if (masterShopManager) masterShopManager->SetNewSaleItem(CurrentUTCUpdatedTime);
    // The span is the time since the previous fetch or the loaded record: 10:00 then and 12:30 now
    // give 2.5 hours. It has to be taken before LastUTCSavedTime moves below, or it would be zero.
    EnergyManager::Instance()->SetInitialValuesOnLoad(CurrentUTCUpdatedTime - LastUTCSavedTime, CurrentUTCUpdatedTime);
    if (requestType == TIME_REQUESTS_TYPES::UPDATE_DAILY_EVENTS)
        TownOverlayManager::Instance()->VerifiyNewDailyEvents(CurrentUTCUpdatedTime.DayOfWeek());
    if (requestType == TIME_REQUESTS_TYPES::DAILIES_VERIFICATION && dailyManager)
        dailyManager->UpdateDailiesAfterVerification(CurrentUTCUpdatedTime);
    hasPulledTime = true;
    // From here on SaveTimeManagerData writes the managers' live state instead of the loaded
    // record.
    timeHeldSinceLoad_ = true;
    // Moved last, after the calls above have used the old value. The same span is then not counted
    // again on the next fetch.
    LastUTCSavedTime = CurrentUTCUpdatedTime;
    CheckShouldLoad();
}

void TimeManager::StartReconnect() {
    // The time and configuration requests can both fail in one round; the check keeps that to a
    // single countdown.
    if (!attemptReconnect.running()) attemptReconnect = StartCoroutine(AttemptToReconnect());
}

engine::Routine TimeManager::AttemptToReconnect() {
    co_await engine::WaitForSeconds{RECONNECT_PAUSE};
    float counter = 0.0f;
    while (counter <= static_cast<float>(C::RECONNECT_TIMER_DELAY)) {
        counter += engine::Time::deltaTime();
        // Rounded up to whole seconds: with a delay of 10 and 3.2 seconds gone, the calendar is
        // given 7.
        if (dailyManager)
            dailyManager->AttemptingToReconnect(static_cast<int>(std::ceil(static_cast<float>(C::RECONNECT_TIMER_DELAY) - counter)));
        co_await engine::NextFrame{};
    }
    // Cleared before the new fetch. If that fetch failed while the handle still read as running,
    // StartReconnect would do nothing and the retries would end.
    attemptReconnect = {};
    StartCoroutine(PullStartingTimeData(TIME_REQUESTS_TYPES::INIT));
    FetchConfigUpdate();
}

// Called at the end of both the time and the configuration path, so whichever finishes last lifts
// the loading state.
void TimeManager::CheckShouldLoad() {
    if (hasPulledTime && cloudDataPulled && boardManager) boardManager->SetLoading(false, "");
}

// Shared by a failed time fetch and a failed configuration. The managers are optional where they
// are tested; the singletons are expected to exist.
void TimeManager::DisableInternetFunctionality() {
    if (dailyManager) dailyManager->DisableFunctionality();
    TownOverlayManager::Instance()->DisableTownOverlay();
    PotionBonusManager::Instance()->SetBonusesActive(false);
    if (masterShopManager) masterShopManager->DisableFeatureUI();
    EnergyManager::Instance()->DisableFunctionality();
}

bool TimeManager::IsUpdateForced(const std::string& local, const std::string& remote) {
    // Only a local version ending in b or r can be forced to update.
    if (local.empty() || (local.back() != 'b' && local.back() != 'r')) return false;
    const std::optional<float> l = VersionValue(local);
    const std::optional<float> r = VersionValue(remote);
    // A version that does not read as a number forces nothing.
    if (!l || !r) return false;
    const float diff = *r - *l;
    // A remote version more than 0.01 ahead always forces: "1.030r" against "1.050r" differs by
    // 0.02. A remote version that is behind gives a negative difference and forces nothing, here
    // or below.
    if (static_cast<double>(diff) > 0.01) return true;
    // Smaller steps force only when the second decimal changes. "1.039r" against "1.041r" is 0.002
    // ahead but turns the 3 at index 3 into a 4, so it forces; "1.030r" against "1.035r" keeps the
    // 3 and does not.
    return *l < *r && local.size() > 3 && remote.size() > 3 && local[3] != remote[3];
}

void TimeManager::FailConfig(const std::string& text) {
    DisableInternetFunctionality();
    if (boardManager) boardManager->SetLoading(true, text);
    StartReconnect();
}

void TimeManager::SetData(const services::ConfigResponse& response) {
    // Only DecodePayloads raises the flag again, so each early return below keeps CheckShouldLoad
    // from lifting the loading state.
    cloudDataPulled = false;
    switch (response.origin) {
        // Cached and default values are not used even though they are there: without a remote
        // answer the game counts as offline and tries again.
        case services::ConfigOrigin::CACHED:
            engine::Debug::Log("No settings loaded this session; using cached values from a previous session.");
            FailConfig(NO_NETWORK_TEXT);
            return;
        case services::ConfigOrigin::DEFAULT:
            engine::Debug::Log("No settings loaded this session; using default values.");
            FailConfig(NO_NETWORK_TEXT);
            return;
        case services::ConfigOrigin::REMOTE: break;
        default: return;
    }
    engine::Debug::Log("New settings loaded this session; update values accordingly.");
    const std::string remoteVersion = Config().GetString(VERSION_KEY);
    // The version doubles as a sign of life: a remote answer without one is shown as the server
    // being down.
    if (remoteVersion.empty()) {
        FailConfig(SERVER_DOWN_TEXT);
        return;
    }
    // Returns before any payload is decoded and without a reconnect, so the board is not released
    // while the panel asks for the update.
    if (IsUpdateForced(versionNumber, remoteVersion)) {
        if (ForceUpdatePanel) ForceUpdatePanel->SetActive(true);
        return;
    }
    if (ForceUpdatePanel) ForceUpdatePanel->SetActive(false);
    DecodePayloads();
}

// Each payload is checked on its own and replaces the stored one only when it reads well, so one
// bad value does not hold back the others. The stored payloads, new or from an earlier fetch, are
// then passed on.
void TimeManager::DecodePayloads() {
    services::RemoteConfig& rc = Config();
    if (auto j = DecodePayload(CALENDAR_KEY, rc.GetString(CALENDAR_KEY))) {
        std::string why;
        // A trial read whose result is dropped; the text is kept and read again when it is handed
        // to the calendar below.
        if (ReadCalendarData(j->dump(), &why))
            calendarPayload = j->dump();
        else
            engine::Debug::LogWarning(std::string("Warning: the remote value ") + CALENDAR_KEY + " could not be read (" + why +
                                      "); the last good one stays in force");
    }
    if (auto j = DecodePayload(WEEKLY_EVENTS_KEY, rc.GetString(WEEKLY_EVENTS_KEY))) {
        try {
            WeeklyEvents week;
            j->get_to(week);
            // Read into a local first, so a week with the wrong number of days is thrown to the
            // handler below and the earlier week stays as it was.
            if (week.EventLists.size() != static_cast<size_t>(C::WEEK_DAYS_LENGTH))
                throw std::runtime_error("the week does not have 7 days");
            weeklyEventsPayload = week;
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string("Warning: the remote value ") + WEEKLY_EVENTS_KEY + " could not be read (" +
                                      e.what() + "); the last good one stays in force");
        }
    }
    // Checked only for being a JSON record; its fields are not looked at here, unlike those of the
    // other payloads.
    if (auto j = DecodePayload(MASTER_SHOP_KEY, rc.GetString(MASTER_SHOP_KEY))) masterShopPayload = j->dump();
    if (auto j = DecodePayload(CODE_REWARDS_KEY, rc.GetString(CODE_REWARDS_KEY))) {
        std::string why;
        if (ReadCodeRewards(j->dump(), &why))
            codeRewardsPayload = j->dump();
        else
            engine::Debug::LogWarning(std::string("Warning: the remote value ") + CODE_REWARDS_KEY + " could not be read (" + why +
                                      "); the last good one stays in force");
    }
    // Raised even when every payload above was unreadable: bad content alone does not keep the
    // player on the loading state.
    cloudDataPulled = true;
    CheckShouldLoad();
    if (dailyManager && calendarPayload)
        if (auto month = ReadCalendarData(*calendarPayload)) dailyManager->SetCalendarDataFromServer(*month);
    if (crm && codeRewardsPayload)
        if (auto codes = ReadCodeRewards(*codeRewardsPayload)) crm->LoadCurrentRewards(*codes);
    // A waiter from an earlier configuration may still be waiting for the time. It is stopped, or
    // its older data would be delivered as well.
    if (waitToSendEventData.running()) waitToSendEventData.Stop();
    waitToSendEventData = {};
    // Without a good featured-offer payload the shop still gets a fresh one: the colossal potion at
    // index 0 and no chests.
    waitToSendEventData = StartCoroutine(WaitForTimeData(weeklyEventsPayload, masterShopPayload.value_or("{}")));
}

// The arguments are taken by value because the coroutine can wait over many frames, after its
// caller has returned.
engine::Routine TimeManager::WaitForTimeData(std::optional<WeeklyEvents> data, std::string masterShopData) {
    while (!hasPulledTime) co_await engine::NextFrame{};
    // The weekday comes from the last fetched time, which OnTimeFetched sets in the same call that
    // raises hasPulledTime.
    if (data) TownOverlayManager::Instance()->SetOverlayDataFromConfig(*data, LastUTCSavedTime.DayOfWeek());
    if (masterShopManager) masterShopManager->SetLimitedTimeOffersFromServer(masterShopData);
    waitToSendEventData = {};
}

void TimeManager::Update() {
    // Between fetches the clock advances by frame time and does not read the device's clock.
    // LastUTCSavedTime is not moved here, so a save records the time of the last fetch, not the
    // running one.
    if (hasPulledTime)
        CurrentUTCUpdatedTime =
            CurrentUTCUpdatedTime.AddMilliseconds(static_cast<double>(engine::Time::deltaTime()) * C::CONVERT_TICKS_TO_MILLIS);
    if (engine::Application::isDeveloperMode() && engine::Input::GetKeyDown(engine::KeyCode::Escape)) ToggleDebugPanel();
}

void TimeManager::LoadTimeManagerData(const TimeSensitiveSaveData& data) {
    // The whole record is kept because SaveTimeManagerData starts from it and falls back on it.
    loadedTimeData = data;
    timeHeldSinceLoad_ = false;
    if (dailyManager) {
        DailiesSaveLoadData daily;
        try {
            // An empty calendar row is not an error: the calendar is simply loaded with default
            // data.
            if (!data.dailyData.empty()) data.dailyData.get_to(daily);
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string("Warning: the calendar row of the time record could not be read (") + e.what() +
                                      "); the calendar starts afresh");
        }
        dailyManager->LoadDailyData(daily);
    }
    if (auto* quests = engine::Object::FindObjectOfType<QuestManager>()) quests->LoadQuestTimeData(ReadQuestTime(data.questData));
    PotionBonusManager::Instance()->LoadPotionBonusData(data.potionData);
    if (masterShopManager) masterShopManager->LoadSaleRow(data.saleData);
    EnergyManager::Instance()->LoadEnergyData(data.energyData);
    // The stored shift is kept apart from the active one, so that a player's save writes it back
    // unchanged although it is not applied.
    storedDays_ = data.days;
    storedHours_ = data.hours;
    storedMinutes_ = data.minutes;
    // A shifted clock is a developer's tool: a stored shift must not move a player's day.
    const bool developer = engine::Application::isDeveloperMode();
    DEBUG_DAYS = developer ? data.days : 0;
    DEBUG_HOURS = developer ? data.hours : 0;
    DEBUG_MINUTES = developer ? data.minutes : 0;
    LastUTCSavedTime = FromJsonDate(data.lastLoggedTime);
    // The record holds unshifted time, so the shift is added again: a stored Monday 10:00 with one
    // debug day becomes Tuesday 10:00. A stored zero is left alone, because OnTimeFetched
    // recognises a first run by comparing with the exact epoch.
    if (data.lastLoggedTime.value != 0) LastUTCSavedTime = LastUTCSavedTime + DeveloperOffset();
}

TimeSensitiveSaveData TimeManager::SaveTimeManagerData() const {
    if (!timeHeldSinceLoad_) {
        // Never brought up to date with server time: stored as loaded, but for energy paid or
        // added meanwhile (a run played offline still pays; nothing was recharged to count twice).
        TimeSensitiveSaveData d = loadedTimeData;
        if (EnergyManager::HasInstance()) d.energyData = EnergyManager::Instance()->SaveEnergyData();
        return d;
    }
    try {
        // Starting from the loaded record keeps the calendar, quest and sale rows when their
        // manager is not present; a default record would wipe them.
        TimeSensitiveSaveData d = loadedTimeData;
        d.energyData = EnergyManager::Instance()->SaveEnergyData();
        if (dailyManager) d.dailyData = nlohmann::ordered_json(dailyManager->SaveDailyData());
        d.potionData = PotionBonusManager::Instance()->SavePotionBonusData();
        if (auto* quests = engine::Object::FindObjectOfType<QuestManager>()) d.questData = quests->SaveQuestTimeData();
        if (masterShopManager) d.saleData = masterShopManager->SaveSaleRow();
        // Takes off the shift that fetching or loading added. Saved with it, the time would be
        // shifted a second time on the next load.
        d.lastLoggedTime = ToJsonDate(LastUTCSavedTime - DeveloperOffset());
        const bool developer = engine::Application::isDeveloperMode();
        d.minutes = developer ? DEBUG_MINUTES : storedMinutes_;
        d.hours = developer ? DEBUG_HOURS : storedHours_;
        d.days = developer ? DEBUG_DAYS : storedDays_;
        return d;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Error: the time record could not be made: ") + e.what());
        // If a row cannot be built, the whole record is returned as it was loaded, not a mixture
        // of old and new rows.
        return loadedTimeData;
    }
}

void TimeManager::CloseApplicationAndLoadStore() { services::Services::Review().OpenStorePage(services::Services::Settings().storeLink); }

void TimeManager::OpenDiscord() { engine::Application::OpenURL(services::Services::Settings().chatLink); }

void TimeManager::ToggleDebugPanel() {
    if (DebugPanel) DebugPanel->SetActive(!DebugPanel->activeSelf());
}

// The running clock and the counter move together. With the clock alone, the next fetch would undo
// the step; with the counter alone, nothing would change until that fetch.
void TimeManager::DebugAdd1Day() {
    CurrentUTCUpdatedTime = CurrentUTCUpdatedTime.AddDays(1);
    ++DEBUG_DAYS;
}
void TimeManager::DebugAdd1Hour() {
    CurrentUTCUpdatedTime = CurrentUTCUpdatedTime.AddHours(1);
    ++DEBUG_HOURS;
}
void TimeManager::DebugAdd1Minute() {
    CurrentUTCUpdatedTime = CurrentUTCUpdatedTime.AddMinutes(1);
    ++DEBUG_MINUTES;
}

// --- the save component ------------------------------------------------------------------------

namespace {
// A manager on the same object is preferred; the shared instance serves a save component placed
// elsewhere.
TimeManager* ManagerOf(const engine::Component& row) {
    if (auto* here = row.GetComponent<TimeManager>()) return here;
    return TimeManager::Instance();
}
}  // namespace

void TimeManagerSaveLoad::Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    std::optional<TimeSensitiveSaveData> data = SaveLoad<TimeSensitiveSaveData>::Load(folder, file);
    // With no record the manager is still loaded, using a default one, so the features it feeds
    // are set up on a first run too.
    ManagerOf(*this)->LoadTimeManagerData(data ? *data : TimeSensitiveSaveData{});
}

void TimeManagerSaveLoad::Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) {
    const TimeSensitiveSaveData d = ManagerOf(*this)->SaveTimeManagerData();
    // A cloud save does not touch the local file, and without an installed cloud store it writes
    // nothing.
    if (isCloudSave) {
        if (CloudSaveStore* cloud = CloudSaveStore::Installed())
            cloud->SetString(SaveFileTable::CloudKey(file), SaveLoad<TimeSensitiveSaveData>::SaveToCloud(d));
        return;
    }
    SaveLoad<TimeSensitiveSaveData>::Save(d, folder, file);
}

// Packs the state a save would write at this moment; the folder and file passed in are not read.
std::optional<ByteBuffer> TimeManagerSaveLoad::GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames) {
    return SaveLoad<TimeSensitiveSaveData>::ConfigureBugReportData(ManagerOf(*this)->SaveTimeManagerData());
}

void TimeManagerSaveLoad::LoadInTutorialData(SaveLoadFileNames, const std::string&) {
    engine::Debug::LogError("Error: Currently not implemented for the tutorial");
}

}  // namespace game
