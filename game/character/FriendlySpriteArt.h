#pragma once
// The painted art of the layered body: the widget's own head, torso, hands, eyelids, underwear
// and glove sprites, and one look sprite per equipment definition (its type's silhouette in the
// item's colour; an empty slot's look is fully transparent).
#include "engine/ui/Sprite.h"

namespace game {

class EquippableItems;

struct FriendlyBodyArt {
    engine::SpriteRef head, body, hand, eyelids, maleBody, femaleBody, gloves;
    static const FriendlyBodyArt& Shared();
};

/// Painted on first use and kept for the process.
engine::SpriteRef EquipmentLookSprite(const EquippableItems& item);

}  // namespace game
