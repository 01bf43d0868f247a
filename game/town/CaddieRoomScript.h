#pragma once
// The clubhouse's rooms screen: nine rooms in three rows of three, caddies moved in, out and
// between rooms by drag and drop, and the unlock and star purchases raised as "UpgradePurchased"
// (the clubhouse pays and calls back). The clubhouse owns the saved list of occupants; every
// change goes through it so that list and the rooms shown agree.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/town/TownUpgradeData.h"

namespace game {

class CaddieObject;
class CaddieRoomUI;
class DragAndDropCaddies;
class FriendlyObject;
class TownWallet;

class CaddieRoomScript : public engine::Component {
public:
    static constexpr int TOTAL_NUMBER_OF_ROOMS = 9;
    static constexpr int ROOMS_PER_ROW = 3;
    static constexpr int OCCUPIED_SPRITE = 0;
    static constexpr int FREE_SPRITE = 1;
    static constexpr const char* SLOT_TAG = "ClubHouseDragAndDropContainer";
    static constexpr const char* EXIT_TAG = "ExitLayer";

    using DisplayCallback = std::function<void(CaddieObject* eo)>;
    using RemoveCallback = std::function<void(CaddieObject* eo)>;
    using SwapCallback = std::function<void(int idx1, int idx2)>;

    std::vector<engine::Ref<CaddieRoomUI>> caddieRoomUIList;
    std::vector<engine::Ref<engine::Image>> RoomOccupancyStatus;
    std::vector<engine::SpriteRef> RoomOccupancySprites;
    /// [0] locked, [1 + stars] for 0 to 4 stars.
    std::vector<engine::SpriteRef> RoomLevelSprites;
    engine::Ref<engine::GameObject> roomViewingUI;
    engine::Ref<engine::GameObject> purchasePrompt;
    engine::Ref<engine::ScrollRect> RoomRect;
    engine::Ref<engine::Text> PlayerGold, PlayerGems;
    std::vector<engine::Ref<DragAndDropCaddies>> roomCaddieUI;
    engine::Ref<engine::GameObject> UIBlocker, HelperText;
    DisplayCallback clickCaddieCallback;
    RemoveCallback dragoffCallback;
    SwapCallback dragonCallback;
    int roomAboutToPurchaseOrUpgrade = -1;
    int numberOfOpenSpots = 0;
    TownWallet* wallet = nullptr;

    void Init(const std::vector<CaddieObject*>& eos, const std::vector<int>& roomStars,
              const std::vector<std::optional<TownUpgradePrice>>& roomPrices, DisplayCallback display, RemoveCallback removeCaddie,
              SwapCallback swap);
    /// The first free room's index, or -1 when none is free.
    int AddToOpenRoom(CaddieObject* eo);
    /// The room the caddie left, or -1 when it was in none.
    int RemoveObjectFromRoom(CaddieObject* eo);
    void SwapRooms(int idx1, int idx2, CaddieObject* eo1, CaddieObject* eo2);
    void AddNewRoom(int idx, std::optional<TownUpgradePrice> data);
    void UpdateRoomIndexStarCount(int index, int starLevel, std::optional<TownUpgradePrice> data);
    bool HasOpenRoom() const { return numberOfOpenSpots > 0; }
    void ToggleUI(bool toggle);
    void ResetAnimations();
    void UpdateMoneyUI();
    void UpdateAllRoomPriceButtons();
    void NotifyOfRoomRemoval(CaddieObject* eo);

    void AttemptToBuyOrUpgradeRoom(int idx);
    void PurchaseConfirmation(bool purchase);
    void BeginDragCaddieCallback(bool player);
    void EndDragCaddieCallback(engine::PointerEventData& pointerData, FriendlyObject* obj, int idx);
    void ClickCaddieCallback(FriendlyObject* obj, int idx);
    /// Swaps the occupants of two unlocked rooms through the clubhouse.
    void SwapCaddies(int target, int idx);

private:
    CaddieRoomUI* Room(int idx) const;
    void SetOccupancy(int idx, bool occupied);
    void SetRoomPicture(int idx, int stars);
};

}  // namespace game
