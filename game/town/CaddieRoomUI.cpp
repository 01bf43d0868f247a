/*
 * InitCaddie sets a room up as locked or open, and later calls change its occupant, stars or price
 * separately. The star count drives the lit images, the occupant's room level and the end of
 * upgrades, so it has to be stored before the level is worked out. The in-use flag means "cannot
 * take a caddie", which covers locked rooms as well as occupied ones.
 */
#include "game/town/CaddieRoomUI.h"

#include "game/caddies/CaddieObject.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/core/GameColors.h"
#include "game/core/HelperFunctions.h"
#include "game/town/DragAndDropCaddies.h"
#include "game/town/TownWallet.h"
#include "game/ui/DynamicCurrencyText.h"

namespace game {

void CaddieRoomUI::ShowBody(bool on) {
    if (auto* body = CaddieImageRef.get()) body->HideCompletely(!on);
}

// Switches the parent of the first star image, so the images under it appear and vanish together.
void CaddieRoomUI::ShowStarRow(bool on) {
    if (!RoomStars.empty() && RoomStars[0])
        if (engine::GameObject* row = RoomStars[0]->gameObject()->parent()) row->SetActive(on);
}

void CaddieRoomUI::InitCaddie(CaddieObject* eo, int stars, std::function<void(int)> upgradeCallback, int idx,
                              std::optional<TownUpgradePrice> upgradePrice) {
    if (auto* buy = PurchaseUpgrade.get()) {
        // Old listeners are dropped so that setting the room up again does not make one press call
        // back twice.
        buy->onClick.RemoveAllListeners();
        buy->onClick.AddListener([upgradeCallback, idx] {
            if (upgradeCallback) upgradeCallback(idx);
        });
    }
    UpdatePurchaseUI(upgradePrice);
    if (auto* holder = ButtonContainer.get()) holder->SetActive(stars != MAX_ROOM_STARS);
    if (stars == LOCKED) {
        // Marks the room as taken although nobody is in it, which keeps AddToOpenRoom from
        // choosing it.
        isInUse = true;
        tempEO = nullptr;
        ShowBody(false);
        ShowStarRow(false);
        if (auto* t = ButtonText.get()) t->SetText(UNLOCK_CAPTION);
        if (auto* card = dragUI.get()) {
            card->SetNewPlayer(nullptr, false);
            card->SetEnabled(false);
        }
        if (auto* shadow = caddieShadow.get()) shadow->SetActive(false);
    } else {
        // Needed before SetNewCaddieInRoom, which derives the caddie's level from this count;
        // EnableStars below would come too late for that call.
        lastNumberOfStars = stars;
        SetNewCaddieInRoom(eo);
        ShowStarRow(true);
        if (auto* t = ButtonText.get()) t->SetText(UPGRADE_CAPTION);
    }
    EnableStars(stars);
}

// Null empties the room. The previous occupant's isInRoom flag and level are left untouched, which
// suits a swap, where that caddie is placed in another room; RemoveCaddieFromRoom is the call that
// clears them.
void CaddieRoomUI::SetNewCaddieInRoom(CaddieObject* eo) {
    tempEO = eo;
    if (eo) {
        eo->isInRoom = true;
        SetCaddieLevel(eo);
    }
    if (auto* card = dragUI.get()) {
        card->SetNewPlayer(eo, false);
        card->SetEnabled(eo != nullptr);
    }
    ShowBody(eo != nullptr);
    isInUse = eo != nullptr;
    if (auto* shadow = caddieShadow.get()) shadow->SetActive(eo != nullptr);
    if (auto* body = CaddieImageRef.get(); body && eo) body->HideWeapon();
}

void CaddieRoomUI::RemoveCaddieFromRoom() {
    // The caddie is put back to level 1 while the pointer is still held; after the next step it
    // could no longer be reached.
    if (tempEO) {
        tempEO->isInRoom = false;
        tempEO->SetCaddieRoomLevel(1);
    }
    tempEO = nullptr;
    isInUse = false;
    if (auto* card = dragUI.get()) {
        card->SetNewPlayer(nullptr, false);
        card->SetEnabled(false);
    }
    ShowBody(false);
    if (auto* shadow = caddieShadow.get()) shadow->SetActive(false);
}

void CaddieRoomUI::SetCaddieLevel(CaddieObject* eo) const {
    // Without stars the level is 1, with one star 3, with four stars 6; level 2 does not occur.
    if (eo) eo->SetCaddieRoomLevel(RoomLevel(lastNumberOfStars));
}

void CaddieRoomUI::EnableStars(int stars) {
    lastNumberOfStars = stars;
    SetCaddieLevel(tempEO);
    // The comparison includes the star count because image 0 stands for the unlocked room: two
    // stars light images 0, 1 and 2, while LOCKED (-1) lights none.
    for (size_t i = 0; i < RoomStars.size(); ++i)
        if (auto* star = RoomStars[i].get())
            star->SetColor(static_cast<int>(i) <= stars ? engine::Color::white() : GameColors::ROOM_STAR_LOCKED);
    if (stars == MAX_ROOM_STARS)
        if (auto* holder = ButtonContainer.get()) holder->SetActive(false);
}

// Clearing isInUse opens the room to AddToOpenRoom, and EnableStars(0) replaces the LOCKED star
// level that bars it from swaps.
void CaddieRoomUI::UnlockRoom() {
    if (!RoomStars.empty() && RoomStars[0]) RoomStars[0]->SetColor(engine::Color::white());
    isInUse = false;
    ShowStarRow(true);
    if (auto* t = ButtonText.get()) t->SetText(UPGRADE_CAPTION);
    EnableStars(0);
}

// Without a price the label and the button keep their last state. The price is stored first
// because the affordability check reads it from the member.
void CaddieRoomUI::UpdatePurchaseUI(std::optional<TownUpgradePrice> upgradePrice) {
    roomPrices = upgradePrice;
    if (!roomPrices) return;
    UpdatePurchaseInteractability();
    if (auto* label = priceUI.get()) {
        const std::string amount = HelperFunctions::FormatNumber(roomPrices->price);
        label->SetCostAndGradient(amount, roomPrices->isGold ? GameColors::GOLD_GRADIENT : GameColors::GEM_GRADIENT);
        label->UpdateCurrencyImage(roomPrices->isGold ? goldIcon : gemIcon);
    }
}

// Also called when the balance changes, without a new price. A room with no wallet gets a disabled
// button.
void CaddieRoomUI::UpdatePurchaseInteractability() {
    if (!roomPrices || !PurchaseUpgrade) return;
    bool affordable = false;
    if (wallet) affordable = roomPrices->isGold ? wallet->HasEnoughGold(roomPrices->price) : wallet->HasEnoughHardCurrency(roomPrices->price);
    PurchaseUpgrade->SetInteractable(affordable);
}

void CaddieRoomUI::SetBackgroundImage(const engine::SpriteRef& spt) {
    if (auto* img = roomBackgroundImage.get()) img->SetSprite(spt);
}

}  // namespace game
