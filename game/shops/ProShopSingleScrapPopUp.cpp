/*
 * Lets the player choose how many of one stack to scrap, then passes the item and count to the
 * rarity warning or to the scrap callback. SetNewItemUI opens at the full count, and later steps
 * go through ChangeCount, which redraws the number, disables a button at its limit and ends the
 * repeat there. Holding a button runs HoldRepeat; its handle and direction are shared by the
 * start, stop and disable methods, which keeps one repeat running at most.
 */
#include "game/shops/ProShopSingleScrapPopUp.h"

#include "game/core/HelperFunctions.h"
#include "game/shops/ProShopRareItemWarning.h"

namespace game {

bool ProShopSingleScrapPopUp::IsRare(Rarities rarity) {
    return rarity == Rarities::MYTHIC || rarity == Rarities::LEGENDARY || rarity == Rarities::SET;
}

void ProShopSingleScrapPopUp::SetNewItemUI(ItemDataHolder* item) {
    gameObject()->SetActive(true);
    itemRef = item;
    if (ItemReference) ItemReference->ConfigureCell(item, 0);
    maxItemToDelete = item ? item->GetCount() : 0;
    currentToDelete = maxItemToDelete;
    itemRarity = item && item->GetItem() ? item->GetItem()->Rarity : Rarities::COMMON;
    // A step of 0 leaves the count alone and just refreshes the text and buttons: a stack of 20
    // opens at 20 with + disabled, and a stack of 1 opens with both disabled.
    ChangeCount(0);
}

void ProShopSingleScrapPopUp::ChangeCount(int amount) {
    scrapNumberChangeDirection = amount;
    currentToDelete += amount;
    if (NumberToDeleteOfItem) NumberToDeleteOfItem->SetText(std::to_string(currentToDelete));
    // The limits are tested by equality, so the count must move by 1 at a time; a step of -2 from
    // 2 would land on 0 and pass the lower limit unnoticed.
    const bool canIncrease = currentToDelete != maxItemToDelete;
    const bool canDecrease = currentToDelete != 1;
    if (IncreaseButton) IncreaseButton->SetInteractable(canIncrease);
    if (DecreaseButton) DecreaseButton->SetInteractable(canDecrease);
    if (!canIncrease || !canDecrease) {
        scrapNumberChangeDirection = 0;
        StopChanging();
    }
}

void ProShopSingleScrapPopUp::StartChanging(int direction, const engine::Ref<engine::Button>& button) {
    // The first step happens at once, and the button is tested after it: going from 2 to 1
    // disables -, so no repeat starts.
    ChangeCount(direction);
    StopChanging();
    if (button && button->interactable()) {
        scrapNumberChangeDirection = direction;
        repeat_ = StartCoroutine(HoldRepeat());
    }
}

void ProShopSingleScrapPopUp::StartIncreasing() { StartChanging(+1, IncreaseButton); }

void ProShopSingleScrapPopUp::StartDecreasing() { StartChanging(-1, DecreaseButton); }

engine::Routine ProShopSingleScrapPopUp::HoldRepeat() {
    co_await engine::WaitForSeconds{HOLD_DELAY};
    while (true) {
        ChangeCount(scrapNumberChangeDirection);
        co_await engine::WaitForSeconds{REPEAT_INTERVAL};
    }
}

void ProShopSingleScrapPopUp::StopIncreasing() {
    // A release of + must not end a repeat that - is running, so a direction other than its own is
    // ignored.
    if (scrapNumberChangeDirection != 1) return;
    StopChanging();
    scrapNumberChangeDirection = 0;
}

void ProShopSingleScrapPopUp::StopDecreasing() {
    if (scrapNumberChangeDirection != -1) return;
    StopChanging();
    scrapNumberChangeDirection = 0;
}

void ProShopSingleScrapPopUp::StopChanging() {
    if (repeat_.valid()) StopCoroutine(repeat_);
    repeat_ = {};
}

void ProShopSingleScrapPopUp::DecideProperCallback() {
    // Copied before closing, so what is passed on does not depend on the fields after the pop-up
    // is hidden.
    ItemDataHolder* item = itemRef;
    const int64_t count = currentToDelete;
    const bool rare = IsRare(itemRarity);
    ExitUI();
    if (rare && warningUI)
        warningUI->SetNewWarning(item, count);
    else if (scrapCallback)
        scrapCallback(item, count);
}

void ProShopSingleScrapPopUp::ExitUI() { gameObject()->SetActive(false); }

void ProShopSingleScrapPopUp::OnDisable() {
    StopChanging();
    scrapNumberChangeDirection = 0;
}

void AddSubtractSingleItemScrap::OnPointerDown(engine::PointerEventData&) {
    if (actionButton && actionButton->interactable() && pressEvent) pressEvent();
}

void AddSubtractSingleItemScrap::OnPointerUp(engine::PointerEventData&) {
    // Sent whatever the button's state, because a step may have disabled the button while it was
    // held.
    if (releaseEvent) releaseEvent();
}

void AddSubtractSingleItemScrap::OnPointerExit(engine::PointerEventData&) {
    if (releaseEvent) releaseEvent();
}

}  // namespace game
