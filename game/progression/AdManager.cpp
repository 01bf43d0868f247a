/*
 * Runs rewarded adverts from service setup to the player's reward. InitializeAds registers the
 * callbacks, and a finished setup loads the first advert. ShowRewardedVideo stores the reward
 * callback and starts a coroutine that waits for adLoaded and then shows the advert;
 * OnShowComplete ends the attempt, requests the next advert and runs the reward if the advert was
 * completed. Errors go through ShowError, which brings up the panel a frame later.
 */
#include "game/progression/AdManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/AllGameConstants.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/settings/SettingsManager.h"
#include "services/Services.h"

namespace game {

namespace {
constexpr const char* INIT_FAILED_TEXT = "Advertising service initialization failed";
}  // namespace

void AdManager::Awake() {
    // A second copy removes itself before setup, so it doesn't initialize the service again or
    // register its own callbacks. The first one lives on across scene changes.
    if (Instance() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    engine::Object::DontDestroyOnLoad(gameObject());
    testMode = false;
    InitializeAds();
}

void AdManager::InitializeAds() {
    // This build takes the general platform path: privacy metadata and the age question.
    services::Adverts& ads = services::Services::Ads();
    gameId = services::Services::Settings().advertGameIdA;
    _adUnitId = PLACEMENT;
    ads.SetMetaData("privacy", "mode", "mixed");
    // Through the property: a tutorial scene answers for the player and asks nothing.
    USER_AGE age = SettingsManager::Instance()->UserAge();
    if (age == USER_AGE::UNSET && ageComplianceCanvas) ageComplianceCanvas->SetActive(true);
    ads.SetMetaData("user", "nonbehavioral", age == USER_AGE::UNDER_18 ? "true" : "false");

    // The service may answer after this manager is gone (a test world torn down): weak handles.
    engine::Ref<AdManager> self(this);
    services::AdvertListener listener;
    listener.initializationComplete = [self] { if (auto* m = self.get()) m->OnInitializationComplete(); };
    listener.initializationFailed = [self](const std::string& e, const std::string& msg) { if (auto* m = self.get()) m->OnInitializationFailed(e, msg); };
    listener.loaded = [self](const std::string& p) { if (auto* m = self.get()) m->OnAdLoaded(p); };
    listener.failedToLoad = [self](const std::string& p, const std::string& e, const std::string& msg) { if (auto* m = self.get()) m->OnAdFailedToLoad(p, e, msg); };
    listener.showFailed = [self](const std::string& p, const std::string& e, const std::string& msg) { if (auto* m = self.get()) m->OnShowFailure(p, e, msg); };
    listener.showStarted = [self](const std::string& p) { if (auto* m = self.get()) m->OnShowStart(p); };
    listener.showClicked = [self](const std::string& p) { if (auto* m = self.get()) m->OnShowClick(p); };
    listener.showComplete = [self](const std::string& p, services::ShowCompletionState s) { if (auto* m = self.get()) m->OnShowComplete(p, s); };
    // Comes after the metadata calls, so the service has the privacy and age settings when it
    // starts, and after the listener is filled, because the listener is moved away here.
    ads.Initialize(gameId, testMode, std::move(listener));
}

void AdManager::LoadAd() { services::Services::Ads().Load(_adUnitId); }

void AdManager::ShowRewardedVideo(std::function<void()> callback) {
    SetLoadingShown(true);
    if (attemptToLoadAd.running()) {
        // The first request keeps its callback and its wait.
        engine::Debug::Log("Already attempting to load ad error!");
        ShowError(ERROR_ALREADY_LOADING);
        return;
    }
    // This return comes before the callback is stored, so a request made too early is dropped and
    // its reward isn't run later.
    if (!services::Services::Ads().IsInitialized()) {
        ShowError(ERROR_NOT_INITIALIZED);
        SetLoadingShown(false);
        return;
    }
    // Stored before the coroutine starts, because an advert that is already loaded is shown
    // without waiting a frame.
    currentCallback = std::move(callback);
    attemptToLoadAd = StartCoroutine(WaitForLoadedAd());
}

engine::Routine AdManager::WaitForLoadedAd() {
    float waited = 0.0f;
    // Time is added once per frame: with a limit of 3 seconds, say, and frames of half a second,
    // the wait ends after six frames.
    while (!adLoaded && waited < AllGameConstants::MAX_TIME_TO_WAIT_FOR_AD) {
        co_await engine::NextFrame{};
        waited += engine::Time::deltaTime();
    }
    // The loop can end for either reason, so the flag decides, not the time. An advert that
    // arrives on the last frame is still shown.
    if (adLoaded) {
        services::Services::Ads().Show(_adUnitId);
    } else {
        engine::Debug::Log("Rewarded video is not ready at the moment! Please try again later!");
        SetLoadingShown(false);
        ShowError(ERROR_NOT_READY);
    }
}

void AdManager::DisableErrorPanel() {
    if (errorPanel) errorPanel->SetActive(false);
}

void AdManager::InitialSetUserAge(bool aboveOr18) {
    SettingsManager::Instance()->SetUserAge(aboveOr18 ? USER_AGE::OVER_OR_18 : USER_AGE::UNDER_18);
    // Stored now: a game that ends without its quit save must not ask again.
    if (auto* saves = engine::Object::FindObjectOfType<SaveLoadManager>()) saves->SaveFileNow(SaveLoadFileNames::SETTINGS_SAVE_DATA);
}

void AdManager::checkATTiOS() { InitializeAds(); }

void AdManager::waitForATT() { StartCoroutine(InitializeNextFrame()); }

engine::Routine AdManager::InitializeNextFrame() {
    co_await engine::NextFrame{};
    InitializeAds();
}

void AdManager::OnAdLoaded(const std::string& placement) {
    // Other placements don't count. The flag stays set until a show completes, so an advert loaded
    // early serves a later request.
    if (placement == _adUnitId) adLoaded = true;
}

void AdManager::OnAdFailedToLoad(const std::string& placement, const std::string& error, const std::string& message) {
    ShowError("<color=red>Error:</color>Error loading Ad Unit " + placement + ": " + error + " - " + message);
}

void AdManager::OnShowFailure(const std::string& placement, const std::string& error, const std::string& message) {
    ShowError("<color=red>Error:</color>Error showing Ad Unit " + placement + ": " + error + " - " + message);
}

void AdManager::OnShowStart(const std::string&) {}
void AdManager::OnShowClick(const std::string&) {}

void AdManager::OnShowComplete(const std::string& placement, services::ShowCompletionState state) {
    SetLoadingShown(false);
    // The attempt is over before any reward runs, so a reward that asks for another advert
    // starts a fresh attempt instead of having its callback wiped afterwards.
    std::function<void()> callback = std::move(currentCallback);
    currentCallback = nullptr;
    // Cleared before LoadAd, not after it: a load that answered at once would set the flag, and
    // clearing it then would make the next request wait for an advert it already has.
    adLoaded = false;
    LoadAd();
    if (placement != _adUnitId) return;
    switch (state) {
        // The reward runs for this state alone; a skipped or otherwise ended advert shows an error
        // and the callback is discarded.
        case services::ShowCompletionState::COMPLETED:
            if (callback) {
                callback();
            } else {
                engine::Debug::LogError("Error no callback - show internal error");
                ShowError(ERROR_NO_CALLBACK);
            }
            break;
        case services::ShowCompletionState::SKIPPED: ShowError(ERROR_SKIPPED); break;
        default:
            ShowError(ERROR_UNKNOWN_END);
            engine::Debug::LogWarning("The ad did not finish due to an error.");
            break;
    }
}

// Loading waits for setup to finish, and starts before any request so that an advert may be ready
// when the player asks.
void AdManager::OnInitializationComplete() { LoadAd(); }

void AdManager::OnInitializationFailed(const std::string& error, const std::string& message) {
    ShowError(std::string("<color=red>Error:</color>") + INIT_FAILED_TEXT + ": " + error + " - " + message);
}

void AdManager::ShowError(const std::string& text) { StartCoroutine(ShowErrorNextFrame(text)); }

// The text is taken by value because the coroutine resumes after its caller has returned; a
// reference to a temporary message would no longer be valid.
engine::Routine AdManager::ShowErrorNextFrame(std::string text) {
    co_await engine::NextFrame{};
    if (errorText) errorText->SetText(text);
    if (errorPanel) errorPanel->SetActive(true);
    // Hiding the loading display here covers callers that only report an error, such as a failed
    // show.
    SetLoadingShown(false);
}

void AdManager::SetLoadingShown(bool shown) {
    if (loadingAd) loadingAd->SetActive(shown);
}

}  // namespace game
