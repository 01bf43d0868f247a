#pragma once
// A party member's designer asset: the player character or a caddie, with the body parts, colours
// and equipment its layered body is drawn from.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "game/battle/BattleWeapon.h"
#include "game/battle/EntityObject.h"
#include "game/progression/HiddenStatData.h"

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

    // What a caddie brings to battle; the player's come from its equipment rows instead.
    /// The weapon a caddie fights with; none for the player asset.
    virtual const BattleWeapon* GetBattleWeapon() const { return nullptr; }
    /// The hidden stats of every special block of the caddie's four items.
    virtual std::vector<HiddenStatData> GetEquipmentHiddenStats() const { return {}; }
    /// The caddie's list (its `CourseUnlockLocation`); 0 for the player asset.
    virtual int GetCaddieLocation() const { return 0; }
    /// The caddie's index in its list; -1 for the player asset.
    virtual int GetCaddieIndex() const { return -1; }
    virtual bool GetIsPermPurchased() const { return false; }
    /// The tree's housing bonus times the caddie's room level, before truncation.
    virtual float GetHousingBoost() const { return 0.0f; }
};

}  // namespace game
