// The ninth hole's boss in the golf scene: the hole battle asked for on the ninth opens with the
// ninth's lord and his entry, even as the first fight of the hole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BossObject.h"
#include "game/battle/Enemy.h"
#include "game/core/AllGameEvents.h"
#include "game/core/RandomNumber.h"
#include "game/courses/CourseRunRecords.h"
#include "game/courses/CourseScript.h"
#include "game/persistence/SaveLoad.h"
#include "game/progression/PlayerStatManager.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/GolfScene.h"
#include "tests/support/EngineTest.h"

namespace {

using game::SaveLoad;
using Folder = game::SaveLoadFolderNames;
using File = game::SaveLoadFileNames;

const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path() / "../../../content";

class BossFightFlow : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        setenv("FAIRLUNE_SAVE_KEY", "0123456789abcdef", 1);
        oldContent_ = engine::Application::contentPath();
        engine::Application::SetContentPath(kContent.lexically_normal().string());
        engine::Application::SetScreen(1080, 1920, 60);
        engine::DataStore::Shared().Clear();
        // The run starts on the ninth hole, as the course's designers start one to try it.
        world().AddScene(game::GOLF_SCENE, [](engine::Scene& scene) {
            game::BuildGolfPrototypeScene(scene);
            if (auto* cs = engine::Object::FindObjectOfType<game::CourseScript>()) cs->debugStartHole = game::BattleManager::BOSS_HOLE_FRONT;
        });
        world().AddScene("HomeTownScene", [](engine::Scene&) {});
    }
    void TearDown() override {
        game::RandomNumber::SetSeedSource({});
        engine::Time::SetTimeScale(1.0f);
        EngineTest::TearDown();
        engine::DataStore::Shared().Clear();
        engine::Application::SetContentPath(oldContent_);
        unsetenv("FAIRLUNE_SAVE_KEY");
    }

    template <class F> bool RunUntil(F done, float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            if (done()) return true;
            Step();
        }
        return done();
    }

private:
    std::string oldContent_;
};

TEST_F(BossFightFlow, TheNinthHolesHoleBattleOpensWithItsLord) {
    game::CourseTEMPData run;
    run.sessionType = game::TypeOfPlay::GOLF_AND_BATTLE;
    ASSERT_TRUE(SaveLoad<game::CourseTEMPData>::Save(run, Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP));
    ASSERT_TRUE(SaveLoad<game::GameManagerSaveLoad>::Save({true, "1.030r"}, Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA));
    game::RandomNumber::SetSeedSource([](const std::string& key) { return std::hash<std::string>{}(key) ^ 31u; });
    engine().scenes().LoadSceneNow(game::GOLF_SCENE);
    Step();
    auto* gm = engine::Object::FindObjectOfType<game::GameManager>();
    ASSERT_NE(gm, nullptr);
    game::PlayerStatManager::Instance()->SetAllStats(60, 900, 60, 10);
    game::BattleManager* bm = gm->BattleManagerRef.get();
    ASSERT_EQ(static_cast<int>(gm->coursePrefab->currentHole), game::BattleManager::BOSS_HOLE_FRONT);
    bm->playerControlsParty = false;
    ASSERT_TRUE(RunUntil([&] { return bm->currentCourse != nullptr; }, 10.0f)) << "the course is set up";

    ASSERT_FALSE(gm->BattleUI->activeSelf()) << "no fight before the cup";
    // The ninth's hole battle is asked for, as the course asks once the ball has dropped.
    bm->isBossFight = true;
    game::EventManager::TriggerEvent(game::AllGameEvents::GAME_TRANSITION);
    ASSERT_TRUE(RunUntil([&] { return gm->BattleUI->activeSelf(); }, 10.0f)) << "the hole battle opens";
    ASSERT_EQ(bm->GetCurrentHole(), game::BattleManager::BOSS_HOLE_FRONT);
    game::Enemy* lord = bm->FirstBoss();
    ASSERT_NE(lord, nullptr);
    const auto* asset = lord->GetBossObject();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->id, "rolling_greens_front_Lord");
    EXPECT_FALSE(bm->isFriendlyTurn) << "the lord's entry opens the fight";
}

}  // namespace
