/*
 * Adds up what a levelled alteration costs in tokens and shot cooldown, and fills the alteration
 * records from JSON. Both totals go through one shared summing helper: timed alterations hand it
 * two axes, heals and misc effects one. The level list comes from the caller and must have an
 * entry for each axis summed. Abilities and upgrade options are wrapped in a cost-free dummy so
 * they can stand where an alteration object is needed.
 */
#include "game/golf/abilities/BallAlterationBase.h"

#include "engine/assets/DataLoader.h"
#include "game/golf/abilities/BallAbility.h"

namespace game {

namespace {

// Row 0 always counts; a higher level adds its own row. Duration row 0 never counts.
template <class Field>
auto LevelledSum(const BallAlterationLevel& e, const BallAlterationLevel* d, const std::vector<int>& levels, Field field) {
    // With levels {2, 1} the sum is effectiveness row 0, plus effectiveness row 2, plus duration
    // row 1. Row 1 of effectiveness is left out, because a level's row replaces the one before it.
    auto total = field(e.GetLevel(0));
    // The at() calls throw on a list that is too short. The second entry is read only when a
    // duration axis is passed, so a one-entry list is enough for heals.
    const int le = levels.at(0);
    if (le > 0) total += field(e.GetLevel(le));
    if (d) {
        const int ld = levels.at(1);
        if (ld > 0) total += field(d->GetLevel(ld));
    }
    return total;
}

void ReadBase(const nlohmann::json& j, BallAlterationBase& a) {
    engine::ReadField(j, "alterationSprite", a.alterationSprite);
    engine::ReadField(j, "globalMaxAllowedCount", a.globalMaxAllowedCount);
    engine::ReadField(j, "alterationName", a.alterationName);
    engine::ReadField(j, "alterationDescription", a.alterationDescription);
}

}  // namespace

void from_json(const nlohmann::json& j, AlterationLevel& l) {
    engine::ReadField(j, "tokenCost", l.tokenCost);
    engine::ReadField(j, "effectiveness", l.effectiveness);
    engine::ReadField(j, "shotCooldown", l.shotCooldown);
}

void from_json(const nlohmann::json& j, BallAlterationLevel& l) {
    engine::ReadField(j, "alterationLevelSprite", l.alterationLevelSprite);
    engine::ReadField(j, "alterationLevelName", l.alterationLevelName);
    engine::ReadField(j, "alterationLevelDesc", l.alterationLevelDesc);
    engine::ReadField(j, "isPercent", l.isPercent);
    engine::ReadField(j, "alterationLevels", l.alterationLevels);
}

int BuffDebuffAlterations::GetTokenCost(int axis, int level) const {
    // Level 0 costs nothing here, although the totals below do charge effectiveness row 0.
    if (level == 0) return 0;
    // An axis other than 0 reads the durations.
    return (axis == 0 ? effectiveness : durations).GetLevel(level).GetTokenCost();
}

int BuffDebuffAlterations::GetCurrentTotalTokenCost(const std::vector<int>& levels) const {
    return LevelledSum(effectiveness, &durations, levels, [](const AlterationLevel& r) { return r.GetTokenCost(); });
}

float BuffDebuffAlterations::GetCurrentCooldownCost(const std::vector<int>& levels) const {
    return LevelledSum(effectiveness, &durations, levels, [](const AlterationLevel& r) { return r.GetShotCooldown(); });
}

int HealManaHealAlterations::GetTokenCost(int, int level) const {
    return level == 0 ? 0 : effectiveness.GetLevel(level).GetTokenCost();
}

int HealManaHealAlterations::GetCurrentTotalTokenCost(const std::vector<int>& levels) const {
    return LevelledSum(effectiveness, nullptr, levels, [](const AlterationLevel& r) { return r.GetTokenCost(); });
}

float HealManaHealAlterations::GetCurrentCooldownCost(const std::vector<int>& levels) const {
    return LevelledSum(effectiveness, nullptr, levels, [](const AlterationLevel& r) { return r.GetShotCooldown(); });
}

BallAbilityAlterationDummyClass::BallAbilityAlterationDummyClass(std::string sprite, std::string description, std::string name) {
    alterationSprite = std::move(sprite);
    alterationDescription = std::move(description);
    alterationName = std::move(name);
    // A dummy is limited to one, in place of the default of three.
    globalMaxAllowedCount = 1;
}

BallAbilityAlterationDummyClass::BallAbilityAlterationDummyClass(const BallAbility& ability)
    : BallAbilityAlterationDummyClass(ability.AbilitySprite, ability.description, ability.abilityName) {}

BallAbilityAlterationDummyClass::BallAbilityAlterationDummyClass(const BallAlterationLevel& option)
    : BallAbilityAlterationDummyClass(option.alterationLevelSprite, option.alterationLevelDesc, option.alterationLevelName) {}

void from_json(const nlohmann::json& j, BuffDebuffAlterations& a) {
    ReadBase(j, a);
    engine::ReadField(j, "durations", a.durations);
    engine::ReadField(j, "effectiveness", a.effectiveness);
}

// The cast selects the base class overload. Without it the call would resolve to this same
// function and recurse without end.
void from_json(const nlohmann::json& j, AilmentAlterations& a) { from_json(j, static_cast<BuffDebuffAlterations&>(a)); }

void from_json(const nlohmann::json& j, HealManaHealAlterations& a) {
    ReadBase(j, a);
    engine::ReadField(j, "effectiveness", a.effectiveness);
}

void from_json(const nlohmann::json& j, MiscAlterations& a) { from_json(j, static_cast<HealManaHealAlterations&>(a)); }

void from_json(const nlohmann::json& j, AbilityUpgradeAlterations& a) {
    // This type does not derive from BallAlterationBase, so ReadBase does not apply.
    engine::ReadField(j, "iterationUpgrades", a.iterationUpgrades);
}

}  // namespace game
