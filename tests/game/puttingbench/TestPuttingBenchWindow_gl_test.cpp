// The bench in the real window host: every control is reached by SDL events pushed as the desktop
// sends them, not by calling the controls.
#include <SDL.h>

#include <cmath>
#include <filesystem>

#include "engine/assets/DataLoader.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/golf/abilities/BallAbilityManager.h"
#include "game/puttingbench/TestBall.h"
#include "game/puttingbench/TestPutting.h"
#include "game/scenes/SceneList.h"
#include "game/scenes/TestPuttingScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"
#include "tests/support/gl/WindowDriver.h"

using namespace engine;
using testing_support::WindowDriver;
using Status = game::TestBall::GolfBallStatus;

namespace {

class BenchWindow : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // Done ahead of the base set-up, so that the choice of an offscreen display is in place
        // before the engine starts.
        WindowDriver::UseOffscreenWhenNoDisplay();
        EngineTest::SetUp();
        // Input state outlives a single test, so keys or buttons left over from an earlier one are
        // dropped here.
        InputFeed::Reset();
        // The content path is global to the application; the old one is kept so that TearDown can
        // put it back.
        oldContent_ = Application::contentPath();
        // Built from the place of this source file, so it does not depend on the directory the
        // test is run from.
        const auto content = std::filesystem::path(__FILE__).parent_path() / "../../../content";
        Application::SetContentPath(content.lexically_normal().string());
        testing_support::ClearDesignerData();
        game::RegisterScenes(engine().scenes());
        // Loaded on the spot, because the bench objects are looked up in the very next lines.
        engine().scenes().LoadSceneNow(game::TEST_PUTTING_SCENE);
        putt = Object::FindObjectOfType<game::TestPutting>();
        ball = Object::FindObjectOfType<game::TestBall>();
        ASSERT_TRUE(putt && ball);
    }
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        EngineTest::TearDown();
        testing_support::ClearDesignerData();
        Application::SetContentPath(oldContent_);
    }

    // A failed ASSERT here leaves only this helper, not the step that called it. The lookup by
    // name happens at the moment of the click, so it finds the objects as they are then.
    static void ClickNamed(const char* name) {
        GameObject* go = GameObject::Find(name);
        ASSERT_TRUE(go) << name;
        WindowDriver::Click(go);
    }
    static std::string Where() { return GameObject::Find("Where")->GetComponentInChildren<Text>()->text(); }

    game::TestPutting* putt = nullptr;
    game::TestBall* ball = nullptr;
    std::string oldContent_;
};

TEST_F(BenchWindow, HoleAndCourseButtonsTheSliderPuttAndRAnswerInTheWindow) {
    using Steps = std::vector<WindowDriver::StepFn>;
    // The steps are only collected here; nothing happens until Run at the end. The lambdas capture
    // locals by reference, so those must stay alive until Run returns.
    Steps steps;
    // Waits stand between an action and its check, because a pushed event takes effect only once
    // the engine has run frames.
    WindowDriver::Wait(steps, 3);
    steps.push_back([] { ClickNamed("Hole >"); });
    WindowDriver::Wait(steps, 2);
    steps.push_back([&] {
        EXPECT_EQ(Where(), "Course 1  Hole 2");
        // The view comes along to the new tee.
        EXPECT_LT(Vector3::Distance(Camera::main()->transform()->position(), ball->startPos), 8.0f);
        ClickNamed("Course >");
    });
    WindowDriver::Wait(steps, 2);
    steps.push_back([] { EXPECT_EQ(Where(), "Course 2  Hole 2"); });
    WindowDriver::Wait(steps, 5);
    float power = 0.0f;
    // Looked up by a function, so that the slider is found when the drag runs and not while the
    // list is being built.
    auto track = [] { return GameObject::Find("Power Slider"); };
    // The drag goes from 2% to 60% of the slider's width, which starts it near the low end and
    // must leave the value above the minimum.
    WindowDriver::Then(steps, WindowDriver::Drag([&] { return WindowDriver::Across(track(), 0.02f); },
                                                 [&] { return WindowDriver::Across(track(), 0.6f); }));
    steps.push_back([&] {
        power = putt->powerSlider->value();
        EXPECT_GT(power, putt->powerSlider->minValue());
        EXPECT_EQ(ball->shotCount, 0) << "dragging the slider alone does not putt";
        ClickNamed("Putt");
    });
    WindowDriver::Wait(steps, 3);
    steps.push_back([&] {
        EXPECT_EQ(ball->shotCount, 1);
        EXPECT_EQ(ball->golfStatusFlag, Status::MID_SHOT);
    });
    WindowDriver::Wait(steps, 10);
    steps.push_back([&] {
        EXPECT_GT(Vector3::Distance(ball->transform()->position(), ball->startPos), 0.1f);
        // Both halves of the key press go out in one step, and the next step already expects the
        // ball back on its start.
        WindowDriver::Key(SDLK_r, true);
        WindowDriver::Key(SDLK_r, false);
    });
    steps.push_back([&] { EXPECT_LT(Vector3::Distance(ball->transform()->position(), ball->startPos), 0.01f); });
    // The frame count is taken from the finished list, with one to spare, so this call has to come
    // after the last step is added.
    WindowDriver::Run(engine(), steps, static_cast<int64_t>(steps.size()) + 1);
    // Power is written only inside a step, so a value above zero also shows that the steps were
    // really run.
    EXPECT_GT(power, 0.0f);
}

TEST_F(BenchWindow, TheAbilityBarAndTheFixedAbilityButtonsAnswerInTheWindow) {
    using Steps = std::vector<WindowDriver::StepFn>;
    Steps steps;
    WindowDriver::Wait(steps, 3);
    steps.push_back([&] {
        // The bar's looked-at entry starts as the first one; only it takes a tap.
        ball->ballAbility[0]->ready = true;
        putt->UpdateAllAbilityUI();
    });
    steps.push_back([] { ClickNamed("Ability 0"); });
    WindowDriver::Wait(steps, 2);
    // The tap only opens the confirmation window; the ability is spent by the click on Use, which
    // closes the window again.
    steps.push_back([&] {
        EXPECT_TRUE(putt->ConfirmationBallAbilityWindow->activeSelf());
        ClickNamed("Use");
    });
    WindowDriver::Wait(steps, 2);
    steps.push_back([&] {
        EXPECT_FALSE(putt->ConfirmationBallAbilityWindow->activeSelf());
        EXPECT_TRUE(ball->ballAbility[0]->abilityActive);
        EXPECT_FALSE(ball->ballAbility[0]->ready);
    });
    // Dragging the row one entry to the left brings the second entry to the centre, and then it
    // is the one that takes a tap.
    auto entry = [](int i) { return GameObject::Find(("Ability " + std::to_string(i)).c_str()); };
    // Filled in by a later step and read by the drag through references, so the drag uses
    // positions measured in the running window.
    Vector2 from, to;
    steps.push_back([&] {
        ball->ballAbility[1]->ready = true;
        putt->UpdateAllAbilityUI();
        // Used abilities lock the bar for the hole; this hole's use is forgotten for the check.
        putt->abilityBar->UpdateAbilityCooldowns({true, true, true}, false);
        // Taken before the drag: the entries move under the pointer.
        from = WindowDriver::ScreenCentre(entry(1));
        to = WindowDriver::ScreenCentre(entry(0));
    });
    WindowDriver::Then(steps, WindowDriver::Drag([&] { return from; }, [&] { return to; }));
    // The row needs time to come to rest; measured too early, the entry would still be off the
    // centre.
    WindowDriver::Wait(steps, 20);
    steps.push_back([&] {
        EXPECT_EQ(putt->abilityBar->buttonIndex, 1);
        // Compared in screen pixels against the bar's own centre mark, with less than two pixels
        // allowed for the last bit of movement.
        const float offCentre = WindowDriver::ScreenCentre(entry(1)).x - WindowDriver::ScreenCentre(GameObject::Find("Centre")).x;
        EXPECT_LT(std::fabs(offCentre), 2.0f) << "the row comes to rest with the selected entry centred";
        WindowDriver::Click(entry(1));
    });
    WindowDriver::Wait(steps, 2);
    steps.push_back([&] {
        EXPECT_TRUE(putt->ConfirmationBallAbilityWindow->activeSelf());
        ClickNamed("Cancel");
    });
    WindowDriver::Wait(steps, 2);
    // One of the column of fixed abilities: the light putt cuts the slider's top.
    float fullPower = 0.0f;
    steps.push_back([&] {
        // Read in the same step as the click, before the click can take effect, so the later
        // comparison has the uncut maximum.
        fullPower = putt->powerSlider->maxValue();
        ClickNamed("Light");
    });
    WindowDriver::Wait(steps, 2);
    steps.push_back([&] { EXPECT_LT(putt->powerSlider->maxValue(), fullPower); });
    WindowDriver::Run(engine(), steps, static_cast<int64_t>(steps.size()) + 1);
}

}  // namespace
