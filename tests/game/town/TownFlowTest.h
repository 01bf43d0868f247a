#pragma once
// The set-up the town's flow tests share: the game's content, a fresh data folder with the save
// key, the stand-in services answering the remote values, and the town and golf scenes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/scenes/GolfScene.h"
#include "game/scenes/HomeTownScene.h"
#include "tests/support/GameTest.h"
#include "tests/support/LocalServicesScope.h"

namespace town_test {

class TownFlowTest : public testing_support::GameTest {
protected:
    TownFlowTest() : GameTest({.shippedContent = true, .freshDataStore = true, .phoneScreen = true}) {}
    /// The remote values the stand-in configuration answers; a test adds its own.
    virtual std::map<std::string, std::string> RemoteValues() const { return {{"VersionNumber", "1.030r"}}; }
    /// The stand-in services' settings; a test may change them (a shorter advert).
    virtual services::ServiceSettings Settings() const { return {}; }

    void SetUp() override {
        GameTest::SetUp();
        services_ = std::make_unique<testing_support::LocalServicesScope>(engine::Application::persistentDataPath(), "", Settings());
        services_->standIns().config->SetValues(RemoteValues());
        world().AddScene(game::HOME_TOWN_SCENE, game::BuildHomeTownScene);
        world().AddScene(game::GOLF_SCENE, game::BuildGolfPrototypeScene);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        EngineTest::TearDown();
        services_.reset();
        GameTest::TearDown();
    }
    template <class F> bool RunUntil(F done, double seconds = 10.0) { return testing_support::StepUntil(world(), done, seconds); }
    bool InScene(const char* name) { return engine().scenes().activeSceneName() == name; }
    void OpenTown() {
        engine().scenes().LoadSceneNow(game::HOME_TOWN_SCENE);
        Step();
    }

    std::unique_ptr<testing_support::LocalServicesScope> services_;
};

}  // namespace town_test
