#pragma once
// The stored rows of items: an owned stack in the player files, and an item found during a run.
#include <cstdint>

#include "game/persistence/ItemDataSaveLoad.h"
#include "game/persistence/JsonRecord.h"

namespace game {

class Item;
class ItemDataHolder;

/// One owned stack as the player files store it.
struct ItemSaveData {
    static constexpr int EMPTY_LEVEL = -1;
    /// The location of a stack without a definition.
    static constexpr int NO_DEFINITION = -1;

    int itemPath = 0;
    int itemCourseLocation = 0;
    int itemRarity = 0;
    int itemType = 0;
    int itemHiddenIndex = 0;
    int64_t itemCount = 0;
    int itemLevel = 0;
    int itemPresitges = 0;
    bool isLocked = false;

    /// A row naming a definition; everything else 0 or false.
    static ItemSaveData FromDefinition(const Item& item);
    /// The row of "no look".
    static ItemSaveData Empty();
    static ItemSaveData FromStack(const ItemDataHolder& stack);
};
SAVE_RECORD_JSON(ItemSaveData, itemPath, itemCourseLocation, itemRarity, itemType, itemHiddenIndex, itemCount,
                 itemLevel, itemPresitges, isLocked)

}  // namespace game
