#pragma once
// Rewarded video adverts of one placement: a caller's reward runs only after the player watched the
// advert to the end. Lives through every scene change; a second copy removes itself.
#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"
#include "services/Adverts.h"

namespace game {

class AdManager : public Singleton<AdManager> {
public:
    static constexpr const char* PLACEMENT = "rewardedVideo";
    static constexpr const char* ERROR_ALREADY_LOADING = "<color=red>Error:</color> Already loading ad please wait.";
    static constexpr const char* ERROR_NOT_INITIALIZED = "<color=red>Error:</color> Ads not initialized!";
    static constexpr const char* ERROR_NOT_READY = "<color=red>Error:</color> Ad is not ready yet. Try again soon.";
    static constexpr const char* ERROR_NO_CALLBACK = "<color=red>Error:</color> Interal error.";
    static constexpr const char* ERROR_SKIPPED = "<color=red>Error:</color> User skipped ad. Please finish ad to receieve reward.";
    static constexpr const char* ERROR_UNKNOWN_END = "<color=red>Error:</color> Internal Error.";

    /// The advertising service's game identifier of this platform (a service setting).
    std::string gameId;
    std::string _adUnitId = PLACEMENT;
    /// The service's test mode; off once started.
    bool testMode = true;
    /// The reward of the advert being shown; empty otherwise.
    std::function<void()> currentCallback;
    /// The running wait for a loaded advert.
    engine::CoroutineHandle attemptToLoadAd;
    bool adLoaded = false;

    // Scene parts.
    engine::Ref<engine::GameObject> loadingAd;
    engine::Ref<engine::GameObject> errorPanel;
    engine::Ref<engine::Text> errorText;
    engine::Ref<engine::GameObject> ageComplianceCanvas;

    /// Shows a rewarded advert and runs `callback` once, only after a completed view; every
    /// failure shows the error box and never calls back.
    void ShowRewardedVideo(std::function<void()> callback);
    /// The error box's close button.
    void DisableErrorPanel();
    /// The age question's answer; sent with the next start of the service.
    void InitialSetUserAge(bool aboveOr18);
    /// Start the service again as at creation (now, or one frame later).
    void checkATTiOS();
    void waitForATT();

    // The service's callbacks.
    void OnAdLoaded(const std::string& placement);
    void OnAdFailedToLoad(const std::string& placement, const std::string& error, const std::string& message);
    void OnShowFailure(const std::string& placement, const std::string& error, const std::string& message);
    void OnShowStart(const std::string& placement);
    void OnShowClick(const std::string& placement);
    void OnShowComplete(const std::string& placement, services::ShowCompletionState state);
    void OnInitializationComplete();
    void OnInitializationFailed(const std::string& error, const std::string& message);

protected:
    void Awake() override;

private:
    void InitializeAds();
    void LoadAd();
    void ShowError(const std::string& text);
    engine::Routine WaitForLoadedAd();
    engine::Routine ShowErrorNextFrame(std::string text);
    engine::Routine InitializeNextFrame();
    void SetLoadingShown(bool shown);
};

}  // namespace game
