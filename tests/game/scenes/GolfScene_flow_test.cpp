/*
 * Plays the golf scene through its on-screen controls and checks what the run, the camera and the
 * stored records look like afterwards. The fixture writes a run record to the data store, loads
 * the scene from it and keeps pointers to the manager, course, ball and putting scripts. The tests
 * then tap and drag through UiDriver and step frames until an event counter or a flag changes,
 * within a time budget. Records and ability loadouts have to be in place before the scene loads,
 * because the run starts from them. Loading the scene again replaces the kept pointers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/Application.h"
#include "engine/assets/DataStore.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/ui/XPGoldManager.h"
#include "game/caddies/CourseCompletionManager.h"
#include "game/core/RandomNumber.h"
#include "game/progression/PlayerStatManager.h"
#include "game/battle/BattleManager.h"
#include "game/core/AllGameEvents.h"
#include "game/scenes/GameManager.h"
#include "game/courses/CourseRunRecords.h"
#include "game/courses/CourseScript.h"
#include "game/golf/BallScript.h"
#include "game/golf/GolfCameraPan.h"
#include "game/golf/abilities/BallAbilityManager.h"
#include "game/golf/abilities/PuttingAbilities.h"
#include "game/golf/PuttingScript.h"
#include "game/golf/ScorecardUIScript.h"
#include "game/core/HelperFunctions.h"
#include "game/items/PlayerSaveRecords.h"
#include "game/items/Item.h"
#include "game/items/ui/DisplayItemInfo.h"
#include "game/items/ui/ItemDescriptionPanelFiller.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "game/persistence/SaveLoad.h"
#include "game/scenes/GolfScene.h"
#include "game/ui/AsyncLoadingScript.h"
#include "game/ui/ItemPicture.h"
#include "game/ui/PostProcess.h"
#include "tests/support/GameTest.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::BallScript;
using game::CourseScript;
using game::GameManager;
using game::SaveLoad;
using game::TypeOfPlay;
using testing_support::UiDriver;
using Folder = game::SaveLoadFolderNames;
using File = game::SaveLoadFileNames;
using Status = BallScript::GolfBallStatus;
namespace E = game::AllGameEvents;

// Comes to 780, in the units UiDriver drags in. Putt goes back half of it from the slider's centre
// to reach the left end, so it has to match the slider's width on the phone screen, or the
// fractions passed to Putt no longer mean shares of the track.
constexpr float SLIDER_TRACK = 3 * 260.0f;

/// Counts one event of the bus.
class Heard : public engine::Component {
public:
    // Only grows, so a caller either starts with a fresh listener and compares with zero, or notes
    // the count beforehand and waits for a higher one.
    int count = 0;
    void On(const game::EventPayload&) { ++count; }
};

// The golf scene as the town starts it: a run record for course 0 and the run marked active.
class GolfSceneFlow : public testing_support::GameTest {
protected:
    GolfSceneFlow() : GameTest({.shippedContent = true, .freshDataStore = true, .phoneScreen = true}) {}
    void SetUp() override {
        GameTest::SetUp();
        world().AddScene(game::GOLF_SCENE, game::BuildGolfPrototypeScene);
        world().AddScene("HomeTownScene", [](engine::Scene&) {});
    }
    void TearDown() override {
        // The seed source and the time settings are static and outlive a test, so they are put
        // back here. Otherwise a battle speed or a seeding left by one test would carry over into
        // the next.
        game::RandomNumber::SetSeedSource({});
        engine::Time::SetTimeScale(1.0f);
        engine::Time::SetFixedDeltaTime(0.02f);
        GameTest::TearDown();
    }

    // Writes the run record and the session record, then loads the scene from them. It returns
    // void because gtest's ASSERT_ macros need a void function. Calling it again in one test
    // starts over with a new run, which the window-shape tests use.
    void StartRun(TypeOfPlay type, int course = 0) {
        game::CourseTEMPData run;
        run.sessionType = type;
        run.activeCourse = course;
        // The loadout is copied into the record here, so Equip has an effect only when it is
        // called before StartRun.
        run.BallAbilityData = loadout;
        ASSERT_TRUE(SaveLoad<game::CourseTEMPData>::Save(run, Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP));
        ASSERT_TRUE(SaveLoad<game::GameManagerSaveLoad>::Save({true, "1.030r"}, Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA));
        // The same key gives the same seed for as long as the program runs, which makes the draws
        // repeatable. It is set before Load so that draws made while the scene is being built use
        // it too.
        game::RandomNumber::SetSeedSource([](const std::string& key) { return std::hash<std::string>{}(key) ^ 23u; });
        Load();
        // A seasoned player, so the fights after each rest are won; the party is built when the
        // first fight opens.
        game::PlayerStatManager::Instance()->SetAllStats(60, 900, 60, 10);
    }

    // Loads the scene from whatever records are stored, without writing any. Tests call it
    // directly to resume a saved hole or to start from a record of their own. Pointers taken from
    // the earlier scene must be fetched again afterwards; the fixture's own are renewed here.
    void Load() {
        engine().scenes().LoadSceneNow(game::GOLF_SCENE);
        Step();
        gm = engine::Object::FindObjectOfType<GameManager>();
        ASSERT_NE(gm, nullptr);
        cs = gm->coursePrefab.get();
        ball = gm->bs.get();
        putt = gm->ps.get();
        ASSERT_TRUE(cs && ball && putt);
    }

    // Counts from this call on, so events sent earlier are missed. The counter sits on an object
    // of its own in the world, and the caller only borrows the pointer.
    Heard* Listen(const char* name) {
        auto* h = testing_support::MakeObjectWith<Heard>(std::string("Heard ") + name);
        game::EventManager::StartListening(name, game::EventHandler::Of(h, &Heard::On));
        return h;
    }

    // Tests the condition before stepping, so one that already holds costs no frame, and tests it
    // once more after the last step. The budget counts frames at 1/60 second, not real time: 3.0f
    // allows about 180 steps.
    template <class F> bool RunUntil(F done, float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    /// Skips the hole's fly-over as a player would and waits for the putt to be armed. The first
    /// start of the adverts asks the player's age; the answer is kept.
    void SkipPreview(UiDriver& ui) {
        // Both the button and the question are looked for, because the return-home window has a
        // "Yes" of its own.
        if (engine::GameObject* yes = ui.FindButtonWithText("Yes"); yes && ui.FindByText("Are you 18 years of age or older?")) {
            ASSERT_TRUE(ui.Click(yes));
            Step();
        }
        // A scene that opens past its fly-over has nothing to skip, so the button is pressed only
        // while the preview is running.
        if (ball->golfStatusFlag == Status::HOLE_PREVIEW) {
            ASSERT_TRUE(ui.Click("Golf/Golf Canvas/Skip"));
        }
        // The status and canShoot are separate flags, and a drag on the power slider counts as a
        // putt only once the putt is armed, so both are awaited.
        ASSERT_TRUE(RunUntil([&] { return ball->golfStatusFlag == Status::PRE_SHOT && putt->canShoot; }, 10.0f));
    }

    Vector3 Cup() const { return cs->CurrentHoleScript()->GetHolePosition(); }
    Vector3 BallAt() const { return ball->transform()->position(); }

    /// Turns the camera with the drag pad until it looks at the cup, as a player lines up a putt.
    void AimAtCup(UiDriver& ui) {
        // Each pass measures the angle still missing and drags in proportion to it, so the steps
        // shrink as the camera comes round. If 40 drags are not enough it returns without failing,
        // and the putts that follow show the miss.
        for (int tries = 0; tries < 40; ++tries) {
            const Vector3 f = engine::Camera::main()->transform()->forward();
            const Vector3 want = Cup() - BallAt();
            // The signed angle on the ground plane from the view to the cup, in radians; height is
            // left out, and the lengths cancel in atan2. Looking along (0,0,1) at a cup towards
            // (1,0,1) gives atan2(-1, 1), about -0.785: negative means the cup is to the right.
            const float err = std::atan2(f.x * want.z - f.z * want.x, f.x * want.x + f.z * want.z);
            // 0.03 radians is about 1.7 degrees.
            if (std::fabs(err) < 0.03f) return;
            // An error of 0.1 drags 30 to the left, from x 300 to 270. An error of -0.785 would
            // ask for -235 and is held to -200, ending at x 500, so the finger stays on the
            // screen.
            const float dx = std::clamp(err * 300.0f, -200.0f, 200.0f);
            ui.Drag({300, 1200}, {300 - dx, 1200}, 6);
            Step();
        }
    }

    /// Drags the power handle from the slider's left end to `fraction` of the track and lets go.
    void Putt(UiDriver& ui, float fraction) {
        const Vector2 centre = UiDriver::ScreenCentre(putt->powerSlider->gameObject());
        // One unit inside the left end, so that the press lands on the slider and not on its very
        // edge. A fraction of 0.15 then drags 117 to the right, and letting go takes the shot.
        const Vector2 from{centre.x - SLIDER_TRACK * 0.5f + 1.0f, centre.y};
        ui.Drag(from, {from.x + SLIDER_TRACK * fraction, centre.y});
    }

    bool RestsOrDrops(Heard* stops, Heard* holed, float seconds = 20.0f) {
        // Earlier putts have already raised the stop count, so only a stop beyond this reading
        // ends the wait. The holed count is compared with zero, so its listener must not have
        // heard an earlier hole finish.
        const int before = stops->count;
        return RunUntil([&] { return stops->count > before || holed->count > 0; }, seconds);
    }

    /// Loadout slot `slot` holds the ability at catalogue position `ability`, ready at every putt,
    /// with upgrade option `option` (-1 none) at `value`.
    void Equip(int slot, int ability, int option = -1, float value = 1.0f) {
        // Changes only the fixture's loadout; a scene that is already loaded does not see it.
        auto& s = loadout.BallAbilities[static_cast<size_t>(slot)];
        s.ballAbilityCooldown = 0;
        s.BallAlterations[static_cast<size_t>(game::BallAlterationSlots::MAIN_BALL_ABILITY)] = {ability, {}};
        // Option 0 is a real upgrade, which is why "none" is -1 and the test is for zero or more.
        // With -1 the upgrade slot keeps its default.
        if (option >= 0) s.BallAlterations[static_cast<size_t>(game::BallAlterationSlots::ABILITY_UPGRADE_1)] = {option, {value}};
    }

    // Stays at its defaults unless a test calls Equip, so most runs here start without abilities
    // set by the test.
    game::BallAbilitySerializeData loadout;
    // These four point into the loaded scene, which owns what they point to. They are null until
    // the first Load, and each Load sets them again.
    GameManager* gm = nullptr;
    CourseScript* cs = nullptr;
    BallScript* ball = nullptr;
    game::PuttingScript* putt = nullptr;

private:
};

TEST_F(GolfSceneFlow, ANewRunOpensOnHoleOneWithItsFlyOver) {
    StartRun(TypeOfPlay::GOLF_AND_BATTLE);
    UiDriver ui(world());
    // Read before SkipPreview, which moves the ball on from HOLE_PREVIEW. currentHole counts from
    // 0 while the label counts from 1, so index 0 reads "Hole 1".
    EXPECT_EQ(static_cast<int>(cs->currentHole), 0);
    EXPECT_EQ(cs->holeUI->text(), "Hole 1");
    EXPECT_EQ(ball->golfStatusFlag, Status::HOLE_PREVIEW);
    EXPECT_TRUE(gm->IsGolfing);
    EXPECT_FALSE(gm->BattleUI->activeSelf());
    SkipPreview(ui);
    EXPECT_TRUE(putt->powerSlider->gameObject()->activeInHierarchy());
    EXPECT_EQ(ball->shotCount, 0);
}

// The power knob takes a finger where it lands on it and stays on the track at full power.
TEST_F(GolfSceneFlow, ThePowerKnobKeepsTheFingersPlaceAndStaysOnItsTrack) {
    StartRun(TypeOfPlay::JUST_GOLF);
    UiDriver ui(world());
    SkipPreview(ui);
    auto* knob = putt->powerSlider->handleRect.get();
    auto* track = dynamic_cast<engine::RectTransform*>(putt->powerSlider->gameObject()->transform());
    ASSERT_TRUE(knob && track);
    // Gives the left and right edges: corner 0 is the bottom left and corner 2 the top right. The
    // other corner checks below rely on the same order.
    auto xs = [](engine::RectTransform* rt) {
        Vector3 c[4];
        rt->GetWorldCorners(c);
        return std::pair{c[0].x, c[2].x};
    };
    const Vector2 grab = UiDriver::ScreenCentre(knob->gameObject());
    ui.Press(grab);
    ui.MoveTo({grab.x + 1.0f, grab.y});
    EXPECT_NEAR(UiDriver::ScreenCentre(knob->gameObject()).x, grab.x + 1.0f, 0.5f) << "no jump on the grab";
    // Far past the right end, so the value has to be held at its maximum and the knob has to stop
    // with it.
    ui.MoveTo({grab.x + 5000.0f, grab.y});
    EXPECT_FLOAT_EQ(putt->powerSlider->value(), putt->powerSlider->maxValue());
    EXPECT_GE(xs(knob).first, xs(track).first - 0.5f);
    EXPECT_LE(xs(knob).second, xs(track).second + 0.5f) << "the knob stays on its track at full power";
    // Letting go at full power would take a shot, so the finger first returns to where it pressed.
    ui.MoveTo(grab);
    ui.Release();
}

// The battle's pop-ups and lists are drawn on opaque panels, so nothing of the fight or the course
// shows through them; the covers behind the earnings and the level-up stay see-through.
TEST_F(GolfSceneFlow, ThePanelsHideWhatIsBehindThem) {
    StartRun(TypeOfPlay::GOLF_AND_BATTLE);
    UiDriver ui(world());
    // The first name is the see-through cover expected as the panel's parent, or null where no
    // cover is checked. The second is the path of the panel that must be opaque.
    const std::pair<const char*, const char*> panels[] = {
        {"Earnings", "Earnings/Victory Panel"}, {"Level Up", "Level Up/Level Up Box"},
        {nullptr, "Golf Found Items"},          {nullptr, "Battle Found Items"},
        {nullptr, "Potion Panel"},              {nullptr, "Use Potion"},
        {"Return Home", "Return Home/Box"},     {nullptr, "Course Complete/Winner Panel"},
    };
    for (const auto& [coverName, path] : panels) {
        SCOPED_TRACE(path);
        engine::GameObject* panel = ui.FindAnywhere(path);
        ASSERT_NE(panel, nullptr);
        // Shown as the fight shows it: the panel and everything it hangs from.
        std::vector<engine::GameObject*> shown;
        // Walks from the panel up to the root and notes only what is switched off, the innermost
        // first. What was already on stays out of the list, so that it is not switched off at the
        // end.
        for (engine::GameObject* g = panel; g; g = g->parent())
            if (!g->activeSelf()) shown.push_back(g);
        // Opened from the outermost inwards, the reverse of the order found. If both "Earnings"
        // and its "Victory Panel" are off, "Earnings" comes on first.
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) (*it)->SetActive(true);
        Step();
        EXPECT_TRUE(UiDriver::IsOpaque(panel));
        if (coverName) {
            auto* cover = panel->parent()->GetComponent<engine::Image>();
            ASSERT_NE(cover, nullptr);
            EXPECT_EQ(panel->parent()->name(), coverName);
            EXPECT_LT(cover->color().a, 1.0f) << "the cover shows the fight dimmed";
        }
        // Puts back exactly what was opened, so one panel does not stay up while the next is
        // checked.
        for (engine::GameObject* g : shown) g->SetActive(false);
        Step();
    }
}

// The parameter is the course's index in the manager's courseInfo.
class GolfSceneEachCourse : public GolfSceneFlow, public testing::WithParamInterface<int> {};

// Putts hole one out with drags alone: wait until armed, aim, choose the power from the distance,
// and wait for the ball to rest or drop. It then compares the stored score with the putts counted
// here and moves on to hole two.
TEST_P(GolfSceneEachCourse, AGolfOnlyRunPuttsHoleOneThroughTheInterfaceAndScoresIt) {
    StartRun(TypeOfPlay::JUST_GOLF, GetParam());
    EXPECT_EQ(cs->courseScriptable, gm->courseInfo[static_cast<size_t>(GetParam())].scriptableCourse);
    UiDriver ui(world());
    SkipPreview(ui);
    Heard* stops = Listen(E::GOLF_BALL_STOP);
    Heard* holed = Listen(E::GOLF_FINISH_HOLE);
    int putts = 0;
    // Seven putts are the limit. A ball still out after that leaves the loop, and the check on the
    // holed count below fails instead of the test running on.
    while (holed->count == 0 && putts < 7) {
        ASSERT_TRUE(RunUntil([&] { return putt->canShoot; }, 5.0f)) << "re-armed after putt " << putts;
        // Repeated for every putt, as the direction to the cup changes with each rest.
        AimAtCup(ui);
        const Vector3 left = Cup() - BallAt();
        // Power grows with the distance on the ground, within limits. 3 units give 0.225; 1 unit
        // gives 0.14, raised to 0.15 so the putt is not too faint; 12 units give 0.6, lowered to
        // 0.45.
        Putt(ui, std::clamp(Vector3{left.x, 0, left.z}.magnitude() / 24.0f + 0.1f, 0.15f, 0.45f));
        ++putts;
        ASSERT_TRUE(RestsOrDrops(stops, holed));
        EXPECT_FALSE(gm->BattleUI->activeSelf()) << "golf-only play never shows the battle half";
    }
    ASSERT_EQ(holed->count, 1);
    // The scorecard and the continue button come up some time after the ball drops, so the state
    // is read only once the button shows.
    ASSERT_TRUE(RunUntil([&] { return cs->continueUI->activeSelf(); }, 3.0f));
    EXPECT_EQ(ball->golfStatusFlag, Status::POST_HOLE_REVIEW);
    EXPECT_EQ(static_cast<int>(cs->holes[0]->actualScore), putts);
    EXPECT_TRUE(cs->holes[0]->completed);
    EXPECT_TRUE(cs->scoreCardUI->gameObject()->activeSelf());

    ASSERT_TRUE(ui.Click(cs->continueUI.get()));
    Step();
    EXPECT_EQ(static_cast<int>(cs->currentHole), 1);
    EXPECT_EQ(cs->holeUI->text(), "Hole 2");
    // The shot count starts again with the new hole; the first hole's score stays in its own
    // record.
    EXPECT_EQ(ball->shotCount, 0);
}

// Each value is used as an index into courseInfo, so it has to stay within the courses the scene
// holds.
INSTANTIATE_TEST_SUITE_P(Courses, GolfSceneEachCourse, testing::Values(0, 1, 2));

// Follows one full swap in order: the ball rests, the picture breaks up, the battle half replaces
// the golf half, the fight is won, and golf returns with the putt armed.
TEST_F(GolfSceneFlow, ARestSwapsToTheBattleHalfBehindThePixelFadeAndBack) {
    StartRun(TypeOfPlay::GOLF_AND_BATTLE);
    // With this off the party plays itself, so the fight can end without a single tap.
    gm->BattleManagerRef->playerControlsParty = false;
    UiDriver ui(world());
    SkipPreview(ui);
    Heard* stops = Listen(E::GOLF_BALL_STOP);
    Heard* holed = Listen(E::GOLF_FINISH_HOLE);
    Putt(ui, 0.15f);
    ASSERT_TRUE(RestsOrDrops(stops, holed));
    ASSERT_EQ(holed->count, 0) << "a soft first putt rests short of the cup";

    auto* pass = engine::Camera::main()->GetComponent<game::PostProcess>();
    ASSERT_NE(pass, nullptr);
    // The density has to drop before the battle half appears. Waiting for the two in turn shows
    // that the swap happens behind the fade.
    ASSERT_TRUE(RunUntil([&] { return pass->pixelDensity < game::GameManager::FULL_PICTURE_DENSITY; }, 1.0f)) << "the golf picture breaks up";
    ASSERT_TRUE(RunUntil([&] { return gm->BattleUI->activeSelf(); }, 3.0f));
    EXPECT_FALSE(gm->GolfScene->activeSelf()) << "the halves are never shown together";
    EXPECT_FALSE(gm->IsGolfing);
    EXPECT_EQ(gm->BattleManagerRef->currentInGameCourse, 0);

    // The golf half is switched on while the swap is still under way, so the test also waits for
    // the swap to finish. Only then can the picture be expected back at full density.
    ASSERT_TRUE(RunUntil([&] { return gm->GolfScene->activeSelf() && !gm->Swapping(); }, 120.0f)) << "the fight is won and hands back to golf";
    EXPECT_TRUE(gm->IsGolfing);
    EXPECT_EQ(engine::Camera::main()->GetComponent<game::PostProcess>()->pixelDensity, game::GameManager::FULL_PICTURE_DENSITY);
    ASSERT_TRUE(RunUntil([&] { return putt->canShoot; }, 3.0f)) << "the putt is armed again after the battle";
    // Still the one putt from before: the battle adds no shot.
    EXPECT_EQ(ball->shotCount, 1);
}

TEST_F(GolfSceneFlow, AWonFightShowsItsEarningsOnThePlayersTotalsAndTheRunKeepsThem) {
    // Stored before StartRun, because the earnings display takes its starting totals when the
    // scene loads.
    game::PlayerSaveLoad player;
    player.playerLevel = 4;
    player.playerXP = 10;
    player.playerGold = 500;
    ASSERT_TRUE(SaveLoad<game::PlayerSaveLoad>::Save(player, Folder::PERSISTENT_DATA_FOLDER, File::PLAYER_SAVE_DATA));
    StartRun(TypeOfPlay::JUST_BATTLE);
    gm->BattleManagerRef->playerControlsParty = false;
    auto* earnings = dynamic_cast<game::XPGoldManager*>(gm->BattleManagerRef->goldXpManager.get());
    ASSERT_NE(earnings, nullptr);
    EXPECT_EQ(earnings->GetTotalGold(), 500);
    EXPECT_EQ(earnings->GetTotalXP(), 10);
    EXPECT_EQ(earnings->GetPlayerLevel(), 4);

    Heard* won = Listen(E::DISPLAY_GOLD_XP);
    ASSERT_TRUE(RunUntil([&] { return won->count > 0; }, 120.0f));
    ASSERT_TRUE(earnings->XPGoldHolder->activeInHierarchy());
    // Kept in a local because the fight's own amount is cleared before the next fight, while the
    // checks at the end still need it.
    const int64_t gold = earnings->GetTempGold();
    EXPECT_GT(gold, 0);
    EXPECT_GT(earnings->GetTempXP(), 0);
    // The total already includes the new gold when the display opens: with 30 won it reads 530.
    EXPECT_EQ(earnings->GetTotalGold(), 500 + gold);
    EXPECT_EQ(earnings->XP_Gained_Text->text(), "+" + game::HelperFunctions::FormatNumber(earnings->GetTempXP()));
    EXPECT_EQ(earnings->CurrentHoleText->text(), "Hole: 1");
    // A tapped drop names itself in the scene's item tooltip.
    ASSERT_GT(earnings->numberItemsShown, 0);
    game::DisplayItemInfo* drop = earnings->InventoryDropSlots[0].get();
    UiDriver ui(world());
    // Answered here and not through SkipPreview, which would go on to wait for an armed putt that
    // a battles-only run does not offer at this point.
    if (engine::GameObject* yes = ui.FindButtonWithText("Yes"); yes && ui.FindByText("Are you 18 years of age or older?")) {
        ASSERT_TRUE(ui.Click(yes));
        Step();
    }
    ASSERT_TRUE(ui.Click(drop->gameObject()));
    Step();
    game::ItemDescriptionPanelFiller* tooltip = gm->itemDescriptionPanel.get();
    ASSERT_TRUE(tooltip->gameObject()->activeInHierarchy());
    EXPECT_EQ(tooltip->itemName->text(), drop->GetItem()->ItemName);

    // Back on the course the fight's earnings are cleared; the totals go on into the next fight.
    ASSERT_TRUE(RunUntil([&] { return won->count > 1; }, 120.0f));
    EXPECT_GT(earnings->GetTotalGold(), 500 + gold);
    // Shows that the per-fight amount was cleared. If the fights bring 30 and 40, the total is 570
    // and this fight's gold is 40, below 70. Had the 30 been kept, both sides would be 70 and the
    // check would fail.
    EXPECT_LT(earnings->GetTempGold(), earnings->GetTotalGold() - 500);
}

// Writes its records by hand and calls Load, because StartRun ends by setting strong stats of its
// own, which would cover the ones under test.
TEST_F(GolfSceneFlow, ARunFightsWithThePlayersOwnStatPointsAndHandsThemBack) {
    game::PlayerStatSaveData mine;
    mine.PlayerAttack = 13;
    mine.PlayerHealth = 21;
    mine.PlayerMana = 8;
    mine.PlayerTotalStats = 64;
    ASSERT_TRUE(SaveLoad<game::PlayerStatSaveData>::Save(mine, Folder::PERSISTENT_DATA_FOLDER, File::PLAYER_STAT_DATA));
    game::CourseTEMPData run;
    run.sessionType = TypeOfPlay::JUST_BATTLE;
    ASSERT_TRUE(SaveLoad<game::CourseTEMPData>::Save(run, Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP));
    ASSERT_TRUE(SaveLoad<game::GameManagerSaveLoad>::Save({true, "1.030r"}, Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA));
    Load();
    game::PlayerStatManager* stats = game::PlayerStatManager::Instance();
    EXPECT_EQ(stats->GetAttackStat(), 13);
    EXPECT_EQ(stats->GetHealthStat(), 21);
    EXPECT_EQ(stats->GetManaStat(), 8);
    EXPECT_EQ(stats->GetCurrentTotalStats(), 64) << "the caddies' share is of the player's own total";

    // The run's record carries them to the report, which gives them back to the town.
    game::EventManager::TriggerEvent(E::GOLF_SCENE_LOADING);
    Step();
    const auto record = SaveLoad<game::BattleMangerSaveLoad>::Load(Folder::TEMP_DATA_FOLDER, File::BATTLE_SAVE_DATA);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->playerAttackStats, 13);
    EXPECT_EQ(record->playerHealthStats, 21);
    EXPECT_EQ(record->playerManaStats, 8);
    // Read again from the store, not from the object saved above, to show that the file itself
    // kept its total of 64.
    const auto kept = SaveLoad<game::PlayerStatSaveData>::Load(Folder::PERSISTENT_DATA_FOLDER, File::PLAYER_STAT_DATA);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->PlayerTotalStats, 64) << "the golf scene only reads the player's record";
}

TEST_F(GolfSceneFlow, ABattlesOnlyRunFightsParMinusOneBattlesThenTheHoleBattle) {
    StartRun(TypeOfPlay::JUST_BATTLE);
    gm->BattleManagerRef->playerControlsParty = false;
    Heard* swaps = Listen(E::GAME_TRANSITION);
    // Read while hole one is still current, because the call follows the current hole.
    const int par = cs->CurrentHolePar();
    // A long budget, as a whole hole of fights has to play out. The trace of swaps tells how far a
    // stuck run got.
    ASSERT_TRUE(RunUntil([&] { return cs->holes[0]->completed; }, 600.0f)) << "swaps so far: " << swaps->count;
    // Each battle counts as one stroke: on a par 3, two battles and then the hole battle give a
    // score of 3.
    EXPECT_EQ(static_cast<int>(cs->holes[0]->actualScore), par);
    // Each battle is one swap there and one back; nothing is putted.
    EXPECT_GE(swaps->count, 2 * par - 1);
    ASSERT_TRUE(RunUntil([&] { return static_cast<int>(cs->currentHole) == 1; }, 10.0f)) << "the next hole follows by itself";
    EXPECT_EQ(cs->holes[0]->holeParStatusFlag, 2);
}

TEST_F(GolfSceneFlow, AnInterruptedHoleResumesWhereItWasLeft) {
    StartRun(TypeOfPlay::JUST_GOLF);
    UiDriver ui(world());
    SkipPreview(ui);
    Heard* stops = Listen(E::GOLF_BALL_STOP);
    Heard* holed = Listen(E::GOLF_FINISH_HOLE);
    Putt(ui, 0.15f);
    ASSERT_TRUE(RestsOrDrops(stops, holed));
    ASSERT_TRUE(RunUntil([&] { return putt->canShoot; }, 5.0f));
    // Taken after the putt is armed again, so this is the place where the ball has settled. It is
    // a copy, and outlives the scene it came from.
    const Vector3 rest = BallAt();

    engine().SendApplicationPause(true);  // the app is sent away, and the scene saves
    engine().SendApplicationPause(false);
    // Load and not StartRun, which would write a fresh run over the one just saved.
    Load();  // as when the killed app is started again
    // No preview is skipped here: a resumed hole is expected to come straight back to PRE_SHOT,
    // without its fly-over.
    StepFrames(30);
    EXPECT_EQ(static_cast<int>(cs->currentHole), 0);
    EXPECT_EQ(ball->shotCount, 1);
    EXPECT_EQ(ball->golfStatusFlag, Status::PRE_SHOT);
    // The fixture's ball is now the one of the new scene. A small distance is allowed, since the
    // ball may settle again after being put back.
    EXPECT_LT((BallAt() - rest).magnitude(), 0.3f);
    EXPECT_TRUE(putt->canShoot);
}

TEST_F(GolfSceneFlow, TheLookAtHoleButtonGlidesTheCameraBehindTheBall) {
    StartRun(TypeOfPlay::JUST_GOLF);
    UiDriver ui(world());
    SkipPreview(ui);
    // Gives the glide some distance to cover; a camera already in place would pass without moving.
    ui.Drag({300, 1200}, {700, 1200}, 6);  // the camera turned aside
    StepFrames(5);
    // Set by hand so that the button can be brought up at once, without playing on until the game
    // allows it.
    ball->canLook = true;
    cs->ActivateLookAtHole();
    Step();
    ASSERT_TRUE(ui.Click(cs->lookAtHoleButton.get()));
    // A glide that did not start would pass this wait at once, and is caught by the position check
    // that follows.
    ASSERT_TRUE(RunUntil([&] { return !cs->lerpingCamera; }, 10.0f));
    EXPECT_LT((engine::Camera::main()->transform()->position() - cs->holeCamPos).magnitude(), 0.2f)
        << "the glide runs to its end instead of stopping at its first frame";
}

// Opens the view from above, checks that the putting controls are cut off, then pans, zooms and
// closes it. The camera's earlier place and direction are kept to compare at the end.
TEST_F(GolfSceneFlow, ThePanViewLooksDownOnTheBallPansAndZoomsAndGivesTheCameraBack) {
    StartRun(TypeOfPlay::JUST_GOLF);
    UiDriver ui(world());
    SkipPreview(ui);
    EXPECT_EQ(ui.FindButtonWithText("Pan view"), nullptr) << "hidden while Look at hole is";
    ball->canLook = true;
    cs->ActivateLookAtHole();
    StepFrames(3);
    engine::Transform* cam = engine::Camera::main()->transform();
    // Copies, taken before the switch is pressed, since the pan view moves this same camera.
    const Vector3 oldPos = cam->position();
    const engine::Quaternion oldRot = cam->rotation();
    engine::GameObject* toggle = ui.FindButtonWithText("Pan view");
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(ui.Click(toggle));
    ASSERT_TRUE(putt->CameraPanObj && putt->CameraPanObj->activeInHierarchy());
    auto* pan = putt->CameraPanObj->GetComponent<game::GolfCameraPan>();
    ASSERT_NE(pan, nullptr);
    EXPECT_LT((cam->forward() - Vector3{0, -1, 0}).magnitude(), 1e-3f) << "straight down";
    EXPECT_NEAR(cam->position().x, BallAt().x, 0.05f);
    EXPECT_NEAR(cam->position().z, BallAt().z, 0.05f);
    // At the first zoom the camera is 4.5 above the floor it found, not above the ball.
    EXPECT_NEAR(cam->position().y, pan->lastYIntersection + 4.5f, 0.05f);
    EXPECT_LT(pan->lastYIntersection, BallAt().y) << "the floor under the ball was found";

    // Neither a camera drag nor a power drag reaches the putt while panning.
    const Vector3 before = cam->position();
    const int shots = ball->shotCount;
    // Outside the pan view a drag like this turns the camera, and the one after it, 468 along the
    // power track, would take a shot.
    ui.Drag({540, 1500}, {900, 1500}, 6);
    Putt(ui, 0.6f);
    StepFrames(5);
    EXPECT_LT((cam->position() - before).magnitude(), 1e-3f);
    EXPECT_EQ(ball->golfStatusFlag, Status::PRE_SHOT);
    EXPECT_EQ(ball->shotCount, shots);

    // The joystick held full right pans 0.25 a frame along the camera's right at the first zoom.
    engine::GameObject* stick = pan->joystick->gameObject();
    engine::Vector3 c[4];
    dynamic_cast<engine::RectTransform*>(stick->transform())->GetWorldCorners(c);
    const Vector2 centre = UiDriver::ScreenCentre(stick);
    ui.Press(centre);
    // The middle of the stick's right edge, as far as the handle goes to the right without any
    // upward part.
    ui.MoveTo({c[2].x, centre.y});
    EXPECT_NEAR(pan->joystick->Horizontal(), 1.0f, 1e-3f);
    const Vector3 from = cam->position();
    StepFrames(4);
    Vector3 moved = cam->position() - from;
    moved.y = 0.0f;
    // Four frames at 0.25 make 1.0. The part along the camera's right and the whole length are
    // both checked, so that equal values also rule out a drift in the other direction.
    EXPECT_NEAR(Vector3::Dot(moved, cam->right()), 4 * 0.25f, 0.02f);
    EXPECT_NEAR(moved.magnitude(), 4 * 0.25f, 0.02f);
    // Let go before zooming, or the stick would keep on panning.
    ui.Release();

    // The zoom slider at its top puts the camera 22.5 above the floor.
    engine::GameObject* zoom = pan->sldr->gameObject();
    dynamic_cast<engine::RectTransform*>(zoom->transform())->GetWorldCorners(c);
    // Ends 40 above the slider's top edge, so that the value is held at its maximum of 3 and does
    // not hang on where the finger stops.
    ui.Drag(UiDriver::ScreenCentre(zoom), {UiDriver::ScreenCentre(zoom).x, c[2].y + 40.0f});
    EXPECT_EQ(pan->sldr->value(), 3.0f);
    EXPECT_NEAR(cam->position().y, pan->lastYIntersection + 22.5f, 0.05f);

    ASSERT_TRUE(ui.Click(toggle));
    EXPECT_FALSE(putt->CameraPanObj->activeSelf());
    EXPECT_LT((cam->position() - oldPos).magnitude(), 0.05f);
    // The stored rotation applied to the forward axis gives the old view direction, so the turn is
    // checked as well as the place.
    EXPECT_LT((cam->forward() - oldRot * Vector3{0, 0, 1}).magnitude(), 0.01f);
    EXPECT_TRUE(ui.Reaches(cs->lookAtHoleButton.get())) << "Look at hole takes touches again";
}

TEST_F(GolfSceneFlow, ReturningHomeStoresTheRunAsOverAndLoadsTheTown) {
    StartRun(TypeOfPlay::GOLF_AND_BATTLE);
    UiDriver ui(world());
    SkipPreview(ui);
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Home")));
    // SkipPreview has already answered the age question, so this "Yes" belongs to the return-home
    // window.
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Yes")));
    // Read before the town is awaited: the run must be stored as over by the time the answer is
    // given, not only after the scene has changed.
    auto stored = SaveLoad<game::GameManagerSaveLoad>::Load(Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->hasActiveSession);
    EXPECT_TRUE(RunUntil([&] { return engine().scenes().activeSceneName() == "HomeTownScene"; }, 10.0f));
}

}  // namespace

// Fills the card with wide figures and, for each window shape, checks two things: that the card is
// on the screen, and that its texts fit both their own boxes and the card.
TEST_F(GolfSceneFlow, TheScorecardFitsItsPanelAtEveryWindowShape) {
    struct Shape {
        int w, h;
    };
    // Portrait as on a phone, a landscape desktop window, and a tall narrow one.
    for (Shape s : {Shape{1080, 1920}, Shape{1200, 800}, Shape{400, 1200}, Shape{800, 600}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        // Set before StartRun, so that the scene is built and laid out for this shape.
        engine::Application::SetScreen(s.w, s.h, 60);
        StartRun(TypeOfPlay::JUST_GOLF);
        // The widest figures a run can show.
        for (auto& t : cs->scoreCardUI->HoleParsText) t->SetText("5");
        // Two digits inside a colour tag. The tag is not drawn, so only the "12" takes up width.
        for (auto& t : cs->scoreCardUI->HoleScoreText) t->SetText("<color=red>12</color>");
        cs->scoreCardUI->TotalParScore->SetText("108");
        // 18 holes at 12 strokes make 216.
        cs->scoreCardUI->TotalPlayerScore->SetText("<color=red>216</color>");
        cs->scoreCardUI->gameObject()->SetActive(true);
        // Gives the layout a frame to take in the new texts before anything is measured.
        Step();
        auto* card = dynamic_cast<engine::RectTransform*>(cs->scoreCardUI->transform());
        engine::Vector3 corners[4];
        card->GetWorldCorners(corners);
        EXPECT_GE(corners[0].x, 0.0f);
        EXPECT_LE(corners[2].x, static_cast<float>(s.w));
        EXPECT_GE(corners[0].y, 0.0f);
        EXPECT_LE(corners[2].y, static_cast<float>(s.h));
        int texts = 0;
        for (auto* t : card->gameObject()->GetComponentsInChildren<engine::Text>()) {
            ++texts;
            auto* rt = dynamic_cast<engine::RectTransform*>(t->transform());
            engine::Rect r = rt->rect();
            engine::Rect b = t->textBounds();
            // An empty text has nothing that could stick out. It is still counted above, so the
            // total at the end covers it.
            if (t->GetParsedText().empty()) continue;
            // The drawn text against its own box, both in the box's local space, with half a unit
            // of slack for rounding. The corner checks after it compare that box with the card in
            // world space.
            EXPECT_GE(b.x, r.x - 0.5f) << t->gameObject()->name();
            EXPECT_LE(b.x + b.width, r.x + r.width + 0.5f) << t->gameObject()->name();
            EXPECT_GE(b.y, r.y - 0.5f) << t->gameObject()->name();
            EXPECT_LE(b.y + b.height, r.y + r.height + 0.5f) << t->gameObject()->name();
            engine::Vector3 tc[4];
            rt->GetWorldCorners(tc);
            EXPECT_GE(tc[0].x, corners[0].x - 0.5f) << t->gameObject()->name();
            EXPECT_LE(tc[2].x, corners[2].x + 0.5f) << t->gameObject()->name();
            EXPECT_GE(tc[0].y, corners[0].y - 0.5f) << t->gameObject()->name();
            EXPECT_LE(tc[2].y, corners[2].y + 0.5f) << t->gameObject()->name();
        }
        // More than 54 texts must have been visited, so that an empty or half-built card cannot
        // pass just because nothing was measured.
        EXPECT_GT(texts, 18 * 3);
    }
}

TEST_F(GolfSceneFlow, TheCornerButtonsLeaveTheAbilityBarsLinesClear) {
    StartRun(TypeOfPlay::JUST_GOLF);
    game::BallAbilityManager* bar = putt->bam.get();
    ASSERT_TRUE(bar && bar->BallAbilityName && bar->BallAbilityShotCount);
    // No ability is equipped here, so the bar and its two lines are shown and filled by hand,
    // together with the buttons that could cover them.
    bar->gameObject()->SetActive(true);
    bar->BallAbilityName->SetText("Jump Putt");
    bar->BallAbilityShotCount->SetText("2 shots left");
    cs->MulliganButton->SetActive(true);
    cs->lookAtHoleButton->SetActive(true);
    Step();
    auto box = [](engine::GameObject* go) {
        engine::Vector3 c[4];
        dynamic_cast<engine::RectTransform*>(go->transform())->GetWorldCorners(c);
        // Turns two opposite corners into a position and a size: (10, 20) and (110, 70) become x
        // 10, y 20, width 100, height 50.
        return engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    };
    for (engine::GameObject* button : {cs->MulliganButton.get(), cs->lookAtHoleButton.get()})
        for (engine::Text* line : {bar->BallAbilityName.get(), bar->BallAbilityShotCount.get()}) {
            // Two buttons against two lines, four pairs in all. A touch of any pair fails with
            // both names.
            const engine::Rect a = box(button), b = box(line->gameObject());
            EXPECT_FALSE(a.Overlaps(b)) << button->name() << " covers " << line->gameObject()->name();
        }
}

// The last hole's scorecard and the course-complete panel show together: the panel leaves the
// card readable, at every window shape.
TEST_F(GolfSceneFlow, TheCourseCompletePanelLeavesTheLastScorecardClear) {
    auto box = [](engine::GameObject* go) {
        engine::Vector3 c[4];
        dynamic_cast<engine::RectTransform*>(go->transform())->GetWorldCorners(c);
        return engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    };
    for (auto [w, h] : {std::pair{1080, 1920}, {1200, 800}, {400, 1200}, {800, 600}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // As above, the shape is set first and the scene loaded anew, so each pass measures a
        // fresh layout.
        engine::Application::SetScreen(w, h, 60);
        StartRun(TypeOfPlay::JUST_GOLF);
        cs->scoreCardUI->gameObject()->SetActive(true);
        // Opened directly, without playing to the last hole; only the placing of the two panels
        // matters here.
        cs->winnerPanel->SetActive(true);
        Step();
        const engine::Rect card = box(cs->scoreCardUI->gameObject()), panel = box(cs->winnerPanel.get());
        EXPECT_FALSE(card.Overlaps(panel));
        // The panel must not make room for the card by sliding off the bottom of the screen.
        EXPECT_GE(panel.y, 0.0f);
    }
}

TEST_F(GolfSceneFlow, TheAbilitiesHaveTheirControlsOnTheGolfScreen) {
    StartRun(TypeOfPlay::JUST_GOLF);
    UiDriver ui(world());
    SkipPreview(ui);
    auto* abilities = putt->GetComponent<game::PuttingAbilities>();
    ASSERT_NE(abilities, nullptr);
    ASSERT_TRUE(abilities->genericButtonPress && abilities->genericPressPrompt && abilities->timeRemainingForAbility);
    ASSERT_TRUE(abilities->jumpPuttAngle && abilities->JumpPuttPlusToggleCamera);
    EXPECT_FALSE(abilities->genericButtonPress->gameObject()->activeSelf()) << "hidden until an ability asks for it";
    EXPECT_FALSE(abilities->timeRemainingForAbility->gameObject()->activeSelf());
    // The countdown line reads clear of the buttons along the top.
    auto box = [](engine::GameObject* go) {
        engine::Vector3 c[4];
        dynamic_cast<engine::RectTransform*>(go->transform())->GetWorldCorners(c);
        return engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    };
    for (const char* name : {"Home", "Items"}) {
        engine::GameObject* button = ui.FindButtonWithText(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(box(button).Overlaps(box(abilities->timeRemainingForAbility->gameObject()))) << name;
    }
    // The angle picker turns through the jump putt's angles as it is pressed.
    engine::GameObject* picker = abilities->jumpPuttAngle->gameObject()->parent();
    // The label sits inside the picker, and the parent is what takes the press.
    ASSERT_NE(picker, nullptr);
    picker->SetActive(true);
    Step();
    ASSERT_TRUE(ui.Click(picker));
    EXPECT_EQ(abilities->jumpPuttAngle->text(), "Current Angle: 80º");
    EXPECT_FLOAT_EQ(putt->arcValue, 2.7f);
    // The tap of the smash and float putts takes a touch anywhere over the course.
    bool tapped = false;
    // The listener holds a reference to a local variable, so the button must not be pressed after
    // this test has returned.
    abilities->genericButtonPress->onClick.AddListener([&] { tapped = true; });
    abilities->genericButtonPress->gameObject()->SetActive(true);
    Step();
    // A plain tap at a spot over the course, not a click aimed at the button, so it shows that the
    // button's area reaches this far.
    ui.Tap({300, 1000});
    EXPECT_TRUE(tapped);
}

TEST_F(GolfSceneFlow, ASpeedBoostOfTheRunIsOfferedByTheBattleScreensButton) {
    // The first course at mastery level 3 widens the speeds by 0.5; no potion running adds 1.
    game::CourseCompletionSaveLoadData mastery;
    mastery.IndividualCourseCompletion = {0, 0, 0, 0, 3, 0, 0};
    // Stored before StartRun, as the speeds are worked out from it when the scene loads.
    ASSERT_TRUE(SaveLoad<game::CourseCompletionSaveLoadData>::Save(mastery, Folder::PERSISTENT_DATA_FOLDER, File::COURSE_CADDIE_PROGRESS));
    StartRun(TypeOfPlay::GOLF_AND_BATTLE);
    auto* boosts = game::XPGoldDropBoostManager::Instance();
    // The slowest speed is 1 and the fastest 1 + 0.5 + 1 = 2.5. The middle one lies halfway
    // between them, at 1.75.
    EXPECT_EQ(boosts->BattleSpeeds, (std::vector<float>{1.0f, 1.75f, 2.5f}));
    gm->BattleManagerRef->playerControlsParty = false;
    UiDriver ui(world());
    SkipPreview(ui);
    Heard* stops = Listen(E::GOLF_BALL_STOP);
    Heard* holed = Listen(E::GOLF_FINISH_HOLE);
    Putt(ui, 0.15f);
    ASSERT_TRUE(RestsOrDrops(stops, holed));
    // Also waits for the swap to end, so that the battle screen is fully up before its button is
    // pressed.
    ASSERT_TRUE(RunUntil([&] { return gm->BattleUI->activeSelf() && !gm->Swapping(); }, 3.0f));
    engine::GameObject* button = ui.Find("Battle/Battle Canvas/Battle Speed");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(ui.TextOf(button), "2.5x") << "the fastest speed is selected";
    ASSERT_TRUE(ui.Click(button)) << "the speed can be changed while the party plays itself";
    // The button steps upwards and wraps round: from 2.5 to 1, then 1.75, then 2.5 again. Three
    // presses go through the full circle.
    EXPECT_EQ(ui.TextOf(button), "1x");
    EXPECT_FLOAT_EQ(boosts->GetBattleSpeedMultiplier(), 0.75f);
    ASSERT_TRUE(ui.Click(button));
    EXPECT_FLOAT_EQ(boosts->GetBattleSpeedIncrease(), 1.75f);
    ASSERT_TRUE(ui.Click(button));
    EXPECT_EQ(ui.TextOf(button), "2.5x");
}

TEST_F(GolfSceneFlow, AnAimedJumpPuttHoldsTheGolfButtonsUntilItsShot) {
    // Jump putt with its camera upgrade, and smash putt beside it.
    Equip(0, 0, 0);
    // Called before StartRun like the line above, so that both abilities are in the stored run.
    // This one has no upgrade.
    Equip(1, 1);
    StartRun(TypeOfPlay::JUST_GOLF);
    UiDriver ui(world());
    SkipPreview(ui);
    auto* abilities = putt->GetComponent<game::PuttingAbilities>();
    ASSERT_EQ(abilities->GolfButtons.size(), 3u) << "Mulligan, Look at hole and the pan view's switch";
    EXPECT_TRUE(abilities->obstacleTriggerChecker) << "the probe that counts what a ghost putt passes";
    engine::GameObject* mulligan = cs->MulliganButton.get();
    ASSERT_TRUE(mulligan && mulligan->activeInHierarchy());
    ASSERT_TRUE(ui.Reaches(mulligan));
    ASSERT_EQ(ball->ballAbility.size(), 2u);

    // Each entry of the bar shows its ability's own picture, and the window asks for it by name.
    const std::string list = "Golf/Golf Canvas/Golf UI/Ability Bar/Entries/List/";
    const auto* jumpIcon = ui.Find(list + "Ability 0")->GetComponent<engine::Image>();
    const auto* smashIcon = ui.Find(list + "Ability 1")->GetComponent<engine::Image>();
    EXPECT_EQ(jumpIcon->sprite(), game::ItemPictures::For({"ability_jump_putt", engine::Color::white(), ""}, game::PictureSlot::BALL_ABILITY));
    EXPECT_EQ(smashIcon->sprite(), game::ItemPictures::For({"ability_smash_putt", engine::Color::white(), ""}, game::PictureSlot::BALL_ABILITY));
    // A press on the entry only opens the question; the ability is taken up when "Use" is pressed.
    ASSERT_TRUE(ui.Click(list + "Ability 0"));
    EXPECT_NE(ui.FindByText("Use Jump Putt?"), nullptr);
    EXPECT_NE(ui.FindByText("The ball hops over what stands in its way."), nullptr);
    ASSERT_TRUE(ui.Click("Golf/Golf Canvas/Golf UI/Confirm Ability/Box/Use"));
    Step();

    // Aimed: the camera button shows, and the golf buttons look faded and take no touch.
    EXPECT_TRUE(abilities->JumpPuttPlusToggleCamera->activeSelf());
    EXPECT_FALSE(ui.Reaches(mulligan));
    EXPECT_TRUE(ui.Reaches(abilities->JumpPuttPlusToggleCamera.get()));
    // A bare tap at the button's place, as a finger would do it. What lies there must not pass it
    // on to the Mulligan.
    ui.Tap(UiDriver::ScreenCentre(mulligan));
    EXPECT_FALSE(cs->hasUsedMulligan) << "a tap on the faded Mulligan buys nothing";
    EXPECT_LT(engine::CanvasGroup::AlphaOf(mulligan), 1.0f);

    Heard* stops = Listen(E::GOLF_BALL_STOP);
    Heard* holed = Listen(E::GOLF_FINISH_HOLE);
    Putt(ui, 0.15f);
    // Checked right after the shot, before the ball rests: it is the shot that gives the buttons
    // their touches back.
    for (const auto& image : abilities->GolfButtons) EXPECT_TRUE(image->raycastTarget) << image->gameObject()->name();
    EXPECT_FALSE(abilities->JumpPuttPlusToggleCamera->activeSelf());
    ASSERT_TRUE(RestsOrDrops(stops, holed));
    // If the jump happened to go in, there is no next putt on this hole to look at, so the test
    // ends here with what it has checked.
    if (holed->count > 0) return;
    ASSERT_TRUE(RunUntil([&] { return putt->canShoot; }, 5.0f));
    // One more frame after the putt is armed, so that the buttons have taken on their new state
    // before they are tested.
    Step();
    EXPECT_TRUE(ui.Reaches(mulligan)) << "the next putt may be taken back again";
    EXPECT_FLOAT_EQ(engine::CanvasGroup::AlphaOf(mulligan), 1.0f);
}
