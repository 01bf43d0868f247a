// A first launch from an empty data folder as a player meets it: the splash, the title, the
// character creator and its continue, the town tutorial; then a second start, with the tutorial
// unfinished, going from the title back to the town tutorial with the new character's record.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Application.h"
#include "game/character/CharacterCreator.h"
#include "game/items/PlayerSaveRecords.h"
#include "game/persistence/CloudSaveAdapter.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/TutorialSaveData.h"
#include "game/scenes/SceneList.h"
#include "game/town/TownManagerScript.h"
#include "tests/game/town/TownContent.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LocalServicesScope.h"
#include "tests/support/UiDriver.h"

using namespace game;
using F = SaveLoadFileNames;

namespace {

constexpr auto P = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;

class FirstLaunchFlow : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        oldContent_ = engine::Application::contentPath();
        engine::Application::SetContentPath(town_test::ContentDir().string());
        engine::Application::SetScreen(1080, 1920, 60);
        CloudSaveAdapter::Reset();
        services_ = std::make_unique<testing_support::LocalServicesScope>(engine::Application::persistentDataPath());
        RegisterScenes(engine().scenes());
    }
    void TearDown() override {
        EngineTest::TearDown();
        services_.reset();
        CloudSaveAdapter::Reset();
        engine::Application::SetContentPath(oldContent_);
    }
    std::string Scene() { return engine().scenes().activeSceneName(); }
    /// Steps until `name` is the loaded scene, noting every scene met on the way.
    bool ReachScene(const std::string& name, std::vector<std::string>& seen, double seconds = 20.0) {
        return testing_support::StepUntil(world(), [&] {
            if (seen.empty() || seen.back() != Scene()) seen.push_back(Scene());
            return Scene() == name;
        }, seconds);
    }

    std::unique_ptr<testing_support::LocalServicesScope> services_;
    std::string oldContent_;
};

TEST_F(FirstLaunchFlow, ANewPlayerMakesACharacterAndReachesTheTutorialAndTheNextStartGoesBackThere) {
    std::vector<std::string> seen;
    engine().scenes().LoadSceneNow("SplashScreen");
    ASSERT_TRUE(ReachScene("CharacterCreatorScene", seen)) << Scene();
    EXPECT_EQ(seen, (std::vector<std::string>{"SplashScreen", "TitleScene", "CharacterCreatorScene"}));
    EXPECT_FALSE(SaveLoad<PlayerSaveLoad>::Load(P, F::PLAYER_SAVE_DATA)) << "nothing is written before continue";

    // Continue, as the player presses it.
    StepFrames(5);
    testing_support::UiDriver ui(world());
    engine::GameObject* next = ui.FindButtonWithText("Continue");
    ASSERT_TRUE(next);
    ASSERT_TRUE(ui.Click(next));
    seen.clear();
    ASSERT_TRUE(ReachScene("HomeTownTutorial", seen)) << Scene();
    EXPECT_EQ(seen, (std::vector<std::string>{"CharacterCreatorScene", "TitleScene", "HomeTownTutorial"}));
    auto player = SaveLoad<PlayerSaveLoad>::Load(P, F::PLAYER_SAVE_DATA);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->playerGold, 900);
    auto tutorial = SaveLoad<TutorialSaveData>::Load(P, F::TUTORIAL_PROGRESS_DATA);
    ASSERT_TRUE(tutorial);
    EXPECT_FALSE(tutorial->tutorialIsCompleted);
    EXPECT_EQ(tutorial->tutorialSceneName, "HomeTownTutorial");
    const std::string guid = player->saveGUID;

    // Quit and start again: the files alone carry the character.
    StepFrames(30);
    seen.clear();
    engine().scenes().LoadSceneNow("SplashScreen");
    ASSERT_TRUE(ReachScene("HomeTownTutorial", seen)) << Scene();
    EXPECT_EQ(seen, (std::vector<std::string>{"SplashScreen", "TitleScene", "HomeTownTutorial"}));
    EXPECT_TRUE(engine::Object::FindObjectOfType<TownManagerScript>());
    auto again = SaveLoad<PlayerSaveLoad>::Load(P, F::PLAYER_SAVE_DATA);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->saveGUID, guid) << "the same character, not a new one";
}

}  // namespace
