// The device's reminders as the player leaves the game: the town, with its energy below the cap,
// sets all three; the course, which keeps no energy, the other two; coming back clears them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/courses/CourseRunRecords.h"
#include "game/live/EnergyManager.h"
#include "game/live/TimeManager.h"
#include "game/persistence/GameManagerSaveLoad.h"
#include "game/persistence/SaveLoad.h"
#include "game/scenes/GameManager.h"
#include "tests/game/town/TownFlowTest.h"

namespace {

using Folder = game::SaveLoadFolderNames;
using File = game::SaveLoadFileNames;

class RemindersFlow : public town_test::TownFlowTest {
protected:
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const auto& p : services_->standIns().notifications->Pending()) titles.push_back(p.notification.title);
        // By title: which fires first depends on the hour of the test's run.
        std::sort(titles.begin(), titles.end());
        return titles;
    }
};

TEST_F(RemindersFlow, TheTownSetsAllThreeTheCourseTwoAndComingBackClearsThem) {
    OpenTown();
    auto* time = game::TimeManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return time->hasPulledTime; }));
    game::EnergyManager* energy = game::EnergyManager::Instance();
    energy->UseEnergy();
    ASSERT_FALSE(energy->HasMaxEnergy());
    engine().SendApplicationPause(true);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Daily Rewards!", "Energy Full!", "We need you!"}));
    engine().SendApplicationPause(false);
    EXPECT_TRUE(Titles().empty());

    game::CourseTEMPData run;
    ASSERT_TRUE(game::SaveLoad<game::CourseTEMPData>::Save(run, Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP));
    ASSERT_TRUE(game::SaveLoad<game::GameManagerSaveLoad>::Save({true, "1.030r"}, Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA));
    engine().scenes().LoadSceneNow(game::GOLF_SCENE);
    Step();
    ASSERT_NE(engine::Object::FindObjectOfType<game::GameManager>(), nullptr);
    engine().SendApplicationPause(true);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Daily Rewards!", "We need you!"}));
}

}  // namespace
