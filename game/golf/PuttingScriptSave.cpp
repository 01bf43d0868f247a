/*
 * Copies the putt controller's state into a PuttSave and back, including the ability data that
 * lives on the PuttingAbilities component. Both directions handle the same fields, so a new one
 * has to be added to each.
 */
#include "game/golf/PuttingScript.h"

#include "game/golf/abilities/PuttingAbilities.h"

namespace game {

PuttSave PuttingScript::SavePuttStuff() const {
    PuttSave save;
    save.canShoot = canShoot;
    save.canGolf = canGolf;
    for (const HiddenInt& counter : shotAbilityCounter) save.abilityShotCounter.push_back(counter);
    if (auto* abilities = GetComponent<PuttingAbilities>()) save.ballAbilityActiveData = abilities->ballAbilityActiveData;
    save.blackHoleDurationRemaining = blackHoleDurationRemaining;
    save.blackHoleState = blackHoleState;
    return save;
}

// Counters are appended, not replaced, so this may run just once per controller: loading two
// counters twice would leave four.
void PuttingScript::LoadPuttStuff(const PuttSave& puttSave) {
    // Loading happens when the scene is made, so the counters are still empty here.
    for (int counter : puttSave.abilityShotCounter) shotAbilityCounter.emplace_back(counter);
    canShoot = puttSave.canShoot;
    canGolf = puttSave.canGolf;
    if (auto* abilities = GetComponent<PuttingAbilities>()) abilities->ballAbilityActiveData = puttSave.ballAbilityActiveData;
    blackHoleDurationRemaining = puttSave.blackHoleDurationRemaining;
    blackHoleState = puttSave.blackHoleState;
}

}  // namespace game
