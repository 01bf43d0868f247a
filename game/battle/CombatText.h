#pragma once
// The floating texts of a battle slot, as the fight produces them; a slot's combat-text manager
// shows them.
#include <string>

namespace game {

enum class CombatTextTypes : int {
    DAMAGE, MISS, EVADE, MANA_HEAL, CRITICAL, REDIRECT, REFLECT, DAMAGE_BONUS, DAMAGE_REDUCTION, AEGIS, PIERCE,
    BUFF, DEBUFF, HEAL, POISON, BURN, BLEED, FROSTBITE, SHOCK,
};

struct CombatTextObject {
    CombatTextTypes type = CombatTextTypes::DAMAGE;
    std::string text;
};

/// Whatever shows a slot's combat texts.
class CombatTextSink {
public:
    virtual ~CombatTextSink() = default;
    virtual void DisplayCombatText(const CombatTextObject& text) = 0;
};

}  // namespace game
