#pragma once
// The item orders of the game. Each comparer gives a negative number to put x first and 0 for the
// same stack; on every key the greater value comes first.
namespace game {

class Item;
class ItemDataHolder;

/// The pro shop's order (and the inventory's, unless the changing room sorted it): rarity, total
/// stats, type, tier, catalogue index, level, build path.
struct ProShopSort {
    static int Compare(const ItemDataHolder& x, const ItemDataHolder& y);
};

/// The changing room's order: total stats first, then rarity, then as ProShopSort.
struct InventorySort {
    static int Compare(const ItemDataHolder& x, const ItemDataHolder& y);
};

/// Definitions found during a run: rarity only.
struct BattleInventorySort {
    static int Compare(const Item& x, const Item& y);
};

}  // namespace game
