/*
 * Turns an ability's authored settings into what a fight needs: where targeting starts, how many
 * slots it covers, which way it steps, and a rich-text sentence for the ability bar. Init looks
 * the target choice up in a table and stores the result. InitAbilityDescription then picks its
 * sentence by the basic type that Init stored, so the order of the two is fixed. Party and enemy
 * abilities run both steps, while a plain NormalAbility gets only the pattern. The text keeps an
 * element placeholder that the description panel fills in later.
 */
#include "game/battle/NormalAbility.h"


#include "engine/core/Log.h"
#include "game/battle/EntityBaseHiddenStats.h"
#include "game/core/GameColors.h"
#include "game/core/HelperFunctions.h"

namespace game {

namespace {

struct Pattern {
    BasicEffectType basic;
    int start;  // -1: as stored
    int range;  // -1: as stored, -2: the random count
    int direction;
};

// Back patterns start at slot 3 and step down: BACK_TWO is start 3, range 2, direction -1, so it
// covers slot 3 and then slot 2. SELECTED keeps the stored start and range. A value outside the
// enum drops out of the switch and counts as SELF, with the stored numbers kept.
Pattern PatternOf(EffectType t) {
    switch (t) {
        case EffectType::SELECTED: return {BasicEffectType::SELECTED, -1, -1, 1};
        case EffectType::ALL: return {BasicEffectType::AOE, 0, 4, 1};
        case EffectType::FIRST: return {BasicEffectType::SINGLE, 0, 1, 1};
        case EffectType::SECOND: return {BasicEffectType::SINGLE, 1, 1, 1};
        case EffectType::THIRD: return {BasicEffectType::SINGLE, 2, 1, 1};
        case EffectType::FOURTH: return {BasicEffectType::SINGLE, 3, 1, -1};
        case EffectType::FIRST_TWO: return {BasicEffectType::AOE, 0, 2, 1};
        case EffectType::FIRST_THREE: return {BasicEffectType::AOE, 0, 3, 1};
        case EffectType::MIDDLE_TWO: return {BasicEffectType::AOE, 1, 2, 1};
        case EffectType::BACK_TWO: return {BasicEffectType::AOE, 3, 2, -1};
        case EffectType::BACK_THREE: return {BasicEffectType::AOE, 3, 3, -1};
        case EffectType::RANDOM: return {BasicEffectType::RANDOM, 0, -2, 1};
        case EffectType::SELF: return {BasicEffectType::SELF, 0, 0, 1};
    }
    return {BasicEffectType::SELF, -1, -1, 1};
}

const char* PatternName(EffectType t) {
    switch (t) {
        case EffectType::ALL: return "all";
        case EffectType::FIRST: return "first";
        case EffectType::SECOND: return "second";
        case EffectType::THIRD: return "third";
        case EffectType::FOURTH: return "fourth";
        case EffectType::FIRST_TWO: return "first two";
        case EffectType::FIRST_THREE: return "first three";
        case EffectType::MIDDLE_TWO: return "middle two";
        case EffectType::BACK_TWO: return "back two";
        case EffectType::BACK_THREE: return "back three";
        case EffectType::RANDOM: return "random";
        case EffectType::SELF: return "self";
        case EffectType::SELECTED: return "selected";
    }
    return "";
}

std::string Gradient(const char* name, const char* word) { return std::string("<gradient=") + name + ">" + word + "</gradient>"; }

}  // namespace

void NormalAbility::Init() {
    IsHealing = mTypeOfAbility == AbilityType::HEALING;
    PlayerSelectiveAttack = mWhoIsEffected == EffectType::SELECTED;
    const Pattern p = PatternOf(mWhoIsEffected);
    mBasicEffectType = p.basic;
    // Negative table entries are markers and must not reach the fields, hence the sign tests.
    // RANDOM carries -2 and takes the random count as it stands now, so changing that count later
    // needs another Init.
    if (p.start >= 0) AbilityStartingIndex = p.start;
    if (p.range >= 0) AbilityAffectedRange = p.range;
    if (p.range == -2) AbilityAffectedRange = randomEntitiesAffectedCount;
    DirectionModifier = p.direction;
    // This only logs: the ability keeps its bounds as given, and equal bounds pass.
    if (AbilityLowerBound > AbilityUpperBound) engine::Debug::LogError(AbilityName + " has invalid percentages!");
}

// Each of the five cases assigns the whole text and the ailment sentence is appended afterwards,
// so a second call rebuilds the description instead of lengthening it.
void NormalAbility::InitAbilityDescription() {
    using namespace GameColors;
    std::vector<HelperFunctions::StatChange> changes;
    for (const BuffDebuffInfo& b : BuffDebuffList)
        changes.push_back({static_cast<int>(b.BuffOrDebuff.Stat), b.BuffOrDebuff.HiddenStatValue, b.TurnDuration});
    // The range test must stay in front, because the stat number is used as an index into
    // DoesStatResetOnAttack.
    const std::string L = HelperFunctions::HiddenStatStrings(
        changes, [](int stat) { return stat >= 0 && stat < HIDDEN_STAT_COUNT && EntityBaseHiddenStats::DoesStatResetOnAttack[stat]; });
    const std::string acc = HelperFunctions::AccuracyStrings(abilityAccuracy);
    // T closes the sentence: one strike gives ".", three strikes give " 3 times.".
    const std::string T = multiAttacks == 1 ? "." : " " + std::to_string(multiAttacks) + " times.";
    // A filled list decides the wording before any damage or healing does: a damage ability with
    // entries reads as "decrease", a healing one as "increase".
    const bool entries = HasBuffDebuffs();
    const bool damage = mTypeOfAbility == AbilityType::DAMAGE;
    const std::string side = damage ? "enemies" : "friendlies";
    const std::string one = damage ? "enemy" : "friendly";
    const std::string P = mWhoIsEffected == EffectType::ALL ? "" : "the ";
    const std::string W = PatternName(mWhoIsEffected);
    // N and U change at the same count so that they agree in number: 1 gives "a random enemy", 2
    // gives "2 random enemies".
    const std::string N = randomEntitiesAffectedCount < 2 ? "a random " : std::to_string(randomEntitiesAffectedCount) + " random ";
    const std::string U = randomEntitiesAffectedCount > 1 ? side : one;
    // AbilityDescriptionUIHelper searches for the word ELEMENT with its trailing space, so
    // changing either here would leave the placeholder visible in the panel.
    const std::string dealDamage = "deal ELEMENT " + Gradient(DAMAGE_GRADIENT, "damage");

    switch (mBasicEffectType) {
        case BasicEffectType::SELECTED:
            if (damage && !entries) AbilityDescription = "Select an enemy to " + dealDamage + " to" + T + " " + acc + "hit.";
            else if (damage) AbilityDescription = "Select an enemy to " + Gradient(DEBUFF_GRADIENT, "decrease") + " " + L + T + " " + acc + "hit.";
            else if (entries) AbilityDescription = "Select  a friendly to " + Gradient(BUFF_GRADIENT, "increase") + " " + L + T + " " + acc + "hit.";
            else AbilityDescription = "Select  a friendly to " + Gradient(HEAL_GRADIENT, "heal") + T + " " + acc + "hit.";
            break;
        case BasicEffectType::AOE:
            if (damage && !entries) AbilityDescription = acc + dealDamage + " to " + P + W + " enemies" + T;
            else if (damage) AbilityDescription = acc + Gradient(DEBUFF_GRADIENT, "decrease") + " " + L + " to " + P + W + " enemies" + T;
            else if (entries) AbilityDescription = acc + Gradient(BUFF_GRADIENT, "increase") + " " + L + " to " + P + W + " friendlies" + T;
            else AbilityDescription = acc + Gradient(HEAL_GRADIENT, "heal") + " " + W + " friendlies" + T;
            break;
        case BasicEffectType::RANDOM:
            if (damage && !entries) AbilityDescription = acc + dealDamage + " to " + N + U + T;
            else if (damage) AbilityDescription = acc + Gradient(DEBUFF_GRADIENT, "decrease") + " " + L + " to " + N + U + T;
            else if (entries) AbilityDescription = acc + Gradient(BUFF_GRADIENT, "increase") + " " + L + " to " + N + U + T;
            else AbilityDescription = acc + " " + Gradient(HEAL_GRADIENT, "heal") + " " + N + U + T;
            break;
        case BasicEffectType::SINGLE:
            if (damage && !entries) AbilityDescription = acc + dealDamage + " to the " + W + " enemy" + T;
            else if (damage) AbilityDescription = acc + Gradient(DEBUFF_GRADIENT, "decrease") + " " + L + " to the " + W + " enemy" + T;
            else if (entries) AbilityDescription = acc + Gradient(BUFF_GRADIENT, "increase") + " " + L + " to the " + W + " friendly" + T;
            else AbilityDescription = acc + Gradient(HEAL_GRADIENT, "heal") + " the " + W + " friendly" + T;
            break;
        case BasicEffectType::SELF:
            if (entries) AbilityDescription = acc + Gradient(BUFF_GRADIENT, "increase") + " your " + L + T;
            else AbilityDescription = acc + Gradient(HEAL_GRADIENT, "heal") + " yourself" + T;
            break;
        // PatternOf yields only the five types above, so this is reached only if the field was set
        // some other way; the previous text then stays.
        default: engine::Debug::LogError("Error: Unknown ability typing"); break;
    }
    // Every sentence above ends in a full stop, so the ailment follows as a new one after a space.
    if (AbilityAilment) {
        const int turns = AbilityAilment->TurnDuration;
        AbilityDescription += " " + HelperFunctions::AccuracyStrings(AbilityAilment->AilmentAccuracy) + "inflict " +
                              GameColors::AilmentStrings(static_cast<int>(AbilityAilment->AilmentType), false) + " for " +
                              std::to_string(turns) + (turns == 1 ? " turn." : " turns.");
    }
}

// The base call comes first because the description reads mBasicEffectType, which stays SELECTED
// until the pattern is applied.
void PlayerAbility::Init() {
    NormalAbility::Init();
    InitAbilityDescription();
}

void EnemyAbility::Init() {
    NormalAbility::Init();
    InitAbilityDescription();
}

}  // namespace game
