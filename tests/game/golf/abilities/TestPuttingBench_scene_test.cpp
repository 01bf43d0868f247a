/*
 * Loads the putting bench scene from the repository's content folder and plays it through its own
 * controls: the ability bar, the course and hole buttons, the R key and the power slider. The
 * fixture points the engine at the content, loads the scene, lets it run a few frames and only
 * then looks up the putting script and the ball. Tests set up a shot, call Putt and step until the
 * ball rests; some call an ability's method directly to check its effect apart from the bar.
 * Content path, data store, time settings and random seed are shared by the whole process, so
 * whatever is changed has to be put back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/assets/DataLoader.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/core/AllGameEvents.h"
#include "game/core/RandomNumber.h"
#include "game/courses/HoleReferenceHolderScript.h"
#include "game/courses/HoleScript.h"
#include "game/golf/abilities/BallAbilityManager.h"
#include "game/golf/abilities/TestBall.h"
#include "game/golf/abilities/TestPutting.h"
#include "game/scenes/SceneList.h"
#include "game/scenes/TestPuttingScene.h"
#include "tests/support/EngineTest.h"

using namespace game;
using engine::Vector3;
using Status = TestBall::GolfBallStatus;

namespace {

// Holds plain pointers into the loaded scene. They are found anew for each test and are of no use
// once the base class has torn the scene down.
class Bench : public testing_support::EngineTest {
protected:
    TestPutting* putt = nullptr;
    TestBall* ball = nullptr;
    std::string oldContent_;

    // The order matters: the content path is switched and the store emptied before the scene
    // loads, so its data is read from this folder and not left over from an earlier test.
    void SetUp() override {
        EngineTest::SetUp();
        oldContent_ = engine::Application::contentPath();
        // The path starts from this source file and climbs four folders, from abilities up to the
        // root, so the working directory plays no part. lexically_normal removes the dots as text,
        // without touching the disk.
        const auto content = std::filesystem::path(__FILE__).parent_path() / "../../../../content";
        engine::Application::SetContentPath(content.lexically_normal().string());
        engine::DataStore::Shared().Clear();
        RegisterScenes(engine().scenes());
        engine().scenes().LoadScene(TEST_PUTTING_SCENE);
        StepFrames(3);
        putt = engine::Object::FindObjectOfType<TestPutting>();
        ball = engine::Object::FindObjectOfType<TestBall>();
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests use both
        // pointers unchecked.
        ASSERT_TRUE(putt && ball);
    }

    // Time settings are restored first. The base class then takes the scene down before the store
    // is emptied and the old content path returns.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        engine::Time::SetFixedDeltaTime(0.02f);
        EngineTest::TearDown();
        engine::DataStore::Shared().Clear();
        engine::Application::SetContentPath(oldContent_);
    }

    // Takes an index from zero, so 17 is hole 18, and does not check its range. The result is null
    // when no holder is in the scene.
    HoleScript* ShownHole(int h) {
        auto* holder = engine::Object::FindObjectOfType<HoleReferenceHolderScript>();
        return holder ? holder->holes[static_cast<size_t>(h)].get() : nullptr;
    }

    /// Turns the camera, and with it the aim, to face the side wall, so a putt rests short of the cup.
    void AimAtTheWall() {
        // A quarter turn about the vertical axis through the ball, which keeps the camera's
        // distance and height.
        engine::Camera::main()->transform()->RotateAround(ball->transform()->position(), Vector3::up(), 90.0f);
    }

    // Shoot takes no argument, so the power must be on the slider before it is called.
    void Putt(float power) {
        putt->powerSlider->SetValue(power);
        putt->Shoot();
    }

    // Counts simulated time at 60 steps a second, so 15 seconds is about 900 steps however fast
    // the machine is. Returns true at once when no shot is under way and false when time runs out,
    // which callers must check.
    bool UntilRest(float seconds = 15.0f) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            if (ball->golfStatusFlag != Status::MID_SHOT) return true;
            Step();
        }
        return false;
    }
};

TEST_F(Bench, OpensOnTheFirstHoleWithTheFixedAbilitiesOnTheBar) {
    ASSERT_EQ(ball->ballAbility.size(), 3u);
    EXPECT_EQ(ball->ballAbility[0]->abilityType, BallAbility::Abilities::JUMP_PUTT);
    EXPECT_EQ(putt->shotAbilityCounter.size(), 3u);
    ASSERT_TRUE(ShownHole(0));
    EXPECT_LT(Vector3::Distance(ball->transform()->position(), ShownHole(0)->ballSpawn->position()), 0.3f);
    EXPECT_TRUE(putt->canShoot);
    EXPECT_TRUE(putt->BallAbilityUI->activeSelf());
    EXPECT_EQ(putt->abilityBar->numberOfCaddies, 3);
}

TEST_F(Bench, PlaysAHoleWithAnAbilityUsedFromTheBar) {
    BallAbility* jump = ball->ballAbility[0].get();
    // Forces the ability ready and refreshes the bar, so the test does not have to play out a
    // cooldown first.
    jump->ready = true;
    putt->UpdateAllAbilityUI();
    putt->ActivateAbility(0);
    EXPECT_TRUE(putt->ConfirmationBallAbilityWindow->activeSelf());
    putt->UseBallAbilityButton();
    EXPECT_FALSE(putt->ConfirmationBallAbilityWindow->activeSelf());
    EXPECT_FALSE(jump->ready);
    EXPECT_TRUE(jump->abilityActive);
    EXPECT_EQ(putt->abilityBar->BallAbilityShotCount->text(), "1 Ability per Hole");
    putt->JumpPutt(false);  // its effect is the bound control
    EXPECT_EQ(putt->arcValue, putt->highArcValue);
    const float before = ball->transform()->position().y;
    AimAtTheWall();
    Putt(4.0f);
    EXPECT_EQ(putt->arcValue, 0.0f);
    EXPECT_EQ(ball->shotCount, 1);
    float highest = before;
    // Samples the height at every step and keeps the highest, since the ball has landed again by
    // the time it rests.
    for (int i = 0; i < 60; ++i) {
        Step();
        highest = std::max(highest, ball->transform()->position().y);
    }
    EXPECT_GT(highest, before + 0.2f) << "the jump putt leaves the ground";
    ASSERT_TRUE(UntilRest());
    EXPECT_TRUE(putt->canShoot) << "a rest always re-arms the bench";
    EXPECT_TRUE(putt->powerSliderPanel->activeSelf());
}

// Going back from the first entry wraps to the last one on both lists, so two clicks reach the far
// end of the range. The closing putt shows that the hole can be played and not just displayed.
TEST_F(Bench, AnyHoleOfTheThreeCoursesCanBeShown) {
    // Course 3, hole 18: one step back from the first course and the first hole.
    engine::Button* coursePrev = engine::GameObject::Find("Course <")->GetComponent<engine::Button>();
    engine::Button* holePrev = engine::GameObject::Find("Hole <")->GetComponent<engine::Button>();
    coursePrev->onClick.Invoke();
    holePrev->onClick.Invoke();
    Step();
    HoleScript* last = ShownHole(17);
    ASSERT_TRUE(last);
    EXPECT_LT(Vector3::Distance(ball->transform()->position(), last->ballSpawn->position()), 0.3f);
    EXPECT_EQ(engine::GameObject::Find("Where")->GetComponentInChildren<engine::Text>()->text(), "Course 3  Hole 18");
    EXPECT_EQ(ball->shotCount, 0);
    Putt(3.0f);
    EXPECT_EQ(ball->golfStatusFlag, Status::MID_SHOT);
}

TEST_F(Bench, TheRKeyPutsTheBallBackOnItsStart) {
    const Vector3 start = ball->startPos;
    Putt(5.0f);
    StepFrames(60);
    // Without this check the test would pass even if the ball had never moved and the key did
    // nothing.
    ASSERT_GT(Vector3::Distance(ball->transform()->position(), start), 0.25f);
    // The key is held over one step, so that frame can see it, and is then released.
    engine::InputFeed::KeyDown(engine::KeyCode::R);
    Step();
    engine::InputFeed::KeyUp(engine::KeyCode::R);
    EXPECT_LT(Vector3::Distance(ball->transform()->position(), start), 0.01f);
    EXPECT_EQ(ball->rb->velocity().magnitude(), 0.0f);
}

TEST_F(Bench, StrokeRemovalStopsAtZeroAndTheEnhancedGambleAddsMinusOneToTwo) {
    ball->shotCount = 3;
    putt->ParDown(false);
    putt->ParDown(false);
    EXPECT_EQ(ball->shotCount, 0);

    // The same seed is returned for every name, so the 40 gambles come out the same on each run.
    RandomNumber::SetSeedSource([](const std::string&) { return 7u; });
    putt->ParGamble(true);
    std::set<int> added;
    for (int shot = 0; shot < 40; ++shot) {
        const int before = ball->shotCount;
        // Frees the body before each putt. The loop does not wait for a rest, so the shot state is
        // also reset by hand afterwards.
        ball->rb->SetConstraints(engine::RB_NONE);
        Putt(0.5f);
        added.insert(ball->shotCount - before);
        putt->ResetShoot();
        ball->golfStatusFlag = Status::PRE_SHOT;
    }
    RandomNumber::SetSeedSource({});
    // The set is sorted, so its first and last entries are the smallest and largest change seen.
    // Both ends must turn up, and nothing may lie beyond them.
    EXPECT_EQ(*added.begin(), -1);
    EXPECT_EQ(*added.rbegin(), 2);
}

TEST_F(Bench, HardStopFloatEndsTheFloatAtOnce) {
    putt->FloatingPutt(true);
    Putt(3.0f);
    EXPECT_FALSE(ball->rb->useGravity());
    EXPECT_EQ(ball->rb->drag(), TestPutting::FLOAT_DRAG);
    EXPECT_TRUE(putt->enhancedFloatPuttUI->activeSelf());
    // Lets the float get under way, so the stop is tested in mid-flight and must itself restore
    // gravity, both drags and the panel.
    StepFrames(20);
    putt->HardStopFloat();
    EXPECT_TRUE(ball->rb->useGravity());
    EXPECT_EQ(ball->rb->drag(), 1.0f);
    EXPECT_EQ(ball->rb->angularDrag(), 1.0f);
    EXPECT_FALSE(putt->enhancedFloatPuttUI->activeSelf());
    EXPECT_FALSE(putt->doFloat);
}

// Smash doubles the slider's maximum from 8 to 16 for one shot, and the shot sets it back. The
// effect is sent once at rest, and clearing the flag keeps a later rest from sending it again.
TEST_F(Bench, AnEnhancedSmashSendsItsBattleEffectAtRest) {
    int sent = 0;
    struct Counter : engine::Component {
        int* n = nullptr;
        void On(const EventPayload&) { ++*n; }
    };
    auto* c = testing_support::MakeObjectWith<Counter>("Counter");
    c->n = &sent;
    EventManager::StartListening(AllGameEvents::BATTLE_ENHANCED_ABILITY, EventHandler::Of(c, &Counter::On));
    putt->SmashPutt(true);
    EXPECT_EQ(putt->powerSlider->maxValue(), 16.0f);
    AimAtTheWall();
    Putt(2.0f);
    EXPECT_EQ(putt->powerSlider->maxValue(), 8.0f);
    ASSERT_TRUE(UntilRest());
    EXPECT_EQ(sent, 1);
    EXPECT_FALSE(putt->sendDataOnStop);
}

}  // namespace
