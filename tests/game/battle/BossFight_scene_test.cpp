// Bosses in a fight: the stage thresholds inside a fight, the opening entry of the boss holes, the
// stage change run by the battle, the boss abilities' sequences, lore and the faults settled on the
// way (a move never overwrites a living enemy, a heal never lowers health, a self-kill ends the
// fight).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/battle/AIManager.h"
#include "game/battle/BattleContent.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BossViews.h"
#include "game/battle/EntityLook.h"
#include "game/core/AllGameEvents.h"
#include "game/core/RandomNumber.h"
#include "game/settings/SettingsManager.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/game/battle/BossFixture.h"

using namespace game;
using battle_test::BattleFixture;
using battle_test::Strike;

namespace {

class Counter : public engine::Component {
public:
    int count = 0;
    std::string last;
    void On(const EventPayload& p) {
        ++count;
        // An event without a payload is stored as an empty string, so last cannot tell the two
        // apart.
        last = p.value_or("");
    }
};

/// A lore pop-up read page by page by the test.
class FakeLore : public BossLoreView {
public:
    int shown = 0;
    bool open = false;
    void ShowLore(const BossLoreTransitionText&, engine::Vector3) override {
        ++shown;
        open = true;
    }
    // Complete means not open, so the view also reports complete before anything was shown. Tests
    // turn the last page by setting open to false.
    bool IsComplete() const override { return !open; }
    void Close() override { open = false; }
};

// Runs real fights in simulated time. A test fills the party, builds a boss, sets the line-up and
// then calls Begin, which activates the battle; that order matters because the opening turn is
// decided on activation. Afterwards the test commands party members and steps the world until the
// state it waits for appears.
class BossFight : public BattleFixture {
protected:
    engine::GameObject* half = nullptr;
    BattleManager* bm = nullptr;
    AIManager* ai = nullptr;
    std::vector<Friendly*> party;
    std::vector<Enemy*> enemies;
    BattleWeapon partyWeapon;
    // Boss() hands out this weapon's address, so it is a member and lasts as long as the bosses
    // using it.
    EnemyWeapon bossWeapon;
    battle_test::BossAssets bosses;
    std::array<LoreSpeechBubbleCompletion, 2> lore{};

    void SetUp() override {
        BattleFixture::SetUp();
        // Each stream gets its own seed from its name, fixed from run to run. std::hash differs
        // between standard libraries, so the tests should not rely on exact rolls.
        RandomNumber::SetSeedSource([](const std::string& key) { return std::hash<std::string>{}(key) ^ 11u; });
        testing_support::MakeObjectWith<SettingsManager>("Settings");
        half = engine::GameObject::Create("Battle");
        half->SetActive(false);
        bm = half->AddComponent<BattleManager>();
        bm->battleLog = &battleLog;
        // Party members wait for CommandMember, so a test decides when the party's turn is spent.
        bm->playerControlsParty = true;
        bm->SetBattleLoreCourseData(lore);
        ai = half->AddComponent<AIManager>();
        // Manager and AI point at each other, and both links must be set before the battle is
        // activated.
        ai->bm = bm;
        bm->aiManager = ai;
        BuildSlots(half, bm, party, enemies);
        bossWeapon.Abilities = {WeaponNormalAbilitiesAndWeights{Keep(Strike("Poke", 1.0f)), "", AdditiveWeights::NONE}};
    }
    void TearDown() override {
        RandomNumber::SetSeedSource({});
        BattleFixture::TearDown();
    }

    /// Party slots from (name, stats) pairs; every member strikes with `power`.
    void Party(const std::vector<std::pair<std::string, Stats>>& members, float power = 1.0f) {
        partyWeapon.Abilities = {WeaponNormalAbilitiesAndWeights{Keep(Strike("Swing", power)), "", AdditiveWeights::NONE}};
        for (size_t i = 0; i < members.size(); ++i) bm->PlayerPartySO[i] = Asset(members[i].first, members[i].second);
        // The assets go in before the party is set up from them, and the weapons come last, onto
        // the slots that set-up has filled.
        bm->SetUpPlayerParty(1);
        for (Friendly* f : party) f->SetWeapon(partyWeapon);
    }
    // One threshold per stage, as a share of full health: with the default 1000, 0.5 means 500.
    // The hard flags run parallel to the thresholds, and leaving them out gives soft ones.
    BossObject* Boss(const std::vector<float>& thresholds, const std::vector<bool>& hard = {}, int health = 1000) {
        return bosses.Boss("Lord", health, 10, thresholds, hard, &bossWeapon);
    }
    /// The line-up: the boss in slot 0, then the given others; levels 0.
    void LineUp(std::vector<const EntityObject*> line) {
        bm->enemyLineUp = std::move(line);
        // Levels are read alongside the line-up, so both lists are kept the same length.
        bm->enemyLevels.assign(bm->enemyLineUp.size(), 0);
    }
    void Begin(int hole = 3, bool holeBattle = false) {
        // The hole and the kind of battle must be known before activation, since together they
        // decide whether the boss opens the fight.
        bm->SetCurrentHole(hole);
        bm->isBossFight = holeBattle;
        half->SetActive(true);
    }
    // Counts from the moment it is called, so call it after any events that should not count.
    // Called inside a loop, it gives each pass a new counter starting at zero.
    Counter* Hear(const char* name) {
        auto* c = testing_support::MakeObjectWith<Counter>(std::string("Heard ") + name);
        EventManager::StartListening(name, EventHandler::Of(c, &Counter::On));
        return c;
    }
    template <class F> bool RunUntil(F done, float seconds) {
        // The condition is tested before each step, so one that already holds costs no time, and
        // once more at the end, so one met by the last step still counts.
        for (float t = 0.0f; t < seconds; t += 0.05f) {
            if (done()) return true;
            world().StepSeconds(0.05f);
        }
        return done();
    }
    bool PartysTurn(float seconds = 10.0f) {
        // The party's turn counts as begun once no boss entry or exit is still running. If it is
        // already the party's turn this returns at once, so a test that needs a new turn must
        // first see the old one end.
        return RunUntil([&] { return bm->isFriendlyTurn && !bm->bossUsingExitAbility && !bm->bossUsingEntryAbility; }, seconds);
    }
    bool Logged(const std::string& text) const {
        for (const auto& l : battleLog.lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(BossFight, AHardThresholdMidTurnPinsHealthEndsThePartysTurnAndGivesItAFreshOne) {
    Party({{"Hero", {5000, 600, 0, 0}}, {"Mate", {5000, 600, 0, 0}}});
    BossObject* boss = Boss({0.5f, 0.0f}, {true, false});
    LineUp({boss});
    Begin();
    // The hit would take well over 500 of the boss's 1000 health, so without the pin he would drop
    // below the threshold.
    ASSERT_TRUE(bm->CommandMember(party[0], 0, enemies[0]));
    // actualBossStage moves with the hit itself, while GetBossStageIndex follows once the battle
    // has carried out the change.
    ASSERT_TRUE(RunUntil([&] { return enemies[0]->actualBossStage == 1; }, 2.0f));
    EXPECT_EQ(enemies[0]->GetCurrentHealth(), 500) << "pinned at the threshold";
    ASSERT_TRUE(PartysTurn());
    EXPECT_EQ(enemies[0]->GetBossStageIndex(), 1);
    EXPECT_FALSE(enemies[0]->justTransitionedHardThreshold);
    // Both moves are back: Hero's, which was spent on the hit, and Mate's, which was never used.
    EXPECT_EQ(bm->movesLeftInTurn, 2) << "a fresh turn, the member that had not acted included";
    EXPECT_FALSE(party[0]->IsAbilityUsed());
    EXPECT_EQ(party[0]->GetCurrentHealth(), 5000) << "the change was the enemies' move: they did not strike";
    // The turn is cut short while a move is still resolving, so this makes sure that move is not
    // subtracted from an already emptied count.
    EXPECT_EQ(log().Count(engine::LogType::Error, "Error: Negative moves in turn left!"), 0);
}

TEST_F(BossFight, ASoftThresholdWaitsForTheEnemiesTurnWhichTheChangeTakesWhole) {
    Party({{"Hero", {5000, 600, 0, 0}}});
    BossObject* boss = Boss({0.5f, 0.2f, 0.0f});
    LineUp({boss});
    Begin(8, true);
    // A hole battle on hole 8 opens on the enemies' side, so the party cannot be commanded until
    // that has passed.
    ASSERT_TRUE(PartysTurn());
    Counter* transitions = Hear(AllGameEvents::BOSS_EXIT_TRANSITION);
    ASSERT_TRUE(bm->CommandMember(party[0], 0, enemies[0]));
    ASSERT_TRUE(RunUntil([&] { return enemies[0]->actualBossStage == 1; }, 3.0f)) << "the hit lands";
    // The same hit as in the hard case, but health falls freely here. It must stay above 0.2 as
    // well, or the boss would pass a second threshold at once.
    const float share = static_cast<float>(enemies[0]->GetCurrentHealth()) / 1000.0f;
    EXPECT_GT(share, 0.2f);
    EXPECT_LE(share, 0.5f) << "health is left where the hit put it";
    // The hit has marked the new stage, but the boss still fights in the old one until the
    // enemies' turn.
    EXPECT_EQ(enemies[0]->GetBossStageIndex(), 0);
    EXPECT_EQ(transitions->count, 0) << "a soft threshold raises nothing from the damage";
    ASSERT_TRUE(RunUntil([&] { return transitions->count == 1; }, 5.0f));
    ASSERT_TRUE(PartysTurn());
    EXPECT_EQ(transitions->count, 1);
    EXPECT_EQ(transitions->last, "true") << "the AI starts the change as the enemies' turn begins";
    EXPECT_EQ(enemies[0]->GetBossStageIndex(), 1);
    EXPECT_EQ(party[0]->GetCurrentHealth(), 5000) << "the enemies did not act in that turn";
}

TEST_F(BossFight, TheBossHolesHoleBattleOpensWithTheBossEntryAsTheEnemiesOneMove) {
    struct Case { int hole; bool holeBattle; bool entry; };
    // The entry needs both a boss hole (index 8 or 17) and the hole battle. The last two cases
    // each meet one condition and must open with the party.
    for (const Case& c : {Case{8, true, true}, Case{17, true, true}, Case{8, false, false}, Case{3, true, false}}) {
        auto* barrier = bosses.Ability<BarrierBossAbility>();
        barrier->BarrierPercent = 0.25f;
        BossObject* boss = Boss({0.0f});
        // The entry ability is set in all the cases, so a missing shield shows that the opening
        // was skipped and not that there was nothing to use.
        boss->BossesStages[0].EntryAbility = barrier;
        Party({{"Hero", {5000, 1, 0, 0}}});
        LineUp({boss});
        Begin(c.hole, c.holeBattle);
        EXPECT_EQ(bm->isFriendlyTurn, !c.entry) << c.hole;
        if (c.entry) {
            // The opening counts as a single enemy move, after which the turn passes to the party.
            EXPECT_EQ(bm->movesLeftInTurn, 1) << c.hole;
            ASSERT_TRUE(PartysTurn()) << c.hole;
            EXPECT_EQ(bm->movesLeftInTurn, 1) << "the party's own turn follows";
        }
        // A quarter of 1000 health gives a shield of 250, for the current and the maximum value
        // alike.
        EXPECT_EQ(enemies[0]->GetCurrentShield(), c.entry ? 250 : 0) << c.hole;
        EXPECT_EQ(enemies[0]->mMaxShield, c.entry ? 250 : 0) << c.hole;
        half->SetActive(false);
        // The loop reuses one battle. It is switched off and the flag cleared so that the next
        // pass sets up its party and line-up anew.
        bm->partyIsSetUp = false;
    }
}

TEST_F(BossFight, AMovementGoesOnlyToAFreeSlotAndNeverOverwritesALivingEnemy) {
    // Guard stands in slot 1, so the first pass aims at a taken slot and the second at a free one.
    for (int slot : {1, 2}) {
        auto* move = bosses.Ability<MovementBossAbility>();
        move->NewPositionToMove = slot;
        BossObject* boss = Boss({0.0f});
        boss->BossesStages[0].EntryAbility = move;
        Party({{"Hero", {5000, 1, 0, 0}}});
        LineUp({boss, Asset("Guard", {300, 1, 0, 0})});
        Begin(8, true);
        ASSERT_TRUE(PartysTurn()) << slot;
        if (slot == 1) {
            EXPECT_EQ(enemies[0]->GetEntityObject(), boss) << "the boss stays where it was";
            EXPECT_EQ(enemies[1]->GetEntityName(), "Guard");
            EXPECT_EQ(enemies[1]->GetCurrentHealth(), 300) << "the living enemy is untouched";
            EXPECT_EQ(log().Count(engine::LogType::Error, "Error: Lord cannot move to position 1: the slot is taken"), 1);
        } else {
            EXPECT_EQ(enemies[2]->GetEntityObject(), boss);
            EXPECT_EQ(enemies[2]->GetCurrentHealth(), 1000);
            EXPECT_TRUE(enemies[0]->IsDead()) << "the old slot is empty";
            // The slot left behind must hold no entity as well as count as dead, or the boss would
            // appear in two places.
            EXPECT_EQ(enemies[0]->GetEntityObject(), nullptr);
            EXPECT_EQ(enemies[1]->GetCurrentHealth(), 300);
            EXPECT_TRUE(Logged("Moved to position 2."));
        }
        // Found by what he is and not by slot, so the lookup gives the same boss whether or not he
        // moved.
        EXPECT_EQ(bm->FirstBoss()->GetEntityObject(), boss);
        half->SetActive(false);
        bm->partyIsSetUp = false;
    }
}

TEST_F(BossFight, HealSelfSetsHealthToItsShareButNeverLowersIt) {
    struct Case { float share; int expected; };
    // The hard threshold pins the boss at 500 before the heal. A share of 0.8 raises him to 800
    // and shows 300; a share of 0.3 would mean 300, so he stays at 500 and the text shows 0.
    for (const Case& c : {Case{0.8f, 800}, Case{0.3f, 500}}) {
        auto* heal = bosses.Ability<HealSelfBossAbility>();
        heal->percentHealthReturned = c.share;
        BossObject* boss = Boss({0.5f, 0.0f}, {true, false});
        // Placed on the second stage, so the heal runs as the entry that follows the hard change.
        boss->BossesStages[1].EntryAbility = heal;
        Party({{"Hero", {5000, 600, 0, 0}}});
        LineUp({boss});
        Begin();
        ASSERT_TRUE(bm->CommandMember(party[0], 0, enemies[0]));
        // The stage index alone changes too early; the entry must also have finished before health
        // is read.
        ASSERT_TRUE(RunUntil([&] { return enemies[0]->GetBossStageIndex() == 1 && bm->isFriendlyTurn && !bm->bossUsingEntryAbility; }, 10.0f));
        EXPECT_EQ(enemies[0]->GetCurrentHealth(), c.expected) << c.share;
        EXPECT_TRUE(texts.Has(CombatTextTypes::HEAL, std::to_string(c.expected - 500))) << c.share;
        half->SetActive(false);
        bm->partyIsSetUp = false;
    }
}

TEST_F(BossFight, AChargeOfThreeTurnsCountsDownAndReleasesFreeOnTheFourthAction) {
    auto* quake = Keep(Strike("Quake", 1.0f, 50));
    auto* charge = bosses.Ability<ChargeUpBossAbility>();
    charge->NumberOfTurnsToCharge = 3;
    charge->AbilityToUseAfterCharge.Ability = quake;
    BossObject* boss = Boss({0.0f});
    boss->BossesStages[0].EntryAbility = charge;
    boss->BossesStages[0].BossStageAbilities = {charge};
    // A power of 0 lets the party pass its turns without wearing the boss down.
    Party({{"Hero", {5000, 1, 0, 0}}}, 0.0f);
    LineUp({boss});
    Begin(8, true);
    ASSERT_TRUE(PartysTurn());
    EXPECT_EQ(enemies[0]->GetNumberOfChargeTurnsLeft(), 3) << "the entry started the charge";
    // The entry was the boss's first action and left 3 turns. His next two actions log 2 and 1
    // turns left, and the one after releases the ability, so the party is first hurt in the third
    // pass.
    for (int turn = 1; turn <= 3; ++turn) {
        ASSERT_TRUE(bm->CommandMember(party[0], 0, enemies[0])) << turn;
        // Waits for the party's turn to end first; otherwise PartysTurn would be satisfied by the
        // turn still in progress.
        ASSERT_TRUE(RunUntil([&] { return !bm->isFriendlyTurn; }, 3.0f)) << turn;
        ASSERT_TRUE(PartysTurn()) << turn;
        if (turn == 1) {
            EXPECT_TRUE(Logged("will be used in 2 turns."));
        }
        if (turn == 2) {
            EXPECT_TRUE(Logged("will be used in 1 turn."));
        }
        // Compares two truths, so damage in pass 1 or 2 fails just as missing damage in pass 3
        // does.
        EXPECT_EQ(party[0]->GetCurrentHealth() < 5000, turn == 3) << "released on the boss's fourth action, turn " << turn;
    }
    // -1 means that no charge is running and no ability is queued, which differs from a charge
    // with 0 turns left.
    EXPECT_EQ(enemies[0]->GetNumberOfChargeTurnsLeft(), -1);
    EXPECT_EQ(enemies[0]->GetNextAbilityIndex(), -1);
    EXPECT_EQ(enemies[0]->GetCurrentMana(), 0) << "a charged release costs no mana";
}

TEST_F(BossFight, ASummonFillsTheAlliesItsEntriesNameAndListsThem) {
    EnemyObject* a = bosses.Boss("Imp", 100, 1, {0.0f}, {}, &bossWeapon);
    EnemyObject* b = bosses.Boss("Bat", 100, 1, {0.0f}, {}, &bossWeapon);
    auto* summon = bosses.Ability<GruntSummoningBossAbility>();
    summon->GruntsToSpawn[0].isBoss = true;
    // Entry i fills slot i: 1 brings Imp, 2 is left empty and 3 brings Bat, while entry 0 stands
    // for the boss himself. One candidate per entry leaves nothing to chance.
    summon->GruntsToSpawn[1].EnemyLocationChanges = {a};
    summon->GruntsToSpawn[3].EnemyLocationChanges = {b};
    for (auto& g : summon->GruntsToSpawn) g.minLevel = g.maxLevel = 0;
    BossObject* boss = Boss({0.0f});
    boss->BossesStages[0].EntryAbility = summon;
    Party({{"Hero", {5000, 1, 0, 0}}});
    LineUp({boss});
    Begin(8, true);
    ASSERT_TRUE(PartysTurn());
    EXPECT_EQ(enemies[1]->GetEntityName(), "Imp");
    EXPECT_TRUE(enemies[1]->isGrunt);
    EXPECT_EQ(enemies[2]->GetEntityObject(), nullptr) << "an empty entry fills nothing but takes its ally";
    EXPECT_EQ(enemies[3]->GetEntityName(), "Bat");
    // Of the four slots, the boss, Imp and Bat are filled, so the one left empty is counted as
    // dead.
    EXPECT_EQ(bm->deadEnemies, 1);
    EXPECT_TRUE(Logged("Spawned <color=#FDFF71>Imp, and Bat</color>."));
}

TEST_F(BossFight, EntryLoreShowsAsTheSettingSaysAndTheEntryWaitsForIt) {
    struct Case { BossLoreViewing setting; bool recorded; bool shown; };
    // FIRST shows the text only while it is unrecorded, EVERY ignores the record, and NEVER shows
    // nothing even when it is unread.
    for (const Case& c : {Case{BossLoreViewing::FIRST, false, true}, Case{BossLoreViewing::FIRST, true, false},
                          Case{BossLoreViewing::EVERY, true, true}, Case{BossLoreViewing::NEVER, false, false}}) {
        FakeLore pop;
        bm->lorePopUp = &pop;
        SettingsManager::Instance()->loreViewing = c.setting;
        // The manager holds a pointer to this array, so changing it here is enough. An empty list
        // counts as not yet read.
        lore[0].TextCompletion = c.recorded ? std::vector<bool>{true, false} : std::vector<bool>{};
        Counter* marks = Hear(AllGameEvents::BOSS_LORE_COMPLETED);
        BossObject* boss = Boss({0.0f});
        boss->BossesStages[0].EntryTransitionText = BossLoreTransitionText{{}, {}, {"Turn back."}, nullptr};
        Party({{"Hero", {5000, 1, 0, 0}}});
        LineUp({boss});
        Begin(8, true);
        // One second is enough for an entry without text to finish, and for one with text to reach
        // the pop-up and stop there.
        world().StepSeconds(1.0f);
        EXPECT_EQ(pop.shown, c.shown ? 1 : 0);
        EXPECT_EQ(bm->isFriendlyTurn, !c.shown) << "the entry waits while the text is open";
        pop.open = false;
        ASSERT_TRUE(PartysTurn());
        EXPECT_EQ(marks->count, 1) << "the mark is raised whether or not the text was shown";
        // The payload is JSON: loreIndex 0 is the entry text, and bossIndex 0 matches the record
        // in lore[0] set above.
        EXPECT_EQ(nlohmann::json::parse(marks->last).at("loreIndex").get<int>(), 0);
        EXPECT_EQ(nlohmann::json::parse(marks->last).at("bossIndex").get<int>(), 0);
        half->SetActive(false);
        bm->partyIsSetUp = false;
        // The pop-up lives in this pass, so the manager must let go of it before it is destroyed.
        bm->lorePopUp = nullptr;
    }
}

TEST_F(BossFight, ARottingSelfKillOnTheLastStageEndsTheFight) {
    Passives rotting;
    rotting.passiveType = PassiveTypes::ROTTING;
    // The passive acts after its owner has used an ability, so the boss has to take his own turn
    // to die from it.
    rotting.CriticalPoints = {PassiveCriticalPointTriggers::ON_AFTER_ABILITY_USED};
    BossObject* boss = Boss({0.0f}, {}, 1000);
    boss->BossesStages[0].StagePassives = {&rotting};
    Party({{"Hero", {5000, 1, 0, 0}}}, 0.0f);
    LineUp({boss});
    Begin();
    // 10 of 1000 health is little enough for one tick to kill. As the party strikes with power 0,
    // the death has to come from the passive.
    enemies[0]->mCurrentHealth = 10;
    Counter* deaths = Hear(AllGameEvents::ENTITY_DEATH);
    Counter* won = Hear(AllGameEvents::DISPLAY_GOLD_XP);
    ASSERT_TRUE(bm->CommandMember(party[0], 0, enemies[0]));
    ASSERT_TRUE(RunUntil([&] { return bm->GetIsGameOver(); }, 10.0f)) << "the self-kill must not leave the fight waiting";
    EXPECT_EQ(deaths->count, 1);
    // This event spells its flag with a capital, unlike the lower-case "true" of the boss
    // transition, so a listener has to compare the exact text.
    EXPECT_EQ(deaths->last, "False");
    EXPECT_EQ(won->count, 1);
}

TEST_F(BossFight, AWonHoleBattleClearsThePartysDebuffsAsTheLordsStageSaysAndWaitsForHisLastWords) {
    for (bool clears : {true, false}) {
        SCOPED_TRACE(clears ? "stage clears debuffs" : "stage keeps them");
        FakeLore pop;
        bm->lorePopUp = &pop;
        SettingsManager::Instance()->loreViewing = BossLoreViewing::EVERY;
        BossObject* boss = Boss({0.0f}, {}, 1000);
        // The boss has a single stage, so the stage he dies in is the one whose flag and exit text
        // apply.
        boss->BossesStages[0].RemoveFriendlyDebuffsOnExit = clears;
        boss->BossesStages[0].ExitTransitionText = BossLoreTransitionText{{}, {}, {"He falls."}, nullptr};
        Party({{"Hero", {5000, 600, 0, 0}}});
        LineUp({boss});
        Begin(3, true);
        // Applied after Begin and lasting 3 turns, so it cannot simply run out before the winning
        // hit; if it is gone, the stage cleared it.
        party[0]->ApplyDebuff({BuffDebuffInfo(3, {HiddenStat::ACCURACY, 0.1f})}, false, 1.0f);
        ASSERT_TRUE(party[0]->HasDebuff(HiddenStat::ACCURACY));
        enemies[0]->mCurrentHealth = 10;
        Counter* back = Hear(AllGameEvents::GAME_TRANSITION);
        ASSERT_TRUE(bm->CommandMember(party[0], 0, enemies[0]));
        // Both conditions are needed, as the text may open a little after the fight is decided.
        ASSERT_TRUE(RunUntil([&] { return bm->GetIsGameOver() && pop.open; }, 10.0f)) << "won, and his fall is told";
        EXPECT_EQ(party[0]->HasDebuff(HiddenStat::ACCURACY), !clears);
        bm->GoBackToGolfing();
        EXPECT_EQ(back->count, 0) << "Continue waits while his last words show";
        pop.open = false;
        // The refused call is not remembered: Continue has to be pressed again once the text is
        // closed, and then raises the event once.
        bm->GoBackToGolfing();
        EXPECT_EQ(back->count, 1);
        // Hero's attack may still be playing after the win, so it is left to finish before the
        // battle is switched off.
        ASSERT_TRUE(RunUntil([&] { return !party[0]->GetIsAttacking(); }, 5.0f));
        half->SetActive(false);
        bm->partyIsSetUp = false;
        bm->lorePopUp = nullptr;
    }
}

/// A slot's look that only records the changes of form it is asked to play.
class FormChangeLook : public EntityLook {
public:
    // Holds the length of each change asked for, so an empty list means that none was played.
    std::vector<float> changes;
    void PlayAttackMotion(Entity&, const AttackTimeline&, float) override {}
    void LaunchProjectiles(Entity&, float, bool) override {}
    float StartOrbs(engine::Color, const std::vector<Entity*>&) override { return 0.0f; }
    void StopOrbs() override {}
    void Flash(engine::Color) override {}
    engine::Vector3 HitPoint(bool) const override { return {}; }
    void PlayFormChange(float seconds) override { changes.push_back(seconds); }
};

TEST_F(BossFight, AChangeOfFormIsPlayedAndShowsTheNewFormFromHalfWayUnlessAlreadyShown) {
    // Declared outside the loop because each pass's boss stage and ability keep its address.
    EnemyObject champion;
    champion.id = "Champion";
    champion.EntityName = "Champion";
    for (bool alreadyShown : {false, true}) {
        SCOPED_TRACE(alreadyShown ? "already in that form" : "a new form");
        BossObject* boss = Boss({0.5f, 0.0f});
        boss->BossesStages[1].CurrentEnemyReference = &champion;
        auto* change = bosses.Ability<ReplacementBossAbility>();
        change->EnemyToSwap = &champion;
        Party({{"Hero", {5000, 1, 0, 0}}});
        LineUp({boss});
        Begin();
        Enemy* lord = enemies[0];
        FormChangeLook look;
        lord->look = &look;
        // Set directly and not by damage, so the ability can be tested without a hit or a turn
        // around it.
        lord->actualBossStage = 1;
        if (alreadyShown) lord->InitDifferentVisualEntity(&champion);
        Counter* ends = Hear(AllGameEvents::END_SELECTED_TURN);
        lord->HandleBossAbility(*change, bm);
        // The extra 0.1 seconds carry over into the steps below: after them the change is 0.1
        // seconds in, then just past half-way, then just past its end.
        world().StepSeconds(Enemy::BOSS_STEP_WAIT + Enemy::REPLACEMENT_EXTRA_WAIT + 0.1f);
        if (!alreadyShown) {
            ASSERT_EQ(look.changes, std::vector<float>{Enemy::FORM_CHANGE_SECONDS});
            EXPECT_EQ(lord->GetEntityName(), "Lord") << "the old form while it shrinks";
            world().StepSeconds(Enemy::FORM_CHANGE_SECONDS * 0.5f);
            EXPECT_EQ(lord->GetEntityName(), "Champion") << "the new form from half-way";
            // Ending the move at half-way would let the next turn begin while the boss is still
            // growing back.
            EXPECT_EQ(ends->count, 0) << "the move lasts until the new form has grown back";
            world().StepSeconds(Enemy::FORM_CHANGE_SECONDS * 0.5f);
        } else {
            EXPECT_TRUE(look.changes.empty());
        }
        EXPECT_EQ(lord->GetEntityName(), "Champion");
        // Without a change to play, the move ends as soon as the waits are over, and it still has
        // to end exactly once.
        EXPECT_EQ(ends->count, 1);
        // The look lives in this pass while the slot lives on, so the link is cut before the look
        // is destroyed.
        lord->look = nullptr;
        half->SetActive(false);
        bm->partyIsSetUp = false;
    }
}

}  // namespace
