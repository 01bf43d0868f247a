#include <gtest/gtest.h>

#include <algorithm>
#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/golf/PowerSliderControl.h"
#include "tests/game/golf/PowerSliderUi.h"
#include "tests/game/golf/RealHoleFixture.h"
#include "tests/support/UiDriver.h"

using namespace golf_test;
using game::AllGameEvents::GOLF_BALL_STOP;
using game::AllGameEvents::GOLF_FINISH_HOLE;
using testing_support::UiDriver;

namespace {

// The first hole of Rolling Greens putted by a player: the aim turned at the cup, the power
// slider dragged and let go.
class RealHoleFlow : public RealHole {
protected:
    void SetUp() override {
        RealHole::SetUp();
        ui_.Build();
        PlayHole(4, 1, ui_.slider);
        control = ui_.control;
        control->putt = putt;
    }

    /// Turns the aim at the cup, drags the handle from the slider's left end to `fraction` of
    /// the track and lets go.
    void Putt(UiDriver& ui, float fraction) {
        const Vector3 from = BallAt(), cup = hole->GetHolePosition();
        aim->transform()->SetPosition(from);
        aim->transform()->SetRotation(engine::Quaternion::LookRotation(Vector3{cup.x - from.x, 0, cup.z - from.z}.normalized()));
        ui_.Drag(ui, fraction);
    }

    PowerSliderUi ui_;
    game::PowerSliderControl* control = nullptr;
};

TEST_F(RealHoleFlow, PuttsTheFirstHoleThroughThePowerSliderUntilTheCup) {
    UiDriver ui(world());
    EventLog* done = Listen(GOLF_FINISH_HOLE);
    EventLog* stops = Listen(GOLF_BALL_STOP);
    int putts = 0;
    while (done->Count(GOLF_FINISH_HOLE) == 0 && putts < course->par + 3) {
        ASSERT_TRUE(putt->canShoot) << "re-armed after putt " << putts;
        // A third of full power from the tee rests short of the cup; the next one holes it.
        const Vector3 left = hole->GetHolePosition() - BallAt();
        Putt(ui, std::clamp(Vector3{left.x, 0, left.z}.magnitude() / 24.0f + 0.1f, 0.15f, 0.45f));
        ++putts;
        EXPECT_EQ(ball->shotCount, putts) << "each release is one stroke";
        const int before = stops->Count(GOLF_BALL_STOP);
        RunUntil([&] { return done->Count(GOLF_FINISH_HOLE) > 0 || stops->Count(GOLF_BALL_STOP) > before; }, 15.0f);
    }
    ASSERT_EQ(done->Count(GOLF_FINISH_HOLE), 1) << "ball at " << BallAt().x << "," << BallAt().y << "," << BallAt().z;
    game::BallScriptable s;
    ASSERT_TRUE(game::BallScriptable::FromJson(done->payloads.front(), s));
    EXPECT_EQ(s.score, putts);
    EXPECT_GE(putts, 2) << "the first putt stops short";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
