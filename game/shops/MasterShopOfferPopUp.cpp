/*
 * Shows one offer at a time and keeps its price and Buy button in step with the chosen quantity.
 * InitNewOffer stores the offer, resets the quantity to 1, fills the rows and prices the result;
 * each later change of quantity goes through SetItemMultiplier, which reprices through
 * UpdateItemCost. The stored offer and the multiplier are the state these steps share, so the
 * offer has to be set before anything is priced or listed. Closing only deactivates the object,
 * and OnDisable then puts away the rows, which stay in the list for the next offer.
 */
#include "game/shops/MasterShopOfferPopUp.h"

#include "engine/core/NumberFormat.h"
#include "engine/ui/Layout.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/HelperFunctions.h"
#include "game/courses/CourseSelectionScript.h"
#include "game/items/ItemDataHolder.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/ShowItemDescriptionEvent.h"
#include "game/shops/MasterShopPrices.h"

namespace game {

namespace {

// A null item counts as 0 and the inventory is not asked.
int64_t OwnedCount(Item* item) {
    if (!item) return 0;
    return PlayerInventoryManager::Instance()->GetItemCount(ItemDataHolder(item, 1, false, 0, ItemBuildPaths::HEALTH_MAIN, 0, true));
}

}  // namespace

// --- one reward row ------------------------------------------------------------------------------

void MasterShopOfferItem::SetNewItemDescriptionUI(const MasterShopChestWeighting& newItem, const std::string& amount,
                                                  const std::string& percentChance) {
    SetNewItemInfo(newItem.Reward, 0, 1, false, 0);
    // -1 means that no owned count applies; MoreInfoOnClick turns a negative count into the
    // equipment view.
    itemCount = -1;
    // Each refill starts with the chance hidden, so the rows in use share one state and
    // TogglePercentChanceToWin flips them together.
    if (percentChanceUI) percentChanceUI->SetActive(false);
    if (percentChanceAmt) percentChanceAmt->SetText(percentChance);
    // Relies on the order of ItemType: CONSUMABLE and the values after it get an owned count,
    // while those before it keep -1.
    if (newItem.Reward && static_cast<int>(newItem.Reward->TypeOfItem) >= static_cast<int>(ItemType::CONSUMABLE))
        itemCount = OwnedCount(newItem.Reward);
    // GetItemAmount returns an empty text for a single unit, which hides the label instead of
    // showing "1".
    if (ItemCountText) {
        ItemCountText->SetText(amount);
        ItemCountText->gameObject()->SetActive(!amount.empty());
    }
}

void MasterShopOfferItem::MoreInfoOnClick() {
    ShowItemDescriptionEvent e;
    // Only a negative count selects the equipment view; owning none of a consumable is sent as the
    // number 0.
    e.amountRemaining = itemCount < 0 ? ShowItemDescriptionEvent::EQUIPMENT_VIEW : HelperFunctions::FormatNumber(itemCount);
    e.itemReference = itemReference;
    e.rectReference = ImageParentTransform.get();
    e.courseIndexOffset = 0;
    EventManager::TriggerEvent(AllGameEvents::SHOW_ITEM_DESCRIPTION, e.ToJson());
}

void MasterShopOfferItem::TogglePercentChanceUI() {
    if (percentChanceUI) percentChanceUI->SetActive(!percentChanceUI->activeSelf());
}

// --- the pop-up ----------------------------------------------------------------------------------

void MasterShopOfferPopUp::InitCallback(BuyItem callback) {
    // The button must be assigned before this call, since without it the callback is dropped.
    if (!BuyItemButton) return;
    BuyItemButton->onClick.AddListener([this, callback = std::move(callback)] {
        // The multiplier is read at the click, not when the listener is added, so the shop gets
        // the quantity shown at that moment. The purchase runs before the pop-up closes.
        if (callback) callback(multiplier);
        CloseOffer();
    });
}

int MasterShopOfferPopUp::CourseIndex() const { return csc ? csc->currentMaxCourseUnlocked : 0; }

void MasterShopOfferPopUp::InitNewOffer(MasterShopTradeItemSO* newItem) {
    if (!newItem) return;
    currentRewardReference = newItem;
    // Comes after the offer is stored, because UpdateItemCost does nothing without one. It also
    // drops the quantity chosen for the previous offer.
    SetItemMultiplier(1);
    gameObject()->SetActive(true);
    SpawnItemOfferContainers();
    if (OfferDescription) OfferDescription->SetText(newItem->itemDescription);
    if (OfferName) OfferName->SetText(newItem->itemName);
    // The currency's enum value is the index of its icon; when the list is too short, the picture
    // is left as it was.
    const size_t currency = static_cast<size_t>(newItem->currencyType);
    if (currency < CurrencySprites.size()) {
        ShowItemPicture(OfferCurrencyImage.get(), CurrencySprites[currency], PictureSlot::CURRENCY, OfferCurrencyLabel.get());
    }
    // Only offers of purchase type NONE let the player choose a quantity; the others stay at the 1
    // set above.
    if (PriceMultiplierObject) PriceMultiplierObject->SetActive(newItem->purchaseType == MasterShopPurchaseType::NONE);
    UpdateItemCost();
}

// Takes any number but stores at least 1, so 0 or -3 becomes 1. Price, label and menu are then
// updated together, which lets a menu option call this alone.
void MasterShopOfferPopUp::SetItemMultiplier(int multi) {
    // The options are positive whole numbers; anything else would charge nothing or a refund.
    multiplier = multi < 1 ? 1 : multi;
    UpdateItemCost();
    if (PriceMultiplier) PriceMultiplier->SetText(std::to_string(static_cast<int>(multiplier)) + "X");
    TogglePriceMultiplierMenu(false);
}

void MasterShopOfferPopUp::TogglePriceMultiplierMenu(bool toggle) {
    if (PriceMultiplierOptionMenu) PriceMultiplierOptionMenu->SetActive(toggle);
}

void MasterShopOfferPopUp::TogglePercentChanceToWin() {
    // Rows kept from a longer offer are inactive and skipped; their chance label is reset when
    // they are next filled.
    for (auto& row : OfferRewardItemUI)
        if (row && row->gameObject()->activeSelf()) row->TogglePercentChanceUI();
}

void MasterShopOfferPopUp::UpdateItemCost() {
    if (!currentRewardReference) return;
    // The charge covers all units after the discount, so the Buy button is tested against the full
    // amount and not the price of one unit.
    const int64_t price = MasterShopCharge(*currentRewardReference, multiplier, CourseIndex());
    if (OfferPrice) OfferPrice->SetText(HelperFunctions::FormatNumber(price));
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    // Any currency other than GEMS is checked against the player's gold.
    const bool affordable = currentRewardReference->currencyType == CurrencyTypes::GEMS ? inventory->HasEnoughHardCurrency(price)
                                                                                        : inventory->HasEnoughGold(price);
    if (BuyItemButton) BuyItemButton->SetInteractable(affordable);
}

// Each chance is the entry's share of the total weight: weights 1, 3 and 4 sum to 8 and give
// "12.5%", "37.5%" and "50%". Texts are rounded to two decimals, so three equal weights read
// "33.33%" each and need not add up to 100. A total of 0 gives "0%" for each entry instead of
// dividing by zero.
std::vector<std::string> MasterShopOfferPopUp::ChanceTexts(const std::vector<MasterShopChestWeighting>& entries) {
    const float sum = static_cast<float>(WeightSum(entries));
    std::vector<std::string> out;
    for (const MasterShopChestWeighting& e : entries) {
        const float chance = sum > 0.0f ? static_cast<float>(e.weight) * 100.0f / sum : 0.0f;
        out.push_back(engine::NumberFormat::Format(chance, "0.##") + "%");
    }
    return out;
}

// Rows are pooled: new ones are made only when an offer has more entries than any before it.
// Without a template or parent no row is added, and entries beyond the existing rows are not
// shown.
void MasterShopOfferPopUp::SpawnItemOfferContainers() {
    if (!currentRewardReference) return;
    const auto& entries = currentRewardReference->RewardList;
    while (OfferRewardItemUI.size() < entries.size() && rowTemplate && rowParent) OfferRewardItemUI.emplace_back(rowTemplate(rowParent.get()));
    const bool chest = currentRewardReference->SelectRandomReward;
    if (DisplayItemPercentChance) DisplayItemPercentChance->SetActive(chest);
    // A fixed offer gets one empty text per entry, so chances[i] below is valid for both kinds.
    const std::vector<std::string> chances = chest ? ChanceTexts(entries) : std::vector<std::string>(entries.size());
    for (size_t i = 0; i < OfferRewardItemUI.size(); ++i) {
        MasterShopOfferItem* row = OfferRewardItemUI[i].get();
        if (!row) continue;
        // Goes over the whole pool, not just the entries: with 5 rows and 3 entries, the last 2
        // are switched off.
        row->gameObject()->SetActive(i < entries.size());
        if (i < entries.size()) row->SetNewItemDescriptionUI(entries[i], GetItemAmount(entries[i]), chances[i]);
    }
    numberOfSlotsInUse = static_cast<int>(entries.size());
    // Rows have just been switched on or off, so the layout is rebuilt at once instead of waiting
    // for a later pass.
    if (rowParent)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(rowParent->transform()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

// The amount is for one unit of the offer and does not follow the multiplier. Ordinary amounts
// lose their fraction (2.5 shows as 2) and exactly 1 gives an empty text; GOLD amounts are scaled
// by course like a gold price.
std::string MasterShopOfferPopUp::GetItemAmount(const MasterShopChestWeighting& rewardItem) const {
    if (!currentRewardReference) return "";
    switch (currentRewardReference->purchaseType) {
        case MasterShopPurchaseType::NONE:
            return rewardItem.amount == 1.0f ? "" : HelperFunctions::FormatNumber(static_cast<int64_t>(rewardItem.amount));
        case MasterShopPurchaseType::GOLD: return HelperFunctions::FormatNumber(MasterShopGold(rewardItem.amount, CourseIndex()));
    }
    return "";
}

void MasterShopOfferPopUp::CloseOffer() { gameObject()->SetActive(false); }

void MasterShopOfferPopUp::OnDisable() {
    // Bounded by the pool as well, since the slot count is the number of entries and can exceed
    // the rows that were made.
    for (int i = 0; i < numberOfSlotsInUse && i < static_cast<int>(OfferRewardItemUI.size()); ++i)
        if (OfferRewardItemUI[static_cast<size_t>(i)]) OfferRewardItemUI[static_cast<size_t>(i)]->gameObject()->SetActive(false);
    numberOfSlotsInUse = 0;
    // Puts the quantity list back to the same end for the next opening.
    if (MultiplierScrollRect) MultiplierScrollRect->SetVerticalNormalizedPosition(1.0f);
}

}  // namespace game
