/*
 * Keeps the town's upgrade progress: it applies saved records to the shared upgrade definitions,
 * collects them again for saving, and carries out purchases. While enabled it listens for the
 * purchase event, whose payload names the kind. UpgradePurchased then checks and takes the price,
 * raises the level, applies the kind's own effect and finally calls onUpgradeApplied.
 * AllTownUpgrades must be filled before a record is loaded, because saved rows are matched to it
 * by position.
 */
#include "game/town/TownUpgradeSaveLoad.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/AllGameEvents.h"
#include "game/live/QuestManager.h"
#include "game/persistence/CloudSaveStore.h"
#include "game/persistence/SaveFileTable.h"
#include "game/persistence/SaveLoad.h"
#include "game/town/TownUpgradeManager.h"

namespace game {

void TownUpgradeSaveLoad::OnEnable() {
    EventManager::Listen(true, this, {{AllGameEvents::CLUB_HOUSE_UPGRADE_PURCHASED, &TownUpgradeSaveLoad::OnPurchased}});
}

void TownUpgradeSaveLoad::OnDisable() {
    EventManager::Listen(false, this, {{AllGameEvents::CLUB_HOUSE_UPGRADE_PURCHASED, &TownUpgradeSaveLoad::OnPurchased}});
}

void TownUpgradeSaveLoad::LoadUpgradeData(const UpgradeSaveLoad& upgradeData) {
    // A copy, so that padding short records doesn't touch the caller's data. Rows beyond the end
    // of AllTownUpgrades are ignored.
    std::vector<UpgradeDataList> rows = upgradeData.UpgradeSaveData;
    // A record written before an upgrade was appended loads it locked at level 0.
    while (rows.size() < AllTownUpgrades.size()) rows.push_back({false, 0});
    for (size_t i = 0; i < AllTownUpgrades.size(); ++i) {
        AllTownUpgrades[i]->isUnlocked = rows[i].isUnlocked;
        AllTownUpgrades[i]->CurrentUpgradeLevel = rows[i].currentLevel;
    }
    caddieSpawnLowerBound = upgradeData.caddieSpawnLowerBound;
    caddieSpawnUpperBound = upgradeData.caddieSpawnUpperBound;
    starsOfRoom = upgradeData.starsOfRooms;
    // Brings the list to exactly nine entries, since UpgradePurchased indexes it by room without a
    // range check. Added rooms get -1, the value a room has before its first purchase.
    starsOfRoom.resize(9, -1);
    numberOfBedCharges = upgradeData.bedChargesLeft;
    // The screen receives pointers to the same definitions, so later level changes reach it
    // without another Init.
    if (tumUI) tumUI->Init(AllTownUpgrades);
}

UpgradeSaveLoad TownUpgradeSaveLoad::SaveUpgradeData() const {
    UpgradeSaveLoad d;
    for (const TownUpgradeData* u : AllTownUpgrades) d.UpgradeSaveData.push_back({u->isUnlocked, u->CurrentUpgradeLevel});
    d.caddieSpawnLowerBound = caddieSpawnLowerBound;
    d.caddieSpawnUpperBound = caddieSpawnUpperBound;
    d.bedChargesLeft = numberOfBedCharges;
    d.starsOfRooms = starsOfRoom;
    return d;
}

TownUpgradeData* TownUpgradeSaveLoad::Find(TownUpgradeTypes type) const {
    for (TownUpgradeData* u : AllTownUpgrades)
        if (u->upgradeType == type) return u;
    return nullptr;
}

// Every check comes before the first change: an unknown kind, a maxed level, a missing wallet or
// too little money returns with nothing paid or altered.
void TownUpgradeSaveLoad::UpgradePurchased(const std::string& upgradeData) {
    const std::optional<TownUpgradeTypes> kind = ParseTownUpgradeType(upgradeData);
    TownUpgradeData* u = kind ? Find(*kind) : nullptr;
    if (!u) {
        engine::Debug::LogError("Error: Unknown upgrade purchased!");
        return;
    }
    const int L = u->CurrentUpgradeLevel;
    if (L < 0 || L >= u->levels() || !wallet) return;
    const TownUpgradePrice& price = u->UpgradeLevelPrices[static_cast<size_t>(L)];
    if (price.isGold) {
        if (!wallet->HasEnoughGold(price.price)) return;
        wallet->DecreaseGold(price.price);
    } else {
        if (!wallet->HasEnoughHardCurrency(price.price)) return;
        wallet->DecreasedHardCurrency(price.price);
    }
    u->CurrentUpgradeLevel = L + 1;
    switch (*kind) {
        // The lower bound grows by a quarter of the upper bound's step, so the range widens with
        // each purchase. From 3.0 and 4.0, one seating upgrade gives 3.125 and 4.5; a table
        // upgrade instead gives 3.25 and 5.0.
        case TownUpgradeTypes::SEATS:
            caddieSpawnLowerBound += LOWER_BOUND_SHARE * SeatingUpgradeIncrease;
            caddieSpawnUpperBound += SeatingUpgradeIncrease;
            break;
        case TownUpgradeTypes::TABLES:
            caddieSpawnUpperBound += TableUpgradeIncrease;
            caddieSpawnLowerBound += LOWER_BOUND_SHARE * TableUpgradeIncrease;
            break;
        case TownUpgradeTypes::BED: ++numberOfBedCharges; break;
        // The new charge is usable at once.
        case TownUpgradeTypes::QUEST_CHARGES:
            if (auto* quests = engine::Object::FindObjectOfType<QuestManager>()) quests->IncreaseChargeCount();
            break;
        default:
            // Relies on the nine room kinds having consecutive values: ROOM_3 is 4, less ROOM_1's
            // 2, giving index 2. The first purchase unlocks the room with 0 stars, and each later
            // one adds a star up to MAX_ROOM_STARS.
            if (*kind >= TownUpgradeTypes::ROOM_1 && *kind <= TownUpgradeTypes::ROOM_9) {
                const size_t r = static_cast<size_t>(*kind) - static_cast<size_t>(TownUpgradeTypes::ROOM_1);
                if (u->isUnlocked)
                    starsOfRoom[r] = std::min(MAX_ROOM_STARS, starsOfRoom[r] + 1);
                else {
                    u->isUnlocked = true;
                    starsOfRoom[r] = 0;
                }
            }
            break;
    }
    // Called last, so the receiver sees the new level, unlock flag and stars.
    if (onUpgradeApplied) onUpgradeApplied(*kind, *u);
}

void TownUpgradeSaveLoad::Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    std::optional<UpgradeSaveLoad> d = SaveLoad<UpgradeSaveLoad>::Load(folder, file);
    // When no record can be read, a default one is applied: upgrades locked at level 0, bounds 3
    // and 4, rooms at -1.
    LoadUpgradeData(d ? *d : UpgradeSaveLoad{});
}

void TownUpgradeSaveLoad::Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) {
    // A cloud save writes only to the cloud store and returns before the local file; without an
    // installed store it does nothing.
    if (isCloudSave) {
        if (CloudSaveStore* cloud = CloudSaveStore::Installed())
            cloud->SetString(SaveFileTable::CloudKey(file), SaveLoad<UpgradeSaveLoad>::SaveToCloud(SaveUpgradeData()));
        return;
    }
    SaveLoad<UpgradeSaveLoad>::Save(SaveUpgradeData(), folder, file);
}

// Builds the report from the state in memory, so the folder and file arguments are not used.
std::optional<ByteBuffer> TownUpgradeSaveLoad::GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames) {
    return SaveLoad<UpgradeSaveLoad>::ConfigureBugReportData(SaveUpgradeData());
}

void TownUpgradeSaveLoad::PrintCurrentSaveData() { SaveLoad<UpgradeSaveLoad>::PrintEncryptedData(SaveUpgradeData()); }

void TownUpgradeSaveLoad::LoadInTutorialData(SaveLoadFileNames, const std::string& data) {
    std::optional<UpgradeSaveLoad> d = SaveLoad<UpgradeSaveLoad>::LoadTutorialData(data);
    LoadUpgradeData(d ? *d : UpgradeSaveLoad{});
}

}  // namespace game
