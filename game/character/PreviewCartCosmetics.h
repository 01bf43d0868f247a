#pragma once
// A golf cart drawn in the interface from its look's 2D pieces (body, seats, roof, a clipped visor
// window), with up to four party members seated in it: the clubhouse's party cart, the changing
// room's cart, and the cart-only preview of the look preview (`isPreview`: no bodies). It also
// carries the designer tool that captures a hand-arranged cart into a cart item's look.
#include <array>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/items/Item.h"

namespace game {

class PlayerObject;

class PreviewCartCosmetics : public engine::Component {
public:
    static constexpr int SEATED_BODIES = 4;

    /// [0] the player, [1] to [3] caddies.
    std::array<engine::Ref<FriendlySpriteLayering>, SEATED_BODIES> cartCaddieFsl;
    engine::Ref<engine::GameObject> CartObjectSpawnPosition;
    std::vector<engine::Ref<engine::Image>> CartCosmeticImages;
    std::vector<engine::Ref<engine::Image>> maskAreas;
    GolfCart* Cart_Setting = nullptr;
    bool isPreview = false;

    void SetNewPreviewCartData(const CosmeticCartData& data);
    void UpdatePlayerCosmetics(PlayerObject* player);
    /// Entries may be none; the one named "Player" is body 0, caddies fill bodies 1 on.
    void SetEntirePlayerParty(const std::vector<FriendlyObject*>& party);
    void OvewriteCosmeticData();
    void ReloadCart();

    /// The look a cart item draws: its own, or one painted from its colour when it has none.
    static const CosmeticCartData& LookOf(const EquippableItems* cart);

protected:
    void Start() override;

private:
    void ClearMasks();
    engine::Routine Reload();
};

}  // namespace game
