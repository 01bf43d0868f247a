#pragma once
// The town's side of the cloud copy: the upload after a course run, the account check while the
// town is open, and the choice screen when the device's copy and the cloud copy have diverged,
// with one slot per side showing that copy's character, equipment, gold, gems, play time, last
// save and level.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"
#include "game/items/PlayerSaveRecords.h"
#include "game/persistence/CloudSaveAdapter.h"
#include "game/persistence/RequiresSaveLoad.h"

namespace game {

class DisplayItemInfo;
class FriendlySpriteLayering;
class PlayerObject;
class XPLoadingBarUI;

/// One side of the choice: that copy's player record as a player would recognise it.
class CloudSaveUI : public engine::Component {
public:
    static constexpr int SLOT_COUNT = 8;
    std::array<DisplayItemInfo*, SLOT_COUNT> InventorySlots{};
    /// Marks, one per slot, that the slot wears a look over its item.
    std::array<engine::GameObject*, SLOT_COUNT> CosmeticMarks{};
    XPLoadingBarUI* xpBar = nullptr;
    FriendlySpriteLayering* fsl = nullptr;
    engine::GameObject* DisableButtonText = nullptr;
    engine::Button* remoteButton = nullptr;
    engine::Text* GoldText = nullptr;
    engine::Text* GemText = nullptr;
    engine::Text* TimePlayed = nullptr;
    engine::Text* LastSavedDate = nullptr;
    engine::Text* LastSavedDataTitle = nullptr;
    engine::Text* TimePlayedTitle = nullptr;
    int pLevel = 1;
    int64_t pXP = 0;

    /// `timeplayed` in seconds; `lasttimesaved` shown as it is.
    void SetSlotData(const PlayerSaveLoad& playerData, double timeplayed, const std::string& lasttimesaved, bool doVersionsMatch);
    void HandleXP(int currentLevel, int64_t XP);
    /// Whole days, hours and minutes: "1d 2h 3m".
    static std::string FormatPlayTime(double seconds);
    const PlayerObject* DisplayedPlayer() const { return display_.get(); }

protected:
    void OnEnable() override;

private:
    std::shared_ptr<PlayerObject> display_;
    bool xpShown_ = false;
};

class CloudSaveMergeUIManager : public Singleton<CloudSaveMergeUIManager> {
public:
    engine::GameObject* ConflictCanvas = nullptr;
    engine::GameObject* ScreenBlocker = nullptr;
    engine::GameObject* ConfirmationUI = nullptr;
    engine::GameObject* SignInIssue = nullptr;
    CloudSaveUI* localDataUI = nullptr;
    CloudSaveUI* remoteDataUI = nullptr;
    engine::GameObject* LoadingUI = nullptr;
    engine::Text* UsernameText = nullptr;
    /// The town was entered from a course run (its battle record existed).
    bool hasTempData = false;
    MERGE_DATA_SELECTED activeDataSelected = MERGE_DATA_SELECTED::LOCAL_DATA;

    void EnableLoading();
    void SetConflictSelectionData(const std::string& localData, const services::SavedGameMetadata& localMeta,
                                  const std::string& remoteData, const services::SavedGameMetadata& remoteMeta);
    void SelectSaveOption(MERGE_DATA_SELECTED dataSelected);
    void ConfirmSelectedSaveOption(bool isConfirmed);
    void SaveUploadedToCloud(bool succeeded, MERGE_DATA_SELECTED side, const services::KeyValueSet& selectedData);
    void UserAuthIssueDecision(bool signout);
    void SetHasTempData(bool hasTemp) { hasTempData = hasTemp; }

    /// The service has finished starting: upload once when the town was entered from a run.
    void HandleCloudData();
    void CloudDataProcessDone(bool succeed);
    void UserSignedIn(bool signedIn);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool StoredAccountIsSignedIn() const;
    int startFinished_ = -1, saveFinished_ = -1, signedInChanged_ = -1;
    bool started_ = false;
};

/// The town's reader of the battle record's presence: a record means the town was entered from a
/// course run.
class CloudSaveMergeSaveLoad : public RequiresSaveLoad {
public:
    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void Save(SaveLoadFolderNames, SaveLoadFileNames, bool) override {}
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames) override { return std::nullopt; }
    void PrintCurrentSaveData() override {}
    void LoadInTutorialData(SaveLoadFileNames, const std::string&) override {}
};

}  // namespace game
