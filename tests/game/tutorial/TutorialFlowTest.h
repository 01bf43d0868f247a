#pragma once
// For the tutorial's flow tests that replay a section from the shipped content: local services
// over the test's data folder, the game's scenes, a cloud adapter fresh on both sides.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "game/persistence/CloudSaveAdapter.h"
#include "game/scenes/SceneList.h"
#include "tests/support/GameTest.h"
#include "tests/support/LocalServicesScope.h"

namespace tutorial_test {

class TutorialFlowTest : public testing_support::GameTest {
protected:
    TutorialFlowTest() : GameTest({.shippedContent = true, .phoneScreen = true}) {}
    void SetUp() override {
        GameTest::SetUp();
        game::CloudSaveAdapter::Reset();
        services_ = std::make_unique<testing_support::LocalServicesScope>(engine::Application::persistentDataPath());
        game::RegisterScenes(engine().scenes());
    }
    void TearDown() override {
        EngineTest::TearDown();
        services_.reset();
        game::CloudSaveAdapter::Reset();
        GameTest::TearDown();
    }
    template <class F> bool RunUntil(F done, double seconds = 20.0) { return testing_support::StepUntil(world(), done, seconds); }

    std::unique_ptr<testing_support::LocalServicesScope> services_;
};

inline std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tutorial_test
