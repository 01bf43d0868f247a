/*
 * Plays a whole hole through the slider interface: one drag and release per putt, then a wait
 * until the ball rests or the hole finishes. With combat off, a rest re-arms the shot, so the loop
 * can drag again. Event logs end the waits, and the finish payload gives the score that is
 * compared with the strokes taken.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/golf/CameraJoystickScript.h"
#include "game/golf/PowerSliderControl.h"
#include "tests/game/golf/PowerSliderUi.h"
#include "tests/game/golf/PuttFixture.h"
#include "tests/support/UiDriver.h"

using namespace golf_test;
using game::AllGameEvents::GOLF_BALL_STOP;
using game::AllGameEvents::GOLF_FINISH_HOLE;
using testing_support::UiDriver;

namespace {

// The shot interface as a player meets it: a power slider near the bottom of the screen,
// released to putt.
class PuttFlow : public PuttHole {
protected:
    void SetUp() override {
        // The base of PuttHole is called directly, since PuttHole::SetUp would build a controller
        // on a bare slider of its own. The interface must exist before BuildPutt takes its slider,
        // and the controller before the control is given it.
        GolfHole::SetUp();
        AddCup();
        ui_.Build();
        BuildPutt(ui_.slider);
        control = ui_.control;
        control->putt = putt;
        ball->combatEnabled = false;  // golf only, no battle between putts
    }

    void Putt(UiDriver& ui, float fraction) { ui_.Drag(ui, fraction); }

    PowerSliderUi ui_;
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
        // Six units from the cup gives half the track, 12 or more a full drag, and anything under
        // 2.4 stays at 0.2.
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
