/*
 * Rooms are set up once by Init, which also wires each drag card back to this class. Drops, clicks
 * and removals are checked here and then handed on through the stored callbacks; the rooms
 * themselves change in AddToOpenRoom, RemoveObjectFromRoom and SwapRooms. Purchases take two
 * steps: the pressed room's index is kept while a prompt is open, and a yes raises an event. The
 * count of open spots must follow each room that is filled, emptied or unlocked, because
 * HasOpenRoom reads nothing else.
 */
#include "game/town/CaddieRoomScript.h"

#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "game/caddies/CaddieObject.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/HelperFunctions.h"
#include "game/town/CaddieRoomUI.h"
#include "game/town/DragAndDropCaddies.h"
#include "game/town/TownWallet.h"

namespace game {

// Null stands for both an index out of range and an unset entry, so callers test one pointer. The
// sign is checked before the cast, as -1 would otherwise become a huge index.
CaddieRoomUI* CaddieRoomScript::Room(int idx) const {
    return idx >= 0 && static_cast<size_t>(idx) < caddieRoomUIList.size() ? caddieRoomUIList[static_cast<size_t>(idx)].get() : nullptr;
}

// A negative index turns into a huge unsigned value and fails the size check, so it is ignored
// like one past the end.
void CaddieRoomScript::SetOccupancy(int idx, bool occupied) {
    const auto i = static_cast<size_t>(idx);
    if (i >= RoomOccupancyStatus.size() || !RoomOccupancyStatus[i]) return;
    const size_t sprite = occupied ? OCCUPIED_SPRITE : FREE_SPRITE;
    if (sprite < RoomOccupancySprites.size()) RoomOccupancyStatus[i]->SetSprite(RoomOccupancySprites[sprite]);
    RoomOccupancyStatus[i]->SetColor(engine::Color::white());
}

// The shift by one makes room for the locked picture: LOCKED (-1) gives entry 0, no stars entry 1,
// four stars entry 5.
void CaddieRoomScript::SetRoomPicture(int idx, int stars) {
    const auto s = static_cast<size_t>(stars + 1);
    if (CaddieRoomUI* room = Room(idx); room && s < RoomLevelSprites.size()) room->SetBackgroundImage(RoomLevelSprites[s]);
}

void CaddieRoomScript::Init(const std::vector<CaddieObject*>& eos, const std::vector<int>& roomStars,
                            const std::vector<std::optional<TownUpgradePrice>>& roomPrices, DisplayCallback display,
                            RemoveCallback removeCaddie, SwapCallback swap) {
    // Counted afresh below, so a second Init does not add to the old total.
    numberOfOpenSpots = 0;
    clickCaddieCallback = std::move(display);
    dragoffCallback = std::move(removeCaddie);
    dragonCallback = std::move(swap);
    auto buy = [this](int idx) { AttemptToBuyOrUpgradeRoom(idx); };
    for (int idx = 0; idx < TOTAL_NUMBER_OF_ROOMS; ++idx) {
        const auto i = static_cast<size_t>(idx);
        CaddieRoomUI* room = Room(idx);
        // Set before InitCaddie, which already asks the wallet whether the buy button can be
        // pressed.
        if (room) room->wallet = wallet;
        const std::optional<TownUpgradePrice> price = i < roomPrices.size() ? roomPrices[i] : std::nullopt;
        // The length of the occupant list decides which rooms count: a room past its end is shown
        // locked, whatever the star list holds. A null inside the list is an empty room instead.
        const bool known = i < eos.size();
        const int stars = known && i < roomStars.size() ? roomStars[i] : CaddieRoomUI::LOCKED;
        if (room) room->InitCaddie(known ? eos[i] : nullptr, known ? stars : CaddieRoomUI::LOCKED, buy, idx, price);
        SetRoomPicture(idx, known ? stars : CaddieRoomUI::LOCKED);
        if (i < roomCaddieUI.size() && roomCaddieUI[i]) {
            DragAndDropCaddies* card = roomCaddieUI[i].get();
            card->SetIndex(idx);
            card->SetCallbacks([this](bool player) { BeginDragCaddieCallback(player); },
                               [this](engine::PointerEventData& e, FriendlyObject* obj, int at) { EndDragCaddieCallback(e, obj, at); },
                               [this](FriendlyObject* obj, int at) { ClickCaddieCallback(obj, at); });
        }
        // Locked rooms get no occupancy mark and are not counted as open, though they have no
        // occupant either.
        if (known && stars != CaddieRoomUI::LOCKED) {
            const bool occupied = eos[i] != nullptr;
            SetOccupancy(idx, occupied);
            if (!occupied) ++numberOfOpenSpots;
        }
    }
}

// Takes the lowest free index. Locked rooms report themselves in use, so they are passed over
// without a check of their own. With room 0 taken, room 1 locked and room 2 empty, the caddie goes
// to room 2. The saved list is not touched here; the returned index tells the caller which entry
// changed.
int CaddieRoomScript::AddToOpenRoom(CaddieObject* eo) {
    for (int idx = 0; idx < TOTAL_NUMBER_OF_ROOMS; ++idx) {
        CaddieRoomUI* room = Room(idx);
        if (!room || room->GetIsInuse()) continue;
        room->SetNewCaddieInRoom(eo);
        --numberOfOpenSpots;
        SetOccupancy(idx, true);
        return idx;
    }
    engine::Debug::LogError("Error: Can't add caddie to room!");
    return -1;
}

int CaddieRoomScript::RemoveObjectFromRoom(CaddieObject* eo) {
    for (int idx = 0; idx < TOTAL_NUMBER_OF_ROOMS; ++idx) {
        CaddieRoomUI* room = Room(idx);
        // Empty rooms hold a null occupant, so without the test on eo a null argument would match
        // the first of them and raise the open count wrongly.
        if (!room || !eo || room->GetEntityObject() != eo) continue;
        room->RemoveCaddieFromRoom();
        ++numberOfOpenSpots;
        SetOccupancy(idx, false);
        return idx;
    }
    engine::Debug::LogError("Error: Can't remove caddie from room!");
    return -1;
}

// eo1 is the caddie leaving idx1 and eo2 the one leaving idx2; either may be null. If room 2 holds
// a caddie and room 5 is empty, room 5 gets the caddie and room 2 gets null. One room fills as the
// other empties, so numberOfOpenSpots stays as it is.
void CaddieRoomScript::SwapRooms(int idx1, int idx2, CaddieObject* eo1, CaddieObject* eo2) {
    CaddieRoomUI* one = Room(idx1);
    CaddieRoomUI* two = Room(idx2);
    if (!one || !two || one->GetStarLevel() == CaddieRoomUI::LOCKED) return;
    one->SetNewCaddieInRoom(eo2);
    two->SetNewCaddieInRoom(eo1);
    SetOccupancy(idx1, eo2 != nullptr);
    SetOccupancy(idx2, eo1 != nullptr);
}

// A newly unlocked room starts empty, hence one more open spot. The other rooms' buttons are
// refreshed too, since the money spent here may put their prices out of reach.
void CaddieRoomScript::AddNewRoom(int idx, std::optional<TownUpgradePrice> data) {
    CaddieRoomUI* room = Room(idx);
    ++numberOfOpenSpots;
    SetOccupancy(idx, false);
    if (room) {
        room->UnlockRoom();
        room->UpdatePurchaseUI(data);
    }
    SetRoomPicture(idx, 0);
    UpdateAllRoomPriceButtons();
    UpdateMoneyUI();
}

// The room passes its new level on to its occupant through EnableStars. Occupancy does not change,
// so the open count is left alone.
void CaddieRoomScript::UpdateRoomIndexStarCount(int index, int starLevel, std::optional<TownUpgradePrice> data) {
    if (CaddieRoomUI* room = Room(index)) {
        room->EnableStars(starLevel);
        room->UpdatePurchaseUI(data);
    }
    SetRoomPicture(index, starLevel);
    UpdateAllRoomPriceButtons();
}

// Prices and money are brought up to date before the panel appears, as the balance may have
// changed while it was hidden. Closing resets the cards, so none reopens halfway through an
// animation.
void CaddieRoomScript::ToggleUI(bool toggle) {
    if (toggle) {
        UpdateAllRoomPriceButtons();
        UpdateMoneyUI();
    } else {
        ResetAnimations();
    }
    if (auto* panel = roomViewingUI.get()) panel->SetActive(toggle);
    if (auto* scroll = RoomRect.get()) scroll->SetNormalizedPosition({0, 1});
}

void CaddieRoomScript::ResetAnimations() {
    for (auto& card : roomCaddieUI)
        if (card) card->ResetAnimation();
}

void CaddieRoomScript::UpdateMoneyUI() {
    if (!wallet) return;
    if (auto* t = PlayerGold.get()) t->SetText(HelperFunctions::FormatNumber(wallet->GetGold()));
    if (auto* t = PlayerGems.get()) t->SetText(HelperFunctions::FormatNumber(wallet->GetPlayerHardCurrency()));
}

void CaddieRoomScript::UpdateAllRoomPriceButtons() {
    for (auto& room : caddieRoomUIList)
        if (room) room->UpdatePurchaseInteractability();
}

void CaddieRoomScript::NotifyOfRoomRemoval(CaddieObject* eo) {
    if (dragoffCallback) dragoffCallback(eo);
}

void CaddieRoomScript::AttemptToBuyOrUpgradeRoom(int idx) {
    // The prompt answers with just yes or no, so the room has to be remembered until
    // PurchaseConfirmation.
    roomAboutToPurchaseOrUpgrade = idx;
    if (auto* prompt = purchasePrompt.get()) prompt->SetActive(true);
}

void CaddieRoomScript::PurchaseConfirmation(bool purchase) {
    if (purchase) {
        const int r = roomAboutToPurchaseOrUpgrade;
        if (r >= 0 && r < TOTAL_NUMBER_OF_ROOMS) {
            // Room indexes map onto consecutive enum values from ROOM_1: index 0 is ROOM_1 itself
            // and index 3 the third value after it. The room entries in TownUpgradeTypes must
            // therefore stay together and in order. The event carries the type's name, not its
            // number.
            const auto kind = static_cast<TownUpgradeTypes>(static_cast<int>(TownUpgradeTypes::ROOM_1) + r);
            EventManager::TriggerEvent(AllGameEvents::CLUB_HOUSE_UPGRADE_PURCHASED, std::string(TownUpgradeTypeName(kind)));
            UpdateMoneyUI();
        } else {
            engine::Debug::LogError("Error: Unknown purchase type found!");
        }
    }
    // Closed on either answer, and also after an index that matches no room.
    if (auto* prompt = purchasePrompt.get()) prompt->SetActive(false);
}

void CaddieRoomScript::BeginDragCaddieCallback(bool) {
    if (auto* hint = HelperText.get()) hint->SetActive(true);
    if (auto* blocker = UIBlocker.get()) blocker->SetActive(true);
}

// Checks the move and asks for it; the rooms are redrawn later by SwapRooms. Empty rooms are
// allowed, so a drop on one is a plain move.
void CaddieRoomScript::SwapCaddies(int target, int idx) {
    if (target == idx) return;
    CaddieRoomUI* a = Room(target);
    CaddieRoomUI* b = Room(idx);
    if (!a || !b || a->GetStarLevel() == CaddieRoomUI::LOCKED || b->GetStarLevel() == CaddieRoomUI::LOCKED) return;
    if (dragonCallback) dragonCallback(target, idx);
}

void CaddieRoomScript::EndDragCaddieCallback(engine::PointerEventData& pointerData, FriendlyObject* obj, int idx) {
    // Hint and blocker are cleared first, so they go away on every path below, including a drop
    // that hits nothing.
    if (auto* hint = HelperText.get()) hint->SetActive(false);
    if (auto* blocker = UIBlocker.get()) blocker->SetActive(false);
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::current()->RaycastAll(pointerData, hits);
    // The first hit with either tag decides and the rest are ignored. Without such a hit no
    // callback runs and the rooms stay as they were.
    for (const engine::RaycastResult& hit : hits) {
        engine::GameObject* go = hit.gameObject.get();
        if (!go) continue;
        if (go->CompareTag(SLOT_TAG)) {
            engine::GameObject* row = go->parent();
            // The room index comes from the place in the hierarchy: slot 1 in row 2 is 1 + 3 * 2 =
            // 7. Slots and rows must be ordered as in caddieRoomUIList, and an extra sibling
            // placed before them would shift the result.
            const int target = go->transform()->GetSiblingIndex() + ROOMS_PER_ROW * (row ? row->transform()->GetSiblingIndex() : 0);
            SwapCaddies(target, idx);
            return;
        }
        if (go->CompareTag(EXIT_TAG)) {
            NotifyOfRoomRemoval(dynamic_cast<CaddieObject*>(obj));
            return;
        }
    }
}

void CaddieRoomScript::ClickCaddieCallback(FriendlyObject* obj, int) {
    auto* caddie = dynamic_cast<CaddieObject*>(obj);
    if (!caddie) {
        engine::Debug::LogError("Error: Unknown caddie clicked!");
        return;
    }
    if (clickCaddieCallback) clickCaddieCallback(caddie);
}

}  // namespace game
