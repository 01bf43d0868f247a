/*
 * Decides whether a boost potion may be used and reports a permitted use through the stored
 * callback. A refusal only opens its box and returns, so the callback stays silent.
 */
#include "game/town/ConsumablesPotionUI.h"

#include "game/live/PotionBonusManager.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& box, bool shown) {
    if (auto* go = box.get()) go->SetActive(shown);
}

}  // namespace

void ConsumablesPotionUI::DisplayNewPotion(ConsumableType consumableType, const std::string&, float) {
    gameObject()->SetActive(true);
    const PotionBonusManager* bonuses = PotionBonusManager::Instance();
    if (!bonuses->BonusesActive()) {
        Show(NoInternetPopup, true);
        return;
    }
    if (bonuses->HasSpecificBonusActive(consumableType)) {
        Show(AlreadyUsedBoostPopup, true);
        return;
    }
    // Runs the callback within this call, so SetCallbacks must come first for the potion to be
    // used.
    PotionConfirmationResponse(true);
}

void ConsumablesPotionUI::PotionConfirmationResponse(bool shouldUsePotion) {
    if (consumableCallback) consumableCallback(shouldUsePotion, 1);
}

// Hides the host object as well as the boxes; DisplayNewPotion switches it on again.
void ConsumablesPotionUI::DisableAllUI() {
    Show(NoInternetPopup, false);
    Show(AlreadyUsedBoostPopup, false);
    Show(AreYouSurePopup, false);
    gameObject()->SetActive(false);
}

}  // namespace game
