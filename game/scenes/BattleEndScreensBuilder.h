#pragma once
// The end of a fight on screen: the defeat screen with its revive and give-up controls, on a
// canvas above the battle screen so it takes taps while the battle blocks its own; and the
// victory's glow, turning ring and confetti behind the earnings panel.
#include <functional>

#include "engine/core/Core.h"

namespace game {

class BattleManager;
class DefeatUITween;
class VictoryUITween;

namespace battle_end {

/// Above the battle screen and its input blocker.
inline constexpr int SORTING_ORDER = 30;
inline constexpr const char* REVIVE_TEXT = "Revive (watch an ad)";
inline constexpr const char* GIVE_UP_TEXT = "Give up";

struct BattleEndParts {
    engine::GameObject* defeatScreen = nullptr;
    DefeatUITween* defeat = nullptr;
};

/// Builds both screens under `battleRoot` and hands the defeat screen and revive button to `bm`.
/// `giveUp` runs after the battle's own give-up step (the scene ends the run there).
BattleEndParts Build(engine::GameObject* battleRoot, BattleManager* bm, std::function<void()> giveUp);
/// Puts the victory's opening on the earnings screen's `holder` (shown on each victory), behind
/// what the holder already shows.
VictoryUITween* DecorateVictory(engine::GameObject* holder);

}  // namespace battle_end
}  // namespace game
