// A setting changed on the panel is saved when the scene is left and applied in the next one.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/audio/SoundManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/settings/SettingsManager.h"
#include "game/settings/SettingsManagerSaveLoad.h"
#include "game/settings/SettingsPanelBuilder.h"
#include "game/ui/AsyncLoadingScript.h"
#include "game/ui/LoadingScreenBuilder.h"
#include "tests/support/UiDriver.h"

using namespace game;

namespace {

// Checks the same hand-over of settings from Town to Golf with less of the interface: the panel is
// opened, and the trip to Golf started, by direct calls, while tabs, choices and the slider are
// still worked by taps and drags. The panel changes the Town's SettingsManager, the golf-loading
// event saves it, and the overlay loads Golf, where a new manager reads the record. Rendering
// follows the stored level once InitSettings runs.
void BuildSettingsScene(bool golf) {
    engine::GameObject::Create("Bus")->AddComponent<EventManager>();
    engine::GameObject* settingsGo = engine::GameObject::Create("Settings");
    auto* settings = settingsGo->AddComponent<SettingsManager>();
    settings->isGolfScene = golf;
    auto* row = settingsGo->AddComponent<SettingsManagerSaveLoad>();
    auto* saves = engine::GameObject::Create("Saves")->AddComponent<SaveLoadManager>();
    // Links the settings row to its folder and file; the save on leaving goes through this list.
    saves->AllSceneSaveLoadData = {SaveData{row, SaveLoadFolderNames::PERSISTENT_DATA_FOLDER, SaveLoadFileNames::SETTINGS_SAVE_DATA}};
    engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    SettingsPanelBuilder::Build(canvas, *settings);
    LoadingScreenBuilder::Build(canvas);
    // Town has no cameras of its own here, as its render distance is stored and not applied.
    if (golf) {
        settings->mainCam = engine::GameObject::Create("MainCam")->AddComponent<engine::Camera>();
        settings->secondCam = engine::GameObject::Create("SecondCam")->AddComponent<engine::Camera>();
    }
}

class SettingsAcrossScenesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set before Town is loaded, so that the key is there for the saves and loads of both
        // scenes. The final 1 replaces a value already in the environment.
        setenv("FAIRLUNE_SAVE_KEY", "0123456789abcdef", 1);
        // Fog and the like are static state, so a value left by another test would otherwise show
        // up in the checks.
        engine::RenderSettings::Reset();
        world().AddScene("Town", [](engine::Scene&) { BuildSettingsScene(false); });
        world().AddScene("Golf", [](engine::Scene&) { BuildSettingsScene(true); });
        engine().scenes().LoadSceneNow("Town");
        Step();
    }
    void TearDown() override {
        engine::RenderSettings::Reset();
        // The environment belongs to the whole process, so the key is removed again before the
        // next test runs.
        unsetenv("FAIRLUNE_SAVE_KEY");
        EngineTest::TearDown();
    }
};

TEST_F(SettingsAcrossScenesTest, PanelChangesAreSavedOnLeavingAndAppliedInTheNextScene) {
    testing_support::UiDriver ui(world());
    SettingsManager* town = SettingsManager::Instance();
    town->ToggleSettings();
    // One frame for the opened panel to take effect before it is tapped.
    Step();
    ASSERT_TRUE(ui.Click("Canvas/SettingsPanel/Tabs/Graphics"));
    EXPECT_EQ(town->prevIdx, static_cast<int>(SettingTabs::GRAPHICS));
    engine::GameObject* lowRender = nullptr;
    // A row counts when its own active flag is set, so the Graphics tab has to be opened first.
    // The pointer stays null if no row matches, and the assert catches that.
    for (auto& r : town->SettingDataObjects)
        if (r && r->gameObject()->activeSelf() && r->settingCallback == SettingCallback::RENDER_DISTANCE)
            lowRender = r->SelectableObjects[0]->gameObject();
    ASSERT_TRUE(lowRender);
    ASSERT_TRUE(ui.Click(lowRender));
    EXPECT_EQ(town->GSL(), GraphicsSettingsLevel::LOW);
    EXPECT_FALSE(engine::RenderSettings::fog) << "outside golf the value is only stored";

    ASSERT_TRUE(ui.Click("Canvas/SettingsPanel/Tabs/Audio"));
    IndividualSettingData* music = nullptr;
    for (auto& r : town->SettingDataObjects)
        if (r && r->gameObject()->activeSelf() && r->settingCallback == SettingCallback::MUSIC_VOLUME) music = r.get();
    ASSERT_TRUE(music);
    engine::Vector3 c[4];
    // The left edge gives the height, as the mean of corners 0 and 1, and corner 2 gives the right
    // end. For a slider from x = 200 to 600 the drag runs from 599 to 300.
    static_cast<engine::RectTransform*>(music->slider->transform())->GetWorldCorners(c);
    float y = (c[0].y + c[1].y) / 2.0f;
    ui.Drag({c[2].x - 1.0f, y}, {c[0].x + (c[2].x - c[0].x) * 0.25f, y});
    float chosen = town->MusicVolume();
    // The tolerance allows 0.20 to 0.30; later checks compare with the value reached, not with
    // 0.25.
    EXPECT_NEAR(chosen, 0.25f, 0.05f);

    // Event first, load second: the save needs the Town's settings, which go away with the scene.
    EventManager::TriggerEvent(AllGameEvents::GOLF_SCENE_LOADING);
    AsyncLoadingScript::Instance()->StartLoad("Golf");
    // Two seconds of frames carry the overlay through the load; the name check then proves that
    // Golf is active.
    world().StepSeconds(2.0f);
    ASSERT_EQ(engine().scenes().activeSceneName(), "Golf");

    // Checks the file itself, apart from what the new manager holds.
    auto stored = SaveLoad<SettingsSaveData>::Load(SaveLoadFolderNames::PERSISTENT_DATA_FOLDER, SaveLoadFileNames::SETTINGS_SAVE_DATA);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->gsl, GraphicsSettingsLevel::LOW);
    EXPECT_FLOAT_EQ(stored->MusicVolume, chosen);

    SettingsManager* golf = SettingsManager::Instance();
    // A different manager shows that the volume below came through the record and not from an
    // object kept alive.
    ASSERT_NE(golf, town);
    EXPECT_FLOAT_EQ(golf->MusicVolume(), chosen);
    EXPECT_FLOAT_EQ(SoundManager::Existing()->MasterMusicVolume(), chosen);
    golf->InitSettings();  // the putt controller's start in a golf scene
    // Fog was off in Town with the same level chosen, so it is the golf scene's InitSettings that
    // turns it on.
    EXPECT_TRUE(engine::RenderSettings::fog);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance, 50.0f);
    EXPECT_FLOAT_EQ(golf->mainCam->farClipPlane, 75.0f);
}

}  // namespace
