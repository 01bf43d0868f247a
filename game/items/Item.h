#pragma once
// Item definitions: shared, read-only designer data, except the catalogue index a designer check
// may fill in and the seen flag of equipment. What the player owns is an ItemDataHolder.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "game/battle/BattleWeapon.h"
#include "game/core/CourseDropLocation.h"
#include "game/core/ItemEnums.h"
#include "game/golf/BallCosmeticData.h"
#include "game/progression/HiddenStat.h"
#include "game/progression/HiddenStatData.h"
#include "game/progression/Stats.h"
#include "game/ui/ItemPicture.h"

namespace game {

class Passives;
class NormalAbility;
class EquippableItemTemplate;
class UniqueEquippableItems;

class Item {
public:
    virtual ~Item() = default;

    /// The content id the definition was loaded under; names it in logs and checks.
    std::string id;
    ItemSpriteData ItemSprite;
    std::string ItemName;
    std::string ItemDesc;
    game::CourseDropLocation CourseDropLocation = game::CourseDropLocation::NONE;
    Rarities Rarity = Rarities::COMMON;
    ItemType TypeOfItem = ItemType::HELMET;
    int hiddenIndex = -1;
    bool isAlwaysLocked = false;

    int GetIndex() const { return hiddenIndex; }
    void SetIndex(int index) { hiddenIndex = index; }
};

/// The slot an item's picture falls back to: its type's own.
inline PictureSlot PictureSlotOf(const Item& item) { return static_cast<PictureSlot>(static_cast<int>(item.TypeOfItem)); }

struct ItemSpecialStatsData {
    IndividualHiddenStat stats;
    Passives* Passive = nullptr;
    /// The passive's content id until passives are loaded as assets.
    std::string passiveId;
};

struct ItemSpecialStats {
    std::vector<ItemSpecialStatsData> specialItemStats;
};

class EquippableItems : public Item {
public:
    engine::Vector2 ItemSpriteOffset;
    /// Shares of the tier's stat total for health, damage and mana; mana regeneration as it is.
    Stats ItemStats;
    engine::Vector2 EquippedOffset;
    /// The seen flag: the player has obtained this definition at least once.
    bool hasBeenDropped = false;
    /// What a rarity step turns this definition into; none at the top of a line.
    EquippableItems* NextRarityInLine = nullptr;
    game::ItemSpecialStats ItemSpecialStats;
    ItemSpecialStatsData setMythicBonusResistance;
    /// The build paths the item may take, by HEALTH_MAIN to ALL_EQUAL.
    std::array<bool, 4> attackTypes{true, true, true, true};
    std::string EquipmentAnimation;
    UniqueEquippableItems* UniqueEquipmentData = nullptr;
    const EquippableItemTemplate* LevelStatTemplate = nullptr;

    const EquippableItemTemplate* GetLevelTemplate() const { return LevelStatTemplate; }
};

/// A weapon item; what a fight reads of it (abilities, element) is its BattleWeapon side.
class Weapons : public EquippableItems, public BattleWeapon {
public:
    ElementalTypes WeaponElementalType = ElementalTypes::PHYSICAL;
    float zRotation = 0.0f;
    engine::Vector2 LeftHandOffset;
    engine::Vector2 RightHandOffset;
    engine::Vector2 ProjectileOffsetSpawnPoint;
    std::string ProjectileSprite;
    engine::Color ProjectileTint = engine::Color::white();
    std::string ProjectileAnimationGraph = "OutCubic";
    ProjectileElementalAnimationOffset projectileAnimOffset = ProjectileElementalAnimationOffset::BOTTOM_MIDDLE;

    /// Finds and initialises every ability of the list, so screens outside a fight can show them
    /// (a name the battle abilities lack drops out, logged).
    void Init();
    /// The element's name as rich text.
    std::string GetLeadingElementType() const override;
    /// The hidden stat that belongs to `WeaponElementalType`.
    HiddenStat FindLeadingElementalType() const;
    ElementalTypes GetElementalType() const { return WeaponElementalType; }
    void SetWeaponElementalType(ElementalTypes t) { WeaponElementalType = t; }
    HiddenStat GetLeadingElement() const { return LeadingElement; }
    void SetLeadingElement(HiddenStat s) { LeadingElement = s; }
};

class Helmet : public EquippableItems {
public:
    Helmet() { TypeOfItem = ItemType::HELMET; }
    bool shouldKeepHair = false;
    bool shouldKeepBeard = false;
    engine::Vector2 HairMaskOffset;
    engine::Vector2 HairMaskSizeDelta;
};

class BodyArmor : public EquippableItems {
public:
    BodyArmor() { TypeOfItem = ItemType::BODY_ARMOR; }
    bool isBodySuit = false;
};

class Gloves : public EquippableItems {
public:
    Gloves() { TypeOfItem = ItemType::GLOVES; }
    engine::Color GlovesColor = engine::Color::white();
    std::string altInventorySprite;
};

class Ring : public EquippableItems {
public:
    Ring() { TypeOfItem = ItemType::RING; }
};

class Necklace : public EquippableItems {
public:
    Necklace() { TypeOfItem = ItemType::NECKLACE; }
};

/// One drawn piece of a golf cart's look.
struct CosmeticCartPieces {
    engine::SpriteRef img;
    /// Anchored position (relative to its mask area for a maskable piece).
    engine::Vector2 offset;
    /// Bodies sit in this piece.
    bool isSeat = false;
    /// Clipped by the last mask piece before it.
    bool isMaskable = false;
    /// Clips the maskable pieces after it (a visor or window).
    bool isMask = false;
};

struct CosmeticCartVisorMask {
    /// Recorded by the capture tool; drawing does not read it.
    engine::SpriteRef maskImg;
};

/// The look of one golf cart: its pieces in drawing order and where each seated body goes,
/// the player first.
struct CosmeticCartData {
    std::vector<CosmeticCartPieces> CartPieces;
    std::array<engine::Vector2, 4> PlayerSeatingOffset{};
    CosmeticCartVisorMask maskData;
};

class GolfCart : public EquippableItems {
public:
    GolfCart() {
        TypeOfItem = ItemType::GOLFCART;
        CourseDropLocation = game::CourseDropLocation::GOLF_CART;
    }
    std::vector<HiddenStatData> HiddenStatUpgrades;
    CosmeticCartData CosmeticUpgradeData;
};

class Ball : public EquippableItems {
public:
    Ball() {
        TypeOfItem = ItemType::BALL;
        CourseDropLocation = game::CourseDropLocation::GOLF_BALL;
    }
    std::vector<HiddenStatData> HiddenStatUpgrades;
    /// Colours and trail of the look; its materials are made by the scene that shows the ball
    /// from the colours below.
    BallCosmeticData CosmeticData;
    engine::Color lookStaticColor = engine::Color::white();
    engine::Color lookAnimatedColor = engine::Color::white();
    /// Texture scroll of the animated look, per second.
    engine::Vector2 lookScroll;
};

class Materials : public Item {
public:
    Materials() {
        TypeOfItem = ItemType::MATERIAL;
        CourseDropLocation = game::CourseDropLocation::PURCHASED;
    }
};

class NullItem : public Item {};

class UniqueEquippableItems {
public:
    virtual ~UniqueEquippableItems() = default;
    std::string id;
};

class MythicEquips : public UniqueEquippableItems {};

class SetEquips : public UniqueEquippableItems {
public:
    std::vector<EquippableItems*> SetItems;
    std::string SetName;
};

}  // namespace game
