/*
 * Holds what the player wears and how the body looks: a pointer per equipment slot, a second
 * pointer for the look laid over most of them, and the body's colours and shapes. Setters pick the
 * slot from the item's type, while getters answer by type, by equipment index or as drawn on
 * screen. Setting an item can clear the look over it, so set the item first and its look
 * afterwards. The slots only point at items and nothing here deletes them; an empty slot is
 * normally filled by a placeholder from the catalogue.
 */
#include "game/items/PlayerObject.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/AllGameConstants.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"

namespace game {

namespace {

// The enum value is the index into cosmeticData, so that list must keep the enum's order. A list
// too short for the part gives white.
engine::Color ColorOfPart(const CosmeticCreatorSaveLoad& look, CosmeticBodyParts part) {
    const size_t i = static_cast<size_t>(part);
    return i < look.cosmeticData.size() ? look.cosmeticData[i].GetCosmeticColor() : engine::Color::white();
}

// A missing part falls back to index 0, the first shape in the catalogue's list.
int AssetOfPart(const CosmeticCreatorSaveLoad& look, CosmeticBodyParts part) {
    const size_t i = static_cast<size_t>(part);
    return i < look.cosmeticData.size() ? look.cosmeticData[i].assetIdx : 0;
}

// Null tells the caller to keep its current shape. With 5 shapes, 0 to 4 are valid, while 5 and -1
// log a warning. The comparison is done on signed values so that a negative index fails the first
// test.
const FriendlyBodyObject* ShapeAt(const std::vector<const FriendlyBodyObject*>& shapes, int index, const char* what) {
    if (index >= 0 && index < static_cast<int>(shapes.size())) return shapes[static_cast<size_t>(index)];
    engine::Debug::LogWarning(std::string("Warning: body look names ") + what + " shape " + std::to_string(index) +
                              ", which the catalogue lacks; the current shape is kept");
    return nullptr;
}

}  // namespace

void PlayerObject::SetPlayerBodyCosmetics(const CosmeticCreatorSaveLoad& look) {
    const engine::Color clear(0, 0, 0, 0);
    SkinColor = ColorOfPart(look, CosmeticBodyParts::SKIN);
    EyeColor = ColorOfPart(look, CosmeticBodyParts::EYES);
    HairColor = ColorOfPart(look, CosmeticBodyParts::HAIR);
    EyebrowsColor = HairColor;
    isMale = look.isMale;
    BeardColor = look.isMale ? ColorOfPart(look, CosmeticBodyParts::BEARD) : clear;
    MouthColor = look.isMale ? clear : ColorOfPart(look, CosmeticBodyParts::LIPS);
    const ItemReferenceManager& catalogue = *ItemReferenceManager::Instance();
    if (auto* hair = ShapeAt(catalogue.HairObjects, AssetOfPart(look, CosmeticBodyParts::HAIR), "hair")) HairObject = hair;
    // The beard shape is taken for a female look too; there only BeardColor is cleared. Unlike the
    // colours, which are always replaced, a shape changes only when its index is found.
    if (auto* beard = ShapeAt(catalogue.BeardObjects, AssetOfPart(look, CosmeticBodyParts::BEARD), "beard")) BeardObject = beard;
}

std::function<PlayerObject*()> PlayerObject::sceneReference;

// The equipped items stay in place, so the slots go back to showing them.
void PlayerObject::ClearCosmetics() {
    WeaponCosmetic = HelmetCosmetic = BodyArmorCosmetic = GolfCartCosmetic = BallCosmetic = GlovesCosmetic = nullptr;
}

void PlayerObject::SetNewItem(EquippableItems* item) {
    if (!item) return;
    // A drop location of NONE is what marks an item as a slot's placeholder.
    const bool empty = item->CourseDropLocation == CourseDropLocation::NONE;
    // Ring and necklace pass null for the look, having no such pointer to clear.
    auto put = [&](EquippableItems*& slot, EquippableItems** look) {
        if (empty && look) *look = nullptr;
        slot = item;
    };
    switch (item->TypeOfItem) {
        case ItemType::HELMET: put(Helmet, &HelmetCosmetic); return;
        case ItemType::BODY_ARMOR: put(BodyArmor, &BodyArmorCosmetic); return;
        case ItemType::GLOVES: put(Gloves, &GlovesCosmetic); return;
        case ItemType::RING: put(Ring, nullptr); return;
        case ItemType::NECKLACE: put(Necklace, nullptr); return;
        case ItemType::GOLFCART: put(Cart, &GolfCartCosmetic); return;
        case ItemType::BALL: put(Ball, &BallCosmetic); return;
        case ItemType::SWORD:
        case ItemType::STAFF:
        case ItemType::BOW:
        case ItemType::LANCE:
        case ItemType::HAMMER:
            // Must compare before EntityWeapon is overwritten, or the types would always match.
            // Going from one sword to another keeps the look; going from sword to bow clears it,
            // as does a placeholder or a first weapon.
            if (empty || !EntityWeapon || EntityWeapon->TypeOfItem != item->TypeOfItem) WeaponCosmetic = nullptr;
            EntityWeapon = item;
            return;
        default: engine::Debug::LogError("Error: Invalid item index equipped"); return;
    }
}

// Null is ignored and does not remove a look. To remove one, use ClearCosmetics or equip the
// slot's placeholder through SetNewItem.
void PlayerObject::SetCosmetic(EquippableItems* item) {
    if (!item) return;
    switch (item->TypeOfItem) {
        case ItemType::HELMET: HelmetCosmetic = item; return;
        case ItemType::BODY_ARMOR: BodyArmorCosmetic = item; return;
        case ItemType::GLOVES: GlovesCosmetic = item; return;
        case ItemType::RING:
        case ItemType::NECKLACE: return;
        case ItemType::GOLFCART: GolfCartCosmetic = item; return;
        case ItemType::BALL: BallCosmetic = item; return;
        case ItemType::SWORD:
        case ItemType::STAFF:
        case ItemType::BOW:
        case ItemType::LANCE:
        case ItemType::HAMMER: WeaponCosmetic = item; return;
        default: engine::Debug::LogError("Error: Invalid item index cosmetically equipped"); return;
    }
}

// The order matches the indices of GetCosmeticByEquipmentIndex, with 4 and 5 fixed at false for
// ring and necklace. A look over a null item does not count as different.
std::array<bool, 8> PlayerObject::GetCosmeticInfo() const {
    auto differs = [](const EquippableItems* item, const EquippableItems* look) { return item && look && item != look; };
    return {differs(EntityWeapon, WeaponCosmetic), differs(Helmet, HelmetCosmetic), differs(BodyArmor, BodyArmorCosmetic),
            differs(Gloves, GlovesCosmetic),       false,
            false,                                 differs(Cart, GolfCartCosmetic),   differs(Ball, BallCosmetic)};
}

// Ignores the player's show-cosmetics setting, unlike GetBallCosmetic and GetGolfCartCosmetics.
// The result is null when a slot has neither look nor item.
EquippableItems* PlayerObject::GetCosmeticByEquipmentIndex(int index) const {
    auto shown = [](EquippableItems* look, EquippableItems* item) { return look ? look : item; };
    switch (index) {
        case 0: return shown(WeaponCosmetic, EntityWeapon);
        case 1: return shown(HelmetCosmetic, Helmet);
        case 2: return shown(BodyArmorCosmetic, BodyArmor);
        case 3: return shown(GlovesCosmetic, Gloves);
        case 4:
        case 5: return nullptr;
        case 6: return shown(GolfCartCosmetic, Cart);
        case 7: return shown(BallCosmetic, Ball);
        default: engine::Debug::LogError("Error: Unknown cosmetic index type found!"); return nullptr;
    }
}

// The five weapon kinds share one slot, so asking for BOW returns the equipped weapon even when it
// is a sword.
EquippableItems* PlayerObject::GetItemByType(ItemType type) const {
    switch (type) {
        case ItemType::HELMET: return Helmet;
        case ItemType::BODY_ARMOR: return BodyArmor;
        case ItemType::GLOVES: return Gloves;
        case ItemType::RING: return Ring;
        case ItemType::NECKLACE: return Necklace;
        case ItemType::GOLFCART: return Cart;
        case ItemType::BALL: return Ball;
        case ItemType::SWORD:
        case ItemType::STAFF:
        case ItemType::BOW:
        case ItemType::LANCE:
        case ItemType::HAMMER: return EntityWeapon;
        default: engine::Debug::LogError("Error: Unknown item type found!"); return nullptr;
    }
}

// Compares pointers, so only the very same definition counts as equipped, not another item with
// equal values. This also makes the shared weapon slot give the right answer.
bool PlayerObject::HasItemEquipped(const EquippableItems* item) const {
    if (!item) return false;
    // Relies on the enum placing HAMMER after all other equippable types; a new equippable type
    // added behind it would be rejected here.
    if (static_cast<int>(item->TypeOfItem) > static_cast<int>(ItemType::HAMMER)) {
        engine::Debug::LogError("Error: Unknown equipment type equipped!");
        return false;
    }
    return GetItemByType(item->TypeOfItem) == item;
}

namespace {

// Without an inventory manager, cosmetics count as switched off and the item itself is drawn. The
// slot number serves only to pick the placeholder and must not be negative.
EquippableItems* DisplayItem(EquippableItems* look, EquippableItems* item, int slot) {
    const bool show = PlayerInventoryManager::HasInstance() && PlayerInventoryManager::Instance()->GetShowCosmetics();
    if (show && look) return look;
    if (item) return item;
    const auto& empty = ItemReferenceManager::Instance()->EmptyItems;
    return slot < static_cast<int>(empty.size()) ? empty[static_cast<size_t>(slot)] : nullptr;
}

}  // namespace

EquippableItems* PlayerObject::GetBallCosmetic() const { return DisplayItem(BallCosmetic, Ball, AllGameConstants::BALL); }

EquippableItems* PlayerObject::GetGolfCartCosmetics() const { return DisplayItem(GolfCartCosmetic, Cart, AllGameConstants::GOLFCART); }

}  // namespace game
