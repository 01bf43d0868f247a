#pragma once
// The battle's loot rolls: a killed enemy's drop table (by id, from the content's tables) is
// rolled with the run's inputs; a kill turns the roll into the "GainedItems" payload, golf-only
// play adds it to the run's found items straight away.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/battle/EnemyLootRoller.h"
#include "game/items/ui/InventoryManager.h"

namespace game {

class DropTableSO;
class Item;

class DropTableLootRoller : public engine::Component, public EnemyLootRoller {
public:
    /// The run's found items that golf-only rolls go to.
    engine::Ref<InventoryManager> inventoryManager;
    /// Where a table is looked up by id; none uses the game's content.
    std::function<DropTableSO*(const std::string&)> findTable;

    std::string RollDrops(const std::string& dropTableId) override;
    void AddDropsToRun(const std::string& dropTableId) override;

    /// One roll of the table of that id; nothing (logged) when the content has no such table.
    std::vector<Item*> Roll(const std::string& dropTableId) const;
};

}  // namespace game
