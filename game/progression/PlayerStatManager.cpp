#include "game/progression/PlayerStatManager.h"

#include "game/items/Item.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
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
    return {GetAttackStat(), GetHealthStat(), GetManaStat(), GetManaRegenStat(),
            GetEquipmentAttack(), GetEquipmentHealth(), GetEquipmentMana(), GetCurrentTotalStats()};
}

int PlayerStatManager::GetPlayerTotalStats() {
    int total = GetAttackStat() + GetHealthStat() + GetManaStat();
    Stats sum;
    const ItemReferenceManager* catalogue = ItemReferenceManager::Instance();
    for (ItemDataHolder& slot : PlayerInventoryManager::Instance()->PlayerEquipment) {
        const Item* item = slot.GetItem();
        if (!item || item->CourseDropLocation == CourseDropLocation::NONE || slot.GetTotalStats() <= 0) continue;
        slot.CalculateTotalStats();
        total += slot.GetTotalStats();
        sum = sum + catalogue->GetItemStats(slot);
    }
    TotalEquipmentHealthStats = static_cast<int>(sum.mMaxHealth);
    TotalEquipmentAttackStats = static_cast<int>(sum.mDamage);
    TotalEquipmentManaStats = static_cast<int>(sum.mMaxMana);
    PlayerTotalStats = total;
    return total;
}

Stats PlayerStatManager::GetStats() const {
    return {static_cast<float>(GetHealthStat()), static_cast<float>(GetAttackStat()), static_cast<float>(GetManaStat()), 0.0f};
}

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
    if (auto record = SaveLoad<PlayerStatSaveData>::LoadTutorialData(data)) Manager()->LoadPlayerStats(*record);
}

}  // namespace game
