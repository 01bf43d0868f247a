#pragma once
// What the player's eight worn stacks give the player's battle entity: the weapon, the stats of
// every slot whose item carries stats, and the hidden stats of the special blocks by the set rule
// (a set with k pieces worn grants its first k - 1 blocks once, from its first piece in slot
// order; a golf cart or ball adds its upgrade entry per level to a block's entry).
#include <vector>

#include "game/battle/PlayerEquipmentBonus.h"
#include "game/items/ItemDataHolder.h"

namespace game {

/// The bonus of the stacks in slot order (weapon, helmet, body armour, gloves, ring, necklace,
/// golf cart, ball); a slot without an item counts as the catalogue's empty item of that slot.
PlayerEquipmentBonus PlayerBattleEquipment(const std::vector<ItemDataHolder>& equipment);

}  // namespace game
