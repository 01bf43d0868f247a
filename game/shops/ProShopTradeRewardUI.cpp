/*
 * Fills the pro shop's cells for prices, rewards and the item being upgraded or reforged. The
 * setup methods of ProShopTradeRewardUI first pass the item to SetNewItemInfo, then adjust the
 * picture's placement, the count text, the shortage image and whether a click opens the
 * description. The price path stores the owned amount in itemCount, which MoreInfoOnClick later
 * sends with the item. ProShopTradeRewardListUI builds reward cells from the same class, one for
 * each entry of a multi-reward trade.
 */
#include "game/shops/ProShopTradeRewardUI.h"

#include "game/core/AllGameEvents.h"
#include "game/core/GameColors.h"
#include "game/core/EventManager.h"
#include "game/core/HelperFunctions.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/RewardItemObject.h"
#include "game/items/ui/ShowItemDescriptionEvent.h"

namespace game {

namespace {

// Gold is recognised by its item name, because its balance comes from GetGold and not from a
// material stack.
constexpr const char* GOLD_NAME = "Gold";

// Anchors at opposite corners with zero offsets make the rect fill its parent, whatever the
// parent's size.
void Stretch(engine::RectTransform* rect) {
    if (!rect) return;
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

}  // namespace

void ProShopTradeRewardUI::Awake() {
    if (callbackButton) callbackButton->onClick.AddListener([this] { MoreInfoOnClick(); });
}

void ProShopTradeRewardUI::OnDisable() {
    // With hideOnDisable false the cell's own object is switched off and needs SetActive(true)
    // before it shows again; with true its active flag is left alone.
    if (!hideOnDisable) gameObject()->SetActive(false);
}

bool ProShopTradeRewardUI::SetNewItem(int number, const game::Item* itemReference, bool shouldDisable) {
    // A price of 0 counts as met, and the cell is neither filled nor activated.
    if (number == 0) return true;
    gameObject()->SetActive(true);
    SetNewItemInfo(itemReference, 0, number, false, 0);
    hideOnDisable = shouldDisable;
    canShowDescription = true;
    SetImageToStretched();
    if (ItemCountText) {
        ItemCountText->gameObject()->SetActive(true);
        ItemCountText->SetText(HelperFunctions::FormatNumber(number));
    }
    // Must follow SetNewItemInfo, because it reads the item back through GetItem and replaces the
    // count given there.
    return UpdatePriceAmount(number);
}

// Compares the price with what the player owns and returns whether it is met. With a price of 30
// and 12 owned, itemCount becomes 12, the shortage image shows, the text takes the unaffordable
// colour and the result is false. The text itself is not rewritten, so a changed price needs
// SetNewItem.
bool ProShopTradeRewardUI::UpdatePriceAmount(int number) {
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    const game::Item* item = GetItem();
    int64_t owned = 0;
    if (item && item->ItemName == GOLD_NAME) {
        owned = inventory->GetGold();
    } else if (const ItemDataHolder* stack = inventory->FindMaterialStack(item)) {
        owned = stack->GetCount();
    }
    // The cell keeps what the player owns (its tooltip shows it) while its text shows the price.
    itemCount = owned;
    const bool affordable = owned >= number;
    if (NotEnoughMaterialImage) NotEnoughMaterialImage->SetActive(!affordable);
    if (ItemCountText) ItemCountText->SetColor(affordable ? AFFORDABLE_COLOR : UNAFFORDABLE_COLOR);
    return affordable;
}

void ProShopTradeRewardUI::InitRewardUI(const game::Item* itemToDisplay, bool shouldDisable) {
    gameObject()->SetActive(true);
    SetNewItemInfo(itemToDisplay, 0, 1, false, 0);
    // Replaces the count of 1 passed just above, since a reward cell shows no amount.
    itemCount = NO_COUNT;
    if (ItemCountText) ItemCountText->gameObject()->SetActive(false);
    canShowDescription = true;
    hideOnDisable = shouldDisable;
    // Equipment pictures carry their own offset; for other items the picture's position is left as
    // it is.
    if (const auto* e = dynamic_cast<const EquippableItems*>(itemToDisplay); e && ImageTransform)
        ImageTransform->SetAnchoredPosition(e->EquippedOffset);
    if (NotEnoughMaterialImage) NotEnoughMaterialImage->SetActive(false);
}

void ProShopTradeRewardUI::SetNewItemDescriptionUI(const game::Item* newItem, bool isEquippable) {
    hideOnDisable = true;
    canShowDescription = false;
    SetNewItemInfo(newItem, 0, 1, false, 0);
    // Equipment is placed by its offset without keeping its aspect; other items are stretched to
    // the parent, and SetImageToStretched turns the aspect back on for them.
    if (Item) Item->preserveAspect = !isEquippable;
    if (isEquippable) {
        if (const auto* e = dynamic_cast<const EquippableItems*>(newItem); e && ImageTransform)
            ImageTransform->SetAnchoredPosition(e->EquippedOffset);
    } else {
        SetImageToStretched();
    }
    if (NotEnoughMaterialImage) NotEnoughMaterialImage->SetActive(false);
    if (ItemCountText) ItemCountText->gameObject()->SetActive(false);
}

void ProShopTradeRewardUI::SetNewRewardImage(const RewardItemObject& reward) {
    hideOnDisable = true;
    canShowDescription = false;
    // No item stands behind this picture, so null is passed and the outline and background take
    // colour entry 0 below.
    SetNewItemInfo(nullptr, 0, 1, false, 0);
    ShowItemPicture(Item.get(), reward.rewardSprite, PictureSlot::REWARD, ItemLabel.get(),
                    reward.isRandom ? engine::Color::black() : engine::Color::white());
    // Written after ShowItemPicture, which is handed the same label, so that the question mark is
    // what remains; a random reward is also tinted black.
    if (ItemLabel && reward.isRandom) ItemLabel->SetText("?");
    const auto& outlines = GameColors::RARITY_OUTLINES();
    const auto& backgrounds = GameColors::RARITY_BACKGROUNDS();
    if (RarityOutline && !outlines.empty()) RarityOutline->SetColor(outlines[0]);
    if (RarityBackground && !backgrounds.empty()) RarityBackground->SetColor(backgrounds[0]);
    SetImageToStretched();
    if (NotEnoughMaterialImage) NotEnoughMaterialImage->SetActive(false);
    if (ItemCountText) ItemCountText->gameObject()->SetActive(false);
}

void ProShopTradeRewardUI::SetImageToStretched() {
    Stretch(ImageTransform.get());
    if (Item) Item->preserveAspect = true;
}

void ProShopTradeRewardUI::SetNativeSize() {
    if (Item) Item->SetNativeSize();
}

void ProShopTradeRewardUI::MoreInfoOnClick() {
    if (!canShowDescription || !GetItem()) return;
    ShowItemDescriptionEvent e;
    // A negative count stands for no amount and selects the equipment view, while 0 is a real
    // amount, sent for a material the player does not own.
    e.amountRemaining = itemCount < 0 ? ShowItemDescriptionEvent::EQUIPMENT_VIEW : HelperFunctions::FormatNumber(itemCount);
    e.itemReference = GetItem();
    e.courseIndexOffset = 0;
    // The description is tied to the picture's parent, or to the cell itself when no parent is
    // set.
    e.rectReference = ImageParentTransform ? ImageParentTransform.get() : static_cast<engine::RectTransform*>(transform());
    EventManager::TriggerEvent(AllGameEvents::SHOW_ITEM_DESCRIPTION, e.ToJson());
}

void ProShopTradeRewardListUI::InitRewardItems(const PurchaseCost& RewardList, const std::string& description, bool isMultiReward) {
    if (RewardDescription) RewardDescription->SetText(description);
    // A single reward hides the list and returns early; cells from an earlier trade stay until the
    // next multi-reward call replaces them.
    if (!isMultiReward) {
        if (RewardListObject) RewardListObject->SetActive(false);
        return;
    }
    if (RewardListObject) RewardListObject->SetActive(true);
    // The old objects are destroyed before the list is cleared, since afterwards nothing here
    // could reach them and they would pile up beside the new cells.
    for (auto& cell : rewardCells)
        if (cell) engine::Object::Destroy(cell->gameObject());
    rewardCells.clear();
    if (!rewardCellFactory || !content) return;
    for (const MaterialCostAmounts& entry : RewardList) {
        ProShopTradeRewardUI* cell = rewardCellFactory(content->gameObject());
        // Passing true keeps a cell's active flag when the list is disabled, so it need not be set
        // up again on reopening.
        cell->InitRewardUI(entry.mat, true);
        rewardCells.emplace_back(cell);
    }
}

void ProShopTradeRewardListUI::OnEnable() {
    // Puts the scroll back to its starting position on each opening instead of where it was left.
    if (scrollView) scrollView->SetNormalizedPosition({0.0f, 1.0f});
}

void ProShopTradeUpgradeReforgeItemHolder::SetNewProShopTransactionItem(const ItemDataHolder& data) {
    SetNewItemInfo(data.GetItem(), data.GetLevel(), 1, false, data.GetPrestiges());
    // Equipment keeps the count of 1 given above; other types get their stack count, set
    // afterwards so that it replaces that 1.
    if (data.GetItem() && !IsEquipmentType(data.GetItem()->TypeOfItem)) SetCount(data.GetCount(), false);
}

// An index outside the list gives null, as does an empty slot, so callers must test the result.
engine::Image* ProShopTradeUpgradeReforgeItemHolder::GetLevelUpImageReference(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= ItemLevelUI.size()) return nullptr;
    return ItemLevelUI[static_cast<size_t>(index)].get();
}

}  // namespace game
