/*
 * Moves the player's stats between the manager's hidden integers and the plain save record, and
 * works out the overall total. Allocated points and equipment totals are kept apart, so a change
 * of items overwrites only the equipment part. The total is stored rather than computed on
 * reading: it changes through GetPlayerTotalStats, a load or its setter, not when a single stat is
 * raised.
 */
#include "game/progression/PlayerStatManager.h"

#include "game/persistence/SaveRecordRow.h"

namespace game {

void PlayerStatManager::LoadPlayerStats(const PlayerStatSaveData& data) {
    AttackStat = data.PlayerAttack;
    HealthStat = data.PlayerHealth;
    ManaStat = data.PlayerMana;
    ManaRegen = data.PlayerManaRegen;
    TotalEquipmentAttackStats = data.PlayerEquipmentAttack;
    TotalEquipmentHealthStats = data.PlayerEquipmentHealth;
    TotalEquipmentManaStats = data.PlayerEquipmentMana;
    PlayerTotalStats = data.PlayerTotalStats;
}

PlayerStatSaveData PlayerStatManager::SavePlayerStats() const {
    // The values fill the record by position, attack before health. All are int, so a swapped pair
    // would compile and be saved under the wrong name.
    return {GetAttackStat(), GetHealthStat(), GetManaStat(), GetManaRegenStat(),
            GetEquipmentAttack(), GetEquipmentHealth(), GetEquipmentMana(), GetCurrentTotalStats()};
}

int PlayerStatManager::GetPlayerTotalStats(const EquipmentStatTotals& equipment) {
    // The casts drop the fraction, so 12.9 health from items counts as 12.
    TotalEquipmentHealthStats = static_cast<int>(equipment.stats.mMaxHealth);
    TotalEquipmentAttackStats = static_cast<int>(equipment.stats.mDamage);
    TotalEquipmentManaStats = static_cast<int>(equipment.stats.mMaxMana);
    // Uses the items' own totalStats, not the three numbers above; regeneration is left out. Stats
    // of 10, 15 and 5 with an item total of 17 give 47.
    PlayerTotalStats = GetAttackStat() + GetHealthStat() + GetManaStat() + equipment.totalStats;
    return PlayerTotalStats;
}

Stats PlayerStatManager::GetStats() const {
    // Health comes first here and attack second, the reverse of the save record.
    return {static_cast<float>(GetHealthStat()), static_cast<float>(GetAttackStat()), static_cast<float>(GetManaStat()), 0.0f};
}

// Sets the allocated part only; the equipment totals and PlayerTotalStats keep their values.
void PlayerStatManager::SetAllStats(int attack, int health, int mana, int regen) {
    AttackStat = attack;
    HealthStat = health;
    ManaStat = mana;
    ManaRegen = regen;
}

namespace {
PlayerStatManager* Manager() { return PlayerStatManager::Instance(); }
}  // namespace

void PlayerStatSaveLoad::Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    std::optional<PlayerStatSaveData> data = SaveLoad<PlayerStatSaveData>::Load(folder, file);
    // Without a stored record the manager takes a new game's stats, equipment totals included.
    Manager()->LoadPlayerStats(data ? *data : PlayerStatSaveData{});
}

void PlayerStatSaveLoad::Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) {
    SaveRecordRow(Manager()->SavePlayerStats(), folder, file, isCloudSave);
}

std::optional<ByteBuffer> PlayerStatSaveLoad::GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames) {
    return SaveLoad<PlayerStatSaveData>::ConfigureBugReportData(Manager()->SavePlayerStats());
}

void PlayerStatSaveLoad::PrintCurrentSaveData() { SaveLoad<PlayerStatSaveData>::PrintEncryptedData(Manager()->SavePlayerStats()); }

void PlayerStatSaveLoad::LoadInTutorialData(SaveLoadFileNames, const std::string& data) {
    // Without a readable record the current stats stay, where Load would put in the defaults.
    if (auto record = SaveLoad<PlayerStatSaveData>::LoadTutorialData(data)) Manager()->LoadPlayerStats(*record);
}

}  // namespace game
