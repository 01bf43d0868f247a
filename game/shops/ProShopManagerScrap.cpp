// Scrapping: the marks of the scrap tab and turning marked stacks into materials.
#include <algorithm>

#include "engine/core/Log.h"
#include "game/audio/SoundManager.h"
#include "game/core/RandomNumber.h"
#include "game/items/Item.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/MoreItemsPopUpScript.h"
#include "game/progression/PlayerProgressData.h"
#include "game/shops/ProShopManager.h"
#include "game/shops/ProShopPrices.h"
#include "game/shops/ProShopRareItemWarning.h"
#include "game/shops/ProShopSingleScrapPopUp.h"
#include "game/town/TownUpgradeManager.h"

namespace game {

namespace {

/// The catalogue indexes of the two materials the town's scrap upgrades raise.
constexpr int CART_SCRAP_MATERIAL_INDEX = 7;
constexpr int BALL_SCRAP_MATERIAL_INDEX = 8;
/// Prestiged tiers are scrapped at the top level of the tiers below.
constexpr int PRESTIGE_SCRAP_LEVEL = 4;

/// The yield tables one scrapped unit reads: its own tier at its level, then one more per
/// prestige, at the top level of each tier it climbed from.
std::vector<const ScrapData*> ScrapPasses(const ItemDataHolder& stack) {
    std::vector<const ScrapData*> passes;
    const Item* item = stack.GetItem();
    if (!item) return passes;
    const int tier = stack.CourseIndex();
    const int rarity = static_cast<int>(item->Rarity);
    if (const ScrapData* own = ProShopPrices::ScrapYield(tier, rarity, stack.GetLevel())) passes.push_back(own);
    // A tier 5 stack at level 3 with 2 prestiges reads tier 5 at level 3, then tiers 4 and 3 at
    // level 4. A tier without a table adds no pass.
    for (int p = 1; p <= stack.GetPrestiges(); ++p)
        if (const ScrapData* below = ProShopPrices::ScrapYield(tier - p, rarity, PRESTIGE_SCRAP_LEVEL)) passes.push_back(below);
    return passes;
}

// Returns only the extra units, which the caller adds to the draw. The cast drops the fraction: a
// bonus of 0.25 on 7 drawn is 1.75 and gives 1. Materials other than the two above get 0.
int ScrapUpgradeBonus(const Item* material, int drawn) {
    if (!material) return 0;
    TownUpgradeTypes kind;
    if (material->hiddenIndex == CART_SCRAP_MATERIAL_INDEX) kind = TownUpgradeTypes::CART_SCRAP;
    else if (material->hiddenIndex == BALL_SCRAP_MATERIAL_INDEX) kind = TownUpgradeTypes::BALL_SCRAP;
    else return 0;
    const float bonus = TownUpgradeBonusManager::Instance()->GetTownUpgradeBonus(kind);
    return static_cast<int>(bonus * static_cast<float>(drawn));
}

}  // namespace

void ProShopManager::SetAllDeletions(bool toset) {
    MarkAllItemsToDelete(toset);
    // Set from the list's size rather than adjusted, so repeated calls cannot make the count
    // drift. Equipped stacks are in the other list and are neither marked nor counted.
    numberOfScrap = toset ? static_cast<int>(inventorySubList.size()) : 0;
    RefreshGrid();
}

void ProShopManager::HandleScrapClick() {
    if (!lastItemRef) return;
    const bool marked = !lastItemRef->ShouldDelete();
    lastItemRef->SetMarkForDeletion(marked);
    // The count must move with the mark, because ScrapItems picks its route from numberOfScrap.
    numberOfScrap += marked ? 1 : -1;
    RefreshGrid();
}

// Chooses between asking and scrapping at once. A single marked stack of several units asks for a
// quantity, a single rare unit or a batch led by a rare stack asks for confirmation, and the rest
// goes straight to CalculateMaterialsEarned.
void ProShopManager::ScrapItems() {
    if (numberOfScrap == 0) return;
    if (numberOfScrap < 0) {
        engine::Debug::LogError("Error: Unknown state of the pro shop reached");
        return;
    }
    auto marked = std::find_if(inventorySubList.begin(), inventorySubList.end(),
                               [](const ItemDataHolder* s) { return s->ShouldDelete(); });
    // A positive count with no marked stack means the two have come apart; the count is reset so
    // the next tap starts from 0.
    if (marked == inventorySubList.end()) {
        engine::Debug::LogError("Error: Unknown state of the pro shop reached");
        numberOfScrap = 0;
        return;
    }
    ItemDataHolder* first = *marked;
    // Strictly above EPIC, so an epic stack is scrapped without the warning.
    const bool rare = first->GetItem() && first->GetItem()->Rarity > Rarities::EPIC;
    if (numberOfScrap == 1) {
        // Quantity is asked before rarity is considered. Without that pop-up the stack falls
        // through to the warning or is scrapped directly.
        if (first->GetCount() > 1 && singleItemUI)
            singleItemUI->SetNewItemUI(first);
        else if (rare && warningRareUI)
            warningRareUI->SetNewWarning(first, 1);
        else
            CalculateMaterialsEarned(first, first->GetCount() > 1 ? first->GetCount() : 1);
        return;
    }
    // The list is in the pro-shop order, rarity first: the first marked stack is the rarest.
    if (rare && warningRareUI)
        warningRareUI->SetNewWarning(nullptr, -1);
    else
        CalculateMaterialsEarned(nullptr, -1);
}

// Works in three stages: draw the yields into one total per material, take the scrapped units out
// of the inventory, then pay the totals out. Paying out last matters because inserting a new
// material stack shifts the indexes and pointers the removal relies on.
void ProShopManager::CalculateMaterialsEarned(ItemDataHolder* singleItem, int64_t amount) {
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    auto& stacks = inventory->PlayerInventory;
    // For a single stack the amount must lie between 1 and its count, and the pointer must lie
    // inside the inventory's storage, since its index is later computed from it. With no stack
    // given, the amount is ignored.
    if (singleItem && (amount <= 0 || amount > singleItem->GetCount() || singleItem < stacks.data() ||
                       singleItem >= stacks.data() + stacks.size())) {
        engine::Debug::LogError("Error: a scrap asked for " + std::to_string(amount) + " units of a stack it cannot take them from");
        return;
    }
    SoundManager::Instance()->PlaySoundEffect(SoundEffectID::SCRAP_ITEM, engine::Vector3{});
    const std::vector<Item*>& materials = ItemReferenceManager::Instance()->AllGameMaterials;
    // Runs parallel to `materials`: totals[i] belongs to materials[i], so a material yielded by
    // several stacks is paid out once.
    std::vector<int64_t> totals(materials.size(), 0);
    auto add = [&](const Item* material, int64_t n) {
        auto it = std::find(materials.begin(), materials.end(), material);
        if (it == materials.end()) {
            engine::Debug::LogError("Error: a scrap yield names a material outside the material list");
            return;
        }
        totals[static_cast<size_t>(it - materials.begin())] += n;
    };
    RandomNumber* random = RandomNumber::Instance();
    if (singleItem) {
        PlayerProgressData::Instance()->UpdateIndividualValue(PlayerProgressDataTypes::SCRAPPED_ITEMS, amount, true);
        const std::vector<const ScrapData*> passes = ScrapPasses(*singleItem);
        // Each unit draws separately: 3 units with 2 passes of 2 entries make 12 draws.
        for (int64_t unit = 0; unit < amount; ++unit)
            for (const ScrapData* pass : passes)
                for (const ScrapAmounts& entry : *pass) {
                    int f = random->GetRandomInt(RANDOM_KEY, entry.lowerBound, entry.upperBound + 1);
                    f += ScrapUpgradeBonus(entry.MaterialToGiveBack, f);
                    add(entry.MaterialToGiveBack, f);
                }
        // Scrapping the full count removes the stack, after which singleItem no longer refers to
        // it. A partly scrapped stack stays and loses its mark.
        if (amount == singleItem->GetCount()) {
            inventory->RemoveStackAt(static_cast<size_t>(singleItem - stacks.data()));
        } else {
            singleItem->DecByAmount(amount);
            singleItem->SetMarkForDeletion(false);
        }
        RebuildLists();
    } else {
        int64_t units = 0;
        // Runs from the back so that removing stack i shifts only stacks already visited.
        for (size_t i = stacks.size(); i-- > 0;) {
            if (!stacks[i].ShouldDelete()) continue;
            // Read before the removal below; it also scales the draw, so a draw of 3 for a stack
            // of 20 yields 60.
            const int64_t count = stacks[i].GetCount();
            units += count;
            // One draw per entry for the whole stack: the stack scraps as one.
            for (const ScrapData* pass : ScrapPasses(stacks[i]))
                for (const ScrapAmounts& entry : *pass)
                    add(entry.MaterialToGiveBack,
                        random->GetRandomLong(RANDOM_KEY, entry.lowerBound, int64_t{entry.upperBound} + 1) * count);
            inventory->RemoveStackAt(i);
        }
        PlayerProgressData::Instance()->UpdateIndividualValue(PlayerProgressDataTypes::SCRAPPED_ITEMS, units, true);
        // Unlike the single-stack branch, this also returns the grid to its top.
        RefilterItems();
    }
    MoreItemsPopUpScript* gained = MoreItemsPopUpScript::Instance();
    for (size_t m = 0; m < materials.size(); ++m) {
        if (totals[m] == 0) continue;
        ItemDataHolder stack(materials[m], totals[m], false, 0, ItemBuildPaths::HEALTH_MAIN, 0, true);
        gained->AddItemToList(stack);
        if (ItemDataHolder* owned = inventory->FindMaterialStack(materials[m]))
            owned->IncByAmount(totals[m]);
        else
            InsertItemBackToInventory(stack, true);
    }
    gained->DisplayUI();
    if (InventoryScroll) InventoryScroll->ShouldScroll();
    // The scrapped stacks have been removed or unmarked by now, so the count starts again at 0.
    numberOfScrap = 0;
}

}  // namespace game
