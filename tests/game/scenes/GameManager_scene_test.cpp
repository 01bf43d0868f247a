/*
 * Checks the golf-scene manager against a few hand-made neighbours instead of a loaded scene. The
 * tests set state on those neighbours or in the save store, create the manager, and read back what
 * it changed. Lore marks, losses, revivals and the end of the course reach it as named events, so
 * the event manager has to exist first. The boosts are compared straight after creation with no
 * frame stepped, so anything that should affect them must be in place before the manager is made.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/battle/BattleManager.h"
#include "game/caddies/CaddieManager.h"
#include "game/caddies/CourseCompletionManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/scenes/GameManager.h"
#include "game/persistence/SaveLoad.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "game/core/IsTutorial.h"
#include "tests/support/GameTest.h"

namespace {

using game::GameManager;
using game::GameManagerSaveLoad;
using game::SaveLoad;
using Folder = game::SaveLoadFolderNames;
using File = game::SaveLoadFileNames;
namespace E = game::AllGameEvents;

// A golf-scene manager without a course: what it keeps of the run and what it adds to the boosts.
class GameManagerTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        testing_support::MakeObjectWith<game::EventManager>("EventManager");
        managers = engine::GameObject::Create("Managers");
        mastery = managers->AddComponent<game::CourseCompletionManager>();
        boosts = managers->AddComponent<game::XPGoldDropBoostManager>();
        managers->AddComponent<game::CaddieManager>();
    }

    // Call this last in a test's preparation, because the manager applies the boosts as it is
    // created.
    GameManager* Make() { return testing_support::MakeObjectWith<GameManager>("Game Manager"); }

    engine::GameObject* managers = nullptr;
    game::CourseCompletionManager* mastery = nullptr;
    game::XPGoldDropBoostManager* boosts = nullptr;
};

TEST_F(GameManagerTest, CourseMasteryAndTheGlobalCountRaiseTheRunBoosts) {
    struct Case {
        int level, global;
        float gold, xp, speedCap, extraRoll, rare;
    };
    // The values are totals after one manager was made. Only the second row raises the course
    // level alone, giving 0.5 gold; the third and fourth raise both inputs, so a failure there
    // does not say which of them is at fault.
    const Case cases[] = {
        {0, 0, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f},
        {1, 0, 0.5f, 0.0f, 1.0f, 0.0f, 0.0f},
        {3, 1, 0.5f, 0.75f, 1.5f, 0.0f, 0.0f},
        {5, 3, 0.75f, 0.75f, 2.0f, 0.25f, 0.25f},
        {5, 7, 0.75f, 0.75f, 2.0f, 0.25f, 0.25f},  // more mastered courses add no more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", global " << c.global);
        // All cases share one boost component. Without the reset, the 0.5 gold of the second row
        // would still be there when the third adds its own 0.5, giving 1.0.
        boosts->goldIncrease = boosts->xpIncrease = boosts->additionalRollIncrease = boosts->rareDropIncrease = 0.0f;
        // The speed cap starts from 1 and not 0, so 1.5 in the table means half was added.
        boosts->increasedSpeedCap = 1.0f;
        mastery->IndividualCourseCompletion[4] = c.level;  // course 0 is location 4
        mastery->TotalCourseCompletion = c.global;
        GameManager* gm = Make();
        EXPECT_FLOAT_EQ(boosts->GetGoldPercent(), c.gold);
        EXPECT_FLOAT_EQ(boosts->GetXPPercent(), c.xp);
        EXPECT_FLOAT_EQ(static_cast<float>(boosts->increasedSpeedCap), c.speedCap);
        EXPECT_FLOAT_EQ(boosts->GetAdditionalRoll(), c.extraRoll);
        EXPECT_FLOAT_EQ(boosts->GetRareDrops(), c.rare);
        // Removed at once, so the next case does not make its manager beside this one.
        engine::Object::DestroyImmediate(gm->gameObject());
    }
}

TEST_F(GameManagerTest, TheTutorialAddsNoBoost) {
    testing_support::MakeObjectWith<game::IsTutorial>("Tutorial");
    // The same level 5 and global 3 give 0.75 gold and a cap of 2.0 in the test above, so the
    // untouched values here can only come from the tutorial object.
    mastery->IndividualCourseCompletion[4] = 5;
    mastery->TotalCourseCompletion = 3;
    Make();
    EXPECT_FLOAT_EQ(boosts->GetGoldPercent(), 0.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(boosts->increasedSpeedCap), 1.0f);
}

TEST_F(GameManagerTest, LoreMarksGrowTheBossListAndNeverShortenIt) {
    GameManager* gm = Make();
    game::EventManager::TriggerEvent(E::BOSS_LORE_COMPLETED, R"({"bossIndex":1,"loreIndex":2,"bossStageCount":2})");
    // A stage count of 2 leaves a list of four with only index 2 set, so its length is neither the
    // stage count nor merely the index plus one. The other boss's list stays empty.
    EXPECT_EQ(gm->currentLoreCompletion[1].TextCompletion, (std::vector<bool>{false, false, true, false}));
    EXPECT_TRUE(gm->currentLoreCompletion[0].TextCompletion.empty());

    // Six entries are more than an event with a stage count of 1 needs. Index 5 is the last of
    // them, so cutting the list down would lose the very mark being set.
    gm->currentLoreCompletion[0].TextCompletion.assign(6, false);
    game::EventManager::TriggerEvent(E::BOSS_LORE_COMPLETED, R"({"bossIndex":0,"loreIndex":5,"bossStageCount":1})");
    EXPECT_EQ(gm->currentLoreCompletion[0].TextCompletion.size(), 6u);
    EXPECT_TRUE(gm->currentLoreCompletion[0].TextCompletion[5]);

    // Marks outside the course's bosses or texts are dropped with a warning, not a crash.
    game::EventManager::TriggerEvent(E::BOSS_LORE_COMPLETED, R"({"bossIndex":4,"loreIndex":0,"bossStageCount":1})");
    game::EventManager::TriggerEvent(E::BOSS_LORE_COMPLETED, R"({"bossIndex":0,"loreIndex":9,"bossStageCount":1})");
    game::EventManager::TriggerEvent(E::BOSS_LORE_COMPLETED, "not a mark");
    // Still six: the mark at index 9 did not stretch the list to make room for itself.
    EXPECT_EQ(gm->currentLoreCompletion[0].TextCompletion.size(), 6u);
}

TEST_F(GameManagerTest, TheRunFlagFollowsLossRevivalAndTheEndOfTheCourse) {
    GameManager* gm = Make();
    EXPECT_TRUE(gm->GetSession());
    game::EventManager::TriggerEvent(E::PLAYER_LOSES);
    EXPECT_FALSE(gm->GetSession());
    // Saved while the run counts as lost, to see that the record takes the flag as it stands at
    // that moment.
    gm->Save(Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA, true);
    auto stored = SaveLoad<GameManagerSaveLoad>::Load(Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->hasActiveSession) << "a save between the loss and a revival stores the run as over";
    EXPECT_EQ(stored->applicationVersionNumber, "1.030r");
    // Only the flag in memory comes back here; the record stored above still says the run is over
    // until something saves again.
    game::EventManager::TriggerEvent(E::PLAYER_REVIVED);
    EXPECT_TRUE(gm->GetSession());
    game::EventManager::TriggerEvent(E::GOLF_FINISH_COURSE);
    EXPECT_FALSE(gm->GetSession());
}

TEST_F(GameManagerTest, MissingRecordsKeepTheRunActiveAndGiveThePlayerAlone) {
    GameManager* gm = Make();
    // Nothing has been saved yet, so this load finds no record and the flag keeps the true it was
    // created with.
    gm->Load(Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA);
    EXPECT_TRUE(log().Contains("Error: Got to Golf scene improperly!"));
    EXPECT_TRUE(gm->GetSession());

    // A stored false is taken over, which shows that the true above was a default and not a value
    // that loading forces.
    SaveLoad<GameManagerSaveLoad>::Save(GameManagerSaveLoad{false, "1.030r"}, Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA);
    gm->Load(Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA);
    EXPECT_FALSE(gm->GetSession());

    engine::GameObject* battle = engine::GameObject::Create("Battle");
    battle->SetActive(false);  // the battle half waits while golf is shown
    auto* bm = battle->AddComponent<game::BattleManager>();
    // Wired by hand, and before the load, because the party is written into this battle manager.
    gm->BattleManagerRef = bm;
    gm->Load(Folder::TEMP_DATA_FOLDER, File::PLAYER_PARTY);
    // Stops the test when the size is wrong, since the lines below index up to slot 3. With no
    // party saved, the player takes slot 0 and the checked slots after it are null.
    ASSERT_EQ(bm->PlayerPartySO.size(), 4u);
    EXPECT_NE(bm->PlayerPartySO[0], nullptr);
    EXPECT_EQ(bm->PlayerPartySO[0], game::CaddieManager::Instance()->PlayerSOReference);
    EXPECT_EQ(bm->PlayerPartySO[1], nullptr);
    EXPECT_EQ(bm->PlayerPartySO[3], nullptr);
}

}  // namespace
