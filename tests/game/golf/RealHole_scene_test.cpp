/*
 * Putts real holes from the content data under full physics and checks where the ball goes, what
 * it costs and which events report it. A test builds a hole with PlayHole, attaches its event
 * logs, shoots with PuttToward and then steps frames until a log or a time limit ends the wait.
 * Tests that need a second world call TearDown and SetUp themselves and then PlayHole again,
 * because the ball, hole and logs belong to the world that was torn down.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/TrailRenderer.h"
#include "game/progression/PlayerProgressData.h"
#include "tests/game/golf/RealHoleFixture.h"

using namespace golf_test;
using game::AllGameEvents::GOLF_BALL_RESET_TO_START;
using game::AllGameEvents::GOLF_BALL_STOP;
using game::AllGameEvents::GOLF_FINISH_HOLE;
using game::AllGameEvents::GOLF_OUT_OF_BOUNDS;
using game::AllGameEvents::MAX_SHOT_COUNT;

namespace {

// The drop locations by which PlayHole finds the course models.
constexpr int ROLLING_GREENS = 4, FORGOTTEN_SANDS = 5, CANDY_KINGDOM = 6;

// Reads the first finish payload, so the caller must have checked that one arrived; front() on an
// empty list is undefined.
int ScoreOf(const EventLog* done) {
    game::BallScriptable s;
    EXPECT_TRUE(game::BallScriptable::FromJson(done->payloads.front(), s));
    return s.score;
}

/// Where the ball was every half second of a putt, and where and when it came to rest.
struct Trace {
    std::vector<Vector3> samples;
    Vector3 rest;
    int framesToRest = 0;
    // Stays false when the time limit ran out first; `rest` is then merely the ball's last
    // position.
    bool stopped = false;
};

class RealHolePutt : public RealHole {
protected:
    // Listens before shooting, with a new log per call, so rests from earlier putts do not end the
    // loop. The limit of 15 x 60 frames is 15 seconds. A sample is taken after frames 30, 60 and
    // so on, so the tee itself is not among them.
    Trace PuttAndTrace(Vector3 toward, float power) {
        EventLog* stops = Listen(GOLF_BALL_STOP);
        PuttToward(toward, power);
        Trace t;
        while (t.framesToRest < 15 * 60 && stops->Count(GOLF_BALL_STOP) == 0) {
            Step();
            if (++t.framesToRest % 30 == 0) t.samples.push_back(BallAt());
        }
        t.stopped = stops->Count(GOLF_BALL_STOP) > 0;
        t.rest = BallAt();
        return t;
    }
    /// The floor under a point of the track.
    static float FloorUnder(Vector3 p) {
        // The ray starts 1 above the point and reaches 3 below it. The ball's layer is masked out,
        // or a ray from above the ball would hit the ball instead of the floor, and trigger
        // volumes are ignored.
        engine::RaycastHit down;
        EXPECT_TRUE(engine::Physics::Raycast(p + Vector3{0, 1.0f, 0}, {0, -1, 0}, down, 4.0f,
                                             engine::Physics::DefaultRaycastLayers & ~(1 << game::CourseLayers::BALL),
                                             engine::QueryTriggerInteraction::Ignore));
        // The null check turns a miss into a failed comparison instead of a crash.
        EXPECT_EQ(down.collider ? down.collider->gameObject()->tag() : "", "Track");
        return down.point.y;
    }
};

// ---------------------------------------------------------------------------------------------
// The golden putt: the first hole of Rolling Greens, straight at the cup at power 2.

constexpr float GOLDEN_POWER = 2.0f;
// The reference run of this putt (rest point and the half-second samples of its roll).
const Vector3 kGoldenRest{0.0f, 0.17f, 3.50622f};
const std::vector<Vector3> kGoldenSamples{{0.0f, 0.16999f, 1.24403f}, {0.0f, 0.17003f, 2.04157f}, {0.0f, 0.17000f, 2.57703f},
                                          {0.0f, 0.17000f, 2.94815f}, {0.0f, 0.17000f, 3.20536f}, {0.0f, 0.16970f, 3.38373f}};
// Must agree with the samples: 208 / 30 gives the six whole half seconds listed above.
constexpr int kGoldenFrames = 208;

TEST_F(RealHolePutt, StraightPuttStopsWhereTheReferenceRunStopsInEveryFreshWorld) {
    PlayHole(ROLLING_GREENS, 1);
    const Vector3 tee = BallAt();
    Trace first = PuttAndTrace(hole->GetHolePosition(), GOLDEN_POWER);
    ASSERT_TRUE(first.stopped);
    EXPECT_GE(first.framesToRest, 45) << "armed 0.5 s after the shot, then a 0.25 s test";
    EXPECT_NEAR(first.rest.x, kGoldenRest.x, 1e-3f);
    EXPECT_NEAR(first.rest.y, kGoldenRest.y, 1e-3f);
    EXPECT_NEAR(first.rest.z, kGoldenRest.z, 1e-3f);
    EXPECT_NEAR(first.framesToRest, kGoldenFrames, 2);
    // Has to stop the test on a mismatch, since the loop below indexes both lists by the
    // reference's size.
    ASSERT_EQ(first.samples.size(), kGoldenSamples.size());
    for (size_t i = 0; i < kGoldenSamples.size(); ++i) EXPECT_LT(Vector3::Distance(first.samples[i], kGoldenSamples[i]), 1e-3f) << i;
    EXPECT_EQ(ball->shotCount, 1);
    EXPECT_NEAR(first.rest.y, FloorUnder(first.rest) + game::BallScript::BALL_RADIUS, 0.01f) << "at rest on the merged floor";
    // The statistic is the straight distance from tee to rest, cut to a whole number, not the
    // length of the roll.
    EXPECT_EQ(game::PlayerProgressData::Instance()->GetIndividualProgrssData(game::PlayerProgressDataTypes::GOLFING_DISTANCE),
              static_cast<int64_t>(Vector3::Distance(tee, first.rest)));

    // A second world from scratch gives the same roll to the bit.
    TearDown();
    // `first` holds copies of positions, so it outlives the world it came from. The second run is
    // compared with it and not with the reference constants, and no tolerance is given, so state
    // carried over between worlds would show.
    SetUp();
    PlayHole(ROLLING_GREENS, 1);
    Trace second = PuttAndTrace(hole->GetHolePosition(), GOLDEN_POWER);
    ASSERT_TRUE(second.stopped);
    EXPECT_EQ(second.rest, first.rest);
    EXPECT_EQ(second.framesToRest, first.framesToRest);
    EXPECT_EQ(second.samples, first.samples);
}

// ---------------------------------------------------------------------------------------------
// Holding, out of bounds, the cup.

TEST_F(RealHolePutt, NoRestWhileAPlacedObstacleHoldsTheBall) {
    PlayHole(ROLLING_GREENS, 1);
    GameObject* obstacles = container->GetChild(game::CourseModelBuilder::OBSTACLES_CHILD);
    ASSERT_GT(obstacles->childCount(), 0);
    GameObject* holder = obstacles->GetChild(0);
    EventLog* stops = Listen(GOLF_BALL_STOP);
    ball->AddBallStopPrevention(holder);
    PuttToward(hole->GetHolePosition(), 1.0f);
    // A condition that is never true makes RunUntil pass the full time.
    RunUntil([] { return false; }, 4.0f);
    // A squared speed under 0.05 is a speed under about 0.22. It shows that the missing rest
    // report comes from the hold and not from a ball still rolling.
    EXPECT_LT(ball->vel.sqrMagnitude(), 0.05f) << "the ball lies still, only held";
    EXPECT_EQ(stops->Count(GOLF_BALL_STOP), 0);
    EXPECT_TRUE(ball->tryToStop);
    EXPECT_FALSE(putt->canShoot);

    ball->RemoveBallStopPrevention(holder);
    // The limit checked below is the 0.25 s rest test, 15 frames, plus two frames of slack.
    const float t = RunUntil([&] { return stops->Count(GOLF_BALL_STOP) > 0; }, 1.0f);
    EXPECT_EQ(stops->Count(GOLF_BALL_STOP), 1);
    EXPECT_LE(t, 0.25f + 2.0f / 60.0f) << "the next step starts a test";
    EXPECT_TRUE(putt->canShoot);
}

TEST_F(RealHolePutt, APushOffTheTrackReturnsToTheLastValidPositionThenToTheTee) {
    PlayHole(ROLLING_GREENS, 1);
    EventLog* oob = Listen(GOLF_OUT_OF_BOUNDS);
    EventLog* tee = Listen(GOLF_BALL_RESET_TO_START);
    EventLog* stops = Listen(GOLF_BALL_STOP);
    PuttToward(hole->GetHolePosition(), 1.5f);
    RunUntil([] { return false; }, 0.4f);
    // An obstacle's shove over the east wall, off the track.
    ball->ApplyOutsideForce({6.0f, 4.0f, 0.0f}, engine::ForceMode::VelocityChange);
    Vector3 lastValid = ball->lastValidPos;
    RunUntil([&] {
        // Copied on each check until the event is logged, which keeps the last value from before
        // the ball was put back. Reading it afterwards could give a position stored since then.
        if (oob->Count(GOLF_OUT_OF_BOUNDS) == 0) lastValid = ball->lastValidPos;
        return oob->Count(GOLF_OUT_OF_BOUNDS) > 0;
    }, 4.0f);
    ASSERT_EQ(oob->Count(GOLF_OUT_OF_BOUNDS), 1) << "the ball fell past " << BallAt().y;
    EXPECT_EQ(ball->shotCount, 2) << "the putt and one penalty stroke";
    EXPECT_EQ(tee->Count(GOLF_BALL_RESET_TO_START), 0);
    EXPECT_LT(Vector3::Distance(BallAt(), lastValid), 0.05f);
    // 0.75 above where the ball was at the last step it touched the track, just as it lifted off.
    const float aboveFloor = lastValid.y - game::BallScript::LAST_VALID_LIFT - FloorUnder(lastValid);
    // With the lift taken off, what remains is the height of the ball's centre over the floor: one
    // radius when touching, a little more when already rising.
    EXPECT_GE(aboveFloor, game::BallScript::BALL_RADIUS - 0.01f);
    EXPECT_LE(aboveFloor, game::BallScript::BALL_RADIUS + 0.1f);
    // It drops back onto the track and rests there like any ball.
    RunUntil([&] { return stops->Count(GOLF_BALL_STOP) > 0; }, 5.0f);
    ASSERT_EQ(stops->Count(GOLF_BALL_STOP), 1);
    EXPECT_NEAR(BallAt().y, FloorUnder(BallAt()) + game::BallScript::BALL_RADIUS, 0.02f);

    // Off again before the golf half was put away: back to the tee, no stroke in a course run.
    PuttToward(hole->GetHolePosition(), 1.0f);
    RunUntil([] { return false; }, 0.3f);
    ball->ApplyOutsideForce({-6.0f, 4.0f, 0.0f}, engine::ForceMode::VelocityChange);
    RunUntil([&] { return tee->Count(GOLF_BALL_RESET_TO_START) > 0; }, 4.0f);
    EXPECT_EQ(tee->Count(GOLF_BALL_RESET_TO_START), 1);
    EXPECT_EQ(oob->Count(GOLF_OUT_OF_BOUNDS), 1);
    // Two putts and the first penalty make 3, so the return to the tee added nothing.
    EXPECT_EQ(ball->shotCount, 3);
    EXPECT_LT(Vector3::Distance(BallAt(), hole->ballSpawn->position()), 0.01f);
}

TEST_F(RealHolePutt, AShotThatCarriesPastTheVolumesUnderTheHoleIsStillOutOfBounds) {
    PlayHole(ROLLING_GREENS, 1);
    auto* trail = ball->ballTrail->AddComponent<engine::TrailRenderer>();
    ball->bt = trail;
    EventLog* oob = Listen(GOLF_OUT_OF_BOUNDS);
    EventLog* stops = Listen(GOLF_BALL_STOP);
    PuttToward(hole->GetHolePosition(), 1.0f);
    RunUntil([] { return false; }, 0.4f);
    // Read before the shove, while the ball may still touch the track a little farther on, so the
    // distance check below allows 1.0 rather than a close match.
    const Vector3 lastValid = ball->lastValidPos;
    // Lifted high and driven back over the tee's wall, far past the catch-all under the hole.
    ball->ApplyOutsideForce({0.0f, 8.0f, -30.0f}, engine::ForceMode::VelocityChange);
    RunUntil([&] { return oob->Count(GOLF_OUT_OF_BOUNDS) > 0; }, 8.0f);
    ASSERT_EQ(oob->Count(GOLF_OUT_OF_BOUNDS), 1) << "the ball fell to " << BallAt().y;
    EXPECT_EQ(ball->shotCount, 2) << "the putt and one penalty stroke";
    EXPECT_LT(Vector3::Distance(BallAt(), lastValid), 1.0f);
    Step();
    // A trail kept through the return would still hold points from the fall, far more than 1 away
    // from the ball.
    for (int i = 0; i < trail->positionCount(); ++i)
        EXPECT_LT(Vector3::Distance(trail->GetPosition(i), BallAt()), 1.0f) << "the trail does not run down to where it fell";
    RunUntil([&] { return stops->Count(GOLF_BALL_STOP) > 0; }, 5.0f);
    EXPECT_EQ(stops->Count(GOLF_BALL_STOP), 1) << "the hole goes on from the track";
}

TEST_F(RealHolePutt, SlowMotionAtTheCupSetsAndRestoresTheClock) {
    struct Case {
        float besideTheCup;  // aim this far to the side of the cup
        bool holed;
    };
    for (Case c : {Case{0.0f, true}, Case{0.6f, false}}) {
        SCOPED_TRACE(c.besideTheCup);
        // The first case uses the world SetUp made; the second needs a new one, since the hole
        // there is already finished.
        if (c.besideTheCup > 0.0f) {
            TearDown();
            SetUp();
        }
        PlayHole(ROLLING_GREENS, 1);
        EventLog* done = Listen(GOLF_FINISH_HOLE);
        EventLog* stops = Listen(GOLF_BALL_STOP);
        PuttToward(hole->GetHolePosition() + Vector3{c.besideTheCup, 0, 0}, 5.0f);
        float lowestScale = 1.0f, lowestStep = 1.0f;
        RunUntil([&] {
            // The clock is sampled inside the condition, which RunUntil checks before each frame,
            // because the slowdown is over again by the time the wait ends. The limit counts
            // unscaled time, so slow motion does not stretch it.
            lowestScale = std::fmin(lowestScale, engine::Time::timeScale());
            lowestStep = std::fmin(lowestStep, engine::Time::fixedDeltaTime());
            return done->Count(GOLF_FINISH_HOLE) + stops->Count(GOLF_BALL_STOP) > 0;
        }, 15.0f);
        ASSERT_EQ(done->Count(GOLF_FINISH_HOLE), c.holed ? 1 : 0);
        if (c.holed) EXPECT_EQ(ScoreOf(done), 1) << "a hole in one";
        else EXPECT_EQ(stops->Count(GOLF_BALL_STOP), 1) << "past the cup, to rest by the end wall";
        EXPECT_EQ(lowestScale, 0.25f);
        // The fixed step drops to 0.0004, much further than the quarter speed of the time scale,
        // so the two are not in proportion. Both must be back to normal whether the ball drops or
        // passes.
        EXPECT_FLOAT_EQ(lowestStep, 0.02f * 0.02f);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
        EXPECT_FALSE(ball->continueSlow);
        EXPECT_EQ(ball->isInHole, c.holed);
    }
}

TEST_F(RealHolePutt, MercyRuleDropsTheBallIntoTheCupAtParPlusFourWithoutARestReport) {
    struct Case {
        int strokesOverPar;  // before this putt
        bool mercy;
    };
    for (Case c : {Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(c.strokesOverPar);
        if (c.mercy) {
            TearDown();
            SetUp();
        }
        PlayHole(ROLLING_GREENS, 1);
        EventLog* stops = Listen(GOLF_BALL_STOP);
        EventLog* cap = Listen(MAX_SHOT_COUNT);
        EventLog* done = Listen(GOLF_FINISH_HOLE);
        // Set before the putt, which adds one stroke itself: par + 2 becomes par + 3 and plays on,
        // par + 3 becomes par + 4 and brings the mercy drop.
        ball->shotCount = course->par + c.strokesOverPar;
        PuttToward(hole->GetHolePosition(), GOLDEN_POWER);  // rests well short of the cup
        RunUntil([&] { return stops->Count(GOLF_BALL_STOP) + done->Count(GOLF_FINISH_HOLE) > 0; }, 15.0f);
        if (!c.mercy) {
            EXPECT_EQ(stops->Count(GOLF_BALL_STOP), 1);
            EXPECT_EQ(cap->Count(MAX_SHOT_COUNT), 0);
            EXPECT_EQ(done->Count(GOLF_FINISH_HOLE), 0);
            continue;
        }
        ASSERT_EQ(done->Count(GOLF_FINISH_HOLE), 1) << "the ball drops into the real cup";
        EXPECT_EQ(ScoreOf(done), course->par + 4);
        EXPECT_EQ(cap->Count(MAX_SHOT_COUNT), 1);
        EXPECT_EQ(course->finalShotShown, 1);
        const Vector3 cup = hole->GetHolePosition();
        // Height is left out, as the ball lies down in the cup.
        EXPECT_LT((Vector3{BallAt().x - cup.x, 0, BallAt().z - cup.z}.magnitude()), 0.05f);
        // Runs on after the finish so that a late rest report would still be caught.
        RunUntil([] { return false; }, 2.0f);
        EXPECT_EQ(stops->Count(GOLF_BALL_STOP), 0) << "the mercy drop is not reported as a rest";
    }
}

// ---------------------------------------------------------------------------------------------
// One hole of each course putted to the cup, aiming along the hole's path.

TEST_F(RealHolePutt, OneHoleOfEachCourseIsPuttedIntoTheCup) {
    struct Case {
        int location;
        int hole;
        const char* what;
    };
    const Case cases[] = {{ROLLING_GREENS, 2, "a bend"}, {FORGOTTEN_SANDS, 3, "a ramp up to the cup"}, {CANDY_KINGDOM, 5, "two bends"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.location) + " hole " + std::to_string(c.hole) + ": " + c.what);
        // Comparing addresses picks out the first row, which plays in the world SetUp has already
        // made.
        if (&c != &cases[0]) {
            TearDown();
            SetUp();
        }
        PlayHole(c.location, c.hole);
        EventLog* done = Listen(GOLF_FINISH_HOLE);
        EventLog* cap = Listen(MAX_SHOT_COUNT);
        EventLog* oob = Listen(GOLF_OUT_OF_BOUNDS);
        // At most par + 3 putts, one short of the mercy drop at par + 4, so a finish here has to
        // come from putting.
        for (int putts = 0; putts < course->par + 3 && done->Count(GOLF_FINISH_HOLE) == 0; ++putts) {
            ASSERT_TRUE(putt->canShoot) << "stroke " << ball->shotCount.ConvertBackToInt();
            // The farthest point of the path the ball can roll to in a straight line.
            size_t target = path.size();
            // Searches backwards from the cup, the last point of the path, and stops at the first
            // clear line. The path's size serves as the mark for nothing found yet, and the
            // decrement inside the condition lets the unsigned index reach 0 and still end the
            // loop.
            for (size_t i = path.size(); i-- > 0 && target == path.size();)
                if (ClearRoll(BallAt(), path[i])) target = i;
            const Vector3 to = path[target];
            const float distance = Vector3{to.x - BallAt().x, 0, to.z - BallAt().z}.magnitude();
            // Taking off the radius gives the floor height at the ball, the level the path points
            // are measured against. A target lower down counts as no climb.
            const float climb = std::fmax(0.0f, to.y - (BallAt().y - game::BallScript::BALL_RADIUS));
            const bool cup = target + 1 == path.size();
            ASSERT_LT(target, path.size()) << "no clear line from " << BallAt().x << "," << BallAt().y << "," << BallAt().z;
            // A flat 4 units to a bend takes power 2, the same distance to the cup takes 3 so that
            // the ball does not die short of it, and a climb of 0.4 adds 1 more.
            const float power = std::fmin(MAX_POWER, 0.5f * distance + 2.5f * climb + (cup ? 1.0f : 0.0f));
            PuttToward(to, power);
            // Shoot clears canShoot and, with combat off, a rest sets it again, so it marks the
            // end of the roll here without a stop log.
            RunUntil([&] { return putt->canShoot || done->Count(GOLF_FINISH_HOLE) > 0; }, 15.0f);
        }
        ASSERT_EQ(done->Count(GOLF_FINISH_HOLE), 1) << "ball at " << BallAt().x << "," << BallAt().y << "," << BallAt().z;
        EXPECT_EQ(cap->Count(MAX_SHOT_COUNT), 0) << "putted in, not dropped";
        EXPECT_EQ(oob->Count(GOLF_OUT_OF_BOUNDS), 0);
        EXPECT_LE(ScoreOf(done), course->par + 1);
    }
}

}  // namespace
