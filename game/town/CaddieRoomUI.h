#pragma once
// One caddie room: its occupant's body and card, five star images (the first marks an unlocked
// room, the other four its stars), the buy button with its price, and the room level the room
// gives its occupant (1 without stars, stars + 2 with them).
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/town/TownUpgradeData.h"

namespace game {

class CaddieObject;
class DragAndDropCaddies;
class DynamicCurrencyText;
class FriendlySpriteLayering;
class TownWallet;

class CaddieRoomUI : public engine::Component {
public:
    static constexpr int LOCKED = -1;
    static constexpr int MAX_ROOM_STARS = 4;
    static constexpr int STAR_IMAGES = MAX_ROOM_STARS + 1;
    static constexpr const char* UNLOCK_CAPTION = "Unlock";
    static constexpr const char* UPGRADE_CAPTION = "Upgrade";

    engine::Ref<FriendlySpriteLayering> CaddieImageRef;
    std::vector<engine::Ref<engine::Image>> RoomStars;
    engine::Ref<engine::Button> PurchaseUpgrade;
    engine::Ref<DynamicCurrencyText> priceUI;
    engine::Ref<engine::Text> ButtonText;
    engine::Ref<engine::GameObject> ButtonContainer;
    engine::Ref<engine::Image> roomBackgroundImage;
    engine::Ref<DragAndDropCaddies> dragUI;
    engine::Ref<engine::GameObject> caddieShadow;
    int lastNumberOfStars = LOCKED;
    CaddieObject* tempEO = nullptr;
    bool isInUse = false;
    std::optional<TownUpgradePrice> roomPrices;
    /// The player's gold and gems, for the buy button.
    TownWallet* wallet = nullptr;
    engine::SpriteRef goldIcon, gemIcon;

    /// The room level of a room with `stars` stars.
    static int RoomLevel(int stars) { return stars <= 0 ? 1 : stars + 2; }

    void InitCaddie(CaddieObject* eo, int stars, std::function<void(int)> upgradeCallback, int idx,
                    std::optional<TownUpgradePrice> upgradePrice);
    void SetNewCaddieInRoom(CaddieObject* eo);
    void RemoveCaddieFromRoom();
    void EnableStars(int stars);
    void SetStars(int stars) { EnableStars(stars); }
    void UnlockRoom();
    void UpdatePurchaseUI(std::optional<TownUpgradePrice> upgradePrice);
    void UpdatePurchaseInteractability();
    void SetCaddieLevel(CaddieObject* eo) const;
    bool GetIsInuse() const { return isInUse; }
    CaddieObject* GetEntityObject() const { return tempEO; }
    int GetStarLevel() const { return lastNumberOfStars; }
    void SetBackgroundImage(const engine::SpriteRef& spt);

private:
    void ShowBody(bool on);
    void ShowStarRow(bool on);
};

}  // namespace game
