#pragma once
// The player's stat points: the total stat count (the level argument of every party member's
// set-up), the points allocated to health, attack, mana and mana regeneration, and the
// equipment totals. Protected in memory like every number the player grows.
#include "game/core/HiddenInt.h"
#include "game/core/Singleton.h"

namespace game {

class PlayerStatManager : public Singleton<PlayerStatManager> {
public:
    HiddenInt PlayerTotalStats;
    HiddenInt HealthStat;
    HiddenInt AttackStat;
    HiddenInt ManaStat;
    HiddenInt ManaRegen;
    HiddenInt TotalEquipmentHealthStats;
    HiddenInt TotalEquipmentAttackStats;
    HiddenInt TotalEquipmentManaStats;

    int GetHealthStat() const { return HealthStat; }
    int GetAttackStat() const { return AttackStat; }
    int GetManaStat() const { return ManaStat; }
    int GetManaRegenStat() const { return ManaRegen; }
    int GetCurrentTotalStats() const { return PlayerTotalStats; }
    int GetTotalHealthStat() const { return HealthStat + TotalEquipmentHealthStats; }
    int GetTotalAttackStat() const { return AttackStat + TotalEquipmentAttackStats; }
    int GetTotalManaStat() const { return ManaStat + TotalEquipmentManaStats; }
    void SetAttackStat(int v) { AttackStat = v; }
    void SetHealthStat(int v) { HealthStat = v; }
    void SetManaStat(int v) { ManaStat = v; }
    void SetAllStats(int attack, int health, int mana, int regeneration) {
        AttackStat = attack;
        HealthStat = health;
        ManaStat = mana;
        ManaRegen = regeneration;
    }
    void SetEquipmentAttackStat(int base, int equipment) { TotalEquipmentAttackStats = base + equipment; }
    void SetEquipmentHealthStat(int base, int equipment) { TotalEquipmentHealthStats = base + equipment; }
    void SetEquipmentManaStat(int base, int equipment) { TotalEquipmentManaStats = base + equipment; }
};

}  // namespace game
