/*
 * Answers the first tap on the overlay: StartGame raises the start event at once and builds a
 * tween sequence, whose completion calls FinishedAnim to raise the end event.
 */
#include "game/startup/TitleStartedSave.h"

#include "engine/tween/Tweens.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/ui/FlavorStartScript.h"

namespace game {

void TitleStartedSave::StartGame() {
    // A second tap while the panel slides away changes nothing.
    if (started_) return;
    started_ = true;
    if (auto* scroll = fss.get()) scroll->StartGameScroll();
    EventManager::TriggerEvent(AllGameEvents::TITLE_START_ANIM);
    engine::Ref<TitleStartedSave> self(this);
    auto sequence = engine::Tweens::NewSequence();
    sequence->AppendInterval(INTRO_SECONDS);
    // The first move is joined to the interval, so both begin together, and the second follows the
    // interval. With the default times the end comes after 0.5 + 0.2 = 0.7 seconds, or after 0.5
    // without a panel.
    if (auto* panel = ClickToContinuePanel.get()) {
        auto first = engine::Tweens::LocalMove(panel->transform(), m1Value, m1Time);
        first->SetEase(engine::Ease::InCubic);
        sequence->Join(first);
        auto second = engine::Tweens::LocalMove(panel->transform(), m2Value, m2Time);
        second->SetEase(engine::Ease::InCubic);
        sequence->Append(second);
    }
    sequence->OnComplete([self] {
        if (auto* overlay = self.get()) overlay->FinishedAnim();
    });
}

void TitleStartedSave::FinishedAnim() { EventManager::TriggerEvent(AllGameEvents::TITLE_END_ANIM); }

}  // namespace game
