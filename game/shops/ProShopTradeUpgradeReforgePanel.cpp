/*
 * Sets up one panel as an upgrade, a reforge or a trade, and reports its button press as an event
 * or through a callback. Each set-up method activates the panel, closes the more-information view,
 * shows the item, fills the comparison or reward list and then the price row, which decides
 * whether the button can be pressed. InitButtonCallback fixes what the button does, separately
 * from the set-up, so the mode wired there has to match the set-up method used. Upgrade panels
 * also run a blinking level pip, which StopBlink ends before the panel shows something else.
 */
#include "game/shops/ProShopTradeUpgradeReforgePanel.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/core/AllGameConstants.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/items/Item.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/shops/ProShopPrices.h"
#include "game/shops/ProShopTradeObject.h"
#include "game/shops/ProShopTradeRewardUI.h"
#include "game/shops/ProShopTradeUpgradeReforgeMoreInfoPanel.h"

namespace game {

namespace {

bool IsGolfCartOrBall(const Item* item) {
    return item && (item->TypeOfItem == ItemType::GOLFCART || item->TypeOfItem == ItemType::BALL);
}

}  // namespace

// Adds a listener without removing earlier ones, so call it once per panel; a second call would
// make one press act twice.
void ProShopTradeUpgradeReforgePanel::InitButtonCallback(int buttoncallbackIndex, TradeCallBack callback) {
    if (!PurchaseButton) return;
    switch (buttoncallbackIndex) {
        case UPGRADE_MODE: PurchaseButton->onClick.AddListener([this] { PurchaseUpgrade(); }); break;
        case TRADE_MODE:
            PurchaseButton->onClick.AddListener([this, callback = std::move(callback)] {
                // Reads the member at press time, so a later SetNewTradePanel can still change
                // which trade is reported.
                if (callback) callback(buttonCallbackIndex);
            });
            SetActionIcon(TRADE_ICON);
            break;
        case REFORGE_MODE: PurchaseButton->onClick.AddListener([this] { PurchaseReforge(); }); break;
        default: engine::Debug::LogError("Error unknown pro shop purchase button type"); break;
    }
}

void ProShopTradeUpgradeReforgePanel::PurchaseUpgrade() {
    // The event carries only the path index as decimal text, such as "2"; the item itself is not
    // in it.
    EventManager::TriggerEvent(AllGameEvents::ITEM_UPGRADE_PURCHASED, std::to_string(currentUpgradePathIndex));
}

void ProShopTradeUpgradeReforgePanel::PurchaseReforge() {
    EventManager::TriggerEvent(AllGameEvents::PURCHASE_PRO_SHOP_REFORGE, std::to_string(currentUpgradePathIndex));
}

void ProShopTradeUpgradeReforgePanel::SetActionIcon(int sprite) {
    if (!panelActionIcon) return;
    panelActionIcon->gameObject()->SetActive(true);
    const size_t i = static_cast<size_t>(sprite);
    // An index outside the list keeps the previous sprite, though the icon has already been made
    // visible.
    if (sprite >= 0 && i < panelActionIcons.size()) panelActionIcon->SetSprite(panelActionIcons[i]);
}

bool ProShopTradeUpgradeReforgePanel::SetPriceRow(const PurchaseCost& price, bool keep) {
    // Cells left over from a longer price must go, and a cell whose amount is 0 stays hidden
    // because SetNewItem does not touch it.
    for (auto& cell : PriceItemImages)
        if (cell) cell->gameObject()->SetActive(false);
    bool affordable = true;
    size_t i = 0;
    for (const MaterialCostAmounts& entry : price) {
        // The &= form calls SetNewItem even after a cell has proved unaffordable, so the rest of
        // the row is still filled. Entries beyond the available cells are not shown but still
        // count towards affordability.
        if (i < PriceItemImages.size() && PriceItemImages[i])
            affordable &= PriceItemImages[i]->SetNewItem(ProShopPrices::ChargedMaterial(entry.amount), entry.mat, keep);
        else
            affordable &= ProShopPrices::HasEnoughResource(entry.mat, ProShopPrices::ChargedMaterial(entry.amount));
        ++i;
    }
    const int gold = ProShopPrices::ChargedGold(price.GoldCost);
    // Here i equals the number of material entries, so a price with two materials puts gold in
    // cell 2.
    if (i < PriceItemImages.size() && PriceItemImages[i])
        affordable &= PriceItemImages[i]->SetNewItem(gold, ItemReferenceManager::Instance()->GoldReference, keep);
    else
        affordable &= PlayerInventoryManager::Instance()->HasEnoughGold(gold);
    if (PurchaseButton) PurchaseButton->SetInteractable(affordable);
    return affordable;
}

void ProShopTradeUpgradeReforgePanel::UpdateMaterialCountTradePanel(const PurchaseCost& tradeCost) {
    bool affordable = true;
    size_t i = 0;
    for (const MaterialCostAmounts& entry : tradeCost) {
        const int amount = ProShopPrices::ChargedMaterial(entry.amount);
        // A material discounted to 0 is skipped, but i still advances, so the later amounts stay
        // matched to the cells SetPriceRow gave them.
        if (i < PriceItemImages.size() && PriceItemImages[i] && amount != 0)
            affordable &= PriceItemImages[i]->UpdatePriceAmount(amount);
        else if (amount != 0)
            affordable &= ProShopPrices::HasEnoughResource(entry.mat, amount);
        ++i;
    }
    const int gold = ProShopPrices::ChargedGold(tradeCost.GoldCost);
    if (gold != 0) {
        if (i < PriceItemImages.size() && PriceItemImages[i]) affordable &= PriceItemImages[i]->UpdatePriceAmount(gold);
        else affordable &= PlayerInventoryManager::Instance()->HasEnoughGold(gold);
    }
    if (PurchaseButton) PurchaseButton->SetInteractable(affordable);
}

// Stops the coroutine before resetting the pip, so no further frame recolours it, and then drops
// the reference. Does no harm when nothing is blinking.
void ProShopTradeUpgradeReforgePanel::StopBlink() {
    if (blink_.valid()) StopCoroutine(blink_);
    blink_ = {};
    if (levelUpImageRef) levelUpImageRef->SetColor(PIP_GREY);
    levelUpImageRef = nullptr;
}

engine::Routine ProShopTradeUpgradeReforgePanel::LevelBlink() {
    // Grey to green to grey, frame by frame, for as long as the panel shows.
    bool toGreen = true;
    // Has no exit of its own; the handle in blink_ is what lets StopBlink end it.
    while (true) {
        for (float t = 0.0f; t < ColorAnimationTime; t += engine::Time::deltaTime()) {
            // With the default 0.6 seconds, 0.3 seconds into a fade gives u = 0.5, and grey to
            // green is then (0.25, 0.75, 0.25).
            const float u = ColorAnimationTime > 0.0f ? t / ColorAnimationTime : 1.0f;
            if (levelUpImageRef)
                levelUpImageRef->SetColor(toGreen ? engine::Color::Lerp(PIP_GREY, PIP_GREEN, u) : engine::Color::Lerp(PIP_GREEN, PIP_GREY, u));
            co_await engine::NextFrame{};
        }
        // The loop ends without drawing u = 1, so the exact end colour is set here before the
        // direction turns.
        if (levelUpImageRef) levelUpImageRef->SetColor(toGreen ? PIP_GREEN : PIP_GREY);
        toGreen = !toGreen;
    }
}

void ProShopTradeUpgradeReforgePanel::SetNewUpgradePanel(const ItemDataHolder& data, int pathIndex) {
    gameObject()->SetActive(true);
    currentUpgradePathIndex = pathIndex;
    ToggleMoreInfo(false);
    // Must come before levelUpImageRef is replaced below, or the old pip would keep its half-faded
    // colour.
    StopBlink();
    if (itemReference) itemReference->SetNewProShopTransactionItem(data);
    if (selectionText) selectionText->SetText(upgradeText);
    if (itemReference) {
        // The pip index is the current level, so a level 2 item blinks pip 2; past the last pip
        // there is no image and no blink.
        levelUpImageRef = itemReference->GetLevelUpImageReference(data.GetLevel());
        if (levelUpImageRef) blink_ = StartCoroutine(LevelBlink());
    }
    const Item* item = data.GetItem();
    if (moreInfoPanel) {
        // Items whose total stats are below 1 have nothing to compare in the ordinary view, so
        // their hidden stats are shown instead.
        if (data.GetTotalStats() < 1) {
            if (const auto* e = dynamic_cast<const EquippableItems*>(item)) moreInfoPanel->DisplayHiddenStatUpgradeComparision(*e, data.GetLevel());
        } else {
            const ItemReferenceManager* catalogue = ItemReferenceManager::Instance();
            const auto path = static_cast<ItemBuildPaths>(pathIndex);
            // Compares the next level with the current one, both on the path this panel offers.
            moreInfoPanel->DisplayUpgradeComparision(catalogue->GetItemStatUpgrade(data, path, data.GetLevel() + 1),
                                                     catalogue->GetItemStatUpgrade(data, path, data.GetLevel()));
        }
    }
    if (IsGolfCartOrBall(item)) {
        if (panelActionIcon) panelActionIcon->gameObject()->SetActive(false);
    } else {
        SetActionIcon(pathIndex);
    }
    const PurchaseCost* price = ProShopPrices::UpgradePrice(data);
    // Without a price there is nothing to charge, so the button is switched off.
    if (price) SetPriceRow(*price, false);
    else if (PurchaseButton) PurchaseButton->SetInteractable(false);
}

void ProShopTradeUpgradeReforgePanel::SetNewReforgePanel(const ItemDataHolder& item, int newPath, bool isUpgradeRarityOrCourse) {
    currentUpgradePathIndex = newPath;
    gameObject()->SetActive(true);
    ToggleMoreInfo(false);
    StopBlink();
    if (itemReference) itemReference->SetNewProShopTransactionItem(item);
    if (selectionText) selectionText->SetText(reforgeText);
    // Index 4 asks for the price of a rarity or prestige step; other values are the target build
    // path.
    const PurchaseCost* price = ProShopPrices::ReforgePrice(item, isUpgradeRarityOrCourse ? 4 : newPath);
    if (isUpgradeRarityOrCourse) {
        if (moreInfoPanel) moreInfoPanel->DisplayReforgeItemUpgradeCase(item);
        const bool prestige = item.GetLevel() == AllGameConstants::MAX_ITEM_LEVEL;
        if (selectionText) selectionText->SetText(prestige ? prestigeText : rarityText);
        SetActionIcon(prestige ? PRESTIGE_ICON : RARITY_ICON);
        // Replaces the current item set above with the stack the step results in.
        if (itemReference) itemReference->SetNewProShopTransactionItem(ProShopTradeUpgradeReforgeMoreInfoPanel::StepResult(item));
    } else {
        if (moreInfoPanel) {
            const ItemReferenceManager* catalogue = ItemReferenceManager::Instance();
            // Both sides use the item's present level, so the difference comes from the path
            // alone.
            moreInfoPanel->DisplayUpgradeComparision(catalogue->GetItemStatUpgrade(item, static_cast<ItemBuildPaths>(newPath), item.GetLevel()),
                                                     catalogue->GetItemStatUpgrade(item, item.GetPath(), item.GetLevel()));
        }
        SetActionIcon(newPath);
    }
    if (price) SetPriceRow(*price, false);
    else if (PurchaseButton) PurchaseButton->SetInteractable(false);
}

void ProShopTradeUpgradeReforgePanel::SetNewTradePanel(const ProShopTradeObject& tradeItem, int callbackIndex) {
    gameObject()->SetActive(true);
    // Keeps OnDisable from deactivating the panel, so trade panels show again when their tab
    // reopens without a new set-up.
    doNotHideOnDisable = true;
    ToggleMoreInfo(false);
    buttonCallbackIndex = callbackIndex;
    if (selectionText) selectionText->SetText(tradeText);
    if (itemReference && !tradeItem.RewardList.empty()) {
        const MaterialCostAmounts& first = *tradeItem.RewardList.begin();
        if (tradeItem.HasMultiItemSprite()) {
            // A stand-alone picture of the draw: the sprite, in the rarity of the first reward.
            multiRewardPicture_ = std::make_unique<Materials>();
            multiRewardPicture_->ItemSprite = tradeItem.MultiItemRefSprite;
            multiRewardPicture_->ItemName = tradeItem.TradeDescription;
            multiRewardPicture_->Rarity = first.mat ? first.mat->Rarity : Rarities::COMMON;
            // The holder is given a raw pointer, so the panel keeps ownership of the picture in
            // multiRewardPicture_.
            itemReference->SetNewProShopTransactionItem(
                ItemDataHolder(multiRewardPicture_.get(), 1, false, 1, ItemBuildPaths::HEALTH_MAIN, 0, false));
        } else {
            itemReference->SetNewProShopTransactionItem(ItemDataHolder(first.mat, first.amount, false, 1, ItemBuildPaths::HEALTH_MAIN, 0, false));
        }
    }
    SetPriceRow(tradeItem.TradeCost, true);
    // The list appears only for trades with a random draw; a fixed trade passes false, which hides
    // the list's frame.
    if (moreInfoPanel) moreInfoPanel->DisplayTradeItemRewardList(tradeItem.RewardList, tradeItem.TradeDescription, tradeItem.SelectRandomReward);
    UpdateMaterialCountTradePanel(tradeItem.TradeCost);
}

void ProShopTradeUpgradeReforgePanel::ToggleMoreInfo(bool on) {
    if (!MoreInfoPanel) return;
    // The view is hidden through its canvas group rather than deactivated, so input must be turned
    // off too or the invisible view would catch taps.
    MoreInfoPanel->alpha = on ? 1.0f : 0.0f;
    MoreInfoPanel->interactable = on;
    MoreInfoPanel->blocksRaycasts = on;
}

void ProShopTradeUpgradeReforgePanel::ToggleMoreInfoUI() { ToggleMoreInfo(!MoreInfoPanel || MoreInfoPanel->alpha < 1.0f); }

void ProShopTradeUpgradeReforgePanel::OnDisable() {
    ToggleMoreInfo(false);
    // Clears the panel's own active flag, so reopening the parent does not bring back an old
    // upgrade or reforge; the set-up methods activate it again.
    if (!doNotHideOnDisable) gameObject()->SetActive(false);
}

}  // namespace game
