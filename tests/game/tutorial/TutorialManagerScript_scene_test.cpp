/*
 * Checks how taps and signals move the tutorial manager through its steps and sections, and what
 * its record holds when a run ends, hands over or is loaded. A test fills AllTutorialData and then
 * calls Run, which activates the manager. Taps land on a full-screen catcher whose button calls
 * the manager, and the manager decides whether the control underneath is pressed. Signals arrive
 * as decimal text through the event manager. The outcome is read from the section and step
 * indexes, the press counters and the saved record.
 */
#include "game/tutorial/TutorialManagerScript.h"

#include <gtest/gtest.h>

#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/persistence/SaveLoad.h"
#include "game/ui/SceneWidgets.h"
#include "tests/support/UiDriver.h"

using namespace game;
namespace sw = game::scene_widgets;

namespace {

constexpr auto FOLDER = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;
constexpr auto FILE = SaveLoadFileNames::TUTORIAL_PROGRESS_DATA;

TutorialInfo TapStep(engine::Button* target = nullptr) {
    TutorialInfo step;
    // The cast is unchecked, so the button must sit on a RectTransform. Without a target the step
    // advances on a tap anywhere.
    if (target) step.TargetObject = static_cast<engine::RectTransform*>(target->transform());
    step.TutorialStepDescription = "Tap here.";
    return step;
}

// A step with neither target nor text: it waits for its signal, and taps do not move it on.
TutorialInfo SignalStep(TutorialEventParamaters signal) {
    TutorialInfo step;
    step.tutorialEvent = signal;
    return step;
}

// The end point decides after which section the run finishes. With GOLFING_BATTLE_INTRO, sections
// 0 and 1 play and a third one never starts.
TutorialSectionData Section(std::vector<TutorialInfo> steps, TutorialSections endPoint = TutorialSections::TOWN_INTRO) {
    TutorialSectionData section;
    section.Action = std::move(steps);
    section.tutorialSectionEndPoint = endPoint;
    return section;
}

/// Counts the save-everything signal of a scene change.
class SaveTally : public engine::Component {
public:
    int heard = 0;
    void OnEnable() override { EventManager::Listen(true, this, {{AllGameEvents::GOLF_SCENE_LOADING, &SaveTally::Heard}}); }
    // Must name the same event and handler as OnEnable, so that the subscription ends with the
    // component's active time.
    void OnDisable() override { EventManager::Listen(false, this, {{AllGameEvents::GOLF_SCENE_LOADING, &SaveTally::Heard}}); }
    void Heard(const EventPayload&) { ++heard; }
};

class TutorialManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // An empty scene under the town's name gives the end of a run something to load.
        world().AddScene("HomeTownScene", [](engine::Scene&) {});
        ui = std::make_unique<testing_support::UiDriver>(world());
        engine::GameObject::Create("Bus")->AddComponent<EventManager>();
        engine::GameObject* game = sw::OverlayCanvas("Game");
        play = sw::ButtonAt("Play", game, {0.5f, 0.5f}, {-300.0f, 0.0f}, [this] { ++playPresses; });
        // Counts presses although it is locked, so a test can prove that none got through.
        locked = sw::ButtonAt("Locked", game, {0.5f, 0.5f}, {300.0f, 0.0f}, [this] { ++lockedPresses; });
        locked->SetInteractable(false);

        tutorialCanvas = sw::OverlayCanvas("Tutorial", nullptr, 10);
        // Hidden at first, so a canvas that shows after Run was opened by the manager.
        tutorialCanvas->SetActive(false);
        managerObject = engine::GameObject::Create("TutorialManager");
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<TutorialManagerScript>();
        engine::GameObject* catcher = sw::FullPanel("Catch All Clicks", tutorialCanvas);
        // Fully transparent, yet it gives the catcher a graphic for taps to hit.
        sw::Fill(catcher, engine::Color(0, 0, 0, 0));
        auto* catchButton = catcher->AddComponent<engine::Button>();
        catchButton->onClick.AddListener([this] { manager->TutorialOnClickCallback(); });
        manager->CatchAllClicks = catchButton;
        manager->TutorialCanvas = tutorialCanvas->GetComponent<engine::GraphicRaycaster>();
    }
    // Call this after AllTutorialData is filled: the manager starts on what it finds there, and
    // with no sections it shows nothing.
    void Run() {
        managerObject->SetActive(true);
        Step();
    }
    void Signal(int value) { EventManager::TriggerEvent(AllGameEvents::TUTORIAL_PROGRESSION_EVENT, std::to_string(value)); }

    std::unique_ptr<testing_support::UiDriver> ui;
    engine::Button* play = nullptr;
    engine::Button* locked = nullptr;
    engine::GameObject* tutorialCanvas = nullptr;
    engine::GameObject* managerObject = nullptr;
    TutorialManagerScript* manager = nullptr;
    int playPresses = 0;
    int lockedPresses = 0;
};

TEST_F(TutorialManagerTest, OnlyATapOnTheInteractableTargetPressesItAndAdvances) {
    manager->AllTutorialData = {Section({TapStep(play), TapStep(locked), TapStep()}, TutorialSections::TOWN_INTRO)};
    Run();
    ASSERT_TRUE(tutorialCanvas->activeSelf());

    // The catcher is on top: a tap beside the target reaches nothing, a tap on it presses it once.
    ui->Tap({10.0f, 10.0f});
    EXPECT_EQ(manager->currenTutorialSectionIndex, 0);
    ui->Click(play->gameObject());
    EXPECT_EQ(playPresses, 1);
    EXPECT_EQ(manager->currenTutorialSectionIndex, 1);

    // A locked target neither presses nor advances.
    ui->Click(locked->gameObject());
    EXPECT_EQ(lockedPresses, 0);
    EXPECT_EQ(manager->currenTutorialSectionIndex, 1);
    // The step on show still points at the locked button, so tapping the previous step's target
    // must do nothing: presses stay at 1 and so does the index.
    ui->Click(play->gameObject());
    EXPECT_EQ(playPresses, 1);
    EXPECT_EQ(manager->currenTutorialSectionIndex, 1);
}

// A replayed section can point at a screen this visit never shows; its step must not be a dead end.
TEST_F(TutorialManagerTest, AStepWhoseControlIsNotShowingPassesOnAnyTap) {
    manager->AllTutorialData = {Section({TapStep(locked), TapStep(play), TapStep()}, TutorialSections::TOWN_INTRO)};
    // Made interactable, so that being hidden is the only reason left for the step to pass without
    // a press.
    locked->SetInteractable(true);
    locked->gameObject()->SetActive(false);
    Run();
    ui->Tap({10.0f, 10.0f});
    EXPECT_EQ(manager->currenTutorialSectionIndex, 1);
    EXPECT_EQ(lockedPresses, 0);
    ui->Tap({10.0f, 10.0f});
    EXPECT_EQ(manager->currenTutorialSectionIndex, 1) << "a showing control still has to be pressed";
}

TEST_F(TutorialManagerTest, ASignalStepIgnoresTapsAndOtherSignals) {
    TutorialInfo waiting = SignalStep(TutorialEventParamaters::TRANSITION_TO_BATTLE);
    int callbacks = 0;
    waiting.CallbacksAfterSection.push_back([&callbacks] { ++callbacks; });
    // The extra tap step gives the index somewhere to go; with one step alone, advancing would end
    // the section instead.
    manager->AllTutorialData = {Section({waiting, TapStep()})};
    Run();
    ui->Tap({10.0f, 10.0f});
    // The step waits for 4, so both neighbours are tried, and then "4x", which must not be read as
    // 4.
    Signal(3);
    Signal(5);
    EventManager::TriggerEvent(AllGameEvents::TUTORIAL_PROGRESSION_EVENT, "4x");
    EXPECT_EQ(manager->currenTutorialSectionIndex, 0);
    EXPECT_EQ(callbacks, 0);
    Signal(4);
    EXPECT_EQ(manager->currenTutorialSectionIndex, 1);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TutorialManagerTest, AScreenReadySignalRunsTheCallbacksAgainAndAdvancesAFrameLater) {
    TutorialInfo waiting = SignalStep(TutorialEventParamaters::UI_PROPERLY_INITED);
    int callbacks = 0;
    waiting.CallbacksAfterSection.push_back([&callbacks] { ++callbacks; });
    manager->AllTutorialData = {Section({waiting, TapStep()})};
    Run();
    Signal(11);
    // The first run comes with the signal itself. The second comes a frame later together with the
    // advance, so callbacks go 1, 2 while the index goes 0, 1.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(manager->currenTutorialSectionIndex, 0);
    Step();
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(manager->currenTutorialSectionIndex, 1);
    // The next step waits for a tap, so no signal may remain expected.
    EXPECT_EQ(manager->expectedTutorialEvent, 0);
}

TEST_F(TutorialManagerTest, SectionsRunInTurnAndTheEndPointEndsTheRunInTheTown) {
    manager->AllTutorialData = {Section({TapStep()}, TutorialSections::GOLFING_BATTLE_INTRO),
                                Section({TapStep(), TapStep()}, TutorialSections::GOLFING_BATTLE_INTRO),
                                Section({TapStep()})};
    Run();
    ui->Tap({10.0f, 10.0f});
    // Section 0 has a single step, so one tap moves on to section 1 and the step index starts
    // again at 0.
    EXPECT_EQ(manager->currentTutorialSection, 1);
    EXPECT_EQ(manager->currenTutorialSectionIndex, 0);
    ui->Tap({10.0f, 10.0f});
    EXPECT_EQ(manager->currenTutorialSectionIndex, 1);
    // Created just before the last tap, so that it counts that tap's signal alone.
    auto* saves = engine::GameObject::Create("Saves")->AddComponent<SaveTally>();
    // Invoking the click directly steps no frame, so the tally, canvas and record can be read
    // before the Step below brings in the town.
    manager->CatchAllClicks->onClick.Invoke();
    EXPECT_EQ(saves->heard, 1);
    EXPECT_FALSE(tutorialCanvas->activeSelf());
    const TutorialSaveData record = manager->CurrentRecord();
    // A finished run points back to section 0, with completion kept in its own flag.
    EXPECT_EQ(record.lastSection, 0);
    EXPECT_TRUE(record.tutorialIsCompleted);
    EXPECT_EQ(record.tutorialSceneName, "HomeTownTutorial");
    Step();
    EXPECT_EQ(world().engine().scenes().activeSceneName(), "HomeTownScene");
}

TEST_F(TutorialManagerTest, TheLastTapOfAHandOverSectionPressesTheButtonAndSavesWhereTheOtherSceneResumes) {
    TutorialSectionData handOver = Section({TapStep(play)});
    // A scene change set on the section makes its last step a hand-over: the record names the
    // section and scene to resume, here 1 and the golf scene.
    handOver.tutorialSectionSceneChange = TutorialSections::GOLFING_BATTLE_INTRO;
    manager->AllTutorialData = {handOver};
    Run();
    ui->Click(play->gameObject());
    EXPECT_EQ(playPresses, 1);
    // With the catcher gone, later taps reach the game's own controls, such as a prompt opened by
    // the press.
    EXPECT_FALSE(manager->CatchAllClicks->gameObject()->activeSelf());
    const TutorialSaveData record = manager->CurrentRecord();
    EXPECT_EQ(record.lastSection, 1);
    EXPECT_EQ(record.tutorialSceneName, "GolfTutorialScene");
    EXPECT_FALSE(record.tutorialIsCompleted) << "a press that asks first saves later: the hand-over completes nothing";
    EXPECT_EQ(manager->currenTutorialSectionIndex, 0);
}

TEST_F(TutorialManagerTest, WithoutSectionsNothingShows) {
    Run();
    EXPECT_FALSE(tutorialCanvas->activeSelf());
    // With no sections there is no step to look up, so the tap has to be ignored.
    ui->Tap({10.0f, 10.0f});
    EXPECT_EQ(manager->currenTutorialSectionIndex, 0);
}

TEST_F(TutorialManagerTest, TheRecordRoundTripsAndAMissingOneStartsAtTheBeginning) {
    engine::GameObject* exit = sw::FullPanel("Exit", tutorialCanvas);
    // The manager is never activated in this test; Load and Save are called on it directly.
    manager->ExitTutorialButton = exit->AddComponent<engine::Button>();
    manager->Load(FOLDER, FILE);
    EXPECT_EQ(manager->currentTutorialSection, 0);
    EXPECT_FALSE(manager->tutorialIsCompleted);
    EXPECT_EQ(manager->currentTutorialScene, 0);
    // The parent canvas is hidden from SetUp on, so the button's own flag is checked. It follows
    // completion: off with no record, on once a completed one is loaded.
    EXPECT_FALSE(exit->activeSelf());

    SaveLoad<TutorialSaveData>::Save(TutorialSaveData{5, true, "GolfTutorialScene"}, FOLDER, FILE);
    manager->Load(FOLDER, FILE);
    EXPECT_EQ(manager->currentTutorialSection, 5);
    // The scene index comes from the saved name: "GolfTutorialScene" gives 1, while a missing
    // record gave 0.
    EXPECT_EQ(manager->currentTutorialScene, 1);
    EXPECT_TRUE(exit->activeSelf());
    // Changed after loading, so that a 6 in the file proves Save writes the current section and
    // not the loaded 5.
    manager->currentTutorialSection = 6;
    manager->Save(FOLDER, FILE, false);
    const TutorialSaveData saved = SaveLoad<TutorialSaveData>::Load(FOLDER, FILE).value();
    EXPECT_EQ(saved.lastSection, 6);
    EXPECT_TRUE(saved.tutorialIsCompleted);
    EXPECT_EQ(saved.tutorialSceneName, "GolfTutorialScene");
}

}  // namespace
