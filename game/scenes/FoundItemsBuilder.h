#pragma once
// The run's found items on both halves of the golf scene: the battle side's list with its open
// and close buttons (the `InventoryManager` that hears the drops), the golf side's mirror with its
// own button, and the loot roller that feeds the list.
#include "engine/core/Core.h"

namespace game {

class BattleManager;
class DropTableLootRoller;
class InventoryManager;

namespace found_items {

struct FoundItemsParts {
    InventoryManager* inventory = nullptr;
    DropTableLootRoller* roller = nullptr;
};

/// Builds both lists (the battle side's under `battleRoot`, the golf side's under `golfRoot`) and
/// hands the roller and the list to `bm`.
FoundItemsParts Build(engine::GameObject* battleRoot, engine::GameObject* golfRoot, BattleManager* bm);

}  // namespace found_items
}  // namespace game
