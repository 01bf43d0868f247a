/*
 * Exercises passives in two halves. The first links them to entities, changes health or deaths by
 * hand, and raises triggers either directly or through damage and healing calls, then reads back
 * counters, stats, health, mana and the log. A passive acts only at the triggers it was linked
 * with, so linking has to come first. The second half loads passive definitions from JSON, both
 * the shipped content and small faulty samples, and checks what the loader accepts and how it
 * words its errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "game/battle/PassiveContent.h"
#include "game/caddies/CaddieContent.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/support/EngineTest.h"

using namespace game;
using battle_test::BattleFixture;
using battle_test::Strike;
using H = HiddenStat;
using P = PassiveCriticalPointTriggers;

namespace {

// Three levels up from this source file's directory, then into content, so the path does not
// depend on where shipped data is configured to live.
const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path() / "../../../content";

class PassiveEffects : public BattleFixture {
protected:
    // Owns the passives whose raw pointers are handed to entities. Holding them by unique_ptr
    // keeps those pointers valid when the vector grows.
    std::vector<std::unique_ptr<Passives>> kept;

    const Passives* Passive(PassiveTypes kind, std::vector<P> triggers, int starting = 0) {
        auto p = std::make_unique<Passives>();
        p->passiveType = kind;
        p->CriticalPoints = std::move(triggers);
        p->StartingChargesOrStacks = starting;
        kept.push_back(std::move(p));
        return kept.back().get();
    }

    /// A side in slot order whose members know each other as teammates.
    template <class Kind> std::vector<Entity*> Side(const std::vector<Stats>& members) {
        std::vector<Entity*> side;
        for (size_t i = 0; i < members.size(); ++i) side.push_back(Make<Kind>("M" + std::to_string(i), members[i]));
        // A second pass, because the members must all exist before any can list the others. An
        // entity is left out of its own list.
        for (Entity* e : side) {
            e->FriendlyEntities.clear();
            for (Entity* other : side)
                if (other != e) e->FriendlyEntities.push_back(other);
        }
        return side;
    }
};

TEST_F(PassiveEffects, BackToTheWallGainsThreePercentPerMissingTenthWithHalfHealthStillFour) {
    struct Case { int health; int stacks; };
    // The rows fit a count of tenths strictly passed: at 50 health the missing 50 passes 10, 20,
    // 30 and 40 but not 50, giving 4; at 40 it gives 5; at 1 the missing 99 passes nine.
    for (const Case& c : {Case{100, 0}, Case{50, 4}, Case{40, 5}, Case{1, 9}}) {
        auto* e = Make<Player>("Hero", {100, 10, 0, 0});
        const float base = e->Stat(H::PHYSICAL_RESISTANCE);
        e->LoadPassiveTriggerLinks({Passive(PassiveTypes::BACK_TO_THE_WALL, {P::ON_AFTER_TOOK_DAMAGE, P::ON_AFTER_GET_HEALED})});
        e->mCurrentHealth = c.health;
        e->TriggerPassives(P::ON_AFTER_TOOK_DAMAGE);
        EXPECT_EQ(e->PassiveData[PassiveTypes::BACK_TO_THE_WALL].ChargeOrStacks, c.stacks) << c.health;
        // Measured against the stat before linking, so 4 stacks must show as 0.12 in total.
        EXPECT_NEAR(e->Stat(H::PHYSICAL_RESISTANCE) - base, 0.03f * static_cast<float>(c.stacks), 1e-5f) << c.health;
        // Healed back up, the stacks come off again.
        e->mCurrentHealth = 100;
        e->TriggerPassives(P::ON_AFTER_GET_HEALED);
        EXPECT_NEAR(e->Stat(H::PHYSICAL_RESISTANCE), base, 1e-5f) << c.health;
    }
}

TEST_F(PassiveEffects, AResumedCounterIsReappliedToFreshStatsWithoutSubtracting) {
    auto* e = Make<Player>("Hero", {100, 10, 0, 0});
    const float base = e->Stat(H::PHYSICAL_RESISTANCE);
    e->LoadPassiveTriggerLinks({Passive(PassiveTypes::BACK_TO_THE_WALL, {P::ON_INITIAL_STATE_LOAD})});
    EntitySaveLoad saved;
    saved.currentHP = 50;
    saved.currentStats = {100, 10, 0, 0};
    // Saved at half health with 4 stacks. The saved stats carry no resistance bonus, so the
    // counter and the stat disagree until the trigger runs.
    saved.PassiveData = {{4, PassiveTypes::BACK_TO_THE_WALL}};
    e->LoadEntityData(saved);
    e->TriggerPassives(P::ON_INITIAL_STATE_LOAD, PassiveStateData(std::vector<Entity*>{e}));
    // The full 4 × 0.03 must return. If the saved stacks were first taken off as already applied,
    // the change would be 4 - 4 and the bonus would be lost.
    EXPECT_NEAR(e->Stat(H::PHYSICAL_RESISTANCE) - base, 0.12f, 1e-5f);
}

TEST_F(PassiveEffects, LinkingRepeatsAndSharedCounters) {
    auto* e = Make<Player>("Hero", {100, 10, 50, 0});
    // One trigger listed twice runs twice per raise.
    e->LoadPassiveTriggerLinks({Passive(PassiveTypes::RALLY, {P::ON_TURN_RESET, P::ON_TURN_RESET})});
    e->TriggerPassives(P::ON_TURN_RESET);
    // One mana per run, so the doubled trigger gives 2.
    EXPECT_EQ(e->GetCurrentMana(), 2);
    // Two of one kind: the second's starting count is the one counter.
    e->LoadPassiveTriggerLinks({Passive(PassiveTypes::YGGDRASIL_LAST_WISH, {P::ON_AFTER_TOOK_DAMAGE}, 1),
                                Passive(PassiveTypes::YGGDRASIL_LAST_WISH, {P::ON_AFTER_TOOK_DAMAGE}, 3)});
    // Loading replaces earlier links instead of adding to them: the kind linked before is gone,
    // and two passives of the same kind share one entry.
    EXPECT_EQ(e->PassiveData.size(), 1u);
    EXPECT_EQ(e->PassiveData[PassiveTypes::YGGDRASIL_LAST_WISH].ChargeOrStacks, 3);
    // Kinds without a callback, and a trigger nobody raises, do nothing.
    e->LoadPassiveTriggerLinks({Passive(PassiveTypes::RAS_WISDOM, {P::ON_TURN_RESET}), Passive(PassiveTypes::RALLY, {P::ON_ENEMY_DEATH})});
    EXPECT_EQ(e->PassiveData.count(PassiveTypes::RAS_WISDOM), 1u);
    // RAS_WISDOM gets a counter but no link at its trigger. The empty list also shows that the
    // first load's RALLY links were dropped, so mana stays at 2 below.
    EXPECT_TRUE(e->PassiveTriggerPoints[P::ON_TURN_RESET].empty());
    e->TriggerPassives(P::ON_TURN_RESET);
    EXPECT_EQ(e->GetCurrentMana(), 2);
}

TEST_F(PassiveEffects, YggdrasilRevivesFromAKillingHitOnlyWhileItHasCharges) {
    auto* e = Make<Player>("Hero", {100, 10, 0, 0});
    e->LoadPassiveTriggerLinks({Passive(PassiveTypes::YGGDRASIL_LAST_WISH, {P::ON_AFTER_TOOK_DAMAGE}, 1)});
    // Health is put below zero by hand so that TakeDamage finds a killing hit, whatever the damage
    // rules would have made of it.
    e->mCurrentHealth = -5;
    e->TakeDamage(5, false);
    EXPECT_FALSE(e->IsDead());
    // The revival health is tested as a range, half to six tenths of the maximum, not as one exact
    // figure.
    EXPECT_GE(e->GetCurrentHealth(), 50);
    EXPECT_LE(e->GetCurrentHealth(), 60);
    e->mCurrentHealth = -5;
    // The single charge was spent on the first hit, so the same hit now kills.
    e->TakeDamage(5, false);
    EXPECT_TRUE(e->IsDead());
}

TEST_F(PassiveEffects, PositionalCountsAndTheKinglyShieldFollowTheLivingSlots) {
    std::vector<Entity*> side = Side<Player>({{100, 1, 0, 0}, {100, 1, 0, 0}, {100, 1, 0, 0}});
    auto* outsider = Make<Player>("Out", {100, 1, 0, 0});
    // Someone who is not in the list has the whole side behind and nobody in front.
    EXPECT_EQ(outsider->EntitiesAliveBehind(side), 3);
    EXPECT_EQ(outsider->EntitiesAliveInFront(side), 0);
    EXPECT_EQ(side[1]->EntitiesAliveInFront(side), 1);

    Entity* king = side[0];
    const float base = side[1]->Stat(H::PHYSICAL_RESISTANCE);
    // A counter of -1 stands for nobody protected, which is why it starts there and returns there
    // once no living ally is left.
    king->LoadPassiveTriggerLinks({Passive(PassiveTypes::KINGLY_SHIELD, {P::ON_INITIAL_STATE_LOAD, P::ON_FRIENDLY_DEATH}, -1)});
    king->TriggerPassives(P::ON_INITIAL_STATE_LOAD, PassiveStateData(side));
    // The counter is a position among the king's allies, not a slot: the king is not in that list,
    // so 0 means side[1] and 1 means side[2].
    EXPECT_EQ(king->PassiveData[PassiveTypes::KINGLY_SHIELD].ChargeOrStacks, 0);
    EXPECT_NEAR(side[1]->Stat(H::PHYSICAL_RESISTANCE) - base, 0.3f, 1e-5f);
    // The protected ally falls: the protection moves to the next living ally behind.
    side[1]->mIsDead = true;
    king->TriggerPassives(P::ON_FRIENDLY_DEATH, PassiveStateData(side));
    // The fallen ally must lose the bonus before the shield moves on, otherwise both would keep
    // 0.3.
    EXPECT_NEAR(side[1]->Stat(H::PHYSICAL_RESISTANCE), base, 1e-5f);
    EXPECT_NEAR(side[2]->Stat(H::PHYSICAL_RESISTANCE) - base, 0.3f, 1e-5f);
    EXPECT_EQ(king->PassiveData[PassiveTypes::KINGLY_SHIELD].ChargeOrStacks, 1);
    side[2]->mIsDead = true;
    king->TriggerPassives(P::ON_FRIENDLY_DEATH, PassiveStateData(side));
    EXPECT_EQ(king->PassiveData[PassiveTypes::KINGLY_SHIELD].ChargeOrStacks, -1);
    EXPECT_NEAR(side[2]->Stat(H::PHYSICAL_RESISTANCE), base, 1e-5f);
}

TEST_F(PassiveEffects, BreakDownAddsItsBonusAndItsRecoilNeverKills) {
    auto* attacker = Make<Player>("Hero", {100, 100, 0, 0});
    // Health is large enough for the target to survive both hits, so no death logic interferes
    // with the figures.
    auto* target = Make<Enemy>("Slime", {10000, 1, 0, 0});
    attacker->LoadPassiveTriggerLinks({Passive(PassiveTypes::BREAK_DOWN, {P::ON_BEFORE_DEAL_DAMAGE, P::ON_AFTER_DEAL_DAMAGE})});
    auto* strike = Keep(Strike("Smash"));
    attacker->tempAttackEntityList = {target};
    attacker->abilityUsed = strike;
    bool doubleAttack = false;
    attacker->DoDamageAbility(doubleAttack);
    // 100 boosted by 45 % and the 45 % joins the hit's bonus figure: 210 lands; 0.1 / 1.45 of it
    // comes back.
    EXPECT_EQ(target->GetCurrentHealth(), 10000 - 210);
    // The numbers work out as 100 × 1.45 × 1.45 = 210.25, cut to 210, and 210 × 0.1 / 1.45 =
    // 14.48, cut to 14.
    EXPECT_EQ(attacker->GetCurrentHealth(), 100 - 14);

    // At 1 health a recoil of 14 would kill, so it has to be skipped entirely, log line included.
    // The log is cleared first because the earlier hit did write one.
    attacker->mCurrentHealth = 1;
    battleLog.lines.clear();
    attacker->DoDamageAbility(doubleAttack);
    EXPECT_EQ(attacker->GetCurrentHealth(), 1);
    for (const std::string& line : battleLog.lines) EXPECT_EQ(line.find("recoil"), std::string::npos);
}

TEST_F(PassiveEffects, CrumblingTowerGivesPartyHalfAndEnemiesAHundredthOfMissingHealth) {
    struct Case { bool party; int bonus; };
    for (const Case& c : {Case{true, 50}, Case{false, 1}}) {
        Entity* e = c.party ? static_cast<Entity*>(Make<Player>("Hero", {200, 1, 0, 0})) : Make<Enemy>("Golem", {200, 1, 0, 0});
        e->LoadPassiveTriggerLinks({Passive(PassiveTypes::CRUMBLING_TOWER, {P::ON_BEFORE_DEAL_DAMAGE, P::ON_BEFORE_RECEIVE_HEAL})});
        e->mCurrentHealth = 100;
        e->TriggerPassives(P::ON_BEFORE_DEAL_DAMAGE, PassiveStateData(e, 10));
        // 100 of 200 health is missing: half of that is 50 for a party member, a hundredth is 1
        // for an enemy.
        EXPECT_EQ(e->passiveBonusDamageDealtInt, c.bonus);
        // Heals received grow by 15 % of the missing health, once.
        e->HealEntity(10, false, 0.0f);
        // 10 plus 15 % of the missing 100 makes 25, so 100 becomes 125.
        EXPECT_EQ(e->GetCurrentHealth(), 125);
        e->HealEntity(10, false, 0.0f);
        // Now 75 is missing, 15 % of which is 11.25, cut to 11; with the 10 that makes 146. A
        // bonus carried over from the first heal would push it higher.
        EXPECT_EQ(e->GetCurrentHealth(), 146);
    }
}

TEST_F(PassiveEffects, SweetNSourHealsTheLowestShareAndATieKeepsTheOwner) {
    std::vector<Entity*> side = Side<Player>({{100, 1, 50, 0}, {100, 1, 50, 0}});
    auto* cheap = Keep(Strike("Poke", 1.0f, 0));
    side[0]->abilityUsed = cheap;
    side[0]->LoadPassiveTriggerLinks({Passive(PassiveTypes::SWEETNSOUR, {P::ON_AFTER_ABILITY_USED})});
    side[0]->mCurrentHealth = 50;
    side[1]->mCurrentHealth = 50;
    // Both stand at half health, and the owner wins the tie.
    side[0]->TriggerPassives(P::ON_AFTER_ABILITY_USED);
    // 10 % of max mana for a free ability.
    EXPECT_EQ(side[0]->GetCurrentHealth(), 55);
    EXPECT_EQ(side[1]->GetCurrentHealth(), 50);
    // The owner is now at 55 %, so the teammate at 50 % has the lowest share and gets the 5 this
    // time.
    side[0]->TriggerPassives(P::ON_AFTER_ABILITY_USED);
    EXPECT_EQ(side[1]->GetCurrentHealth(), 55);
}

TEST_F(PassiveEffects, SweetVictoryAfterTheLastEnemyFellDoesNothing) {
    std::vector<Entity*> foes = Side<Enemy>({{100, 1, 0, 0}});
    auto* e = Make<Player>("Hero", {100, 1, 0, 0});
    e->LoadPassiveTriggerLinks({Passive(PassiveTypes::SWEET_VICTORY, {P::ON_AFTER_KILL_ENEMY})});
    foes[0]->mIsDead = true;
    e->TriggerPassives(P::ON_AFTER_KILL_ENEMY, PassiveStateData(foes));
    EXPECT_TRUE(battleLog.lines.empty());
    // The same call with a living foe does log, which shows the silence above came from having no
    // foe left and not from a missing link.
    foes[0]->mIsDead = false;
    e->TriggerPassives(P::ON_AFTER_KILL_ENEMY, PassiveStateData(foes));
    // Asserted, because the next line indexes the log and must not run on an empty one.
    ASSERT_EQ(battleLog.lines.size(), 1u);
    EXPECT_EQ(battleLog.lines[0], "passive Hero Sweet Victory");
}

TEST_F(PassiveEffects, DoubleTakeRefundsBeforeTheCostSoTheAbilityIsFree) {
    auto* e = Make<Player>("Hero", {100, 10, 50, 0});
    e->LoadPassiveTriggerLinks({Passive(PassiveTypes::DOUBLE_TAKE, {P::ON_AFTER_ABILITY_USED})});
    auto* costly = Keep(Strike("Blast", 1.0f, 20));
    e->abilityUsed = costly;
    // Whether or not the 10 % roll lands, mana either stays or drops by the cost, never more.
    int free = 0;
    // At 10 % a roll, the chance that 200 tries bring no refund at all is below one in a billion,
    // so the test does not need a fixed seed.
    for (int i = 0; i < 200; ++i) {
        e->mCurrentMana = 40;
        e->TriggerPassives(P::ON_AFTER_ABILITY_USED);
        // The cost is paid after the trigger. A refund takes 40 to 60 and the cost brings it back
        // to 40; were the refund capped at the maximum of 50, this would end at 30 and fail the
        // check.
        e->RemoveMana(costly->ManaCost);
        ASSERT_TRUE(e->GetCurrentMana() == 40 || e->GetCurrentMana() == 20);
        free += e->GetCurrentMana() == 40;
    }
    EXPECT_GT(free, 0);
    EXPECT_LT(free, 200);
}

// Loads passive definitions from a temporary directory, so the faulty samples stay apart from the
// shipped content.
class PassiveAssets : public testing_support::EngineTest {
protected:
    testing_support::TempDir dir;
    engine::LoadResult Load(const std::string& text) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read below.
        std::ofstream(dir.path() / "p.json") << text;
        engine::LoadResult result;
        PassiveContent::LoadFrom(dir.path() / "p.json", result);
        return result;
    }
};

TEST_F(PassiveAssets, TheShippedPassivesLoadAndCaddieTreesFindTheirs) {
    engine::LoadResult result;
    auto content = PassiveContent::LoadFrom(kContent / "passives", result);
    ASSERT_TRUE(content) << result.message;
    EXPECT_EQ(content->Find("back_to_the_wall")->passiveType, PassiveTypes::BACK_TO_THE_WALL);
    // The content path is global to the process. It is put back before the null check, since a
    // failed ASSERT returns at once and would leave later tests with the changed path.
    const std::string old = engine::Application::contentPath();
    engine::Application::SetContentPath(kContent.lexically_normal().string());
    const CaddieContent* caddies = CaddieContent::Shared();
    engine::Application::SetContentPath(old);
    ASSERT_NE(caddies, nullptr);
    for (const auto& c : caddies->caddies_)
        for (const auto& p : c->Tree->TreePassives) EXPECT_NE(p.passive, nullptr) << c->id << " " << p.id;
}

TEST_F(PassiveAssets, ATriggerWithoutWhatTheKindReadsIsADataErrorNamingFileAndPassive) {
    // The needle is the part of the error text that must appear; matching a fragment leaves the
    // rest of the wording free.
    struct Case { const char* json; const char* needle; };
    const Case cases[] = {
        {R"({"passives":[{"id":"cold","kind":"HYPOTHERMIA","triggers":["ON_TURN_RESET"]}]})", "HYPOTHERMIA cannot fire at ON_TURN_RESET"},
        // An ailment tick brings no attacker.
        {R"({"passives":[{"id":"hood","kind":"ROBIN_HOOD","triggers":["ON_BEFORE_TAKE_DAMAGE"]}]})", "ROBIN_HOOD cannot fire at"},
        {R"({"passives":[{"id":"sniper","kind":"FRONTLINE_SNIPER","triggers":["ON_TURN_RESET"]}]})", "FRONTLINE_SNIPER cannot fire at"},
        {R"({"passives":[{"id":"odd","kind":"NOT_A_KIND","triggers":[]}]})", "unknown passive kind"},
        {R"({"passives":[{"id":"odd","kind":"RALLY","triggers":["ON_LUNCH"]}]})", "unknown trigger"},
    };
    for (const Case& c : cases) {
        engine::LoadResult r = Load(c.json);
        ASSERT_FALSE(r) << c.json;
        // The message must give both the reason and the file, while recordId points at the entry
        // at fault.
        EXPECT_NE(r.message.find(c.needle), std::string::npos) << r.message;
        EXPECT_NE(r.message.find("p.json"), std::string::npos) << r.message;
        EXPECT_FALSE(r.recordId.empty());
    }
    // The trigger refused for ROBIN_HOOD above is accepted here, so the check depends on the kind
    // and not on the trigger alone.
    EXPECT_TRUE(Load(R"({"passives":[{"id":"ok","kind":"TOXIC_TORCH","triggers":["ON_BEFORE_DEAL_DAMAGE","ON_BEFORE_TAKE_DAMAGE"]}]})"));
}

}  // namespace
