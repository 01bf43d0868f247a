#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "game/audio/SoundLibrary.h"
#include "game/audio/SoundManager.h"
#include "game/scenes/GolfScene.h"
#include "game/scenes/HomeTownScene.h"
#include "tests/support/EngineTest.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path() / "../../../content";

class SceneSound : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        setenv("FAIRLUNE_SAVE_KEY", "0123456789abcdef", 1);
        oldContent_ = engine::Application::contentPath();
        engine::Application::SetContentPath(kContent.lexically_normal().string());
        engine::DataStore::Shared().Clear();
        world().AddScene(game::GOLF_SCENE, game::BuildGolfPrototypeScene);
        world().AddScene(game::HOME_TOWN_SCENE, game::BuildHomeTownScene);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::DataStore::Shared().Clear();
        engine::Application::SetContentPath(oldContent_);
        unsetenv("FAIRLUNE_SAVE_KEY");
    }
    std::string oldContent_;
};

// A scene whose sound manager lacks the game's effects plays nothing at all.
TEST_F(SceneSound, TheGolfSceneAndTheTownKnowEverySoundEffect) {
    for (const char* scene : {game::GOLF_SCENE, game::HOME_TOWN_SCENE}) {
        SCOPED_TRACE(scene);
        engine().scenes().LoadSceneNow(scene);
        Step();
        auto* sound = engine::Object::FindObjectOfType<game::SoundManager>();
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->SceneSoundEffects.size(), game::SoundLibrary::AllSoundEffects().size());
        sound->PlaySoundEffect(game::SoundEffectID::BALL_HIT_WALL, {});
        EXPECT_FALSE(sound->SoundEffectData[game::SoundEffectID::BALL_HIT_WALL].empty()) << "the effect plays";
    }
    EXPECT_TRUE(engine::Object::FindObjectOfType<game::SoundManager>()->TownMusic[0]) << "the town has its music";
}

}  // namespace
