/*
 * Builds stored item rows from a bare definition, from an owned stack, or as an empty marker.
 * FromStack reuses FromDefinition for the identity fields and then adds the stack's own state.
 */
#include "game/items/ItemSaveData.h"

#include "game/items/Item.h"
#include "game/items/ItemDataHolder.h"

namespace game {

ItemSaveData ItemSaveData::FromDefinition(const Item& item) {
    ItemSaveData row;
    row.itemCourseLocation = static_cast<int>(item.CourseDropLocation);
    row.itemRarity = static_cast<int>(item.Rarity);
    row.itemType = static_cast<int>(item.TypeOfItem);
    row.itemHiddenIndex = item.hiddenIndex;
    return row;
}

ItemSaveData ItemSaveData::Empty() {
    ItemSaveData row;
    // Level -1 tells this row apart from a FromDefinition row, whose level is 0.
    row.itemLevel = EMPTY_LEVEL;
    return row;
}

ItemSaveData ItemSaveData::FromStack(const ItemDataHolder& stack) {
    ItemSaveData row;
    if (const Item* item = stack.GetItem())
        row = FromDefinition(*item);
    else
        row.itemCourseLocation = NO_DEFINITION;
    // The stack's fields come after the definition step because that step assigns the whole row
    // and would reset them to 0.
    row.itemCount = stack.GetCount();
    row.itemLevel = stack.GetLevel();
    row.itemPath = static_cast<int>(stack.GetPath());
    row.itemPresitges = stack.GetPrestiges();
    row.isLocked = stack.GetLocked();
    return row;
}

}  // namespace game
