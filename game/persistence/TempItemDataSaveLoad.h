#pragma once
// One item dropped in the fight in progress, as the battle record keeps it: the item's catalogue
// identity, read back through the catalogue's lookup.
#include "game/core/ItemEnums.h"
#include "game/persistence/JsonRecord.h"

namespace game {

struct TempItemDataSaveLoad {
    Rarities itemRarity = Rarities::COMMON;
    ItemType itemType = ItemType::HELMET;
    int hiddenItemId = 0;
};

SAVE_RECORD_JSON(TempItemDataSaveLoad, itemRarity, itemType, hiddenItemId)

}  // namespace game
