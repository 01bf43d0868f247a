/*
 * Orders stacks by comparing two seven-key arrays position by position, where the first difference
 * decides. ProShopSort and InventorySort share that comparison and differ in which of rarity and
 * total stats leads. BattleInventorySort compares definitions by rarity alone.
 */
#include "game/items/ItemSorts.h"

#include <array>

#include "game/items/Item.h"
#include "game/items/ItemDataHolder.h"

namespace game {

namespace {

// Reversed on purpose so that larger values sort first: Greater(5, 3) gives -1.
int Greater(int x, int y) { return x == y ? 0 : (x > y ? -1 : 1); }

// A stack without a definition gets -1 for rarity, type and index, which places it after real
// values of 0 and up.
int RarityOf(const ItemDataHolder& s) { return s.GetItem() ? static_cast<int>(s.GetItem()->Rarity) : -1; }
int TypeOf(const ItemDataHolder& s) { return s.GetItem() ? static_cast<int>(s.GetItem()->TypeOfItem) : -1; }
int IndexOf(const ItemDataHolder& s) { return s.GetItem() ? s.GetItem()->hiddenIndex : -1; }

int CompareFrom(const ItemDataHolder& x, const ItemDataHolder& y, bool totalFirst) {
    const std::array<int, 7> kx{totalFirst ? x.GetTotalStats() : RarityOf(x), totalFirst ? RarityOf(x) : x.GetTotalStats(),
                                TypeOf(x), x.CourseIndex(), IndexOf(x), x.GetLevel(), static_cast<int>(x.GetPath())};
    const std::array<int, 7> ky{totalFirst ? y.GetTotalStats() : RarityOf(y), totalFirst ? RarityOf(y) : y.GetTotalStats(),
                                TypeOf(y), y.CourseIndex(), IndexOf(y), y.GetLevel(), static_cast<int>(y.GetPath())};
    for (size_t i = 0; i < kx.size(); ++i)
        if (int c = Greater(kx[i], ky[i])) return c;
    return 0;
}

}  // namespace

int ProShopSort::Compare(const ItemDataHolder& x, const ItemDataHolder& y) { return CompareFrom(x, y, false); }

int InventorySort::Compare(const ItemDataHolder& x, const ItemDataHolder& y) { return CompareFrom(x, y, true); }

int BattleInventorySort::Compare(const Item& x, const Item& y) {
    // Different definitions of equal rarity compare as 0, so their relative order depends on the
    // sort that calls this.
    return Greater(static_cast<int>(x.Rarity), static_cast<int>(y.Rarity));
}

}  // namespace game
