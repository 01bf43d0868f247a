/*
 * Both texts and visibility are derived from the battle manager's state every frame; the two
 * static functions only read it, so the wording can be had without a banner.
 */
#include "game/battle/ui/BattleTurnBanner.h"

#include "game/battle/BattleManager.h"
#include "game/battle/Enemy.h"
#include "game/battle/Friendly.h"

namespace game {

// Needs gameOver as well, so the last enemy falling is not yet a victory while the fight still
// runs.
bool BattleTurnBanner::IsVictory(const BattleManager& bm) {
    return bm.gameOver && bm.deadEnemies >= static_cast<int>(bm.enemyParty.size());
}

// PARTY_COMMAND leaves the switch for the lines below, which go from the most specific state to
// the least.
std::string BattleTurnBanner::TurnLine(const BattleManager& bm) {
    switch (bm.GetTurnOwner()) {
        case BattleTurnOwner::OVER: return IsVictory(bm) ? "Victory!" : "Defeat";
        case BattleTurnOwner::ENEMIES: return "Enemies' turn";
        case BattleTurnOwner::PARTY_AUTO: return "Your turn: auto battle";
        case BattleTurnOwner::BUSY:
            return bm.activeEntity ? bm.activeEntity->GetEntityName() + " is acting" : "Your turn";
        case BattleTurnOwner::PARTY_COMMAND: break;
    }
    // Tested before the plain activeEntity case, which would otherwise catch it and ask for an
    // ability again.
    if (bm.isSelectingAbility && bm.activeEntity) return bm.activeEntity->GetEntityName() + ": choose a target";
    if (bm.activeEntity) return bm.activeEntity->GetEntityName() + ": choose an ability";
    const size_t waiting = bm.MembersAwaitingCommand().size();
    return "Your turn: pick a member (" + std::to_string(waiting) + (waiting == 1 ? " move left)" : " moves left)");
}

void BattleTurnBanner::LateUpdate() {
    if (!battle) return;
    if (TurnText) {
        TurnText->SetText(TurnLine(*battle));
        // A finished fight's own screens say how it ended, in bigger letters.
        const bool over = battle->GetTurnOwner() == BattleTurnOwner::OVER;
        if (TurnText->gameObject()->activeSelf() == over) TurnText->gameObject()->SetActive(!over);
    }
    if (ContinueButton) {
        // Hidden while the AI plays the party and once the return to golfing has begun.
        const bool show = IsVictory(*battle) && !battle->AIPlaysParty() && !battle->isGoingBackToGolfing;
        if (ContinueButton->activeSelf() != show) ContinueButton->SetActive(show);
    }
}

}  // namespace game
