/*
 * Runs the loadout screen by passing control between three views: the slot preview, the list of
 * new alterations and the upgrade view. A tap on a slot kind goes to AlterationTypeHolderCallback,
 * which opens one of the other two views. That view asks for its texts and costs through
 * SendAlterationData or SendUpgradeData and reports a choice to EquipAlteration or
 * UpgradeAlterationCallback, which write to the viewed loadout and return to the preview. The
 * methods share currentSlotViewed, where -1 means that no loadout has been shown yet, and
 * availableTokens, a running balance. CheckSetUp has to run before the loadouts are used.
 */
#include "game/town/BallAbilityCustomizationManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "game/courses/CourseSelectionScript.h"
#include "game/golf/abilities/BallAbilityNewAlterationUI.h"
#include "game/golf/abilities/BallAbilitySlotPreviewUI.h"
#include "game/golf/abilities/BallAbilityUpgradeAlterationUI.h"

namespace game {

namespace {

using Slot = BallAlterationSlots;
// The kinds are cast straight to Slot and also index the icon list, so their values must stay in
// step with the enum and run from 0 to BALL_ALTERATION_SLOT_COUNT - 1.
constexpr int KIND_ABILITY = 0;
constexpr int KIND_BATTLE = 1;
constexpr int KIND_MISC_1 = 2;
constexpr int KIND_MISC_2 = 3;
constexpr int KIND_UPGRADE_1 = 4;
constexpr int KIND_UPGRADE_2 = 5;
// Sets how many labels CheckSetUp builds. Range checks elsewhere use the size of the loadout list
// instead.
constexpr int LOADOUTS = 3;

bool IsMisc(int kind) { return kind == KIND_MISC_1 || kind == KIND_MISC_2; }
bool IsUpgrade(int kind) { return kind == KIND_UPGRADE_1 || kind == KIND_UPGRADE_2; }

// Turns a bad index, such as one from a slot or a view, into null. The result points into the
// list, so the list must outlive it.
template <class T>
const T* At(const std::vector<T>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? &list[static_cast<size_t>(i)] : nullptr;
}

// Does for level rows what At does for lists: row 3 of an axis with 3 levels gives null, as rows
// count from 0.
const AlterationLevel* Row(const BallAlterationLevel& axis, int row) {
    return row >= 0 && row < axis.GetLevelCount() ? &axis.GetLevel(row) : nullptr;
}

// The pattern keeps at most one decimal and drops a zero one, so 2.5 shows as 2.5 and 2.0 as 2.
std::string OneDecimal(float v) { return engine::NumberFormat::Format(v, "0.#"); }

DisplayAlterationUpgradeData Display(const BallAlterationLevel& axis) {
    return {axis.GetSprite(), axis.GetName(), axis.GetDesc()};
}

}  // namespace

// The flag makes repeat calls free, which matters because both OnEnable and
// SerializeBallAbilityData call this. The callbacks capture this object, so it must outlive their
// use by the views.
void BallAbilityCustomizationManager::CheckSetUp() {
    if (isSetUp_) return;
    isSetUp_ = true;
    // Has to come before the icon lists and labels below, which are read from the catalogue and
    // from the loadouts adopted here.
    catalogue.LoadBallAbilityData(playerLoadouts ? playerLoadouts() : nullptr);
    if (newAlterationUI)
        newAlterationUI->SetCallbacks([this](int kind, int index) { return SendAlterationData(kind, index); },
                                      [this](int kind, int index, int cost, int count) { EquipAlteration(kind, index, cost, count); });
    if (upgradeAlterationUI)
        upgradeAlterationUI->SetCallbacks([this](int kind, int axis) { return SendUpgradeData(kind, axis); },
                                          [this](int kind, int axis, int cost, int level) { UpgradeAlterationCallback(kind, axis, cost, level); });
    // The order is fixed: AlterationTypeHolderCallback reads entry 0 for abilities, 1 for battle
    // and 2 for both misc slots.
    alterationSpritesByType = {catalogue.GetSpritesOfType(KIND_ABILITY), catalogue.GetSpritesOfType(KIND_BATTLE),
                               catalogue.GetSpritesOfType(KIND_MISC_1)};
    // Maps a position in the battle list to the catalogue index that a slot stores. With {4, 7},
    // choosing position 1 equips alteration 7.
    BattleAlterationIndexes = catalogue.GetIndexesOfType(KIND_BATTLE);
    std::vector<std::string> labels;
    // A loadout that is absent or has no ability still gets a label, since SlotName falls back to
    // the numbered empty text.
    for (int i = 0; i < LOADOUTS; ++i) labels.push_back(SlotName(i));
    if (slotPreviewUI)
        slotPreviewUI->InitializeSlotData(labels, [this](int loadout) { NewSlotClickCallback(loadout); },
                                          [this](int kind) { AlterationTypeHolderCallback(kind); });
    if (newAlterationUI) newAlterationUI->InitScrollSnapObjects(static_cast<int>(catalogue.HiddenStatsToSkip.size()));
}

// Opens on the preview with loadout 0 and recounts the token balance from its sources, so tokens
// gained while the screen was closed are included.
void BallAbilityCustomizationManager::OnEnable() {
    CheckSetUp();
    ToggleUI(true, false);
    NewSlotClickCallback(0);
    CalculateAvailableTokens();
}

// Leaves one view active at a time. showPreview wins over showUpgradeView; with showPreview false,
// the second flag chooses between the upgrade view and the new-alteration view.
void BallAbilityCustomizationManager::ToggleUI(bool showPreview, bool showUpgradeView) {
    if (slotPreviewUI) slotPreviewUI->gameObject()->SetActive(showPreview);
    if (newAlterationUI) newAlterationUI->gameObject()->SetActive(!showPreview && !showUpgradeView);
    if (upgradeAlterationUI) upgradeAlterationUI->gameObject()->SetActive(!showPreview && showUpgradeView);
}

// Returns null when the main slot's index lies outside the ability list. The catalogue keeps
// ownership of the returned ability.
const BallAbility* BallAbilityCustomizationManager::AbilityOf(const BallAbilityData& loadout) const {
    const int i = loadout.GetSpecificAlteration(Slot::MAIN_BALL_ABILITY).GetAlterationIndex();
    if (i < 0 || static_cast<size_t>(i) >= catalogue.BallAbilities.size()) return nullptr;
    return catalogue.BallAbilities[static_cast<size_t>(i)].get();
}

// The upgrade lists run parallel to BallAbilities, so the ability at index 2 takes its options
// from upgradeAlterations[2]. Reordering one list without the other would give abilities the wrong
// upgrades.
const AbilityUpgradeAlterations* BallAbilityCustomizationManager::UpgradesOf(const BallAbilityData& loadout) const {
    return At(catalogue.upgradeAlterations, loadout.GetSpecificAlteration(Slot::MAIN_BALL_ABILITY).GetAlterationIndex());
}

// Falls back to a label counted from 1, so loadout 0 without an ability reads "Empty Slot 1".
std::string BallAbilityCustomizationManager::SlotName(int loadout) const {
    const BallAbility* ability = loadout >= 0 && loadout < static_cast<int>(Loadouts().size()) ? AbilityOf(Loadouts()[static_cast<size_t>(loadout)]) : nullptr;
    return ability ? ability->abilityName : EMPTY_SLOT_TEXT + std::to_string(loadout + 1);
}

void BallAbilityCustomizationManager::UpdateSlotName(int loadout) {
    if (slotPreviewUI) slotPreviewUI->SetSlotName(loadout, SlotName(loadout));
}

// Gives one entry per kind, at the kind's own position, with an empty string for a slot to be
// drawn empty.
std::vector<std::string> BallAbilityCustomizationManager::GetSlotAlterationSprites(const BallAbilityData& loadout) const {
    std::vector<std::string> icons(BALL_ALTERATION_SLOT_COUNT);
    // Without a main ability the whole diagram is blank, whatever the other slots hold.
    if (loadout.GetSpecificAlteration(Slot::MAIN_BALL_ABILITY).IsEmpty()) return icons;
    for (int kind = 0; kind < BALL_ALTERATION_SLOT_COUNT; ++kind) {
        const BallAbilityAlterationSlots& slot = loadout.GetSpecificAlteration(static_cast<Slot>(kind));
        if (slot.IsEmpty()) continue;
        // An alteration without an icon still shows as filled, by its name.
        if (auto base = catalogue.GetAlterationBase(slot.GetAlterationIndex(), kind, loadout))
            icons[static_cast<size_t>(kind)] = !base->GetSprite().empty() ? base->GetSprite() : !base->GetName().empty() ? base->GetName() : "?";
    }
    return icons;
}

// Reads the viewed loadout afresh, so it must be called after currentSlotViewed or the loadout's
// contents have changed, not before.
void BallAbilityCustomizationManager::ShowLoadoutSums() {
    if (!slotPreviewUI) return;
    slotPreviewUI->UpdateAbilityTokensSpent(catalogue.CalculateSlotTokenCost(Shown()));
    slotPreviewUI->UpdateAbilityCooldown(catalogue.CalculateSlotShotCooldown(Shown()));
}

// Ignores a tap on the loadout already in view, so code that needs to redraw the current one calls
// ViewNewSlot directly with the same index twice.
void BallAbilityCustomizationManager::NewSlotClickCallback(int loadout) {
    if (loadout == currentSlotViewed || loadout < 0 || loadout >= static_cast<int>(Loadouts().size())) return;
    if (slotPreviewUI) slotPreviewUI->ViewNewSlot(loadout, currentSlotViewed, GetSlotAlterationSprites(Loadouts()[static_cast<size_t>(loadout)]));
    // Set after the view has been given the previous index, which is -1 on the first call, and
    // before ShowLoadoutSums, which reads the new one.
    currentSlotViewed = loadout;
    ShowLoadoutSums();
}

void BallAbilityCustomizationManager::ShowTokens() {
    if (slotPreviewUI) slotPreviewUI->UpdateAvailableTokenCount(static_cast<int64_t>(availableTokens));
}

// An unset count function is treated as zero items, which disables the button.
void BallAbilityCustomizationManager::RefreshResetItems() {
    const int64_t count = GetResetItemCount ? GetResetItemCount() : 0;
    if (resetButton) resetButton->SetInteractable(count > 0);
    if (slotPreviewUI) slotPreviewUI->UpdateAbilityResetCount(count);
}

// Computes the balance from scratch: 10 owned plus 4 from caddies, less loadouts costing 3, 5 and
// 0, leaves 6. The result is not clamped, so it turns negative when the loadouts cost more than
// the sources give.
void BallAbilityCustomizationManager::CalculateAvailableTokens() {
    int64_t tokens = GetAbilityTokens ? GetAbilityTokens() : 0;
    // Without a course script the caddies are asked for course 0.
    const int course = csc ? csc->currentMaxCourseUnlocked : 0;
    if (GetBallAbilityTokensFromCaddies) tokens += GetBallAbilityTokensFromCaddies(course);
    for (const BallAbilityData& loadout : Loadouts()) tokens -= catalogue.CalculateSlotTokenCost(loadout);
    availableTokens = tokens;
    ShowTokens();
    RefreshResetItems();
}

// An empty slot opens the list of choices and a filled one usually opens the upgrade view. A
// filled ability slot, or an upgrade option with a single level, has nothing to raise and is shown
// alone in the new-alteration view. Where catalogue data is absent, the preview stays open.
void BallAbilityCustomizationManager::AlterationTypeHolderCallback(int kind) {
    if (kind < 0 || kind >= BALL_ALTERATION_SLOT_COUNT || currentSlotViewed < 0) return;
    const BallAbilityData& loadout = Shown();
    const BallAbilityAlterationSlots& slot = loadout.GetSpecificAlteration(static_cast<Slot>(kind));
    // The view is switched on before it receives its icons; openUpgrade keeps the same order.
    auto openNew = [this, kind](const std::vector<std::string>& icons) {
        ToggleUI(false, false);
        if (newAlterationUI) newAlterationUI->ViewAlterations(icons, kind);
    };
    auto openUpgrade = [this, kind](const std::vector<std::string>& icons, const std::string& main) {
        ToggleUI(false, true);
        if (upgradeAlterationUI) upgradeAlterationUI->ViewAlterations(icons, kind, main);
    };
    if (kind == KIND_ABILITY) {
        if (slot.IsEmpty()) {
            openNew(alterationSpritesByType[0]);
        } else if (const BallAbility* ability = AbilityOf(loadout)) {
            // Shown for reading: GetReasonForEquip finds this same ability in use, so
            // SendAlterationData reports that it can't be equipped again.
            openNew({ability->AbilitySprite});
        }
        return;
    }
    if (kind == KIND_BATTLE) {
        if (slot.IsEmpty()) {
            openNew(alterationSpritesByType[1]);
            return;
        }
        const BallAlterationBase* base = catalogue.GetBattleAlteration(slot.GetAlterationIndex());
        if (!base) return;
        std::vector<std::string> icons;
        // The icons follow the order of the axes, the same order that SendUpgradeData indexes with
        // its axis argument.
        for (const BallAlterationLevel& axis : catalogue.GetBattleAlterationData(slot.GetAlterationIndex()).axes) icons.push_back(axis.GetSprite());
        openUpgrade(icons, base->GetSprite());
        return;
    }
    if (IsMisc(kind)) {
        if (slot.IsEmpty()) {
            openNew(alterationSpritesByType[2]);
            return;
        }
        if (const MiscAlterations* misc = At(catalogue.miscAlterations, slot.GetAlterationIndex()))
            openUpgrade({misc->GetEffectiveness().GetSprite()}, misc->GetSprite());
        return;
    }
    // Kinds 4 and 5 are what remains here. Their options belong to the loadout's main ability, so
    // without one the tap does nothing.
    const AbilityUpgradeAlterations* upgrades = UpgradesOf(loadout);
    if (!upgrades) return;
    if (slot.IsEmpty()) {
        std::vector<std::string> icons;
        for (const BallAlterationLevel& option : upgrades->GetAllUpgrades()) icons.push_back(option.GetSprite());
        openNew(icons);
        return;
    }
    const BallAlterationLevel* option = At(upgrades->GetAllUpgrades(), slot.GetAlterationIndex());
    if (!option) return;
    // Level 0 is itself a row, so a count of 1 means there is no higher level to buy.
    if (option->GetLevelCount() > 1)
        openUpgrade({option->GetSprite()}, option->GetSprite());
    else
        openNew({option->GetSprite()});
}

// Starts from "can equip" and looks for an objection. The limit on copies is checked before the
// tokens, so its message wins when both apply. Unknown entries are refused with an empty reason.
// For battle alterations, index is a position in BattleAlterationIndexes, not a catalogue index.
BallAbilityCustomizationManager::Reason BallAbilityCustomizationManager::GetReasonForEquip(int kind, int index) const {
    Reason r;
    // Having exactly the cost is enough: 3 tokens pass a cost of 3 and fail a cost of 4. A null
    // row has no cost to test and raises no objection.
    auto tokenTest = [this, &r](const AlterationLevel* row0) {
        if (row0 && availableTokens < static_cast<int64_t>(row0->GetTokenCost())) r = {false, NOT_ENOUGH_TOKENS_TEXT};
    };
    const auto& loadouts = Loadouts();
    if (kind == KIND_ABILITY) {
        // An ability may be used by one loadout at a time. It gets no token test, in line with the
        // cost of 0 that SendAlterationData reports.
        for (const BallAbilityData& l : loadouts)
            if (l.GetSpecificAlteration(Slot::MAIN_BALL_ABILITY).GetAlterationIndex() == index) r = {false, MAX_IN_USE_TEXT};
    } else if (kind == KIND_BATTLE) {
        const int b = index >= 0 && static_cast<size_t>(index) < BattleAlterationIndexes.size() ? BattleAlterationIndexes[static_cast<size_t>(index)] : -1;
        const BallAlterationBase* base = catalogue.GetBattleAlteration(b);
        if (!base) return {false, ""};
        int inUse = 0;
        // Copies are counted across the loadouts, not just the viewed one. With a limit of 2, a
        // second copy is allowed and a third is refused.
        for (const BallAbilityData& l : loadouts) inUse += l.GetSpecificAlteration(Slot::BATTLE).GetAlterationIndex() == b ? 1 : 0;
        if (inUse >= base->GetMaxAllowedCount()) return {false, MAX_IN_USE_TEXT};
        const auto axes = catalogue.GetBattleAlterationData(b).axes;
        // Row 0 of the first axis is the price of equipping; SendAlterationData shows the cost of
        // that same row.
        tokenTest(axes.empty() ? nullptr : Row(axes.front(), 0));
    } else if (IsMisc(kind)) {
        const MiscAlterations* misc = At(catalogue.miscAlterations, index);
        if (!misc) return {false, ""};
        // Both misc slots of a loadout count towards the same limit, because they draw on one
        // list.
        int inUse = 0;
        for (const BallAbilityData& l : loadouts)
            for (Slot s : {Slot::MISC_1, Slot::MISC_2}) inUse += l.GetSpecificAlteration(s).GetAlterationIndex() == index ? 1 : 0;
        if (inUse >= misc->GetMaxAllowedCount()) return {false, MAX_IN_USE_TEXT};
        tokenTest(Row(misc->GetEffectiveness(), 0));
    } else if (IsUpgrade(kind)) {
        // Only the viewed loadout is searched, since an option index has meaning only within its
        // own main ability's list.
        const BallAbilityData& l = loadouts[static_cast<size_t>(currentSlotViewed < 0 ? 0 : currentSlotViewed)];
        const AbilityUpgradeAlterations* upgrades = UpgradesOf(l);
        const BallAlterationLevel* option = upgrades ? At(upgrades->GetAllUpgrades(), index) : nullptr;
        if (!option) return {false, ""};
        // Stops one option from filling both upgrade slots of the loadout.
        for (Slot s : {Slot::ABILITY_UPGRADE_1, Slot::ABILITY_UPGRADE_2})
            if (l.GetSpecificAlteration(s).GetAlterationIndex() == index) return {false, MAX_IN_USE_TEXT};
        tokenTest(Row(*option, 0));
    }
    return r;
}

// Collects what the new-alteration view shows for one entry. On an early return the fields not yet
// filled keep their defaults.
RetrieveUpgradeDataCallback BallAbilityCustomizationManager::SendAlterationData(int kind, int index) {
    RetrieveUpgradeDataCallback r;
    if (kind < 0 || kind >= BALL_ALTERATION_SLOT_COUNT || currentSlotViewed < 0) return r;
    const BallAbilityData& loadout = Shown();
    const BallAbilityAlterationSlots& slot = loadout.GetSpecificAlteration(static_cast<Slot>(kind));
    // A filled slot overrides the requested index, so the view describes what is equipped rather
    // than a list position.
    if (!slot.IsEmpty()) index = slot.GetAlterationIndex();
    const Reason reason = GetReasonForEquip(kind, index);
    r.canEquip = reason.canEquip;
    r.reasonToNotEquip = reason.reason;
    // An axis without rows leaves the cost and cooldown at their defaults.
    auto costsOf = [&r](const BallAlterationLevel& axis) {
        if (const AlterationLevel* row0 = Row(axis, 0)) {
            r.alterationCost = row0->GetTokenCost();
            r.alterationCooldown = OneDecimal(row0->GetShotCooldown());
        }
    };
    if (kind == KIND_ABILITY) {
        if (index < 0 || static_cast<size_t>(index) >= catalogue.BallAbilities.size()) return r;
        const BallAbility* ability = catalogue.BallAbilities[static_cast<size_t>(index)].get();
        // Lists the ability's upgrade options as a preview of what its two upgrade slots will
        // offer.
        if (const AbilityUpgradeAlterations* upgrades = At(catalogue.upgradeAlterations, index))
            for (const BallAlterationLevel& option : upgrades->GetAllUpgrades()) r.AllUpgrades.push_back(Display(option));
        if (ability) {
            r.alterationName = ability->abilityName;
            r.alterationDesc = ability->description;
            r.alterationCooldown = std::to_string(ability->unlockIndex);
        }
        r.alterationCost = 0;
    } else if (kind == KIND_BATTLE) {
        // For an empty slot the index is a list position and needs translating; a filled slot
        // already holds the catalogue index. The value -1 makes the lookup below fail cleanly.
        const int b = slot.IsEmpty() ? (index >= 0 && static_cast<size_t>(index) < BattleAlterationIndexes.size()
                                            ? BattleAlterationIndexes[static_cast<size_t>(index)]
                                            : -1)
                                     : index;
        if (!catalogue.GetBattleAlteration(b)) return r;
        const BattleAlterationInfo info = catalogue.GetBattleAlterationData(b);
        r.alterationName = info.name;
        r.alterationDesc = info.description;
        for (const BallAlterationLevel& axis : info.axes) r.AllUpgrades.push_back(Display(axis));
        if (!info.axes.empty()) costsOf(info.axes.front());
    } else if (IsUpgrade(kind)) {
        const AbilityUpgradeAlterations* upgrades = UpgradesOf(loadout);
        const BallAlterationLevel* option = upgrades ? At(upgrades->GetAllUpgrades(), index) : nullptr;
        if (!option) return r;
        // An option with a single level has no upgrade to announce, so its list stays empty.
        if (option->GetLevelCount() > 1) r.AllUpgrades.push_back(Display(*option));
        r.alterationName = option->GetName();
        r.alterationDesc = option->GetDesc();
        costsOf(*option);
    } else {
        // The range check at the top leaves only the two misc kinds for this branch.
        const MiscAlterations* misc = At(catalogue.miscAlterations, index);
        if (!misc) return r;
        r.AllUpgrades.push_back(Display(misc->GetEffectiveness()));
        r.alterationName = misc->GetName();
        r.alterationDesc = misc->GetDescription();
        costsOf(misc->GetEffectiveness());
    }
    return r;
}

// Finds the axis that the slot's kind points to, then describes its present level and the next
// one. The axis argument matters for battle slots only; the other kinds have a single axis.
RetrieveAlterationLevelData BallAbilityCustomizationManager::SendUpgradeData(int kind, int axis) {
    RetrieveAlterationLevelData d;
    const BallAlterationLevel* a = nullptr;
    const BallAbilityData& loadout = Shown();
    // The clamp keeps the cast within the enum even for a bad kind, which the final else below
    // then rejects.
    const BallAbilityAlterationSlots& slot = loadout.GetSpecificAlteration(static_cast<Slot>(std::clamp(kind, 0, BALL_ALTERATION_SLOT_COUNT - 1)));
    // Declared out here because a will point into its axes. Inside the branch it would be
    // destroyed before a is read.
    BattleAlterationInfo battle;
    if (IsMisc(kind)) {
        if (const MiscAlterations* misc = At(catalogue.miscAlterations, slot.GetAlterationIndex())) a = &misc->GetEffectiveness();
    } else if (IsUpgrade(kind)) {
        if (const AbilityUpgradeAlterations* upgrades = UpgradesOf(loadout)) a = At(upgrades->GetAllUpgrades(), slot.GetAlterationIndex());
    } else if (kind == KIND_BATTLE) {
        if (catalogue.GetBattleAlteration(slot.GetAlterationIndex())) {
            battle = catalogue.GetBattleAlterationData(slot.GetAlterationIndex());
            a = At(battle.axes, axis);
        }
    } else {
        engine::Debug::LogError("Error unknown alteration type!");
        return d;
    }
    if (!a || a->GetLevelCount() == 0) return d;
    const auto& levels = slot.GetAlterationLevels();
    // The level list of a battle slot names its effectiveness then its duration level.
    const int levelAxis = kind == KIND_BATTLE ? axis : 0;
    // A level list too short for this axis counts as level 0.
    const int L = levelAxis < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(levelAxis)] : 0;
    d.upgradeName = a->GetName();
    d.upgradeDesc = a->GetDesc();
    d.upgradeCurrentLevel = L;
    // Levels count from 0, so an axis with 4 rows has a maximum level of 3.
    d.upgradeMaxLevel = a->GetLevelCount() - 1;
    d.isPercentage = a->IsValuePercent();
    const AlterationLevel* current = Row(*a, L);
    if (!current) return d;
    // Row 0's cost and cooldown were paid when equipping; for the kinds with a base row the
    // level-0 extra is nothing. An ability-upgrade option's row holds its whole amount, so at
    // level 0 it already holds row 0: showing and charging from nothing would charge row 0 twice.
    d.currentLevel = L == 0 && !IsUpgrade(kind) ? AlterationLevel(a->GetLevel(0).GetEffectiveness()) : *current;
    // At the top level there is no next row, so newLevel and haveEnoughTokens keep their defaults.
    if (const AlterationLevel* next = Row(*a, L + 1)) {
        d.newLevel = *next;
        // Rows hold totals, so the price is the difference: an upgrade option costing 2 at level 0
        // and 5 at level 1 needs 3 more tokens.
        d.haveEnoughTokens = availableTokens >= static_cast<int64_t>(next->GetTokenCost() - d.currentLevel.GetTokenCost());
    }
    return d;
}

// Fills the slot, resets its levels and returns to the preview. The balance is adjusted by cost
// instead of being recounted.
void BallAbilityCustomizationManager::EquipAlteration(int kind, int index, int cost, int upgradeCount) {
    if (kind < 0 || kind >= BALL_ALTERATION_SLOT_COUNT || currentSlotViewed < 0) return;
    availableTokens = static_cast<int64_t>(availableTokens) - cost;
    if (kind == KIND_BATTLE) {
        if (index < 0 || static_cast<size_t>(index) >= BattleAlterationIndexes.size()) return;
        // The view reports a list position, while the slot must store the catalogue index that the
        // rest of the class looks up.
        index = BattleAlterationIndexes[static_cast<size_t>(index)];
    }
    BallAbilityData& loadout = Shown();
    loadout.SetAlterationIndex(static_cast<Slot>(kind), index);
    // Starts one level entry per upgrade at 0, and at least one: a count of 2 gives {0, 0}, and a
    // count of 0 gives {0}.
    loadout.SetAllUpgradeData(static_cast<Slot>(kind), std::vector<int>(static_cast<size_t>(std::max(1, upgradeCount)), 0));
    ShowLoadoutSums();
    if (slotPreviewUI) slotPreviewUI->ViewNewSlot(currentSlotViewed, currentSlotViewed, GetSlotAlterationSprites(loadout));
    ShowTokens();
    // The label comes from the main ability, so other kinds can't change it.
    if (kind == KIND_ABILITY) UpdateSlotName(currentSlotViewed);
    ToggleUI(true, false);
}

// currentLevel is the level before the purchase, so going from 1 stores 2. Only battle slots keep
// a level per axis; the rest use entry 0.
void BallAbilityCustomizationManager::UpgradeAlterationCallback(int kind, int axis, int cost, int currentLevel) {
    if (kind < 0 || kind >= BALL_ALTERATION_SLOT_COUNT || currentSlotViewed < 0) return;
    availableTokens = static_cast<int64_t>(availableTokens) - cost;
    Shown().SetUpgradeData(static_cast<Slot>(kind), kind == KIND_BATTLE ? axis : 0, currentLevel + 1);
    ShowLoadoutSums();
    if (slotPreviewUI) slotPreviewUI->ViewNewSlot(currentSlotViewed, currentSlotViewed, GetSlotAlterationSprites(Shown()));
    ShowTokens();
    ToggleUI(true, false);
}

// Only opens the prompt; the loadout is changed in ResetBallAbilityDecision.
void BallAbilityCustomizationManager::ResetBallAbilitySlot() {
    if (resetAbilityPrompt) resetAbilityPrompt->SetActive(true);
}

void BallAbilityCustomizationManager::ResetBallAbilityDecision(bool yes) {
    if (yes && currentSlotViewed >= 0) {
        // Must be read before InitData empties the loadout, or the tokens it held could not be
        // given back.
        const int refund = catalogue.CalculateSlotTokenCost(Shown());
        Shown().InitData();
        availableTokens = static_cast<int64_t>(availableTokens) + refund;
        ShowLoadoutSums();
        ShowTokens();
        // With the ability gone, the label returns to its numbered empty text.
        UpdateSlotName(currentSlotViewed);
        if (slotPreviewUI) slotPreviewUI->ViewNewSlot(currentSlotViewed, currentSlotViewed, GetSlotAlterationSprites(Shown()));
        if (RemoveResetItem) RemoveResetItem();
        // Comes after the item is removed, so the count and the button reflect what is left.
        RefreshResetItems();
    }
    // Either answer closes the prompt; a "no" does nothing else.
    if (resetAbilityPrompt) resetAbilityPrompt->SetActive(false);
}

// Sets up first, so the loadouts can be read even if the screen has never been opened.
BallAbilitySerializeData BallAbilityCustomizationManager::SerializeBallAbilityData() {
    CheckSetUp();
    return catalogue.SerializeBallAbilityData();
}

}  // namespace game
