#pragma once
// The player's own stat points: what was allocated to health, attack, mana and mana regeneration,
// the stat totals of the equipped items, and one overall total. The manager never decides how many
// points were earned; the XP code and the stat panels add or set them through it.
#include "game/progression/Stats.h"
#include "game/core/HiddenInt.h"
#include "game/core/Singleton.h"
#include "game/persistence/JsonRecord.h"
#include "game/persistence/RequiresSaveLoad.h"

namespace game {

/// The record of PLAYER_STAT_DATA; its defaults are a new game's.
struct PlayerStatSaveData {
    int PlayerAttack = 10;
    int PlayerHealth = 15;
    int PlayerMana = 5;
    int PlayerManaRegen = 0;
    int PlayerEquipmentAttack = 7;
    int PlayerEquipmentHealth = 8;
    int PlayerEquipmentMana = 2;
    int PlayerTotalStats = 47;
};
SAVE_RECORD_JSON(PlayerStatSaveData, PlayerAttack, PlayerHealth, PlayerMana, PlayerManaRegen, PlayerEquipmentAttack,
                 PlayerEquipmentHealth, PlayerEquipmentMana, PlayerTotalStats)

/// What the equipped items bring: the sum of their totals and their health, damage and mana. The
/// inventory works it out (items build on the player's stats, not the other way round).
struct EquipmentStatTotals {
    int totalStats = 0;
    Stats stats;
};

class PlayerStatManager : public Singleton<PlayerStatManager> {
public:
    HiddenInt PlayerTotalStats = 30;
    HiddenInt HealthStat = 15;
    HiddenInt AttackStat = 10;
    HiddenInt ManaStat = 5;
    HiddenInt ManaRegen = 0;
    HiddenInt TotalEquipmentHealthStats = 0;
    HiddenInt TotalEquipmentAttackStats = 0;
    HiddenInt TotalEquipmentManaStats = 0;

    void LoadPlayerStats(const PlayerStatSaveData& data);
    PlayerStatSaveData SavePlayerStats() const;
    /// Recomputes the total and the three equipment totals from what the equipped items bring.
    int GetPlayerTotalStats(const EquipmentStatTotals& equipment);
    int GetCurrentTotalStats() const { return PlayerTotalStats; }
    int GetAttackStat() const { return AttackStat; }
    int GetHealthStat() const { return HealthStat; }
    int GetManaStat() const { return ManaStat; }
    int GetManaRegenStat() const { return ManaRegen; }
    /// Attack, health and mana; regeneration is not counted.
    int GetTotalAllocatedStats() const { return GetAttackStat() + GetHealthStat() + GetManaStat(); }
    int GetTotalAttackStat() const { return GetAttackStat() + GetEquipmentAttack(); }
    int GetTotalHealthStat() const { return GetHealthStat() + GetEquipmentHealth(); }
    int GetTotalManaStat() const { return GetManaStat() + GetEquipmentMana(); }
    int GetEquipmentAttack() const { return TotalEquipmentAttackStats; }
    int GetEquipmentHealth() const { return TotalEquipmentHealthStats; }
    int GetEquipmentMana() const { return TotalEquipmentManaStats; }
    /// The allocated health, attack and mana; regeneration 0.
    Stats GetStats() const;
    void SetAllStats(int attack, int health, int mana, int regen);
    void SetAttackStat(int v) { AttackStat = v; }
    void SetHealthStat(int v) { HealthStat = v; }
    void SetManaStat(int v) { ManaStat = v; }
    void SetManaRegenStat(int v) { ManaRegen = v; }
    void SetPlayerTotalStats(int v) { PlayerTotalStats = v; }
    void SetEquipmentAttackStat(int baseAttack, int totalEquipmentAttack) { TotalEquipmentAttackStats = baseAttack + totalEquipmentAttack; }
    void SetEquipmentHealthStat(int baseHealth, int totalEquipmentHealth) { TotalEquipmentHealthStats = baseHealth + totalEquipmentHealth; }
    void SetEquipmentManaStat(int baseMana, int totalEquipmentMana) { TotalEquipmentManaStats = baseMana + totalEquipmentMana; }
    void IncAttackStat(int amount) { AttackStat = GetAttackStat() + amount; }
    void IncHealthStat(int amount) { HealthStat = GetHealthStat() + amount; }
    void IncManaStat(int amount) { ManaStat = GetManaStat() + amount; }
    void IncManaRegenStat(int amount) { ManaRegen = GetManaRegenStat() + amount; }
};

class PlayerStatSaveLoad : public RequiresSaveLoad {
public:
    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) override;
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void PrintCurrentSaveData() override;
    void LoadInTutorialData(SaveLoadFileNames file, const std::string& data) override;
};

}  // namespace game
