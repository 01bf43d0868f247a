#pragma once
// The player's data asset drawn by every screen (the town's figures, the fight's body) is dressed
// from the player record the inventory manager loaded: the equipped items, the look-only
// overrides and the body look. The changing room writes the overrides back the other way.
#include "engine/core/Object.h"

namespace game {

class PlayerInventoryManager;
class PlayerObject;

/// Dresses `asset` from `inventory`'s slots, looks and body look.
void DressPlayerAsset(PlayerObject& asset, const PlayerInventoryManager& inventory);
/// Dresses the scene's player asset (CaddieManager's) from the scene's inventory manager.
void DressScenePlayerAsset();
/// Dresses the scene's player asset when it wakes: put it in a scene after its save manager, whose
/// wake-up loads the player record first.
class PlayerAssetDressing : public engine::Component {
protected:
    void Awake() override { DressScenePlayerAsset(); }
};

/// Copies the asset's look-only overrides into the inventory manager's record.
void KeepPlayerLooks(const PlayerObject& asset, PlayerInventoryManager& inventory);

}  // namespace game
