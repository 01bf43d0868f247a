/*
 * Plays abilities through their critical moments on the real hole: a reload in flight, scene
 * start, the shot itself and the end of a timer. Each test equips a loadout, runs frames, and
 * compares ball, putter, UI and physics state with numbers worked out from the elapsed time.
 * Reloads are imitated by copying the saved values, leaving the scene, making it again and writing
 * the values back before its first frame. Tests that loop over cases leave the scene at the end of
 * each pass, so that the next Make starts afresh.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "game/golf/CameraJoystickScript.h"
#include "game/core/IsTutorial.h"
#include "tests/game/golf/abilities/AbilityHoleFixture.h"

using namespace ability_test;
namespace ev = game::AllGameEvents;

namespace {

TEST_F(AbilityHole, AFloatPuttSavedInFlightFloatsItsSecondsLeftAfterAReload) {
    Make({Equip::Of(Ability::FLOAT_PUTT, Disable::AFTER_STOP)});
    Begin();
    Use(0);
    Shoot(3.0f);
    EXPECT_TRUE(ball->floating);
    EXPECT_FALSE(ball->rb->useGravity());
    StepFrames(48);  // 0.8 s of the default 2 s
    const float left = P(0);
    // The checks after the reload are timed from this value, so the test stops here if the
    // countdown is off.
    ASSERT_NEAR(left, 1.2f, 0.05f);
    const game::BallSave saved = ball->SaveBallStuff();
    // Copied by value, because LeaveScene destroys the component that owns the list.
    const std::vector<float> p = abilities->ballAbilityActiveData;
    LeaveScene();

    Make({Equip::Of(Ability::FLOAT_PUTT, Disable::AFTER_STOP)}, Status::MID_SHOT);
    // The saved state must be in place before the first Step, which is where the selection and the
    // float are picked up again.
    ball->LoadBallStuff(saved);
    abilities->ballAbilityActiveData = p;
    Step();
    EXPECT_EQ(abilities->AbilityInUse(), 0) << "the selection is rebuilt from the saved active flag";
    EXPECT_TRUE(ball->floating);
    EXPECT_FALSE(ball->rb->useGravity());
    EXPECT_TRUE(abilities->timeRemainingForAbility->gameObject()->activeSelf());
    // About 1.2 s are left and the text says 2, so the display rounds up to whole seconds.
    EXPECT_EQ(abilities->timeRemainingForAbility->text(), "Ability disabling in: 2 seconds or when ball stops");
    // The Step above used 1/60 s, so with 1.2 s left this stops about 0.13 s before the end. The
    // 0.3 s that follow go clearly past it.
    world().StepSeconds(left - 0.15f);
    EXPECT_FALSE(ball->rb->useGravity()) << "still floating just before its time is up";
    world().StepSeconds(0.3f);
    EXPECT_TRUE(ball->rb->useGravity());
    EXPECT_EQ(P(0), 0.0f);
    EXPECT_FALSE(abilities->timeRemainingForAbility->gameObject()->activeSelf());
}

TEST_F(AbilityHole, GhostLayersCollideAgainAtSceneStartUnlessTheGhostIsStillInUse) {
    for (bool stillActive : {false, true}) {
        SCOPED_TRACE(stillActive);
        engine::Physics::IgnoreLayerCollision(8, 9, true);  // as a ghost putt cut short by a quit left it
        engine::Physics::IgnoreLayerCollision(8, 15, true);
        Make({Equip::Of(Ability::GHOST_PUTT)});
        // Make alone already restores the collisions, before any frame has run. The first frame in
        // Begin then ignores them again if the ghost is still active, so the two values below have
        // to be set between those calls.
        EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(8, 9));
        ball->ballAbilityActive = {stillActive};
        // The first entry is the ghost's remaining time, 2 seconds.
        abilities->ballAbilityActiveData = {2.0f, -1.0f, -1.0f};
        Begin();
        EXPECT_EQ(engine::Physics::GetIgnoreLayerCollision(8, 9), stillActive);
        EXPECT_EQ(engine::Physics::GetIgnoreLayerCollision(8, 15), stillActive);
        LeaveScene();
    }
}

TEST_F(AbilityHole, TeeOffBobsTheBallWithMarkersUntilTheShot) {
    // Option 0 sets the height, here 2, and option 2 turns the markers on.
    Make({Equip::Of(Ability::TEE_OFF, Disable::ON_SHOT).Up(0, 2.0f).Up(2, 0.0f)});
    Begin();
    // Half a second for the ball to settle on the ground, so that low is its true resting height.
    StepFrames(30);
    Use(0);
    const float low = ball->transform()->position().y;
    int shown = 0;
    for (auto& m : abilities->TeeOffMarkerObjects) shown += m->activeSelf();
    EXPECT_EQ(shown, 5) << "2 x height + 1";
    // With the body frozen, gravity cannot pull the ball down while the ability moves it.
    EXPECT_EQ(ball->rb->constraints(), engine::RB_FREEZE_ALL);
    world().StepSeconds(1.5f);
    EXPECT_NEAR(ball->transform()->position().y - low, 1.0f, 0.1f) << "3 s up";
    // 3.05 s in total, so the ball has just passed the top and is about 0.03 below 2, within the
    // tolerance. The next 3 s bring it to 6.05 s, just past the bottom.
    world().StepSeconds(1.55f);
    EXPECT_NEAR(ball->transform()->position().y - low, 2.0f, 0.1f);
    world().StepSeconds(3.0f);
    EXPECT_NEAR(ball->transform()->position().y - low, 0.0f, 0.1f) << "and 3 s down";
    // About 1 s into the second climb at 2/3 per second, the ball is some 0.7 up, so the bob
    // repeats until the shot.
    world().StepSeconds(1.0f);
    const float at = ball->transform()->position().y;
    EXPECT_GT(at, low + 0.1f);
    Shoot(3.0f);
    StepFrames(2);
    EXPECT_FALSE(abilities->TeeOffCoroutine.running());
    for (auto& m : abilities->TeeOffMarkerObjects) EXPECT_FALSE(m->activeSelf());
}

TEST_F(AbilityHole, SlowerTeeOffTakesFourAndAHalfSecondsEachWay) {
    // The 0.5 of option 1 lengthens the 3 s climb by half, to 4.5 s. Without option 2 no marker is
    // shown.
    Make({Equip::Of(Ability::TEE_OFF, Disable::ON_SHOT).Up(1, 0.5f)});
    Begin();
    StepFrames(30);
    Use(0);
    const float low = ball->transform()->position().y;
    for (auto& m : abilities->TeeOffMarkerObjects) EXPECT_FALSE(m->activeSelf());
    world().StepSeconds(2.25f);
    EXPECT_NEAR(ball->transform()->position().y - low, 1.5f, 0.1f) << "half of the default height 3";
    // 4.55 s in total, just past the top.
    world().StepSeconds(2.3f);
    EXPECT_NEAR(ball->transform()->position().y - low, 3.0f, 0.1f);
}

TEST_F(AbilityHole, GiveImmediateOnlyOnTheFirstHoleOfANineBeforeItsFirstStroke) {
    struct Case {
        int hole;
        Status status;
        int strokes;
        bool ready;
    };
    // Holes count from 0, so 0 and 9 open the two nines. The cases fail one condition at a time:
    // hole 1 opens no nine, one stroke has been played on hole 9, and the last ball is already
    // moving.
    for (const Case& c : {Case{1, Status::HOLE_PREVIEW, 0, false}, Case{9, Status::PRE_SHOT, 0, true},
                          Case{9, Status::PRE_SHOT, 1, false}, Case{0, Status::HOLE_PREVIEW, 0, true},
                          Case{0, Status::MID_SHOT, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.hole) + " " + std::to_string(static_cast<int>(c.status)));
        Equip e = Equip::Of(Ability::CLEANSE_PUTT).NotReady().ByHoles(3);
        e.giveImmediate = true;
        course->currentHole = c.hole;
        // The course outlives LeaveScene, so the mark left by an earlier case has to be wiped by
        // hand.
        course->holeActivated = {0, 0, 0};
        Make({e}, c.status);
        // Written after Make, which creates the ball, and before the frame that decides on the
        // gift.
        ball->shotCount = c.strokes;
        Step();
        EXPECT_EQ(assets[0]->ready, c.ready);
        if (c.ready) {
            EXPECT_EQ(course->holeActivated[0], 3);
        }
        LeaveScene();
    }
}

TEST_F(AbilityHole, JumpPuttStartsAtTheFirstAngleAtEveryUse) {
    Make({Equip::Of(Ability::JUMP_PUTT, Disable::ON_SHOT).Up(2, 0.0f)});
    Begin();
    Heard* plus = Listen(ev::JUMP_PUTT_PLUS_USED);
    GameObject* picker = abilities->jumpPuttAngle->gameObject()->parent();
    // The first pass ends on the 30 degree angle, so the second one shows that a new use goes back
    // to 60.
    for (int use = 0; use < 2; ++use) {
        Use(0);
        EXPECT_EQ(putt->arcValue, 1.5f);
        // The text is compared byte by byte, so the sign must stay the º typed here; the
        // similar-looking ° would fail.
        EXPECT_EQ(abilities->jumpPuttAngle->text(), "Current Angle: 60º");
        EXPECT_TRUE(picker->activeSelf());
        EXPECT_TRUE(ball->jumping);
        abilities->JumpPuttAngleChangeCallback();
        abilities->JumpPuttAngleChangeCallback();
        EXPECT_EQ(putt->arcValue, 0.3f);
        EXPECT_EQ(abilities->jumpPuttAngle->text(), "Current Angle: 30º");
        Shoot(3.0f);
        EXPECT_EQ(putt->arcValue, 0.0f);
        EXPECT_FALSE(picker->activeSelf());
        ASSERT_TRUE(UntilRest());
        assets[0]->ready = true;  // as a later hole finds it
        ball->abilityActiveHole[0] = false;
        putt->ResetShoot();
    }
    EXPECT_EQ(plus->payloads, (std::vector<std::string>{"False", "False"})) << "no trajectory upgrade, so no \"True\"";
}

TEST_F(AbilityHole, GravityWellPullsTowardTheCupUntilItsTimeIsUsed) {
    Equip e = Equip::Of(Ability::CLEANSE_PUTT, Disable::ON_SHOT);
    e.misc1 = {static_cast<int>(game::MiscAlterationTypes::GRAVITY_WELL), {0.5f}};
    Make({e});
    Begin();
    Use(0);
    // The state goes from 1, armed by the use, to 2 while pulling and back to 0 when the time is
    // spent.
    EXPECT_EQ(putt->blackHoleState, 1);
    Shoot(1.0f);
    StepFrames(5);
    const float before = Vector3::Dot(ball->rb->velocity(), TowardCup());
    // Fired by hand, so the pull starts at a known frame wherever the ball is.
    game::EventManager::TriggerEvent(ev::CLOSE_TO_HOLE);
    EXPECT_EQ(putt->blackHoleState, 2);
    StepFrames(10);
    EXPECT_GT(Vector3::Dot(ball->rb->velocity(), TowardCup()), before + 0.5f) << "a plain putt only slows";
    // With the 10 frames above this makes about 0.67 s, past the 0.5 in the loadout.
    world().StepSeconds(0.5f);
    EXPECT_EQ(putt->blackHoleState, 0);
    EXPECT_EQ(putt->blackHoleDurationRemaining, 0.0f);
    LeaveScene();

    // A pull saved while running goes on after a reload.
    Make({Equip::Of(Ability::CLEANSE_PUTT, Disable::ON_SHOT)}, Status::MID_SHOT);
    // This loadout has no gravity well, so the pull resumes from these two saved fields alone. Of
    // its 0.8 s, about 0.18 are left at the first check and none at the second.
    putt->blackHoleState = 2;
    putt->blackHoleDurationRemaining = 0.8f;
    Step();
    EXPECT_TRUE(abilities->blackHoleCoroutine.running());
    world().StepSeconds(0.6f);
    EXPECT_EQ(putt->blackHoleState, 2);
    world().StepSeconds(0.3f);
    EXPECT_EQ(putt->blackHoleState, 0);
}

TEST_F(AbilityHole, AnOrbitDuringAFloatPuttLooksStraightDownUntilItsTimeIsUp) {
    auto pitch = [](const engine::Camera* c) {
        // fmod keeps the sign, so -10 stays -10 and is lifted to 350, while 370 becomes 10.
        const float p = std::fmod(c->transform()->localEulerAngles().x, 360.0f);
        return p < 0.0f ? p + 360.0f : p;
    };
    // The ghost putt also counts down p0: only the float putt holds the top view.
    for (const Ability type : {Ability::FLOAT_PUTT, Ability::GHOST_PUTT}) {
        SCOPED_TRACE(static_cast<int>(type));
        Make({Equip::Of(type, Disable::AFTER_STOP)});
        GameObject* camObj = GameObject::Create("Main Camera");
        camObj->SetTag("MainCamera");
        auto* cam = camObj->AddComponent<engine::Camera>();
        auto* pad = GameObject::CreateWith<engine::RectTransform>("Drag Pad")->AddComponent<game::CameraJoystickScript>();
        putt->js = pad;
        Begin();
        // Behind the ball, looking down the hole.
        cam->transform()->SetPosition(Tee() - TowardCup() * 5.0f + Vector3{0.0f, 4.0f, 0.0f});
        cam->transform()->LookAt(Tee());
        Use(0);
        Shoot(3.0f);
        ASSERT_GT(P(0), 0.0f);
        putt->canGolf = false;  // the golf step's look at the ball would turn the camera again
        // Imitates a finger held on the pad and dragging straight up.
        pad->moveCamera = true;
        pad->dir = {0.0f, 1.0f};
        ball->autoCamera = false;  // the follow turn would move the heading
        const float yaw = cam->transform()->eulerAngles().y;
        Step();
        if (type == Ability::FLOAT_PUTT) {
            EXPECT_NEAR(pitch(cam), 90.0f, 0.5f);
            EXPECT_NEAR(cam->transform()->eulerAngles().y, yaw, 0.5f) << "the heading is kept";
            // The argument is read before the world runs, so this goes 0.1 s past the end of the
            // float.
            world().StepSeconds(P(0) + 0.1f);
            ASSERT_EQ(P(0), 0.0f);
            // One more frame lets the camera turn with the timer at zero. The ghost putt skips
            // this block and must keep to the limit while its own timer is still running.
            Step();
        }
        EXPECT_LE(pitch(cam), game::PuttingScript::PITCH_HIGH + 0.5f) << "the pitch limits hold again";
        LeaveScene();
        // The test made the camera and the pad itself, so LeaveScene does not remove them. A
        // camera left over would give the next pass two objects tagged MainCamera.
        engine::Object::DestroyImmediate(camObj);
        engine::Object::DestroyImmediate(pad->gameObject());
    }
}

}  // namespace
