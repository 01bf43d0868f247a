#pragma once
// The kinds of misc ball alteration; the course run keeps a bonus share for each of them.
namespace game {

enum class MiscAlterationTypes { XP = 0, GOLD = 1, ITEM_FIND = 2, ITEM_RARITY = 3, PAR_DOWN = 4, COOLDOWN_DOWN = 5, GRAVITY_WELL = 6 };

}  // namespace game
