// What a course run adds to the player's lifetime records: the kills and the hole of a run played
// by putts and left by Home are there in the town it returns to and in a fresh town after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "game/battle/BattleManager.h"
#include "game/courses/CourseRunRecords.h"
#include "game/courses/CourseScript.h"
#include "game/golf/BallScript.h"
#include "game/golf/HoleScript.h"
#include "game/golf/PuttingScript.h"
#include "game/persistence/GameManagerSaveLoad.h"
#include "game/persistence/SaveLoad.h"
#include "game/progression/AchievementManager.h"
#include "game/progression/PlayerProgressData.h"
#include "game/progression/PlayerStatManager.h"
#include "game/scenes/GameManager.h"
#include "game/town/TownManagerScript.h"
#include "tests/game/town/TownFlowTest.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::SaveLoad;
using testing_support::UiDriver;
using Folder = game::SaveLoadFolderNames;
using File = game::SaveLoadFileNames;
using Counter = game::PlayerProgressDataTypes;
using Status = game::BallScript::GolfBallStatus;

// The drag length of the power slider comes to 780, so a putt at fraction 0.1 moves the finger 78.
constexpr float SLIDER_TRACK = 3 * 260.0f;

class RunRecordsFlow : public town_test::TownFlowTest {
protected:
    // Asks for the instance on each call, so the same helper works on the course, in the town and
    // after a reload.
    int64_t Count(Counter c) { return game::PlayerProgressData::Instance()->GetIndividualProgrssData(c); }

    /// Turns the camera with the drag pad toward the cup, then putts with a strength that grows
    /// with the distance left.
    void PuttTowardTheCup(UiDriver& ui, game::GameManager* gm) {
        game::BallScript* ball = gm->bs.get();
        const Vector3 cup = gm->coursePrefab->CurrentHoleScript()->GetHolePosition();
        // Aiming is a feedback loop: measure the error, drag, step, measure again. Forty tries
        // bound it if the camera does not settle.
        for (int tries = 0; tries < 40; ++tries) {
            const Vector3 f = engine::Camera::main()->transform()->forward();
            const Vector3 want = cup - ball->transform()->position();
            // Signed angle on the ground plane between the view and the cup, from the cross and
            // dot products of x and z; height is ignored. Looking along +z with the cup at +x
            // gives atan2(-1, 0), about -1.57.
            const float err = std::atan2(f.x * want.z - f.z * want.x, f.x * want.x + f.z * want.z);
            // Close enough at 0.03 radians, a little under two degrees.
            if (std::fabs(err) < 0.03f) break;
            // The drag goes against the sign of the error and is capped at 200 either way. An
            // error of 0.1 drags from x 300 to 270; -1.57 would ask for 471 and ends at 500.
            ui.Drag({300, 1200}, {300 - std::clamp(err * 300.0f, -200.0f, 200.0f), 1200}, 6);
            Step();
        }
        const Vector3 d = cup - ball->transform()->position();
        // Strength grows linearly with the ground distance: 4 units give 0.08 + 0.16 = 0.24.
        // Anything under 0.5 units is held at 0.1 and anything over 13 at 0.6.
        const float fraction = std::clamp(0.08f + 0.04f * std::sqrt(d.x * d.x + d.z * d.z), 0.1f, 0.6f);
        const Vector2 centre = UiDriver::ScreenCentre(gm->ps->powerSlider->gameObject());
        // Starts one unit inside the track's left end, so the press lands on the slider and not on
        // its edge.
        const Vector2 from{centre.x - SLIDER_TRACK * 0.5f + 1.0f, centre.y};
        ui.Drag(from, {from.x + SLIDER_TRACK * fraction, centre.y});
    }
};

// Plays one hole with its fights, then reads the same counters on the course, in the town and from
// the files, always against the values seeded here.
TEST_F(RunRecordsFlow, ARunsKillsHoleAndFeatsAreInTheTownAndAFreshTown) {
    game::PlayerProgressSaveData before;
    // Seeding nonzero counters shows that the run adds to the stored records; starting from 40 and
    // 7, a reset would show at once.
    before.PlayerSaveData[static_cast<size_t>(Counter::ENEMY_KILLS)] = 40;
    before.PlayerSaveData[static_cast<size_t>(Counter::COMPLETED_HOLES)] = 7;
    ASSERT_TRUE(SaveLoad<game::PlayerProgressSaveData>::Save(before, Folder::PERSISTENT_DATA_FOLDER, File::PLAYER_PROGRESS_DATA));
    // The run and the session record must be on disk before the scene loads, because the course is
    // started from them.
    game::CourseTEMPData run;
    run.sessionType = game::TypeOfPlay::GOLF_AND_BATTLE;
    ASSERT_TRUE(SaveLoad<game::CourseTEMPData>::Save(run, Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP));
    ASSERT_TRUE(SaveLoad<game::GameManagerSaveLoad>::Save({true, "1.030r"}, Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA));
    engine().scenes().LoadSceneNow(game::GOLF_SCENE);
    Step();
    auto* gm = engine::Object::FindObjectOfType<game::GameManager>();
    ASSERT_NE(gm, nullptr);
    game::CourseScript* cs = gm->coursePrefab.get();
    EXPECT_EQ(Count(Counter::ENEMY_KILLS), 40) << "the run counts on from the stored records";
    // The fights are not this test's concern: the AI plays the party's side, a seasoned one.
    gm->BattleManagerRef->playerControlsParty = false;
    // Strong stats are set by hand so that the party wins its fights without the test playing
    // them.
    game::PlayerStatManager::Instance()->SetAllStats(60, 900, 60, 10);

    UiDriver ui(world());
    // The age question may or may not be up. Its text is checked as well as the button, since
    // other dialogs have a Yes too.
    if (engine::GameObject* yes = ui.FindButtonWithText("Yes"); yes && ui.FindByText("Are you 18 years of age or older?")) {
        ASSERT_TRUE(ui.Click(yes));
        Step();
    }
    if (gm->bs->golfStatusFlag == Status::HOLE_PREVIEW) {
        ASSERT_TRUE(ui.Click("Golf/Golf Canvas/Skip"));
    }
    // At most 54000 frames, fifteen minutes at sixty a second, and it ends as soon as the first
    // hole is completed.
    for (int frame = 0; frame < 60 * 900 && !cs->holes[0]->completed; ++frame) {
        // A putt is made only when the golf side is active, no swap is under way and the ball
        // waits for a shot. On other frames the step alone lets the ball roll or the fight go on.
        if (gm->IsGolfing && !gm->Swapping() && gm->bs->golfStatusFlag == Status::PRE_SHOT && gm->ps->canShoot) PuttTowardTheCup(ui, gm);
        Step();
    }
    ASSERT_TRUE(cs->holes[0]->completed) << "the first hole is putted out";
    ASSERT_TRUE(RunUntil([&] { return gm->IsGolfing && !gm->Swapping() && cs->continueUI->activeSelf(); }, 120.0))
        << "the hole's fight is won";
    // The number of kills depends on how the fights went, so the gain is measured here and used as
    // the expected value from now on.
    const int64_t kills = Count(Counter::ENEMY_KILLS) - 40;
    ASSERT_GT(kills, 0) << "the run's fights killed enemies";
    // The seeded 7 plus the one hole just played.
    EXPECT_EQ(Count(Counter::COMPLETED_HOLES), 8);
    // A feat seen on the course is the player's for good, signed in or not.
    game::AchievementManager::Instance()->IncreaseAchievementData(game::PlayerAchievementTypes::MERCY_RULE, 0);

    // On to the next hole, and home from there.
    ASSERT_TRUE(ui.Click(cs->continueUI.get()));
    // Holes are counted from zero, so 1 is the second hole. The button must also be reachable, as
    // it may exist while something still covers it.
    ASSERT_TRUE(RunUntil([&] {
        engine::GameObject* home = ui.FindButtonWithText("Home");
        return static_cast<int>(cs->currentHole) == 1 && home && ui.Reaches(home);
    }, 20.0));
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Home")));
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Yes")));
    ASSERT_TRUE(RunUntil([&] { return InScene(game::HOME_TOWN_SCENE) && engine::Object::FindObjectOfType<game::TownManagerScript>(); }, 20.0));
    Step();
    EXPECT_EQ(Count(Counter::ENEMY_KILLS), 40 + kills);
    EXPECT_EQ(Count(Counter::COMPLETED_HOLES), 8);
    EXPECT_TRUE(game::AchievementManager::Instance()->IsComplete(game::PlayerAchievementTypes::MERCY_RULE));

    // A fresh town reads the records from the files alone.
    OpenTown();
    EXPECT_EQ(Count(Counter::ENEMY_KILLS), 40 + kills);
    EXPECT_EQ(Count(Counter::COMPLETED_HOLES), 8);
    EXPECT_TRUE(game::AchievementManager::Instance()->IsComplete(game::PlayerAchievementTypes::MERCY_RULE));
    // Reads the file directly, past the manager, so the check does not rest on what the manager
    // holds in memory.
    const auto stored = SaveLoad<game::PlayerProgressSaveData>::Load(Folder::PERSISTENT_DATA_FOLDER, File::PLAYER_PROGRESS_DATA);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->PlayerSaveData[static_cast<size_t>(Counter::ENEMY_KILLS)], 40 + kills);
}

}  // namespace
