/*
 * Carries out a potion drink: it spends the member's potion, works out the new mana or health,
 * shows and logs the real gain, then stores the value and refreshes the bar.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/battle/BattleLogWriter.h"
#include "game/battle/EntityBattleSupport.h"
#include "game/battle/Friendly.h"
#include "game/core/GameColors.h"

namespace game {

void Friendly::ApplyPotionToFriendly(const PotionDrink& potion) {
    SetCombatTextAnchor();
    PlayBattleSound(SoundEffectID::POTION_DRINK);
    canUsePotion = false;
    SetInteractable(false);
    auto gradient = [](const char* g, const std::string& text) { return std::string("<gradient=") + g + ">" + text + "</gradient>"; };
    // A drink only ever raises: a value already over its cap stays where it is.
    auto raised = [](int current, float wanted, float cap) {
        // With a cap of 100, 90 raised towards 120 stops at 100, and 110 stays 110, a gain of 0.
        return static_cast<int>(std::nearbyint(std::max(static_cast<float>(current), std::min(wanted, cap))));
    };
    switch (potion.consumableType) {
        case ConsumableType::MANA: {
            const int old = mCurrentMana;
            // For mana the effectiveness is a flat amount: 30 mana and 25 give 55.
            const int now = raised(old, static_cast<float>(old) + potion.PotionEffectiveness, mStats.mMaxMana);
            DisplayCombatText(CombatTextTypes::MANA_HEAL, std::to_string(now - old));
            if (BattleLog) BattleLog->UsePotion(GetEntityName(), potion.ItemName, gradient(GameColors::MANA_GRADIENT, Formatted(now - old) + " mana"));
            mCurrentMana = now;
            UpdateManaUI();
            break;
        }
        case ConsumableType::HEALTH: {
            const int old = mCurrentHealth;
            const float maxHealth = mStats.mMaxHealth;
            // For health it is a share of the maximum: 0.25 of 200 is 50, so 180 rises to 200 and
            // the text shows 20.
            const int now = raised(old, static_cast<float>(old) + maxHealth * potion.PotionEffectiveness, maxHealth);
            DisplayCombatText(CombatTextTypes::HEAL, std::to_string(now - old));
            if (BattleLog)
                BattleLog->UsePotion(GetEntityName(), potion.ItemName, gradient(GameColors::HEAL_GRADIENT, Formatted(now - old) + " health"));
            // Stored before the passives fire, so they act on the healed value; the bar is redrawn
            // last to include what they change.
            mCurrentHealth = now;
            TriggerPassives(PassiveCriticalPointTriggers::ON_AFTER_GET_HEALED);
            UpdateHealthUI();
            break;
        }
        default: engine::Debug::LogError("Error: Unknown potion used on entity!"); break;
    }
}

}  // namespace game
