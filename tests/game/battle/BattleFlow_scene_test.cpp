/*
 * Plays whole battles in simulated time, from the start of the fight to its win or loss. The
 * battle object is built inactive; tests fill the two sides and switch it on, and from there the
 * BattleManager runs the turns. Party moves are made by the test, while a scripted opponent plays
 * the enemies and, in automatic mode, the party. Since moves take time, a test has to step the
 * world past a swing before it looks at the result. Outcome events are counted by a listener, and
 * fixed seeds keep chance repeatable.
 */
#include <gtest/gtest.h>

#include "game/battle/BattleManager.h"
#include "game/battle/ui/XPGoldManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/RandomNumber.h"
#include "game/golf/abilities/BallAbilityPassableData.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "game/settings/SettingsManager.h"
#include "tests/game/battle/BattleFixture.h"

using namespace game;
using battle_test::BattleFixture;
using battle_test::Strike;

namespace {

/// Party members in these fights hold swords.
const AttackTimeline SWING = Friendly::TimelineFor(BattleWeaponType::SWORD);

/// Plays a side as a simple opponent would: each living member in slot order strikes the first
/// living foe with its first ability, one move after the other.
class ScriptedAI : public engine::Component, public BattleAI {
public:
    // Set by the fixture before the battle starts; Play needs it to make its moves.
    BattleManager* bm = nullptr;
    // Counts every turn handed to the AI, the party's automatic ones included, so tests can tell
    // that a turn really passed on.
    int turnsPlayed = 0;
    // Returns at once; the moves are played by the coroutine over the following frames.
    void DoAI(bool, bool, const std::vector<Entity*>& side) override {
        ++turnsPlayed;
        StartCoroutine(Play(side));
    }

private:
    // The side is taken by value because the coroutine outlives the call to DoAI and must not
    // depend on the caller's vector.
    engine::Routine Play(std::vector<Entity*> side) {
        for (Entity* e : side) {
            // Checked when the member's moment comes and not at the start, as it may have died
            // during the moves before.
            if (e->IsDead() || e->IsAbilityUsed()) continue;
            // The target is looked for again for each member, since the last strike may have
            // killed the previous one.
            Entity* target = nullptr;
            for (Entity* foe : e->EnemyEntities)
                if (!foe->IsDead()) {
                    target = foe;
                    break;
                }
            // Ends the whole turn, not just this member's move, when no foe is left or the fight
            // has been decided.
            if (!target || bm->GetIsGameOver()) co_return;
            bm->PerformAbility(e, 0, target);
            // Without this wait the next member would try to strike while the current swing is
            // still playing.
            co_await engine::WaitUntil{[e] { return !e->GetIsAttacking(); }};
        }
    }
};

/// Hears the battle's outcome events.
class Outcome : public engine::Component {
public:
    // Counted and not just flagged, so a test notices an outcome that is announced twice.
    int earnings = 0, lost = 0, backToGolf = 0;
    void Earnings(const EventPayload&) { ++earnings; }
    void Lost(const EventPayload&) { ++lost; }
    void Back(const EventPayload&) { ++backToGolf; }

protected:
    void OnEnable() override {
        // Listening starts when the component is enabled, which is before the battle begins, so no
        // outcome is missed.
        EventManager::Listen(true, this, {{AllGameEvents::DISPLAY_GOLD_XP, &Outcome::Earnings}, {AllGameEvents::PLAYER_LOSES, &Outcome::Lost},
                                          {AllGameEvents::GAME_TRANSITION, &Outcome::Back}});
    }
};

// Fixture for complete fights. The usual order is Party, Enemies, Begin, then moves. The battle
// sits under half, which is inactive during the set-up and can be switched off and on again for a
// second battle with the same members.
class BattleFlow : public BattleFixture {
protected:
    engine::GameObject* half = nullptr;
    BattleManager* bm = nullptr;
    ScriptedAI* ai = nullptr;
    Outcome* outcome = nullptr;
    std::vector<Friendly*> party;
    std::vector<Enemy*> enemies;
    BattleWeapon weapon;

    void SetUp() override {
        BattleFixture::SetUp();
        // The seed is mixed with a hash of the generator's key, so different keys draw different
        // numbers while one seed gives the same set again. std::hash differs between standard
        // libraries, so tests compare runs with each other and not with fixed results.
        RandomNumber::SetSeedSource([](const std::string& key) { return std::hash<std::string>{}(key) ^ seed; });
        outcome = testing_support::MakeObjectWith<Outcome>("Outcome");
        half = engine::GameObject::Create("Battle");
        // Switched off before the components are added, so that the battle does not start on empty
        // sides.
        half->SetActive(false);
        bm = half->AddComponent<BattleManager>();
        bm->battleLog = &battleLog;
        ai = half->AddComponent<ScriptedAI>();
        ai->bm = bm;
        bm->aiManager = ai;
        // Gives the party to the test; with this off, the AI would play the party's turns too.
        bm->playerControlsParty = true;
        // Slot 0 holds the player and the others caddies. Here the enemies do not get the text
        // recorder, so texts shows what happens to the party.
        for (int i = 0; i < BattleManager::PARTY_SLOTS; ++i) {
            Friendly* f = i == 0 ? static_cast<Friendly*>(engine::GameObject::Create("Party", half)->AddComponent<Player>())
                                 : engine::GameObject::Create("Party", half)->AddComponent<Caddie>();
            f->textManager = &texts;
            party.push_back(f);
        }
        for (int i = 0; i < BattleManager::ENEMY_SLOTS; ++i) enemies.push_back(engine::GameObject::Create("Enemy", half)->AddComponent<Enemy>());
        bm->SetSides(party, enemies);
    }
    void TearDown() override {
        // The seed source is global and would otherwise carry over into tests of other fixtures.
        RandomNumber::SetSeedSource({});
        BattleFixture::TearDown();
    }
    // Static, so the seed lambda can read it without a capture and sees a new value as soon as a
    // test sets one. The value stays for tests that follow in the same process.
    static inline uint64_t seed = 7;

    /// Party slots from (name, stats) pairs, the rest empty; every member strikes with `ability`.
    void Party(const std::vector<std::pair<std::string, Stats>>& members, NormalAbility* ability) {
        // A single ability, so index 0 is the one valid choice in every move.
        weapon.Abilities = {WeaponNormalAbilitiesAndWeights{ability, "", AdditiveWeights::NONE}};
        // Takes the names in slot order. More members than the party has slots would write past
        // its end.
        for (size_t i = 0; i < members.size(); ++i) bm->PlayerPartySO[i] = Asset(members[i].first, members[i].second);
        // Runs after the assets are in place, as it fills the slots from them; the weapons follow
        // once the slots are set up.
        bm->SetUpPlayerParty(1);
        for (Friendly* f : party) f->SetWeapon(weapon);
    }
    void Enemies(const std::vector<std::pair<std::string, Stats>>& members, NormalAbility* ability) {
        enemyWeapon.Abilities = {WeaponNormalAbilitiesAndWeights{ability, "", AdditiveWeights::NONE}};
        // Cleared first, so a second call replaces the line-up of the last battle instead of
        // adding to it.
        bm->enemyLineUp.clear();
        for (const auto& [name, stats] : members) bm->enemyLineUp.push_back(Asset(name, stats));
        // Every slot gets the weapon, the empty ones too. The line-up itself has to be complete
        // before the battle is switched on.
        for (Enemy* e : enemies) e->SetWeapon(enemyWeapon);
    }
    BattleWeapon enemyWeapon;

    // Activating the object is what starts the battle, and the first party turn is open as soon as
    // this returns.
    void Begin() { half->SetActive(true); }
    /// The party member in `slot` strikes the first living enemy, and the move plays out.
    void PartyMove(int slot) {
        // Stays null when no enemy lives, so this is meant for a fight still going on.
        Entity* target = nullptr;
        for (Enemy* e : enemies)
            if (!e->IsDead()) {
                target = e;
                break;
            }
        ASSERT_TRUE(bm->PerformAbility(party[static_cast<size_t>(slot)], 0, target));
        // Steps a little past the end of the swing, so the damage has landed and the turn count is
        // updated when this returns.
        world().StepSeconds(SWING.end + 0.05f);
    }
    /// Moves for the living party members in slot order until the fight is decided.
    int FightToTheEnd() {
        // The limit keeps a fight that nobody can win from running forever. It counts party moves
        // only, so it relies on the enemies' turns coming to an end.
        int moves = 0;
        while (!bm->GetIsGameOver() && moves < 200) {
            // While the enemies play, the test just lets time pass in half seconds and asks again.
            if (!bm->isFriendlyTurn) {
                world().StepSeconds(0.5f);
                continue;
            }
            // The turn and the outcome are checked again before every slot, because the strike
            // just made may have ended either of them.
            for (int i = 0; i < BattleManager::PARTY_SLOTS && bm->isFriendlyTurn && !bm->GetIsGameOver(); ++i)
                if (!party[static_cast<size_t>(i)]->IsDead() && !party[static_cast<size_t>(i)]->IsAbilityUsed()) {
                    PartyMove(i);
                    ++moves;
                }
        }
        return moves;
    }
};

// Damage is taken straight from health, so the fight can be followed by hand. The hero takes the
// slime from 50 to 20, the mate finishes it, and the bat answers with 10 on the hero.
TEST_F(BattleFlow, APartyWinsMoveByMoveAndTheEnemiesAnswerEachTurn) {
    auto* strike = Keep(Strike("Swing"));
    Party({{"Hero", {100, 30, 0, 0}}, {"Mate", {100, 30, 0, 0}}}, strike);
    Enemies({{"Slime", {50, 10, 0, 0}}, {"Bat", {50, 10, 0, 0}}}, strike);
    Begin();
    EXPECT_TRUE(bm->isFriendlyTurn);
    EXPECT_EQ(bm->movesLeftInTurn, 2);
    // Empty slots are counted as dead from the start. With two of them and two living enemies, the
    // fight is won when the count reaches all four.
    EXPECT_EQ(bm->deadEnemies, 2);  // two empty slots

    PartyMove(0);
    EXPECT_EQ(enemies[0]->GetCurrentHealth(), 20);
    EXPECT_EQ(bm->movesLeftInTurn, 1);
    PartyMove(1);
    EXPECT_TRUE(enemies[0]->IsDead());
    // The bat answered on the enemies' turn.
    world().StepSeconds(2.0f);
    // One enemy turn has been played and the party is on again.
    EXPECT_EQ(ai->turnsPlayed, 1);
    EXPECT_TRUE(bm->isFriendlyTurn);
    EXPECT_EQ(party[0]->GetCurrentHealth(), 90);

    FightToTheEnd();
    EXPECT_TRUE(bm->GetIsGameOver());
    // The win is announced exactly once, and the loss not at all.
    EXPECT_EQ(outcome->earnings, 1);
    EXPECT_EQ(outcome->lost, 0);
    EXPECT_EQ(party[0]->GetBattlesSurvived(), 0);  // the player never counts battles survived
}

// Goes through the states in which the player's screen may give a command. A refused command
// returns false and must leave the turn as it was.
TEST_F(BattleFlow, ThePlayersScreenCommandsOnlyTheMembersThatWait) {
    auto* strike = Keep(Strike("Swing"));
    Party({{"Hero", {100, 1, 0, 0}}, {"Mate", {100, 1, 0, 0}}}, strike);
    Enemies({{"Slime", {50, 1, 0, 0}}}, strike);
    EXPECT_EQ(bm->GetTurnOwner(), BattleTurnOwner::BUSY);  // not begun
    Begin();
    EXPECT_EQ(bm->GetTurnOwner(), BattleTurnOwner::PARTY_COMMAND);
    // Empty slots are left out, and members are listed in slot order.
    EXPECT_EQ(bm->MembersAwaitingCommand(), (std::vector<Friendly*>{party[0], party[1]}));
    EXPECT_FALSE(bm->CommandMember(party[2], 0, enemies[0]));  // an empty slot
    EXPECT_FALSE(bm->CommandMember(party[0], 3, enemies[0]));  // no such ability
    ASSERT_TRUE(bm->CommandMember(party[0], 0, enemies[0]));
    EXPECT_EQ(bm->GetTurnOwner(), BattleTurnOwner::BUSY);
    EXPECT_FALSE(bm->CommandMember(party[1], 0, enemies[0]));  // one move plays out at a time
    // Once the swing is over, the hero is off the list and the mate can be commanded.
    world().StepSeconds(SWING.end + 0.05f);
    EXPECT_EQ(bm->MembersAwaitingCommand(), std::vector<Friendly*>{party[1]});
    EXPECT_FALSE(bm->CommandMember(party[0], 0, enemies[0]));  // it has moved
    ASSERT_TRUE(bm->CommandMember(party[1], 0, enemies[0]));
    world().StepSeconds(SWING.end + 0.05f);
    // The second move was the last one owed, so the turn goes to the enemies without a further
    // call.
    EXPECT_EQ(bm->GetTurnOwner(), BattleTurnOwner::ENEMIES);
    EXPECT_TRUE(bm->MembersAwaitingCommand().empty());
    world().StepSeconds(2.0f);
    EXPECT_EQ(bm->GetTurnOwner(), BattleTurnOwner::PARTY_COMMAND);
    // Automatic mode, or a scene without the player's screen, hands the party to the AI.
    bm->ToggleAutoMode();
    EXPECT_EQ(bm->GetTurnOwner(), BattleTurnOwner::PARTY_AUTO);
    EXPECT_FALSE(bm->CommandMember(party[0], 0, enemies[0]));
    bm->ToggleAutoMode();
    // Automatic mode is off again at this point, so the result comes from the missing player
    // control alone.
    bm->playerControlsParty = false;
    EXPECT_EQ(bm->GetTurnOwner(), BattleTurnOwner::PARTY_AUTO);
    EXPECT_TRUE(bm->MembersAwaitingCommand().empty());
}

// Automatic play with the player's screen: the earnings of a won fight close by themselves
// unless they show a level-up, which waits for the player.
class BattleFlowEarnings : public BattleFlow, public testing::WithParamInterface<std::pair<int64_t, bool>> {};

// Each case starts with a different amount of XP and expects the screen either to close by itself
// or to stay open.
TEST_P(BattleFlowEarnings, AutomaticPlayLeavesTheEarningsByItselfUnlessTheyShowALevelUp) {
    const auto [xpBeforeTheFight, leaves] = GetParam();
    // Without this setting a level-up would not be a reason to wait.
    SettingsManager::Instance()->stopAutoForLevelUp = true;
    auto* earnings = engine::GameObject::Create("Earnings", half)->AddComponent<XPGoldManager>();
    // Set before the fight, so that its XP is added on top: from 0 no level is gained, from 40 one
    // is.
    earnings->SetTotalXP(xpBeforeTheFight);
    bm->goldXpManager = earnings;
    auto* strike = Keep(Strike("Swing"));
    // One blow of 60 beats the slime's 50 health, so a single swing decides the fight.
    Party({{"Hero", {100, 60, 0, 0}}}, strike);
    Enemies({{"Slime", {50, 1, 0, 0}}}, strike);
    Begin();
    // No attack is running yet, so the mode changes at once and the AI takes the open turn.
    bm->ToggleAutoMode();
    world().StepSeconds(SWING.end + 0.05f);
    ASSERT_EQ(outcome->earnings, 1);
    // A little longer than the delay, so a screen that is going to close has done so by now.
    world().StepSeconds(BattleManager::AUTO_CONTINUE_DELAY + 0.2f);
    EXPECT_EQ(earnings->CanSkipVictoryScreen(), leaves);
    EXPECT_EQ(outcome->backToGolf, leaves ? 1 : 0);
    // The case that waited is left by hand, which shows that it was held back and not stuck.
    if (!leaves) {
        bm->GoBackToGolfing();  // the earnings' Continue
        EXPECT_EQ(outcome->backToGolf, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(XPBeforeTheFight, BattleFlowEarnings,
                         testing::Values(std::pair<int64_t, bool>{0, true}, std::pair<int64_t, bool>{40, false}));

// The ogre's 40 damage kills the hero with his 30 health in one blow, and the mate with 100 after
// three more. The party's 1 damage cannot win against 1000 health.
TEST_F(BattleFlow, APartyThatFallsLosesAndDeadMembersOweNoMoves) {
    auto* weak = Keep(Strike("Tap", 1.0f));
    auto* strong = Keep(Strike("Crush"));
    Party({{"Hero", {30, 1, 0, 0}}, {"Mate", {100, 1, 0, 0}}}, weak);
    Enemies({{"Ogre", {1000, 40, 0, 0}}}, strong);
    Begin();
    PartyMove(0);
    PartyMove(1);
    world().StepSeconds(2.0f);
    // The ogre struck the hero down: the next party turn owes one move.
    EXPECT_TRUE(party[0]->IsDead());
    EXPECT_EQ(bm->deadFriendlies, 1);
    // Two members less one dead leaves one move, so the turn does not wait for the hero.
    EXPECT_EQ(bm->movesLeftInTurn, 1);
    FightToTheEnd();
    EXPECT_EQ(outcome->lost, 1);
    EXPECT_EQ(outcome->earnings, 0);

    // The next battle of the run keeps the fallen member fallen.
    half->SetActive(false);
    Enemies({{"Slime", {10, 1, 0, 0}}}, strong);
    // By now both members have fallen. The count is put back to one by hand to stand for a run in
    // which only the hero is lost.
    bm->deadFriendlies = 1;
    half->SetActive(true);
    // The moves owed follow from the number of members less the dead count carried over from the
    // last battle.
    EXPECT_EQ(bm->movesLeftInTurn, 1);
}

TEST_F(BattleFlow, TheSameSeedPlaysTheSameFight) {
    // Plays one complete fight from a given seed and returns its log lines. It resets what the
    // last run left behind, so it can be called twice within one test.
    auto run = [this](uint64_t s) {
        seed = s;
        // Existing generators have already moved on in their sequence; clearing them makes each
        // start again from the seed.
        RandomNumber::Instance()->RandomNumberGenerators.clear();
        auto* swing = Keep(Strike("Swing"));
        // Damage between half and one and a half, together with 70 percent accuracy, makes the log
        // depend on chance. With fixed strikes any seed would give the same lines.
        swing->AbilityLowerBound = 0.5f;
        swing->AbilityUpperBound = 1.5f;
        swing->abilityAccuracy = 0.7f;
        Party({{"Hero", {120, 25, 0, 0}}, {"Mate", {90, 20, 0, 0}}}, swing);
        Enemies({{"Slime", {80, 15, 0, 0}}, {"Bat", {60, 20, 0, 0}}, {"Rat", {40, 10, 0, 0}}}, swing);
        battleLog.lines.clear();
        bm->deadFriendlies = 0;
        Begin();
        FightToTheEnd();
        // Switched off, so that the next run's Begin starts a new battle.
        half->SetActive(false);
        return battleLog.lines;
    };
    const std::vector<std::string> first = run(11);
    const std::vector<std::string> again = run(11);
    // Guards against two empty or very short logs that would be equal without proving anything.
    EXPECT_GT(first.size(), 10u);
    EXPECT_EQ(first, again);
}

TEST_F(BattleFlow, ANegativeMoveCountIsLoggedAndTheTurnStillPasses) {
    auto* strike = Keep(Strike("Swing"));
    Party({{"Hero", {1000, 1, 0, 0}}}, strike);
    Enemies({{"Slime", {1000, 1, 0, 0}}}, strike);
    Begin();
    // Puts the count at its limit, so the one event below takes it to -1.
    bm->movesLeftInTurn = 0;
    EventManager::TriggerEvent(AllGameEvents::END_SELECTED_TURN);
    EXPECT_EQ(log().Count(engine::LogType::Error, "Error: Negative moves in turn left!"), 1);
    // The turn changes in spite of the error, so a wrong count does not hang the battle.
    EXPECT_FALSE(bm->isFriendlyTurn);
    EXPECT_EQ(ai->turnsPlayed, 1);
}

TEST_F(BattleFlow, MovesTakeTheirTimeScaledByTheBattleSpeed) {
    auto* strike = Keep(Strike("Swing"));
    Party({{"Hero", {1000, 1, 0, 0}}}, strike);
    Enemies({{"Slime", {1000, 1, 0, 0}}}, strike);
    // Set before the battle begins. A factor of 0.5 halves the times, so a swing lands after half
    // of its usual delay.
    XPGoldDropBoostManager::Instance()->currentBattleSpeedMultiplier = 0.5f;
    Begin();
    ASSERT_TRUE(bm->PerformAbility(party[0], 0, enemies[0]));
    EXPECT_FALSE(bm->PerformAbility(party[0], 0, enemies[0]));  // one move each
    // Stops 0.05 seconds before the shortened impact, and the next step of 0.1 goes just as far
    // beyond it. The two checks enclose the moment of the hit.
    world().StepSeconds(SWING.impact * 0.5f - 0.05f);
    EXPECT_EQ(enemies[0]->GetCurrentHealth(), 1000);
    world().StepSeconds(0.1f);
    EXPECT_EQ(enemies[0]->GetCurrentHealth(), 999);
}

// Healing, ailments and buffs gathered on the golf course are queued on the battle before it
// starts and applied once, about a second in.
TEST_F(BattleFlow, EffectsFromGolfLandASecondIntoTheFight) {
    auto* strike = Keep(Strike("Swing"));
    Party({{"Hero", {999, 333, 0, 0}}}, strike);
    Enemies({{"Slime", {10000, 1, 0, 0}}}, strike);
    // Nearly dead, so the healing has room and is not cut off at full health.
    party[0]->mCurrentHealth = 1;
    bm->GlobalHealing = 0.25f;
    // The sign decides the side: the poison of -20 ends up on the slime and the burn of 10 on the
    // hero.
    bm->GlobalFriendlyAilments = {AilmentData(AilmentTypes::POISON, -20, 1), AilmentData(AilmentTypes::BURN, 10, 2)};
    bm->GlobalFriendlyBuff = {BuffDebuffInfo(2, HiddenStatData(HiddenStat::EVASION, -0.1f)),
                              BuffDebuffInfo(2, HiddenStatData(HiddenStat::EVASION, -0.3f))};
    Begin();
    // Just before the second is up nothing has happened yet; the next step of 0.2 crosses it.
    world().StepSeconds(0.9f);
    EXPECT_EQ(party[0]->GetCurrentHealth(), 1);
    world().StepSeconds(0.2f);
    // A quarter of 999 is 249.75, and the fraction is dropped.
    EXPECT_EQ(party[0]->GetCurrentHealth(), 1 + 249);
    // A fifth of the hero's 333 damage is 66.6, stored as 66.
    EXPECT_EQ(enemies[0]->CurrentEntityAilments[AilmentTypes::POISON].ailmentDamage, 66);
    EXPECT_EQ(party[0]->CurrentEntityAilments[AilmentTypes::BURN].ailmentDamage, 49);  // a tenth of 999 over 2 turns
    // Only the first queued debuff of a stat lands, at half strength as reflection is off.
    EXPECT_FLOAT_EQ(party[0]->CurrentEntityDebuffs[HiddenStat::EVASION].hiddenStatAmount, 0.05f);
    // The queues are emptied once used, so a later battle does not apply them again.
    EXPECT_TRUE(bm->GlobalFriendlyAilments.empty() && bm->GlobalFriendlyBuff.empty());
    EXPECT_EQ(bm->GlobalHealing, 0.0f);
}

// The hero brings in one ailment and one debuff. The cleanse takes both off him and puts weaker
// copies on the enemy, then gives its own buff to the party.
TEST_F(BattleFlow, ACleanseStripsThePartyAndGrantsItsUpgrades) {
    auto* strike = Keep(Strike("Swing"));
    Party({{"Hero", {1000, 150, 0, 0}}, {"Idle", {1000, 0, 0, 0}}}, strike);
    Enemies({{"Slime", {10000, 1, 0, 0}}}, strike);
    party[0]->ApplyAilment(AilmentTypes::BLEED, 20, 3, "Bleed", {});
    party[0]->ApplyDebuff({BuffDebuffInfo(3, HiddenStatData(HiddenStat::ACCURACY, 0.2f))}, false, -1.0f);
    // The payload travels as JSON text, in the form BallAbilityPassableData writes.
    bm->cleanseData = BallAbilityPassableData{{0.5f, -1.0f, 0.0f}}.ToJson();
    Begin();
    world().StepSeconds(1.2f);
    EXPECT_TRUE(party[0]->CurrentEntityAilments.empty());
    EXPECT_TRUE(party[0]->CurrentEntityDebuffs.empty());
    // Half of the hero's bleed of 20.
    EXPECT_EQ(enemies[0]->CurrentEntityAilments[AilmentTypes::BLEED].ailmentDamage, 10);
    // Spread at 0.5: half the party's debuff and half its ailment damage.
    EXPECT_FLOAT_EQ(enemies[0]->CurrentEntityDebuffs[HiddenStat::ACCURACY].hiddenStatAmount, 0.1f);
    EXPECT_FLOAT_EQ(party[0]->CurrentEntityBuffs[HiddenStat::SELF_LIFE_STEAL].hiddenStatAmount, 1.34f);
    // A member without damage gets no life steal rather than a division by zero.
    EXPECT_FALSE(party[1]->HasBuff(HiddenStat::SELF_LIFE_STEAL));
    EXPECT_EQ(battleLog.lines.back(),
              "Ball ability cleanse removed all friendly ailments and debuffs. Applied them all to enemy team. Gained a self lifesteal for 3 turns.");
    // Used up like the other queued effects, so it acts in one battle only.
    EXPECT_EQ(bm->cleanseData, "");
}

// The second strike must cost neither mana nor a move of its own, and it must not set off another
// one.
TEST_F(BattleFlow, ADoubleAttackStrikesAgainForOneMoveAndOnePayment) {
    auto* strike = Keep(Strike("Swing", 1.0f, 4));
    Party({{"Hero", {1000, 10, 100, 0}}}, strike);
    Enemies({{"Slime", {1000, 1, 0, 0}}}, strike);
    // A chance far above 1, so the double attack happens whatever is rolled.
    party[0]->AddToStat(HiddenStat::DOUBLE_ATTACK, 5.0f);
    party[0]->mCurrentMana = 10;
    Begin();
    ASSERT_TRUE(bm->PerformAbility(party[0], 0, enemies[0]));
    // The first strike is over here and the second still under way, which is the one moment at
    // which the record can be seen.
    world().StepSeconds(SWING.end + 0.05f);
    EXPECT_TRUE(bm->isDoubleAttack);  // recorded between the strikes
    EXPECT_EQ(bm->doubleAttackEntityList, std::vector<int>{0});
    world().StepSeconds(SWING.end);
    EXPECT_EQ(enemies[0]->GetCurrentHealth(), 980);  // two strikes, never a third
    // One payment of 4 out of 10 leaves 6; two would have left 2.
    EXPECT_EQ(party[0]->GetCurrentMana(), 6);
    EXPECT_FALSE(bm->isDoubleAttack);
    // Both strikes together used the hero's single move, so the enemies have had one turn.
    EXPECT_EQ(ai->turnsPlayed, 1);
}

TEST_F(BattleFlow, AMemberKilledByAnAilmentAtItsTurnStartGivesUpItsMove) {
    auto* strike = Keep(Strike("Swing"));
    Party({{"Hero", {1000, 1, 0, 0}}, {"Mate", {10, 1, 0, 0}}}, strike);
    Enemies({{"Slime", {1000, 1, 0, 0}}}, strike);
    Begin();
    // Applied after the first turn has started, so it first bites at the start of the next one.
    // Its 50 damage is far more than the mate's 10 health.
    party[1]->ApplyAilment(AilmentTypes::POISON, 50, 2, "Poison", {});
    PartyMove(0);
    PartyMove(1);
    world().StepSeconds(2.0f);  // the enemies' turn, then the party's: the poison kills the mate
    EXPECT_TRUE(party[1]->IsDead());
    EXPECT_TRUE(bm->isFriendlyTurn);
    // The turn was opened for two members, and the death takes one move off it. Otherwise the
    // battle would wait for a dead mate.
    EXPECT_EQ(bm->movesLeftInTurn, 1);
    const int enemyTurns = ai->turnsPlayed;
    PartyMove(0);
    EXPECT_EQ(ai->turnsPlayed, enemyTurns + 1);  // the hero's move was the last one owed
}

// A switch asked for during a swing is put off until the swing ends, so a press can be pending
// while another comes in.
TEST_F(BattleFlow, AutomaticModeSwitchedMidAttackWaitsForTheMoveToEnd) {
    auto* strike = Keep(Strike("Swing"));
    Party({{"Hero", {1000, 1, 0, 0}}, {"Mate", {1000, 1, 0, 0}}}, strike);
    Enemies({{"Slime", {1000, 1, 0, 0}}}, strike);
    Begin();
    // The attack has to be running before the first press, as the mode would change at once
    // without it.
    ASSERT_TRUE(bm->PerformAbility(party[0], 0, enemies[0]));
    bm->ToggleAutoMode();
    EXPECT_FALSE(bm->GetIsAutoMode());
    bm->ToggleAutoMode();  // a second press while one waits switches at once
    EXPECT_TRUE(bm->GetIsAutoMode());
    EXPECT_EQ(ai->turnsPlayed, 1);  // switched on, the AI took the party's turn
    world().StepSeconds(SWING.end + 0.05f);
    EXPECT_FALSE(bm->GetIsAutoMode());  // and the waiting one switches back when the attack ends
}

}  // namespace

namespace {

// A death can also come from the member's own ability and not from an enemy's blow. The battle has
// to notice it and close the fight.
TEST_F(BattleFlow, AMemberThatRotsItselfToDeathIsADeathTheBattleHears) {
    auto* tap = Keep(Strike("Tap", 1.0f));
    Party({{"Hero", {100, 1, 0, 0}}}, tap);
    Enemies({{"Ogre", {1000, 1, 0, 0}}}, tap);
    // Linked by pointer below, so it has to live as long as the fight does; here it lasts until
    // the end of the test.
    Passives rotting;
    rotting.passiveType = PassiveTypes::ROTTING;
    // Triggers at the end of the member's own ability, after the strike has been dealt.
    rotting.CriticalPoints = {PassiveCriticalPointTriggers::ON_AFTER_ABILITY_USED};
    Begin();
    party[0]->LoadPassiveTriggerLinks({&rotting});
    // Less than the 3 health the passive costs, so one move is enough to kill.
    party[0]->mCurrentHealth = 2;
    PartyMove(0);
    // Its own ability's end cost it 3 health: the party is gone and the fight is lost, not stuck.
    EXPECT_TRUE(party[0]->IsDead());
    // The single member is counted as dead, which leaves nobody standing and brings the loss.
    EXPECT_EQ(bm->deadFriendlies, 1);
    EXPECT_EQ(outcome->lost, 1);
}

}  // namespace
