#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/golf/CameraJoystickScript.h"
#include "game/golf/PowerSliderControl.h"
#include "tests/game/golf/PuttFixture.h"
#include "tests/support/UiDriver.h"

using namespace golf_test;
using game::AllGameEvents::GOLF_BALL_STOP;
using game::AllGameEvents::GOLF_FINISH_HOLE;
using testing_support::UiDriver;

namespace {

constexpr int SCREEN_W = 1080;
constexpr int SCREEN_H = 1920;
constexpr float TRACK_W = 600.0f;

engine::RectTransform* Rect(GameObject* go) { return dynamic_cast<engine::RectTransform*>(go->transform()); }

GameObject* MakeRect(const std::string& name, GameObject* parent, engine::Vector2 pos, engine::Vector2 size) {
    GameObject* go = GameObject::CreateWith<engine::RectTransform>(name, parent);
    Rect(go)->SetSizeDelta(size);
    Rect(go)->SetAnchoredPosition(pos);
    return go;
}

// The shot interface as a player meets it: a power slider near the bottom of the screen,
// released to putt.
class PuttFlow : public PuttHole {
protected:
    void SetUp() override {
        GolfHole::SetUp();
        AddCup();
        engine::Application::SetScreen(SCREEN_W, SCREEN_H, 60);
        GameObject* canvasGo = GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvasGo->AddComponent<engine::CanvasScaler>();
        canvasGo->AddComponent<engine::Canvas>();
        canvasGo->AddComponent<engine::GraphicRaycaster>();
        panel = MakeRect("Power Panel", canvasGo, {0, -700}, {TRACK_W, 80});
        GameObject* track = MakeRect("Power", panel, {0, 0}, {TRACK_W, 80});
        track->AddComponent<engine::Image>();
        auto* s = track->AddComponent<engine::Slider>();
        GameObject* area = MakeRect("Area", track, {0, 0}, {TRACK_W, 80});
        s->handleRect = Rect(MakeRect("Handle", area, {0, 0}, {60, 80}));
        s->handleRect->gameObject()->AddComponent<engine::Image>();
        control = track->AddComponent<game::PowerSliderControl>();
        BuildPutt(s);
        control->putt = putt;
        ball->combatEnabled = false;  // golf only, no battle between putts
    }

    /// Drags the slider's handle from its left end to `fraction` of the track and lets go.
    void Putt(UiDriver& ui, float fraction) {
        const engine::Vector2 centre = UiDriver::ScreenCentre(slider->gameObject());
        const engine::Vector2 from{centre.x - TRACK_W * 0.5f + 1.0f, centre.y};
        ui.Drag(from, {from.x + TRACK_W * fraction, centre.y});
    }

    game::PowerSliderControl* control = nullptr;
};

TEST_F(PuttFlow, PuttsTheHoleThroughThePowerSliderUntilTheCup) {
    UiDriver ui(world());
    EventLog* done = Listen(GOLF_FINISH_HOLE);
    EventLog* stops = Listen(GOLF_BALL_STOP);
    int putts = 0;
    while (done->Count(GOLF_FINISH_HOLE) == 0 && putts < 12) {
        ASSERT_TRUE(putt->canShoot) << "re-armed after putt " << putts;
        // Stronger from far, softer near the cup.
        const float left = CUP_Z - ball->transform()->position().z;
        Putt(ui, std::clamp(left / 12.0f, 0.2f, 1.0f));
        ++putts;
        EXPECT_EQ(ball->shotCount, putts) << "each release is one stroke";
        const int before = stops->Count(GOLF_BALL_STOP);
        RunUntil([&] { return done->Count(GOLF_FINISH_HOLE) > 0 || stops->Count(GOLF_BALL_STOP) > before; }, 20.0f);
    }
    ASSERT_EQ(done->Count(GOLF_FINISH_HOLE), 1);
    game::BallScriptable s;
    ASSERT_TRUE(game::BallScriptable::FromJson(done->payloads.front(), s));
    EXPECT_EQ(s.score, putts);
    EXPECT_GE(putts, 2) << "the hole is longer than one full putt";
}

}  // namespace
