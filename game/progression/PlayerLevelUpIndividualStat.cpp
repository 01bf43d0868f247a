/*
 * Runs one stat row: a press changes the value at once, reports it to the owner, and then starts a
 * coroutine that repeats the change while the button stays down. The row checks no limits when it
 * changes the value; it relies on the buttons being switched off at the starting value and when
 * the owner has no points left. pressToHold carries the one running repeat, and CancelHold ends it
 * from the release, the owner or the row itself.
 */
#include "game/progression/PlayerLevelUpIndividualStat.h"

#include <string>

#include "game/core/HelperFunctions.h"

namespace game {

void PlayerLevelUpIndividualStat::SetCallbacks(NewHoldEvent holding, IncreasingCallback increasing, DecreasingCallback decreasing) {
    HoldingEvent = std::move(holding);
    IncreasingEvent = std::move(increasing);
    DecreasingEvent = std::move(decreasing);
}

void PlayerLevelUpIndividualStat::Init(int currentStatCounter) {
    startingStat = currentStatCounter;
    currentStat = currentStatCounter;
    ResetStatState();
    CancelHold();
}

void PlayerLevelUpIndividualStat::SetLook(engine::Color arrow, engine::Color current, engine::Color next) {
    if (auto* a = ArrowImage.get()) a->SetColor(arrow);
    if (auto* t = CurrentStatText.get()) t->SetColor(current);
    if (auto* t = NewStatText.get()) t->SetColor(next);
}

// Redraws the untouched look but changes neither number, so Init sets both before calling it and
// DecStat calls it only once they are equal.
void PlayerLevelUpIndividualStat::ResetStatState() {
    SetLook(IDLE_COLOR, IDLE_COLOR, IDLE_COLOR);
    if (auto* b = SubtractStat.get()) b->SetInteractable(false);
    if (auto* b = AddStat.get()) b->SetInteractable(true);
    if (auto* t = CurrentStatText.get()) t->SetText(HelperFunctions::FormatNumber(startingStat));
    if (auto* t = NewStatText.get()) t->SetText(HelperFunctions::FormatNumber(currentStat));
    CancelHold();
}

void PlayerLevelUpIndividualStat::IncreaseStat() {
    IncStat();
    const bool more = IncreasingEvent ? IncreasingEvent() : false;
    CancelHold();
    if (more) {
        // The owner must hear of the hold before the coroutine starts: it cancels the row held
        // before, which may be this same row, and would otherwise stop the new repeat.
        if (HoldingEvent) HoldingEvent(this);
        pressToHold = StartCoroutine(HoldRepeat(true));
    }
}

void PlayerLevelUpIndividualStat::IncStat() {
    SetLook(CHANGED_COLOR, CHANGED_COLOR, NEW_VALUE_COLOR);
    if (auto* b = SubtractStat.get()) b->SetInteractable(true);
    currentStat = currentStat + 1;
    if (auto* t = NewStatText.get()) t->SetText(HelperFunctions::FormatNumber(currentStat));
}

void PlayerLevelUpIndividualStat::DecreaseStat() {
    DecStat();
    if (DecreasingEvent) DecreasingEvent();
    CancelHold();
    if (currentStat != startingStat) {
        if (HoldingEvent) HoldingEvent(this);
        pressToHold = StartCoroutine(HoldRepeat(false));
    }
}

void PlayerLevelUpIndividualStat::DecStat() {
    currentStat = currentStat - 1;
    // Back at the starting value the reset switches minus off and cancels the hold, which keeps
    // the value from going below it.
    if (currentStat == startingStat) ResetStatState();
    else if (auto* t = NewStatText.get()) t->SetText(std::to_string(static_cast<int>(currentStat)));
}

void PlayerLevelUpIndividualStat::CancelHold() {
    pressToHold.Stop();
    pressToHold = {};
}

void PlayerLevelUpIndividualStat::ToggleHasStatPoint(bool hasStatPoint) {
    if (auto* b = AddStat.get()) b->SetInteractable(hasStatPoint);
    if (!hasStatPoint) CancelHold();
}

engine::Routine PlayerLevelUpIndividualStat::HoldRepeat(bool upwards) {
    co_await engine::WaitForSeconds{HOLD_DELAY};
    // The loop has no exit of its own. It ends through CancelHold, reached from
    // ToggleHasStatPoint(false) when the points run out, or from DecStat at the starting value.
    while (true) {
        if (upwards) {
            IncStat();
            if (IncreasingEvent) IncreasingEvent();
        } else {
            DecStat();
            if (DecreasingEvent) DecreasingEvent();
        }
        co_await engine::WaitForSeconds{HOLD_REPEAT};
    }
}

void AddSubtractStatButtonHoldDetection::OnPointerDown(engine::PointerEventData&) {
    auto* button = symbolButton.get();
    auto* row = statPanelParent.get();
    // IncreaseStat and DecreaseStat have no limit check, so a switched-off button has to be
    // refused here.
    if (!button || !row || !button->IsInteractable()) return;
    if (isIncrease) row->IncreaseStat();
    else row->DecreaseStat();
}

void AddSubtractStatButtonHoldDetection::OnPointerUp(engine::PointerEventData&) {
    if (auto* row = statPanelParent.get()) row->CancelHold();
}

void AddSubtractStatButtonHoldDetection::OnPointerExit(engine::PointerEventData&) {
    if (auto* row = statPanelParent.get()) row->CancelHold();
}

}  // namespace game
