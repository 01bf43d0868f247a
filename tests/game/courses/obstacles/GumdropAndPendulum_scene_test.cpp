/*
 * Checks the bounce of a gumdrop and the swing of a pendulum. The impulse formula is tested on a
 * bare object, while the other tests play a real hole and watch the ball, the squash animation and
 * the pendulum's arm. The pendulum test measures angles over many frames, first in a time crunch
 * and then at two time scales, so it needs the scale set back to 1 before its last measurement.
 */
#include <gtest/gtest.h>

#include "game/courses/obstacles/GumdropObstacle.h"
#include "game/courses/obstacles/PendulumObstacleScript.h"
#include "tests/game/courses/obstacles/ObstacleHoleFixture.h"

using namespace course_test;
using game::GumdropObstacle;
using game::PendulumObstacleScript;

namespace {

constexpr int kGumdropHole = 16;
constexpr int kPendulumHole = 17;

}  // namespace

TEST(GumdropBounce, GrowsWithTheBallsSpeedBetweenItsBounds) {
    GumdropObstacle gumdrop;
    struct Case { float speed, impulse; };
    // Speeds 1 and 15 test the bounds, 5 and 20, and speed 6 lies between them with an impulse of
    // 12.
    for (Case c : {Case{1, 5}, Case{6, 12}, Case{15, 20}}) EXPECT_FLOAT_EQ(gumdrop.BounceImpulse(c.speed), c.impulse) << c.speed;
}

TEST_F(ObstacleHole, AGumdropBouncesTheBallAwayAndSquashesOnce) {
    PlayOn(kGumdropHole, Status::MID_SHOT);
    auto* gumdrop = ObstacleOn<GumdropObstacle>(kGumdropHole);
    ASSERT_NE(gumdrop, nullptr);
    EXPECT_EQ(ObstacleOn<game::BaseObstacleScript>(kGumdropHole), nullptr);  // outside the hole's lists
    EXPECT_FALSE(gumdrop->anim->enabled());
    const Vector3 centre = gumdrop->transform()->position();
    // The ball starts 1.2 units in front of the centre and moves toward it at 4 units a second, so
    // it touches well within the second allowed below.
    PutBall(centre + Vector3{0, game::BallScript::BALL_RADIUS, -1.2f});
    ball->rb->SetVelocity({0, 0, 4.0f});
    ASSERT_TRUE(RunUntil([&] { return gumdrop->anim->enabled(); }, 1.0f));
    StepFrames(3);
    EXPECT_LT(ball->rb->velocity().z, -1.0f);  // sent back the way it came
    ASSERT_TRUE(RunUntil([&] { return !gumdrop->anim->enabled(); }, 1.0f));  // the squash ends by itself
}

TEST_F(ObstacleHole, APendulumSwingsByGameTimeAndKeepsSwingingInATimeCrunch) {
    PlayOn(kPendulumHole);
    auto* pendulum = ObstacleOn<PendulumObstacleScript>(kPendulumHole);
    ASSERT_NE(pendulum, nullptr);
    engine::Transform* arm = pendulum->pieces.at(0)->transform();
    // Euler angles run from 0 to 360, so 350 is read as -10. Without this an arm crossing zero
    // would seem to jump by almost a full turn and spoil the high and low marks.
    auto swing = [&] { return arm->localEulerAngles().z > 180.0f ? arm->localEulerAngles().z - 360.0f : arm->localEulerAngles().z; };
    // It swings one way, then back past where it started.
    float high = -1e9f, low = 1e9f;
    cs->timeCrunchActive = true;
    // Seven seconds of frames, long enough to record both extremes of the swing.
    for (int i = 0; i < 60 * 7; ++i) {
        Step();
        high = std::max(high, swing());
        low = std::min(low, swing());
    }
    EXPECT_GT(high - low, 60.0f);
    EXPECT_LT(high - low, 150.0f);
    // Slow motion slows it: the same frames cover a quarter of the swing.
    cs->timeCrunchActive = false;
    const float before = swing();
    engine::Time::SetTimeScale(0.25f);
    StepFrames(6);
    const float slow = std::fabs(swing() - before);
    // Must come before the next frames are stepped, or the normal speed would be measured in slow
    // motion too.
    engine::Time::SetTimeScale(1.0f);
    const float normalBefore = swing();
    StepFrames(6);
    // A quarter of the time should give about a quarter of the angle. The limit of half plus 0.1
    // degrees leaves room for the arm's speed changing along its arc.
    EXPECT_LT(slow, std::fabs(swing() - normalBefore) * 0.5f + 0.1f);
}
