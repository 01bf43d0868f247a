/*
 * Takes the temporary record of a course run through memory and file and checks what comes back.
 * The fixture adds a save manager and a game manager to the running course; Load spreads a record
 * over the course script and the ball, and Save gathers it again from them and from the game
 * manager. The tests also read and write the same file straight through SaveLoad, so that each
 * direction is checked without leaning on the other. A score of -1 marks an unplayed hole
 * throughout.
 */
#include <gtest/gtest.h>

#include "game/scenes/GameManager.h"
#include "game/courses/CourseSaveLoadManager.h"
#include "game/courses/obstacles/HoleObstacleManager.h"
#include "game/persistence/SaveLoad.h"
#include "tests/game/courses/CourseRunFixture.h"

using namespace course_test;
using game::SaveLoadFileNames;
using game::SaveLoadFolderNames;

namespace {

class CourseRunSave : public CourseRun {
protected:
    game::CourseSaveLoadManager* saves = nullptr;
    game::GameManager* gm = nullptr;

    void SetUp() override {
        CourseRun::SetUp();
        // The manager is only reached for the loadout and the lore here; it is not started.
        GameObject* gmObj = GameObject::Create("Game Manager");
        gmObj->SetActive(false);
        gm = gmObj->AddComponent<game::GameManager>();
        gm->bs = ball;
        saves = testing_support::MakeObjectWith<game::CourseSaveLoadManager>("Course Saves");
        saves->cs = cs;
        saves->gm = gm;
    }
};

}  // namespace

// Nothing is written beforehand, so Load has to come up with a usable record by itself: 18 rows at
// -1. The second half checks that Begin hands those rows to the holes without turning -1 into a
// played score.
TEST_F(CourseRunSave, MissingRunRecordStartsAtHoleOneWithEighteenUnplayedHoles) {
    saves->Load(SaveLoadFolderNames::TEMP_DATA_FOLDER, SaveLoadFileNames::COURSE_SAVE_TEMP);
    ASSERT_EQ(cs->tempCourseData.size(), 18u);
    for (const auto& row : cs->tempCourseData) EXPECT_EQ(row.currentScore, -1);
    PreviewSetting(false);
    Begin();
    EXPECT_EQ(cs->currentHole, 0);
    for (int i = 0; i < 18; ++i) EXPECT_EQ(HoleAt(i)->actualScore, -1);
}

TEST_F(CourseRunSave, RunRecordRoundTripsThroughTheFileWithLoreAndLoadout) {
    game::CourseTEMPData town;  // as the town writes it when the run starts
    town.activeCourse = 0;
    town.isHardcore = true;
    town.sessionType = game::TypeOfPlay::JUST_GOLF;
    town.BallAbilityData.BallAbilities[1].ballAbilityCooldown = 2;
    ASSERT_TRUE(game::SaveLoad<game::CourseTEMPData>::Save(town, SaveLoadFolderNames::TEMP_DATA_FOLDER,
                                                           SaveLoadFileNames::COURSE_SAVE_TEMP));
    // Difficulty, session type and cooldowns are checked before Begin, because Load itself has to
    // set them.
    saves->Load(SaveLoadFolderNames::TEMP_DATA_FOLDER, SaveLoadFileNames::COURSE_SAVE_TEMP);
    EXPECT_TRUE(cs->isHardcore);
    EXPECT_EQ(cs->playerSessionType, game::TypeOfPlay::JUST_GOLF);
    EXPECT_EQ(ball->ballAbilityData.BallAbilities[1].ballAbilityCooldown, 2);  // handed to the ball

    PreviewSetting(false);
    Begin();
    ball->combatEnabled = false;
    // SetHoleText works out the standing for the current stroke count and UpdateComplete then
    // stores count and standing on the hole, so the two calls must stay in this order.
    ball->shotCount = 4;
    cs->SetHoleText();
    cs->UpdateComplete();
    // The lore lives on the game manager and not on the course, so this shows that Save collects
    // from there too.
    gm->currentLoreCompletion[0].TextCompletion = {true};
    saves->Save(SaveLoadFolderNames::TEMP_DATA_FOLDER, SaveLoadFileNames::COURSE_SAVE_TEMP, true);

    auto stored = game::SaveLoad<game::CourseTEMPData>::Load(SaveLoadFolderNames::TEMP_DATA_FOLDER,
                                                            SaveLoadFileNames::COURSE_SAVE_TEMP);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->courseTempHoleData.size(), 18u);
    EXPECT_EQ(stored->courseTempHoleData[0].currentScore, 4);
    // Standings on a hole are 1 for under par, 2 for level and 3 for over; 0 belongs to an
    // unplayed hole.
    EXPECT_EQ(stored->courseTempHoleData[0].currentParStatusFlag, 2);  // hardcore par is 4
    EXPECT_EQ(stored->courseTempHoleData[1].currentScore, -1);
    EXPECT_TRUE(stored->isHardcore);
    EXPECT_EQ(stored->sessionType, game::TypeOfPlay::JUST_GOLF);
    EXPECT_EQ(stored->LoreSpeechCompletion[0].TextCompletion, std::vector<bool>{true});
    EXPECT_EQ(stored->BallAbilityData.BallAbilities[1].ballAbilityCooldown, 2);
    EXPECT_EQ(stored->holeObstacle.currentHoleIdx, 0);
    EXPECT_TRUE(stored->holeObstacle.isHardcore);

    // The raw bytes pin the text format, including the single space after the colon. Only the
    // first hole was played, so only its row can supply this score.
    const auto bytes = saves->GrabCorruptedSaveData(SaveLoadFolderNames::TEMP_DATA_FOLDER, SaveLoadFileNames::COURSE_SAVE_TEMP);
    ASSERT_TRUE(bytes);
    EXPECT_NE(std::string(bytes->begin(), bytes->end()).find("\"currentScore\": 4"), std::string::npos);
}

// Begin is left out on purpose: the holes still hold no results, and a save taken from them would
// replace 4 and 3 with unplayed rows. The third row must stay at -1.
TEST_F(CourseRunSave, SaveBeforeTheFirstFrameKeepsTheLoadedResults) {
    game::CourseTEMPData record = Record({4, 3});
    saves->LoadCourseData(record);
    // An app pause right after the load, before the holes took the results.
    saves->Save(SaveLoadFolderNames::TEMP_DATA_FOLDER, SaveLoadFileNames::COURSE_SAVE_TEMP, false);
    auto stored = game::SaveLoad<game::CourseTEMPData>::Load(SaveLoadFolderNames::TEMP_DATA_FOLDER,
                                                            SaveLoadFileNames::COURSE_SAVE_TEMP);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->courseTempHoleData.size(), 18u);
    EXPECT_EQ(stored->courseTempHoleData[0].currentScore, 4);
    EXPECT_EQ(stored->courseTempHoleData[1].currentScore, 3);
    EXPECT_EQ(stored->courseTempHoleData[2].currentScore, -1);
}
