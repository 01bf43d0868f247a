/*
 * Plays the putting bench without a window, through the calls and keys its controls would trigger.
 * SetUp loads the scene and finds TestPutting, which holds the slider, abilities and cameras, and
 * TestBall, which holds the shot count, status and body. A test typically sets an ability or an
 * aim, shoots with Putt, and steps frames until the status leaves MID_SHOT. Time settings, random
 * seeds and the content path are global, so they are put back after use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/assets/DataLoader.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/AllGameEvents.h"
#include "game/core/RandomNumber.h"
#include "game/courses/HoleReferenceHolderScript.h"
#include "game/golf/AimArrow.h"
#include "game/golf/CourseLayers.h"
#include "game/golf/HoleScript.h"
#include "game/golf/abilities/BallAbilityManager.h"
#include "game/puttingbench/TestBall.h"
#include "game/puttingbench/TestPutting.h"
#include "game/scenes/SceneList.h"
#include "game/scenes/TestPuttingScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"

using namespace game;
using engine::Vector3;
using Status = TestBall::GolfBallStatus;

namespace {

class Bench : public testing_support::EngineTest {
protected:
    TestPutting* putt = nullptr;
    TestBall* ball = nullptr;
    std::string oldContent_;

    void SetUp() override {
        EngineTest::SetUp();
        oldContent_ = engine::Application::contentPath();
        const auto content = std::filesystem::path(__FILE__).parent_path() / "../../../content";
        engine::Application::SetContentPath(content.lexically_normal().string());
        testing_support::ClearDesignerData();
        RegisterScenes(engine().scenes());
        engine().scenes().LoadScene(TEST_PUTTING_SCENE);
        // The scene arrives over the following frames, so the lookups below would find nothing
        // without these steps.
        StepFrames(3);
        putt = engine::Object::FindObjectOfType<TestPutting>();
        ball = engine::Object::FindObjectOfType<TestBall>();
        ASSERT_TRUE(putt && ball);
    }

    void TearDown() override {
        // The slow motion at the cup changes the time scale, which is global; a test that ended in
        // it would slow down the ones after it.
        engine::Time::SetTimeScale(1.0f);
        engine::Time::SetFixedDeltaTime(0.02f);
        EngineTest::TearDown();
        testing_support::ClearDesignerData();
        engine::Application::SetContentPath(oldContent_);
    }

    HoleScript* ShownHole(int h) {
        // Looked up on every call, because the holder can be a different one after another hole or
        // course is shown. The index counts from zero, so hole 18 is 17.
        auto* holder = engine::Object::FindObjectOfType<HoleReferenceHolderScript>();
        return holder ? holder->holes[static_cast<size_t>(h)].get() : nullptr;
    }

    /// Turns the camera, and with it the aim, to face the side wall, so a putt rests short of the cup.
    void AimAtTheWall() {
        // The aim follows the camera, so a quarter turn around the ball changes the direction of
        // the next putt without touching the ball.
        engine::Camera::main()->transform()->RotateAround(ball->transform()->position(), Vector3::up(), 90.0f);
    }

    void Putt(float power) {
        // The slider clamps to its current maximum, so an ability that changes the range has to be
        // chosen before this call.
        putt->powerSlider->SetValue(power);
        putt->Shoot();
    }

    // Gives up after about 900 frames at 60 a second, so a ball that never rests fails the test
    // instead of hanging it. It returns true at once when no shot is under way, so it only means
    // something after a putt.
    bool UntilRest(float seconds = 15.0f) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            if (ball->golfStatusFlag != Status::MID_SHOT) return true;
            Step();
        }
        return false;
    }
};

TEST_F(Bench, OpensOnTheFirstHoleWithTheFixedAbilitiesOnTheBar) {
    // A fatal check, because the entries are indexed right below.
    ASSERT_EQ(ball->ballAbility.size(), 3u);
    EXPECT_EQ(ball->ballAbility[0]->abilityType, BallAbility::Abilities::JUMP_PUTT);
    EXPECT_EQ(putt->shotAbilityCounter.size(), 3u);
    ASSERT_TRUE(ShownHole(0));
    // The ball lies on the track and the spawn point is a bare marker, so a small distance between
    // them is allowed.
    EXPECT_LT(Vector3::Distance(ball->transform()->position(), ShownHole(0)->ballSpawn->position()), 0.3f);
    EXPECT_TRUE(putt->canShoot);
    EXPECT_TRUE(putt->BallAbilityUI->activeSelf());
    EXPECT_EQ(putt->abilityBar->numberOfCaddies, 3);
}

TEST_F(Bench, PlaysAHoleWithAnAbilityUsedFromTheBar) {
    BallAbility* jump = ball->ballAbility[0].get();
    jump->ready = true;
    putt->UpdateAllAbilityUI();
    // Activating only asks for confirmation. The next call spends the ability: it is no longer
    // ready, it counts as active, and the bar announces the limit for the hole.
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
    // The arc belongs to one shot; the putt uses it up, and the next one rolls flat unless the
    // jump is chosen again.
    EXPECT_EQ(putt->arcValue, 0.0f);
    EXPECT_EQ(ball->shotCount, 1);
    // The highest point is tracked frame by frame, because the ball may be back on the ground when
    // the loop ends.
    float highest = before;
    for (int i = 0; i < 60; ++i) {
        Step();
        highest = std::max(highest, ball->transform()->position().y);
    }
    EXPECT_GT(highest, before + 0.2f) << "the jump putt leaves the ground";
    ASSERT_TRUE(UntilRest());
    EXPECT_TRUE(putt->canShoot) << "a rest always re-arms the bench";
    EXPECT_TRUE(putt->powerSliderPanel->activeSelf());
}

TEST_F(Bench, AnyHoleOfTheThreeCoursesCanBeShown) {
    // Course 3, hole 18: one step back from the first course and the first hole.
    engine::Button* coursePrev = engine::GameObject::Find("Course <")->GetComponent<engine::Button>();
    engine::Button* holePrev = engine::GameObject::Find("Hole <")->GetComponent<engine::Button>();
    // Stepping back from the first entry wraps to the last, so one press on each button goes from
    // course 1, hole 1 to course 3, hole 18.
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
    // The ball must have moved away first; otherwise the check after the key would pass without a
    // reset.
    ASSERT_GT(Vector3::Distance(ball->transform()->position(), start), 0.25f);
    // The key is held for one full frame, as the press is noticed during the step.
    engine::InputFeed::KeyDown(engine::KeyCode::R);
    Step();
    engine::InputFeed::KeyUp(engine::KeyCode::R);
    EXPECT_LT(Vector3::Distance(ball->transform()->position(), start), 0.01f);
    // The speed must be gone too, or the ball would roll off its start again on the next physics
    // step.
    EXPECT_EQ(ball->rb->velocity().magnitude(), 0.0f);
}

TEST_F(Bench, ABallThatLeavesTheHoleFallsIntoItsOutOfBoundsVolumeAndComesBack) {
    engine::GameObject* zone = nullptr;
    // The hole object sits in its holder, inside the hole's track container.
    for (auto* box : ShownHole(0)->transform()->parent()->parent()->gameObject()->GetComponentsInChildren<engine::BoxCollider>())
        if (box->gameObject()->layer() == CourseLayers::OUT_OF_BOUNDS) zone = box->gameObject();
    ASSERT_TRUE(zone);
    // Position and stroke count are noted before the ball is moved, as the return goes to the last
    // valid spot and costs one stroke.
    const Vector3 valid = ball->lastValidPos;
    const int strokes = ball->shotCount;
    // Knocked off the track and falling: straight over the catch-all volume below the hole.
    const Vector3 above = zone->transform()->position() + Vector3{0, 3, 0};
    // Constraints on the body could hold it in place, so they are lifted to let it fall.
    ball->rb->SetConstraints(engine::RB_NONE);
    ball->rb->SetPosition(above);
    // Body and transform are both moved, so that they agree on the position before physics runs
    // again.
    ball->transform()->SetPosition(above);
    StepFrames(60);
    EXPECT_TRUE(ball->hitOutOfBounds);
    EXPECT_EQ(ball->shotCount, strokes + 1);
    EXPECT_LT(Vector3::Distance(ball->transform()->position(), valid), 1.0f) << "back where it last lay, not falling for ever";
}

TEST_F(Bench, StrokeRemovalStopsAtZeroAndTheEnhancedGambleAddsMinusOneToTwo) {
    ball->shotCount = 3;
    // Two removals take a count of 3 down to 0, and the count must not go below that.
    putt->ParDown(false);
    putt->ParDown(false);
    EXPECT_EQ(ball->shotCount, 0);

    // A fixed seed makes the forty draws the same on every run, so that both ends of the range are
    // certain to be seen or missed alike.
    RandomNumber::SetSeedSource([](const std::string&) { return 7u; });
    putt->ParGamble(true);
    std::set<int> added;
    for (int shot = 0; shot < 40; ++shot) {
        const int before = ball->shotCount;
        // The loop does not wait for the ball to rest. The constraints are released here, and the
        // shot and the status are re-armed by hand below, so that each pass can shoot again.
        ball->rb->SetConstraints(engine::RB_NONE);
        Putt(0.5f);
        // The difference is taken across the whole putt, so it is the net change in the count for
        // one shot.
        added.insert(ball->shotCount - before);
        putt->ResetShoot();
        ball->golfStatusFlag = Status::PRE_SHOT;
    }
    // An empty source takes the fixed seed away again, so that later tests do not draw from it.
    RandomNumber::SetSeedSource({});
    // The set is ordered, so its first and last entries are the smallest and largest change seen:
    // both extremes must occur, and nothing may lie beyond them.
    EXPECT_EQ(*added.begin(), -1);
    EXPECT_EQ(*added.rbegin(), 2);
}

TEST_F(Bench, HardStopFloatEndsTheFloatAtOnce) {
    // The float is chosen before the putt and takes hold with the shot: gravity goes off and the
    // drag changes only once the ball is hit.
    putt->FloatingPutt(true);
    Putt(3.0f);
    EXPECT_FALSE(ball->rb->useGravity());
    EXPECT_EQ(ball->rb->drag(), TestPutting::FLOAT_DRAG);
    EXPECT_TRUE(putt->enhancedFloatPuttUI->activeSelf());
    StepFrames(20);
    putt->HardStopFloat();
    // Stopping early has to undo all of it. With gravity left off the ball would stay in the air,
    // and with the float's drag it would roll differently on later shots.
    EXPECT_TRUE(ball->rb->useGravity());
    EXPECT_EQ(ball->rb->drag(), 1.0f);
    EXPECT_EQ(ball->rb->angularDrag(), 1.0f);
    EXPECT_FALSE(putt->enhancedFloatPuttUI->activeSelf());
    EXPECT_FALSE(putt->doFloat);
}

TEST_F(Bench, AnEnhancedSmashSendsItsBattleEffectAtRest) {
    int sent = 0;
    struct Counter : engine::Component {
        int* n = nullptr;
        void On(const EventPayload&) { ++*n; }
    };
    auto* c = testing_support::MakeObjectWith<Counter>("Counter");
    // The counter writes into a local of this test, so the pointer is set before listening starts
    // and the first event cannot meet a null one.
    c->n = &sent;
    EventManager::StartListening(AllGameEvents::BATTLE_ENHANCED_ABILITY, EventHandler::Of(c, &Counter::On));
    putt->SmashPutt(true);
    // The enhanced smash doubles the slider's top from 8 to 16 for one shot; the putt brings it
    // back to 8.
    EXPECT_EQ(putt->powerSlider->maxValue(), 16.0f);
    AimAtTheWall();
    Putt(2.0f);
    EXPECT_EQ(putt->powerSlider->maxValue(), 8.0f);
    ASSERT_TRUE(UntilRest());
    // One event for the shot, sent by the time the ball has come to rest. The cleared flag below
    // keeps the next stop from sending it again.
    EXPECT_EQ(sent, 1);
    EXPECT_FALSE(putt->sendDataOnStop);
}

TEST_F(Bench, AnEnhancedJumpShowsItsPathAndMovesTheJumpCameraThereAndBack) {
    putt->JumpPutt(false);
    // One frame is run so that a camera switch or path made by the update would show up in the
    // checks.
    Step();
    EXPECT_FALSE(putt->useOtherCamera) << "only the enhanced jump takes the jump camera";
    EXPECT_FALSE(putt->lineRenderer->enabled());

    putt->JumpPutt(true);
    EXPECT_TRUE(putt->useOtherCamera);
    EXPECT_TRUE(putt->secondaryCamera->enabled());
    EXPECT_TRUE(putt->lineRenderer->enabled());
    putt->powerSlider->SetValue(4.0f);
    // The camera travels to its place over time, so it is compared only after two seconds, and in
    // local coordinates like the spot itself.
    world().StepSeconds(2.0f);
    const Vector3 spot = putt->specialCameraLocations->GetChild(0)->localPosition();
    EXPECT_LT(Vector3::Distance(putt->secondaryCamera->transform()->localPosition(), spot), 0.1f);

    // The path runs from the ball until it first reaches height 0, green to red.
    const auto& path = putt->lineRenderer->positions();
    // Three points are the least that make a curve, and the check of the last but one below needs
    // them to exist.
    ASSERT_GE(path.size(), 3u);
    const Vector3 from = ball->transform()->position();
    EXPECT_LT(Vector3::Distance(path.front(), from), 1e-4f);
    EXPECT_LE(path.back().y, 0.0f);
    // The last point is at or below height 0 and the one before it is above, so the path stops at
    // the first crossing and does not run on underground.
    EXPECT_GT(path[path.size() - 2].y, 0.0f);
    EXPECT_EQ(putt->lineRenderer->endColor, engine::Color(1, 0, 0, 1));
    // The camera looks at the landing point, but at the ball's height plus the offset instead of
    // the height where the path ends. A dot product above 0.999 allows about two and a half
    // degrees of error.
    const Vector3 look = Vector3{path.back().x, from.y + putt->jumpEndHeightOffset, path.back().z} - putt->secondaryCamera->transform()->position();
    EXPECT_GT(Vector3::Dot(putt->secondaryCamera->transform()->forward(), look.normalized()), 0.999f);

    // The shot hides the path and clears the flag at once, while the camera needs time to travel
    // back. It is switched off only at the end of that trip, hence the three seconds.
    Putt(4.0f);
    EXPECT_FALSE(putt->lineRenderer->enabled());
    EXPECT_FALSE(putt->useOtherCamera) << "the jump shot switches back";
    world().StepSeconds(3.0f);
    EXPECT_FALSE(putt->secondaryCamera->enabled());
    EXPECT_LT(Vector3::Distance(putt->secondaryCamera->transform()->localPosition(),
                                engine::Camera::main()->transform()->localPosition()), 0.1f);
}

TEST_F(Bench, TheArrowsShowThePowerAndTheAimFollowsTheCamera) {
    auto& arrows = ball->allAimArrows;
    ASSERT_EQ(arrows.size(), 4u);
    // Takes the index of the last arrow shown, whose width tells how far the power has got into
    // that arrow's share.
    auto fov = [&](size_t i) { return arrows[i]->GetComponent<AimArrow>()->fieldOfView; };
    struct Case {
        float power;
        int shown;
        float lastFov;
        engine::Color color;
    };
    // Maximum 8: n = int(1.6 v), at most the four arrows there are.
    for (const Case& c : {Case{0.05f, 1, AimArrow::SMALL_FOV, {0, 1, 0, 1}}, Case{1.5f, 2, 7.0f, {0.375f, 1, 0, 1}},
                          Case{6.0f, 4, AimArrow::FULL_FOV, {1, 0.5f, 0, 1}}}) {
        SCOPED_TRACE(c.power);
        // The arrows are updated from the slider in the frame that follows. At 1.5 the count is
        // int(2.4) = 2, and at 6 it is int(9.6) = 9, cut to the four there are; 0.05 gives 0 and
        // still shows one.
        putt->powerSlider->SetValue(c.power);
        Step();
        int shown = 0;
        for (auto& a : arrows) shown += a->activeSelf();
        EXPECT_EQ(shown, c.shown);
        EXPECT_NEAR(fov(static_cast<size_t>(c.shown - 1)), c.lastFov, 1e-4f);
        // Colour goes from green through yellow to red with the share of the maximum. At 1.5 of 8
        // red is 2 * 0.1875 = 0.375 with green full; at 6 of 8 red is full and green is 2 * (1 -
        // 0.75) = 0.5.
        const engine::Color got = putt->aimVisualMat->color();
        EXPECT_NEAR(got.r, c.color.r, 1e-4f);
        EXPECT_NEAR(got.g, c.color.g, 1e-4f);
    }

    AimAtTheWall();
    Step();
    const Vector3 f = engine::Camera::main()->transform()->forward();
    const Vector3 aim = arrows.front()->parent()->transform()->forward();
    // Both directions are flattened to the ground first, as the camera looks down at the ball and
    // the arrows do not have to.
    EXPECT_GT(Vector3::Dot(Vector3{aim.x, 0, aim.z}.normalized(), Vector3{f.x, 0, f.z}.normalized()), 0.999f);

    auto* restLines = engine::GameObject::Find("Rest Lines")->GetComponent<engine::LineRenderer>();
    Putt(2.0f);
    EXPECT_FALSE(arrows.front()->activeSelf()) << "hidden while the ball rolls";
    EXPECT_FALSE(restLines->enabled());
    ASSERT_TRUE(UntilRest());
    EXPECT_TRUE(restLines->enabled()) << "the rest lines show at the ball";
    EXPECT_LT(Vector3::Distance(restLines->GetPosition(0), ball->transform()->position()), 1e-3f);
    // Rest and re-arming are not the same moment: the rest lines appear first, and the arrows
    // return some frames later.
    StepFrames(12);
    EXPECT_TRUE(arrows.front()->activeSelf()) << "back once the shot is re-armed";
}

TEST_F(Bench, APieceBetweenCameraAndBallFadesAndComesBack) {
    engine::Transform* cam = engine::Camera::main()->transform();
    const Vector3 ballPos = ball->transform()->position();
    auto block = [&](const char* tag) {
        engine::GameObject* go = engine::GameObject::Create(std::string("Block ") + tag);
        go->SetTag(tag);
        // Placed halfway along the line from camera to ball, so both blocks are truly in the way
        // and only their tags differ.
        go->transform()->SetPosition(Vector3::Lerp(cam->position(), ballPos, 0.5f));
        go->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        // Each block gets a material of its own, so that fading one cannot change the look of the
        // other.
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Lit")));
        return go;
    };
    engine::GameObject* piece = block("Obstacle");
    engine::GameObject* other = block("Untagged");
    putt->CheckSeeThrough();
    ASSERT_EQ(putt->seeThroughObjects.size(), 1u) << "only track and obstacle pieces fade";
    // Bound to the piece's material slot by reference, so the checks after the second pass read
    // what that slot holds by then.
    auto& faded = piece->GetComponent<engine::MeshRenderer>()->materials().front();
    EXPECT_EQ(faded->rawRenderQueue(), 3000);
    EXPECT_EQ(faded->GetFloat("_Mode"), 3.0f);
    EXPECT_NEAR(faded->color().a, 0.2f, 1e-6f);
    EXPECT_EQ(other->GetComponent<engine::MeshRenderer>()->materials().front()->color().a, 1.0f);

    piece->transform()->SetPosition(ballPos + Vector3{30, 0, 0});
    // The same call also does the restoring: a piece that is no longer in the way leaves the list
    // and gets its queue, mode and full opacity back.
    putt->CheckSeeThrough();
    EXPECT_TRUE(putt->seeThroughObjects.empty());
    EXPECT_EQ(faded->rawRenderQueue(), -1);
    EXPECT_EQ(faded->GetFloat("_Mode"), 0.0f);
    EXPECT_EQ(faded->color().a, 1.0f);
}

TEST_F(Bench, TheCupsSlowMotionZoomsInTo35AndBackTo50) {
    engine::Camera* cam = engine::Camera::main();
    Putt(6.0f);
    StepFrames(5);
    const Vector3 v = ball->rb->velocity();
    // The direction of travel is used to place the zone, so the ball must have a clear speed; a
    // vector near zero would give no usable direction.
    ASSERT_GT(v.magnitude(), 2.0f);
    // A zone whose centre lies ahead of the rolling ball, so the slow motion lasts.
    engine::GameObject* zone = engine::GameObject::Create("Slow Motion Zone");
    zone->SetTag(CourseTags::SLOW_MOTION);
    zone->transform()->SetPosition(ball->transform()->position() + v.normalized() * 3.0f);
    auto* trigger = zone->AddComponent<engine::SphereCollider>();
    trigger->SetIsTrigger(true);
    // The handler is called directly, so the start of the slow motion does not depend on when
    // physics reports the contact.
    ball->OnTriggerEnter(*trigger);
    EXPECT_EQ(engine::Time::timeScale(), 0.25f);
    // From 50 to 35 at one step a frame takes 15 frames; running 20 also shows that the zoom stops
    // there.
    StepFrames(20);
    ASSERT_TRUE(ball->continueSlow);
    EXPECT_EQ(cam->fieldOfView, TestBall::SLOW_MOTION_FOV) << "one step a frame, down to 35 and no further";

    // Leaving the zone restores the time scale at once, while the view widens again step by step
    // and stops at its resting value.
    ball->OnTriggerExit(*trigger);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    StepFrames(20);
    EXPECT_EQ(cam->fieldOfView, TestBall::REST_FOV);
}

}  // namespace
