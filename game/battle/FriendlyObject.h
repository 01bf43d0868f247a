#pragma once
// A party member's designer asset: the player character or a caddie, with the body parts, colours
// and equipment its layered body is drawn from.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "game/battle/EntityObject.h"

namespace game {

class EquippableItems;

/// One drawn body part: its sprite and the anchored position of its layer.
struct FriendlyBodyObject {
    engine::SpriteRef ObjectSprite;
    engine::Vector2 OriginOffset;
};

class FriendlyObject : public EntityObject {
public:
    static constexpr const char* PLAYER_NAME = "Player";
    std::string id;

    /// Shared designer parts; none draws nothing on that layer.
    const FriendlyBodyObject* HairObject = nullptr;
    const FriendlyBodyObject* MouthObject = nullptr;
    const FriendlyBodyObject* EyeObject = nullptr;
    const FriendlyBodyObject* EyeReflectionObject = nullptr;
    const FriendlyBodyObject* EyebrowsObject = nullptr;
    const FriendlyBodyObject* BeardObject = nullptr;
    bool isMale = true;
    engine::Color SkinColor = engine::Color::white();
    engine::Color EyeColor = engine::Color::white();
    engine::Color HairColor = engine::Color::white();
    engine::Color EyebrowsColor = engine::Color::white();
    engine::Color MouthColor = engine::Color::white();
    engine::Color BeardColor = engine::Color::white();
    /// The equipped weapon, helmet, body armour and gloves.
    EquippableItems* EntityWeapon = nullptr;
    EquippableItems* Helmet = nullptr;
    EquippableItems* BodyArmor = nullptr;
    EquippableItems* Gloves = nullptr;

    bool IsPlayer() const { return EntityName == PLAYER_NAME; }
    /// The share of the player's stats a caddie receives; the player takes its own stats.
    virtual float GetCaddieStatPercentage() const { return 1.0f; }
};

}  // namespace game
