/*
 * Runs the startup screen where a player resolves a conflict between local and cloud saves. The
 * manager starts the game service, listens for its events, and gives CloudSaveAdapter callbacks
 * that open the conflict view and report the outcome. Each side is drawn by a CloudSaveUI, which
 * dresses a copy of the player in that record's items. A choice must be confirmed before the
 * adapter receives it; on success the remote side is also restored to local files, and the splash
 * scene is loaded again.
 */
#include "game/startup/CloudSaveMergeUIManager.h"

#include <cmath>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/caddies/CaddieManager.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/HelperFunctions.h"
#include "game/items/ItemDataHolder.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/PlayerObject.h"
#include "game/items/ui/DisplayItemInfo.h"
#include "game/persistence/SaveLoad.h"
#include "game/progression/LevelXPValues.h"
#include "game/progression/XPLoadingBarUI.h"
#include "game/startup/CloudRestore.h"
#include "services/Services.h"

namespace game {

namespace {

using F = SaveLoadFileNames;
constexpr const char* DEVICE_ID_KEY = "deviceID";
constexpr const char* SPLASH_SCENE_NAME = "SplashScreen";
constexpr int64_t SECONDS_PER_DAY = 86400, SECONDS_PER_HOUR = 3600, SECONDS_PER_MINUTE = 60;

/// Where each equipment slot's item goes on the drawn body; rings and necklaces are not drawn.
void PutOn(PlayerObject& who, int slot, EquippableItems* item, bool asLook) {
    // Both tables are indexed by equipment slot, so their order must match that of PlayerEquips
    // and PlayerCosmetics. A null entry makes PutOn do nothing for that slot.
    EquippableItems** worn[CloudSaveUI::SLOT_COUNT] = {&who.EntityWeapon, &who.Helmet, &who.BodyArmor, &who.Gloves, nullptr, nullptr,
                                                       &who.Cart, &who.Ball};
    EquippableItems** looks[CloudSaveUI::SLOT_COUNT] = {&who.WeaponCosmetic, &who.HelmetCosmetic, &who.BodyArmorCosmetic, &who.GlovesCosmetic,
                                                        nullptr, nullptr, &who.GolfCartCosmetic, &who.BallCosmetic};
    EquippableItems** to = (asLook ? looks : worn)[slot];
    if (to) *to = item;
}

// The placeholder for an unfilled slot, or null when the catalogue's list is too short to have
// one.
EquippableItems* EmptyOf(int slot) {
    const auto& empty = ItemReferenceManager::Instance()->EmptyItems;
    return slot < static_cast<int>(empty.size()) ? empty[static_cast<size_t>(slot)] : nullptr;
}

}  // namespace

// Leftover seconds are dropped: 93784 seconds is one day, two hours, three minutes and four
// seconds, and prints "1d 2h 3m". Negative input counts as zero.
std::string CloudSaveUI::FormatPlayTime(double seconds) {
    const int64_t total = seconds > 0 ? static_cast<int64_t>(seconds) : 0;
    const int64_t days = total / SECONDS_PER_DAY;
    const int64_t hours = (total % SECONDS_PER_DAY) / SECONDS_PER_HOUR;
    const int64_t minutes = (total % SECONDS_PER_HOUR) / SECONDS_PER_MINUTE;
    return std::to_string(days) + "d " + std::to_string(hours) + "h " + std::to_string(minutes) + "m";
}

void CloudSaveUI::SetSlotData(const PlayerSaveLoad& playerData, double timeplayed, const std::string& lasttimesaved,
                              bool doVersionsMatch) {
    // A copy of the player to dress in this record's items; the live player is left alone.
    display_ = std::make_shared<PlayerObject>();
    if (auto* player = dynamic_cast<PlayerObject*>(CaddieManager::Instance()->PlayerSOReference)) *display_ = *player;
    // The copy brings along the live player's looks. They are cleared because the loop below sets
    // a look only where the record has one, and the others would otherwise show through.
    display_->WeaponCosmetic = display_->HelmetCosmetic = display_->BodyArmorCosmetic = nullptr;
    display_->GolfCartCosmetic = display_->BallCosmetic = display_->GlovesCosmetic = nullptr;
    display_->SetPlayerBodyCosmetics(playerData.PlayerBodyCosmetics);

    if (remoteButton) remoteButton->SetInteractable(doVersionsMatch);
    if (DisableButtonText) DisableButtonText->SetActive(!doVersionsMatch);

    ItemReferenceManager* catalogue = ItemReferenceManager::Instance();
    for (int i = 0; i < SLOT_COUNT; ++i) {
        const size_t s = static_cast<size_t>(i);
        // A record may have fewer entries than SLOT_COUNT; the slots past its end are treated as
        // empty.
        ItemDataHolder owned = s < playerData.PlayerEquips.size() ? ItemDataHolder(playerData.PlayerEquips[s], true) : ItemDataHolder{};
        auto* item = dynamic_cast<EquippableItems*>(owned.GetItem());
        if (!item) item = EmptyOf(i);
        PutOn(*display_, i, item, false);
        // The level, count and prestige tests ask the owned holder and not item, because item may
        // by now be the placeholder, for which the numbers must be 0.
        if (DisplayItemInfo* widget = InventorySlots[s])
            widget->SetNewItemInfo(item, owned.GetItem() ? owned.GetLevel() : 0, owned.GetItem() ? owned.GetCount() : 0, true,
                                   owned.GetItem() ? owned.GetPrestiges() : 0);
        bool hasLook = false;
        // A look counts as stored only if its row exists, is not null and has a level other than
        // EMPTY_LEVEL. Other slots keep the cleared look and their mark stays off.
        if (s < playerData.PlayerCosmetics.size() && playerData.PlayerCosmetics[s] &&
            playerData.PlayerCosmetics[s]->itemLevel != ItemSaveData::EMPTY_LEVEL) {
            const ItemSaveData& row = *playerData.PlayerCosmetics[s];
            // A course location of 0 selects the slot's empty item as the look. That still turns
            // the mark on if the placeholder exists, since the test is for a non-null look.
            auto* look = row.itemCourseLocation != 0
                             ? dynamic_cast<EquippableItems*>(catalogue->FindStoredItem(row.itemRarity, row.itemType, row.itemHiddenIndex))
                             : EmptyOf(i);
            PutOn(*display_, i, look, true);
            hasLook = look != nullptr;
        }
        if (CosmeticMarks[s]) CosmeticMarks[s]->SetActive(hasLook);
    }
    // Comes after the loop because the body is built from display_, which must already wear all
    // its items and looks.
    if (fsl) fsl->InitFriendlyBody(display_.get(), false, playerData.showCosmetics, false);
    if (TimePlayed) TimePlayed->SetText(FormatPlayTime(timeplayed));
    if (LastSavedDate) LastSavedDate->SetText(lasttimesaved);
    pLevel = playerData.playerLevel;
    pXP = playerData.playerXP;
    if (GoldText) GoldText->SetText(HelperFunctions::FormatNumber(playerData.playerGold));
    if (GemText) GemText->SetText(HelperFunctions::FormatNumber(playerData.playerHardCurrency));
    // New data needs a new XP animation. It starts at once if the object is active in the
    // hierarchy; otherwise the cleared flag leaves it to OnEnable.
    xpShown_ = false;
    if (gameObject()->activeInHierarchy()) HandleXP(pLevel, pXP);
}

void CloudSaveUI::OnEnable() {
    // A null display_ means SetSlotData has not run yet, so there is no level or XP to show.
    if (!xpShown_ && display_) HandleXP(pLevel, pXP);
}

void CloudSaveUI::HandleXP(int currentLevel, int64_t XP) {
    xpShown_ = true;
    if (!xpBar) return;
    const auto& table = LevelXPValues::XPValues();
    const int levels = static_cast<int>(table.size());
    const bool highest = currentLevel >= levels;
    int64_t span = 1;
    // The table holds running totals, and the difference is what this level needs. With totals 0,
    // 100 and 250, level 2 spans 150, and a record holding 150 XP or more shows 149. Level 3 is
    // then the highest and keeps the span of 1, as does a level below 1, which avoids reading
    // outside the table.
    if (!highest && currentLevel >= 1) span = table[static_cast<size_t>(currentLevel)] - table[static_cast<size_t>(currentLevel - 1)];
    // A record may hold more than its level's span; the bar stops just short of full.
    const int64_t shown = XP >= span ? span - 1 : XP;
    xpBar->StartXPMovementAnimation(currentLevel, shown, span, highest);
}

void CloudSaveMergeUIManager::Awake() {
    CloudSaveAdapter& adapter = CloudSaveAdapter::Instance();
    adapter.Install();
    // The adapter keeps these callbacks after Awake returns and may call them when this object is
    // gone. They therefore capture a Ref and test it, not the bare this pointer.
    engine::Ref<CloudSaveMergeUIManager> self(this);
    adapter.onEnableLoading = [self] {
        if (self) self->EnableLoading();
    };
    adapter.onChoiceNeeded = [self](const std::string& local, const services::SavedGameMetadata& localMeta, const std::string& remote,
                                    const services::SavedGameMetadata& remoteMeta) {
        if (self) self->SetConflictSelectionData(local, localMeta, remote, remoteMeta);
    };
    adapter.onChoiceWritten = [self](bool ok, MERGE_DATA_SELECTED side, const services::KeyValueSet& set) {
        if (self) self->SaveUploadedToCloud(ok, side, set);
    };
}

// Listeners are added before Start so that a result reported straight away is not missed. Start
// itself runs on the first enable only, while the listeners are added again each time.
void CloudSaveMergeUIManager::OnEnable() {
    services::GameService& game = services::Services::Game();
    startFinished_ = game.startFinished.AddListener([this] { HandleCloudData(); });
    saveFinished_ = services::Services::Cloud().cloudSaveFinished.AddListener([this](bool ok) { CloudDataProcessDone(ok); });
    signedInChanged_ = game.signedInStateChanged.AddListener([this](bool signedIn) { UserSignedIn(signedIn); });
    if (!started_) {
        started_ = true;
        game.Start(true, true, false);
    }
}

void CloudSaveMergeUIManager::OnDisable() {
    services::GameService& game = services::Services::Game();
    if (startFinished_ >= 0) game.startFinished.RemoveListener(startFinished_);
    if (saveFinished_ >= 0) services::Services::Cloud().cloudSaveFinished.RemoveListener(saveFinished_);
    if (signedInChanged_ >= 0) game.signedInStateChanged.RemoveListener(signedInChanged_);
    // The value -1 marks a listener as not registered, so a repeated disable does not remove an id
    // that is no longer ours.
    startFinished_ = saveFinished_ = signedInChanged_ = -1;
}

// Being signed in is not enough: the stored inventory must also belong to that account. This keeps
// HandleCloudData from saving one account's progress under another.
bool CloudSaveMergeUIManager::StoredAccountIsSignedIn() const {
    services::GameService& game = services::Services::Game();
    if (!game.IsSignedIn()) return false;
    return PlayerInventoryManager::Instance()->BelongsToSignedInAccount();
}

void CloudSaveMergeUIManager::HandleCloudData() {
    if (!StoredAccountIsSignedIn()) return;
    services::Services::Cloud().SetString(DEVICE_ID_KEY, engine::Application::deviceUniqueIdentifier());
    // The device id is recorded either way, but the upload is requested only if
    // CloudSaveMergeSaveLoad found a battle file. The loading view opened here is closed by
    // CloudDataProcessDone.
    if (!hasTempData) return;
    EnableLoading();
    engine::Debug::Log("Attempting to save current data to cloud");
    EventManager::TriggerEvent(AllGameEvents::SAVE_CLOUD_DATA, "");
}

// The result is ignored because the loading view has to close after a failure too.
void CloudSaveMergeUIManager::CloudDataProcessDone(bool) {
    if (LoadingUI) LoadingUI->SetActive(false);
}

void CloudSaveMergeUIManager::EnableLoading() {
    if (LoadingUI) LoadingUI->SetActive(true);
}

void CloudSaveMergeUIManager::SetConflictSelectionData(const std::string& localData, const services::SavedGameMetadata& localMeta,
                                                       const std::string& remoteData, const services::SavedGameMetadata& remoteMeta) {
    if (LoadingUI) LoadingUI->SetActive(false);
    // Text that does not load as a record becomes a default PlayerSaveLoad, so both sides can
    // still be drawn.
    const PlayerSaveLoad local = SaveLoad<PlayerSaveLoad>::LoadTutorialData(localData).value_or(PlayerSaveLoad{});
    const PlayerSaveLoad remote = SaveLoad<PlayerSaveLoad>::LoadTutorialData(remoteData).value_or(PlayerSaveLoad{});
    if (ConflictCanvas) ConflictCanvas->SetActive(true);
    auto saved = [](const services::SavedGameMetadata& m) { return engine::DateTime::FromUnixTimeMilliseconds(m.lastModifiedUnixMs).ToString(); };
    if (localDataUI) localDataUI->SetSlotData(local, localMeta.totalPlayTimeSeconds, saved(localMeta), true);
    if (remoteDataUI)
        remoteDataUI->SetSlotData(remote, remoteMeta.totalPlayTimeSeconds, saved(remoteMeta),
                                  local.currentAppVersion == remote.currentAppVersion);
}

void CloudSaveMergeUIManager::SelectSaveOption(MERGE_DATA_SELECTED dataSelected) {
    // Only remembers the side. Nothing is sent until ConfirmSelectedSaveOption(true), and another
    // selection before that replaces this one.
    activeDataSelected = dataSelected;
    if (ConfirmationUI) ConfirmationUI->SetActive(true);
}

void CloudSaveMergeUIManager::ConfirmSelectedSaveOption(bool isConfirmed) {
    if (ConfirmationUI) ConfirmationUI->SetActive(false);
    if (!isConfirmed) return;
    // The blocker and loading view go up before the adapter is called, because SaveUploadedToCloud
    // takes the blocker down and could otherwise run first, leaving it up.
    if (ScreenBlocker) ScreenBlocker->SetActive(true);
    EnableLoading();
    CloudSaveAdapter::Instance().SelectSaveData(activeDataSelected);
}

void CloudSaveMergeUIManager::SaveUploadedToCloud(bool succeeded, MERGE_DATA_SELECTED side, const services::KeyValueSet& selectedData) {
    if (ScreenBlocker) ScreenBlocker->SetActive(false);
    // A failure closes the conflict and loading views and stays in the current scene, with no
    // local file rewritten here.
    if (!succeeded) {
        engine::Debug::LogError("CLOUD SAVE FAILED");
        if (ConflictCanvas) ConflictCanvas->SetActive(false);
        if (LoadingUI) LoadingUI->SetActive(false);
        return;
    }
    // Choosing the local side needs no restore, as those records are already the local ones. This
    // must precede the scene load, so that the restart reads the restored files.
    if (side == MERGE_DATA_SELECTED::REMOTE_DATA) CloudRestore::AssignLocalDataFromCloudData(selectedData);
    engine::Engine::Current().scenes().LoadScene(SPLASH_SCENE_NAME);
}

// Signing out is ignored here. After a sign-in, the issue panel shows when the stored data belongs
// to another account, and hides again once the two match.
void CloudSaveMergeUIManager::UserSignedIn(bool signedIn) {
    if (!signedIn) return;
    const bool valid = StoredAccountIsSignedIn();
    if (SignInIssue) SignInIssue->SetActive(!valid);
    if (!valid && UsernameText) UsernameText->SetText(PlayerInventoryManager::Instance()->GetUserID());
}

// Signing out keeps every local file. The other answer stays with the signed-in account and
// discards the stored progress, apart from the tutorial and settings records.
void CloudSaveMergeUIManager::UserAuthIssueDecision(bool signout) {
    if (SignInIssue) SignInIssue->SetActive(false);
    if (signout) {
        services::Services::Game().SignOut();
        return;
    }
    EnableLoading();
    SaveLoadFiles::DeleteAllFilesExceptParams(SaveLoadFolderNames::PERSISTENT_DATA_FOLDER,
                                              {F::TUTORIAL_PROGRESS_DATA, F::SETTINGS_SAVE_DATA});
    // The temp folder is cleared as well, so no unfinished data of the old account is left when
    // the splash scene starts over.
    SaveLoadFiles::DeleteAllSaveDataInFolder(SaveLoadFolderNames::TEMP_DATA_FOLDER);
    engine::Engine::Current().scenes().LoadSceneAsync(SPLASH_SCENE_NAME);
}

// Nothing is read from the file; its existence alone tells the manager that there is temporary
// data to upload. Requests for other files are ignored.
void CloudSaveMergeSaveLoad::Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    if (file != F::BATTLE_SAVE_DATA) return;
    CloudSaveMergeUIManager::Instance()->SetHasTempData(std::filesystem::exists(SaveLoadFiles::GetFilePath(folder, file)));
}

}  // namespace game
