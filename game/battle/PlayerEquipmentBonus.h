#pragma once
// What the player's worn equipment gives the player's battle entity: the weapon it fights with,
// the summed stats of the eight slots, and the hidden stats of the items' special blocks (set
// pieces and mythic bonuses already counted by their rules). The items side works it out from
// the equipment rows; the battle only applies it.
#include <vector>

#include "game/battle/BattleWeapon.h"
#include "game/progression/HiddenStatData.h"
#include "game/progression/Stats.h"

namespace game {

struct PlayerEquipmentBonus {
    /// None when no weapon item resolves; the member then has no abilities.
    const BattleWeapon* weapon = nullptr;
    Stats equipmentStats;
    std::vector<HiddenStatData> hiddenStats;
};

}  // namespace game
