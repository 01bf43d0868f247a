#pragma once
// The floating texts of a battle slot, as the fight produces them; a slot's combat-text manager
// shows them.
#include <string>

namespace game {

/// The kinds of floating text; the five ailment kinds carry the names of the ailments.
enum class CombatTextTypes : int {
    DAMAGE, HEAL, MISS, EVADE, BLOCK, MANA_HEAL, BUFF, DEBUFF, CRITICAL, REDIRECT, REFLECT, DAMAGE_BONUS, DAMAGE_REDUCTION,
    AEGIS, PIERCE, BURN, POISON, BLEED, FROSTBITE, SHOCK,
};
inline constexpr int COMBAT_TEXT_TYPE_COUNT = 20;

/// One request: the message and its kind.
struct CombatTextObject {
    std::string combatTextMessage;
    CombatTextTypes combatTextType = CombatTextTypes::DAMAGE;
};

/// Whatever shows a slot's combat texts.
class CombatTextSink {
public:
    virtual ~CombatTextSink() = default;
    virtual void DisplayCombatText(const CombatTextObject& text) = 0;
};

}  // namespace game
