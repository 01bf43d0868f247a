// A golf-and-battle run quit while a won fight's earnings are up resumes on them, and going on
// from them carries on the run: the next shot or the hole's review, with the fight's gold, XP and
// items counted once.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleMangerSaveLoad.h"
#include "game/battle/ui/XPGoldManager.h"
#include "game/core/RandomNumber.h"
#include "game/courses/CourseRunRecords.h"
#include "game/courses/CourseScript.h"
#include "game/golf/BallScript.h"
#include "game/golf/HoleScript.h"
#include "game/golf/PuttingScript.h"
#include "game/golf/ScorecardUIScript.h"
#include "game/persistence/GameManagerSaveLoad.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/items/PlayerSaveRecords.h"
#include "game/progression/PlayerLevelUpPanelScript.h"
#include "game/progression/PlayerStatManager.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/GolfScene.h"
#include "tests/game/scenes/GolfRunFlowTest.h"
#include "tests/support/GameTest.h"
#include "tests/support/UiDriver.h"

namespace {

using namespace game;
using testing_support::UiDriver;
using Folder = SaveLoadFolderNames;
using File = SaveLoadFileNames;
using Status = BallScript::GolfBallStatus;

// Plays a golf-and-battle run up to a won fight, saves while the earnings are showing, loads the
// golf scene again from the save and checks what happens after Continue. The fixture's helpers go
// in order: StartRun writes the records and loads, a drop or a putt opens the fight, WinTheFight
// ends it, QuitAndRead saves. The test then calls Load and ContinueFromTheEarnings. The totals in
// the saved battle record are the yardstick for the resumed scene. The constant is the power
// slider's track length in screen pixels, 780, from which ShortPutt works out its drag.
constexpr float SLIDER_TRACK = 3 * 260.0f;

// The helpers return void because gtest's ASSERT macros need that. A failed ASSERT leaves just the
// helper, so the test asks HasFatalFailure after the longer ones before it goes on.
class WonFightResume : public golf_run_test::GolfRunFlowTest {
protected:
    // The fixed 17 goes to the base fixture, so the runs of this test start from the same number.
    WonFightResume() : GolfRunFlowTest(17u) {}

    // Both records have to be on disk before Load, because the scene picks the run up from them.
    // The preview is skipped here and not in Load, which the resume also uses.
    void StartRun() {
        CourseTEMPData run;
        run.sessionType = TypeOfPlay::GOLF_AND_BATTLE;
        ASSERT_TRUE(SaveLoad<CourseTEMPData>::Save(run, Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP));
        ASSERT_TRUE(SaveLoad<GameManagerSaveLoad>::Save({true, "1.030r"}, Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA));
        Load();
        UiDriver ui(world());
        SkipPreview(ui);
    }
    // Also used for the resume. The earnings pointer belongs to the loaded scene, so it is fetched
    // again after a load; the cast gives null if the battle's manager is of another type, and the
    // assert stops there.
    void Load() {
        LoadGolfScene();
        earnings = dynamic_cast<XPGoldManager*>(bm->goldXpManager.get());
        ASSERT_NE(earnings, nullptr);
    }
    /// The ball set down over the cup, as the last putt of a hole drops it.
    void DropIntoTheCup() {
        // The ball starts 0.3 above the hole with no velocity, so that it falls straight in. Body
        // and transform get the same position, so neither pulls the ball back to where it was. The
        // shot count of 2 is what the test later expects as the hole's score.
        auto* rb = ball->GetComponent<engine::Rigidbody>();
        ASSERT_NE(rb, nullptr);
        const engine::Vector3 over = cs->CurrentHoleScript()->GetHolePosition() + engine::Vector3{0.0f, 0.3f, 0.0f};
        ball->shotCount = 2;
        rb->SetVelocity({});
        rb->SetPosition(over);
        ball->transform()->SetPosition(over);
        ASSERT_TRUE(RunUntil([&] { return ball->golfStatusFlag == Status::POST_SHOT_BOSS; }, 5.0f)) << "the ball is in the cup";
    }
    /// A short putt that comes to rest on the track.
    void ShortPutt(UiDriver& ui) {
        // The drag starts one pixel inside the track's left end and covers 15% of its length: with
        // the centre at x = 1000 it runs from 611 to 728, which is 117 pixels.
        const engine::Vector2 centre = UiDriver::ScreenCentre(putt->powerSlider->gameObject());
        const engine::Vector2 from{centre.x - SLIDER_TRACK * 0.5f + 1.0f, centre.y};
        ui.Drag(from, {from.x + SLIDER_TRACK * 0.15f, centre.y});
        ASSERT_TRUE(RunUntil([&] { return ball->golfStatusFlag == Status::POST_SHOT_BATTLE; }, 30.0f)) << "the ball rests";
    }
    /// The AI fights the open battle; it stops as soon as the fight is won, and the player reads
    /// its earnings (and, with a level, has the point to spend).
    void WinTheFight() {
        // Auto mode is switched on once golf is off, the battle is active and the swap between
        // them is over.
        ASSERT_TRUE(RunUntil([&] { return !gm->IsGolfing && bm->gameObject()->activeInHierarchy() && !gm->Swapping(); }, 10.0f));
        bm->ToggleAutoMode();
        ASSERT_TRUE(RunUntil([&] { return bm->GetIsGameOver(); }, 300.0f));
        // Game over comes with a defeat too, so the hidden reset button is what tells a win here.
        ASSERT_FALSE(bm->ResetButton->activeSelf()) << "won";
        // The second toggle switches auto mode off again, which leaves the earnings and any
        // level-up point for the player's own taps.
        bm->ToggleAutoMode();
        // Either state means the earnings are ready: Continue can be tapped, or the level-up panel
        // stands in front and needs its point spent first.
        ASSERT_TRUE(RunUntil([&] { return earnings->ContinueButton->interactable() || LevelUpOpen(); }, 10.0f));
        StepFrames(30);
    }
    bool LevelUpOpen() const { return earnings->LevelUpPanelManager->gameObject()->activeInHierarchy(); }
    /// Spends a waiting point, then taps the earnings' Continue.
    void ContinueFromTheEarnings(UiDriver& ui) {
        if (LevelUpOpen()) {
            PlayerLevelUpPanelScript* panel = earnings->LevelUpPanelManager.get();
            // Adds to attack until the panel's Continue is enabled. The limit of 10 keeps a panel
            // that never enables it from hanging the test.
            for (int i = 0; i < 10 && !panel->ContinueButton->interactable(); ++i) ASSERT_TRUE(ui.Click(panel->AttackPanel->AddStat->gameObject()));
            ASSERT_TRUE(ui.Click(panel->ContinueButton->gameObject()));
        }
        // The earnings' own Continue may become tappable some time after the level-up panel is
        // done, so it is waited for before the tap.
        ASSERT_TRUE(RunUntil([&] { return earnings->ContinueButton->interactable(); }, 10.0f));
        ASSERT_TRUE(ui.Click(earnings->ContinueButton->gameObject()));
        ASSERT_TRUE(RunUntil([&] { return gm->IsGolfing && !gm->Swapping(); }, 10.0f));
    }
    // Uses EXPECT because the method returns a value, which ASSERT does not allow. The battle
    // record is read back from disk, so the test compares with what was written and not with the
    // live scene.
    nlohmann::json QuitAndRead() {
        auto* saves = engine::Object::FindObjectOfType<SaveLoadManager>();
        EXPECT_TRUE(saves && saves->SaveAllGameData());
        auto record = SaveLoad<BattleMangerSaveLoad>::Load(Folder::TEMP_DATA_FOLDER, File::BATTLE_SAVE_DATA);
        EXPECT_TRUE(record);
        return record ? nlohmann::json(*record) : nlohmann::json();
    }

    XPGoldManager* earnings = nullptr;
};

// holeFight picks the way into the fight, a holed ball or one at rest on the track; levelUp picks
// whether the win brings a level and so a point to spend.
struct Case {
    const char* name;
    bool holeFight;
    bool levelUp;
};

TEST_F(WonFightResume, AFightQuitOnItsEarningsGoesOnFromThemWithItsRewardsCountedOnce) {
    const Case cases[] = {
        {"hole fight", true, false},
        {"hole fight with a level", true, true},
        {"rest fight", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerSaveLoad player;
        // One XP short of a level, or far from the next.
        player.playerLevel = c.levelUp ? 1 : 30;
        // At level 1 with 9 XP the win brings a level; at level 30 with 0 XP it is expected not
        // to.
        player.playerXP = c.levelUp ? 9 : 0;
        player.playerGold = 100;
        ASSERT_TRUE(SaveLoad<PlayerSaveLoad>::Save(player, Folder::PERSISTENT_DATA_FOLDER, File::PLAYER_SAVE_DATA));
        StartRun();
        // A seasoned player, so the fights are won.
        PlayerStatManager::Instance()->SetAllStats(60, 900, 60, 10);
        // The driver works on the world and not on one scene, so it still serves after the second
        // Load.
        UiDriver ui(world());
        const int hole = cs->currentHole;
        // DropIntoTheCup sets the count to 2, while the single putt of ShortPutt makes it 1.
        const int strokes = c.holeFight ? 2 : 1;
        if (c.holeFight) DropIntoTheCup();
        else ShortPutt(ui);
        ASSERT_FALSE(HasFatalFailure());
        WinTheFight();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(LevelUpOpen(), c.levelUp);
        // Taken before the point is spent and before Continue, so the resumed scene has to offer
        // both again.
        const nlohmann::json saved = QuitAndRead();
        ASSERT_TRUE(saved["gameOver"]);

        Load();
        ASSERT_TRUE(RunUntil([&] { return bm->gameObject()->activeInHierarchy() && earnings->XPGoldHolder->activeInHierarchy(); }, 20.0f))
            << "the earnings are back";
        ASSERT_TRUE(RunUntil([&] { return earnings->ContinueButton->interactable() || LevelUpOpen(); }, 10.0f));
        StepFrames(30);
        EXPECT_EQ(LevelUpOpen(), c.levelUp) << "with the point still to spend";
        ContinueFromTheEarnings(ui);
        ASSERT_FALSE(HasFatalFailure());
        // Two more seconds' worth of frames at 60 a second, so that a fight wrongly started after
        // Continue would have time to show.
        StepFrames(120);
        EXPECT_TRUE(gm->IsGolfing) << "no second fight";
        EXPECT_EQ(static_cast<int>(cs->currentHole), hole);
        EXPECT_EQ(static_cast<int>(ball->shotCount), strokes);
        // The record was written after the win. If resuming paid the rewards again, the live
        // totals would end up above the saved ones: a record of 150 gold with a 50 gold reward
        // would become 200.
        EXPECT_EQ(earnings->GetTotalGold(), saved["totalPlayerGold"].get<int64_t>()) << "the fight's gold counted once";
        EXPECT_EQ(earnings->GetPlayerLevel(), saved["currentPlayerLevel"].get<int>());
        EXPECT_EQ(earnings->GetTotalXP(), saved["totalPlayerXP"].get<int64_t>());
        EXPECT_EQ(nlohmann::json(bm->SaveBattleData())["PlaySessionInventory"], saved["PlaySessionInventory"]) << "its drops found once";
        // After a holed ball the run goes to the review and stays on the same hole until its
        // Continue is tapped; after a rest fight the same hole is played on.
        if (c.holeFight) {
            EXPECT_TRUE(cs->holes[static_cast<size_t>(hole)]->completed);
            EXPECT_EQ(ball->golfStatusFlag, Status::POST_HOLE_REVIEW);
            EXPECT_TRUE(cs->continueUI->activeSelf()) << "the hole's review waits for Continue";
            EXPECT_EQ(cs->scoreCardUI->TotalPlayerScore->text(), std::to_string(strokes)) << "the hole counts once in the card's total";
            EXPECT_FALSE(cs->MulliganButton->activeSelf()) << "no mulligan for a holed ball";
            ASSERT_TRUE(ui.Click(cs->continueUI.get()));
            StepFrames(120);
            EXPECT_EQ(static_cast<int>(cs->currentHole), hole + 1) << "on to the next hole";
            EXPECT_TRUE(gm->IsGolfing);
        } else {
            EXPECT_EQ(ball->golfStatusFlag, Status::PRE_SHOT);
            EXPECT_TRUE(putt->canShoot) << "the next putt is armed";
        }
        // The golf scene is left before its temporary records are deleted. StartRun writes no
        // battle record, so one left over from this case could be resumed by the next.
        engine().scenes().LoadSceneNow("HomeTownScene");
        Step();
        SaveLoad<CourseTEMPData>::DeleteAllSaveDataInFolder(Folder::TEMP_DATA_FOLDER);
    }
}

}  // namespace
