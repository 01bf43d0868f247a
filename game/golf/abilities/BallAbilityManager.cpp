/*
 * Fills a scrolling bar of ability entries and keeps its name, count line, lamps and marker in
 * step with the selected entry. InitUI comes first: it sets numberOfCaddies, which bounds the
 * later update loops, and selects entry 0. The update methods then take lists indexed by ability
 * position, while StoppedScrolling moves buttonIndex, which the name and count line are read
 * through.
 */
#include "game/golf/abilities/BallAbilityManager.h"

#include "game/core/GameColors.h"

namespace game {

// Gives null for an index outside the list and for an unset entry, so callers need only one test.
BallAbilityUIHolder* BallAbilityManager::Entry(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= BallAbilityUI.size()) return nullptr;
    return BallAbilityUI[static_cast<size_t>(i)].get();
}

void BallAbilityManager::ColourLamp(int i) {
    if (i < 0 || static_cast<size_t>(i) >= BallAbilityStates.size() || !BallAbilityStates[static_cast<size_t>(i)]) return;
    BallAbilityUIHolder* e = Entry(i);
    // Lamps follow the assets' flags, not the usable flags the bar is told.
    BallAbilityStates[static_cast<size_t>(i)]->SetColor(e && e->GetIsReady() ? GameColors::GAIN_CURRENCY : GameColors::LOSE_CURRENCY);
}

void BallAbilityManager::PlaceMarker(int lamp) {
    if (!LookedAtBallAbility || lamp < 0 || static_cast<size_t>(lamp) >= BallAbilityStates.size()) return;
    if (auto& l = BallAbilityStates[static_cast<size_t>(lamp)]) LookedAtBallAbility->SetPosition(l->transform()->position());
}

void BallAbilityManager::ShowName() {
    if (BallAbilityUIHolder* e = Entry(buttonIndex); e && BallAbilityName) BallAbilityName->SetText(e->GetBallAbilityName());
}

void BallAbilityManager::InitUI(const std::vector<std::shared_ptr<BallAbility>>& abilities) {
    // Set before the early return, so after an empty list the update loops run zero times.
    numberOfCaddies = static_cast<int>(abilities.size());
    if (numberOfCaddies == 0) return;
    gameObject()->SetActive(true);
    // The list snaps among the equipped entries only.
    if (sp) sp->ClearAllButtons();
    for (int i = 0; i < numberOfCaddies; ++i) {
        if (BallAbilityUIHolder* e = Entry(i)) {
            e->InitBallAbilityUI(abilities[static_cast<size_t>(i)]);
            if (sp) sp->AddNewButton(e->gameObject());
        }
        ColourLamp(i);
    }
    // A lamp beside no entry would read as a second ability.
    for (size_t i = 0; i < BallAbilityStates.size(); ++i)
        if (BallAbilityStates[i]) BallAbilityStates[i]->gameObject()->SetActive(static_cast<int>(i) < numberOfCaddies);
    buttonIndex = 0;
    PlaceMarker(0);
    if (BallAbilityUIHolder* e = Entry(0)) e->ToggleIsActiveAbility(true);
    ShowName();
}

// The list is indexed by ability position, not by position among abilities of one type. With a
// shot ability at 0 and a hole ability at 1, shot counts {3, 5} set entry 0 to 3 and leave entry 1
// alone.
void BallAbilityManager::UpdateCounts(const std::vector<int>& left, bool shotCounted) {
    for (int i = 0; i < numberOfCaddies && static_cast<size_t>(i) < left.size(); ++i)
        if (BallAbilityUIHolder* e = Entry(i); e && e->GetIsShotAbility() == shotCounted) e->SetShotsOrHolesLeft(left[static_cast<size_t>(i)]);
    UpdateShotOrHoleCountUI();
}

void BallAbilityManager::UpdateHoleAbilityCounts(const std::vector<int>& holesLeft) { UpdateCounts(holesLeft, false); }

void BallAbilityManager::UpdateShotAbilityCounts(const std::vector<int>& shotsLeft) { UpdateCounts(shotsLeft, true); }

void BallAbilityManager::UpdateShotOrHoleCountUI() {
    BallAbilityUIHolder* e = Entry(buttonIndex);
    if (!e || !BallAbilityShotCount) return;
    const int left = e->GetShotsOrHolesLeft();
    // Zero and negative counts read as ready; 3 on a shot ability gives "3 shots left".
    if (left < 1) BallAbilityShotCount->SetText(ABILITY_READY_TEXT);
    else BallAbilityShotCount->SetText(std::to_string(left) + (e->GetIsShotAbility() ? SHOTS_LEFT_TEXT : HOLES_LEFT_TEXT));
}

void BallAbilityManager::UpdateAbilityCooldowns(const std::vector<bool>& usable, bool usedAbility) {
    for (int i = 0; i < numberOfCaddies; ++i) {
        // An ability past the end of the list counts as unusable.
        if (BallAbilityUIHolder* e = Entry(i)) e->ToggleCanUse(static_cast<size_t>(i) < usable.size() && usable[static_cast<size_t>(i)]);
        ColourLamp(i);
    }
    abilityUsedAlready = usedAbility;
    if (usedAbility && BallAbilityShotCount) BallAbilityShotCount->SetText(ONE_PER_HOLE_TEXT);
}

void BallAbilityManager::StoppedScrolling() {
    if (!sp) return;
    const int looked = sp->GetCurrentLookedAtButton();
    // Nothing changes unless the list rests on a different, existing entry, so the selected one is
    // not toggled again.
    if (looked == buttonIndex || !Entry(looked)) return;
    if (BallAbilityUIHolder* old = Entry(buttonIndex)) old->ToggleIsActiveAbility(false);
    Entry(looked)->ToggleIsActiveAbility(true);
    buttonIndex = looked;
    ShowName();
    PlaceMarker(looked);
    // Once an ability has been used, the one-per-hole text stays while the player scrolls.
    if (!abilityUsedAlready) UpdateShotOrHoleCountUI();
}

}  // namespace game
