#pragma once
// The battle slots' animation controllers. An enemy's picture ("Figure" under the slot's body)
// enters, breathes, flinches, winds up, strikes, changes form and falls; a party member's body
// stand ("Body Stand") enters, breathes and falls. Both fall into "DyingAnimation" whenever
// "IsDead" is set and then lie on the slot. Each enemy kind's set keeps the base states and moves
// in its own way while idle.
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"

namespace game {

class EntityAnimations {
public:
    /// The animated child of a slot's body, by name.
    static constexpr const char* FIGURE = "Figure";
    static constexpr const char* STAND = "Body Stand";
    // Clip lengths, in seconds.
    static constexpr float ENTRANCE_SECONDS = 0.5f;
    static constexpr float DYING_SECONDS = 0.6f;
    static constexpr float HIT_SECONDS = 0.3f;
    static constexpr float CHARGE_SECONDS = 0.325f;
    static constexpr float ATTACK_SECONDS = 0.35f;
    static constexpr float REPLACEMENT_SECONDS = 0.8f;

    /// The enemies' base controller: the grunt's moves.
    static std::shared_ptr<engine::RuntimeAnimatorController> EnemyBase();
    static std::shared_ptr<engine::RuntimeAnimatorController> Friendly();
    /// Registers every kind's set under the id its assets name ("enemy_tank" ... "enemy_lord").
    static void RegisterEnemySets();
};

}  // namespace game
