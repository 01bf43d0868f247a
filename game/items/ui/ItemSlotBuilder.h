#pragma once
// The item slot's template: a square `DisplayItemInfo` with its frame, background, placeholder
// picture and label, count, level pips, prestige badge, lock mark and comparison mark.
#include "engine/core/Core.h"

namespace game {
class DisplayItemInfo;
}

namespace game::item_slot {

inline constexpr const char* TEMPLATE = "ItemSlot";
/// Canvas units of a slot's side.
inline constexpr float SIZE = 120.0f;

/// Registers the template once; every screen that makes slots calls it first.
void Register();
/// Makes a slot under `parent` (the template's builder); the slot starts empty and shown.
engine::GameObject* Make(engine::GameObject* parent);
/// Adds the slot's parts to an object that already carries a `DisplayItemInfo` (or a kind of it).
void Fill(DisplayItemInfo& slot);

}  // namespace game::item_slot
