#pragma once
// The line over the battle that says whose move it is: the party's (and who is choosing), the
// AI's, the enemies', or how the fight ended; and the continue button after a victory.
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace game {

class BattleManager;

class BattleTurnBanner : public engine::Component {
public:
    engine::Ref<BattleManager> battle;
    engine::Ref<engine::Text> TurnText;
    /// Shown after a victory the player ends by hand.
    engine::Ref<engine::GameObject> ContinueButton;

    /// What the banner says for the battle's state now.
    static std::string TurnLine(const BattleManager& bm);
    /// The battle ended with every enemy slot down.
    static bool IsVictory(const BattleManager& bm);

protected:
    void LateUpdate() override;
};

}  // namespace game
