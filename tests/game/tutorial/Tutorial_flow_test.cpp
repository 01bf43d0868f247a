// A first launch plays the tutorial as a player would, every tap through the event system: the
// creator, the town tutorial's first section, the golf tutorial's camera drag, putt and fight,
// back to the town tutorial and on into the town. A quit part-way resumes at the saved section.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/battle/BattleManager.h"
#include "game/core/GameColors.h"
#include "game/persistence/CloudSaveAdapter.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/TutorialSaveData.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/scenes/SceneList.h"
#include "game/progression/XPLoadingBarUI.h"
#include "game/town/AfterActionReportUI.h"
#include "game/town/CaddieShackScript.h"
#include "game/caddies/CaddieObject.h"
#include "game/town/DragAndDropCaddies.h"
#include "game/tutorial/TutorialManagerScript.h"
#include "game/tutorial/TutorialFixerScript.h"
#include "game/ui/SceneWidgets.h"
#include "tests/game/town/TownContent.h"
#include "tests/game/tutorial/TutorialScreenChecks.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LocalServicesScope.h"
#include "tests/support/UiDriver.h"

using namespace game;

namespace {

// Every direct read or write of the tutorial record in these tests goes through this folder and
// file name, so the checks look at the saved data and not at a manager's memory.
constexpr auto P = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;
constexpr auto RECORD = SaveLoadFileNames::TUTORIAL_PROGRESS_DATA;

// Each test starts with the town content, a 1080 by 1920 screen, local services and all game
// scenes registered. The helpers then carry a new player forward, so a test body begins at the
// point it cares about.
class TutorialFlow : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The content path is process-wide, so the old one is kept here and put back in TearDown
        // for the tests that follow.
        oldContent_ = engine::Application::contentPath();
        engine::Application::SetContentPath(town_test::ContentDir().string());
        // The fixed size gives the literal tap positions their meaning: {540, 960} is the middle
        // of the screen.
        engine::Application::SetScreen(1080, 1920, 60);
        // The adapter is reset both here and in TearDown, so that its state does not pass from one
        // test to another.
        CloudSaveAdapter::Reset();
        services_ = std::make_unique<testing_support::LocalServicesScope>(engine::Application::persistentDataPath());
        RegisterScenes(engine().scenes());
    }
    void TearDown() override {
        // The base goes down first, while the local services and the town content are still in
        // place for whatever the engine's shutdown touches.
        EngineTest::TearDown();
        services_.reset();
        CloudSaveAdapter::Reset();
        engine::Application::SetContentPath(oldContent_);
    }
    std::string Scene() { return engine().scenes().activeSceneName(); }
    // Steps the world until `done` holds, and returns false if the time runs out first. `done` is
    // evaluated again and again, so it should only read state.
    template <class F> bool RunUntil(F done, double seconds = 20.0) { return testing_support::StepUntil(world(), done, seconds); }
    /// Waits for `name` and its tutorial manager's first step.
    TutorialManagerScript* ReachTutorialScene(const std::string& name) {
        TutorialManagerScript* manager = nullptr;
        const bool reached = RunUntil([&] {
            // The manager is looked up only while the wanted scene is active and is looked up
            // afresh at every poll, so a manager from the scene being left is not handed back.
            manager = Scene() == name ? engine::Object::FindObjectOfType<TutorialManagerScript>() : nullptr;
            return manager != nullptr;
        });
        // Three more frames give the manager time to show its first step. After a timeout they are
        // skipped and the caller gets null.
        if (reached) StepFrames(3);
        return reached ? manager : nullptr;
    }
    /// Makes a character from an empty folder; the title then opens the town tutorial.
    void NewGame() {
        // With no character saved, the splash screen leads to the creator. A failed ASSERT leaves
        // only this helper; callers then stop at their own check that the tutorial scene arrived.
        engine().scenes().LoadSceneNow("SplashScreen");
        ASSERT_TRUE(RunUntil([&] { return Scene() == "CharacterCreatorScene"; })) << Scene();
        StepFrames(5);
        testing_support::UiDriver ui(world());
        ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Continue")));
    }
    /// The text box's text, or "" while it is hidden.
    std::string StepText(testing_support::UiDriver& ui) {
        engine::GameObject* box = ui.Find("Tutorial Canvas/Tutorial Text");
        return box && box->activeInHierarchy() ? ui.TextOf(box) : "";
    }
    // Section first, then the step within it. Both count from zero, so {1, 4} is the fifth step of
    // the second section.
    static std::pair<int, int> Where(const TutorialManagerScript* m) { return {m->currentTutorialSection, m->currenTutorialSectionIndex}; }

    /// From an empty folder into the golf tutorial: the creator, then the town tutorial's first
    /// section tapped through.
    void PlayToTheGolfTutorial(TutorialManagerScript*& golf) {
        // The manager comes back through the reference because gtest's ASSERT macros need a
        // function returning void. Callers wrap the call in ASSERT_NO_FATAL_FAILURE, after which
        // `golf` is not null.
        NewGame();
        TutorialManagerScript* town = ReachTutorialScene("HomeTownTutorial");
        ASSERT_TRUE(town) << Scene();
        testing_support::UiDriver ui(world());
        EXPECT_EQ(Where(town), std::make_pair(0, 0));
        EXPECT_NE(StepText(ui).find("Welcome to Fairlune"), std::string::npos) << StepText(ui);
        StepFrames(2);
        tutorial_test::ExpectStepClearOfLabels(ui, *town);

        // Any tap moves past the greeting; then only the golf cart counts.
        ui.Tap({540.0f, 960.0f});
        ASSERT_EQ(Where(town), std::make_pair(0, 1));
        engine::GameObject* arrow = ui.Find("Tutorial Canvas/Tutorial Arrow");
        ASSERT_TRUE(arrow && arrow->activeInHierarchy()) << "the arrow points at the cart";
        tutorial_test::ExpectStepClearOfLabels(ui, *town);
        engine::GameObject* cart = ui.Find("Town Canvas/Town View/Town Content/Golf Cart");
        ASSERT_TRUE(cart);
        // The topmost hit over the cart is the catcher and not the cart itself, so it is the
        // tutorial that decides whether a tap counts. The two taps below try both answers: beside
        // the cart, then on it.
        EXPECT_EQ(ui.HitAt(testing_support::UiDriver::ScreenCentre(cart))->name(), "Catch All Clicks") << "the catcher takes every tap";
        ui.Tap({1000.0f, 1800.0f});
        EXPECT_EQ(Where(town), std::make_pair(0, 1)) << "a tap beside the cart does nothing";
        ui.Tap(testing_support::UiDriver::ScreenCentre(cart));
        // One tap takes the step from 1 to 3. Step 2 passes without input, which is why this polls
        // instead of checking straight after the tap.
        ASSERT_TRUE(RunUntil([&] { return Where(town) == std::make_pair(0, 3); })) << "the map opens: " << town->currenTutorialSectionIndex;
        engine::GameObject* play = ui.Find("Town Canvas/Course Selection/Panel/Course Map/Course Select/Play");
        ASSERT_TRUE(play && play->activeInHierarchy());
        StepFrames(10);
        tutorial_test::ExpectStepClearOfLabels(ui, *town);
        ui.Tap(testing_support::UiDriver::ScreenCentre(play));

        golf = ReachTutorialScene("GolfTutorialScene");
        ASSERT_TRUE(golf) << Scene();
    }

    std::unique_ptr<testing_support::LocalServicesScope> services_;
    std::string oldContent_;
};

TEST_F(TutorialFlow, AFirstLaunchPlaysTheTutorialThroughToTheTown) {
    TutorialManagerScript* golf = nullptr;
    ASSERT_NO_FATAL_FAILURE(PlayToTheGolfTutorial(golf));
    // The record is read back from the save folder. Its section 1 is the same one the golf manager
    // starts in, at step 0.
    auto handedOver = SaveLoad<TutorialSaveData>::Load(P, RECORD);
    ASSERT_TRUE(handedOver);
    EXPECT_EQ(handedOver->lastSection, 1);
    EXPECT_EQ(handedOver->tutorialSceneName, "GolfTutorialScene");
    EXPECT_EQ(Where(golf), std::make_pair(1, 0));
    // The test taps nothing during the fight, so the party must act without the player. Left true,
    // the wait for step 6 below would depend on input that never comes.
    engine::Object::FindObjectOfType<BattleManager>(true)->playerControlsParty = false;

    testing_support::UiDriver putt(world());
    tutorial_test::ExpectStepClearOfLabels(putt, *golf);
    putt.Tap({540.0f, 960.0f});
    ASSERT_EQ(Where(golf), std::make_pair(1, 1));
    tutorial_test::ExpectStepClearOfLabels(putt, *golf);
    putt.Drag({300.0f, 900.0f}, {700.0f, 900.0f});
    ASSERT_EQ(Where(golf), std::make_pair(1, 2)) << "the camera drag is let through";
    tutorial_test::ExpectStepClearOfLabels(putt, *golf);
    // The putt is made with the real slider knob, so the drag has to start on the knob's own
    // centre. It ends 250 pixels to the right, in 25 moves of 10 pixels each.
    engine::GameObject* knob = putt.Find("Golf/Golf Canvas/Golf UI/Shot Controls/Power/Power Slider/Handle Area/Handle");
    ASSERT_TRUE(knob);
    const engine::Vector2 from = testing_support::UiDriver::ScreenCentre(knob);
    // In small moves, as a finger drags the knob along.
    putt.Drag(from, {from.x + 250.0f, from.y}, 25);
    ASSERT_TRUE(RunUntil([&] { return Where(golf) == std::make_pair(1, 3); }, 5.0)) << "the putt is let through";
    // The ball has to roll to a stop before step 4, hence the far longer limit than the 5 seconds
    // allowed for the stroke to register.
    ASSERT_TRUE(RunUntil([&] { return Where(golf) == std::make_pair(1, 4); }, 120.0)) << "a fight opens where the ball stops";
    StepFrames(2);
    tutorial_test::ExpectStepClearOfLabels(putt, *golf);
    putt.Tap({540.0f, 960.0f});
    // The tap above leaves step 4, and step 6 arrives only when the battle is over. Step 5 is not
    // checked, since it lasts as long as the fight does.
    ASSERT_TRUE(RunUntil([&] { return Where(golf) == std::make_pair(1, 6); }, 240.0)) << "the fight ends";
    engine::GameObject* home = putt.Find("Golf/Golf Canvas/Golf UI/Home");
    ASSERT_TRUE(home && home->activeInHierarchy());
    tutorial_test::ExpectStepClearOfLabels(putt, *golf);
    putt.Tap(testing_support::UiDriver::ScreenCentre(home));
    StepFrames(2);
    // Home does not leave at once: it opens a question, and the scene changes on "Yes". The two
    // frames before this let the question appear.
    ASSERT_TRUE(putt.Click(putt.FindButtonWithText("Yes")));

    TutorialManagerScript* back = ReachTutorialScene("HomeTownTutorial");
    ASSERT_TRUE(back) << Scene();
    // The town tutorial goes on at section 2. Section 0 was played here before the golf scene, and
    // section 1 was the golf scene's own.
    EXPECT_EQ(Where(back), std::make_pair(2, 0));
    // Home asked first, so the hand-over's record was saved on the answer: still a first run.
    EXPECT_FALSE(back->tutorialIsCompleted);
    EXPECT_FALSE(back->ExitTutorialButton->gameObject()->activeSelf()) << "a first run offers no exit";
    testing_support::UiDriver tour(world());
    StepFrames(2);
    tutorial_test::ExpectStepClearOfLabels(tour, *back);
    tour.Tap({540.0f, 960.0f});
    // The run's report covers the town, so it is closed before the clubhouse is shown.
    engine::GameObject* report = tour.Find("Town Canvas/After Action Report");
    ASSERT_TRUE(report && report->activeInHierarchy());
    // Its cards show the party that played the tutorial's run.
    auto* cards = engine::Object::FindObjectOfType<AfterActionXPScript>();
    // The party has two members, so of the four cards the first is the player's, the second is
    // Cath's and the last two show their empty slots.
    ASSERT_TRUE(cards && cards->CaddieCards.size() == 4u);
    // From a new game's level to the one the lesson's fight reached, which the report applied.
    EXPECT_EQ(tour.TextOf(cards->CaddieCards[0]->OldNewLevel->gameObject()),
              AfterActionFriendlyXPCard::LevelText(1, PlayerInventoryManager::Instance()->GetPlayerLevel()));
    EXPECT_TRUE(cards->CaddieCards[0]->XPBar->gameObject()->activeSelf());
    EXPECT_EQ(tour.TextOf(cards->CaddieCards[1]->CaddieName->gameObject()), "Cath");
    EXPECT_FALSE(cards->CaddieCards[1]->XPBar->gameObject()->activeSelf()) << "no experience bar for the tutorial's caddie";
    EXPECT_TRUE(cards->CaddieCards[2]->EmptySlotObject->activeSelf());
    EXPECT_TRUE(cards->CaddieCards[3]->EmptySlotObject->activeSelf());
    tutorial_test::ExpectStepClearOfLabels(tour, *back);
    tour.Tap(testing_support::UiDriver::ScreenCentre(tour.Find("Town Canvas/After Action Report/Panel/Close")));
    // The tap at the middle of the screen left step 0, and closing the report leads to step 2. The
    // report must be gone by then, as the clubhouse underneath is tapped next.
    ASSERT_EQ(Where(back), std::make_pair(2, 2));
    EXPECT_FALSE(report->activeInHierarchy());
    StepFrames(10);
    tutorial_test::ExpectStepClearOfLabels(tour, *back);
    engine::GameObject* clubhouse = tour.Find("Town Canvas/Town View/Town Content/Clubhouse");
    tour.Tap(testing_support::UiDriver::ScreenCentre(clubhouse));
    // The clubhouse tap leads from step 2 to step 4 with no further input, so the test waits for
    // it as it did for the map.
    ASSERT_TRUE(RunUntil([&] { return Where(back) == std::make_pair(2, 4); }));
    StepFrames(10);
    // The clubhouse offers Cath alone; she is hired into the tutorial's party and shown in the
    // party panel.
    auto* shack = engine::Object::FindObjectOfType<CaddieShackScript>();
    ASSERT_TRUE(shack && shack->tutorialCaddie && shack->tutorialCaddieObject);
    engine::GameObject* cath = tour.Find("Town Canvas/Clubhouse/Panel/Floor/Pen/Tutorial Caddie");
    ASSERT_TRUE(cath && cath->activeInHierarchy());
    tutorial_test::ExpectStepClearOfLabels(tour, *back);
    // Read before the hire, so that the comparison after it shows whether any gold was spent.
    const int64_t gold = PlayerInventoryManager::Instance()->GetGold();
    tour.Tap(testing_support::UiDriver::ScreenCentre(cath));
    ASSERT_EQ(Where(back), std::make_pair(2, 5));
    EXPECT_EQ(shack->tempEntityObjectRef, shack->tutorialCaddieObject) << "her details open";
    StepFrames(2);
    tutorial_test::ExpectStepClearOfLabels(tour, *back);
    tour.Tap(testing_support::UiDriver::ScreenCentre(tour.Find("Town Canvas/Clubhouse/Panel/Caddie Details/Box/Hire Caddie")));
    ASSERT_EQ(Where(back), std::make_pair(2, 6));
    // Slot 1 of the lesson's party holds her, while `isOnTeam` stays false: the hire fills the
    // tutorial's party without marking her as a member of the player's own team.
    EXPECT_EQ(shack->FriendlyParty[1], static_cast<FriendlyObject*>(shack->tutorialCaddieObject));
    EXPECT_FALSE(shack->tutorialCaddieObject->isOnTeam);
    EXPECT_EQ(PlayerInventoryManager::Instance()->GetGold(), gold) << "the lesson's hire costs the player nothing";
    StepFrames(2);
    // The lookup uses the same path that found her before the hire, so an empty result means that
    // the figure has left the pen.
    EXPECT_FALSE(tour.Find("Town Canvas/Clubhouse/Panel/Floor/Pen/Tutorial Caddie")) << "her figure has gone into the party";
    tutorial_test::ExpectStepClearOfLabels(tour, *back);
    tour.Tap(testing_support::UiDriver::ScreenCentre(tour.Find("Town Canvas/Clubhouse/Panel/Party/Edit Party")));
    ASSERT_EQ(Where(back), std::make_pair(2, 7));
    ASSERT_TRUE(shack->FriendlyPartyMoreInfoUI->activeInHierarchy());
    // Panel entry 1 shows the same object as `FriendlyParty[1]`, so the two lists are expected to
    // agree slot by slot.
    EXPECT_EQ(shack->currentCaddieTeamUI[1]->tempObject, static_cast<FriendlyObject*>(shack->tutorialCaddieObject));
    StepFrames(2);
    tutorial_test::ExpectStepClearOfLabels(tour, *back);
    tour.Tap(testing_support::UiDriver::ScreenCentre(tour.Find("Town Canvas/Clubhouse/Panel/Party Panel/Box/Done")));
    ASSERT_EQ(Where(back), std::make_pair(2, 8));
    EXPECT_FALSE(shack->FriendlyPartyMoreInfoUI->activeSelf());
    StepFrames(2);
    tutorial_test::ExpectStepClearOfLabels(tour, *back);
    tour.Tap(testing_support::UiDriver::ScreenCentre(tour.Find("Town Canvas/Clubhouse/Panel/Close")));
    ASSERT_EQ(Where(back), std::make_pair(2, 9));
    StepFrames(2);
    tutorial_test::ExpectStepClearOfLabels(tour, *back);
    tour.Tap({540.0f, 960.0f});
    ASSERT_TRUE(RunUntil([&] { return Scene() == "HomeTownScene"; })) << Scene();
    // A finished tutorial leaves section 0 and the completed flag set. The replay test below
    // writes that same state by hand, and a start with it leads to the town.
    auto done = SaveLoad<TutorialSaveData>::Load(P, RECORD);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->lastSection, 0);
    EXPECT_TRUE(done->tutorialIsCompleted);
}

}  // namespace

// Loading the splash screen again stands in for closing and restarting the game within one
// process. The player gets to step 1 before that, so the return to step 0 shows that the record
// keeps the section but not the step.
TEST_F(TutorialFlow, AQuitAfterTheHandOverResumesInTheGolfTutorialAtItsSection) {
    TutorialManagerScript* golf = nullptr;
    ASSERT_NO_FATAL_FAILURE(PlayToTheGolfTutorial(golf));
    testing_support::UiDriver ui(world());
    ui.Tap({540.0f, 960.0f});
    ASSERT_EQ(Where(golf), std::make_pair(1, 1));

    // The golf tutorial does not save on pause; the next start reads the record the hand-over wrote.
    engine().scenes().LoadSceneNow("SplashScreen");
    // Waiting for the title first makes sure the golf scene found next is a newly loaded one and
    // not the one just left.
    ASSERT_TRUE(RunUntil([&] { return Scene() == "TitleScene"; })) << Scene();
    TutorialManagerScript* resumed = ReachTutorialScene("GolfTutorialScene");
    ASSERT_TRUE(resumed) << Scene();
    EXPECT_EQ(Where(resumed), std::make_pair(1, 0)) << "the section starts again from its first step";
    EXPECT_FALSE(resumed->tutorialIsCompleted);
}

// The replay panel is reached through the town's settings. The chosen section travels to the golf
// scene in the saved record, just as the hand-over does in a first run.
TEST_F(TutorialFlow, TheSettingsReplayAChosenSectionInItsTutorialScene) {
    NewGame();
    ASSERT_TRUE(ReachTutorialScene("HomeTownTutorial")) << Scene();
    // Writes the record of a finished tutorial, so the next start goes to the town without the
    // whole tutorial being played first.
    ASSERT_TRUE(SaveLoad<TutorialSaveData>::Save(TutorialSaveData{0, true, ""}, P, RECORD));
    engine().scenes().LoadSceneNow("SplashScreen");
    ASSERT_TRUE(RunUntil([&] { return Scene() == "HomeTownScene"; })) << Scene();
    StepFrames(5);
    testing_support::UiDriver ui(world());
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Tap anywhere to start")));
    // The settings button may exist before it can be pressed, so the wait is for a tap to reach it
    // and not merely for it to be found.
    ASSERT_TRUE(RunUntil([&] { return ui.Reaches(ui.Find("Town Canvas/Settings")); }));
    ASSERT_TRUE(ui.Click("Town Canvas/Settings"));
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Tutorials")));
    StepFrames(2);

    // Finds the button again on each call, so the colour is the current one after every click.
    auto colourOf = [&](const char* name) { return ui.FindButtonWithText(name)->GetComponent<engine::Image>()->color(); };
    EXPECT_EQ(colourOf("Boss Lore"), GameColors::SELECTED_TAB_GRAY) << "the panel opens on the lore entry";
    EXPECT_EQ(ui.TextOf("Overlay Canvas/Tutorial Replay/Box/Name"), "Boss Lore");
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Caddies in Battle")));
    EXPECT_EQ(colourOf("Boss Lore"), GameColors::UNSELECTED_TAB_GRAY);
    EXPECT_EQ(colourOf("Caddies in Battle"), GameColors::SELECTED_TAB_GRAY);
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Play tutorial")));
    ASSERT_TRUE(ui.Click("Overlay Canvas/Tutorial Replay/Confirm Replay/Box/Yes"));

    TutorialManagerScript* golf = ReachTutorialScene("GolfTutorialScene");
    ASSERT_TRUE(golf) << Scene();
    auto chosen = SaveLoad<TutorialSaveData>::Load(P, RECORD);
    ASSERT_TRUE(chosen);
    // "Caddies in Battle" is section 5, and the golf manager starts at {5, 0}. The completed flag
    // stays true through a replay, which is what sets it apart from a first run, where the exit
    // button is hidden.
    EXPECT_EQ(chosen->lastSection, 5);
    EXPECT_TRUE(chosen->tutorialIsCompleted);
    EXPECT_EQ(chosen->tutorialSceneName, "GolfTutorialScene");
    EXPECT_EQ(Where(golf), std::make_pair(5, 0));
    EXPECT_TRUE(golf->ExitTutorialButton->gameObject()->activeSelf()) << "a replay may be left at any time";
    StepFrames(2);
    tutorial_test::ExpectExitClearOfControls(*golf);
}
