// The course-selection map and the course best scores: merging a finished run, the unlocks it
// brings, the stored record, and what the map offers and charges.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "game/courses/CourseSelectionScript.h"
#include "game/live/EnergyManager.h"
#include "game/persistence/SaveLoad.h"
#include "game/progression/PlayerProgressData.h"
#include "tests/support/GameTest.h"

namespace {

using game::CourseSelectionScript;
using game::CourseTEMPData;
using Folder = game::SaveLoadFolderNames;
using File = game::SaveLoadFileNames;

// Every hole of the fixture's courses has this par, so a full run at par totals 18 * 3 = 54, the
// figure the tests below expect.
constexpr int PAR = 3;

/// A run record with every hole scored `score` (par 3: 2 under, 3 par, 4 over); -1 unplayed.
CourseTEMPData RunOf(int score) {
    CourseTEMPData run;
    // The second value of each row is the par status flag. The -1 check has to come first: -1 is
    // also below PAR, so an unplayed hole would otherwise be flagged as under par.
    for (int h = 0; h < 18; ++h)
        run.courseTempHoleData.push_back({score, score == -1 ? 0 : score < PAR ? 1 : score == PAR ? 2 : 3});
    return run;
}

// Gives each test three fresh par-54 courses and a map script listing them. The script holds plain
// pointers, while the fixture's vector owns the courses and has to outlive their use.
class CourseSelection : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (int c = 0; c < 3; ++c) {
            auto course = std::make_unique<game::Courses>();
            course->CourseName = "Course " + std::to_string(c);
            for (auto& d : course->CourseDifficultyInfo) {
                d.totalPar = 18 * PAR;
                for (auto& h : d.CourseHoles) h.holePar = PAR;
            }
            courses.push_back(std::move(course));
        }
        // The energy manager is reached through Instance() later on, so one has to exist in the
        // scene before the tests run.
        testing_support::MakeObjectWith<game::EnergyManager>("Energy");
        auto* go = engine::GameObject::Create("Map");
        // The object is switched off before the script is attached and stays off. The tests call
        // the script's methods directly and fill its course list by hand.
        go->SetActive(false);
        map = go->AddComponent<CourseSelectionScript>();
        for (auto& c : courses) map->ListOfAllCourses.push_back(c.get());
    }
    // Index d follows the hardcore argument of SetNewCourseScore: 0 holds the normal bests, 1 the
    // hardcore ones.
    game::CourseDetails& Details(int c, int d) { return courses[static_cast<size_t>(c)]->CourseDifficultyInfo[d]; }

    std::vector<std::unique_ptr<game::Courses>> courses;
    CourseSelectionScript* map = nullptr;
};

TEST_F(CourseSelection, AFirstFullRunSetsEveryBestBeatsTheCourseAndStoresTheTotal) {
    auto r = map->SetNewCourseScore(0, false, RunOf(PAR));
    EXPECT_TRUE(r.beatCourse);
    EXPECT_FALSE(r.alreadyBeatCourse);
    EXPECT_TRUE(r.beatenHole9);
    EXPECT_TRUE(r.improvedOverallScore);
    EXPECT_TRUE(r.improvedSuccessiveScore);
    EXPECT_EQ(r.bestOverallPar, 54);
    EXPECT_EQ(r.bestSuccessiveScore, 54);
    // With no earlier score to report, the previous score is expected to equal this run's own
    // total.
    EXPECT_EQ(r.prevScore, 54);
    EXPECT_EQ(Details(0, 0).bestPar, 54);
    EXPECT_TRUE(Details(0, 0).hasBeatenCourse);
    EXPECT_EQ(std::count(r.BetterScore.begin(), r.BetterScore.end(), true), 18);
    EXPECT_EQ(game::PlayerProgressData::Instance()->GetIndividualProgrssData(game::PlayerProgressDataTypes::COURSE_SCORE_0), 54);
    EXPECT_EQ(map->currentMaxCourseUnlocked, 0) << "a normal win opens hardcore, not the next course";

    // A worse run keeps the bests and is no first time.
    auto worse = map->SetNewCourseScore(0, false, RunOf(PAR + 1));
    // Four on each hole totals 72 against the stored 54, so nothing may improve and the earlier
    // win is reported as already made.
    EXPECT_FALSE(worse.beatCourse);
    EXPECT_TRUE(worse.alreadyBeatCourse);
    EXPECT_FALSE(worse.improvedOverallScore);
    EXPECT_EQ(std::count(worse.BetterScore.begin(), worse.BetterScore.end(), true), 0);
    EXPECT_EQ(Details(0, 0).CourseHoles[0].bestScore, PAR);
    // The flag has to stay with the score it belongs to: 2 for the kept 3, not the 3 that the
    // worse run carried.
    EXPECT_EQ(Details(0, 0).CourseHoles[0].parStatusFlag, 2);
}

TEST_F(CourseSelection, StreakHoleInOnesAndUnderParCounts) {
    CourseTEMPData run = RunOf(PAR);
    run.courseTempHoleData[0] = {1, 1};   // a hole in one
    run.courseTempHoleData[1] = {1, 1};   // another
    run.courseTempHoleData[2] = {2, 1};   // under par in two
    run.courseTempHoleData[3] = {5, 3};   // over par ends the streak
    auto r = map->SetNewCourseScore(1, false, run);
    // The two counts don't overlap. Holes 0 and 1 are also under par but count only as holes in
    // one, which leaves hole 2 as the single under-par hole.
    EXPECT_EQ(r.holeInOnesCount, 2);
    EXPECT_EQ(r.underParCount, 1);
    // Holes 4 to 17 are at par too, a longer stretch of fourteen, yet the result is 3 + 1 = 4: the
    // streak stops at the first hole over par and does not start again.
    EXPECT_EQ(Details(1, 0).highestSuccessiveParStreak, 4) << "three leading holes at par or better give one more";
    EXPECT_FALSE(Details(1, 0).hasParedEveryHole);

    auto allUnder = map->SetNewCourseScore(2, false, RunOf(PAR - 1));
    EXPECT_TRUE(allUnder.underParedEveryHole);
    EXPECT_TRUE(Details(2, 0).hasParedEveryHole);
    // The query reads the course at currentCourseIndex, so the perfect run on course 2 shows only
    // once the index is moved there.
    EXPECT_TRUE(map->UnderParredCurrentCourse() == false) << "the map shows course 0";
    map->currentCourseIndex = 2;
    EXPECT_TRUE(map->UnderParredCurrentCourse());
    EXPECT_EQ(game::EnergyManager::Instance()->GetEnergyCost(false, true), 6);
}

TEST_F(CourseSelection, GivingUpAfterHoleNineOpensTheBackNineOnlyAndLeavesTheScoreIncomplete) {
    CourseTEMPData run = RunOf(-1);
    // Holes 0 to 8 are played at par and 9 to 17 keep their -1.
    for (int h = 0; h < 9; ++h) run.courseTempHoleData[h] = {PAR, 2};
    auto r = map->SetNewCourseScore(0, false, run);
    EXPECT_TRUE(r.beatenHole9);
    EXPECT_FALSE(r.beatCourse);
    // The nine played holes add up to 27, which would beat any full run, so a partial total must
    // never be recorded as a best.
    EXPECT_EQ(r.bestOverallPar, game::NO_BEST_SCORE);
    EXPECT_EQ(game::PlayerProgressData::Instance()->GetIndividualProgrssData(game::PlayerProgressDataTypes::COURSE_SCORE_0),
              game::NO_COURSE_SCORE);
    EXPECT_FALSE(map->SetNewCourseScore(0, false, run).beatenHole9) << "only the first time";

    // A short record (the golf scene never wrote its rows) is read as unplayed holes, not past its end.
    CourseTEMPData empty;
    auto none = map->SetNewCourseScore(1, false, empty);
    EXPECT_FALSE(none.beatenHole9);
    // The per-hole result keeps its 18 entries even when the run has no rows, so callers can index
    // it by hole.
    EXPECT_EQ(none.BetterScore.size(), 18u);
}

TEST_F(CourseSelection, HardcoreWinsOpenTheNextCourseAndTheLastOneFinishesTheGame) {
    map->SetNewCourseScore(0, true, RunOf(PAR));
    EXPECT_EQ(map->currentMaxCourseUnlocked, 1);
    map->SetNewCourseScore(1, true, RunOf(PAR));
    EXPECT_EQ(map->currentMaxCourseUnlocked, 2);
    map->SetNewCourseScore(2, true, RunOf(PAR));
    // Course 2 is the last in the list, so the index stays at 2 and the win sets the all-beaten
    // flag instead.
    EXPECT_EQ(map->currentMaxCourseUnlocked, 2);
    EXPECT_TRUE(map->hasBeatenAllCourses);
    EXPECT_EQ(game::PlayerProgressData::Instance()->GetIndividualProgrssData(game::PlayerProgressDataTypes::COURSE_SCORE_2_HC), 54);

    // An update that ships a fourth course opens it for a player who had finished them all.
    game::AllCourseBestScores stored = map->SaveCourseData();
    auto extra = std::make_unique<game::Courses>();
    map->ListOfAllCourses.push_back(extra.get());
    map->LoadCourseData(stored);
    EXPECT_FALSE(map->hasBeatenAllCourses);
    EXPECT_EQ(map->currentMaxCourseUnlocked, 3);
    // The extra course is owned by this test and dies with it, so its pointer must leave the map's
    // list first.
    map->ListOfAllCourses.pop_back();
}

TEST_F(CourseSelection, BestScoresChoiceAndRunRecordGoThroughTheirFiles) {
    map->SetNewCourseScore(1, true, RunOf(PAR));
    map->currentCourseIndex = 1;
    map->isHardcore = true;
    map->shouldSkipFront9 = true;
    map->sessionType = game::TypeOfPlay::JUST_GOLF;
    map->Save(Folder::PERSISTENT_DATA_FOLDER, File::COURSE_SAVE_DATA, false);

    // No run record is written until Play, however often the town saves.
    map->Save(Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP, false);
    // The save call above must leave no file behind. LoadCourse is what makes the next save write
    // the record.
    EXPECT_FALSE(game::SaveLoad<CourseTEMPData>::Load(Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP));
    map->LoadCourse();
    map->Save(Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP, false);
    auto run = game::SaveLoad<CourseTEMPData>::Load(Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->activeCourse, 1);
    EXPECT_TRUE(run->isHardcore);
    EXPECT_TRUE(run->skipFrontNine);
    EXPECT_EQ(run->sessionType, game::TypeOfPlay::JUST_GOLF);
    // The record starts with the choices only; the hole rows are not filled in yet.
    EXPECT_TRUE(run->courseTempHoleData.empty());

    // Wiping the bests in memory and loading a blank record proves that the values checked after
    // Load come from the file.
    for (auto& c : courses) c->CourseDifficultyInfo = {};
    map->LoadCourseData(game::AllCourseBestScores{});
    EXPECT_EQ(Details(1, 1).bestPar, game::NO_BEST_SCORE);
    map->Load(Folder::PERSISTENT_DATA_FOLDER, File::COURSE_SAVE_DATA);
    EXPECT_EQ(Details(1, 1).bestPar, 54);
    EXPECT_TRUE(Details(1, 1).hasBeatenCourse);
    EXPECT_EQ(Details(1, 1).CourseHoles[17].bestScore, PAR);
    // The hardcore win on course 1 had opened course 2, and that unlock has to survive the round
    // trip.
    EXPECT_EQ(map->currentMaxCourseUnlocked, 2);
    EXPECT_EQ(map->currentCourseIndex, 1);
    EXPECT_TRUE(map->shouldSkipFront9);
}

}  // namespace
