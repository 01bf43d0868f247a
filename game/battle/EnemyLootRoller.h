#pragma once
// Where the battle gets an enemy's loot: the items side rolls the drop table. The battle only
// names the table and passes the result on.
#include <string>

namespace game {

class EnemyLootRoller {
public:
    virtual ~EnemyLootRoller() = default;
    /// Rolls the table of a killed enemy; the payload of "GainedItems" (the roll's items as the
    /// JSON of a `NewDropsEvent`).
    virtual std::string RollDrops(const std::string& dropTableId) = 0;
    /// Golf-only play: rolls the table and adds the items straight to the run's found items.
    virtual void AddDropsToRun(const std::string& dropTableId) = 0;
};

}  // namespace game
