#pragma once
// The five ailments: damage over turns.
namespace game {

enum class AilmentTypes : int { POISON = 0, BURN = 1, BLEED = 2, FROSTBITE = 3, SHOCK = 4 };

inline constexpr int AILMENT_TYPE_COUNT = 5;

}  // namespace game
