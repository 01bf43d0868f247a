#pragma once
// What the battle screen shows of bosses, in placeholder art: an indicator over every slot for a
// boss's charge, summons and barrier, and the lore pop-up read page by page with a tap.
#include "game/scenes/BattleScreenBuilder.h"

namespace game {

class BossIndicatorAnimationManager;
class LoreTextTransitionManager;

namespace boss_screen {

struct BossScreenParts {
    BossIndicatorAnimationManager* indicators = nullptr;
    LoreTextTransitionManager* lore = nullptr;
};

/// Builds the indicators and the pop-up on the battle screen and hands them to `bm`.
BossScreenParts Build(const battle_screen::BattleScreenParts& screen, BattleManager* bm);

}  // namespace boss_screen
}  // namespace game
