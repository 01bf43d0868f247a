/*
 * Works out what the worn stacks add to a battle by resolving each slot to an item and then
 * walking the slots in order. Resolving comes first because counting a set compares one slot with
 * all the others. Base stats are taken slot by slot, while the special blocks of a set are taken
 * once.
 */
#include "game/items/PlayerBattleEquipment.h"

#include <algorithm>

#include "game/items/Item.h"
#include "game/items/ItemReferenceManager.h"

namespace game {

namespace {

// Gives the per-level increase of one hidden stat. Items other than carts and balls, and stats
// without an entry, give 0, which leaves the block's value as it is.
float UpgradeEntry(const Item& item, HiddenStat stat) {
    const std::vector<HiddenStatData>* upgrades = nullptr;
    if (const auto* cart = dynamic_cast<const GolfCart*>(&item)) upgrades = &cart->HiddenStatUpgrades;
    if (const auto* ball = dynamic_cast<const Ball*>(&item)) upgrades = &ball->HiddenStatUpgrades;
    if (!upgrades) return 0.0f;
    for (const HiddenStatData& h : *upgrades)
        if (h.Stat == stat) return h.HiddenStatValue;
    return 0.0f;
}

}  // namespace

PlayerEquipmentBonus PlayerBattleEquipment(const std::vector<ItemDataHolder>& equipment) {
    PlayerEquipmentBonus bonus;
    const ItemReferenceManager* refs = ItemReferenceManager::Instance();
    const size_t slots = equipment.size();
    std::vector<const EquippableItems*> items(slots, nullptr);
    for (size_t i = 0; i < slots; ++i) {
        items[i] = dynamic_cast<const EquippableItems*>(equipment[i].GetItem());
        if (!items[i] && i < refs->EmptyItems.size()) items[i] = refs->EmptyItems[i];
    }
    std::vector<bool> counted(slots, false);
    for (size_t i = 0; i < slots; ++i) {
        const EquippableItems* item = items[i];
        if (!item) continue;
        if (i == 0) bonus.weapon = dynamic_cast<const Weapons*>(item);
        if (!item->setMythicBonusResistance.stats.HiddenStats.empty()) bonus.hiddenStats.push_back(item->setMythicBonusResistance.stats.HiddenStats.front());
        if (item->ItemStats.TotalStatWithouRegen() > 0) bonus.equipmentStats = bonus.equipmentStats + refs->GetItemStats(equipment[i]);
        int blocks = static_cast<int>(item->ItemSpecialStats.specialItemStats.size());
        if (item->Rarity == Rarities::SET) {
            const auto* set = dynamic_cast<const SetEquips*>(item->UniqueEquipmentData);
            int pieces = 0;
            for (size_t k = 0; k < slots; ++k)
                if (items[k] && set && std::find(set->SetItems.begin(), set->SetItems.end(), items[k]) != set->SetItems.end()) {
                    ++pieces;
                    // Marking the other pieces makes the set pay once: pieces in slots 1, 2 and 4
                    // give 3 - 1 = 2 blocks at slot 1 and none at 2 and 4.
                    if (k != i) counted[k] = true;
                }
            blocks = std::max(pieces, 1) - 1;
        }
        // This test comes after the base stats, so a later set piece still brings its own.
        if (counted[i]) continue;
        const int level = equipment[i].GetItem() ? equipment[i].GetLevel() : 0;
        // A block entry of 5 with an upgrade of 0.5 at level 4 gives 5 + 0.5 * 4 = 7.
        for (int b = 0; b < blocks && b < static_cast<int>(item->ItemSpecialStats.specialItemStats.size()); ++b)
            for (const HiddenStatData& h : item->ItemSpecialStats.specialItemStats[static_cast<size_t>(b)].stats.HiddenStats)
                bonus.hiddenStats.emplace_back(h.Stat, h.HiddenStatValue + UpgradeEntry(*item, h.Stat) * static_cast<float>(level));
    }
    return bonus;
}

}  // namespace game
