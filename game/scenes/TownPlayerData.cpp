/*
 * Creates the "Player Data" object with the inventory, progress and achievement components, and
 * hands back their save rows, a wallet and a reset callback. The callback works through the
 * components' instances, so it must run while they exist.
 */
#include "game/scenes/TownPlayerData.h"

#include "game/items/PlayerDataSaveLoad.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/persistence/SaveLoad.h"
#include "game/progression/AchievementManager.h"
#include "game/progression/PlayerProgressData.h"
#include "game/town/InventoryWallet.h"

namespace game {

TownPlayerData BuildTownPlayerData() {
    // Static because the returned struct keeps a pointer to it after this function ends; repeated
    // calls share the one wallet.
    static InventoryWallet wallet;
    engine::GameObject* player = engine::GameObject::Create("Player Data");
    player->AddComponent<PlayerInventoryManager>();
    player->AddComponent<PlayerProgressData>();
    player->AddComponent<AchievementManager>();
    TownPlayerData d;
    d.playerRows = player->AddComponent<PlayerDataSaveLoad>();
    d.progressRow = player->AddComponent<PlayerProgressDataSaveLoad>();
    d.achievementRow = player->AddComponent<AchievementSaveLoad>();
    d.wallet = &wallet;
    d.rewriteOnReset = [] {
        PlayerProgressData* progress = PlayerProgressData::Instance();
        // Must come before the save, so that the row written holds the reset progress.
        progress->ResetPlayerProgressForLocalDataReset();
        SaveLoad<PlayerProgressSaveData>::Save(progress->SavePlayerData(), SaveLoadFolderNames::PERSISTENT_DATA_FOLDER,
                                               SaveLoadFileNames::PLAYER_PROGRESS_DATA);
        // The reset call itself returns the record to write.
        SaveLoad<PlayerSaveLoad>::Save(PlayerInventoryManager::Instance()->ResetPlayerDataForSoftReset(),
                                       SaveLoadFolderNames::PERSISTENT_DATA_FOLDER, SaveLoadFileNames::PLAYER_SAVE_DATA);
    };
    return d;
}

}  // namespace game
