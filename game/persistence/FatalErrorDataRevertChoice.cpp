/*
 * Runs the choice between keeping and discarding local saves after a fatal error. Awake sets
 * whether the cloud button can be pressed from the sign-in state, and LoadDataDecision deletes
 * files and quits.
 */
#include "game/persistence/FatalErrorDataRevertChoice.h"

#include "engine/core/Application.h"
#include "game/persistence/SaveLoadFiles.h"
#include "services/Services.h"

namespace game {

void FatalErrorDataRevertChoice::Awake() {
    auto& account = services::Services::Game();
    if (account.IsSignedIn()) {
        SignInCallback(true);
        return;
    }
    // The button stays disabled until the sign-in callback reports success.
    SignInCallback(false);
    engine::Ref<FatalErrorDataRevertChoice> self(this);
    account.Start(true, true, false);
    account.SignIn(false, [self](bool signedIn) {
        if (auto* screen = self.get()) screen->SignInCallback(signedIn);
    });
}

void FatalErrorDataRevertChoice::SignInCallback(bool signIn) {
    if (auto* button = cloudSaveButton.get()) button->SetInteractable(signIn);
}

void FatalErrorDataRevertChoice::LoadDataDecision(int decision) {
    // The temporary folder is emptied for either decision; a nonzero one also clears the
    // persistent folder except tutorial progress and settings.
    SaveLoadFiles::DeleteAllSaveDataInFolder(SaveLoadFolderNames::TEMP_DATA_FOLDER);
    if (decision != 0) {
        SaveLoadFiles::DeleteAllFilesExceptParams(SaveLoadFolderNames::PERSISTENT_DATA_FOLDER,
                                                  {SaveLoadFileNames::TUTORIAL_PROGRESS_DATA, SaveLoadFileNames::SETTINGS_SAVE_DATA});
    }
    engine::Application::Quit();
}

}  // namespace game
