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
#include "tests/game/town/TownContent.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LocalServicesScope.h"

namespace town_test {

class TownFlowTest : public testing_support::EngineTest {
protected:
    /// The remote values the stand-in configuration answers; a test adds its own.
    virtual std::map<std::string, std::string> RemoteValues() const { return {{"VersionNumber", "1.030r"}}; }

    void SetUp() override {
        EngineTest::SetUp();
        setenv("FAIRLUNE_SAVE_KEY", "0123456789abcdef", 1);
        oldContent_ = engine::Application::contentPath();
        engine::Application::SetContentPath(ContentDir().string());
        engine::Application::SetScreen(1080, 1920, 60);
        engine::DataStore::Shared().Clear();
        services_ = std::make_unique<testing_support::LocalServicesScope>(engine::Application::persistentDataPath());
        services_->standIns().config->SetValues(RemoteValues());
        world().AddScene(game::HOME_TOWN_SCENE, game::BuildHomeTownScene);
        world().AddScene(game::GOLF_SCENE, game::BuildGolfPrototypeScene);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        EngineTest::TearDown();
        services_.reset();
        engine::DataStore::Shared().Clear();
        engine::Application::SetContentPath(oldContent_);
        unsetenv("FAIRLUNE_SAVE_KEY");
    }
    template <class F> bool RunUntil(F done, double realSeconds = 10.0) { return testing_support::StepUntil(world(), done, realSeconds); }
    bool InScene(const char* name) { return engine().scenes().activeSceneName() == name; }
    void OpenTown() {
        engine().scenes().LoadSceneNow(game::HOME_TOWN_SCENE);
        Step();
    }

    std::unique_ptr<testing_support::LocalServicesScope> services_;
    std::string oldContent_;
};

}  // namespace town_test
