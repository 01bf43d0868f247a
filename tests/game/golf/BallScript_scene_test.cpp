/*
 * Tests the golf ball from shot to rest on a small built hole: putts, obstacles that hold the
 * ball, leaving the course, the cup, the stroke cap, traps, saving, the ability loadout and the
 * ball's look. Most tests shoot, run the scene until an expected event is logged, and then read
 * the ball's public state. Listeners have to be set up before the shot, or an early event would
 * not be counted. Tests that compare two cases call TearDown and SetUp between them, so each case
 * starts in a new world with its own logs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>
#include "tests/game/golf/GolfHoleFixture.h"
#include "engine/physics/Physics.h"
#include "game/progression/PlayerProgressData.h"

using namespace golf_test;
using game::AllGameEvents::GOLF_BALL_RESET_TO_START;
using game::AllGameEvents::GOLF_BALL_STOP;
using game::AllGameEvents::GOLF_FINISH_HOLE;
using game::AllGameEvents::GOLF_OUT_OF_BOUNDS;
using game::AllGameEvents::MAX_SHOT_COUNT;
using Status = game::BallScript::GolfBallStatus;

namespace {

// When stopped is false the wait ran out, and rest is merely where the ball was at that moment.
struct PuttResult {
    Vector3 rest;
    float secondsToRest = 0.0f;
    bool stopped = false;
};

class BallPutt : public GolfHole {
protected:
    PuttResult PuttAndWait(Vector3 impulse, float seconds = 15.0f) {
        EventLog* stops = Listen(GOLF_BALL_STOP);
        Shoot(impulse);
        PuttResult r;
        // RunUntil gives the time that passed and does not say whether the condition was met, so
        // the next line looks at the event count again.
        r.secondsToRest = RunUntil([&] { return stops->Count(GOLF_BALL_STOP) > 0; }, seconds);
        r.stopped = stops->Count(GOLF_BALL_STOP) > 0;
        r.rest = ball->transform()->position();
        return r;
    }
};

// A straight putt at a known power; the reference was taken from this very set-up.
TEST_F(BallPutt, StraightPuttStopsAtTheReferencePointAndIsJudgedOnlyAfterArming) {
    PuttResult r = PuttAndWait({0, 0, 1.2f});
    ASSERT_TRUE(r.stopped);
    EXPECT_GE(r.secondsToRest, 0.75f) << "armed 0.5 s after the shot, then a 0.25 s test";
    // The reference run of this putt on this hole.
    EXPECT_NEAR(r.rest.x, 0.0f, 1e-4f);
    EXPECT_NEAR(r.rest.y, 0.17f, 1e-3f);
    EXPECT_NEAR(r.rest.z, -7.1379f, 1e-3f);
    // The tolerance of 0.02 s is about one frame at 60 frames a second.
    EXPECT_NEAR(r.secondsToRest, 1.85f, 0.02f);
    EXPECT_EQ(ball->golfStatusFlag, Status::POST_SHOT_BATTLE);
    EXPECT_EQ(ball->rb->constraints(), engine::RB_FREEZE_ALL);
    EXPECT_FALSE(ball->tryToStop);
    EXPECT_FALSE(ball->ballTrail->activeSelf());
    EXPECT_EQ(ball->previousPosition, r.rest);
    // The statistic holds whole units: the cast drops the fraction, so a putt of 2.9 counts as 2.
    EXPECT_EQ(game::PlayerProgressData::Instance()->GetIndividualProgrssData(game::PlayerProgressDataTypes::GOLFING_DISTANCE),
              static_cast<int64_t>(Vector3::Distance({0, 0.17f, TEE_Z}, r.rest)));
}

TEST_F(BallPutt, TheSamePuttRestsAtTheSamePointEveryRun) {
    PuttResult first = PuttAndWait({0, 0, 1.2f});
    ASSERT_TRUE(first.stopped);
    // A second world from scratch.
    TearDown();
    // SetUp has to follow the manual TearDown, because the test framework calls TearDown once more
    // when the test ends.
    SetUp();
    PuttResult second = PuttAndWait({0, 0, 1.2f});
    ASSERT_TRUE(second.stopped);
    // Position and time are compared without any tolerance: two runs from the same start must
    // agree to the last bit.
    EXPECT_EQ(first.rest, second.rest);
    EXPECT_EQ(first.secondsToRest, second.secondsToRest);
}

TEST_F(BallPutt, JustGolfRestKeepsTheStatus) {
    // In this mode a rest sends the stop event but leaves the ball in MID_SHOT, where a course run
    // moves it on to POST_SHOT_BATTLE.
    course->justGolf = true;
    PuttResult r = PuttAndWait({0, 0, 0.5f});
    ASSERT_TRUE(r.stopped);
    EXPECT_EQ(ball->golfStatusFlag, Status::MID_SHOT);
}

TEST_F(BallPutt, NoRestWhileAnObstacleHoldsTheBall) {
    GameObject* cannon = GameObject::Create("Cannon");
    GameObject* worm = GameObject::Create("Worm");
    ball->AddBallStopPrevention(cannon);
    ball->AddBallStopPrevention(cannon);  // a second add changes nothing
    ball->RemoveBallStopPrevention(worm);  // not in the set: nothing
    EventLog* stops = Listen(GOLF_BALL_STOP);
    Shoot({0, 0, 0.3f});
    // A condition that is never true simply lets the scene run for the given time. Four seconds
    // are far beyond the 0.75 s after which a ball can first be judged at rest.
    RunUntil([] { return false; }, 4.0f);
    // The value is a squared speed, so 0.05 stands for a little over 0.22 m/s.
    EXPECT_LT(ball->vel.sqrMagnitude(), 0.05f) << "the ball is still, only held";
    EXPECT_EQ(stops->Count(GOLF_BALL_STOP), 0);
    // The stop stays pending while the ball is held, which is why removing the holder is enough
    // and no second shot is needed.
    EXPECT_TRUE(ball->tryToStop);

    ball->RemoveBallStopPrevention(cannon);
    RunUntil([&] { return stops->Count(GOLF_BALL_STOP) > 0; }, 1.0f);
    EXPECT_EQ(stops->Count(GOLF_BALL_STOP), 1) << "one removal empties the set";
}

TEST_F(BallPutt, FloatMarkerDragTurnsGravityOnInsteadOfStopping) {
    EventLog* stops = Listen(GOLF_BALL_STOP);
    Shoot({0, 0, 0.3f});
    // The stop test is armed 0.5 s after the shot, so after 0.6 s it is already running when the
    // float is set up.
    RunUntil([] { return false; }, 0.6f);
    // A float putt hangs the ball above the track with gravity off and the marker drag.
    ball->rb->SetUseGravity(false);
    ball->ZeroOutVelocity();
    ball->IncreaseBallPosition({0, 0.5f, 0});
    // This drag value is the marker by which the stop test recognises a floating ball. Such a ball
    // is not at rest: it gets gravity back and a drag of 1, and sends no stop event until it has
    // landed.
    ball->rb->SetDrag(game::BallScript::FLOAT_MARKER_DRAG);
    RunUntil([&] { return ball->rb->useGravity(); }, 1.0f);
    ASSERT_TRUE(ball->rb->useGravity());
    EXPECT_EQ(ball->rb->drag(), 1.0f);
    EXPECT_EQ(stops->Count(GOLF_BALL_STOP), 0);
    // It falls back onto the track and then rests as usual.
    RunUntil([&] { return stops->Count(GOLF_BALL_STOP) > 0; }, 3.0f);
    EXPECT_EQ(stops->Count(GOLF_BALL_STOP), 1);
}

// ---------------------------------------------------------------------------------------------
// Out of bounds.

class BallOutOfBounds : public GolfHole {
protected:
    // The base SetUp has to come first because it builds the wall that is removed here. The new
    // ground is 4 m wide and centred on x 3, so it reaches from x 1 to x 5, below the track.
    void SetUp() override {
        GolfHole::SetUp();
        // No right wall: a ball pushed off that edge falls onto the out-of-bounds ground.
        engine::Object::DestroyImmediate(GameObject::Find("Wall R"));
        Box("Out", {3.0f, -1.0f, 0}, {4.0f, 0.2f, 20.0f}, "Untagged", game::CourseLayers::OUT_OF_BOUNDS);
    }
};

TEST_F(BallOutOfBounds, FirstTimeBackToTheLastValidPositionWithOneStroke) {
    EventLog* oob = Listen(GOLF_OUT_OF_BOUNDS);
    EventLog* tee = Listen(GOLF_BALL_RESET_TO_START);
    // Let the last valid position follow the ball down the track first.
    Shoot({0, 0, 0.8f});
    RunUntil([] { return false; }, 0.5f);
    const Vector3 valid = ball->lastValidPos;
    EXPECT_GT(valid.z, TEE_Z + 0.1f) << "the last valid position follows the ball on the track";
    // The stored point lies 0.75 above the ball's resting height of 0.17, so a ball put back there
    // drops a short way onto the track.
    EXPECT_NEAR(valid.y, 0.17f + 0.75f, 0.02f);
    Vector3 lastValidAtPenalty;
    ball->rb->AddForce({3.0f, 0, 0}, engine::ForceMode::VelocityChange);
    // The condition also records the last valid position every time it is checked. That keeps the
    // value from the moment the penalty shows up, before the ball touches the track again and the
    // position moves on.
    RunUntil([&] {
        lastValidAtPenalty = ball->lastValidPos;
        return oob->Count(GOLF_OUT_OF_BOUNDS) > 0;
    }, 2.0f);
    ASSERT_EQ(oob->Count(GOLF_OUT_OF_BOUNDS), 1);
    EXPECT_EQ(ball->shotCount, 2) << "the shot and the penalty";
    EXPECT_TRUE(ball->hitOutOfBounds);
    EXPECT_FALSE(ball->autoCamera);
    EXPECT_EQ(tee->Count(GOLF_BALL_RESET_TO_START), 0);
    EXPECT_NEAR(ball->transform()->position().z, lastValidAtPenalty.z, 0.05f);
    EXPECT_NEAR(ball->transform()->position().x, lastValidAtPenalty.x, 0.05f);
    EXPECT_LT(lastValidAtPenalty.x, 1.0f + 0.17f) << "the last point touching the track";
    // Back on the track it rests like any other ball.
    EventLog* stops = Listen(GOLF_BALL_STOP);
    RunUntil([&] { return stops->Count(GOLF_BALL_STOP) > 0; }, 5.0f);
    EXPECT_EQ(stops->Count(GOLF_BALL_STOP), 1);
    EXPECT_NEAR(ball->transform()->position().y, 0.17f, 0.02f);
}

TEST_F(BallOutOfBounds, LaterTimesGoBackToTheTeeWithAStrokeOnlyInJustGolf) {
    for (bool justGolf : {false, true}) {
        SCOPED_TRACE(justGolf ? "just golf" : "course run");
        if (justGolf) {
            TearDown();
            SetUp();
        }
        course->justGolf = justGolf;
        // The logs are made anew for each mode, so the counts below cover one mode only.
        EventLog* oob = Listen(GOLF_OUT_OF_BOUNDS);
        EventLog* tee = Listen(GOLF_BALL_RESET_TO_START);
        Shoot({0, 0, 0.2f});
        // The first time off the course leads back to the last valid position and the second to
        // the tee.
        for (int time = 1; time <= 2; ++time) {
            StepFrames(20);  // back on the track
            ball->rb->SetVelocity({3.0f, 0, 0});
            // The two counts are added because leaving the course may send either event or, as in
            // just golf the second time, both. Any increase means that the fall has been dealt
            // with.
            const int before = oob->Count(GOLF_OUT_OF_BOUNDS) + tee->Count(GOLF_BALL_RESET_TO_START);
            RunUntil([&] { return oob->Count(GOLF_OUT_OF_BOUNDS) + tee->Count(GOLF_BALL_RESET_TO_START) > before; }, 2.0f);
        }
        EXPECT_EQ(tee->Count(GOLF_BALL_RESET_TO_START), 1);
        EXPECT_EQ(oob->Count(GOLF_OUT_OF_BOUNDS), justGolf ? 2 : 1);
        // The shot is one stroke and the first fall adds another, which makes 2. The second fall
        // adds a third in just golf only.
        EXPECT_EQ(ball->shotCount, justGolf ? 3 : 2);
        EXPECT_NEAR(ball->transform()->position().z, TEE_Z, 0.1f);
    }
}

TEST_F(BallOutOfBounds, ZonesAlwaysAddAStrokeAndTheResetLayerNever) {
    EventLog* oob = Listen(GOLF_OUT_OF_BOUNDS);
    EventLog* tee = Listen(GOLF_BALL_RESET_TO_START);
    // Called directly and without a shot, so both strokes come from the zones. The second call
    // also lands on the given point and not on the tee, unlike a second fall onto the ground.
    ball->PredeterminedOutOfBounds({0, 0.5f, 2.0f});
    ball->PredeterminedOutOfBounds({0, 0.5f, 3.0f});
    EXPECT_EQ(ball->shotCount, 2);
    EXPECT_EQ(oob->Count(GOLF_OUT_OF_BOUNDS), 2);
    EXPECT_EQ(ball->transform()->position(), Vector3(0, 0.5f, 3.0f));

    GameObject* reset = GameObject::Find("Wall L");
    reset->SetLayer(game::CourseLayers::BACK_TO_TEE);
    reset->SetTag("Untagged");
    Step();
    ball->rb->SetVelocity({-3.0f, 0, 0});
    RunUntil([&] { return tee->Count(GOLF_BALL_RESET_TO_START) > 0; }, 2.0f);
    EXPECT_EQ(tee->Count(GOLF_BALL_RESET_TO_START), 1);
    // Still the two strokes from the zones: the reset layer sends the ball to the tee without a
    // penalty.
    EXPECT_EQ(ball->shotCount, 2);
    EXPECT_NEAR(ball->transform()->position().z, TEE_Z, 0.1f);
}

// ---------------------------------------------------------------------------------------------
// The cup.

class BallAtTheCup : public GolfHole {
protected:
    void SetUp() override {
        GolfHole::SetUp();
        AddCup();
    }
    /// The ball 3 m short of the cup, at rest.
    void CloseToTheCup() {
        // The shift is relative and assumes a ball on the tee. With the tee at -10 and the cup at
        // 10 it is 10 - 3 + 10 = 17, which brings the ball to 7.
        ball->IncreaseBallPosition({0, 0, CUP_Z - 3.0f - TEE_Z});
        StepFrames(2);
        // Called after the move, so that the new place and not the tee counts as the start of the
        // shot.
        ball->SetStartingPosition();
    }
};

TEST_F(BallAtTheCup, SlowMotionSetsAndRestoresTheClock) {
    CloseToTheCup();
    EventLog* done = Listen(GOLF_FINISH_HOLE);
    EventLog* stops = Listen(GOLF_BALL_STOP);
    EventLog* cap = Listen(MAX_SHOT_COUNT);
    // Past the stroke cap: in the cup the cap no longer applies.
    ball->shotCount = course->par + 4;
    Shoot({0, 0, 6.0f});
    // The slow motion is over by the time the run ends, so the lowest values are gathered along
    // the way, inside the condition.
    float lowestScale = 1.0f, lowestStep = 1.0f;
    RunUntil([&] {
        lowestScale = std::fmin(lowestScale, engine::Time::timeScale());
        lowestStep = std::fmin(lowestStep, engine::Time::fixedDeltaTime());
        // The finish event arrives while the ball is still due to come to rest. Waiting for
        // tryToStop to clear as well gives the clock time to return to normal and the rest in the
        // cup time to be reported.
        return done->Count(GOLF_FINISH_HOLE) > 0 && !ball->tryToStop;
    }, 20.0f);
    ASSERT_EQ(done->Count(GOLF_FINISH_HOLE), 1);
    EXPECT_EQ(lowestScale, 0.25f);
    // The physics step shrinks to 0.02 * 0.02 = 0.0004 s, much more than the time scale does.
    EXPECT_FLOAT_EQ(lowestStep, 0.02f * 0.02f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    EXPECT_FALSE(ball->continueSlow);
    // The largest float means that no distance to the cup is being tracked, so the next approach
    // starts afresh.
    EXPECT_EQ(ball->slowDist, std::numeric_limits<float>::max());
    EXPECT_EQ(ball->golfStatusFlag, Status::POST_SHOT_BOSS);
    game::BallScriptable s;
    ASSERT_TRUE(game::BallScriptable::FromJson(done->payloads.front(), s));
    // The count stood at par + 4 before the shot, and the shot itself is the fifth stroke over
    // par.
    EXPECT_EQ(s.score, course->par + 5);
    EXPECT_TRUE(ball->finishedHole);
    EXPECT_EQ(stops->Count(GOLF_BALL_STOP), 1) << "the normal rest in the cup";
    EXPECT_EQ(cap->Count(MAX_SHOT_COUNT), 0);
}

TEST_F(BallAtTheCup, MercyRuleDropsTheBallWithoutARestReport) {
    struct Case {
        int strokesBefore;  // strokes before this shot
        bool mercy;
    };
    // Par is 3 and the shot adds one stroke. Starting at 5 gives 6, which is an ordinary rest;
    // starting at 6 gives 7, which is par + 4 and brings in the mercy rule.
    for (Case c : {Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(c.strokesBefore);
        if (c.mercy) {
            TearDown();
            SetUp();
        }
        course->par = 3;
        EventLog* stops = Listen(GOLF_BALL_STOP);
        EventLog* cap = Listen(MAX_SHOT_COUNT);
        EventLog* done = Listen(GOLF_FINISH_HOLE);
        // At par + 4 the near-cup zone no longer offers the look at the hole.
        ball->shotCount = course->par + c.strokesBefore;
        Shoot({0, 0, 0.6f});
        // Either event ends the wait, since an ordinary shot reports a rest and a mercy drop
        // reports a finished hole.
        RunUntil([&] { return stops->Count(GOLF_BALL_STOP) + done->Count(GOLF_FINISH_HOLE) > 0; }, 20.0f);
        if (!c.mercy) {
            EXPECT_EQ(stops->Count(GOLF_BALL_STOP), 1);
            EXPECT_EQ(cap->Count(MAX_SHOT_COUNT), 0);
            EXPECT_EQ(ball->golfStatusFlag, Status::POST_SHOT_BATTLE);
            continue;
        }
        EXPECT_EQ(stops->Count(GOLF_BALL_STOP), 0);
        EXPECT_EQ(cap->Count(MAX_SHOT_COUNT), 1);
        EXPECT_EQ(course->finalShotShown, 1);
        ASSERT_EQ(done->Count(GOLF_FINISH_HOLE), 1) << "the ball drops into the cup";
        game::BallScriptable s;
        ASSERT_TRUE(game::BallScriptable::FromJson(done->payloads.front(), s));
        EXPECT_EQ(s.score, course->par + 4);
        EXPECT_TRUE(game::AchievementManager::Instance()->IsComplete(game::PlayerAchievementTypes::MERCY_RULE));
        EXPECT_EQ(ball->golfStatusFlag, Status::POST_SHOT_BOSS);
        // Runs on for two more seconds, so that a stop event sent late, after the drop into the
        // cup, would still be counted.
        RunUntil([] { return false; }, 2.0f);
        EXPECT_EQ(stops->Count(GOLF_BALL_STOP), 0) << "the mercy drop is not reported as a rest";
    }
}

TEST_F(BallAtTheCup, NearCupZoneOffersTheLookOnlyWithStrokesToSpare) {
    for (int strokes : {6, 7}) {
        SCOPED_TRACE(strokes);
        if (strokes == 7) {
            TearDown();
            SetUp();
        }
        EventLog* close = Listen(game::AllGameEvents::CLOSE_TO_HOLE);
        // One less than the wanted number, because the shot below adds a stroke.
        ball->shotCount = strokes - 1;
        Shoot({0, 0, 0.1f});
        // The transform and the physics body are both moved, so that they agree on the new place
        // before the next step.
        ball->transform()->SetPosition({0, 0.17f, CUP_Z - 1.2f});
        ball->rb->SetPosition({0, 0.17f, CUP_Z - 1.2f});
        StepFrames(3);
        EXPECT_EQ(close->Count(game::AllGameEvents::CLOSE_TO_HOLE), strokes < 7 ? 1 : 0);
        EXPECT_EQ(ball->canLook, strokes < 7);
    }
}

// ---------------------------------------------------------------------------------------------
// Rest, traps, save.

TEST_F(GolfHole, RestInsideAWallIsLiftedAboveItInBoundedSteps) {
    // A stack of wall blocks around the ball: each pass clears one.
    for (int i = 0; i < 10; ++i)
        Box("Stack " + std::to_string(i), {0, 0.25f + i * 0.5f, TEE_Z}, {0.4f, 0.5f, 0.4f}, "Barrier",
            game::CourseLayers::BARRIER);
    // Called directly to test only the lifting. Block i reaches from i * 0.5 to i * 0.5 + 0.5, so
    // the stack of ten stands 5 m high with the ball inside its lowest block.
    ball->StopBallStuff();
    const float y = ball->transform()->position().y;
    EXPECT_GT(y, 0.5f);
    // Each pass lifts the ball by about one block of 0.5 m, and the number of passes is limited,
    // so a high stack cannot keep the lifting going without end.
    EXPECT_LE(y, 0.5f * game::BallScript::MAX_LIFT_PASSES + 0.2f);
}

TEST_F(GolfHole, TrapSlowsUnlessJumpingAndSkipReleasesAtOnce) {
    // The sand is 1 m long and centred 1 m past the tee, so the ball rolls half a metre before it
    // gets there.
    Box("Sand", {0, 0.1f, TEE_Z + 1.0f}, {2.0f, 0.2f, 1.0f}, "Trap", 0, true);
    Shoot({0, 0, 1.5f});
    RunUntil([&] { return ball->trapBall; }, 10.0f);
    ASSERT_TRUE(ball->trapBall);
    StepFrames(2);
    // What the stop test sees is taken after the slowing: the default factor stops the ball dead.
    EXPECT_EQ(ball->vel, Vector3(0, 0, 0));
    // The ball is still in the trap. Only the jumping flag has changed, and the speed set next
    // must survive a step.
    ball->jumping = true;
    ball->rb->SetVelocity({0, 0, 1.0f});
    Step();
    EXPECT_GT(ball->rb->velocity().z, 0.5f);
    ball->jumping = false;
    ball->SetSkipTraps(true);
    // Checked without a step in between: the call itself has to release the ball.
    EXPECT_FALSE(ball->trapBall);
}

TEST_F(GolfHole, SaveAfterARestOffTheTrackWritesTheLastValidPosition) {
    ball->lastValidPos = {0, 0.92f, -3.0f};
    // A count of zero means that the ball touches nothing. The save then takes the last valid
    // position and not the place where the ball happens to be.
    ball->collisionCount = 0;
    ball->StopBallStuff();
    game::BallSave s = ball->SaveBallStuff();
    EXPECT_EQ(Vector3(s.ballPosX, s.ballPosY, s.ballPosZ), ball->lastValidPos);
    EXPECT_EQ(s.golfStatusFlag, static_cast<int>(Status::POST_SHOT_BATTLE));

    nlohmann::ordered_json j = s;
    // An ordered JSON object keeps its fields in the order they were written, so the first and
    // last fields can be checked. A plain one would sort them by name.
    EXPECT_EQ(j.begin().key(), "ballPosX");
    EXPECT_EQ(j.back(), nlohmann::ordered_json(std::vector<bool>{}));
    game::BallSave back = nlohmann::json::parse(j.dump()).get<game::BallSave>();

    // A restored ball in POST_SHOT_BATTLE stands at the saved point.
    game::BallScript* restored = MakeBall({0, 3.0f, 0});
    // The new ball was made at z 0 and the save holds z -3, so a match below can only come from
    // the load.
    restored->LoadBallStuff(back);
    Step();
    EXPECT_NEAR(restored->transform()->position().z, -3.0f, 0.01f);
    EXPECT_TRUE(restored->moved);
    EXPECT_FALSE(restored->tryToStop);
}

TEST_F(GolfHole, BallCollidesWithTheGhostPuttLayersAgainAtStart) {
    // The ball made by the fixture has been through its start already, so the two layer pairs are
    // switched to ignored again. The new ball then has something to undo.
    engine::Physics::IgnoreLayerCollision(game::CourseLayers::BALL, 9, true);
    engine::Physics::IgnoreLayerCollision(game::CourseLayers::BALL, 15, true);
    MakeBall({0, 1, 0});
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(game::CourseLayers::BALL, 9));
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(game::CourseLayers::BALL, 15));
}

TEST_F(GolfHole, LoadoutSlotsMapToEquippedAbilities) {
    // Eight abilities make the indices 4 and 6 used below valid.
    for (int i = 0; i < 8; ++i) ball->BallAbilities.push_back(std::make_shared<game::BallAbility>());
    auto main = static_cast<size_t>(game::BallAlterationSlots::MAIN_BALL_ABILITY);
    ball->ballAbilityData.BallAbilities[0].BallAlterations[main].alterationIdx = 4;
    // An index of -1 marks a slot with nothing equipped, which the mapping has to skip.
    ball->ballAbilityData.BallAbilities[1].BallAlterations[main].alterationIdx = -1;
    ball->ballAbilityData.BallAbilities[2].BallAlterations[main].alterationIdx = 6;
    ball->ballAbilityData.BallAbilities[2].ballAbilityCooldown = 9;
    EXPECT_EQ(ball->SetBallAbilityReferences(), 2);
    // The equipped slots are 0 and 2, so the first two buttons lead to slots 0 and 2. The third
    // entry lies beyond the two that are in use.
    EXPECT_EQ(ball->UIBallAbilityMapToBackend, (std::vector<int>{0, 2, 2}));
    EXPECT_EQ(ball->ballAbility[1], ball->BallAbilities[6]);
    // Button 1 stands for slot 2, where the cooldown of 9 was set. Using the button number as the
    // slot would read the empty slot 1.
    EXPECT_EQ(ball->GetBallAbilityShotCooldown(1), 9);
    EXPECT_EQ(ball->GetBallAbilityAlterationIndex(1, game::BallAlterationSlots::MAIN_BALL_ABILITY), 6);
}

}  // namespace

namespace {

TEST_F(GolfHole, BallLookFollowsTheRarity) {
    // Three separate materials, so that comparing pointers shows which of them the renderer was
    // given.
    auto plain = std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Lit"));
    auto base = std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Lit"));
    auto scroll = std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Lit"));
    scroll->SetFloat("_ScrollXSpeed", 0.6f);
    scroll->SetFloat("_ScrollYSpeed", -0.3f);
    auto* renderer = ball->gameObject()->AddComponent<engine::MeshRenderer>();
    // The renderer has two material slots. A change of look replaces the first, and the number of
    // slots must remain two.
    renderer->SetSharedMaterials({base, base});
    ball->ms = renderer;
    ball->plainLook = std::make_shared<game::BallCosmeticData>();
    ball->plainLook->StaticMat = plain;

    game::BallCosmeticData look;
    look.CommonColor = engine::Color(0.2f, 0.4f, 0.6f, 1);
    look.StaticMat = base;
    look.AnimatedMat = scroll;
    ball->SetBallCosmeticData(look, game::Rarities::COMMON);
    ASSERT_EQ(renderer->sharedMaterials().size(), 2u);
    EXPECT_EQ(renderer->sharedMaterials()[0]->color(), look.CommonColor);
    EXPECT_NE(renderer->sharedMaterials()[0], plain) << "a tinted copy, not the plain material";

    ball->SetBallCosmeticData(look, game::Rarities::LEGENDARY);
    EXPECT_EQ(renderer->sharedMaterials()[0], scroll);
    ASSERT_EQ(ball->ballCosmeticRotationData.size(), 1u);
    StepFrames(120);  // two seconds of scrolling
    const engine::Vector2 offset = ball->ballCosmeticRotationData[0].currSpeed;
    // Two seconds at 0.6 make 1.2, which wraps to 0.2. On the other axis -0.3 gives -0.6, and fmod
    // keeps the minus sign.
    EXPECT_NEAR(offset.x, std::fmod(0.6f * 2.0f, 1.0f), 0.02f) << "kept within one turn";
    EXPECT_NEAR(offset.y, std::fmod(-0.3f * 2.0f, 1.0f), 0.02f) << "the sign is kept";

    // No look is set up for this rarity. The call logs an error and puts the plain material in
    // place, so the scrolling one from the step before must be gone.
    ball->SetBallCosmeticData(look, game::Rarities::MYTHIC);
    EXPECT_TRUE(log().Contains("Error: Rarity NOT set for ball cosmetic!"));
    EXPECT_EQ(renderer->sharedMaterials()[0], plain) << "the plain look stays";
}

}  // namespace
