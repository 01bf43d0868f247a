/*
 * Checks the wind vent's gust cycle, its push on the ball and its restore from a save, and the
 * turning speed of the windmill. A gust is a trigger volume whose z scale is the length of the
 * wind: it grows from the vent, stays, shrinks towards the far end and then pauses. Tests wait for
 * a state of that cycle and compare the volume's pose or the ball's speed along the wind. Several
 * of them set timeCrunchActive, which stops the obstacle's clock, to hold a state still.
 */
#include <gtest/gtest.h>

#include "game/courses/obstacles/WindVentObstacle.h"
#include "game/courses/obstacles/WindmillObstacleScript.h"
#include "tests/game/courses/obstacles/ObstacleHoleFixture.h"

using namespace course_test;
using game::WindVentObstacle;

namespace {

constexpr int kVentHole = 13;
constexpr int kWindmillHole = 14;

class WindVent : public ObstacleHole {
protected:
    WindVentObstacle* vent = nullptr;
    void SetUpOn(Status phase) {
        vent = ObstacleOn<WindVentObstacle>(kVentHole);
        ASSERT_NE(vent, nullptr);
        PlayOn(kVentHole, phase);
    }
    engine::Transform* Volume() const { return vent->startTrigger->transform(); }
    /// The middle of the wind's path, at ball height.
    Vector3 InTheWind() const {
        // Slightly past the middle of the path and just off the ground. With a path of 4 m the
        // point lies 4 * 0.5 + 0.2 = 2.2 m in front of the vent.
        return vent->ventObject->transform()->position() + vent->ventObject->transform()->forward() * (vent->distAndScale * 0.5f + 0.2f) +
               Vector3{0, game::BallScript::BALL_RADIUS + 0.05f, 0};
    }
    // The speed is signed: positive when the ball moves away from the vent, negative when it moves
    // towards it, and zero for purely sideways motion.
    float AlongTheWind() const { return Vector3::Dot(ball->rb->velocity(), vent->ventObject->transform()->forward()); }
    bool RunToState(int state, float seconds = 6.0f) {
        return RunUntil([&] { return vent->stateIdx == state; }, seconds);
    }
};

}  // namespace

TEST_F(WindVent, AGustGrowsStaysLeavesAndPauses) {
    SetUpOn(Status::PRE_SHOT);
    ASSERT_GT(vent->distAndScale, 1.0f);
    // A leg is the time the front needs for the whole path. A path of 6 m at 3 m/s gives 2 s, and
    // with 1 s of idle time the wind lasts 2 * 2 + 1 = 5 s, since the tail takes as long as the
    // front.
    EXPECT_FLOAT_EQ(vent->singleLegDuration, vent->distAndScale / vent->windVelocity);
    EXPECT_FLOAT_EQ(vent->totalTimeOfWind, 2.0f * vent->singleLegDuration + vent->idleTime);
    StepGame(vent->singleLegDuration * 0.5f);
    EXPECT_EQ(vent->stateIdx, WindVentObstacle::FRONT_ADVANCING);
    // Halfway through the leg the volume should have half its length; the tolerance is 15 percent
    // of the full length.
    EXPECT_NEAR(Volume()->localScale().z, vent->distAndScale * 0.5f, vent->distAndScale * 0.15f);
    ASSERT_TRUE(RunToState(WindVentObstacle::FULL_WIND, 0.5f));
    EXPECT_FLOAT_EQ(Volume()->localScale().z, vent->distAndScale);
    const Vector3 nearEnd = Volume()->position();
    ASSERT_TRUE(RunToState(WindVentObstacle::TAIL_LEAVING, vent->idleTime + 0.1f));
    // The tail leaves from the far end: the volume's pivot moved there and it faces back.
    EXPECT_NEAR((Volume()->position() - nearEnd).magnitude(), vent->distAndScale, 0.01f);
    EXPECT_NEAR(Vector3::Dot(Volume()->forward(), vent->ventObject->transform()->forward()), -1.0f, 1e-3f);
    ASSERT_TRUE(RunToState(WindVentObstacle::PAUSE, 0.5f));
    EXPECT_FLOAT_EQ(Volume()->localScale().z, 0.0f);
    // For the pause the pivot returns to the vent, ready for the next gust to grow from there.
    EXPECT_NEAR((Volume()->position() - nearEnd).magnitude(), 0.0f, 0.01f);
    ASSERT_TRUE(RunToState(WindVentObstacle::FRONT_ADVANCING, vent->timeBetweenBlow + 0.1f));
}

TEST_F(WindVent, OnlyABallInFlightIsPushedAndATimeCrunchStillBlows) {
    SetUpOn(Status::PRE_SHOT);
    ASSERT_TRUE(RunToState(WindVentObstacle::FULL_WIND, 0.5f));
    cs->timeCrunchActive = true;  // the gust stands still at full length
    // With the gust held at full length, the ball's status is the only thing that changes between
    // the two speed checks.
    PutBall(InTheWind());
    StepFrames(5);
    EXPECT_TRUE(vent->isBallInWind);
    EXPECT_NEAR(AlongTheWind(), 0.0f, 0.05f);  // waiting for its shot

    InFlight();
    StepFrames(5);
    const float pushed = AlongTheWind();
    EXPECT_GT(pushed, 0.5f);
    EXPECT_EQ(vent->stateIdx, WindVentObstacle::FULL_WIND);
    EXPECT_FLOAT_EQ(Volume()->localScale().z, vent->distAndScale);
}

TEST_F(WindVent, ABallArrivingInTheCalmIsNotInTheWindWhenTheNextGustComes) {
    SetUpOn(Status::MID_SHOT);
    ASSERT_TRUE(RunToState(WindVentObstacle::PAUSE));
    // The contact is reported directly, without moving a ball. As no further contact follows, the
    // flag must still be false when the next gust is at full length.
    vent->BallContact(true);
    EXPECT_FALSE(vent->isBallInWind);
    ASSERT_TRUE(RunToState(WindVentObstacle::FULL_WIND, 2.0f));
    EXPECT_FALSE(vent->isBallInWind);
}

TEST_F(WindVent, ARestoreInFullWindOrMidTailTakesThatStatesPose) {
    SetUpOn(Status::PRE_SHOT);
    for (int state : {WindVentObstacle::FULL_WIND, WindVentObstacle::TAIL_LEAVING}) {
        SCOPED_TRACE(state);
        ASSERT_TRUE(RunToState(state));
        // Full wind is sampled 0.5 s into its stay and the tail halfway through its leg, so
        // neither pose is the one its state begins with.
        StepGame(state == WindVentObstacle::TAIL_LEAVING ? vent->singleLegDuration * 0.5f : 0.5f);
        // Copied before anything else runs, because the live vent keeps moving while the restored
        // one is tested.
        const Vector3 position = Volume()->position(), scale = Volume()->localScale(), forward = Volume()->forward();
        const game::HoleObstacleSaveLoad saved = SaveHole(kVentHole);
        EXPECT_EQ(saved.HoleObstacleData.at(0).ObstacleData.at(0).stateIdx, state);

        game::HoleObstacleManager* fresh = FreshHole(kVentHole);
        fresh->LoadObstacleSaveData(saved);
        auto* again = static_cast<WindVentObstacle*>(fresh->NormalObstacles.at(0).get());
        engine::Transform* volume = again->startTrigger->transform();
        EXPECT_NEAR((volume->position() - position).magnitude(), 0.0f, 0.01f);
        // The live volume is posed before its clock moves on, so it trails the saved time by a frame.
        EXPECT_NEAR(volume->localScale().z, scale.z, 1.2f * again->distAndScale * (1.0f / 60.0f) / again->singleLegDuration);
        EXPECT_NEAR(Vector3::Dot(volume->forward(), forward), 1.0f, 1e-3f);
        // And it goes on from there, back at the vent when the calm comes.
        const Vector3 home = vent->ventObject->transform()->position();
        ASSERT_TRUE(RunUntil([&] { return again->stateIdx == WindVentObstacle::PAUSE; }, 3.0f));
        // Both vents run on side by side, so the restored volume should stand as far from the vent
        // as the live one does once the calm comes.
        EXPECT_NEAR((volume->position() - home).magnitude(), (Volume()->position() - home).magnitude(), 0.05f);
        // Removes the copied hole from its ancestor four levels up, at once, so that the next pass
        // does not run with two copies.
        engine::Object::DestroyImmediate(fresh->gameObject()->parent()->parent()->parent()->parent());
    }
}

TEST_F(WindVent, TheWindmillTurnsByGameTimeAndStandsStillInATimeCrunch) {
    auto* windmill = ObstacleOn<game::WindmillObstacleScript>(kWindmillHole);
    ASSERT_NE(windmill, nullptr);
    PlayOn(kWindmillHole);
    engine::Transform* sails = windmill->pieces.at(0)->transform();
    // Gives the angle between the rotation before and after a run. It reads true only while the
    // sails turn less than half a turn, which is why the runs are short.
    auto turned = [&](auto run) {
        const engine::Quaternion before = sails->localRotation();
        run();
        return engine::Quaternion::Angle(before, sails->localRotation());
    };
    // speed 1: 60 degrees a second, at 60 or 30 frames a second.
    EXPECT_NEAR(turned([&] { StepFrames(30); }), 30.0f, 0.5f);
    // Half as many frames of twice the length make the same half second, so the angle must again
    // be 30 degrees.
    EXPECT_NEAR(turned([&] { StepFrames(15, 1.0f / 30.0f); }), 30.0f, 0.5f);
    engine::Time::SetTimeScale(0.25f);
    // At quarter speed, 30 frames are 0.125 s of game time, and 60 degrees a second gives 7.5
    // degrees.
    EXPECT_NEAR(turned([&] { StepFrames(30); }), 7.5f, 0.5f);  // the slow motion at the cup
    // The time scale is global, so it has to be back at 1 before the next measurement and for the
    // tests that follow.
    engine::Time::SetTimeScale(1.0f);
    cs->timeCrunchActive = true;
    EXPECT_NEAR(turned([&] { StepFrames(30); }), 0.0f, 1e-3f);
}
