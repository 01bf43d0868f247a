// The party's commands: picking the acting member, the ability bar's three events, target lists,
// targeted abilities, target markers and which entity buttons take taps.
#include <algorithm>
#include <charconv>
#include <optional>

#include "game/battle/BattleManager.h"
#include "game/battle/Enemy.h"
#include "game/battle/Friendly.h"
#include "game/core/AllGameConstants.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/RandomNumber.h"
#include "game/settings/SettingsManager.h"
#include "game/ui/SetAlphaHit.h"

namespace game {

namespace {

/// Presses raise the first click with this added to the index.
constexpr int PRESS_OFFSET = 100;
// Compared as text before parsing, because "-1" would also parse as a valid number.
constexpr const char* HIDE_DESCRIPTION = "-1";

// Accepts a payload only if the whole text is one number that fits an int. "12" gives 12 and "-1"
// gives -1, while "12a", " 12", an empty text and an overflowing number give nothing.
std::optional<int> ParseInt(const EventPayload& payload) {
    if (!payload) return std::nullopt;
    int value = 0;
    const char* end = payload->data() + payload->size();
    auto [ptr, ec] = std::from_chars(payload->data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Both 3 and 103 give 3, which works as long as real indices stay below PRESS_OFFSET. Negative
// values pass through and are refused by ActiveAbilityAt.
int IndexOf(int n) { return n >= PRESS_OFFSET ? n - PRESS_OFFSET : n; }

bool SingleClick() { return SettingsManager::Instance()->SingleClickAbilities(); }

}  // namespace

// A non-null result also proves that activeEntity is set; the click handlers rely on this when
// they use activeEntity without checking it again.
const NormalAbility* BattleManager::ActiveAbilityAt(int index) const {
    if (!activeEntity || index < 0) return nullptr;
    const auto& abilities = activeEntity->GetAbilities();
    return index < static_cast<int>(abilities.size()) ? abilities[static_cast<size_t>(index)].Ability : nullptr;
}

// Healing stays on the acting side and anything else crosses over. For an attacking enemy both
// values are false, so they match and the target is the party; for an attacking party member they
// differ and the target is the enemies.
bool BattleManager::TargetsFriendlySide(const NormalAbility& ability) const {
    const bool actingSideFriendly = activeEntity ? activeEntity->IsFriendly() : isFriendlyTurn;
    return ability.IsHealing == actingSideFriendly;
}

void BattleManager::SetBattleButtons(bool on) {
    if (BattleButtons) BattleButtons->SetButtonInteractable(on);
}

void BattleManager::HideBouncingArrow() {
    if (BouncingArrowTransform) BouncingArrowTransform->gameObject()->SetActive(false);
}

void BattleManager::SelectEntity(Entity* member) {
    // While a target is being picked the acting member must not change, because
    // SelectedForSelectableAbility performs the ability with activeEntity.
    if (isSelectingAbility) return;
    // Only a living member that still owes a move on the party's turn can act.
    if (!member || !member->IsFriendly() || member->IsDead() || member->IsAbilityUsed() || !isFriendlyTurn || gameOver || AIPlaysParty()) return;
    if (activeEntity && activeEntity->GetIsAttacking()) return;
    if (previewAbilityUIManager) previewAbilityUIManager->DisableUI();
    SetBattleButtons(false);
    // Takes the markers off the entities the previous member's ability had highlighted.
    for (Entity* e : helperUIEntities) e->SetHelperUIImage(false, false);
    activeEntity = member;
    // The acting member is drawn in front of its side.
    member->transform()->SetAsLastSibling();
    if (AbilityManager) AbilityManager->AllocateNewAbilities(member->GetAbilities(), member->GetCurrentMana());
    EventManager::TriggerEvent(AllGameEvents::BLUR_BACKGROUND);
    if (UnselectEntityButton) UnselectEntityButton->SetActive(true);
    member->MoveBouncingArrow(BouncingArrowTransform.get(), ArrowOffset);
}

// Handles both a plain index and a press with the offset. An ability the member cannot pay for
// only clears the markers. With single click off the event goes on to SelectAbilityEvent; with it
// on, a plain index shows the preview and the target markers, while a press just clears them.
void BattleManager::AbilityUIFirstClick(const EventPayload& payload) {
    const std::optional<int> n = ParseInt(payload);
    if (!n) return;
    const int index = IndexOf(*n);
    if (AbilityManager) AbilityManager->ResetAbilityUIButtonInfo(index);
    const NormalAbility* ability = ActiveAbilityAt(index);
    if (!ability) return;
    if (activeEntity->GetCurrentMana() < ability->ManaCost) {
        ToggleUIHelperImages(false);
        return;
    }
    if (!SingleClick()) {
        // Passes the payload on unchanged, since SelectAbilityEvent strips the offset itself.
        SelectAbilityEvent(payload);
        return;
    }
    ToggleUIHelperImages(false);
    if (*n >= PRESS_OFFSET) return;
    if (previewAbilityUIManager) previewAbilityUIManager->SetNewPreviewIcon(*ability);
    // SELECTED and RANDOM mark nobody, because their targets are settled later, by a tap or by the
    // draw in TargetsFor.
    switch (ability->mWhoIsEffected) {
        case EffectType::SELF: helperUIEntities = {activeEntity}; break;
        case EffectType::SELECTED:
        case EffectType::RANDOM: helperUIEntities.clear(); break;
        default: helperUIEntities = GenerateAttackList(*ability); break;
    }
    ToggleUIHelperImages(true, ability->HasBuffDebuffs());
}

// Commits to the ability: the bar and the markers are cleared before SelectAbility runs. The
// unselect button is hidden even when the index matches no ability.
void BattleManager::SelectAbilityEvent(const EventPayload& payload) {
    const std::optional<int> n = ParseInt(payload);
    if (!n) return;
    if (UnselectEntityButton) UnselectEntityButton->SetActive(false);
    const int index = IndexOf(*n);
    if (AbilityManager) {
        AbilityManager->ResetAbilityUIButtonInfo(index);
        AbilityManager->CleanUp();
    }
    ToggleUIHelperImages(false);
    if (const NormalAbility* ability = ActiveAbilityAt(index)) SelectAbility(ability, false);
}

// Unlike the other two events this one takes the index as it stands and strips no press offset. In
// single click mode the markers go first, whatever the payload holds.
void BattleManager::AbilityUIHoldClick(const EventPayload& payload) {
    if (SingleClick()) ToggleUIHelperImages(false);
    if (!payload) return;
    if (*payload == HIDE_DESCRIPTION) {
        if (AbilityManager) AbilityManager->HideHelperUI();
        return;
    }
    const std::optional<int> n = ParseInt(payload);
    const NormalAbility* ability = n ? ActiveAbilityAt(*n) : nullptr;
    if (!ability || !AbilityManager) return;
    const int amount = ability->IsHealing ? activeEntity->GetHealAmount() : activeEntity->GetDamage();
    // A member without a weapon shows its ability as physical.
    const BattleWeapon* weapon = activeEntity->GetWeapons();
    AbilityManager->DisplayOrMoveAbilityHelperUI(*ability, amount, weapon ? weapon->GetLeadingElementType() : AllGameConstants::PHYSICAL_ELEMENTAL);
}

// Starts the ability or, for a selective one used by hand on the party's turn, only opens target
// picking and leaves the move to SelectedForSelectableAbility. An overrideActive entity replaces
// activeEntity and stays there after the call.
void BattleManager::SelectAbility(const NormalAbility* ability, bool isAuto, Entity* selectedEntity, Entity* overrideActive) {
    if (overrideActive) activeEntity = overrideActive;
    if (!ability || !activeEntity) return;
    SetCombatTextAnchorPoints();
    if (ability->PlayerSelectiveAttack && isFriendlyTurn && !isAuto) {
        ActivateSelectableAbility(*ability);
        return;
    }
    const std::vector<Entity*> targets = TargetsFor(*ability, selectedEntity);
    // A pattern that reaches no living target is no move: the member may choose again.
    if (targets.empty()) return;
    if (ability->IsHealing) activeEntity->Heal(targets, ability, false);
    else activeEntity->Attack(targets, ability, false);
    if (!ability->PlayerSelectiveAttack) HideBouncingArrow();
}

// An empty result tells SelectAbility that there is no move. For a selective ability that happens
// when no entity was given, or when it is dead or on the wrong side.
std::vector<Entity*> BattleManager::TargetsFor(const NormalAbility& ability, Entity* selected) {
    const bool friendlyTargets = TargetsFriendlySide(ability);
    if (ability.PlayerSelectiveAttack) {
        const std::vector<Entity*> living = LivingSide(friendlyTargets);
        if (selected && std::find(living.begin(), living.end(), selected) != living.end()) return {selected};
        return {};
    }
    // mWhoIsEffected decides first; what is left falls to GenerateAttackList, which goes by
    // mBasicEffectType instead.
    switch (ability.mWhoIsEffected) {
        case EffectType::RANDOM: return FindRandomAliveEnemy(friendlyTargets, ability.AbilityAffectedRange);
        case EffectType::SELF: return {activeEntity};
        default: return GenerateAttackList(ability);
    }
}

std::vector<Entity*> BattleManager::GenerateAttackList(const NormalAbility& ability) {
    std::vector<Entity*> targets;
    if (!activeEntity) return targets;
    const bool friendlyTargets = TargetsFriendlySide(ability);
    switch (ability.mBasicEffectType) {
        case BasicEffectType::SELECTED:
        case BasicEffectType::RANDOM: return LivingSide(friendlyTargets);
        case BasicEffectType::SELF: return {activeEntity};
        case BasicEffectType::AOE:
        case BasicEffectType::SINGLE: break;
    }
    // The walk passes over dead slots without counting them towards the range. With five slots, a
    // start of 4, a step of -1, a range of 3 and slot 3 dead, it takes 4, skips 3 and takes 2 and
    // 1.
    const std::vector<Entity*> side = Side(friendlyTargets);
    const int slots = static_cast<int>(side.size());
    // The walk ends where it leaves the side, whichever way it steps.
    for (int i = ability.AbilityStartingIndex;
         i >= 0 && i < slots && static_cast<int>(targets.size()) < ability.AbilityAffectedRange; i += ability.DirectionModifier)
        if (!side[static_cast<size_t>(i)]->IsDead()) targets.push_back(side[static_cast<size_t>(i)]);
    return targets;
}

std::vector<Entity*> BattleManager::FindRandomAliveEnemy(bool friendlySide, int count) {
    std::vector<Entity*> shown;
    for (Entity* e : LivingSide(friendlySide))
        if (e->gameObject()->activeInHierarchy()) shown.push_back(e);
    // The battle's own stream, so that a seeded run picks the same targets.
    const int n = static_cast<int>(shown.size());
    // Shuffles in place by swapping each position with one drawn from itself onwards. The whole
    // list is shuffled whatever the count, so the number of draws depends only on how many
    // entities are shown.
    for (int i = 0; i < n; ++i)
        std::swap(shown[static_cast<size_t>(i)], shown[static_cast<size_t>(RandomNumber::Instance()->GetRandomInt(RANDOM_STREAM, i, n))]);
    // A negative count, or one at least as large as the list, returns everyone in shuffled order.
    if (count >= 0 && count < n) shown.resize(static_cast<size_t>(count));
    return shown;
}

void BattleManager::ActivateSelectableAbility(const NormalAbility& ability) {
    // For a heal, notes the living members whose buttons are off at this moment, such as those
    // that have already moved. ToggleEntityInteractable then opens just these and later closes the
    // same ones, leaving the other buttons alone.
    if (ability.IsHealing)
        for (Friendly* f : friendlyParty)
            if (!f->IsDead() && f->GetEntityButton() && !f->GetEntityButton()->interactable())
                friendlyResetIndex.push_back(f->GetEntityListIndex());
    if (AbilityManager) AbilityManager->SetSelectableEntityText(&ability);
    isSelectingAbility = true;
    // Passing false clears the ability bar but keeps activeEntity, which the coming tap still
    // needs.
    UnsetActiveEntity(false);
    lastAbilityUsed = &ability;
    wasLastAbilityHeal = ability.IsHealing;
    ToggleEntityInteractable(true);
}

void BattleManager::SelectedForSelectableAbility(Entity* entity) {
    if (!isSelectingAbility || !entity || !activeEntity || !lastAbilityUsed) return;
    // A heal accepts only party members and an attack only enemies. The check is needed because a
    // heal that recorded no slots makes ToggleEntityInteractable open the enemy buttons instead.
    if (entity->IsFriendly() != wasLastAbilityHeal) return;
    // A body left on its slot is no target.
    if (entity->IsDead() || activeEntity->GetIsAttacking()) return;
    HideBouncingArrow();
    if (wasLastAbilityHeal) activeEntity->Heal({entity}, lastAbilityUsed, false);
    else activeEntity->Attack({entity}, lastAbilityUsed, false);
}

// Works on the recorded party slots if there are any, otherwise on the living enemies. Switching
// off also forgets the slots, so the next call applies to the enemies again.
void BattleManager::ToggleEntityInteractable(bool on) {
    if (!friendlyResetIndex.empty()) {
        for (int slot : friendlyResetIndex)
            if (slot >= 0 && slot < static_cast<int>(friendlyParty.size())) friendlyParty[static_cast<size_t>(slot)]->SetInteractable(on);
        if (!on) friendlyResetIndex.clear();
        return;
    }
    for (Enemy* e : enemyParty)
        if (!e->IsDead() && e->GetEntityButton()) e->GetEntityButton()->SetInteractable(on);
}

void BattleManager::UnsetActiveEntity(bool reset) {
    if (reset) {
        // Has to run while friendlyResetIndex is still filled, since the list decides which
        // buttons are closed.
        ToggleEntityInteractable(false);
        friendlyResetIndex.clear();
        activeEntity = nullptr;
        EventManager::TriggerEvent(AllGameEvents::UNBLUR_BACKGROUND);
    }
    if (UnselectEntityButton) UnselectEntityButton->SetActive(false);
    if (AbilityManager) AbilityManager->CleanUp();
}

// Cancels the choice of a member and gives back the battle buttons that SelectEntity had switched
// off.
void BattleManager::UnsetActiveEntityUsingX() {
    UnsetActiveEntity(true);
    HideBouncingArrow();
    SetBattleButtons(true);
    ToggleUIHelperImages(false);
}

// Switching on keeps the list, so that a later call to switch off reaches the same entities.
// Switching off empties it and closes the preview.
void BattleManager::ToggleUIHelperImages(bool on, bool isBuffDebuff) {
    for (Entity* e : helperUIEntities) e->SetHelperUIImage(on, isBuffDebuff);
    if (on) return;
    helperUIEntities.clear();
    if (previewAbilityUIManager) previewAbilityUIManager->DisableUI();
}

// Switching off restores the usual rule, under which members that still owe a move take taps. Dead
// members are left as they are.
void BattleManager::ToggleShowWhoCanUsePotions(bool on) {
    for (Friendly* f : friendlyParty) {
        if (f->IsDead()) continue;
        f->SetInteractable(on ? f->GetCanUsePotion() : !f->IsAbilityUsed());
    }
}

void BattleManager::SetCombatTextAnchorPoints() {
    // Repeated calls do nothing until reanchorCombatText is cleared, so the several steps of one
    // move can each ask for it.
    if (reanchorCombatText) return;
    reanchorCombatText = true;
    for (Enemy* e : enemyParty) e->SetCombatTextAnchor();
    for (Friendly* f : friendlyParty) f->SetCombatTextAnchor();
}

void BattleManager::RefreshPartyButtons() {
    // While a heal has opened extra party buttons a refresh would close them again before the tap,
    // so it is skipped.
    if (!friendlyResetIndex.empty()) return;
    for (Friendly* f : friendlyParty)
        if (!f->IsDead()) f->SetInteractable(isFriendlyTurn && !gameOver && !f->IsAbilityUsed());
}

}  // namespace game
