#pragma once
// The save component of the player files: PLAYER_SAVE_DATA, INVENTORY_SAVE_DATA,
// COSMETIC_UNLOCK_DATA and POTIONS_SAVE_DATA, moved into and out of the inventory manager and the
// catalogue's seen flags. Every other file it is asked about is ignored.
#include "game/items/PlayerSaveRecords.h"
#include "game/persistence/RequiresSaveLoad.h"

namespace game {

class PlayerDataSaveLoad : public RequiresSaveLoad {
public:
    /// The cloud key that carries the save identifier beside the records.
    static constexpr const char* DATA_GUID_KEY = "dataGUID";

    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) override;
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void PrintCurrentSaveData() override;
    void LoadInTutorialData(SaveLoadFileNames file, const std::string& data) override;

    /// Applies a player record; none (no file) starts a new player.
    void LoadPlayerSaveData(const std::optional<PlayerSaveLoad>& record);
};

}  // namespace game
