#pragma once
// The town-upgrade record: the level and unlock flag of every upgrade (rows by position in the
// designer's list, so new upgrades may only be appended), the bounds of the clubhouse's roll size,
// the stars of the nine rooms and the bed's charges. It pays for and applies every purchase
// announced by "UpgradePurchased".
#include <functional>
#include <vector>

#include "game/core/EventManager.h"
#include "game/persistence/JsonRecord.h"
#include "game/persistence/RequiresSaveLoad.h"
#include "game/town/TownUpgradeData.h"
#include "game/town/TownWallet.h"

namespace game {

class TownUpgradeManager;

struct UpgradeDataList {
    bool isUnlocked = false;
    int currentLevel = 0;
};
SAVE_RECORD_JSON(UpgradeDataList, isUnlocked, currentLevel)

struct UpgradeSaveLoad {
    std::vector<UpgradeDataList> UpgradeSaveData;
    float caddieSpawnLowerBound = 3.0f;
    float caddieSpawnUpperBound = 4.0f;
    int bedChargesLeft = 0;
    std::vector<int> starsOfRooms = std::vector<int>(9, -1);
};
SAVE_RECORD_JSON(UpgradeSaveLoad, UpgradeSaveData, caddieSpawnLowerBound, caddieSpawnUpperBound, bedChargesLeft,
                 starsOfRooms)

class TownUpgradeSaveLoad : public RequiresSaveLoad {
public:
    static constexpr float SeatingUpgradeIncrease = 0.5f;
    static constexpr float TableUpgradeIncrease = 1.0f;
    static constexpr float LOWER_BOUND_SHARE = 0.25f;
    static constexpr int MAX_ROOM_STARS = 4;

    std::vector<TownUpgradeData*> AllTownUpgrades;
    float caddieSpawnLowerBound = 3.0f;
    float caddieSpawnUpperBound = 4.0f;
    std::vector<int> starsOfRoom = std::vector<int>(9, -1);
    int numberOfBedCharges = 0;
    TownWallet* wallet = nullptr;
    /// The upgrade screen, handed the list once the record is applied.
    engine::Ref<TownUpgradeManager> tumUI;
    /// What the clubhouse changes after a paid purchase, once the record has applied it.
    std::function<void(TownUpgradeTypes kind, const TownUpgradeData& upgrade)> onUpgradeApplied;

    void LoadUpgradeData(const UpgradeSaveLoad& upgradeData);
    UpgradeSaveLoad SaveUpgradeData() const;
    void UpgradePurchased(const std::string& upgradeData);

    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) override;
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void PrintCurrentSaveData() override;
    void LoadInTutorialData(SaveLoadFileNames file, const std::string& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPurchased(const EventPayload& payload) { UpgradePurchased(payload.value_or("")); }
    TownUpgradeData* Find(TownUpgradeTypes type) const;
};

}  // namespace game
