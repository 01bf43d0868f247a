// The course run in the real window host, played through SDL events as the desktop sends them:
// the age question, the fly-over's Skip, the drag pad, the power slider and the return-home panel.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/courses/CourseRunRecords.h"
#include "game/golf/BallScript.h"
#include "game/golf/PuttingScript.h"
#include "game/persistence/SaveLoad.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/GolfScene.h"
#include "game/settings/SettingsSaveData.h"
#include "tests/support/GameTest.h"
#include "tests/support/gl/WindowDriver.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::BallScript;
using testing_support::WindowDriver;
using Folder = game::SaveLoadFolderNames;
using File = game::SaveLoadFileNames;
using Status = BallScript::GolfBallStatus;
using Steps = std::vector<WindowDriver::UntilFn>;

// A step returning true tells the driver to move on, so wrapping an action this way makes it run a
// single time.
WindowDriver::UntilFn Once(std::function<void()> f) {
    return [f] {
        f();
        return true;
    };
}
/// Waits (at most `frames`) for `done`.
WindowDriver::UntilFn Until(std::function<bool()> done, int frames) {
    // The counter sits behind a shared pointer because a std::function may be copied, and the
    // copies must count down together. With 3 frames, the first two failed checks leave 2 and 1
    // and keep waiting; the third reaches 0 and gives up.
    auto left = std::make_shared<int>(frames);
    return [done, left, frames] {
        if (done()) return true;
        if (--*left > 0) return false;
        ADD_FAILURE() << "waited " << frames << " frames in vain";
        // Giving up records a failure but still counts as done, so the later steps run and may
        // fail as a consequence. Read the first failure first.
        return true;
    };
}
// Turns the plain actions of a drag into steps that finish after one call, keeping their order.
void Append(Steps& steps, std::vector<WindowDriver::StepFn> more) {
    for (auto& f : more) steps.push_back(Once(f));
}

// Gives null when either the root or the path below it is absent, so a wait can poll for an object
// that is not there yet.
GameObject* Under(const char* root, const char* path) {
    GameObject* r = GameObject::Find(root);
    engine::Transform* t = r ? r->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

class GolfSceneWindow : public testing_support::GameTest {
protected:
    GolfSceneWindow() : GameTest({.shippedContent = true, .freshDataStore = true}) {}
    void SetUp() override {
        WindowDriver::UseOffscreenWhenNoDisplay();
        GameTest::SetUp();
        engine::InputFeed::Reset();
        world().AddScene(game::GOLF_SCENE, game::BuildGolfPrototypeScene);
        world().AddScene("HomeTownScene", [](engine::Scene&) {});
        game::CourseTEMPData run;
        run.sessionType = game::TypeOfPlay::JUST_GOLF;
        ASSERT_TRUE(game::SaveLoad<game::CourseTEMPData>::Save(run, Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP));
        ASSERT_TRUE(game::SaveLoad<game::GameManagerSaveLoad>::Save({true, "1.030r"}, Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA));
        // The store must hold both records by now, and both scenes must be registered.
        engine().scenes().LoadSceneNow(game::GOLF_SCENE);
        auto* gm = engine::Object::FindObjectOfType<game::GameManager>();
        ASSERT_TRUE(gm);
        ball = gm->bs.get();
        putt = gm->ps.get();
        ASSERT_TRUE(ball && putt);
    }
    void TearDown() override {
        // Time's settings are global, so they are put back for whichever test runs next.
        engine::Time::SetTimeScale(1.0f);
        engine::Time::SetFixedDeltaTime(0.02f);
        GameTest::TearDown();
    }

    /// Answers the age question with No, skips the fly-over and waits for the putt to be armed.
    void ToTheTee(Steps& steps) {
        // The button is tested first: once it is found, its parent is known to exist and can be
        // dereferenced.
        steps.push_back(Until([] { return Under("AdManager", "AgeQuestion/No") && Under("AdManager", "AgeQuestion")->activeInHierarchy(); }, 60));
        steps.push_back(Once([] { WindowDriver::Click(Under("AdManager", "AgeQuestion/No")); }));
        // An empty step gives the click a frame to take effect before the panel is checked.
        steps.push_back(Once([] {}));
        steps.push_back(Once([] {
            EXPECT_FALSE(Under("AdManager", "AgeQuestion")->activeInHierarchy());
            // On disk at once, not only when the game quits.
            auto saved = game::SaveLoad<game::SettingsSaveData>::Load(Folder::PERSISTENT_DATA_FOLDER, File::SETTINGS_SAVE_DATA);
            // Inside a lambda this leaves only the lambda, so a missing record skips the age check
            // but not the steps after it.
            ASSERT_TRUE(saved);
            EXPECT_EQ(saved->userAge, game::USER_AGE::UNDER_18);
        }));
        // Ends on either outcome, since the fly-over may be over before its button is ever found.
        // The next step therefore checks the status again before clicking.
        steps.push_back(Until([this] { return ball->golfStatusFlag != Status::HOLE_PREVIEW || GameObject::Find("Skip"); }, 120));
        steps.push_back(Once([this] {
            if (ball->golfStatusFlag == Status::HOLE_PREVIEW) WindowDriver::Click(GameObject::Find("Skip"));
        }));
        steps.push_back(Until([this] { return ball->golfStatusFlag == Status::PRE_SHOT && putt->canShoot; }, 240));
    }

    // Maps a fraction of the slider's width to a point; the drags below call it from lambdas, so
    // the slider is looked up when the step runs.
    static Vector2 Track(float f) { return WindowDriver::Across(GameObject::Find("Power Slider"), f); }

    BallScript* ball = nullptr;
    game::PuttingScript* putt = nullptr;
};

TEST_F(GolfSceneWindow, ThePadTurnsTheCameraThePanelBlocksTheSliderAndTheSliderPutts) {
    // Everything up to the run call only queues steps. The lambdas capture locals by reference, so
    // those locals must outlive the run, and no value read while queuing reflects the game's later
    // state.
    Steps steps;
    ToTheTee(steps);
    // The drag pad, off the slider and the buttons: the camera turns around the ball.
    Vector3 forward;
    steps.push_back(Once([&] { forward = engine::Camera::main()->transform()->forward(); }));
    Append(steps, WindowDriver::Drag([] { return WindowDriver::Across(GameObject::Find("Camera Drag Pad"), 0.3f) + Vector2{0, 80}; },
                                     [] { return WindowDriver::Across(GameObject::Find("Camera Drag Pad"), 0.7f) + Vector2{0, 80}; }));
    // More than one degree between the stored direction and the current one counts as a turn.
    steps.push_back(Once([&] { EXPECT_GT(Vector3::Angle(forward, engine::Camera::main()->transform()->forward()), 1.0f); }));

    // With "Return to town?" open, the slider behind it takes nothing.
    steps.push_back(Once([] { WindowDriver::Click(GameObject::Find("Home")); }));
    steps.push_back(Once([] {}));
    // Filled in by a later step while the panel is open, then kept so that its closing can be
    // checked without finding it again.
    engine::Ref<GameObject> homePanel;
    steps.push_back(Once([&] {
        homePanel = GameObject::Find("Return Home");
        EXPECT_TRUE(homePanel && homePanel->activeInHierarchy());
    }));
    // A longer pull than the one that putts at the end, so if it reached the slider it would show
    // as a shot.
    Append(steps, WindowDriver::Drag([] { return Track(0.02f); }, [] { return Track(0.8f); }));
    // Five idle steps give a wrongly accepted shot time to appear before the count is checked.
    for (int i = 0; i < 5; ++i) steps.push_back(Once([] {}));
    steps.push_back(Once([&] {
        EXPECT_EQ(ball->shotCount, 0);
        EXPECT_EQ(ball->golfStatusFlag, Status::PRE_SHOT);
        WindowDriver::Click(homePanel->transform()->Find("Box/No")->gameObject());
    }));
    steps.push_back(Once([] {}));
    steps.push_back(Once([&] { EXPECT_FALSE(homePanel->activeInHierarchy()); }));

    // The slider, released, takes the shot.
    Append(steps, WindowDriver::Drag([] { return Track(0.02f); }, [] { return Track(0.5f); }));
    steps.push_back(Until([this] { return ball->golfStatusFlag == Status::MID_SHOT; }, 20));
    steps.push_back(Once([this] { EXPECT_EQ(ball->shotCount, 1); }));
    // The four waits may use 60 + 120 + 240 + 20 = 440 frames, so the limit of 700 leaves room for
    // the clicks, drags and idle steps between them.
    WindowDriver::RunUntil(engine(), steps, 700);
    // Catches a run that stopped early, whose remaining expectations would otherwise go unchecked
    // without a failure.
    EXPECT_TRUE(WindowDriver::Finished(engine()));
}

}  // namespace
