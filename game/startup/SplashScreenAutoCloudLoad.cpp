/*
 * Decides at start-up whether to go to the title, fetch a cloud copy, stop on an account warning
 * or wipe a test save. Awake reads the local player record and starts the service, and the
 * service's start event leads to AttemptToLoadCloudData, which picks the road. The warning's two
 * answers change either the sign-in or the local files and then enter that same decision again.
 * The title is reached through LoadSceneAfterSplash, which accepts one request.
 */
#include "game/startup/SplashScreenAutoCloudLoad.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/AllGameConstants.h"
#include "game/core/HelperFunctions.h"
#include "game/persistence/CloudSaveAdapter.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/startup/CloudRestore.h"
#include "game/startup/SplashVideo.h"
#include "services/Services.h"

namespace game {

namespace {

constexpr auto PERSISTENT = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;
constexpr auto TEMP = SaveLoadFolderNames::TEMP_DATA_FOLDER;
constexpr const char* TITLE_SCENE = "TitleScene";
constexpr const char* PLAYER_KEY = "PLAYER_SAVE_DATA";

// The letter r anywhere in the text counts as a release, so "1.030r" passes and "1.030b" does not.
bool IsReleaseVersion(const std::string& version) { return version.find('r') != std::string::npos; }

}  // namespace

void SplashScreenAutoCloudLoad::Awake() {
    auto record = SaveLoad<SavedPlayerIdentity>::Load(PERSISTENT, SaveLoadFileNames::PLAYER_SAVE_DATA);
    hasLocalData = record.has_value();
    isBetaTester = record && !IsReleaseVersion(record->currentAppVersion);
    // A test save leaves both identity strings empty, since its owner is not compared with the
    // signed-in account.
    if (record && !isBetaTester) {
        currentPlayerID = record->playerUserID;
        currentPlayerAccountID = record->playerAccountID;
    }
    CloudSaveAdapter::Instance().Install();
    services::Services::Game().Start(true, true, false);
}

void SplashScreenAutoCloudLoad::OnEnable() {
    startFinished_ = services::Services::Game().startFinished.AddListener([this] { AttemptToLoadCloudData(); });
}

void SplashScreenAutoCloudLoad::OnDisable() {
    // An index of -1 means no listener is registered, so disabling twice removes nothing the
    // second time.
    if (startFinished_ >= 0) services::Services::Game().startFinished.RemoveListener(startFinished_);
    startFinished_ = -1;
}

void SplashScreenAutoCloudLoad::AttemptToLoadCloudData() {
    auto& account = services::Services::Game();
    bool signedIn = account.IsSignedIn();
    // The wipe needs a signed-in account. A test save on a signed-out device still counts as local
    // data and goes on to the title below.
    if (isBetaTester && signedIn) {
        services::Services::Cloud().DeleteCloudCopy({});
        SaveLoadFiles::DeleteAllSaveDataInFolder(PERSISTENT);
        SaveLoadFiles::DeleteAllSaveDataInFolder(TEMP);
        if (auto* manager = saveManager.get()) manager->AssureSaveDataIsNotSaved();
        StartCoroutine(WaitToQuit());
        return;
    }
    // The cloud copy is fetched when somebody is signed in and the device has no player record.
    // With a local record, the signed-in account is first checked against the identity read in
    // Awake.
    if (!signedIn || hasLocalData) {
        if (signedIn && !HelperFunctions::IsValidCloudUser(currentPlayerID, account.PlayerDisplayName(), account.PlayerId(),
                                                          false, currentPlayerAccountID)) {
            if (auto* label = UsernameLoggedIn.get()) label->SetText(currentPlayerID);
            if (auto* warning = SignInWarningMessage.get()) warning->SetActive(true);
            // No scene is requested here, so the splash stays up until SignInWarningChoice is
            // called.
            return;
        }
        StartCoroutine(LoadSceneAfterSplash(TITLE_SCENE));
        return;
    }
    engine::Debug::Log("Loading Cloud Data...");
    // The answer may arrive after the splash is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<SplashScreenAutoCloudLoad> self(this);
    CloudSaveAdapter::Instance().LoadDataString([self](std::optional<std::string> data) {
        if (auto* splash = self.get()) splash->OnDataStringLoaded(data);
    });
}

void SplashScreenAutoCloudLoad::SignInWarningChoice(bool signOut) {
    if (auto* warning = SignInWarningMessage.get()) warning->SetActive(false);
    auto& account = services::Services::Game();
    if (signOut) {
        account.SignOut();
        engine::Ref<SplashScreenAutoCloudLoad> self(this);
        account.SignIn(false, [self](bool signedIn) {
            if (auto* splash = self.get()) splash->AttemptNewSignIn(signedIn);
        });
        return;
    }
    // Keeping the local session means giving up the other account's save: tutorial progress and
    // settings stay, and the temporary folder goes too.
    SaveLoadFiles::DeleteAllFilesExceptParams(PERSISTENT, {SaveLoadFileNames::TUTORIAL_PROGRESS_DATA, SaveLoadFileNames::SETTINGS_SAVE_DATA});
    SaveLoadFiles::DeleteAllSaveDataInFolder(TEMP);
    // Without this the next attempt would compare the same stored identity again and bring the
    // warning back instead of loading the cloud copy.
    hasLocalData = false;
    AttemptToLoadCloudData();
}

// The result is not used because the decision asks the service itself. If the sign-in failed, the
// signed-out road leads to the title with the local save untouched.
void SplashScreenAutoCloudLoad::AttemptNewSignIn(bool) { AttemptToLoadCloudData(); }

void SplashScreenAutoCloudLoad::OnDataStringLoaded(const std::optional<std::string>& dataString) {
    if (dataString && !dataString->empty()) {
        auto set = CloudSaveAdapter::Instance().ReplaceLocalDataGetGameData(*dataString);
        std::optional<SavedPlayerIdentity> player;
        if (set) {
            // A damaged record is logged and leaves player empty, so nothing is restored and the
            // title still loads.
            try {
                player = SaveLoad<SavedPlayerIdentity>::LoadTutorialData(set->Get(PLAYER_KEY));
            } catch (const std::exception& e) {
                engine::Debug::LogWarning(std::string("Warning: the cloud copy holds no readable player record: ") + e.what());
            }
        }
        if (set && player) {
            if (IsReleaseVersion(player->currentAppVersion)) {
                std::string failure;
                if (!CloudRestore::AssignLocalDataFromCloudData(*set, &failure)) {
                    if (auto* label = restoreFailedText.get()) {
                        label->SetText("<color=red>Error:</color> the cloud save could not be restored (" + failure + ").");
                        label->gameObject()->SetActive(true);
                    }
                }
            } else {
                // Written by a test build: it is removed, not restored.
                services::Services::Cloud().DeleteCloudCopy({});
            }
        }
    }
    // Missing data, a failed restore and a successful one all end here, so a cloud problem does
    // not hold the player on the splash.
    StartCoroutine(LoadSceneAfterSplash(TITLE_SCENE));
}

// The first request wins and later ones end at once. The name is taken by value because the
// coroutine outlives the caller's argument.
engine::Routine SplashScreenAutoCloudLoad::LoadSceneAfterSplash(std::string scene) {
    if (!sceneRequested_.empty()) co_return;
    sceneRequested_ = scene;
    SplashVideo* video = splashVideo.get();
    // A missing clip or a speed of zero or less counts as no length, which also avoids dividing by
    // zero. A 2 second clip at speed 1 waits 2.2 seconds in all.
    float length = video && video->playbackSpeed > 0.0f ? video->length / video->playbackSpeed : 0.0f;
    co_await engine::WaitForSecondsRealtime{length + AFTER_VIDEO_SECONDS};
    // Looked up again because the clip may have been destroyed during the wait.
    if (auto* v = splashVideo.get()) v->Stop();
    co_await engine::NextFrame{};
    engine::Engine::Current().scenes().LoadSceneAsync(scene);
}

engine::Routine SplashScreenAutoCloudLoad::WaitToQuit() {
    co_await engine::WaitForSecondsRealtime{QUIT_DELAY_SECONDS};
    engine::Application::Quit();
}

}  // namespace game
