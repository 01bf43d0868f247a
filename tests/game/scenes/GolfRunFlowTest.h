#pragma once
// For flow tests that play the golf scene from a run saved by the test: the shipped content, a
// fresh designer store and the phone screen; the golf scene with an empty town to go home to; the
// random streams seeded from each stream's key and the test's own number, so a run plays the same
// every time. Time's scale and step come back to their defaults after each test.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Time.h"
#include "game/core/RandomNumber.h"
#include "game/scenes/GolfScene.h"
#include "tests/support/GameTest.h"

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

private:
    unsigned seed_;
};

}  // namespace golf_run_test
