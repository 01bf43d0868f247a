#pragma once
// The splash: learns from the local player record whether this device holds a save and which
// account wrote it, starts the cloud-save service, and once the service has started takes one of
// four roads: wipe a test save and quit, warn that another account is signed in, restore the
// signed-in account's cloud copy into local files, or simply go on to the title.
#include <optional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"
#include "game/persistence/JsonRecord.h"

namespace game {

class SplashVideo;
class SaveLoadManager;

/// What the splash reads of the player record: who saved it and with which version.
struct SavedPlayerIdentity {
    std::string playerUserID;
    std::string playerAccountID;
    std::string currentAppVersion = "1.030r";
};
SAVE_RECORD_JSON(SavedPlayerIdentity, playerUserID, playerAccountID, currentAppVersion)

class SplashScreenAutoCloudLoad : public engine::Component {
public:
    /// Seconds after the video before the title loads.
    static constexpr float AFTER_VIDEO_SECONDS = 0.2f;
    static constexpr float QUIT_DELAY_SECONDS = 0.5f;

    bool hasLocalData = true;
    bool isBetaTester = false;
    std::string currentPlayerID;
    /// The stored account identifier (records written before it was kept have none).
    std::string currentPlayerAccountID;
    engine::Ref<engine::GameObject> SignInWarningMessage;
    engine::Ref<engine::Text> UsernameLoggedIn;
    engine::Ref<SplashVideo> splashVideo;
    /// The scene's save manager, if it has one (its lock is set before a test save is wiped).
    engine::Ref<SaveLoadManager> saveManager;
    /// Shown when a downloaded cloud copy could not be restored.
    engine::Ref<engine::Text> restoreFailedText;

    void AttemptToLoadCloudData();
    void SignInWarningChoice(bool signOut);
    void AttemptNewSignIn(bool signedIn);
    void OnDataStringLoaded(const std::optional<std::string>& dataString);

    /// The scene the splash has asked for, "" before.
    const std::string& sceneRequested() const { return sceneRequested_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine LoadSceneAfterSplash(std::string scene);
    engine::Routine WaitToQuit();

    int startFinished_ = -1;
    std::string sceneRequested_;
};

}  // namespace game
