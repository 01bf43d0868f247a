/*
 * Copies the player's equipment and looks between the inventory manager's record and the player
 * asset. Dressing clears the old overrides, sets items slot by slot, then lays looks and body look
 * over them; keeping writes the overrides back by slot.
 */
#include "game/character/PlayerAssetLooks.h"

#include "game/caddies/CaddieManager.h"
#include "game/core/AllGameConstants.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/PlayerObject.h"

namespace game {

void DressPlayerAsset(PlayerObject& asset, const PlayerInventoryManager& inventory) {
    const auto& empty = ItemReferenceManager::Instance()->EmptyItems;
    // Needed because the look loop below skips empty entries, which would otherwise leave an
    // earlier override in place.
    asset.ClearCosmetics();
    for (size_t i = 0; i < inventory.PlayerEquipment.size(); ++i) {
        auto* item = dynamic_cast<EquippableItems*>(inventory.PlayerEquipment[i].GetItem());
        // A slot without an equippable item takes the catalogue's empty item of the same index;
        // past the end of that list, null is passed on.
        if (!item && i < empty.size()) item = empty[i];
        asset.SetNewItem(item);
    }
    for (size_t i = 0; i < inventory.PlayerCosmetics.size(); ++i)
        if (auto* look = dynamic_cast<EquippableItems*>(inventory.PlayerCosmetics[i])) asset.SetCosmetic(look);
    // A record that lists no body parts keeps the asset's own look.
    if (!inventory.PlayerCosmeticData.cosmeticData.empty()) asset.SetPlayerBodyCosmetics(inventory.PlayerCosmeticData);
}

void DressScenePlayerAsset() {
    CaddieManager* caddies = CaddieManager::Instance();
    caddies->EnsureReady();
    if (auto* asset = dynamic_cast<PlayerObject*>(caddies->PlayerSOReference))
        DressPlayerAsset(*asset, *PlayerInventoryManager::Instance());
}

void KeepPlayerLooks(const PlayerObject& asset, PlayerInventoryManager& inventory) {
    // Position is the slot number; slots 4 and 5 carry no look override, so they are stored as
    // null.
    EquippableItems* const looks[AllGameConstants::NUMBER_OF_EQUIP_SLOTS] = {
        asset.WeaponCosmetic, asset.HelmetCosmetic, asset.BodyArmorCosmetic, asset.GlovesCosmetic,
        nullptr,              nullptr,              asset.GolfCartCosmetic,  asset.BallCosmetic};
    inventory.PlayerCosmetics.resize(AllGameConstants::NUMBER_OF_EQUIP_SLOTS, nullptr);
    for (size_t i = 0; i < AllGameConstants::NUMBER_OF_EQUIP_SLOTS; ++i) inventory.PlayerCosmetics[i] = looks[i];
}

}  // namespace game
