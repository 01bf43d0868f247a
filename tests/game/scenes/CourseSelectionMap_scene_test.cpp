// The course-selection map as the town builds it, on the shipped courses: what a locked course
// shows, which choices open with which wins, the reset of the choice, the stat warning and the
// energy price.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "game/core/GameColors.h"
#include "game/core/IsTutorial.h"
#include "game/courses/AfterActionGolfMilestones.h"
#include "game/courses/CourseSelectionScript.h"
#include "game/live/EnergyManager.h"
#include "game/scenes/CourseSelectionBuilder.h"
#include "game/ui/SceneWidgets.h"
#include "game/ui/ScrollSnap.h"
#include "tests/support/GameTest.h"
#include "tests/support/UiDriver.h"

namespace {

using game::CourseSelectionScript;
using game::TypeOfPlay;

// Builds the course-selection screen alone, without the town, and checks how wins, energy and
// stats decide what can be chosen. SetUp builds the screen hidden, so a test can set flags on the
// course assets first and then call Open to see them applied. After that, a test changes state
// through clicks or by calling the map's own update methods. The course assets outlive each test,
// so their details are copied in SetUp and put back in TearDown.
class CourseSelectionMap : public testing_support::GameTest {
protected:
    CourseSelectionMap() : GameTest({.shippedContent = true, .phoneScreen = true}) {}
    void SetUp() override {
        GameTest::SetUp();
        // The energy manager is created before the map, because the map's Play button depends on
        // the player's energy.
        testing_support::MakeObjectWith<game::EnergyManager>("Energy");
        canvas = game::scene_widgets::OverlayCanvas("Canvas");
        screen = game::scene_widgets::Panel("Screen", canvas, {0.5f, 0.5f}, {0, 0}, {900, 1100});
        screen->SetActive(false);
        // Play only raises a counter here, so pressing it starts no golf scene.
        map = game::BuildCourseSelection(screen, [this] { ++plays; });
        // Stored bests belong to the process-wide course assets; start each test clean.
        for (game::Courses* c : map->ListOfAllCourses) {
            ASSERT_NE(c, nullptr);
            // This stores a copy of both difficulties' details, so later edits through Details do
            // not reach it.
            saved_.push_back(c->CourseDifficultyInfo);
        }
    }
    void TearDown() override {
        // Restores by the number of copies taken, so a SetUp that stopped early puts back only
        // what it saved. It runs before the base TearDown, while the map is still there to reach
        // the courses.
        for (size_t i = 0; i < saved_.size(); ++i) map->ListOfAllCourses[i]->CourseDifficultyInfo = saved_[i];
        GameTest::TearDown();
    }
    void Open() {
        screen->SetActive(true);
        Step();
        Step();
    }
    void Show(int course) {
        // The scroll positions start at 1 while courses start at 0, so course 1 moves to position
        // 2. ChangeActiveCourse then brings the map's current index in line with the scroll.
        map->sp->MoveToSpecificIndex(course + 1, 0.0f);
        map->ChangeActiveCourse();
    }
    // Returns a reference into the shared course asset, so assigning through it changes what the
    // map reads. Course and difficulty both count from zero, with difficulty 0 normal and 1
    // hardcore.
    game::CourseDetails& Details(int c, int d) { return map->ListOfAllCourses[static_cast<size_t>(c)]->CourseDifficultyInfo[d]; }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* screen = nullptr;
    CourseSelectionScript* map = nullptr;
    int plays = 0;
    std::vector<std::array<game::CourseDetails, 2>> saved_;
};

TEST_F(CourseSelectionMap, LockedCoursesAreBlackAndShowNoDetails) {
    Open();
    EXPECT_EQ(map->CourseName->text(), "Rolling Greens");
    EXPECT_EQ(map->CoursePar->text(), "Course 1 - Par " + std::to_string(Details(0, 0).totalPar));
    EXPECT_EQ(map->PlayEnergyPrice->text(), "10");
    EXPECT_TRUE(map->PlayGolfButton->interactable());
    // Locked courses are blackened and show their first child, the lock, even while another course
    // is the current one.
    EXPECT_EQ(map->CourseScrollImages[1]->color(), engine::Color::black());
    EXPECT_TRUE(map->CourseScrollImages[1]->gameObject()->GetChild(0)->activeSelf()) << "its lock shows";
    EXPECT_FALSE(map->CourseScrollImages[0]->gameObject()->GetChild(0)->activeSelf());

    // The second course has no win before it, so its name, par and price are all hidden and
    // neither Play nor hardcore can be pressed.
    Show(1);
    EXPECT_EQ(map->currentCourseIndex, 1);
    EXPECT_EQ(map->CourseName->text(), "???");
    EXPECT_EQ(map->CoursePar->text(), "Course 2 - Par ?");
    EXPECT_EQ(map->PlayEnergyPrice->text(), "?");
    EXPECT_FALSE(map->PlayGolfButton->interactable());
    EXPECT_FALSE(map->HardcoreToggle->interactable());
}

TEST_F(CourseSelectionMap, ATutorialRunIsFreeSoItShowsNoPriceAndNeedsNoEnergy) {
    // Three points against a price of 10, so Play is closed for lack of energy alone.
    game::EnergyManager::Instance()->currentEstimatedEnergy = 3;
    Open();
    EXPECT_EQ(map->PlayEnergyPrice->text(), "10") << "outside the tutorial the price shows";
    EXPECT_FALSE(map->PlayGolfButton->interactable()) << "and three points do not pay it";

    // The object's mere presence marks the tutorial. The map is already open, so UpdateCourseData
    // is called to work out the price again.
    testing_support::MakeObjectWith<game::IsTutorial>("Tutorial");
    map->UpdateCourseData();
    EXPECT_EQ(map->PlayEnergyPrice->text(), "0");
    EXPECT_TRUE(map->PlayGolfButton->interactable());
    map->ToggleHardcore();
    EXPECT_EQ(map->PlayEnergyPrice->text(), "0") << "on either difficulty";
}

TEST_F(CourseSelectionMap, ChoicesOpenWithTheirWinsAndResetWithTheDifficulty) {
    // Only normal's flags are set. That opens hardcore, but leaves hardcore's own back nine and
    // play types closed, as the second half of the test relies on.
    Details(0, 0).hasBeatenCourse = true;
    Details(0, 0).hasBeatenHole9 = true;
    Open();
    EXPECT_TRUE(map->HardcoreToggle->interactable()) << "a normal win opens hardcore";
    EXPECT_TRUE(map->Back9Toggle->interactable());
    EXPECT_TRUE(map->JustGolfToggle->interactable());

    testing_support::UiDriver ui(world());
    ASSERT_TRUE(ui.Click(map->Back9Toggle->gameObject()));
    ASSERT_TRUE(ui.Click(map->JustGolfToggle->gameObject()));
    EXPECT_TRUE(map->shouldSkipFront9);
    EXPECT_EQ(map->sessionType, TypeOfPlay::JUST_GOLF);
    EXPECT_EQ(map->Back9Text->color(), engine::Color::white());

    ASSERT_TRUE(ui.Click(map->HardcoreToggle->gameObject()));
    EXPECT_TRUE(map->isHardcore);
    EXPECT_FALSE(map->shouldSkipFront9) << "a difficulty change starts the choice over";
    EXPECT_EQ(map->sessionType, TypeOfPlay::GOLF_AND_BATTLE);
    EXPECT_FALSE(map->Back9Toggle->interactable()) << "hardcore keeps its own flags";
    EXPECT_FALSE(map->JustBattleToggle->interactable());
    // Hardcore costs twice the normal price of 10.
    EXPECT_EQ(map->PlayEnergyPrice->text(), "20");

    // Every hole held under par at this difficulty makes the run cheaper.
    Details(0, 1).hasParedEveryHole = true;
    map->UpdateCourseData();
    // The reduction takes 8 off 20, leaving 12, which is 60 percent of the full hardcore price.
    EXPECT_EQ(map->PlayEnergyPrice->text(), "12");
}

TEST_F(CourseSelectionMap, TheDifficultyToggleShowsTheDifficultysIconAndColour) {
    Details(0, 0).hasBeatenCourse = true;
    Open();
    // The icon is the difficulty's own picture, untinted: no bare coloured square beside it.
    ASSERT_NE(map->DifficultyIcon->sprite(), nullptr);
    EXPECT_EQ(map->DifficultyIcon->sprite(), map->DifficultyIcons[0]);
    EXPECT_EQ(map->DifficultyIcon->color(), engine::Color::white());
    EXPECT_EQ(map->HardcoreToggle->GetComponent<engine::Image>()->color(), game::GameColors::NORMAL);

    map->ToggleHardcore();
    ASSERT_NE(map->DifficultyIcons[1], nullptr);
    // The two pictures must differ, or the sprite check that follows would pass even if the toggle
    // changed nothing.
    EXPECT_NE(map->DifficultyIcons[1], map->DifficultyIcons[0]);
    EXPECT_EQ(map->DifficultyIcon->sprite(), map->DifficultyIcons[1]);
    EXPECT_EQ(map->DifficultyIcon->color(), engine::Color::white());
    EXPECT_EQ(map->HardcoreToggle->GetComponent<engine::Image>()->color(), game::GameColors::HARDCORE);
}

TEST_F(CourseSelectionMap, NoStatsNoPlayWhateverTheDifficulty) {
    // Hardcore is opened first, so that Play being closed there can come only from the stats.
    Details(0, 0).hasBeatenCourse = true;
    // The stats source is a replaceable function. The first value is health, and 0 is enough to
    // trigger the warning, since the limit is equal to or below 0.
    map->playerTotalStats = [] { return game::Stats{0, 5, 5, 1}; };
    Open();
    EXPECT_EQ(map->WarningText->text(), "Warning: Your health is equal to or below 0. Please fix this before heading out!");
    EXPECT_FALSE(map->PlayGolfButton->interactable());
    // Toggling recalculates the screen each time, so going there and back proves that neither
    // direction reopens Play.
    map->ToggleHardcore();
    EXPECT_FALSE(map->PlayGolfButton->interactable());
    map->ToggleHardcore();
    EXPECT_FALSE(map->PlayGolfButton->interactable());
}

TEST_F(CourseSelectionMap, InformationPageShowsBestsAndNoneYet) {
    // One best of each kind is filled and its neighbour left unset, so both displays are checked:
    // a missing overall best reads N/A and a missing hole score reads as a dash.
    Details(0, 0).bestPar = 61;
    Details(0, 0).CourseHoles[0].bestScore = 2;
    Open();
    testing_support::UiDriver ui(world());
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Course Info")));
    EXPECT_TRUE(map->CourseMoreInfoWindow->activeSelf());
    EXPECT_EQ(map->courseInfoSelectToggle->text(), "Course Select");
    EXPECT_EQ(map->BestOverallPar->text(), "61");
    EXPECT_EQ(map->BestSuccessivePar->text(), "N/A");
    EXPECT_EQ(map->CourseBestScores[0]->text(), "2");
    EXPECT_EQ(map->CourseBestScores[1]->text(), "-");
    ASSERT_FALSE(map->CourseMilestones[1]->rewardList.empty()) << "the win's unlock tokens";
}

TEST_F(CourseSelectionMap, ACourseAboveTheThirdHasNoHardcore) {
    Details(0, 0).hasBeatenCourse = true;
    Open();
    // Sets the index directly to the fourth course and refreshes only the lock, without scrolling.
    // The win on course 0 shows that hardcore is otherwise available.
    map->currentCourseIndex = 3;
    map->UpdateHardcoreLockIcon();
    EXPECT_FALSE(map->HardcoreToggle->interactable());
    EXPECT_TRUE(map->difficultyToggleLock->activeSelf());
}

TEST_F(CourseSelectionMap, PlayRecordsTheChoiceAndHandsOn) {
    Open();
    testing_support::UiDriver ui(world());
    ASSERT_TRUE(ui.Click(map->PlayGolfButton->gameObject()));
    EXPECT_EQ(plays, 1);
    // Read after the click, so it is Play that must leave the flag cleared.
    EXPECT_FALSE(map->newGolfSession);
}

}  // namespace
