#pragma once
// The item slot's template: a square `DisplayItemInfo` with its frame, background, placeholder
// picture and label, count, level pips, prestige badge, lock mark and comparison mark.
#include "engine/core/Core.h"

namespace game {
class DisplayItemInfo;
}

namespace game::item_slot {

inline constexpr const char* TEMPLATE = "ItemSlot";
/// The changing room's equipment-slot cell (`InventoryUIHolder`).
inline constexpr const char* EQUIPMENT_CELL_TEMPLATE = "EquipmentCell";
/// The recycled cell of the inventory grids (`InventoryUIHolderDynamicScroll`).
inline constexpr const char* INVENTORY_CELL_TEMPLATE = "InventoryCell";
/// Canvas units of a slot's side.
inline constexpr float SIZE = 120.0f;

/// Registers the templates once; every screen that makes slots calls it first.
void Register();
/// Makes a slot under `parent` (the template's builder); the slot starts empty and shown.
engine::GameObject* Make(engine::GameObject* parent);
engine::GameObject* MakeEquipmentCell(engine::GameObject* parent);
engine::GameObject* MakeInventoryCell(engine::GameObject* parent);
/// Adds the slot's parts to an object that already carries a `DisplayItemInfo` (or a kind of it).
void Fill(DisplayItemInfo& slot);

}  // namespace game::item_slot
