/*
 * Routes the four player files between the save system and the objects that hold the state:
 * player, inventory and potion records go to the inventory manager, the unlock record to the
 * catalogue. Each entry point that is given a file name switches on it to pick the matching record
 * type. No state is kept here, so a save is built from what those two objects hold at that moment.
 * Normal and tutorial loading differ in what a missing record does.
 */
#include "game/items/PlayerDataSaveLoad.h"

#include "game/battle/PotionData.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/persistence/SaveRecordRow.h"
#include "services/Services.h"

namespace game {

namespace {

using File = SaveLoadFileNames;

PlayerInventoryManager* Inventory() { return PlayerInventoryManager::Instance(); }
ItemReferenceManager* Catalogue() { return ItemReferenceManager::Instance(); }

// Applies one parsed record; `fresh` stands in when the record is missing and a fresh one applies.
template <class T, class Apply>
void ApplyOrFresh(const std::optional<T>& record, bool fresh, Apply apply) {
    // A record that is present wins whatever `fresh` says. With neither, nothing is applied and
    // the current state stays.
    if (record)
        apply(*record);
    else if (fresh)
        apply(T{});
}

}  // namespace

// Normal and tutorial loading both come through here, so a missing player record starts a new
// player in either case. NewPlayerRecord() is used rather than a default-constructed record
// because it carries the starting gear and a new save identifier.
void PlayerDataSaveLoad::LoadPlayerSaveData(const std::optional<PlayerSaveLoad>& record) {
    Inventory()->LoadInPlayerData(record ? *record : PlayerInventoryManager::NewPlayerRecord());
}

void PlayerDataSaveLoad::Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    // The rows name definitions: the catalogue must hold its lists before they are read.
    Catalogue()->EnsureContent();
    switch (file) {
        case File::PLAYER_SAVE_DATA: LoadPlayerSaveData(SaveLoad<PlayerSaveLoad>::Load(folder, file)); break;
        case File::INVENTORY_SAVE_DATA:
            // With `fresh` true, a missing file still applies a default-constructed record instead
            // of skipping the step; the two cases below work the same way.
            ApplyOrFresh(SaveLoad<PlayerInventoySaveLoad>::Load(folder, file), true,
                         [](const PlayerInventoySaveLoad& r) { Inventory()->LoadPlayerInventory(r); });
            break;
        case File::COSMETIC_UNLOCK_DATA:
            ApplyOrFresh(SaveLoad<UnlockedItemSaveLoad>::Load(folder, file), true,
                         [](const UnlockedItemSaveLoad& r) { Catalogue()->LoadPlayerSeenItemData(r); });
            break;
        case File::POTIONS_SAVE_DATA:
            ApplyOrFresh(SaveLoad<PotionSaveData>::Load(folder, file), true,
                         [](const PotionSaveData& r) { Inventory()->LoadInPotionData(r); });
            break;
        default: break;
    }
}

void PlayerDataSaveLoad::Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) {
    switch (file) {
        case File::PLAYER_SAVE_DATA: {
            PlayerInventoryManager* inventory = Inventory();
            services::GameService& account = services::Services::Game();
            // The account names are replaced only when the user is both signed in and
            // authenticated; otherwise the ones already held stay. This happens before
            // SavePlayerData() builds the record.
            if (account.IsSignedIn() && account.IsLocalUserAuthenticated()) {
                inventory->SetUserID(account.PlayerDisplayName());
                inventory->SetUserAccountID(account.PlayerId());
            }
            // The identifier is written on local saves too, since isCloudSave is not tested here.
            // Without an installed cloud store the step is left out.
            if (CloudSaveStore* cloud = CloudSaveStore::Installed()) cloud->SetString(DATA_GUID_KEY, inventory->GetDataGUID());
            SaveRecordRow(inventory->SavePlayerData(), folder, file, isCloudSave);
            break;
        }
        case File::INVENTORY_SAVE_DATA: SaveRecordRow(Inventory()->SavePlayerInventory(), folder, file, isCloudSave); break;
        case File::COSMETIC_UNLOCK_DATA: SaveRecordRow(Catalogue()->SavePlayerSeenItemData(), folder, file, isCloudSave); break;
        case File::POTIONS_SAVE_DATA: SaveRecordRow(Inventory()->SavePotionData(), folder, file, isCloudSave); break;
        default: break;
    }
}

// Builds the report from the state in memory, through the same calls that Save() uses, and not
// from the stored file, so the folder plays no part. A file outside the four gives no data.
std::optional<ByteBuffer> PlayerDataSaveLoad::GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames file) {
    switch (file) {
        case File::PLAYER_SAVE_DATA: return SaveLoad<PlayerSaveLoad>::ConfigureBugReportData(Inventory()->SavePlayerData());
        case File::INVENTORY_SAVE_DATA:
            return SaveLoad<PlayerInventoySaveLoad>::ConfigureBugReportData(Inventory()->SavePlayerInventory());
        case File::COSMETIC_UNLOCK_DATA:
            return SaveLoad<UnlockedItemSaveLoad>::ConfigureBugReportData(Catalogue()->SavePlayerSeenItemData());
        case File::POTIONS_SAVE_DATA: return SaveLoad<PotionSaveData>::ConfigureBugReportData(Inventory()->SavePotionData());
        default: return std::nullopt;
    }
}

// Builds all four records anew from memory, so the output can differ from what was last saved.
void PlayerDataSaveLoad::PrintCurrentSaveData() {
    SaveLoad<PlayerSaveLoad>::PrintEncryptedData(Inventory()->SavePlayerData());
    SaveLoad<PlayerInventoySaveLoad>::PrintEncryptedData(Inventory()->SavePlayerInventory());
    SaveLoad<UnlockedItemSaveLoad>::PrintEncryptedData(Catalogue()->SavePlayerSeenItemData());
    SaveLoad<PotionSaveData>::PrintEncryptedData(Inventory()->SavePotionData());
}

void PlayerDataSaveLoad::LoadInTutorialData(SaveLoadFileNames file, const std::string& data) {
    switch (file) {
        case File::PLAYER_SAVE_DATA: LoadPlayerSaveData(SaveLoad<PlayerSaveLoad>::LoadTutorialData(data)); break;
        case File::INVENTORY_SAVE_DATA:
            // With `fresh` false, a missing tutorial record leaves the current inventory alone,
            // where Load() would apply a default one. The unlock and potion cases below follow the
            // same rule.
            ApplyOrFresh(SaveLoad<PlayerInventoySaveLoad>::LoadTutorialData(data), false,
                         [](const PlayerInventoySaveLoad& r) { Inventory()->LoadPlayerInventory(r); });
            break;
        case File::COSMETIC_UNLOCK_DATA:
            ApplyOrFresh(SaveLoad<UnlockedItemSaveLoad>::LoadTutorialData(data), false,
                         [](const UnlockedItemSaveLoad& r) { Catalogue()->LoadPlayerSeenItemData(r); });
            break;
        case File::POTIONS_SAVE_DATA:
            ApplyOrFresh(SaveLoad<PotionSaveData>::LoadTutorialData(data), false,
                         [](const PotionSaveData& r) { Inventory()->LoadInPotionData(r); });
            break;
        default: break;
    }
}

}  // namespace game
