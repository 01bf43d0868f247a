/*
 * Runs the town hub's component in a small hand-built scene and checks what it shows, loads,
 * clears and announces. The fixture creates the managers and an event recorder, wires the hub's
 * panels while the hub is inactive, then activates it and steps once. The tests then drive the hub
 * through direct calls or through EventManager events, and read the result from panel visibility,
 * energy, the recorded events, save files or the active scene. Build has to come first in a test,
 * since the fixture's pointers are null until then.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/live/EnergyManager.h"
#include "game/live/PotionBonusManager.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/SaveLoadFiles.h"
#include "game/core/IsTutorial.h"
#include "game/settings/SettingsManager.h"
#include "game/town/TownManagerScript.h"
#include "game/ui/AsyncLoadingScript.h"
#include "game/ui/LoadingScreenBuilder.h"
#include "engine/ui/Canvas.h"
#include "tests/support/GameTest.h"
#include "tests/support/LocalServicesScope.h"

using namespace game;
using Folder = SaveLoadFolderNames;
using File = SaveLoadFileNames;

namespace {

// Records what the hub announces. Steps keep their payloads in order, with a missing payload
// stored as an empty string, while golf loading is only counted, so a test can tell "not yet" from
// "once" and from "twice".
class Heard : public engine::Component {
public:
    std::vector<std::string> steps;
    int loading = 0;
    void Step(const EventPayload& p) { steps.push_back(p.value_or("")); }
    void Loading(const EventPayload&) { ++loading; }
};

// The object is created with a RectTransform in place of a plain transform, which is what makes
// the static_cast here and those in Build valid.
engine::GameObject* Ui(const std::string& name, engine::GameObject* parent = nullptr, engine::Vector2 size = {100, 100}) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta(size);
    return go;
}

class Hub : public testing_support::GameTest {
protected:
    // Order matters here. The tutorial marker and the listeners exist before the hub is activated,
    // because the hub reads the one and announces its first step to the other during start-up. A
    // listener added afterwards would miss that step.
    void Build(bool tutorial) {
        testing_support::MakeObjectWith<EventManager>("Events");
        if (tutorial) testing_support::MakeObjectWith<IsTutorial>("Tutorial");
        heard = testing_support::MakeObjectWith<Heard>("Heard");
        EventManager::StartListening(AllGameEvents::TUTORIAL_PROGRESSION_EVENT, EventHandler::Of(heard, &Heard::Step));
        EventManager::StartListening(AllGameEvents::GOLF_SCENE_LOADING, EventHandler::Of(heard, &Heard::Loading));
        energy = testing_support::MakeObjectWith<EnergyManager>("Energy");
        potions = testing_support::MakeObjectWith<PotionBonusManager>("Potions");
        engine::GameObject* overlay = Ui("Overlay");
        overlay->AddComponent<engine::Canvas>();
        LoadingScreenBuilder::Build(overlay);
        engine::GameObject* go = Ui("Hub");
        // Kept inactive while the fields are filled in, so that the hub's start-up code finds
        // every panel in place when SetActive(true) runs below.
        go->SetActive(false);
        hub = go->AddComponent<TownManagerScript>();
        hub->titleScreenPanel = Ui("Title", go);
        hub->tapAnywhereText = Ui("Tap", go)->AddComponent<engine::Text>();
        hub->titleScreenButton = Ui("Title Button", go)->AddComponent<engine::Button>();
        hub->QuickScrollPanel = Ui("Shortcuts", go);
        hub->QuickScrollPanel->SetActive(false);
        hub->BlockAllIncomingInput = Ui("Block", go);
        hub->BlockAllIncomingInput->SetActive(false);
        hub->CourseSelectionUI = Ui("Courses", go);
        hub->CourseSelectionUI->SetActive(false);
        hub->ErrorCanvas = Ui("Errors", go);
        hub->NoInternetError = Ui("No Internet", go);
        hub->ErrorCanvas->SetActive(false);
        hub->NoInternetError->SetActive(false);
        engine::GameObject* view = Ui("View", go, {400, 400});
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->vertical = false;
        // The content is exactly as large as its view, 400 by 400, so there is nothing to scroll
        // and a glide to the cart has no distance to cover.
        engine::GameObject* content = Ui("Content", view, {400, 400});
        scroll->content = static_cast<engine::RectTransform*>(content->transform());
        hub->TownScrollObject = scroll;
        hub->TownScrollContent = scroll->content;
        hub->maskTransform = static_cast<engine::RectTransform*>(view->transform());
        hub->mScrollTransform = hub->maskTransform;
        hub->GolfCartRect = static_cast<engine::RectTransform*>(Ui("Cart", content)->transform());
        go->SetActive(true);
        Step();
    }

    Heard* heard = nullptr;
    EnergyManager* energy = nullptr;
    PotionBonusManager* potions = nullptr;
    TownManagerScript* hub = nullptr;
};

TEST_F(Hub, ATutorialTownIsUsableAtOnceAndItsRunIsFree) {
    Build(true);
    EXPECT_FALSE(hub->titleScreenPanel->activeSelf());
    EXPECT_TRUE(hub->QuickScrollPanel->activeSelf());
    // Comparing the whole vector also proves that the step was announced once and that no other
    // step came with it.
    EXPECT_EQ(heard->steps, std::vector<std::string>{"11"});
    energy->LoadEnergyData({30, 1000});
    world().AddScene("GolfTutorialScene", [](engine::Scene&) {});
    hub->GoToGolf();
    // The balance stays at the 30 loaded above. An ordinary run takes 10, as the test without
    // server time shows when 30 becomes 20.
    EXPECT_EQ(energy->currentEstimatedEnergy, 30);
    EXPECT_EQ(heard->loading, 1);
    EXPECT_TRUE(hub->GetSession());
    EXPECT_EQ(hub->SaveGameManager().applicationVersionNumber, "1.030r");
    // The loading event has already been counted at this point, but the scene becomes active only
    // some frames later, so the world is stepped until it does.
    EXPECT_TRUE(testing_support::StepUntil(world(), [&] { return engine().scenes().activeSceneName() == "GolfTutorialScene"; }));
}

TEST_F(Hub, TheTitleGoesWithTheTitleSequence) {
    Build(false);
    EXPECT_TRUE(hub->titleScreenPanel->activeSelf());
    EXPECT_TRUE(hub->pulseCoroutine.running());
    // The test raises the start and end events itself, so no animation has to play. Between the
    // two, input is blocked and the title button is off, which keeps a second tap from starting
    // the sequence again.
    EventManager::TriggerEvent(AllGameEvents::TITLE_START_ANIM);
    EXPECT_FALSE(hub->pulseCoroutine.running());
    EXPECT_TRUE(hub->BlockAllIncomingInput->activeSelf());
    EXPECT_FALSE(hub->titleScreenButton->interactable());
    EventManager::TriggerEvent(AllGameEvents::TITLE_END_ANIM);
    EXPECT_FALSE(hub->titleScreenPanel->activeSelf());
    EXPECT_TRUE(hub->QuickScrollPanel->activeSelf());
    EXPECT_FALSE(hub->BlockAllIncomingInput->activeSelf());
}

TEST_F(Hub, AGlideToACentredBuildingStillSettlesBeforeTheScreenOpens) {
    Build(false);
    hub->ScrollToGolfCart();
    EXPECT_TRUE(hub->BlockAllIncomingInput->activeSelf());
    // Three frames must fall short of the 0.2 s wait and the fifteen reached below must pass it.
    // That holds while a frame lasts between about 1/75 s and 1/15 s, so a change of the test's
    // frame time means new counts here.
    StepFrames(3);
    EXPECT_FALSE(hub->CourseSelectionUI->activeSelf()) << "it waits 0.2 s after arriving";
    StepFrames(12);
    EXPECT_TRUE(hub->CourseSelectionUI->activeSelf());
    EXPECT_FALSE(hub->BlockAllIncomingInput->activeSelf());
}

TEST_F(Hub, WithoutServerTimeThePlayerChooses) {
    Build(false);
    energy->LoadEnergyData({30, 1000});
    hub->GoToGolf();
    EXPECT_TRUE(hub->NoInternetError->activeSelf());
    EXPECT_EQ(heard->loading, 0);
    // Agreeing to wait starts nothing by itself. The run goes ahead only after the bonuses become
    // active on the next line, which is how this test brings the connection back.
    hub->NoInternetConnectionResponse(true);
    potions->SetBonusesActive(true);
    StepFrames(30);
    EXPECT_EQ(heard->loading, 0) << "a second more once the connection is back";
    StepFrames(40);
    EXPECT_EQ(heard->loading, 1);
    EXPECT_EQ(energy->currentEstimatedEnergy, 20);
}

TEST_F(Hub, AMissingSessionRecordMeansNoRunUnderWay) {
    Build(false);
    // Set to true first, so the check below proves that a missing record clears the flag and does
    // not merely leave a default alone.
    hub->hasActiveSession = true;
    hub->LoadGameManagerData(std::nullopt);
    EXPECT_FALSE(hub->GetSession());
    hub->LoadGameManagerData(GameManagerSaveLoad{true, "1.030r"});
    EXPECT_TRUE(hub->GetSession());
}

TEST_F(Hub, AResetKeepsOnlyAchievementsCountersTutorialAndSettings) {
    Build(false);
    const File kept[] = {File::ACHIEVEMENT_DATA, File::PLAYER_PROGRESS_DATA, File::TUTORIAL_PROGRESS_DATA, File::SETTINGS_SAVE_DATA};
    const File gone[] = {File::PLAYER_SAVE_DATA, File::TIME_SAVE_DATA, File::TOWN_UPGRADE_SAVE_DATA};
    // The same empty record is written under each name because only the presence of the files is
    // checked. The saves are asserted since a file that was never written would later pass as
    // deleted.
    for (File f : kept) ASSERT_TRUE(SaveLoad<GameManagerSaveLoad>::Save(GameManagerSaveLoad{}, Folder::PERSISTENT_DATA_FOLDER, f));
    for (File f : gone) ASSERT_TRUE(SaveLoad<GameManagerSaveLoad>::Save(GameManagerSaveLoad{}, Folder::PERSISTENT_DATA_FOLDER, f));
    ASSERT_TRUE(SaveLoad<GameManagerSaveLoad>::Save(GameManagerSaveLoad{}, Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP));
    bool rewritten = false;
    // The hook only sets a flag and writes nothing, so the file checks below see exactly what the
    // reset itself removed or left.
    hub->rewriteRecordsOnReset = [&] { rewritten = true; };
    world().AddScene("SplashScreen", [](engine::Scene&) {});
    hub->ResetAllPlayerData();
    Step();
    auto exists = [](Folder folder, File f) {
        return std::filesystem::exists(SaveLoadFiles::GetFilePath(folder, f, true));
    };
    for (File f : kept) EXPECT_TRUE(exists(Folder::PERSISTENT_DATA_FOLDER, f)) << EnumName(f);
    for (File f : gone) EXPECT_FALSE(exists(Folder::PERSISTENT_DATA_FOLDER, f)) << EnumName(f);
    EXPECT_FALSE(exists(Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP));
    EXPECT_TRUE(rewritten);
    EXPECT_EQ(engine().scenes().activeSceneName(), "SplashScreen");
}

TEST_F(Hub, TheReviewPromptFollowsTheSetting) {
    Build(false);
    testing_support::LocalServicesScope services(engine::Application::persistentDataPath());
    auto* settings = testing_support::MakeObjectWith<SettingsManager>("Settings");
    settings->showRateAppPopUp = false;
    hub->DisplayRateAppToPlayer();
    ASSERT_TRUE(testing_support::StepUntil(world(), [] { return true; }));
    StepFrames(5);
    // Zero launches here means that the single launch expected at the end can only come from the
    // second call, made with the setting on.
    EXPECT_EQ(services.standIns().review->launchCount(), 0);
    settings->showRateAppPopUp = true;
    hub->DisplayRateAppToPlayer();
    EXPECT_TRUE(testing_support::StepUntil(world(), [&] { return services.standIns().review->launchCount() == 1; }, 3.0));
}

}  // namespace
