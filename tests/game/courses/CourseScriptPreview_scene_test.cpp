/*
 * Checks what surrounds a putt: the fly-over and its skip, the glide to a view of the hole, the
 * mulligan and its video, the cup effect, the course standing and the ball's tint. A test prepares
 * the course, hole or ball, calls Begin, then steps frames or raises events by hand and reads the
 * result from public fields and event logs. Settings and loaded records have to be in place before
 * Begin, which acts on them. Loops that need a fresh run for each case call TearDown and SetUp
 * themselves, which also replaces the fixture's pointers and logs.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/core/AllGameEvents.h"
#include "game/progression/AdManager.h"
#include "game/core/IsTutorial.h"
#include "tests/game/courses/CourseRunFixture.h"
#include "tests/support/LocalServicesScope.h"

using namespace course_test;
namespace E = game::AllGameEvents;

namespace {

class CoursePreview : public CourseRun {
protected:
    EventLog* preview = nullptr;
    EventLog* playerPos = nullptr;

    void SetUp() override {
        CourseRun::SetUp();
        preview = Listen(E::GOLF_PREVIEW_COMPLETE);
        playerPos = Listen(E::GOLF_SET_PLAYER_POS);
    }

    // A fly-over reports "true" when it starts and "false" when it is over, so the last payload
    // decides. The empty check comes first because back() on an empty vector is undefined.
    bool PreviewEnded() const { return !preview->payloads.empty() && preview->payloads.back() == "false"; }
};

}  // namespace

// Two separate reasons for having no fly-over, the player's setting and a hole without intro
// points, must give the same result: a lone "false" with no "true" before it, and the player
// placed once.
TEST_F(CoursePreview, WithoutAFlyOverTheHoleStartsAtOnce) {
    for (bool settingOff : {true, false}) {
        SCOPED_TRACE(settingOff);
        // The test framework runs SetUp once for the whole test, so a second case would otherwise
        // begin on a course already in play. Pointers taken before this line must not be used
        // after it.
        TearDown();
        SetUp();
        if (settingOff) PreviewSetting(false);
        else HoleAt(0)->introPositions.clear();
        Begin();
        EXPECT_EQ(ball->golfStatusFlag, Status::PRE_SHOT);
        EXPECT_FALSE(cs->previewingHole);
        EXPECT_EQ(preview->payloads, std::vector<std::string>{"false"});
        EXPECT_EQ(playerPos->names.size(), 1u);
        EXPECT_FALSE(cs->skipButton->activeSelf());
    }
}

TEST_F(CoursePreview, FlyOverFadesThroughBlackAndHandsTheHoleOver) {
    Begin();
    EXPECT_EQ(preview->payloads, std::vector<std::string>{"true"});
    EXPECT_TRUE(cs->previewingHole);
    EXPECT_EQ(ball->golfStatusFlag, Status::HOLE_PREVIEW);
    EXPECT_TRUE(cs->skipButton->activeSelf());
    EXPECT_TRUE(cs->firstHole);
    EXPECT_EQ(playerPos->names.size(), 0u);
    // The first leg starts at point 0 and heads for point 1.
    EXPECT_EQ(cs->currentHoleIntroPos, 1);

    // The fade is clear again by the time the flight is over, so its peak has to be collected
    // along the way. Reaching exactly 1 shows that the jump to the ball happens behind full black.
    float darkest = 0.0f;
    ASSERT_TRUE(RunUntil(
        [&] {
            darkest = std::max(darkest, fade->color().a);
            return PreviewEnded();
        },
        60.0f));
    EXPECT_FLOAT_EQ(darkest, 1.0f);
    EXPECT_EQ(cs->currentHoleIntroPos, 2);
    EXPECT_EQ(preview->payloads, (std::vector<std::string>{"true", "false"}));
    EXPECT_EQ(playerPos->names.size(), 1u);
    EXPECT_EQ(ball->golfStatusFlag, Status::PRE_SHOT);
    EXPECT_FALSE(cs->previewingHole);
    EXPECT_FALSE(cs->firstHole);
    EXPECT_FALSE(cs->skipButton->activeSelf());
    EXPECT_FLOAT_EQ(fade->color().a, 0.0f);
}

// A skip has to take the same way out as a finished flight: fade, one placement of the player, one
// "false", then PRE_SHOT. The button goes at once, before the fade has run, so it can't be pressed
// twice.
TEST_F(CoursePreview, SkipOnTheFirstLegFadesAndEndsAtPreShot) {
    Begin();
    Step();
    cs->SkipPreview();
    EXPECT_FALSE(cs->skipButton->activeSelf());
    // Twenty steps to black and ten back, each at least one frame.
    ASSERT_TRUE(RunUntil([&] { return PreviewEnded(); }, 1.0f));
    // The counter still names the first leg's target, where the full flight leaves it at 2; the
    // skip ends the preview without walking through the remaining points.
    EXPECT_EQ(cs->currentHoleIntroPos, 1);
    EXPECT_EQ(playerPos->names.size(), 1u);
    EXPECT_EQ(ball->golfStatusFlag, Status::PRE_SHOT);
    EXPECT_FALSE(cs->previewingHole);
    world().StepSeconds(1.0f);  // the stopped leg starts no second fade
    EXPECT_EQ(playerPos->names.size(), 1u);
    // One "true" from the start and one "false" from the skip. A third entry would mean that the
    // interrupted leg had also finished the preview.
    EXPECT_EQ(preview->payloads.size(), 2u);
}

// Doubling the points from 3 to 6 doubles the speed from 5 to 10, so a hole with more points
// doesn't take proportionally longer to show.
TEST_F(CoursePreview, FlyOverSpeedGrowsWithThePreviewPoints) {
    struct Case {
        int points;
        float speed;
    };
    for (const Case c : {Case{3, 5.0f}, Case{6, 10.0f}}) {
        SCOPED_TRACE(c.points);
        TearDown();
        SetUp();
        game::HoleScript* hole = HoleAt(0);
        hole->introPositions.clear();
        hole->introRotations.clear();
        // Points lie 200 apart so that the camera stays on the first leg for the whole
        // measurement. Even at speed 10, the 180 frames used here cover far less than one leg, and
        // no fade or change of leg disturbs the distance.
        for (int i = 0; i < c.points; ++i) {
            hole->introPositions.push_back({0.0f, 20.0f, 200.0f * static_cast<float>(i)});
            hole->introRotations.push_back({0.0f, 0.0f, 200.0f * static_cast<float>(i) + 50.0f});
        }
        Begin();
        StepFrames(120);  // the smoothed frame time settles
        const Vector3 before = camera->transform()->position();
        StepFrames(60);
        // The distance over 60 frames is compared with the speed itself, which treats those frames
        // as one second. The 2% tolerance allows 0.1 at speed 5 and 0.2 at speed 10.
        const float travelled = (camera->transform()->position() - before).magnitude();
        EXPECT_NEAR(travelled, c.speed, c.speed * 0.02f);
    }
}

TEST_F(CoursePreview, LookAtHoleEndsBehindTheBallAsFarOutAsTheCamera) {
    PreviewSetting(false);
    Begin();
    StepFrames(30);  // the ball settles on the tee
    ball->canLook = true;
    cs->ActivateLookAtHole();
    EXPECT_TRUE(cs->lookAtHoleButton->activeSelf());
    const Vector3 b = ball->transform()->position();
    const Vector3 cup = HoleAt(0)->GetHolePosition();
    // The cross product of the level direction to the cup and the up vector is a unit vector
    // pointing sideways. The camera therefore starts exactly 6 to the side of the ball, plus 1 up.
    Vector3 side = Vector3::Cross(Vector3{cup.x - b.x, 0, cup.z - b.z}.normalized(), Vector3::up());
    camera->transform()->SetPosition(b + side * 6.0f + Vector3{0, 1, 0});

    cs->LookAtHole();
    EXPECT_TRUE(cs->lerpingCamera);
    ASSERT_TRUE(RunUntil([&] { return !cs->lerpingCamera; }, 10.0f));
    const Vector3 n = Vector3{cup.x - b.x, 0, cup.z - b.z}.normalized();
    // Only the level distance is kept: the result lies 6 behind the ball, not the 6.08 that the
    // raised camera is away in a straight line. The height is a fixed 3.5 above the ball, whatever
    // the camera had before.
    const Vector3 expected{b.x - n.x * 6.0f, b.y + 3.5f, b.z - n.z * 6.0f};
    // The glide may end just short of its target, so the camera gets a tolerance of 0.11, while
    // the computed target in holeCamPos has to match to a thousandth.
    EXPECT_NEAR((camera->transform()->position() - expected).magnitude(), 0.0f, 0.11f);
    EXPECT_NEAR((cs->holeCamPos - expected).magnitude(), 0.0f, 1e-3);

    // Taking the camera ends the glide early.
    camera->transform()->SetPosition(b + side * 6.0f);
    cs->LookAtHole();
    Step();
    cs->StopLookAtHole();
    // The stop is a request that the running glide picks up on the next frame. Both flags must be
    // down afterwards, since a request left standing would end the next glide as soon as it began.
    Step();
    EXPECT_FALSE(cs->lerpingCamera);
    EXPECT_FALSE(cs->stopLookAtHole);
    EXPECT_GT((camera->transform()->position() - cs->holeCamPos).magnitude(), 1.0f);

    // A shot ends it too and hides the button.
    cs->LookAtHole();
    // Unlike StopLookAtHole, a shot takes effect inside the event call, so the checks follow
    // without a step between.
    game::EventManager::TriggerEvent(E::GOLF_SHOT);
    EXPECT_FALSE(cs->lerpingCamera);
    EXPECT_FALSE(cs->lookAtHoleButton->activeSelf());
    const Vector3 stopped = camera->transform()->position();
    StepFrames(5);
    EXPECT_EQ(camera->transform()->position(), stopped);
}

TEST_F(CoursePreview, MulliganPutsTheBallBackOnTheTeeOncePerRun) {
    PreviewSetting(false);
    EventLog* reset = Listen(E::GOLF_BALL_RESET_TO_START);
    Begin();
    ASSERT_TRUE(cs->MulliganButton->activeSelf());
    // Transform and physics body are moved together so that they agree on where the ball is before
    // the mulligan takes it back.
    ball->transform()->SetPosition(HoleAt(0)->GetHolePosition() + Vector3{0, 0.5f, 0});
    ball->rb->SetPosition(ball->transform()->position());
    ball->shotCount = 2;
    cs->lookAtHoleButton->SetActive(true);

    cs->UseMulligan();
    // No frame runs between the mulligan and this check, so the ball must be on the spawn point
    // exactly, with no allowance for settling.
    EXPECT_EQ((ball->transform()->position() - HoleAt(0)->ballSpawn->position()).magnitude(), 0.0f);
    EXPECT_EQ(ball->shotCount, 0);
    EXPECT_EQ(reset->names.size(), 1u);
    EXPECT_FALSE(cs->MulliganButton->activeSelf());
    EXPECT_FALSE(cs->lookAtHoleButton->activeSelf());
    EXPECT_EQ(cs->parUI->text(), "Par: <color=green>0</color>/<size=120%>3</size>");
    // The used flag goes into the save, which is how the limit of one per run outlives a restart.
    EXPECT_TRUE(cs->SaveCourseStuff().hasUsedMulligan);
    // The button is hidden by now, but the method can still be called. A repeat must do nothing,
    // so the reset count stays at 1.
    cs->UseMulligan();
    EXPECT_EQ(reset->names.size(), 1u);
}

TEST_F(CoursePreview, MulliganIsOfferedOnlyWhileThePuttWaits) {
    PreviewSetting(false);
    Begin();
    ASSERT_TRUE(cs->MulliganButton->activeSelf());
    ball->golfStatusFlag = Status::MID_SHOT;
    ball->shotCount = 1;
    game::EventManager::TriggerEvent(E::GOLF_SHOT, "{\"power\":0}");
    EXPECT_FALSE(cs->MulliganButton->activeSelf()) << "hidden while the ball rolls";
    // A video watched before the putt ends after it: its reward finds the ball rolling, then holed.
    for (Status phase : {Status::MID_SHOT, Status::POST_HOLE_REVIEW}) {
        ball->golfStatusFlag = phase;
        cs->UseMulligan();
        // A refused call must not use up the mulligan. The player who watched the video too late
        // keeps it, and the next GOLF_SET_UI can offer it again.
        EXPECT_FALSE(cs->hasUsedMulligan);
        EXPECT_EQ(ball->shotCount, 1) << "the stroke stands";
    }
    game::EventManager::TriggerEvent(E::GOLF_SET_UI);
    EXPECT_TRUE(cs->MulliganButton->activeSelf()) << "the next hole offers it again";
}

TEST_F(CoursePreview, MulliganIsNotOfferedInTheTutorialNorAfterARestartThatUsedIt) {
    for (bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial);
        TearDown();
        SetUp();
        if (tutorial) {
            testing_support::MakeObjectWith<game::IsTutorial>("Tutorial");
        } else {
            // The flag arrives through the save before Begin, as on a real restart, so the button
            // has to stay hidden from the first frame of the hole.
            game::CourseSave save;
            save.hasUsedMulligan = true;
            cs->LoadCourseStuff(save);
        }
        PreviewSetting(false);
        Begin();
        EXPECT_FALSE(cs->MulliganButton->activeSelf());
    }
}

TEST_F(CoursePreview, AbortedVideoLeavesTheMulliganAndAWatchedOneUsesIt) {
    services::ServiceSettings settings;
    // A very short video keeps the waits below small. The services scope is created before the ad
    // manager and is destroyed when the test body ends.
    settings.advertSeconds = 0.05;
    testing_support::LocalServicesScope services(world().dataDir().string(), "", settings);
    auto* ads = testing_support::MakeObjectWith<game::AdManager>("Ads");
    PreviewSetting(false);
    Begin();
    ASSERT_TRUE(testing_support::StepUntil(world(), [&] { return ads->adLoaded; }));

    // This applies to the next video alone; the second one below runs to its end without any
    // further setting.
    services.standIns().adverts->SetNextEnd(services::LocalAdverts::End::SKIPPED);
    cs->WatchAdForMuligan();
    // Waiting for the callback to be dropped as well shows that the aborted video can't pay out
    // later. The extra half second gives a late reward time to show up.
    ASSERT_TRUE(testing_support::StepUntil(world(), [&] { return !ads->attemptToLoadAd.running() && !ads->currentCallback; }));
    world().StepSeconds(0.5f);
    EXPECT_FALSE(cs->hasUsedMulligan);
    EXPECT_TRUE(cs->MulliganButton->activeSelf());

    // Nothing in the test asks for another ad: after an aborted one the manager has to load the
    // next by itself.
    ASSERT_TRUE(testing_support::StepUntil(world(), [&] { return ads->adLoaded; }));
    cs->WatchAdForMuligan();
    EXPECT_TRUE(testing_support::StepUntil(world(), [&] { return cs->hasUsedMulligan; }));
    EXPECT_FALSE(cs->MulliganButton->activeSelf());
}

TEST_F(CoursePreview, CupEffectFollowsTheStrokesAndTheStanding) {
    struct Case {
        int strokes;
        int standing;
        const char* effect;
    };
    // The stroke count is looked at before the standing. One stroke gives the hole-in-one effect
    // even with standing 3, and so does 0, which an ability can produce. From 2 strokes on the
    // standing chooses: 1 under, 3 over, 2 the plain cup effect.
    const Case cases[] = {{1, 3, "Hole In One Effect"}, {0, 1, "Hole In One Effect"}, {2, 1, "Under Par Effect"},
                          {5, 3, "Over Par Effect"},    {3, 2, "Cup Effect"}};
    PreviewSetting(false);
    Begin();
    const Vector3 at = HoleAt(0)->GetHolePosition() + Vector3{0, 0.5f, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strokes);
        ball->shotCount = c.strokes;
        cs->parStatusHole = c.standing;
        game::EventManager::TriggerEvent(E::GOLF_FINISH_HOLE);
        int copies = 0;
        // The course's own four effects can be found by the same names, so they are left out and
        // only the copies spawned for this drop remain. It is a lambda because the search is
        // repeated after the wait.
        auto effectCopies = [&] {
            std::vector<engine::ParticleSystem*> found;
            for (engine::ParticleSystem* ps : engine::Object::FindObjectsOfType<engine::ParticleSystem>())
                if (ps->gameObject()->name() == c.effect && ps != cs->inHolePS.get() && ps != cs->inHoleUnderPS.get() &&
                    ps != cs->inHoleOverPS.get() && ps != cs->inHoleHoleInOnePS.get())
                    found.push_back(ps);
            return found;
        };
        for (engine::ParticleSystem* ps : effectCopies()) {
            ++copies;
            EXPECT_NEAR((ps->transform()->position() - at).magnitude(), 0.0f, 1e-4);
            EXPECT_TRUE(ps->isPlaying());
        }
        EXPECT_EQ(copies, 1);
        // Gone after the plain effect's duration, whichever effect it was.
        world().StepSeconds(2.1f);
        EXPECT_TRUE(effectCopies().empty());
    }
}

TEST_F(CoursePreview, CupSetsTheCourseStandingFromTheRunningTotal) {
    PreviewSetting(false);
    Begin();
    struct Case {
        int total;
        int parStatus;
    };
    // The course standing is numbered differently from a hole's: 0 is over par, 1 level and 2
    // under. Against a par of 3, totals of 4, 3 and 2 give 0, 1 and 2.
    for (const Case c : {Case{4, 0}, Case{3, 1}, Case{2, 2}}) {
        data->CourseDifficultyInfo[0].totalScore = c.total;  // against a course par so far of 3
        game::EventManager::TriggerEvent(E::GOLF_FINISH_HOLE);
        EXPECT_EQ(cs->parStatus, c.parStatus);
    }
}

TEST_F(CoursePreview, BallTakesTheCourseTintOfTheDifficulty) {
    for (bool hardcore : {false, true}) {
        SCOPED_TRACE(hardcore);
        TearDown();
        SetUp();
        auto* renderer = ball->gameObject()->AddComponent<engine::MeshRenderer>();
        auto mat = std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Lit"));
        mat->SetFloat("_HsvShift", -7.0f);
        // The same material fills both slots, and its shift of -7 serves as a marker. The ball
        // must end up with tinted materials of its own, because writing to the shared one would
        // recolour everything else that uses it.
        renderer->SetSharedMaterials({mat, mat});
        ball->ms = renderer;
        game::CourseTEMPData record = Record();
        record.isHardcore = hardcore;
        cs->LoadCourseTempData(record);
        PreviewSetting(false);
        Begin();
        // The three components of the group are shift, saturation and brightness, in that order.
        const Vector3 group = hardcore ? data->courseHSVGenericShift.hcGroup : data->courseHSVGenericShift.normalGroup;
        ASSERT_EQ(renderer->sharedMaterials().size(), 2u);
        for (const auto& m : renderer->sharedMaterials()) {
            EXPECT_FLOAT_EQ(m->GetFloat("_HsvShift"), group.x);
            EXPECT_FLOAT_EQ(m->GetFloat("_HsvSaturation"), group.y);
            EXPECT_FLOAT_EQ(m->GetFloat("_HsvBright"), group.z);
        }
        EXPECT_FLOAT_EQ(mat->GetFloat("_HsvShift"), -7.0f);  // the shared material is left alone
    }
}
