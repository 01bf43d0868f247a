#pragma once
// The player's designer asset: a party member that also owns a ball and a cart, and the six
// look-only overrides the changing room sets over the equipped items.
#include "game/battle/FriendlyObject.h"
#include "game/items/CosmeticCreatorSaveLoad.h"

namespace game {

class PlayerObject : public FriendlyObject {
public:
    PlayerObject() { EntityName = PLAYER_NAME; }

    EquippableItems* Ball = nullptr;
    EquippableItems* Cart = nullptr;
    /// None: the slot shows the equipped item.
    EquippableItems* WeaponCosmetic = nullptr;
    EquippableItems* HelmetCosmetic = nullptr;
    EquippableItems* BodyArmorCosmetic = nullptr;
    EquippableItems* GolfCartCosmetic = nullptr;
    EquippableItems* BallCosmetic = nullptr;
    EquippableItems* GlovesCosmetic = nullptr;

    /// Takes the colours and the hair and beard shapes of a body look: eyebrows follow the hair
    /// colour; a male shows the beard colour and no mouth colour, a female the reverse.
    void SetPlayerBodyCosmetics(const CosmeticCreatorSaveLoad& look);
};

}  // namespace game
