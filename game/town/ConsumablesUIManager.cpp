/*
 * Routes one stack at a time to the dialog that fits its type and passes the answer to the owner's
 * callback. SetCallback must run first, since it also connects the potion and stat panels to this
 * host. SetNewConsumableUI remembers the stack, and the dialogs answer through UseConsumable,
 * which reports that stack and closes the host.
 */
#include "game/town/ConsumablesUIManager.h"

#include "engine/core/Log.h"
#include "game/character/CharacterCreator.h"
#include "game/items/Consumable.h"
#include "game/progression/PlayerStatManager.h"
#include "game/town/ConsumablesPotionUI.h"
#include "game/town/TownStatAllocationManager.h"

namespace game {

void ConsumablesUIManager::SetCallback(ConsumableCallback callback) {
    consumableCallback = std::move(callback);
    // Both lambdas hold a plain pointer to this host, so the panels must not call them once it is
    // gone.
    if (auto* potions = PotionUI.get()) potions->SetCallbacks([this](bool use, int64_t amt) { UseConsumable(use, amt); });
    if (auto* stats = StatAllocation.get()) stats->SetCallback([this](int64_t amt) { StatCallback(amt); });
}

void ConsumablesUIManager::SetNewConsumableUI(const ItemDataHolder& item) {
    gameObject()->SetActive(true);
    // Stored before the routing because UseConsumable reads it, and a permitted potion gets there
    // before DisplayNewPotion even returns.
    lastItemRef = item;
    const auto* consumable = dynamic_cast<const Consumable*>(item.GetItem());
    if (!consumable) {
        engine::Debug::LogWarning("Warning: the stack to use is not a consumable");
        CloseAllUI();
        return;
    }
    switch (consumable->consumableType) {
        // Health and mana potions are not used from here: the host closes and the owner hears
        // nothing.
        case ConsumableType::HEALTH:
        case ConsumableType::MANA:
            CloseAllUI();
            break;
        case ConsumableType::GOLD_BOOST:
        case ConsumableType::XP_BOOST:
        case ConsumableType::ITEM_FIND_BOOST:
        case ConsumableType::ITEM_RARITY_BOOST:
        case ConsumableType::BATTLE_SPEED_BOOST:
            if (auto* potions = PotionUI.get())
                potions->DisplayNewPotion(consumable->consumableType, consumable->ItemName, consumable->PotionEffectiveness);
            break;
        case ConsumableType::ENERGY_INCREASE:
            UseConsumable(true, 1);
            break;
        case ConsumableType::RESET_STAT_POINTS:
            // A reset hands out the points already allocated, while a stat point stack below
            // offers as many as it holds.
            if (auto* stats = StatAllocation.get()) stats->DisplayStatUI(true, PlayerStatManager::Instance()->GetTotalAllocatedStats());
            break;
        case ConsumableType::STAT_POINT:
            if (auto* stats = StatAllocation.get()) stats->DisplayStatUI(false, item.GetCount());
            break;
        case ConsumableType::RESET_CHARACTER_COSMETIC:
            if (auto* creator = CharacterCreator.get()) creator->gameObject()->SetActive(true);
            break;
        case ConsumableType::BALL_ABILITY_TOKEN:
            // The owner gets the whole stack count directly, without UseConsumable, so the host is
            // not closed here.
            if (consumableCallback) consumableCallback(item, item.GetCount());
            break;
        case ConsumableType::RESET_ABILITY_TOKENS:
            break;
    }
}

// A refusal, such as the -1 turned into false by StatCallback, closes the dialogs without calling
// the owner.
void ConsumablesUIManager::UseConsumable(bool useConsumable, int64_t amt) {
    if (useConsumable && consumableCallback) consumableCallback(lastItemRef, amt);
    CloseAllUI();
}

void ConsumablesUIManager::CloseAllUI() {
    gameObject()->SetActive(false);
    if (auto* potions = PotionUI.get()) potions->DisableAllUI();
    if (auto* creator = CharacterCreator.get()) creator->gameObject()->SetActive(false);
}

void ConsumablesUIManager::NeedToImplementThis() {
    engine::Debug::Log(NOT_IMPLEMENTED_TEXT);
    CloseAllUI();
}

}  // namespace game
