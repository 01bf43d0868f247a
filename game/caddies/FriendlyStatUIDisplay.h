#pragma once
// The four stat numbers of a party member (attack, health, mana, mana regeneration), shared by the
// caddie panel and the party cards.
#include "engine/core/Core.h"
#include "engine/ui/Text.h"
#include "game/progression/Stats.h"

namespace game {

class FriendlyStatUIDisplay : public engine::Component {
public:
    engine::Ref<engine::Text> AttackText;
    engine::Ref<engine::Text> HealthText;
    engine::Ref<engine::Text> ManaText;
    engine::Ref<engine::Text> ManaRegenText;

    /// Rounded half to even; health shown with one half added first.
    void SetNewStats(const Stats& stats);
    void DisableStatNumbers();
};

}  // namespace game
