#pragma once
// The player's designer asset: a party member that also owns a ball and a cart, and the six
// look-only overrides the changing room sets over the equipped items.
#include <array>
#include <functional>

#include "game/battle/FriendlyObject.h"
#include "game/core/ItemEnums.h"
#include "game/items/CosmeticCreatorSaveLoad.h"

namespace game {

class PlayerObject : public FriendlyObject {
public:
    PlayerObject() { EntityName = PLAYER_NAME; }

    EquippableItems* Ball = nullptr;
    EquippableItems* Cart = nullptr;
    EquippableItems* Ring = nullptr;
    EquippableItems* Necklace = nullptr;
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

    void ClearCosmetics();
    /// Puts an item (or an empty-slot item) into the slot of its type. An empty item clears that
    /// slot's look; a weapon of another kind clears the weapon look, which would no longer fit.
    void SetNewItem(EquippableItems* item);
    /// Sets the look of the item's slot; rings and necklaces have none.
    void SetCosmetic(EquippableItems* item);
    /// By equipment index: the slot shows a look other than its item.
    std::array<bool, 8> GetCosmeticInfo() const;
    /// By equipment index: the look when set, else the item; none for ring and necklace.
    EquippableItems* GetCosmeticByEquipmentIndex(int index) const;
    EquippableItems* GetItemByType(ItemType type) const;
    bool HasItemEquipped(const EquippableItems* item) const;
    /// The ball and cart drawn: the look when cosmetics are shown and one is set, else the item,
    /// else the catalogue's empty item.
    EquippableItems* GetBallCosmetic() const;
    EquippableItems* GetGolfCartCosmetics() const;

    /// The player's asset of the running scene, which the item screens ask what the player wears
    /// (set pieces lit, set bonuses counted); the caddie manager names it. None when unset.
    static std::function<PlayerObject*()> sceneReference;
    static PlayerObject* InScene() { return sceneReference ? sceneReference() : nullptr; }
};

}  // namespace game
