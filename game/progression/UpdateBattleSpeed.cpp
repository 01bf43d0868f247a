/*
 * Keeps the speed button's text in step with XPGoldDropBoostManager, which holds the selection. A
 * press advances the manager first and redraws afterwards, so the label reads the newly selected
 * speed; starting and enabling just redraw.
 */
#include "game/progression/UpdateBattleSpeed.h"

#include "engine/core/NumberFormat.h"
#include "game/progression/XPGoldDropBoostManager.h"

namespace game {

void UpdateBattleSpeed::Start() { ShowSpeed(); }
void UpdateBattleSpeed::OnEnable() { ShowSpeed(); }

void UpdateBattleSpeed::ChangeBattleSpeed() {
    XPGoldDropBoostManager::Instance()->SetNewBattleSpeed();
    ShowSpeed();
}

std::string UpdateBattleSpeed::SpeedLabel(float speed) { return engine::NumberFormat::Format(speed, "0.#") + "x"; }

void UpdateBattleSpeed::ShowSpeed() {
    if (BattleSpeedText) BattleSpeedText->SetText(SpeedLabel(XPGoldDropBoostManager::Instance()->GetBattleSpeedIncrease()));
}

}  // namespace game
