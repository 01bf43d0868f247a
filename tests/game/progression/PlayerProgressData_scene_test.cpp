// The lifetime counters: migration of older records, the achievement fan-out and the tutorial.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/persistence/SaveLoad.h"
#include "game/progression/PlayerProgressData.h"
#include "game/core/IsTutorial.h"
#include "tests/support/GameTest.h"

using namespace game;

namespace {

constexpr auto P = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;
constexpr auto FILE_ = SaveLoadFileNames::PLAYER_PROGRESS_DATA;
using T = PlayerProgressDataTypes;

// The manager under test is a singleton, while the saver is a component made fresh for each test.
// The tests reach the stored record through the saver and read the counters from the manager.
class Counters : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        progress = PlayerProgressData::Instance();
        saver = testing_support::MakeObjectWith<PlayerProgressDataSaveLoad>("Progress");
    }
    int64_t Get(T t) const { return progress->GetIndividualProgrssData(t); }
    PlayerProgressData* progress = nullptr;
    PlayerProgressDataSaveLoad* saver = nullptr;
};

TEST_F(Counters, AShortRecordGainsTheNewerCountersWithTheirDefaults) {
    PlayerProgressSaveData old;
    // Twenty-six values are stored where the load must end with thirty-five, so nine have to be
    // filled in. The fill is not uniform: course scores get NO_COURSE_SCORE, while the claimed
    // calendar reward gets 0.
    old.PlayerSaveData.assign(26, 3);
    ASSERT_TRUE(SaveLoad<PlayerProgressSaveData>::Save(old, P, FILE_));
    saver->Load(P, FILE_);
    ASSERT_EQ(progress->PlayerData.size(), 35u);
    EXPECT_EQ(Get(T::QUESTS_COMPLETED), 3);
    EXPECT_EQ(Get(T::COURSE_SCORE_0), NO_COURSE_SCORE);
    EXPECT_EQ(Get(T::CALENDAR_REWARD_CLAIMED), 0);
    EXPECT_EQ(Get(T::COURSE_SCORE_2_HC), NO_COURSE_SCORE);

    PlayerProgressSaveData zeros;
    // A record of full length needs no filling, so this part isolates the second rule: a stored 0
    // in COURSE_SCORE_2 or its HC twin is turned into NO_COURSE_SCORE, while COURSE_SCORE_0 keeps
    // its 0.
    zeros.PlayerSaveData.assign(35, 0);
    ASSERT_TRUE(SaveLoad<PlayerProgressSaveData>::Save(zeros, P, FILE_));
    saver->Load(P, FILE_);
    EXPECT_EQ(Get(T::COURSE_SCORE_2), NO_COURSE_SCORE);
    EXPECT_EQ(Get(T::COURSE_SCORE_2_HC), NO_COURSE_SCORE);
    EXPECT_EQ(Get(T::COURSE_SCORE_0), 0);  // only the two newest read a 0 as no score

    // Saving writes the full set of counters, so a record read back after migration has its final
    // length.
    saver->Save(P, FILE_, false);
    EXPECT_EQ(SaveLoad<PlayerProgressSaveData>::Load(P, FILE_)->PlayerSaveData.size(), 35u);
}

TEST_F(Counters, NoFileGivesTheStoredDefaults) {
    saver->Load(P, FILE_);
    EXPECT_EQ(Get(T::PLAYER_LEVEL), 1);
    EXPECT_EQ(Get(T::COURSE_SCORE_1_HC), NO_COURSE_SCORE);
    EXPECT_EQ(Get(T::ENEMY_KILLS), 0);
}

TEST_F(Counters, DeedsReachTheirAchievementsAndTheLevelIsOnlySet) {
    AchievementManager* achievements = AchievementManager::Instance();
    progress->UpdateIndividualValue(T::ENEMY_KILLS, 4, true);
    progress->UpdateIndividualValue(T::ENEMY_KILLS, 1, true);
    // The achievement receives the running total, 4 + 1 = 5, not the last increment.
    EXPECT_EQ(achievements->LastReported(PlayerAchievementTypes::KILL_ENEMIES), 5);
    progress->UpdateIndividualValue(T::HIRE_CADDIES, -1, true);
    EXPECT_EQ(Get(T::HIRE_CADDIES), -1);
    progress->UpdateIndividualValue(T::PLAYER_LEVEL, 5, false);
    // An update by 5 leaves the level at its starting 1, yet the achievement is still told the
    // current level. Code that raises the level has to use the setter.
    EXPECT_EQ(Get(T::PLAYER_LEVEL), 1);
    EXPECT_EQ(achievements->LastReported(PlayerAchievementTypes::LEVEL_UP), 1);
    progress->SetIndividualValue(T::CONSECUTIVE_LOGIN_DAYS, 7, false);
    EXPECT_EQ(achievements->LastReported(PlayerAchievementTypes::CONSECUTIVE_DAYS), 7);
    EXPECT_EQ(progress->GetProgressByAchievementType(PlayerAchievementTypes::CONSECUTIVE_DAYS), 7);
    EXPECT_EQ(progress->GetProgressByAchievementType(PlayerAchievementTypes::HOLE_TRICK), 0);

    progress->SetIndividualValue(T::CADDIE_LEVELS_EARNED, 9, false);
    // The reset is selective: the kills keep their 5, while the caddie levels drop from 9 to 0.
    progress->ResetPlayerProgressForLocalDataReset();
    EXPECT_EQ(Get(T::ENEMY_KILLS), 5);
    EXPECT_EQ(Get(T::CADDIE_LEVELS_EARNED), 0);
}

TEST_F(Counters, NothingCountsInATutorial) {
    // The presence of this object is the whole switch; nothing is set on it. Both the adding and
    // the setting path must then leave the counters and the achievements alone.
    testing_support::MakeObjectWith<IsTutorial>("Tutorial");
    progress->UpdateIndividualValue(T::ENEMY_KILLS, 4, true);
    progress->SetIndividualValue(T::CONSECUTIVE_LOGIN_DAYS, 7, false);
    EXPECT_EQ(Get(T::ENEMY_KILLS), 0);
    EXPECT_EQ(Get(T::CONSECUTIVE_LOGIN_DAYS), 0);
    EXPECT_EQ(AchievementManager::Instance()->LastReported(PlayerAchievementTypes::KILL_ENEMIES), 0);
}

}  // namespace
