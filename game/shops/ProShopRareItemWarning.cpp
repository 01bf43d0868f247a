/*
 * Keeps one pending scrap while the warning is open and hands it to the callback on confirmation;
 * closing or disabling it resets the pair to null and -1.
 */
#include "game/shops/ProShopRareItemWarning.h"

namespace game {

void ProShopRareItemWarning::SetNewWarning(ItemDataHolder* item, int64_t number) {
    singleItem = item;
    amount = number;
    gameObject()->SetActive(true);
}

void ProShopRareItemWarning::ConfirmScrap() {
    // Copied first, so the callback's arguments do not depend on fields that closing resets.
    ItemDataHolder* item = singleItem;
    const int64_t count = amount;
    if (scrapCallback_) scrapCallback_(item, count);
    ExitUI();
}

void ProShopRareItemWarning::ExitUI() {
    singleItem = nullptr;
    amount = -1;
    gameObject()->SetActive(false);
}

void ProShopRareItemWarning::OnDisable() {
    singleItem = nullptr;
    amount = -1;
}

}  // namespace game
