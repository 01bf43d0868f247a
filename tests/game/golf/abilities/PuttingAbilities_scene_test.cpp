/*
 * Plays putting abilities through real shots on the hole that the AbilityHole fixture builds, and
 * checks their effect on the ball, the course, the ability bar and the events sent. The usual path
 * is Make with the equipped abilities, Begin, Listen for events, Use by slot, Shoot, then stepping
 * until the ball rests. Listeners are attached after Begin and before Use, so their counts start
 * with the use itself. Rewards that depend on what the ball passed or hit are read only after the
 * rest, since that is when they are paid out. Tests that loop over cases take their listener off
 * and leave the scene before the next Make.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/GameColors.h"
#include "game/golf/ObstacleTriggerCallback.h"
#include "game/golf/abilities/EnhancedBattleAbilityEvent.h"
#include "game/progression/PlayerProgressData.h"
#include "tests/game/golf/abilities/AbilityHoleFixture.h"

using namespace ability_test;
namespace ev = game::AllGameEvents;

namespace {

// Walls stand at 30% and 50% of the way to the cup, one on each layer the ghost ignores, so one
// putt covers both layers and a second, plain putt proves that the collisions are back.
TEST_F(AbilityHole, GhostPuttPassesWallsOnLayers9And15AndTheyStopTheBallAgainAfter) {
    Make({Equip::Of(Ability::GHOST_PUTT)});
    Begin();
    const float distance = Along(hole->GetHolePosition());
    // Keeps the two walls apart: at a distance of 4 they stand at 1.2 and 2.0, and a shorter hole
    // would crowd them.
    ASSERT_GT(distance, 4.0f);
    WallAcross(distance * 0.3f, 9);
    WallAcross(distance * 0.5f, 15);
    StepFrames(2);

    Use(0);
    // The ignore setting belongs to a pair of layers and not to this ball, which is why it has to
    // be undone once the shot is over.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(8, 15));
    Shoot(6.0f);
    float furthest = 0.0f;
    // At most 600 steps, so a ball that never settles fails the checks below instead of hanging
    // the run. The furthest point is kept because the ball may roll back before it rests.
    for (int i = 0; i < 600 && ball->golfStatusFlag == Status::MID_SHOT; ++i) {
        Step();
        furthest = std::max(furthest, Along(ball->transform()->position()));
    }
    EXPECT_GT(furthest, distance * 0.5f + 0.3f) << "the ball went through both walls";
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(8, 15));

    // The same putt from the tee without the ability stops at the first wall.
    ball->transform()->SetPosition(Tee());
    // The transform and the rigid body each hold a position, so both go back to the tee; moving
    // one alone could leave the two in disagreement when the next step runs.
    ball->rb->SetPosition(Tee());
    ball->ZeroOutVelocity();
    // The ghost putt may have ended in the cup, so both hole flags are cleared along with the
    // status before ResetShoot arms the second putt.
    ball->isInHole = false;
    ball->finishedHole = false;
    ball->golfStatusFlag = Status::PRE_SHOT;
    putt->ResetShoot();
    StepFrames(2);
    Shoot(6.0f);
    furthest = 0.0f;
    for (int i = 0; i < 600 && ball->golfStatusFlag == Status::MID_SHOT; ++i) {
        Step();
        furthest = std::max(furthest, Along(ball->transform()->position()));
    }
    EXPECT_LT(furthest, distance * 0.3f);
}

}  // namespace

namespace {

using game::BallAbility;
using Eat = BallAbility::EnhancedAbilityType;

// EXPECT is used because gtest's ASSERT macros cannot return from a function with a result. After
// a failed parse the test therefore goes on with whatever the event holds, and the text is printed
// with the failure.
game::EnhancedBattleAbilityEvent Parse(const std::string& text) {
    game::EnhancedBattleAbilityEvent e;
    EXPECT_TRUE(game::EnhancedBattleAbilityEvent::FromJson(text, e)) << text;
    return e;
}

// Upgrade 0 is the countdown in seconds, and upgrade 1 turns on sand trap skipping simply by being
// set, even to 0. The crunch has to start at use, end by its own clock during the roll, and still
// pay for the trap at rest.
TEST_F(AbilityHole, TimeCrunchHoldsObstaclesWhileSetAndCreditsTheSandTrapAtRest) {
    Make({Equip::Of(Ability::TIME_CRUNCH, Disable::AFTER_HOLE).Up(0, 1.0f).Up(1, 0.0f)});
    course->frozen = 14;
    Begin();
    Heard* crunch = Listen(ev::START_TIME_CRUNCH);
    Heard* parDown = Listen(ev::GOLF_PAR_DOWN);
    Use(0);
    EXPECT_EQ(crunch->count(), 1);
    EXPECT_TRUE(course->timeCrunch) << "set at use, before the shot";
    EXPECT_TRUE(ball->skipOverSandTraps);
    Shoot(3.0f);
    StepFrames(20);
    EXPECT_TRUE(course->timeCrunch);
    // Reports the trap by hand, so the credit does not depend on the ball's path. The argument
    // true marks a sand trap.
    abilities->IncrementObstaclesPassedThrough(true);  // the probe passed a sand trap
    // The 1 s countdown ends the crunch while the ball still rolls.
    StepFrames(60);
    EXPECT_FALSE(course->timeCrunch);
    EXPECT_FALSE(ball->skipOverSandTraps);
    ASSERT_TRUE(UntilRest());
    // The stroke adds one and the trap takes one away: 0 + 1 - 1 = 0.
    EXPECT_EQ(ball->shotCount, 0) << "the sand trap passed takes one stroke back";
    EXPECT_EQ(parDown->count(), 1);
    EXPECT_TRUE(course->bonuses.empty()) << "no loot upgrade, no bonus";
}

// Only the loot upgrade is set here. Of 14 frozen obstacles 10 count, so each bonus is 10 x 0.05 =
// 0.5 and not 0.7. The trap reported below earns nothing, because upgrade 1 is absent.
TEST_F(AbilityHole, TimeCrunchLootUpgradeCountsAtMostTenFrozenObstaclesAndNoTrapWithoutSkipping) {
    Make({Equip::Of(Ability::TIME_CRUNCH, Disable::AFTER_HOLE).Up(2, 0.05f)});
    course->frozen = 14;
    Begin();
    Heard* parDown = Listen(ev::GOLF_PAR_DOWN);
    Use(0);
    EXPECT_FALSE(ball->skipOverSandTraps);
    Shoot(3.0f);
    abilities->IncrementObstaclesPassedThrough(true);
    ASSERT_TRUE(UntilRest());
    EXPECT_FALSE(course->timeCrunch);
    EXPECT_EQ(parDown->count(), 0);
    // Asserted before indexing, as the checks below read both entries: item find comes first, then
    // rarity.
    ASSERT_EQ(course->bonuses.size(), 2u);
    EXPECT_EQ(course->bonuses[0].first, game::MiscAlterationTypes::ITEM_FIND);
    EXPECT_EQ(course->bonuses[1].first, game::MiscAlterationTypes::ITEM_RARITY);
    EXPECT_FLOAT_EQ(course->bonuses[0].second, 0.5f);
}

// Upgrade 2 is the share of speed the brake button takes away: 0.25 reads as 25% in the prompt and
// leaves 75% of the speed. The raised slider maximum lasts from the use to the shot.
TEST_F(AbilityHole, SmashPuttRaisesTheMaximumForTheShotOnly) {
    Make({Equip::Of(Ability::SMASH_PUTT).Up(1, 5.0f).Up(2, 0.25f)});
    Begin();
    Heard* health = Listen(ev::SMASH_PUTT_OBSTACLE_HEALTH);
    Use(0);
    EXPECT_EQ(slider->maxValue(), 2.0f * MAX_POWER);
    EXPECT_EQ(health->payloads, (std::vector<std::string>{"1"}));
    EXPECT_EQ(abilities->genericPressPrompt->text(), "Press the screen to slow ball by: 25%");
    EXPECT_FALSE(abilities->genericButtonPress->gameObject()->activeSelf()) << "shown at the shot";
    // Fires at the doubled maximum, which the slider offers only because Use came first. The shot
    // itself then puts the normal maximum back.
    Shoot(2.0f * MAX_POWER);
    EXPECT_EQ(slider->maxValue(), MAX_POWER);
    EXPECT_TRUE(abilities->genericButtonPress->gameObject()->activeSelf());
    StepFrames(3);
    // Read right before the click with no step between, so drag and slopes cannot change the speed
    // and the ratio is the button's alone.
    const float before = ball->rb->velocity().magnitude();
    abilities->genericButtonPress->onClick.Invoke();
    EXPECT_NEAR(ball->rb->velocity().magnitude(), before * 0.75f, 1e-3f);
    EXPECT_FALSE(abilities->genericButtonPress->gameObject()->activeSelf());
    EXPECT_EQ(P(3), 1.0f) << "once per use";
    ASSERT_TRUE(UntilRest());
    EXPECT_EQ(health->payloads.back(), "0");
}

// ActivateAbility only opens the confirmation window. Shooting with it open closes it and drops
// the selection, leaving the ability ready and the hole unused; cancelling has to leave the same
// state.
TEST_F(AbilityHole, AnUnconfirmedSelectionHasNoEffect) {
    Make({Equip::Of(Ability::SMASH_PUTT)});
    Begin();
    Heard* health = Listen(ev::SMASH_PUTT_OBSTACLE_HEALTH);
    abilities->ActivateAbility(0);
    EXPECT_TRUE(abilities->ConfirmationBallAbilityWindow->activeSelf());
    Shoot(4.0f);
    EXPECT_FALSE(abilities->ConfirmationBallAbilityWindow->activeSelf());
    // An index of -1 means that no ability is selected.
    EXPECT_EQ(putt->lastIndexSelected, -1);
    ASSERT_TRUE(UntilRest());
    EXPECT_EQ(health->count(), 0) << "no rest effect for a selection never confirmed";
    EXPECT_TRUE(assets[0]->ready);
    EXPECT_FALSE(ball->abilityActiveHole[0]);

    abilities->ActivateAbility(0);
    abilities->CancelBallAbilityUse();
    EXPECT_EQ(putt->lastIndexSelected, -1);
    EXPECT_TRUE(assets[0]->ready) << "a cancelled selection changes nothing";
}

// The cooldown is two shots, and the shot made with the ability is not one of them: the counter is
// 0 after it, then 1, then 2, when the ability is ready again.
TEST_F(AbilityHole, ShotCountedCooldownComesBackAfterItsShots) {
    Make({Equip::Of(Ability::SMASH_PUTT, Disable::ON_SHOT).Cooldown(2)});
    Begin();
    Use(0);
    EXPECT_FALSE(assets[0]->ready);
    EXPECT_TRUE(assets[0]->abilityActive);
    // While the ability counts as used on this hole, the bar shows the limit per hole instead of
    // the shots left.
    EXPECT_EQ(bar->BallAbilityShotCount->text(), "1 Ability per Hole");
    EXPECT_FALSE(bar->BallAbilityUI[0]->BallAbilityButtonUI->interactable());
    Shoot(3.0f);
    EXPECT_FALSE(assets[0]->abilityActive) << "an ON_SHOT ability ends at the shot";
    EXPECT_EQ(putt->shotAbilityCounter[0], 0);
    ASSERT_TRUE(UntilRest());
    // A new hole (the runner clears the used-on-this-hole flags) lets the bar count again.
    ball->abilityActiveHole[0] = false;
    putt->ResetShoot();
    EXPECT_EQ(bar->BallAbilityShotCount->text(), "2 shots left");
    for (int shot = 1; shot <= 2; ++shot) {
        // Checked before each shot, so the ability must still be waiting after the first of the
        // two and comes back only after the second.
        EXPECT_FALSE(assets[0]->ready) << shot;
        Shoot(3.0f);
        ASSERT_TRUE(UntilRest());
        // The re-arm shows what it readied: a rest heard by the bar first left it a shot behind.
        putt->ResetShoot();
    }
    EXPECT_EQ(putt->shotAbilityCounter[0], 2);
    EXPECT_TRUE(assets[0]->ready);
    EXPECT_EQ(bar->BallAbilityShotCount->text(), "Ability Ready!");
    EXPECT_TRUE(bar->BallAbilityUI[0]->BallAbilityButtonUI->interactable());
    EXPECT_EQ(bar->BallAbilityStates[0]->color(), game::GameColors::GAIN_CURRENCY);
}

// Slot 0 cools down by holes and slot 1 stays ready throughout, which separates being ready from
// being allowed: after one use on a hole no slot can be used, though the ready flag and the lamp
// of slot 1 stay on.
TEST_F(AbilityHole, HoleCountedCooldownAndOneAbilityPerHole) {
    Make({Equip::Of(Ability::CLEANSE_PUTT, Disable::ON_SHOT).ByHoles(2), Equip::Of(Ability::SMASH_PUTT)});
    Begin();
    Heard* cleanse = Listen(ev::CLEANSE_USED);
    Use(0);
    // With no upgrades set, each of the three values goes out as -1.0.
    ASSERT_EQ(cleanse->payloads, (std::vector<std::string>{"{\"abilityValues\":[-1.0,-1.0,-1.0]}"}));
    EXPECT_TRUE(assets[1]->ready);
    for (auto& e : bar->BallAbilityUI) EXPECT_FALSE(e->canUseAbility) << "the other ready ability waits for the next hole";
    Use(1);
    EXPECT_TRUE(assets[1]->ready) << "a second use on the hole is refused";
    EXPECT_EQ(game::PlayerProgressData::Instance()->GetIndividualProgrssData(game::PlayerProgressDataTypes::CADDIE_ABILITIES_USED), 1)
        << "and not counted";
    EXPECT_FALSE(assets[1]->abilityActive);
    EXPECT_EQ(bar->BallAbilityStates[1]->color(), game::GameColors::GAIN_CURRENCY) << "lamps follow the ready flags";

    // Hole completions as the runner counts them: the hole of the use does not count.
    for (int holes = 1; holes <= 3; ++holes) {
        for (int i = 0; i < 2; ++i) {
            if (!ball->abilityActiveHole[static_cast<size_t>(i)]) course->holeActivated[static_cast<size_t>(i)] += 1;
            ball->abilityActiveHole[static_cast<size_t>(i)] = false;
        }
        // The bar works out readiness when it hears this event, so the counts must be changed
        // before it is sent.
        game::EventManager::TriggerEvent(ev::GOLF_SET_UI);
        EXPECT_EQ(assets[0]->ready, holes == 3) << holes;
    }
    EXPECT_EQ(bar->BallAbilityShotCount->text(), "Ability Ready!");
}

// Each row equips one battle alteration and checks the event sent at use, field by field. Which
// fields matter depends on the effect type, hence the switch below.
TEST_F(AbilityHole, BattleAlterationIsHandedOnAtUse) {
    struct Case {
        int index;
        std::vector<float> values;
        Eat eat;
        float amount;  // stat value, heal or ailment damage
        int turns;
        int kind;  // hidden stat or ailment
    };
    // In the stat and ailment rows the last two digits of the index give the kind: 12 and 112 both
    // reach stat 12, and 302 reaches ailment 2. The second value is the turn count cut to a whole
    // number, so 2.7 becomes 2. A debuff of 0.2 arrives as 0.4, and an ailment of 0.2 as -20
    // damage.
    const Case cases[] = {
        {12, {0.2f, 3.0f}, Eat::BUFF, 0.2f, 3, 12},
        {112, {0.2f, 2.7f}, Eat::DEBUFF, 0.4f, 2, 12},
        {200, {0.25f}, Eat::HEAL, 0.25f, 0, 0},
        {201, {30.0f}, Eat::MANA_HEAL, 30.0f, 0, 0},
        {302, {0.2f, 3.0f}, Eat::AILMENT, -20.0f, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Equip e = Equip::Of(Ability::CLEANSE_PUTT, Disable::ON_SHOT);
        e.battle = {c.index, c.values};
        Make({e});
        Begin();
        Heard* effects = Listen(ev::BATTLE_ENHANCED_ABILITY);
        Use(0);
        ASSERT_EQ(effects->count(), 1);
        const game::EnhancedBattleAbilityEvent got = Parse(effects->payloads[0]);
        EXPECT_EQ(got.eat, c.eat);
        switch (c.eat) {
            case Eat::BUFF:
            case Eat::DEBUFF:
                EXPECT_FLOAT_EQ(got.buffDebuffInfo.BuffOrDebuff.HiddenStatValue, c.amount);
                EXPECT_EQ(static_cast<int>(got.buffDebuffInfo.BuffOrDebuff.Stat), c.kind);
                EXPECT_EQ(got.buffDebuffInfo.TurnDuration, c.turns);
                break;
            case Eat::HEAL:
            case Eat::MANA_HEAL: EXPECT_FLOAT_EQ(got.healInfo, c.amount); break;
            case Eat::AILMENT:
                EXPECT_EQ(got.ailemntInfo.ailmentDamage, static_cast<int>(c.amount));
                EXPECT_EQ(got.ailemntInfo.turnsRemaining, c.turns);
                EXPECT_EQ(static_cast<int>(got.ailemntInfo.ailment), c.kind);
                EXPECT_TRUE(got.ailemntInfo.ailityIndexes.abilityIndexes.empty());
                break;
        }
        // Each pass registers a new listener, so this one is taken off before its scene is left.
        game::EventManager::StopListening(ev::BATTLE_ENHANCED_ABILITY, game::EventHandler::Of(effects, &Heard::OnEvent));
        LeaveScene();
    }
}

// A value of 1.5 comes out as two whole strokes: 3 becomes 1, while 1 stops at 0. The event is
// sent once in both cases, even when fewer strokes could be taken.
TEST_F(AbilityHole, ParDownTakesStrokesBackButNotBelowZero) {
    for (auto [before, after] : {std::pair{3, 1}, std::pair{1, 0}}) {
        Equip e = Equip::Of(Ability::CLEANSE_PUTT, Disable::ON_SHOT);
        e.misc1 = {static_cast<int>(game::MiscAlterationTypes::PAR_DOWN), {1.5f}};
        Make({e});
        Begin();
        Heard* parDown = Listen(ev::GOLF_PAR_DOWN);
        ball->shotCount = before;
        Use(0);
        EXPECT_EQ(ball->shotCount, after) << before;
        EXPECT_EQ(parDown->count(), 1);
        game::EventManager::StopListening(ev::GOLF_PAR_DOWN, game::EventHandler::Of(parDown, &Heard::OnEvent));
        LeaveScene();
    }
}

// Mana is one point per obstacle up to eight, and the heal is upgrade 2 times that mana: ten
// passed give 8 and 0.5 x 8 = 4. With none passed both go out as 0, mana first.
TEST_F(AbilityHole, GhostRewardsCountObstaclesPassedUpToEight) {
    for (auto [passed, mana] : {std::pair{10, 8.0f}, std::pair{0, 0.0f}}) {
        SCOPED_TRACE(passed);
        Make({Equip::Of(Ability::GHOST_PUTT).Up(1, 0.0f).Up(2, 0.5f)});
        Begin();
        Heard* effects = Listen(ev::BATTLE_ENHANCED_ABILITY);
        Use(0);
        Shoot(2.0f);
        // Counts by hand, so the number passed is exact whatever the ball meets on its way.
        for (int i = 0; i < passed; ++i) abilities->IncrementObstaclesPassedThrough(false);
        ASSERT_TRUE(UntilRest());
        ASSERT_EQ(effects->count(), 2) << "both rewards are sent even for none passed";
        EXPECT_EQ(Parse(effects->payloads[0]).eat, Eat::MANA_HEAL);
        EXPECT_FLOAT_EQ(Parse(effects->payloads[0]).healInfo, mana);
        EXPECT_EQ(Parse(effects->payloads[1]).eat, Eat::HEAL);
        EXPECT_FLOAT_EQ(Parse(effects->payloads[1]).healInfo, 0.5f * mana);
        game::EventManager::StopListening(ev::BATTLE_ENHANCED_ABILITY, game::EventHandler::Of(effects, &Heard::OnEvent));
        LeaveScene();
    }
}

// Here the count comes from the trigger probe that travels with the ball, not from direct calls.
// Only upgrade 1 is set, so a single mana event is expected.
TEST_F(AbilityHole, TheProbeCountsTheObstaclesAGhostPuttPassesAndNotTheTrack) {
    Make({Equip::Of(Ability::GHOST_PUTT).Up(1, 0.0f)});
    abilities->obstacleTriggerChecker = game::ObstacleTriggerCallback::Create(nullptr, ball->transform(), game::BallScript::BALL_RADIUS);
    Begin();
    const float distance = Along(hole->GetHolePosition());
    // The walls need the obstacle tag as well as the layer to stand for course obstacles.
    for (float at : {0.3f, 0.5f}) WallAcross(distance * at, game::CourseLayers::OBSTACLE)->SetTag(game::CourseTags::OBSTACLE);
    StepFrames(2);
    Heard* effects = Listen(ev::BATTLE_ENHANCED_ABILITY);
    Use(0);
    Shoot(6.0f);
    ASSERT_TRUE(UntilRest());
    // If the ball stopped short, the count below would say nothing about the second wall.
    EXPECT_GT(Along(ball->transform()->position()), distance * 0.5f) << "through both obstacles";
    ASSERT_EQ(effects->count(), 1);
    EXPECT_FLOAT_EQ(Parse(effects->payloads[0]).healInfo, 3.0f) << "the two walls and the worm's spot on the way; the floor rolled on is none";
    EXPECT_FALSE(abilities->obstacleTriggerChecker->gameObject()->activeSelf()) << "off once the ghost ends";
}

// Upgrade 1 is the force multiplier and upgrade 2 the most mana a shot can earn. Five hits against
// a cap of 3 pay 3; without the cap upgrade no event is sent at all.
TEST_F(AbilityHole, BilliardsManaIsCappedByItsUpgradeAndAbsentWithoutIt) {
    for (bool capped : {true, false}) {
        SCOPED_TRACE(capped);
        Equip e = Equip::Of(Ability::BILLIARDS).Up(1, 7.0f);
        if (capped) e.Up(2, 3.0f);
        Make({e});
        Begin();
        Heard* effects = Listen(ev::BATTLE_ENHANCED_ABILITY);
        Use(0);
        EXPECT_TRUE(ball->billiardsActive);
        EXPECT_EQ(ball->billiardsForceMultiplier, 7.0f);
        Shoot(2.0f);
        // Calls the hit callback directly, so five hits are certain without placing anything for
        // the ball to strike.
        for (int hit = 0; hit < 5; ++hit) ball->billiardCallback();
        ASSERT_TRUE(UntilRest());
        EXPECT_FALSE(ball->billiardsActive);
        if (capped) {
            ASSERT_EQ(effects->count(), 1);
            EXPECT_FLOAT_EQ(Parse(effects->payloads[0]).healInfo, 3.0f);
        } else {
            EXPECT_EQ(effects->count(), 0);
        }
        game::EventManager::StopListening(ev::BATTLE_ENHANCED_ABILITY, game::EventHandler::Of(effects, &Heard::OnEvent));
        LeaveScene();
    }
}

}  // namespace
