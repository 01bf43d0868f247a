// The after-action report's two run steps: the golf gold bonus and the order of the run rows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "game/courses/CourseSelectionScript.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/live/EnergyManager.h"
#include "game/persistence/SaveLoad.h"
#include "game/town/AfterActionReportScript.h"
#include "game/town/TownUpgradeManager.h"
#include "tests/support/GameTest.h"

namespace {

using game::AfterActionReportScript;
using Folder = game::SaveLoadFolderNames;
using File = game::SaveLoadFileNames;

// Each row gives a course index, a count of holes in one, a count of under-par holes and the
// upgrade's fraction. In the row for course 1 a single under-par hole pays 315, against 35 on
// course 0, so the rate depends on the course. EXPECT rather than ASSERT lets the remaining rows
// run after a mismatch, and the message names the row.
TEST(GolfGoldBonus, HolesInOneAndUnderParHolesOfTheCourseRaisedByTheTownUpgrade) {
    struct Case {
        int course, holeInOnes, underPars;
        float townBonus;
        int64_t bonus;
    };
    const Case cases[] = {
        {0, 2, 5, 0.0f, 369},   // 2 x 97.2 + 5 x 35, truncated once
        {0, 1, 0, 0.25f, 121},  // base 97, plus 24 of the upgrade
        {0, 0, 0, 0.5f, 0},     // nothing under par
        {1, 0, 1, 0.0f, 315},
        {3, 5, 5, 0.0f, 0},     // no such course
    };
    for (const Case& c : cases)
        EXPECT_EQ(AfterActionReportScript::GolfGoldBonus(c.course, c.holeInOnes, c.underPars, c.townBonus), c.bonus)
            << "course " << c.course << ", " << c.holeInOnes << " holes in one, " << c.underPars << " under par";
}

// Builds a finished run on disk, with a par-3 course map and a report to load it into. The tests
// differ in which of the two run files they load first, or in having none.
class ReportSteps : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        testing_support::MakeObjectWith<game::EnergyManager>("Energy");
        testing_support::MakeObjectWith<game::PlayerInventoryManager>("Inventory");
        testing_support::MakeObjectWith<game::TownUpgradeBonusManager>("Upgrades");
        for (int c = 0; c < 3; ++c) {
            auto course = std::make_unique<game::Courses>();
            for (auto& d : course->CourseDifficultyInfo)
                for (auto& h : d.CourseHoles) h.holePar = 3;
            // The map takes plain pointers to these courses, so the fixture has to keep them alive
            // for as long as the map is used.
            courses.push_back(std::move(course));
        }
        auto* mapObj = engine::GameObject::Create("Map");
        mapObj->SetActive(false);
        map = mapObj->AddComponent<game::CourseSelectionScript>();
        for (auto& c : courses) map->ListOfAllCourses.push_back(c.get());
        auto* reportObj = engine::GameObject::Create("Report");
        // The report stays inactive while its fields are filled; the last test activates it after
        // loading.
        reportObj->SetActive(false);
        report = reportObj->AddComponent<AfterActionReportScript>();
        report->courseSelectionData = map;
        // This is the gold before the run is banked. The battle file holds 600, so the report must
        // show 600 - 100 = 500 earned.
        game::PlayerInventoryManager::Instance()->SetGold(100);

        game::CourseTEMPData run;
        run.courseTempHoleData.assign(18, {3, 2});
        // Every hole is par 3. Holes 0 and 1 have a first value of 1 (holes in one), holes 2 to 6
        // have 2 (under par), and the other eleven stay at 3, on par. That is 2 and 5, the first
        // row of the bonus table: 369 gold.
        run.courseTempHoleData[0] = {1, 1};
        run.courseTempHoleData[1] = {1, 1};
        for (int h = 2; h < 7; ++h) run.courseTempHoleData[h] = {2, 1};
        // A fatal failure in SetUp skips the test body, so no test runs against a half-written
        // run.
        ASSERT_TRUE(game::SaveLoad<game::CourseTEMPData>::Save(run, Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP));
        game::BattleMangerSaveLoad battle;
        battle.totalPlayerGold = 600;
        ASSERT_TRUE(game::SaveLoad<game::BattleMangerSaveLoad>::Save(battle, Folder::TEMP_DATA_FOLDER, File::BATTLE_SAVE_DATA));
    }
    std::vector<std::unique_ptr<game::Courses>> courses;
    game::CourseSelectionScript* map = nullptr;
    AfterActionReportScript* report = nullptr;
};

TEST_F(ReportSteps, TheBonusLandsOnTheBattleGoldWithTheBattleRowFirst) {
    report->Load(Folder::TEMP_DATA_FOLDER, File::BATTLE_SAVE_DATA);
    report->Load(Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP);
    EXPECT_EQ(game::PlayerInventoryManager::Instance()->GetGold(), 600 + 369);
    // The golf bonus is kept out of the gold earned: 600 - 100 = 500, not 869.
    EXPECT_EQ(static_cast<int64_t>(report->goldEarned), 500);
}

// Here the bonus is worked out before the battle gold is known. If the battle row simply replaced
// the gold with 600, the 369 would be lost, so the total must match the other order.
TEST_F(ReportSteps, TheBonusLandsOnTheBattleGoldWithTheCourseRowFirst) {
    report->Load(Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP);
    report->Load(Folder::TEMP_DATA_FOLDER, File::BATTLE_SAVE_DATA);
    EXPECT_EQ(game::PlayerInventoryManager::Instance()->GetGold(), 600 + 369);
    EXPECT_EQ(static_cast<int64_t>(report->goldEarned), 500);
}

TEST_F(ReportSteps, NoRunFilesNothingHappensAndNothingIsDeleted) {
    // Removes the two files SetUp wrote, so both loads find nothing to read.
    game::SaveLoad<game::CourseTEMPData>::DeleteAllSaveDataInFolder(Folder::TEMP_DATA_FOLDER);
    game::PlayerInventoryManager::Instance()->SetGold(100);
    report->Load(Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP);
    report->Load(Folder::TEMP_DATA_FOLDER, File::BATTLE_SAVE_DATA);
    report->gameObject()->SetActive(true);
    EXPECT_FALSE(report->hasTempData);
    EXPECT_EQ(game::PlayerInventoryManager::Instance()->GetGold(), 100);
}

}  // namespace
