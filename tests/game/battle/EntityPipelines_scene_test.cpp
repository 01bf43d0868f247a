/*
 * Drives single entities through strikes, heals, mana, buffs, ailments and saving, and compares
 * health, floating texts and battle log lines. A strike goes through StrikeOnce, which fills in
 * the attacker's target and ability and then runs the damage step directly. Chances are set far
 * beyond 0 or 1 where a roll must go one way, so the results do not hang on luck. Texts and log
 * lines pile up in the fixture, so tests that loop over cases clear what they read again. The last
 * two tests check what an ability derives from its own fields.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/battle/EntityBaseHiddenStats.h"
#include "game/core/GameColors.h"
#include "tests/game/battle/BattleFixture.h"

using namespace game;
using battle_test::BattleFixture;
using battle_test::Strike;
using H = HiddenStat;
using T = CombatTextTypes;

namespace {

/// Counts the passive trigger points an entity reaches.
class CountingEnemy : public Enemy {
public:
    std::map<PassiveCriticalPointTriggers, int> reached;
    // Counts and does nothing else: the base version is not called, so a passive's own effect
    // cannot change the health or shield under test.
    void RunPassive(PassiveTypes, PassiveCriticalPointTriggers trigger, const PassiveStateData&) override { ++reached[trigger]; }
};

class EntityPipelines : public BattleFixture {
protected:
    // One strike of `ability` from `attacker` at `target`, without the attack motion.
    void StrikeOnce(Entity* attacker, Entity* target, const NormalAbility* ability) {
        // The attacker holds plain pointers to the target and the ability, so the caller must keep
        // the strike alive during the call.
        attacker->tempAttackEntityList = {target};
        attacker->abilityUsed = ability;
        bool doubleAttack = false;
        attacker->DoDamageAbility(doubleAttack);
    }
};

// Bonus and resistance are set against each other before they are applied. With no resistance the
// 75 + 50 = 125 grows by 0.5 to 187.5 and lands as 187. Resistance 0.9 counts as 0.75, which
// leaves a reduction of 0.25: 125 x 0.75 = 93.75 lands as 93.
TEST_F(EntityPipelines, FireStrikeLandsItsBonusOrItsReductionAgainstResistance) {
    struct Case { float fireResistance; int landed; const char* text; T textType; };
    const Case cases[] = {
        {0.0f, 187, "50%", T::DAMAGE_BONUS},     // 125 boosted, bonus 0.5 over no resistance: 187.5
        {0.9f, 93, "25%", T::DAMAGE_REDUCTION},  // resistance clamped to 0.75 against bonus 0.5
    };
    for (const Case& c : cases) {
        // The four stats are maximum health, damage, maximum mana and mana regained per turn, in
        // that order.
        auto* attacker = Make<Player>("Hero", {500, 100, 0, 0}, {{H::FIRE_BONUS, 0.5f}});
        BattleWeapon fire;
        fire.LeadingElement = H::FIRE_BONUS;
        attacker->SetWeapon(fire);
        auto* target = Make<Enemy>("Slime", {1000, 1, 0, 0}, {{H::FIRE_RESISTANCE, c.fireResistance}});
        auto strike = Strike("Flame");
        strike->isElemental = true;
        texts.texts.clear();
        StrikeOnce(attacker, target, strike.get());
        EXPECT_EQ(target->GetCurrentHealth(), 1000 - c.landed) << c.fireResistance;
        EXPECT_TRUE(texts.Has(c.textType, c.text)) << c.fireResistance;
        EXPECT_EQ(battleLog.lines.front().rfind("damage Hero>Slime Flame 75+50", 0), 0u) << battleLog.lines.front();
        // The check above reads the first line of the log, so the next case must start with an
        // empty one.
        battleLog.lines.clear();
    }
}

// Accuracy of -5 outweighs the ability's 0.5, so the strike cannot hit. A new entity starts with
// no mana and StrikeOnce does not charge the cost, so the mana read afterwards is the refund
// alone: half the cost rounded down, 3 giving 1.
TEST_F(EntityPipelines, AMissRefundsAboutHalfTheCostAndEveryTargetShowsMiss) {
    struct Case { int cost; int refund; };
    for (const Case& c : {Case{1, 0}, Case{3, 1}, Case{4, 2}}) {
        auto* attacker = Make<Player>("Hero", {100, 10, 50, 0}, {{H::ACCURACY, -5.0f}});
        auto* target = Make<Enemy>("Slime", {100, 1, 0, 0});
        auto strike = Strike("Poke", 1.0f, c.cost);
        strike->abilityAccuracy = 0.5f;
        texts.texts.clear();
        StrikeOnce(attacker, target, strike.get());
        EXPECT_EQ(attacker->GetCurrentMana(), c.refund) << c.cost;
        EXPECT_EQ(target->GetCurrentHealth(), 100);
        EXPECT_EQ(texts.Count(T::MISS), 1);
        EXPECT_EQ(battleLog.lines.back(), "<color=#FFEC00>Hero</color> <gradient=MissGradient>missed </gradient><gradient=DamageGradient>Poke</gradient>.");
    }
}

// The edge lies between 35 and 36 of 100 health. At 35 the bonus is 0.5 x 100 = 50; one point
// higher it is 0.
TEST_F(EntityPipelines, AdrenalineActsAtOrBelowAThirdAndAHalfOfHealth) {
    auto* e = Make<Player>("Hero", {100, 10, 0, 0}, {{H::ADRENALINE, 0.5f}});
    e->mCurrentHealth = 35;
    EXPECT_EQ(e->CalculateAdrenalineBonus(100), 50);
    e->mCurrentHealth = 36;
    EXPECT_EQ(e->CalculateAdrenalineBonus(100), 0);
}

// A negative result means the hit was reflected: half of 7, cut to 3, goes back. The attacker ends
// at 97 after both hits because DamageEntity on its own only returns the amount; the strike is
// what takes it from the attacker.
TEST_F(EntityPipelines, AReflectedHitReturnsHalfToTheAttacker) {
    auto* attacker = Make<Player>("Hero", {100, 7, 0, 0});
    auto* target = Make<Enemy>("Mirror", {100, 1, 0, 0}, {{H::REFLECTION, 1.0f}});
    EXPECT_EQ(target->DamageEntity(7, false, attacker, 7, false, false, true, nullptr, {}, 0, H::PHYSICAL_RESISTANCE, false, 0.0f), -3);
    auto strike = Strike("Jab");
    StrikeOnce(attacker, target, strike.get());
    EXPECT_EQ(target->GetCurrentHealth(), 100);
    EXPECT_EQ(attacker->GetCurrentHealth(), 97);
    EXPECT_TRUE(texts.Has(T::REFLECT, ""));
}

// With both kinds present, 101 is first halved to 50 in whole numbers. Each kind then takes its
// full share of that half, so attacker and mate both go from 500 to 550.
TEST_F(EntityPipelines, LifeStealOfBothKindsHalvesTheAmountFirst) {
    auto* attacker = Make<Player>("Hero", {1000, 101, 0, 0}, {{H::SELF_LIFE_STEAL, 1.0f}, {H::TEAM_LIFE_STEAL, 1.0f}});
    auto* mate = Make<Caddie>("Mate", {1000, 1, 0, 0});
    attacker->FriendlyEntities = {mate};
    attacker->mCurrentHealth = 500;
    mate->mCurrentHealth = 500;
    attacker->HandleLifeSteal(101);
    EXPECT_EQ(attacker->GetCurrentHealth(), 550);
    EXPECT_EQ(mate->GetCurrentHealth(), 550);
}

// Without the self kind the amount is not halved first. The fourth mate is dead, so 10 is split in
// three, and 0.5 x 3 = 1.5 heals each living mate by 1.
TEST_F(EntityPipelines, TeamLifeStealSharesAmongTheLivingTeammates) {
    auto* attacker = Make<Player>("Hero", {1000, 1, 0, 0}, {{H::TEAM_LIFE_STEAL, 0.5f}});
    std::vector<Entity*> mates;
    for (const char* name : {"A", "B", "C", "D"}) {
        auto* m = Make<Caddie>(name, {1000, 1, 0, 0});
        m->mCurrentHealth = 100;
        mates.push_back(m);
    }
    mates[3]->KillOfEnemyDiscretly();
    attacker->FriendlyEntities = mates;
    attacker->HandleLifeSteal(10);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(mates[static_cast<size_t>(i)]->GetCurrentHealth(), 101);  // 0.5 x (10 / 3)
}

TEST_F(EntityPipelines, ATeammateMayRedirectAHitAimedAtAnother) {
    auto* attacker = Make<Player>("Hero", {100, 40, 0, 0});
    auto* aimed = Make<Enemy>("Imp", {100, 1, 0, 0});
    auto* guard = Make<Enemy>("Guard", {100, 1, 0, 0}, {{H::REDIRECT, 1.0f}});
    // The guard is found through the list of the entity aimed at, so it must be entered there and
    // not on the attacker.
    aimed->FriendlyEntities = {guard};
    auto strike = Strike("Jab");
    StrikeOnce(attacker, aimed, strike.get());
    EXPECT_EQ(aimed->GetCurrentHealth(), 100);
    EXPECT_EQ(guard->GetCurrentHealth(), 60);
    EXPECT_EQ(texts.Count(T::REDIRECT), 1);
}

// Loading starts from a fresh entity with the same base stats. Its hidden stats must end up
// changed by the saved buff and debuff, not merely listed with them.
TEST_F(EntityPipelines, ASavedEntityComesBackWithItsChangesAppliedAgain) {
    auto* e = Make<Caddie>("Mate", {100, 10, 50, 5});
    e->BuffEntity({BuffDebuffInfo(3, HiddenStatData(H::AEGIS, 0.2f))}, 0.0f);
    e->ApplyDebuff({BuffDebuffInfo(2, HiddenStatData(H::ACCURACY, 0.1f))}, false, -1.0f);
    e->ApplyAilment(AilmentTypes::SHOCK, 7, 2, "Shock", {});
    e->mCurrentHealth = 42;
    e->mCurrentShield = 3;
    const std::string text = nlohmann::ordered_json(e->SaveEntityData()).dump();
    // The ordered JSON type keeps keys in the order written, so this comparison fixes the start of
    // the save text, key order included. The rest of the text is checked only by loading it.
    EXPECT_EQ(text.substr(0, 95), "{\"currentHP\":42,\"currentMP\":0,\"currentStats\":{\"mMaxHealth\":100.0,\"mDamage\":10.0,\"mMaxMana\":50.0");

    auto* back = Make<Caddie>("Mate", {100, 10, 50, 5});
    back->LoadEntityData(nlohmann::ordered_json::parse(text).get<EntitySaveLoad>());
    EXPECT_EQ(back->GetCurrentHealth(), 42);
    EXPECT_EQ(back->GetCurrentShield(), 3);
    EXPECT_FLOAT_EQ(back->Stat(H::AEGIS), 0.2f);
    EXPECT_FLOAT_EQ(back->Stat(H::ACCURACY), 0.85f);  // the base 0.95 less the 0.1 debuff
    EXPECT_EQ(back->CurrentEntityAilments[AilmentTypes::SHOCK].ailmentDamage, 7);
}

// Strength is damage times turns: 30 x 3 = 90 beats 40 x 2 = 80 but loses to 50 x 2 = 100. An
// ailment that is turned down shows no text, so the burn count stays at 1 after the second call.
TEST_F(EntityPipelines, AilmentsKeepTheStrongerTotalAndTickAtTheBearersTurns) {
    auto* e = Make<Enemy>("Slime", {1000, 1, 0, 0});
    e->ApplyAilment(AilmentTypes::BURN, 30, 3, "Burn", {});
    e->ApplyAilment(AilmentTypes::BURN, 40, 2, "Burn", {});  // 80 < 90: the active one stays
    EXPECT_EQ(e->CurrentEntityAilments[AilmentTypes::BURN].ailmentDamage, 30);
    EXPECT_EQ(texts.Count(T::BURN), 1);
    e->ApplyAilment(AilmentTypes::BURN, 50, 2, "Burn", {});  // 100 > 90
    EXPECT_EQ(e->CurrentEntityAilments[AilmentTypes::BURN].ailmentDamage, 50);

    e->ApplyAilment(AilmentTypes::POISON, 5, 1, "Poison", {});
    e->UpdateAilmentCounters();
    EXPECT_EQ(e->GetCurrentHealth(), 1000 - 50 - 5);
    e->UpdateAilmentCounters();  // poison is spent: removed, no damage
    EXPECT_EQ(e->GetCurrentHealth(), 1000 - 100 - 5);
    EXPECT_EQ(e->CurrentEntityAilments.count(AilmentTypes::POISON), 0u);
}

TEST_F(EntityPipelines, AnAilmentTickThatKillsWritesTheDeathAndCountsNothingDown) {
    auto* e = Make<Enemy>("Slime", {10, 1, 0, 0});
    // A buff with 0 turns left is removed by the next countdown. It is still there after the tick,
    // which shows that the death ended the update before buffs were counted down.
    e->CurrentEntityBuffs[H::EVASION] = DebuffBuffData(H::EVASION, 0.1f, 0);
    e->ApplyAilment(AilmentTypes::BLEED, 20, 2, "Bleed", {});
    e->UpdateAilmentCounters();
    EXPECT_TRUE(e->IsDead());
    EXPECT_EQ(e->CurrentEntityBuffs.count(H::EVASION), 1u);
    EXPECT_EQ(battleLog.lines.back(), "<color=#FFEC00>Slime</color> has <gradient=DamageGradient>died</gradient>.");
}

// The numbers are a divisor of maximum health and a turn count. Shock gives 100 / 4 = 25, spread
// over 2 turns as 12.5 and cut to 12. A divisor or turn count of 0 adds no entry.
TEST_F(EntityPipelines, OutsideAilmentsOfNoDivisorOrNoTurnsAreIgnored) {
    auto* e = Make<Caddie>("Mate", {100, 1, 0, 0});
    e->ApplyOutsideAilment({AilmentData(AilmentTypes::POISON, 0, 2), AilmentData(AilmentTypes::BURN, 4, 0),
                            AilmentData(AilmentTypes::SHOCK, 4, 2)});
    // Checked first because the lookup below would itself create a missing entry.
    ASSERT_EQ(e->CurrentEntityAilments.size(), 1u);
    EXPECT_EQ(e->CurrentEntityAilments[AilmentTypes::SHOCK].ailmentDamage, 12);  // a quarter of 100 over 2 turns
}

// Damage beyond the shield reaches health: 50 against 30 leaves 20, so health falls to 80. A hit
// of exactly 30 empties the shield but does not count as a break; only a hit larger than the
// shield triggers the passive.
TEST_F(EntityPipelines, AShieldTakesTheHitFirstAndBreaksOnce) {
    struct Case { int hit; int shield; int health; int breaks; };
    for (const Case& c : {Case{50, 0, 80, 1}, Case{30, 0, 100, 0}}) {
        auto* e = testing_support::MakeObjectWith<CountingEnemy>("Guard");
        e->Init(Asset("Guard", {100, 1, 0, 0}), 1);
        Passives ward;
        ward.passiveType = PassiveTypes::EARTHEN_WARD;
        ward.CriticalPoints = {PassiveCriticalPointTriggers::ON_SHIELD_BREAK};
        // The link is made from the address of the local ward, so the ward has to outlive the hit
        // below.
        e->LoadPassiveTriggerLinks({&ward});
        e->mMaxShield = 30;
        e->mCurrentShield = 30;
        e->TakeDamage(c.hit, false);
        EXPECT_EQ(e->GetCurrentShield(), c.shield) << c.hit;
        EXPECT_EQ(e->GetCurrentHealth(), c.health) << c.hit;
        EXPECT_EQ(e->reached[PassiveCriticalPointTriggers::ON_SHIELD_BREAK], c.breaks) << c.hit;
    }
}

// While some shield stands, the heal fills it and the surplus is lost: 20 + 100 stops at 50 and
// health stays 30. With the shield at 0 the heal goes to health instead, and at 30 of 100 the
// lifeline adds 0.5 x 40 = 20.
TEST_F(EntityPipelines, HealsGoToTheShieldFirstAndLifelineAddsBelowAThird) {
    auto* e = Make<Caddie>("Mate", {100, 1, 0, 0}, {{H::LIFE_LINE, 0.5f}});
    e->mMaxShield = 50;
    e->mCurrentShield = 20;
    e->mCurrentHealth = 30;
    e->HealEntity(100, false, 0.0f);
    EXPECT_EQ(e->GetCurrentShield(), 50);
    EXPECT_EQ(e->GetCurrentHealth(), 30);
    e->mCurrentShield = 0;
    e->HealEntity(40, false, 0.0f);
    EXPECT_EQ(e->GetCurrentHealth(), 90);  // 40 + lifeline 20
}

// The bonus is added to the buff, 0.1 + 0.15 = 0.25. A first application for 2 turns is stored as
// 1, yet lasts two hits: the first brings it to 0 while it still works, the second removes it and
// gives the stat back.
TEST_F(EntityPipelines, ABuffShowsItsBonusAndCountsDownOnHitsTaken) {
    auto* e = Make<Caddie>("Mate", {1000, 1, 0, 0});
    const float before = e->Stat(H::EVASION);
    e->BuffEntity({BuffDebuffInfo(2, HiddenStatData(H::EVASION, 0.1f))}, 0.15f);
    EXPECT_TRUE(texts.Has(T::BUFF, "+25% evasion"));
    EXPECT_FLOAT_EQ(e->Stat(H::EVASION), before + 0.25f);
    EXPECT_EQ(e->CurrentEntityBuffs[H::EVASION].turnsRemaining, 1);
    // Evasion is 0.25 now: these hits are applied directly, not rolled.
    e->TakeDamage(1, false);
    EXPECT_EQ(e->CurrentEntityBuffs[H::EVASION].turnsRemaining, 0);
    EXPECT_TRUE(e->GetEntityBuffs().empty());  // still active, not listed
    e->TakeDamage(1, false);
    EXPECT_FALSE(e->HasBuff(H::EVASION));
    EXPECT_FLOAT_EQ(e->Stat(H::EVASION), before);
    // Refreshing resets to the full duration; a weaker one changes nothing.
    e->BuffEntity({BuffDebuffInfo(2, HiddenStatData(H::EVASION, 0.1f))}, 0.0f);
    e->BuffEntity({BuffDebuffInfo(2, HiddenStatData(H::EVASION, 0.1f))}, 0.0f);
    EXPECT_EQ(e->CurrentEntityBuffs[H::EVASION].turnsRemaining, 2);
    // The longer duration does not help: the weaker 0.05 is turned down as a whole, and 0.1 stays.
    e->BuffEntity({BuffDebuffInfo(5, HiddenStatData(H::EVASION, 0.05f))}, 0.0f);
    EXPECT_FLOAT_EQ(e->CurrentEntityBuffs[H::EVASION].hiddenStatAmount, 0.1f);
}

// The reflected 0.2 is halved to 0.1, which still beats the active 0.05 and replaces it. The old
// amount is given back before the new one is taken, so the two do not add up.
TEST_F(EntityPipelines, AReflectedDebuffLandsAtHalfStrengthOnTheCastersSide) {
    auto* caster = Make<Enemy>("Witch", {100, 1, 0, 0});
    // The entry and the stat are set by hand and must match, because replacing the debuff returns
    // the amount the entry names.
    caster->CurrentEntityDebuffs[H::ACCURACY] = DebuffBuffData(H::ACCURACY, 0.05f, 1);
    caster->AddToStat(H::ACCURACY, -0.05f);
    const float before = caster->Stat(H::ACCURACY);
    caster->ReflectedDebuff({BuffDebuffInfo(2, HiddenStatData(H::ACCURACY, 0.2f))});
    EXPECT_FLOAT_EQ(caster->CurrentEntityDebuffs[H::ACCURACY].hiddenStatAmount, 0.1f);
    EXPECT_FLOAT_EQ(caster->Stat(H::ACCURACY), before + 0.05f - 0.1f);
}

// Damage 3 raised by the share of 0.5 is 4.5, which goes to the even 4; rounding halves up would
// give 5. Mana regained per turn is not scaled and stays 2.
TEST_F(EntityPipelines, CaddieStatsScaleWithTheirShareRoundingHalvesToEven) {
    struct Case { float health; float damage; int maxHealth; int damageOut; };
    for (const Case& c : {Case{10, 3, 16, 4}, Case{11, 3, 17, 4}}) {
        auto* e = testing_support::MakeObjectWith<Caddie>("Caddie");
        auto* asset = Asset("Caddie", {c.health, c.damage, 0, 2});
        struct Share : FriendlyObject {
            float GetCaddieStatPercentage() const override { return 0.5f; }
        } share;
        // Assigning through the base reference copies only the EntityObject part of the asset, so
        // this object keeps its own fixed percentage.
        static_cast<EntityObject&>(share) = *asset;
        e->Init(&share, 3);
        EXPECT_EQ(e->GetMaxHealth(), c.maxHealth) << c.health;
        EXPECT_EQ(e->GetDamage(), c.damageOut) << c.damage;
        EXPECT_FLOAT_EQ(static_cast<float>(e->mStats.mRegenMana), 2.0f);
    }
}

// Full health adds 0.5 x 10 to the 10 regained. Adding 10 at 95 stops at the maximum of 100, but
// the text still shows the 10 asked for. Stealing returns what was there, 20, not the 30 wanted.
TEST_F(EntityPipelines, ManaRegenerationAndItsCaps) {
    auto* e = Make<Player>("Hero", {100, 1, 100, 10}, {{H::HEALTHY_ENERGY, 0.5f}});
    e->RegenMana();
    EXPECT_EQ(e->GetCurrentMana(), 15);  // full health adds half again
    e->mCurrentMana = 95;
    texts.texts.clear();
    e->AddMana(10);
    EXPECT_EQ(e->GetCurrentMana(), 100);
    EXPECT_TRUE(texts.Has(T::MANA_HEAL, "10"));
    e->mCurrentMana = 20;
    EXPECT_EQ(e->StealMana(30), 20);
    EXPECT_EQ(e->GetCurrentMana(), 0);
}

// Both chances are certain: the strike is critical and Aegis takes that away. The plain 100 damage
// lands, and the Aegis text appears in place of the critical one.
TEST_F(EntityPipelines, AegisStripsACriticalStrikeToItsBasePower) {
    auto* attacker = Make<Player>("Hero", {100, 100, 0, 0}, {{H::CRITICAL_CHANCE, 5.0f}});
    auto* target = Make<Enemy>("Shell", {1000, 1, 0, 0}, {{H::AEGIS, 1.0f}});
    auto strike = Strike("Smash");
    StrikeOnce(attacker, target, strike.get());
    EXPECT_EQ(target->GetCurrentHealth(), 900);
    EXPECT_EQ(texts.Count(T::CRITICAL), 0);
    EXPECT_EQ(texts.Count(T::AEGIS), 1);
}

// The first strike of 50 kills a target with 40 health, so the second of the two finds nobody. It
// must add neither a hit line nor a damage line.
TEST_F(EntityPipelines, ASecondStrikeOnADeadTargetLandsNothing) {
    auto* attacker = Make<Player>("Hero", {100, 50, 0, 0});
    auto* target = Make<Enemy>("Slime", {40, 1, 0, 0});
    auto strike = Strike("Flurry");
    strike->multiAttacks = 2;
    StrikeOnce(attacker, target, strike.get());
    EXPECT_TRUE(target->IsDead());
    const auto count = [&](const char* prefix) {
        // Searching backwards from position 0 can match only at the start, so this counts the
        // lines that begin with the prefix.
        return std::count_if(battleLog.lines.begin(), battleLog.lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    };
    EXPECT_EQ(count("hit "), 1);
    // The strike that found no one alive writes no line naming nobody.
    EXPECT_EQ(count("damage "), 1);
    EXPECT_EQ(count("damage Hero>Slime "), 1);
}

// A fraction of 1.5 is an addition and not a factor: 100 + 150 = 250, shown as 150%. The call also
// works without an attacker, and the 30 passed beside the burn becomes its damage per turn.
TEST_F(EntityPipelines, BonusFractionsOfOneOrMoreAddAsTheyStand) {
    auto* target = Make<Enemy>("Slime", {1000, 1, 0, 0});
    Ailment burn;
    burn.AilmentType = AilmentTypes::BURN;
    burn.TurnDuration = 2;
    EXPECT_EQ(target->DamageEntity(100, false, nullptr, 100, false, false, true, &burn, {}, 30, HiddenStat::PHYSICAL_RESISTANCE, false, 1.5f), 250);
    EXPECT_EQ(target->CurrentEntityAilments[AilmentTypes::BURN].ailmentDamage, 30);
    EXPECT_TRUE(texts.Has(CombatTextTypes::DAMAGE_BONUS, "150%"));
}

// Targets are counted from the starting index in the given direction: BACK_TWO starts at 3 and
// steps back to 2, MIDDLE_TWO covers 1 and 2.
TEST(Abilities, InitDerivesTheTargetPattern) {
    struct Case { EffectType who; BasicEffectType basic; int start; int range; int direction; };
    const Case cases[] = {
        {EffectType::BACK_TWO, BasicEffectType::AOE, 3, 2, -1},
        {EffectType::FOURTH, BasicEffectType::SINGLE, 3, 1, -1},
        {EffectType::MIDDLE_TWO, BasicEffectType::AOE, 1, 2, 1},
        {EffectType::RANDOM, BasicEffectType::RANDOM, 0, 3, 1},
        {EffectType::SELF, BasicEffectType::SELF, 0, 0, 1},
    };
    for (const Case& c : cases) {
        NormalAbility a;
        a.mWhoIsEffected = c.who;
        // Set for every case, but only RANDOM takes its range from it.
        a.randomEntitiesAffectedCount = 3;
        a.Init();
        EXPECT_EQ(a.mBasicEffectType, c.basic);
        EXPECT_EQ(a.AbilityStartingIndex, c.start);
        EXPECT_EQ(a.AbilityAffectedRange, c.range);
        EXPECT_EQ(a.DirectionModifier, c.direction);
    }
}

// Accuracy picks the opening words: 0.95 reads as very likely, 1.0 as guaranteed. The heal text
// has two spaces after "to", where the damage text has ELEMENT, and both are part of the expected
// string.
TEST(Abilities, DescriptionsReadAsTheBarShowsThem) {
    EnemyAbility first;
    first.mWhoIsEffected = EffectType::FIRST;
    first.abilityAccuracy = 0.95f;
    first.Init();
    EXPECT_EQ(first.AbilityDescription, "Very likely to deal ELEMENT <gradient=DamageGradient>damage</gradient> to the first enemy.");

    PlayerAbility random;
    random.mWhoIsEffected = EffectType::RANDOM;
    random.mTypeOfAbility = AbilityType::HEALING;
    random.abilityAccuracy = 1.0f;
    random.multiAttacks = 2;
    Ailment poison;
    poison.TurnDuration = 1;
    random.AbilityAilment = &poison;
    random.Init();
    EXPECT_EQ(random.AbilityDescription, "Guaranteed to  <gradient=HealGradient>heal</gradient> a random friendly 2 times. Somewhat likely to inflict " +
                                             GameColors::AilmentStrings(0, false) + " for 1 turn.");
    // No damage bounds were set on this ability, so their average is 0.
    EXPECT_FLOAT_EQ(random.AbilityAverageBounds(), 0.0f);
}

}  // namespace
