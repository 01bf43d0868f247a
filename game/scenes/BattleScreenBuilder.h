#pragma once
// The battle half's screen in placeholder art: the four party slots and the four enemy slots
// with their bars, markers and buttons, the whose-move banner, the last moves, the ability bar
// with its description, target prompt and preview, the cancel, auto and continue buttons, and
// the touch blocker the AI's turns raise.
#include <vector>

#include "engine/core/Core.h"

namespace game {

class AbilityUIManager;
class BackgroundBlurManager;
class BattleUIColorManager;
class BattleManager;
class BattleMoveLine;
class BattleTurnBanner;
class Enemy;
class Friendly;
class PreviewAbilityTargetsUIManager;

namespace battle_screen {

/// Ability buttons on the bar: the most abilities a weapon holds.
inline constexpr int ABILITY_BUTTONS = 4;

struct BattleScreenParts {
    engine::GameObject* canvas = nullptr;
    std::vector<Friendly*> party;
    std::vector<Enemy*> enemies;
    AbilityUIManager* bar = nullptr;
    PreviewAbilityTargetsUIManager* preview = nullptr;
    BattleTurnBanner* banner = nullptr;
    BattleMoveLine* moves = nullptr;
    BackgroundBlurManager* backdrop = nullptr;
    /// Takes the course runner for the run's colour shift.
    BattleUIColorManager* colors = nullptr;
};

/// Builds the screen under `battleRoot`, hands the slot entities to `bm` (`SetSides`) and makes
/// the player's screen the one that commands the party.
BattleScreenParts Build(engine::GameObject* battleRoot, BattleManager* bm);

}  // namespace battle_screen
}  // namespace game
