/*
 * Checks that the golf scene and the town are each built with the full set of sound effects. The
 * fixture registers both scene builders over shipped content and a fresh data store; the test then
 * loads the scenes in turn and compares the effect count with the library's.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "game/audio/SoundLibrary.h"
#include "game/audio/SoundManager.h"
#include "game/scenes/GolfScene.h"
#include "game/scenes/HomeTownScene.h"
#include "tests/support/GameTest.h"

namespace {

class SceneSound : public testing_support::GameTest {
protected:
    SceneSound() : GameTest({.shippedContent = true, .freshDataStore = true}) {}
    void SetUp() override {
        GameTest::SetUp();
        // Both names must be registered before the test can load them.
        world().AddScene(game::GOLF_SCENE, game::BuildGolfPrototypeScene);
        world().AddScene(game::HOME_TOWN_SCENE, game::BuildHomeTownScene);
    }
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
    // Relies on the loop's order: the town is loaded last, so the manager found here is the
    // town's.
    EXPECT_TRUE(engine::Object::FindObjectOfType<game::SoundManager>()->TownMusic[0]) << "the town has its music";
}

}  // namespace
