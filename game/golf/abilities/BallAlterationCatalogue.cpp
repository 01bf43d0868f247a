/*
 * Looks up designer entries by slot kind and index, and turns loadouts, which hold only indexes
 * and levels, into costs, cooldowns and effectiveness values. Loadouts are reached through one
 * pointer, which refers either to the catalogue's own vector or to an array adopted from the
 * player record. A battle index is decoded into a list and a position before use, while the other
 * kinds index their list directly. The cost sums and the serialised copy both find upgrade options
 * through the loadout's main ability, so that slot decides what an upgrade index means.
 */
#include "game/golf/abilities/BallAlterationCatalogue.h"

#include <cmath>

#include "engine/assets/DataLoader.h"
#include "engine/core/Log.h"

namespace game {

namespace {

// These number the kind arguments of the lookups. Slots inside a loadout are addressed by
// BallAlterationSlots instead.
constexpr int SLOT_KIND_ABILITY = 0;
constexpr int SLOT_KIND_BATTLE = 1;
constexpr int SLOT_KIND_MISC_1 = 2;
constexpr int SLOT_KIND_MISC_2 = 3;
constexpr int SLOT_KIND_UPGRADE_1 = 4;
constexpr int SLOT_KIND_UPGRADE_2 = 5;

template <class T>
const T* At(const std::vector<T>& list, int position) {
    // The result points into the vector, so it is valid only until that list is resized or
    // reassigned. A negative or too large position gives null.
    return position >= 0 && static_cast<size_t>(position) < list.size() ? &list[static_cast<size_t>(position)] : nullptr;
}

constexpr BallAlterationSlots kMiscSlots[] = {BallAlterationSlots::MISC_1, BallAlterationSlots::MISC_2};
constexpr BallAlterationSlots kUpgradeSlots[] = {BallAlterationSlots::ABILITY_UPGRADE_1, BallAlterationSlots::ABILITY_UPGRADE_2};

}  // namespace

BattleAlterationIndex BattleAlterationIndex::Decode(int index) {
    BattleAlterationIndex r;
    // Ailments are tested first because their range is open-ended: 412 is ailment 112, whereas
    // dividing by 100 would give 4, which is no Kind. Below 300 the division picks the list, so
    // 107 is debuff 7. The index must not be negative, which GetBattleAlteration checks
    // beforehand.
    if (index >= AILMENT_BASE) {
        r.kind = Kind::AILMENT;
        r.position = index - AILMENT_BASE;
    } else {
        r.kind = static_cast<Kind>(index / RANGE);
        r.position = index % RANGE;
    }
    return r;
}

BallAlterationCatalogue::BallAlterationCatalogue()
    : HiddenStatsToSkip{4, 7, 5, 6, 20}, ownLoadouts_(LOADOUT_COUNT), loadouts_(&ownLoadouts_) {}

BallAlterationCatalogue::BallAlterationCatalogue(const BallAlterationCatalogue& o) : loadouts_(&ownLoadouts_) { *this = o; }

BallAlterationCatalogue& BallAlterationCatalogue::operator=(const BallAlterationCatalogue& o) {
    if (this == &o) return *this;
    BallAbilities = o.BallAbilities;
    BuffAlterations = o.BuffAlterations;
    DebuffAlterations = o.DebuffAlterations;
    healManaAlterations = o.healManaAlterations;
    ailmentAlterations = o.ailmentAlterations;
    miscAlterations = o.miscAlterations;
    upgradeAlterations = o.upgradeAlterations;
    HiddenStatsToSkip = o.HiddenStatsToSkip;
    ownLoadouts_ = o.ownLoadouts_;
    // Copying the pointer as it stands would leave this object looking into the source's own
    // vector, which dies with the source. An adopted array is shared instead, so edits made
    // through either catalogue show in both.
    loadouts_ = o.loadouts_ == &o.ownLoadouts_ ? &ownLoadouts_ : o.loadouts_;
    return *this;
}

void BallAlterationCatalogue::LoadBallAbilityData(std::vector<BallAbilityData>* stored) {
    if (stored && !stored->empty()) {
        // The array is adopted, not copied: edits land directly in the player record, and it must
        // outlive this catalogue and any copy that shares it.
        loadouts_ = stored;
        return;
    }
    // A null or empty record discards whatever the own vector held and starts again with empty
    // loadouts.
    ownLoadouts_.assign(LOADOUT_COUNT, BallAbilityData{});
    loadouts_ = &ownLoadouts_;
}

const BallAlterationBase* BallAlterationCatalogue::GetBattleAlteration(int battleIndex) const {
    const BallAlterationBase* found = nullptr;
    if (battleIndex >= 0) {
        BattleAlterationIndex b = BattleAlterationIndex::Decode(battleIndex);
        switch (b.kind) {
            case BattleAlterationIndex::Kind::BUFF: found = At(BuffAlterations.BuffOrDebuffAlterations, b.position); break;
            case BattleAlterationIndex::Kind::DEBUFF: found = At(DebuffAlterations.BuffOrDebuffAlterations, b.position); break;
            case BattleAlterationIndex::Kind::HEAL_LIST: found = At(healManaAlterations, b.position); break;
            case BattleAlterationIndex::Kind::AILMENT: found = At(ailmentAlterations, b.position); break;
        }
    }
    // A negative index is logged as well, so the cost sums test a slot for IsEmpty before they
    // call this.
    if (!found) engine::Debug::LogError("Battle alteration index " + std::to_string(battleIndex) + " is outside the alteration lists");
    return found;
}

BattleAlterationInfo BallAlterationCatalogue::GetBattleAlterationData(int battleIndex) const {
    BattleAlterationInfo info;
    const BallAlterationBase* base = GetBattleAlteration(battleIndex);
    if (!base) return info;
    info.name = base->GetName();
    info.description = base->GetDescription();
    // Ailments take this branch too, since they derive from the timed type. Their axes come out as
    // effectiveness, then durations, matching the order of the level list.
    if (auto* timed = dynamic_cast<const BuffDebuffAlterations*>(base))
        info.axes = timed->GetUpgrades();
    else if (auto* heal = dynamic_cast<const HealManaHealAlterations*>(base))
        info.axes = {heal->GetEffectiveness()};
    return info;
}

const BallAbility* BallAlterationCatalogue::AbilityAt(int position) const {
    auto* ref = At(BallAbilities, position);
    return ref ? ref->get() : nullptr;
}

const AbilityUpgradeAlterations* BallAlterationCatalogue::UpgradesOf(const BallAbilityData& loadout) const {
    // The upgrade list runs parallel to BallAbilities: the main ability's index selects the entry
    // in both, so reordering one without the other would give abilities the wrong options.
    return At(upgradeAlterations, loadout.GetSpecificAlteration(BallAlterationSlots::MAIN_BALL_ABILITY).GetAlterationIndex());
}

std::shared_ptr<const BallAlterationBase> BallAlterationCatalogue::GetAlterationBase(int index, int slotKind, const BallAbilityData& loadout) const {
    // Catalogue entries are not owned by the caller: hand them out with a no-op deleter.
    auto borrowed = [](const BallAlterationBase* p) { return std::shared_ptr<const BallAlterationBase>(p, [](const BallAlterationBase*) {}); };
    // Abilities and upgrade options are not alteration objects, so they come back as newly made
    // dummies that report zero cost. Their real costs come from the CalculateSlot methods. Battle
    // and misc results are borrowed and stay valid only while the catalogue's lists are left
    // unchanged.
    switch (slotKind) {
        case SLOT_KIND_ABILITY: {
            const BallAbility* a = AbilityAt(index);
            return a ? std::make_shared<BallAbilityAlterationDummyClass>(*a) : nullptr;
        }
        case SLOT_KIND_BATTLE: {
            const BallAlterationBase* b = GetBattleAlteration(index);
            return b ? borrowed(b) : nullptr;
        }
        case SLOT_KIND_MISC_1:
        case SLOT_KIND_MISC_2: {
            const MiscAlterations* m = At(miscAlterations, index);
            return m ? borrowed(m) : nullptr;
        }
        case SLOT_KIND_UPGRADE_1:
        case SLOT_KIND_UPGRADE_2: {
            const AbilityUpgradeAlterations* u = UpgradesOf(loadout);
            // The same option index means something different under another ability, which is why
            // the loadout is needed here.
            const BallAlterationLevel* option = u ? At(u->iterationUpgrades, index) : nullptr;
            return option ? std::make_shared<BallAbilityAlterationDummyClass>(*option) : nullptr;
        }
        default:
            engine::Debug::LogError("Error Unknown alteration type found!");
            return nullptr;
    }
}

std::vector<int> BallAlterationCatalogue::GetIndexesOfType(int kind) const {
    std::vector<int> out;
    if (kind == SLOT_KIND_ABILITY) {
        for (size_t i = 0; i < BallAbilities.size(); ++i) out.push_back(static_cast<int>(i));
    } else if (kind == SLOT_KIND_BATTLE) {
        // The order of these loops is the order on offer: heals, ailments, buffs, then debuffs,
        // not ascending index. Each position gets its range's base added, so heal 2 becomes 202.
        for (size_t i = 0; i < healManaAlterations.size(); ++i) out.push_back(BattleAlterationIndex::HEAL_BASE + static_cast<int>(i));
        for (size_t i = 0; i < ailmentAlterations.size(); ++i) out.push_back(BattleAlterationIndex::AILMENT_BASE + static_cast<int>(i));
        // The skip set holds list positions, not battle indexes, so an entry of 4 hides both buff
        // 4 and debuff 104.
        for (size_t i = 0; i < BuffAlterations.BuffOrDebuffAlterations.size(); ++i)
            if (!HiddenStatsToSkip.count(static_cast<int>(i))) out.push_back(static_cast<int>(i));
        for (size_t i = 0; i < DebuffAlterations.BuffOrDebuffAlterations.size(); ++i)
            if (!HiddenStatsToSkip.count(static_cast<int>(i))) out.push_back(BattleAlterationIndex::DEBUFF_BASE + static_cast<int>(i));
    } else if (kind == SLOT_KIND_MISC_1 || kind == SLOT_KIND_MISC_2) {
        for (size_t i = 0; i < miscAlterations.size(); ++i) out.push_back(static_cast<int>(i));
    }
    // Upgrade kinds give an empty list, as their options depend on a loadout that this method does
    // not receive.
    return out;
}

std::vector<std::string> BallAlterationCatalogue::GetSpritesOfType(int kind) const {
    std::vector<std::string> out;
    // Sprites follow GetIndexesOfType one for one, so a position in this list can be used in that
    // one. A missing entry adds an empty string to keep the two aligned.
    for (int index : GetIndexesOfType(kind)) {
        if (kind == SLOT_KIND_ABILITY) {
            const BallAbility* a = AbilityAt(index);
            out.push_back(a ? a->AbilitySprite : std::string());
        } else if (kind == SLOT_KIND_BATTLE) {
            const BallAlterationBase* b = GetBattleAlteration(index);
            out.push_back(b ? b->GetSprite() : std::string());
        } else {
            // Only misc kinds get here, because the upgrade kinds produce no indexes, and each
            // index was made from this list's size.
            out.push_back(miscAlterations[static_cast<size_t>(index)].GetSprite());
        }
    }
    return out;
}

int BallAlterationCatalogue::CalculateSlotTokenCost(const BallAbilityData& loadout) const {
    // The main ability adds no tokens of its own. Battle and misc slots whose index is outside the
    // lists add nothing.
    int total = 0;
    const auto& battle = loadout.GetSpecificAlteration(BallAlterationSlots::BATTLE);
    if (!battle.IsEmpty())
        if (const BallAlterationBase* b = GetBattleAlteration(battle.GetAlterationIndex()))
            total += b->GetCurrentTotalTokenCost(battle.GetAlterationLevels());
    for (BallAlterationSlots s : kMiscSlots) {
        const auto& slot = loadout.GetSpecificAlteration(s);
        if (slot.IsEmpty()) continue;
        if (const MiscAlterations* m = At(miscAlterations, slot.GetAlterationIndex())) total += m->GetCurrentTotalTokenCost(slot.GetAlterationLevels());
    }
    const AbilityUpgradeAlterations* upgrades = UpgradesOf(loadout);
    for (BallAlterationSlots s : kUpgradeSlots) {
        const auto& slot = loadout.GetSpecificAlteration(s);
        if (slot.IsEmpty() || !upgrades) continue;
        // An upgrade's row already holds the whole amount, so only that row is added. With row
        // costs 1, 2 and 5 at level 2, an upgrade costs 5, while a misc effect costs 1 + 5 = 6.
        // The option index must exist for this ability, since GetUpgrade throws otherwise.
        total += upgrades->GetCurrentTotalTokenCost(slot.GetAlterationIndex(), slot.GetAlterationLevel(0));
    }
    return total;
}

int BallAlterationCatalogue::CalculateSlotShotCooldown(const BallAbilityData& loadout) const {
    const BallAbility* ability = AbilityAt(loadout.GetSpecificAlteration(BallAlterationSlots::MAIN_BALL_ABILITY).GetAlterationIndex());
    // Without an ability the cooldown is 0, whatever the other slots hold.
    if (!ability) return 0;
    // The ability's unlockIndex is the starting value, and the filled slots add to it.
    float total = static_cast<float>(ability->unlockIndex);
    const auto& battle = loadout.GetSpecificAlteration(BallAlterationSlots::BATTLE);
    if (!battle.IsEmpty())
        if (const BallAlterationBase* b = GetBattleAlteration(battle.GetAlterationIndex()))
            total += b->GetCurrentCooldownCost(battle.GetAlterationLevels());
    for (BallAlterationSlots s : kMiscSlots) {
        const auto& slot = loadout.GetSpecificAlteration(s);
        if (slot.IsEmpty()) continue;
        if (const MiscAlterations* m = At(miscAlterations, slot.GetAlterationIndex())) total += m->GetCurrentCooldownCost(slot.GetAlterationLevels());
    }
    const AbilityUpgradeAlterations* upgrades = UpgradesOf(loadout);
    for (BallAlterationSlots s : kUpgradeSlots) {
        const auto& slot = loadout.GetSpecificAlteration(s);
        if (slot.IsEmpty() || !upgrades) continue;
        total += upgrades->GetCurrentCooldownCost(slot.GetAlterationIndex(), slot.GetAlterationLevel(0));
    }
    // Rounding down happens once, on the full sum, so fractions from different slots add up: 3 +
    // 0.5 + 0.75 gives 4, where rounding each part would give 3.
    return static_cast<int>(std::floor(total));
}

std::vector<float> BallAlterationCatalogue::GetBattleLevelEffectiveness(const BallAbilityData& loadout, int battleIndex) const {
    // The levels come from the loadout's battle slot even when battleIndex names another
    // alteration, so pass the slot's own index to get the values in force.
    const auto& slot = loadout.GetSpecificAlteration(BallAlterationSlots::BATTLE);
    const BallAlterationBase* base = GetBattleAlteration(battleIndex);
    // Each axis gives just the row at its level, without adding row 0 as the cost sums do. An
    // unknown index gives a null base, both casts then fail, and the result is empty.
    if (auto* timed = dynamic_cast<const BuffDebuffAlterations*>(base))
        return {timed->GetEffectiveness(slot.GetAlterationLevel(0)).GetEffectiveness(),
                timed->GetDuration(slot.GetAlterationLevel(1)).GetEffectiveness()};
    if (auto* heal = dynamic_cast<const HealManaHealAlterations*>(base))
        return {heal->GetSpecificEffectiveness(slot.GetAlterationLevel(0)).GetEffectiveness()};
    return {};
}

BallAbilitySerializeData BallAlterationCatalogue::SerializeBallAbilityData() const {
    BallAbilitySerializeData out;
    // The loop stops at the shorter of the two arrays. A loadout without a main ability keeps its
    // default entry, so the later ones stay at their own positions.
    for (size_t s = 0; s < out.BallAbilities.size() && s < loadouts_->size(); ++s) {
        const BallAbilityData& loadout = (*loadouts_)[s];
        const auto& main = loadout.GetSpecificAlteration(BallAlterationSlots::MAIN_BALL_ABILITY);
        if (main.IsEmpty()) continue;
        auto& entry = out.BallAbilities[s];
        auto& slots = entry.BallAlterations;
        // The cooldown is worked out here and stored as a finished number, and the slots below
        // store effectiveness values in place of levels.
        entry.ballAbilityCooldown = CalculateSlotShotCooldown(loadout);
        // The main ability has no level to resolve, so its value list stays empty.
        slots[static_cast<size_t>(BallAlterationSlots::MAIN_BALL_ABILITY)] = {main.GetAlterationIndex(), {}};
        for (BallAlterationSlots m : kMiscSlots) {
            const auto& slot = loadout.GetSpecificAlteration(m);
            if (slot.IsEmpty()) continue;
            const MiscAlterations* misc = At(miscAlterations, slot.GetAlterationIndex());
            // A misc index outside the list leaves the slot at its default. A battle index outside
            // the lists is still written, but with no values.
            if (!misc) continue;
            slots[static_cast<size_t>(m)] = {slot.GetAlterationIndex(), {misc->GetSpecificEffectiveness(slot.GetAlterationLevel(0)).GetEffectiveness()}};
        }
        const AbilityUpgradeAlterations* upgrades = UpgradesOf(loadout);
        for (BallAlterationSlots u : kUpgradeSlots) {
            const auto& slot = loadout.GetSpecificAlteration(u);
            if (slot.IsEmpty() || !upgrades) continue;
            float value = upgrades->GetUpgrade(slot.GetAlterationIndex()).GetLevel(slot.GetAlterationLevel(0)).GetEffectiveness();
            slots[static_cast<size_t>(u)] = {slot.GetAlterationIndex(), {value}};
        }
        const auto& battle = loadout.GetSpecificAlteration(BallAlterationSlots::BATTLE);
        if (!battle.IsEmpty())
            slots[static_cast<size_t>(BallAlterationSlots::BATTLE)] = {battle.GetAlterationIndex(),
                                                                       GetBattleLevelEffectiveness(loadout, battle.GetAlterationIndex())};
    }
    return out;
}

void from_json(const nlohmann::json& j, BallAlterationCatalogueRecord& r) {
    auto& c = r.catalogue;
    engine::ReadField(j, "BallAbilities", c.BallAbilities);
    // The buff and debuff lists sit one object deeper than the others, so the outer key is looked
    // up first. If it is absent, the list stays as it was.
    if (auto it = j.find("BuffAlterations"); it != j.end()) engine::ReadField(*it, "BuffOrDebuffAlterations", c.BuffAlterations.BuffOrDebuffAlterations);
    if (auto it = j.find("DebuffAlterations"); it != j.end()) engine::ReadField(*it, "BuffOrDebuffAlterations", c.DebuffAlterations.BuffOrDebuffAlterations);
    engine::ReadField(j, "healManaAlterations", c.healManaAlterations);
    engine::ReadField(j, "ailmentAlterations", c.ailmentAlterations);
    engine::ReadField(j, "miscAlterations", c.miscAlterations);
    // HiddenStatsToSkip and the loadouts are not read from the record and keep what the
    // constructor gave them.
    engine::ReadField(j, "upgradeAlterations", c.upgradeAlterations);
}

}  // namespace game
