#pragma once
// For flow tests that play the golf scene from a run saved by the test: the shipped content, a
// fresh designer store and the phone screen; the golf scene with an empty town to go home to; the
// random streams seeded from each stream's key and the test's own number, so a run plays the same
// every time. Time's scale and step come back to their defaults after each test.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Time.h"
#include "game/battle/BattleManager.h"
#include "game/core/RandomNumber.h"
#include "game/courses/CourseScript.h"
#include "game/golf/BallScript.h"
#include "game/golf/PuttingScript.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/GolfScene.h"
#include "tests/support/GameTest.h"
#include "tests/support/UiDriver.h"

namespace golf_run_test {

class GolfRunFlowTest : public testing_support::GameTest {
protected:
    explicit GolfRunFlowTest(unsigned seed)
        : GameTest({.shippedContent = true, .freshDataStore = true, .phoneScreen = true}), seed_(seed) {}
    void SetUp() override {
        GameTest::SetUp();
        world().AddScene(game::GOLF_SCENE, game::BuildGolfPrototypeScene);
        world().AddScene("HomeTownScene", [](engine::Scene&) {});
        game::RandomNumber::SetSeedSource([seed = seed_](const std::string& key) { return std::hash<std::string>{}(key) ^ seed; });
    }
    void TearDown() override {
        game::RandomNumber::SetSeedSource({});
        engine::Time::SetTimeScale(1.0f);
        engine::Time::SetFixedDeltaTime(0.02f);
        GameTest::TearDown();
    }

    /// Loads the golf scene and finds its managers as the game wires them.
    void LoadGolfScene() {
        engine().scenes().LoadSceneNow(game::GOLF_SCENE);
        Step();
        gm = engine::Object::FindObjectOfType<game::GameManager>();
        ASSERT_NE(gm, nullptr);
        cs = gm->coursePrefab.get();
        ball = gm->bs.get();
        putt = gm->ps.get();
        bm = gm->BattleManagerRef.get();
        ASSERT_TRUE(cs && ball && putt && bm);
    }
    /// Steps frames of 1/60 s until `done` holds or `seconds` of game time have passed.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    /// Skips the hole's fly-over as a player would and waits for the putt to be armed. The first
    /// start of the adverts asks the player's age; the answer is kept.
    void SkipPreview(testing_support::UiDriver& ui) {
        if (engine::GameObject* yes = ui.FindButtonWithText("Yes"); yes && ui.FindByText("Are you 18 years of age or older?")) {
            ASSERT_TRUE(ui.Click(yes));
            Step();
        }
        if (ball->golfStatusFlag == game::BallScript::GolfBallStatus::HOLE_PREVIEW) {
            ASSERT_TRUE(ui.Click("Golf/Golf Canvas/Skip"));
        }
        ASSERT_TRUE(RunUntil(
            [&] { return ball->golfStatusFlag == game::BallScript::GolfBallStatus::PRE_SHOT && putt->canShoot; }, 10.0f));
    }

    game::GameManager* gm = nullptr;
    game::CourseScript* cs = nullptr;
    game::BallScript* ball = nullptr;
    game::PuttingScript* putt = nullptr;
    game::BattleManager* bm = nullptr;

private:
    unsigned seed_;
};

}  // namespace golf_run_test
