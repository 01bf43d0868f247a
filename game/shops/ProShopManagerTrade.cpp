// Trades: the pro shop grants a bought trade's reward and charges its price.
#include "engine/core/Log.h"
#include "game/items/Item.h"
#include "game/items/ui/MoreItemsPopUpScript.h"
#include "game/shops/ProShopManager.h"
#include "game/shops/ProShopPurchaseTradeEvent.h"

namespace game {

void ProShopManager::HandleTradeButtonClick(const EventPayload& eventData) {
    const auto e = ProShopPurchaseTradeEvent::FromJson(eventData.value_or(""));
    if (!e) {
        engine::Debug::LogError("Error: a pro-shop trade arrived that names no known item");
        return;
    }
    // Any equipment the player obtains counts as seen, whether the trade drew it or not.
    if (auto* equipment = dynamic_cast<EquippableItems*>(e->RewardItem)) equipment->hasBeenDropped = true;
    ItemDataHolder reward(e->RewardItem, e->RewardAmount, false, 0, ItemBuildPaths::HEALTH_MAIN, 0, true);
    InsertItemBackToInventory(reward, e->RewardItem->TypeOfItem == ItemType::MATERIAL);
    RemoveMaterials(e->TradeCost);
    MoreItemsPopUpScript::Instance()->AddItemToList(reward);
    MoreItemsPopUpScript::Instance()->DisplayUI();
    if (InventoryScroll) InventoryScroll->ShouldScroll();
}

}  // namespace game
