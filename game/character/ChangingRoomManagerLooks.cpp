// The changing room's cosmetics mode: look-only overrides previewed on the figure, the cart and the
// ball, saved to the player or dropped, random looks, and the cosmetics on/off switch.
#include "game/audio/SoundManager.h"
#include "game/character/BallCosmeticPreviewMovement.h"
#include "game/character/ChangingRoomManager.h"
#include "game/character/CosmeticUIManager.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/character/PlayerAssetLooks.h"
#include "game/character/PreviewCartCosmetics.h"
#include "game/core/AllGameConstants.h"
#include "game/core/GameColors.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/PlayerObject.h"

namespace game {

namespace {

// The item types as plain ints, to compare with the idx that ToggleCartOrBallCosmeticPreview
// receives.
constexpr int CART_TYPE = static_cast<int>(ItemType::GOLFCART);
constexpr int BALL_TYPE = static_cast<int>(ItemType::BALL);


}  // namespace

// Sets the cart picture back to what the player object holds, both the cart's look and the player
// seated in it. Call it after the player has changed, as it reads nothing from the previews.
void ChangingRoomManager::CartTakesPlayerLooks() {
    if (!cartCosmetics || !player) return;
    cartCosmetics->SetNewPreviewCartData(PreviewCartCosmetics::LookOf(player->GetGolfCartCosmetics()));
    cartCosmetics->UpdatePlayerCosmetics(player);
}

// Undoes ToggleCartOrBallCosmeticPreview: the cart and ball picture goes away and the hidden
// figure comes back. Calling it with no preview open does no harm.
void ChangingRoomManager::ClosePreview() {
    if (ballCosmeticPreview) ballCosmeticPreview->gameObject()->SetActive(false);
    if (ballCosmeticRenderTexture) ballCosmeticRenderTexture->SetActive(false);
    if (fsl) fsl->HideCompletely(false);
}

// Enters the cosmetics mode with true and leaves it with false. Two groups of buttons swap places,
// and the inventory list and filters give way to the cosmetics panel. Entering also closes the
// inspection panel.
void ChangingRoomManager::ToggleCosmetics(bool toggle) {
    for (const auto* control : {&ToggleCosmeticsButton, &CustomizeComseticsButton})
        if (*control) (*control)->SetActive(!toggle);
    for (const auto* control : {&SaveCosmeticsButton, &RevertCosmeticssButton, &RandomizeCosmeticsButton})
        if (*control) (*control)->SetActive(toggle);
    for (auto& slot : equipmentUIList)
        if (slot) slot->SetCustomizeButtonActive(toggle);
    if (toggle) {
        CancelButton();
    } else {
        ClosePreview();
        if (player) {
            // The saved looks again: previews that were not saved are dropped.
            DressPlayerAsset(*player, *PlayerInventoryManager::Instance());
            RedrawFigures();
        }
    }
    if (InventoryScroll) InventoryScroll->SetActive(!toggle);
    if (FilterPanel) FilterPanel->SetActive(!toggle);
    if (CosmeticPanelManager) CosmeticPanelManager->gameObject()->SetActive(toggle);
}

// Marks each slot whose look is overridden on the player. With show false, or without a player,
// all flags come out false and the marks are cleared.
void ChangingRoomManager::ToggleEquipmentCosmeticUI(bool show) {
    const std::array<bool, 8> flags = player ? player->GetCosmeticInfo() : std::array<bool, 8>{};
    for (size_t i = 0; i < equipmentUIList.size(); ++i)
        if (equipmentUIList[i]) equipmentUIList[i]->SetCosmetic(show && i < flags.size() && flags[i]);
    CartTakesPlayerLooks();
}

void ChangingRoomManager::ToggleCosmeticButtonUI() {
    const bool on = PlayerInventoryManager::Instance()->GetShowCosmetics();
    if (ToggleButtonText) ToggleButtonText->SetText(on ? COSMETICS_ON_TEXT : COSMETICS_OFF_TEXT);
    if (ToggleButtonImage) ToggleButtonImage->SetColor(on ? GameColors::COSMETICS_ON : GameColors::COSMETICS_OFF);
}

void ChangingRoomManager::ToggleShowCosmetics() {
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    // The switch flips first, since the redraw, the button and the slot marks below all read its
    // new state.
    inventory->ToggleShowCosmetics();
    RedrawFigures();
    ToggleCosmeticButtonUI();
    ToggleEquipmentCosmeticUI(inventory->GetShowCosmetics());
}

void ChangingRoomManager::ToggleCartOrBallCosmeticPreview(int idx) {
    // Other item types are previewed on the figure itself, so picking one of them closes the cart
    // and ball picture.
    if (idx != CART_TYPE && idx != BALL_TYPE) {
        ClosePreview();
        return;
    }
    if (fsl) fsl->HideCompletely(true);
    if (ballCosmeticRenderTexture) ballCosmeticRenderTexture->SetActive(true);
    if (!ballCosmeticPreview || !player) return;
    ballCosmeticPreview->gameObject()->SetActive(true);
    if (idx == CART_TYPE) {
        ballCosmeticPreview->SetCartCosmetics(PreviewCartCosmetics::LookOf(player->GetGolfCartCosmetics()));
    } else if (const EquippableItems* ball = player->GetBallCosmetic()) {
        ballCosmeticPreview->SetBallCosmeticData(BallCosmeticPreviewMovement::LookOf(ball), ball->Rarity);
    }
}

// Shows a picked cosmetic on the figure and, for a cart or ball, in the preview picture. The pick
// is held as a temporary look until OverwriteCosmetics writes it to the player. A payload that
// does not parse or names no item is ignored.
void ChangingRoomManager::CosmeticClicked(const EventPayload& payload) {
    if (!payload) return;
    const auto picked = CosmeticItemEquippedEvent::FromJson(*payload);
    if (!picked || !picked->itemRef) return;
    EquippableItems* item = picked->itemRef;
    if (fsl) fsl->SetTempCosmetic(item);
    if (!ballCosmeticPreview) return;
    if (item->TypeOfItem == ItemType::GOLFCART) ballCosmeticPreview->SetCartCosmetics(PreviewCartCosmetics::LookOf(item));
    else if (item->TypeOfItem == ItemType::BALL)
        ballCosmeticPreview->SetBallCosmeticData(BallCosmeticPreviewMovement::LookOf(item), item->Rarity);
}

void ChangingRoomManager::RandomizeCosmetics() {
    if (!player || !fsl) return;
    fsl->RandomizeCosmetics(player);
    KeepLooks();
    // Cosmetics are forced on here, unlike in RedrawFigures, so the random looks show even when
    // the switch is off.
    fsl->InitFriendlyBody(player, true, true, false);
}

// Writes the temporary looks to the player, keeps them, and leaves the cosmetics mode. The save
// must come before ToggleCosmetics(false), which dresses the player from the inventory again and
// would otherwise drop the new looks. EquipItem calls this without the sound, as it has already
// played its own.
void ChangingRoomManager::OverwriteCosmetics(bool playSound) {
    if (playSound) SoundManager::Instance()->PlaySoundEffect(SoundEffectID::COSMETIC_CHANGED, engine::Vector3{});
    if (fsl && player) fsl->SaveTempCosmeticsToPlayer(player);
    KeepLooks();
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    if (inventory->GetShowCosmetics()) ToggleEquipmentCosmeticUI(true);
    ToggleCosmetics(false);
    ClosePreview();
    CartTakesPlayerLooks();
}

}  // namespace game
