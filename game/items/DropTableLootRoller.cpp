/*
 * Resolves a drop table id to a table, rolls it once with the run's inputs, and hands the items on
 * either as event JSON or straight into the run's inventory.
 */
#include "game/items/DropTableLootRoller.h"

#include "engine/core/Log.h"
#include "game/items/DropTableContent.h"
#include "game/items/NewDropsEvent.h"

namespace game {

std::vector<Item*> DropTableLootRoller::Roll(const std::string& dropTableId) const {
    DropTableSO* table = nullptr;
    // A set `findTable` replaces the content lookup entirely: when it returns null, the shared
    // content is not tried and the roll comes back empty.
    if (findTable) {
        table = findTable(dropTableId);
    } else if (const DropTableContent* content = DropTableContent::Shared()) {
        table = content->Find(dropTableId);
    }
    if (!table) {
        engine::Debug::LogError("Error: no drop table " + dropTableId + "; the enemy drops nothing");
        return {};
    }
    return table->GenerateDrops();
}

std::string DropTableLootRoller::RollDrops(const std::string& dropTableId) {
    NewDropsEvent event;
    event.itemsDropped = Roll(dropTableId);
    return event.ToJson();
}

void DropTableLootRoller::AddDropsToRun(const std::string& dropTableId) {
    const std::vector<Item*> items = Roll(dropTableId);
    if (inventoryManager) inventoryManager->AddItemsToInventory(items);
}

}  // namespace game
