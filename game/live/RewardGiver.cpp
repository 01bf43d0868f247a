/*
 * Turns reward definitions into gained items, pays them out and describes them in the tooltip. A
 * collection runs AddItemsToRewards for its rewards on one RewardTable and then passes that table
 * to HandOutRewards. Gold, gems and energy reach the player in the first step and the other items
 * in the second, so a table that is filled but not handed out has already paid its currencies. The
 * giver itself keeps just its random key and course index; what changes lives in the table and in
 * the manager singletons.
 */
#include "game/live/RewardGiver.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/AllGameConstants.h"
#include "game/core/HelperFunctions.h"
#include "game/core/ListExtensions.h"
#include "game/items/ItemDataHolder.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/ItemRewardManager.h"
#include "game/items/MasterShopTradeItemSO.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/ItemDescriptionPanelFiller.h"
#include "game/items/ui/MoreItemsPopUpScript.h"
#include "game/live/EnergyManager.h"
#include "game/progression/AchievementManager.h"
#include "game/progression/PlayerProgressData.h"

namespace game {

namespace {

// The engine's clamp order: below `low` gives `low` even when `high` is smaller, so an amount
// under 1 still gives one item.
float ClampLowFirst(float v, float low, float high) {
    if (v < low) return low;
    return v > high ? high : v;
}

// Runs after the currency has been credited, so a missing placeholder costs the player only the
// line on the pop-up, not the value.
void AddCurrency(RewardTable& table, Item* placeholder, int count, const char* what) {
    if (placeholder)
        table.Add(placeholder, count);
    else
        engine::Debug::LogError(std::string("Error: the catalogue has no ") + what + " item to show a reward with");
}

}  // namespace

// Entries are matched by pointer. Adding 2 and later 3 of one item leaves a single entry of 5 at
// its first position, which is also its place on the pop-up.
void RewardTable::Add(Item* item, int count) {
    // Callers pass lookups that may have failed, such as LegendaryMaterialOf, so a null item is
    // dropped here and HandOutRewards can dereference every entry.
    if (!item) return;
    for (auto& [held, n] : entries_)
        if (held == item) {
            n += count;
            return;
        }
    entries_.emplace_back(item, count);
}

int RewardTable::CountOf(const Item* item) const {
    for (const auto& [held, n] : entries_)
        if (held == item) return n;
    return 0;
}

RewardGiver::RewardGiver(std::string randomKey, int maxCourseUnlocked)
    : randomKey_(std::move(randomKey)), maxCourseUnlocked_(maxCourseUnlocked) {}

float RewardGiver::AverageGold() const {
    const std::vector<int>& gold = AllGameConstants::AVERAGE_GOLD_EARNED_PER_COURSE();
    // An index outside the table takes the nearest course: -1 reads the first entry. The table
    // must hold at least one entry, or the upper bound falls below the lower.
    const int i = std::clamp(maxCourseUnlocked_, 0, static_cast<int>(gold.size()) - 1);
    return static_cast<float>(gold[static_cast<size_t>(i)]);
}

// RandomRewards serves here as a list indexed by course, with no draw. Unlike AverageGold, an
// index outside the list is not clamped: it is logged and gives null.
Item* RewardGiver::LegendaryMaterialOf(const RewardItemObject& reward) const {
    const auto* random = dynamic_cast<const RandomAmountReward*>(&reward);
    if (!random || maxCourseUnlocked_ < 0 || static_cast<size_t>(maxCourseUnlocked_) >= random->RandomRewards.size()) {
        engine::Debug::LogError("Error: reward " + reward.id + " has no legendary material for course " +
                                std::to_string(maxCourseUnlocked_));
        return nullptr;
    }
    return random->RandomRewards[static_cast<size_t>(maxCourseUnlocked_)].reward;
}

void RewardGiver::CreditCurrencyDraw(const Item* drawn) const {
    // A chest that draws a currency shows one of it gained, so one is credited, as the shop's own
    // chests do; the hand-out skips currency placeholders.
    const ItemReferenceManager* catalogue = ItemReferenceManager::Instance();
    if (drawn == catalogue->GoldReference)
        PlayerInventoryManager::Instance()->IncreaseGold(1);
    else if (drawn == catalogue->HardCurrencyReference)
        PlayerInventoryManager::Instance()->IncreaseHardCurrency(1);
    else if (drawn == catalogue->EnergyReference)
        EnergyManager::Instance()->AddEnergy(1);
}

// One offer is picked for the whole call, and all draws come from that offer. Only the weighted
// draws use the giver's random key; the pick of the offer does not.
void RewardGiver::AddChest(RewardTable& ItemsGained, const ChestReward& chest, int draws) const {
    MasterShopTradeItemSO* offer = ListExtensions::RandomElement(chest.ChestRewards);
    if (!offer || offer->RewardList.empty()) {
        engine::Debug::LogError("Error: chest reward " + chest.id + " has no offer to draw from");
        return;
    }
    // Sorted and summed once, because the draws do not alter the list. An entry can therefore come
    // up again, and the table merges the repeats into one count.
    const std::vector<MasterShopChestWeighting> sorted = SortWeights(offer->RewardList);
    const int total = WeightSum(sorted);
    for (int d = 0; d < draws; ++d) {
        const MasterShopChestWeighting& taken = sorted[static_cast<size_t>(DrawChestEntry(sorted, total, randomKey_))];
        CreditCurrencyDraw(taken.Reward);
        ItemsGained.Add(taken.Reward, 1);
    }
}

// The order of the tests decides the outcome: chest, then random, then currency, then legendary
// material, then single item. A definition flagged random is drawn from its list even if a later
// test would also match it.
void RewardGiver::AddItemsToRewards(RewardTable& ItemsGained, const RewardItemObject* reward, float amt) const {
    if (!reward) return;
    // Truncates, so 2.9 gives 2 items, and a chest of amount 0.5 makes no draw at all.
    const int count = static_cast<int>(amt);
    if (reward->rType == RewardType::CHEST) {
        if (const auto* chest = dynamic_cast<const ChestReward*>(reward)) AddChest(ItemsGained, *chest, count);
        return;
    }
    if (reward->isRandom) {
        const auto* random = dynamic_cast<const RandomAmountReward*>(reward);
        if (!random || random->RandomRewards.empty()) return;
        const RandomRewardData entry = ListExtensions::RandomElement(random->RandomRewards);
        // The entry's scale can lower the amount but not raise it above `amt`. With `amt` 5, a
        // scale of 0.5 gives 2.5 and so 2 items, a scale of 3 is capped at 5, and a scale of 0.1
        // is lifted to 1.
        ItemsGained.Add(entry.reward, static_cast<int>(ClampLowFirst(entry.amtScale * amt, 1.0f, amt)));
        return;
    }
    ItemReferenceManager* catalogue = ItemReferenceManager::Instance();
    switch (reward->rType) {
        case RewardType::GOLD: {
            // Multiplies before truncating, so fractions of the amount count: an average of 150
            // with amount 1.5 pays 225, where the truncated `count` would pay 150.
            const int gold = static_cast<int>(AverageGold() * amt);
            PlayerInventoryManager::Instance()->IncreaseGold(gold);
            AddCurrency(ItemsGained, catalogue->GoldReference, gold, "gold");
            return;
        }
        case RewardType::GEMS:
            PlayerInventoryManager::Instance()->IncreaseHardCurrency(count);
            AddCurrency(ItemsGained, catalogue->HardCurrencyReference, count, "gem");
            return;
        case RewardType::ENERGY:
            EnergyManager::Instance()->AddEnergy(count);
            AddCurrency(ItemsGained, catalogue->EnergyReference, count, "energy");
            return;
        default: break;
    }
    if (reward->IsLegendaryMaterial()) {
        ItemsGained.Add(LegendaryMaterialOf(*reward), count);
        return;
    }
    if (const auto* single = dynamic_cast<const SingleItemReward*>(reward)) ItemsGained.Add(single->reward, count);
}

void RewardGiver::HandOutRewards(const RewardTable& ItemsGained) const {
    MoreItemsPopUpScript* popUp = MoreItemsPopUpScript::Instance();
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    for (const auto& [item, count] : ItemsGained.entries()) {
        const ItemDataHolder stack(item, count, false, 0, ItemBuildPaths::HEALTH_MAIN, 0, true);
        popUp->AddItemToList(stack);
        if (item->TypeOfItem == ItemType::GOLFCART || item->TypeOfItem == ItemType::BALL) {
            PlayerProgressDataTypes counter{};
            // The counter's name is put together from the rarity's name, so renaming either side
            // breaks the match; a name that does not parse is skipped without a message.
            if (TryParseProgressType(std::string(RarityName(item->Rarity)) + "_ITEMS_OWNED", counter))
                PlayerProgressData::Instance()->UpdateIndividualValue(counter, count, true);
            if (item->Rarity == Rarities::LEGENDARY)
                AchievementManager::Instance()->IncreaseAchievementData(
                    item->TypeOfItem == ItemType::BALL ? PlayerAchievementTypes::NICE_BALLS : PlayerAchievementTypes::NICE_RIDE, 0);
        }
        // A currency placeholder's value was credited when the table was filled.
        const bool currency = item->TypeOfItem == ItemType::MATERIAL && item->hiddenIndex == -1;
        if (!currency) inventory->AddNewItem(stack);
    }
    // Shown once, after the loop has queued every entry. An empty table still reaches this call.
    popUp->DisplayUI();
}

void RewardGiver::ShowItemDescriptionUI(const std::string& eventData, ItemDescriptionPanelFiller& tooltip) const {
    const ShowItemDescriptionEvent e = ItemDescriptionPanelFiller::ReadEvent(eventData).value_or(ShowItemDescriptionEvent{});
    tooltip.gameObject()->SetActive(true);
    const PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    // The count is looked up with a throwaway stack of one, built with the same fixed arguments as
    // the stacks HandOutRewards stores.
    auto owned = [inventory](const Item* item) {
        return inventory->GetItemCount(ItemDataHolder(const_cast<Item*>(item), 1, false, 0, ItemBuildPaths::HEALTH_MAIN, 0, true));
    };
    const Item* item = e.itemReference;
    std::string amount = e.amountRemaining;
    // An index of -1 means the event names its item directly. Any other index makes the reward
    // definition decide, and the event's own item is discarded, so an index that leads to no item
    // ends in the hide call below.
    if (e.rewardIndex != -1) {
        const RewardItemObject* reward = ItemRewardManager::Instance()->GetRewardItemFromIndex(e.rewardIndex);
        item = nullptr;
        // A reward with its own name is described as a reward, not as an item. Legendary materials
        // are kept out because the item behind them depends on the course.
        if (reward && !reward->rewardName.empty() && !reward->IsLegendaryMaterial()) {
            tooltip.SetItemRewardData(e.rectReference, *reward);
            return;
        }
        if (reward && reward->IsLegendaryMaterial()) {
            item = LegendaryMaterialOf(*reward);
            if (item) amount = HelperFunctions::FormatNumber(owned(item));
        } else if (const auto* single = dynamic_cast<const SingleItemReward*>(reward)) {
            item = single->reward;
            // Consumables and materials show how many the player holds, cosmetics switch to the
            // equipment view, and other types keep the amount sent with the event.
            if (item && (reward->rType == RewardType::CONSUMABLE || reward->rType == RewardType::MATERIAL))
                amount = HelperFunctions::FormatNumber(owned(item));
            else if (reward->rType == RewardType::COSMETIC)
                amount = ShowItemDescriptionEvent::EQUIPMENT_VIEW;
        }
    }
    // Placeholders are not put in the inventory by HandOutRewards, so the balances of gold and
    // gems are read from their own getters. A placeholder that is none of the three currencies
    // shows the stat point count, or 0 without a stat point item.
    if (item && item->TypeOfItem == ItemType::MATERIAL && item->hiddenIndex == -1) {
        const ItemReferenceManager* catalogue = ItemReferenceManager::Instance();
        if (item == catalogue->GoldReference)
            amount = HelperFunctions::FormatNumber(inventory->GetGold());
        else if (item == catalogue->HardCurrencyReference)
            amount = HelperFunctions::FormatNumber(inventory->GetPlayerHardCurrency());
        else if (item == catalogue->EnergyReference)
            amount = ShowItemDescriptionEvent::DESCRIPTION_VIEW;
        else
            amount = std::to_string(catalogue->StatPointReference ? owned(catalogue->StatPointReference) : 0);
    }
    if (!e.rectReference || !item) {
        tooltip.HideItemDescription(false);
        return;
    }
    tooltip.SetPanelData(e.rectReference, item, amount, e.path, e.level, e.courseIndexOffset, false);
}

}  // namespace game
