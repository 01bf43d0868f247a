/*
 * Drives the putt controller without a drag, by setting the slider's value and calling Shoot, and
 * checks the panel, arrows, ball phase and events that follow. The PuttHole tests begin with the
 * shot already armed by the fixture's start event. The PuttResume tests load a saved phase into a
 * ball first and then run one frame, in which the controller reacts to that phase.
 */
#include <gtest/gtest.h>

#include "tests/game/golf/PuttFixture.h"

using namespace golf_test;
using game::AllGameEvents::GOLF_BALL_STOP;
using game::AllGameEvents::GOLF_SHOT;
using Status = game::BallScript::GolfBallStatus;

namespace {

// The body triggers nothing itself: what it checks is the state left by the fixture's PRE_SHOT
// phase and GOLF_SET_PLAYER_POS event.
TEST_F(PuttHole, ANewHoleArmsTheShot) {
    EXPECT_TRUE(putt->canShoot);
    EXPECT_TRUE(putt->canGolf);
    EXPECT_TRUE(putt->showUI);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(slider->value(), 0.0f);
    EXPECT_TRUE(ball->allAimArrows.front()->activeSelf());
}

TEST_F(PuttHole, ArrowsShowThePowerOnTheTrack) {
    slider->SetValue(8.0f);
    Step();
    // At 1.6 arrows per unit, power 8 asks for 12.8. Index 11 is therefore the last arrow shown
    // and carries the fraction, 5 + 5 x 0.8 = 9, while index 12 is the first hidden one, at 5.
    EXPECT_EQ(ShownArrows(), 12);
    EXPECT_EQ(Fov(0), 15.0f);
    EXPECT_NEAR(Fov(11), 9.0f, 1e-4f);
    EXPECT_EQ(Fov(12), 5.0f);
    EXPECT_EQ(arrowMat->color(), engine::Color(1, 0, 0, 1));

    // A doubled maximum at full power asks for 25 arrows; the ball has 20.
    slider->SetMaxValue(16.0f);
    slider->SetValue(16.0f);
    Step();
    EXPECT_EQ(ShownArrows(), ARROWS);

    slider->SetMaxValue(8.0f);
    slider->SetValue(0.05f);
    Step();
    // Power 0.05 asks for int(0.08) = 0 arrows, so the one counted is a leftover from the earlier
    // steps.
    EXPECT_EQ(ShownArrows(), 1) << "the first arrow keeps its visibility";
    EXPECT_EQ(arrowMat->color(), engine::Color(0, 1, 0, 1));
}

TEST_F(PuttHole, TheShotPushesTheBallCountsTheStrokeAndWaitsForTheBattle) {
    EventLog* shots = Listen(GOLF_SHOT);
    EventLog* stops = Listen(GOLF_BALL_STOP);
    slider->SetValue(0.109f);
    putt->Shoot();
    EXPECT_EQ(shots->Count(GOLF_SHOT), 0) << "below 0.11 nothing happens";

    slider->SetValue(2.0f);
    putt->Shoot();
    ASSERT_EQ(shots->Count(GOLF_SHOT), 1);
    // The payload holds 0 although the slider stood at 2, so a listener cannot read the shot's
    // strength from this event.
    EXPECT_EQ(shots->payloads.front(), "{\"power\":0}");
    EXPECT_EQ(ball->shotCount, 1);
    EXPECT_EQ(ball->golfStatusFlag, Status::MID_SHOT);
    EXPECT_TRUE(ball->moved);
    EXPECT_TRUE(course->hasTakenShot);
    EXPECT_FALSE(putt->canShoot);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(ball->dir, Vector3(0, 0, 1));

    RunUntil([&] { return stops->Count(GOLF_BALL_STOP) > 0; }, 10.0f);
    ASSERT_EQ(stops->Count(GOLF_BALL_STOP), 1);
    EXPECT_GT(ball->transform()->position().z, TEE_Z + 0.5f);
    EXPECT_FALSE(putt->canShoot) << "a battle follows the rest";
    EXPECT_EQ(ball->golfStatusFlag, Status::POST_SHOT_BATTLE);

    // Golf resumes after the battle.
    putt->InitializePuttScript();
    EXPECT_TRUE(putt->canShoot);
    EXPECT_EQ(ball->golfStatusFlag, Status::PRE_SHOT);
}

TEST_F(PuttHole, WithCombatOffARestReArmsAtOnceButNotInTheCup) {
    ball->combatEnabled = false;
    EventLog* stops = Listen(GOLF_BALL_STOP);
    slider->SetValue(1.0f);
    putt->Shoot();
    RunUntil([&] { return stops->Count(GOLF_BALL_STOP) > 0; }, 10.0f);
    EXPECT_TRUE(putt->canShoot);

    slider->SetValue(1.0f);
    putt->Shoot();
    // Set while the ball is still rolling, so that the coming rest is the one that finds the hole
    // finished. The log still holds the first rest, hence the wait for more than one.
    ball->finishedHole = true;
    RunUntil([&] { return stops->Count(GOLF_BALL_STOP) > 1; }, 10.0f);
    EXPECT_FALSE(putt->canShoot);
}

TEST_F(PuttHole, OutOfBoundsPutsTheCameraBackWithoutReArming) {
    slider->SetValue(1.0f);
    putt->Shoot();
    // Read after the shot, so the putt's own stroke is already in it and the one added below is
    // the penalty.
    const int strokes = ball->shotCount;
    ball->PredeterminedOutOfBounds({0, 0.5f, -4.0f});
    EXPECT_FALSE(putt->canShoot);
    EXPECT_EQ(ball->shotCount, strokes + 1) << "only the ball's own penalty";
}

}  // namespace

namespace {

// A scene reloaded in the middle of a hole: the controller picks up by the ball's saved phase.
class PuttResume : public GolfHole {
protected:
    // Builds a ball from a save with the given phase, wires a controller to it and runs one frame.
    // The save has to be loaded before that frame, because the controller picks its path by the
    // phase. The settings button starts hidden so that a test can see it being shown.
    game::PuttingScript* Resume(Status status, GameObject*& settingsButton, GameObject*& panel) {
        game::BallSave save;
        save.golfStatusFlag = static_cast<int>(status);
        // Differs from the z of 0 the ball is made at, so a ball found near -4 proves that the
        // saved position was applied.
        save.ballPosZ = -4.0f;
        save.ballPosY = 0.17f;
        save.ballVelZ = status == Status::MID_SHOT ? 1.0f : 0.0f;
        game::BallScript* resumed = MakeBall({0, 0.17f, 0});
        resumed->LoadBallStuff(save);
        GameObject* aim = GameObject::Create("Aim");
        resumed->allAimArrows.emplace_back(GameObject::Create("Arrow", aim));
        panel = GameObject::CreateWith<engine::RectTransform>("Panel");
        auto* s = GameObject::CreateWith<engine::RectTransform>("Power", panel)->AddComponent<engine::Slider>();
        s->SetMaxValue(8.0f);
        settingsButton = GameObject::Create("Settings");
        settingsButton->SetActive(false);
        auto* p = testing_support::MakeObjectWith<game::PuttingScript>("Putt");
        p->bs = resumed;
        p->cs = course;
        p->powerSlider = s;
        p->powerSliderPanel = panel;
        p->SettingButton = settingsButton;
        Step();
        return p;
    }
};

TEST_F(PuttResume, MidShotReArmsThroughTheHoleStartThenHidesTheAim) {
    GameObject *settings = nullptr, *panel = nullptr;
    game::PuttingScript* p = Resume(Status::MID_SHOT, settings, panel);
    EXPECT_TRUE(p->inited);
    EXPECT_TRUE(p->canShoot) << "re-armed through \"SetGolfUI\" while the ball still moves";
    EXPECT_TRUE(settings->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(p->bs->allAimArrows.front()->activeSelf());
    EXPECT_TRUE(p->bs->tryToStop);
    EXPECT_TRUE(p->bs->moved);
    // The saved velocity of 1 along z already moves the ball during the one frame, hence the wide
    // tolerance.
    EXPECT_NEAR(p->bs->transform()->position().z, -4.0f, 0.1f);
}

TEST_F(PuttResume, PendingBattleResumesQuietlyAndReArmsAfterIt) {
    GameObject *settings = nullptr, *panel = nullptr;
    game::PuttingScript* p = Resume(Status::POST_SHOT_BATTLE, settings, panel);
    EXPECT_FALSE(p->canShoot);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(p->showUI);
    // The battle is won: golf resumes.
    p->gameObject()->SetActive(false);
    // Switching the object off and on is enough to re-arm: no event is sent and no frame runs
    // before the checks.
    p->gameObject()->SetActive(true);
    EXPECT_TRUE(p->canShoot);
    EXPECT_EQ(p->bs->golfStatusFlag, Status::PRE_SHOT);
}

}  // namespace
