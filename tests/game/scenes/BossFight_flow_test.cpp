// The ninth hole's boss in the golf scene: the hole battle asked for on the ninth opens with the
// ninth's lord and his entry, even as the first fight of the hole, and is fought through his
// stages, his stories read by tapping them, to victory; a quit with the lord in his last stage, or
// in the middle of a stage change, reopens the fight as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BossObject.h"
#include "game/battle/Enemy.h"
#include "game/battle/Friendly.h"
#include "game/battle/Passives.h"
#include "game/core/AllGameEvents.h"
#include "game/core/RandomNumber.h"
#include "game/courses/CourseRunRecords.h"
#include "game/courses/CourseScript.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/progression/PlayerStatManager.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/GolfScene.h"
#include "game/tutorial/LoreTextTransitionManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/UiDriver.h"

namespace {

using game::SaveLoad;
using Folder = game::SaveLoadFolderNames;
using File = game::SaveLoadFileNames;

class BossFightFlow : public testing_support::GameTest {
protected:
    BossFightFlow() : GameTest({.shippedContent = true, .freshDataStore = true, .phoneScreen = true}) {}
    void SetUp() override {
        GameTest::SetUp();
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
        GameTest::TearDown();
    }

    template <class F> bool RunUntil(F done, float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    /// A run that starts on the ninth, its hole battle asked for as the course asks once the ball
    /// has dropped; the party played by the AI.
    void OpenTheNinthsHoleBattle() {
        game::CourseTEMPData run;
        run.sessionType = game::TypeOfPlay::GOLF_AND_BATTLE;
        ASSERT_TRUE(SaveLoad<game::CourseTEMPData>::Save(run, Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP));
        ASSERT_TRUE(SaveLoad<game::GameManagerSaveLoad>::Save({true, "1.030r"}, Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA));
        game::RandomNumber::SetSeedSource([](const std::string& key) { return std::hash<std::string>{}(key) ^ 31u; });
        engine().scenes().LoadSceneNow(game::GOLF_SCENE);
        Step();
        gm = engine::Object::FindObjectOfType<game::GameManager>();
        ASSERT_NE(gm, nullptr);
        game::PlayerStatManager::Instance()->SetAllStats(60, 900, 60, 10);
        bm = gm->BattleManagerRef.get();
        ASSERT_EQ(static_cast<int>(gm->coursePrefab->currentHole), game::BattleManager::BOSS_HOLE_FRONT);
        bm->playerControlsParty = false;
        ASSERT_TRUE(RunUntil([&] { return bm->currentCourse != nullptr; }, 10.0f)) << "the course is set up";

        ASSERT_FALSE(gm->BattleUI->activeSelf()) << "no fight before the cup";
        bm->isBossFight = true;
        game::EventManager::TriggerEvent(game::AllGameEvents::GAME_TRANSITION);
        ASSERT_TRUE(RunUntil([&] { return gm->BattleUI->activeSelf(); }, 10.0f)) << "the hole battle opens";
        ASSERT_EQ(bm->GetCurrentHole(), game::BattleManager::BOSS_HOLE_FRONT);
    }

    /// A battles-only run that starts on the ninth with its hole battle.
    void OpenTheNinthsHoleBattleOnly() {
        game::CourseTEMPData run;
        run.sessionType = game::TypeOfPlay::JUST_BATTLE;
        ASSERT_TRUE(SaveLoad<game::CourseTEMPData>::Save(run, Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP));
        ASSERT_TRUE(SaveLoad<game::GameManagerSaveLoad>::Save({true, "1.030r"}, Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA));
        game::RandomNumber::SetSeedSource([](const std::string& key) { return std::hash<std::string>{}(key) ^ 31u; });
        Reload();
        game::PlayerStatManager::Instance()->SetAllStats(60, 900, 60, 10);
        bm->playerControlsParty = false;
        // The first fight of the hole is its hole battle.
        bm->isBossFight = true;
        ASSERT_TRUE(RunUntil([&] { return gm->BattleUI->activeSelf() && bm->FirstBoss(); }, 10.0f)) << "the lord's fight opens";
    }
    /// The golf scene loaded afresh, as a launch resuming the run does.
    void Reload() {
        engine().scenes().LoadSceneNow(game::GOLF_SCENE);
        Step();
        gm = engine::Object::FindObjectOfType<game::GameManager>();
        ASSERT_NE(gm, nullptr);
        bm = gm->BattleManagerRef.get();
        ASSERT_NE(bm, nullptr);
    }
    /// Quits as the application does: every row of the scene is written.
    nlohmann::json QuitAndRead() {
        auto* saves = engine::Object::FindObjectOfType<game::SaveLoadManager>();
        EXPECT_TRUE(saves && saves->SaveAllGameData());
        auto record = SaveLoad<game::BattleMangerSaveLoad>::Load(Folder::TEMP_DATA_FOLDER, File::BATTLE_SAVE_DATA);
        EXPECT_TRUE(record);
        return record ? nlohmann::json(*record) : nlohmann::json();
    }
    game::LoreTextTransitionManager* Lore() const { return dynamic_cast<game::LoreTextTransitionManager*>(bm->lorePopUp); }
    /// A page of a lord's story on screen is tapped on, as the player reads it.
    void ReadTheStory(testing_support::UiDriver& ui) {
        if (engine::GameObject* age = ui.Find("AdManager/AgeQuestion"); age && age->activeInHierarchy()) ui.Click("AdManager/AgeQuestion/No");
        if (Lore() && Lore()->gameObject()->activeInHierarchy()) {
            EXPECT_TRUE(ui.Click(Lore()->gameObject())) << "the story takes the tap";
        }
    }
    /// What the lord's stage is made of beyond his saved row: his weapon, passives, hidden stats
    /// and looks.
    static nlohmann::json StageOf(const game::Enemy& lord) {
        nlohmann::json out;
        for (const auto& a : lord.weapon.Abilities) out["weapon"].push_back(a.Ability ? a.Ability->AbilityName : "");
        for (const game::Passives* p : lord.GetEntityPassives()) out["passives"].push_back(p ? p->id : "");
        for (int i = 0; i < game::HIDDEN_STAT_COUNT; ++i) out["hidden"].push_back(lord.Stat(static_cast<game::HiddenStat>(i)));
        out["shown"] = lord.GetShownEnemy() ? lord.GetShownEnemy()->id : "";
        out["name"] = lord.GetEntityName();
        const engine::Vector3 hue = lord.GetHueValues();
        out["hue"] = {hue.x, hue.y, hue.z};
        return out;
    }

    game::GameManager* gm = nullptr;
    game::BattleManager* bm = nullptr;

private:
};

TEST_F(BossFightFlow, TheNinthHolesHoleBattleOpensWithItsLord) {
    OpenTheNinthsHoleBattle();
    game::Enemy* lord = bm->FirstBoss();
    ASSERT_NE(lord, nullptr);
    const auto* asset = lord->GetBossObject();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->id, "rolling_greens_front_Lord");
    EXPECT_FALSE(bm->isFriendlyTurn) << "the lord's entry opens the fight";
}

TEST_F(BossFightFlow, TheNinthHolesLordIsFoughtThroughHisStagesToVictory) {
    OpenTheNinthsHoleBattle();
    game::Enemy* lord = bm->FirstBoss();
    ASSERT_NE(lord, nullptr);
    // The party is the AI's; the stories are the player's to read, page by page, once the
    // advert question of a first launch is answered.
    testing_support::UiDriver ui(world());
    if (engine::GameObject* age = ui.Find("AdManager/AgeQuestion"); age && age->activeInHierarchy()) {
        ASSERT_TRUE(ui.Click("AdManager/AgeQuestion/No"));
    }
    auto* lore = dynamic_cast<game::LoreTextTransitionManager*>(bm->lorePopUp);
    ASSERT_NE(lore, nullptr);
    std::vector<int> stagesSeen{lord->GetBossStageIndex()};
    int pagesRead = 0;
    bool gruntsCalled = false;
    const bool decided = RunUntil(
        [&] {
            if (lore->gameObject()->activeInHierarchy()) {
                EXPECT_TRUE(lore->entityImg->sprite()) << "the lord's portrait beside his story is a picture";
                EXPECT_EQ(lore->entityImg->sprite(), lord->GetEntityImg()) << "his own, as his slot shows him";
                EXPECT_TRUE(ui.Click(lore->gameObject())) << "the story takes the tap";
                ++pagesRead;
            }
            if (lord->GetBossStageIndex() != stagesSeen.back()) stagesSeen.push_back(lord->GetBossStageIndex());
            for (game::Enemy* e : bm->enemyParty) gruntsCalled = gruntsCalled || (e->isGrunt && !e->IsDead());
            // His fall is told after the victory.
            return bm->GetIsGameOver() && bm->IsLoreDone();
        },
        600.0f);
    ASSERT_TRUE(decided) << "the fight is decided; the lord is in stage " << lord->GetBossStageIndex();
    EXPECT_EQ(stagesSeen, (std::vector<int>{0, 1, 2})) << "through each stage in turn";
    EXPECT_TRUE(gruntsCalled) << "his second stage calls his grunts";
    EXPECT_TRUE(lord->IsDead());
    EXPECT_EQ(bm->deadEnemies, game::BattleManager::ENEMY_SLOTS) << "won, not lost";
    EXPECT_TRUE(gm->coursePrefab->holes[game::BattleManager::BOSS_HOLE_FRONT]->completed) << "the hole battle completes the hole";
    EXPECT_EQ(pagesRead, 5) << "the opening's two pages, the call's one, the fall's two";
    ASSERT_TRUE(RunUntil([&] { return gm->IsGolfing; }, 20.0f)) << "back to golf once the fall is read";
}

TEST_F(BossFightFlow, AQuitWithTheLordInHisLastStageReopensTheFightAsItWas) {
    OpenTheNinthsHoleBattleOnly();
    testing_support::UiDriver ui(world());
    game::Enemy* lord = bm->FirstBoss();
    ASSERT_TRUE(RunUntil(
        [&] {
            ReadTheStory(ui);
            return lord->GetBossStageIndex() == 2 && !bm->bossUsingEntryAbility && !bm->bossUsingExitAbility;
        },
        300.0f))
        << "the lord reaches his last stage";
    // The player takes the party from here, so the fight rests on a turn that waits for a command.
    bm->playerControlsParty = true;
    ASSERT_TRUE(RunUntil([&] { return bm->GetTurnOwner() == game::BattleTurnOwner::PARTY_COMMAND; }, 30.0f));
    ASSERT_FALSE(lord->IsDead());
    ASSERT_EQ(lord->GetBossStageIndex(), 2);
    const nlohmann::json stage = StageOf(*lord);
    ASSERT_EQ(stage["passives"], nlohmann::json::array({"back_to_the_wall"})) << "the last stage's own passive";
    const nlohmann::json saved = QuitAndRead();
    EXPECT_TRUE(saved["isBattleSceneOpen"]);
    EXPECT_EQ(saved["currentBossStage"], 0) << "the fight's own field stays 0; the stage is the lord's";

    Reload();
    ASSERT_TRUE(RunUntil([&] { return bm->GetTurnOwner() == game::BattleTurnOwner::PARTY_COMMAND; }, 20.0f)) << "the party's turn goes on";
    EXPECT_EQ(nlohmann::json(bm->SaveBattleData()), saved) << "both sides and the turn as they were";
    lord = bm->FirstBoss();
    ASSERT_NE(lord, nullptr);
    EXPECT_EQ(StageOf(*lord), stage) << "the lord fights with his last stage's weapon, passives and hidden stats, in his colours";
}

TEST_F(BossFightFlow, AQuitDuringAStageChangeResumesIntoTheChange) {
    OpenTheNinthsHoleBattleOnly();
    testing_support::UiDriver ui(world());
    game::Enemy* lord = bm->FirstBoss();
    // The lord's call to his grunts is on screen: his entry into his second stage waits on it.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (lord->actualBossStage == 1 && bm->bossUsingEntryAbility && !bm->IsLoreDone()) return true;
            ReadTheStory(ui);
            return false;
        },
        300.0f))
        << "the lord enters his second stage";
    const std::string call = Lore()->currentMessage->text();
    const nlohmann::json saved = QuitAndRead();
    EXPECT_TRUE(saved["currentlyUsingEntryAbility"]);
    EXPECT_FALSE(saved["currentlyUsingExitAbility"]);
    EXPECT_FALSE(saved["isFriendlyTurn"]) << "the change is the enemies' move";

    Reload();
    ASSERT_TRUE(RunUntil([&] { return gm->BattleUI->activeSelf() && bm->FirstBoss(); }, 10.0f)) << "the fight reopens";
    lord = bm->FirstBoss();
    ASSERT_TRUE(RunUntil([&] { return !bm->IsLoreDone(); }, 5.0f)) << "the change starts again";
    EXPECT_EQ(Lore()->currentMessage->text(), call) << "from its start: the call is told again";
    EXPECT_EQ(bm->GetTurnOwner(), game::BattleTurnOwner::ENEMIES);
    bool gruntsCalled = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            ReadTheStory(ui);
            for (game::Enemy* e : bm->enemyParty) gruntsCalled = gruntsCalled || (e->isGrunt && !e->IsDead());
            return bm->GetTurnOwner() == game::BattleTurnOwner::PARTY_COMMAND;
        },
        30.0f))
        << "the change ends in the party's turn";
    EXPECT_TRUE(gruntsCalled) << "the entry the change was in is performed";
    EXPECT_EQ(lord->GetBossStageIndex(), 1);
    EXPECT_FALSE(bm->bossUsingEntryAbility || bm->bossUsingExitAbility);
}

}  // namespace
