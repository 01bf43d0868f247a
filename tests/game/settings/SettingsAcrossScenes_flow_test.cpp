// A setting changed on the panel is saved when the scene is left through the loading overlay and
// applied in the next one. The two scenes hold what the town and a golf scene hold for this path.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/audio/SoundManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/GameColors.h"
#include "game/core/HelperFunctions.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/settings/SettingsManager.h"
#include "game/settings/SettingsManagerSaveLoad.h"
#include "game/settings/SettingsPanelBuilder.h"
#include "game/ui/AsyncLoadingScript.h"
#include "game/ui/LoadingScreenBuilder.h"
#include "tests/support/GameTest.h"
#include "tests/support/UiDriver.h"

using namespace game;

namespace {

// Drives the settings through two small scenes, Town and Golf, by taps and drags on their canvas.
// A change goes into the Town's SettingsManager and, for the volume, on to the sound at once; the
// disk is written when the golf-loading event fires. The loading overlay then brings in Golf,
// whose own SettingsManager takes its values from that record. Fog and camera range follow when
// InitSettings is called there. The scenes share no manager, so the saved record is what carries
// the choices across.
engine::GameObject* HudButton(const char* name, engine::GameObject* canvas, float y, std::function<void()> onClick) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, canvas);
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetSizeDelta({300, 100});
    rt->SetAnchoredPosition({0, y});
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
    return go;
}

// Builds either scene. Both have the event bus, settings, saves, sound, panel and overlay; Golf
// adds two cameras and Town adds the button that leads to Golf.
void BuildSettingsScene(bool golf) {
    engine::GameObject::Create("Bus")->AddComponent<EventManager>();
    engine::GameObject* settingsGo = engine::GameObject::Create("Settings");
    auto* settings = settingsGo->AddComponent<SettingsManager>();
    settings->isGolfScene = golf;
    auto* row = settingsGo->AddComponent<SettingsManagerSaveLoad>();
    auto* saves = engine::GameObject::Create("Saves")->AddComponent<SaveLoadManager>();
    // The manager saves what is listed here. The row sits on the same object as the
    // SettingsManager and is tied to the settings file in the persistent folder.
    saves->AllSceneSaveLoadData = {SaveData{row, SaveLoadFolderNames::PERSISTENT_DATA_FOLDER, SaveLoadFileNames::SETTINGS_SAVE_DATA}};
    engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    // The button's callback runs long after this function returns, so it holds a Ref and tests it
    // before use instead of keeping the raw pointer.
    engine::Ref<SettingsManager> manager(settings);
    HudButton("SettingsButton", canvas, -850, [manager] {
        if (manager) manager->ToggleSettings();
    });
    if (!golf)
        // The town's way to the course: the scene saves on the event, then the overlay loads.
        HudButton("GolfButton", canvas, 850, [] {
            // The event comes before the load starts, so that the record is written while this
            // scene and its settings still exist.
            EventManager::TriggerEvent(AllGameEvents::GOLF_SCENE_LOADING);
            AsyncLoadingScript::Instance()->StartLoad("Golf");
        });
    SettingsPanelBuilder::Build(canvas, *settings);
    // Put on the canvas last, after the buttons and the panel, which it has to cover while a load
    // runs.
    LoadingScreenBuilder::Build(canvas);
    if (golf) {
        // InitSettings sets the view distance on these cameras, so they have to be assigned before
        // the test calls it.
        settings->mainCam = engine::GameObject::Create("MainCam")->AddComponent<engine::Camera>();
        settings->secondCam = engine::GameObject::Create("SecondCam")->AddComponent<engine::Camera>();
    }
}

// Finds a row by its callback, but just among those visible at the moment: the row's tab has to be
// opened first, otherwise the result is null. Callers assert on it before use.
IndividualSettingData* ShownRow(SettingsManager* m, SettingCallback c) {
    for (auto& r : m->SettingDataObjects)
        if (r && r->gameObject()->activeInHierarchy() && r->settingCallback == c) return r.get();
    return nullptr;
}

class SettingsAcrossScenesTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Render settings are static and outlive a scene, so they are reset before the test as
        // well as after it. Without this, fog left on elsewhere would break the check that Town
        // leaves it off.
        engine::RenderSettings::Reset();
        // These calls register the builders by name; Town is built at the load below, and Golf
        // when the overlay loads it.
        world().AddScene("Town", [](engine::Scene&) { BuildSettingsScene(false); });
        world().AddScene("Golf", [](engine::Scene&) { BuildSettingsScene(true); });
        engine().scenes().LoadSceneNow("Town");
        Step();
    }
    void TearDown() override {
        engine::RenderSettings::Reset();
        GameTest::TearDown();
    }

    // Reads the file anew at each call, so the test sees what is on disk at that moment. The
    // optional is empty as long as nothing has been saved.
    std::optional<SettingsSaveData> Stored() {
        return SaveLoad<SettingsSaveData>::Load(SaveLoadFolderNames::PERSISTENT_DATA_FOLDER, SaveLoadFileNames::SETTINGS_SAVE_DATA);
    }
};

TEST_F(SettingsAcrossScenesTest, PanelChangesAreSavedOnLeavingAndAppliedInTheNextScene) {
    testing_support::UiDriver ui(world());
    SettingsManager* town = SettingsManager::Instance();
    ASSERT_TRUE(ui.Click("Canvas/SettingsButton"));
    ASSERT_TRUE(town->settingsAdjustments->activeSelf());

    ASSERT_TRUE(ui.Click("Canvas/SettingsPanel/Tabs/Graphics"));
    EXPECT_EQ(town->prevIdx, static_cast<int>(SettingTabs::GRAPHICS));
    IndividualSettingData* render = ShownRow(town, SettingCallback::RENDER_DISTANCE);
    ASSERT_TRUE(render);
    // The first choice in the row stands for LOW, as the next check confirms.
    ASSERT_TRUE(ui.Click(render->SelectableObjects[0]->gameObject()));
    EXPECT_EQ(town->GSL(), GraphicsSettingsLevel::LOW);
    EXPECT_FALSE(engine::RenderSettings::fog) << "outside golf the value is only stored";

    ASSERT_TRUE(ui.Click("Canvas/SettingsPanel/Tabs/Audio"));
    IndividualSettingData* music = ShownRow(town, SettingCallback::MUSIC_VOLUME);
    ASSERT_TRUE(music);
    // Corners 0 and 1 are the two ends of the left edge, so their mean is the slider's middle
    // height; corner 2 lies on the right edge. With the edges at x = 100 and 500 the drag goes
    // from 499 to 200, a quarter of the way along.
    engine::Vector3 c[4];
    static_cast<engine::RectTransform*>(music->slider->transform())->GetWorldCorners(c);
    float y = (c[0].y + c[1].y) / 2.0f;
    ui.Drag({c[2].x - 1.0f, y}, {c[0].x + (c[2].x - c[0].x) * 0.25f, y});
    // The drag lands near 0.25 and not exactly on it, so the value really reached is kept and used
    // for the later comparisons.
    float chosen = town->MusicVolume();
    EXPECT_NEAR(chosen, 0.25f, 0.05f);
    EXPECT_FLOAT_EQ(SoundManager::Existing()->MasterMusicVolume(), chosen) << "the volume is applied at once";
    EXPECT_EQ(music->sliderValue->text(), HelperFunctions::ConvertFloatToInt(chosen));
    EXPECT_FALSE(Stored()) << "a change alone writes nothing";

    // The panel is closed again before the tap on the golf button.
    ASSERT_TRUE(ui.Click("Canvas/SettingsButton"));
    ASSERT_FALSE(town->settingsAdjustments->activeSelf());
    ASSERT_TRUE(ui.Click("Canvas/GolfButton"));
    // The record is on disk as soon as the scene starts leaving, while the overlay covers it.
    ASSERT_EQ(engine().scenes().activeSceneName(), "Town");
    std::optional<SettingsSaveData> early = Stored();
    ASSERT_TRUE(early);
    EXPECT_FLOAT_EQ(early->MusicVolume, chosen);
    EXPECT_TRUE(testing_support::UiDriver::IsVisible(ui.Find("Canvas/AsyncLoader/LoadingScreen")));
    // The same button worked a moment ago, so a failed click shows that the overlay is in front of
    // it.
    EXPECT_FALSE(ui.Click("Canvas/SettingsButton")) << "the overlay takes the touches";

    // Gives the overlay time to finish the load and switch scenes.
    world().StepSeconds(2.0f);
    ASSERT_EQ(engine().scenes().activeSceneName(), "Golf");
    // Read again after the switch: the new scene's start must not have replaced the record with
    // default values.
    std::optional<SettingsSaveData> stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->gsl, GraphicsSettingsLevel::LOW);
    EXPECT_FLOAT_EQ(stored->MusicVolume, chosen);

    // Instance now returns Golf's manager. From here on the Town pointer is compared by address
    // and no longer followed.
    SettingsManager* golf = SettingsManager::Instance();
    ASSERT_NE(golf, town);
    EXPECT_FLOAT_EQ(golf->MusicVolume(), chosen);
    EXPECT_FLOAT_EQ(SoundManager::Existing()->MasterMusicVolume(), chosen);
    // Loading the record fills in the values; this call is what puts the graphics level to work,
    // so it has to come before the fog checks.
    golf->InitSettings();  // the putt controller's start in a golf scene
    EXPECT_TRUE(engine::RenderSettings::fog);
    // At LOW the fog is complete at 50 and the camera cuts off at 75, so objects vanish inside the
    // fog and not in plain view.
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance, 50.0f);
    EXPECT_FLOAT_EQ(golf->mainCam->farClipPlane, 75.0f);

    // The next scene's panel shows what was chosen.
    ASSERT_TRUE(ui.Click("Canvas/SettingsButton"));
    ASSERT_TRUE(ui.Click("Canvas/SettingsPanel/Tabs/Audio"));
    IndividualSettingData* golfMusic = ShownRow(golf, SettingCallback::MUSIC_VOLUME);
    ASSERT_TRUE(golfMusic);
    // The slider and its label are set from the loaded value, without any drag in this scene.
    EXPECT_FLOAT_EQ(golfMusic->slider->value(), chosen);
    EXPECT_EQ(golfMusic->sliderValue->text(), HelperFunctions::ConvertFloatToInt(chosen));
    ASSERT_TRUE(ui.Click("Canvas/SettingsPanel/Tabs/Graphics"));
    IndividualSettingData* golfRender = ShownRow(golf, SettingCallback::RENDER_DISTANCE);
    ASSERT_TRUE(golfRender);
    // The row has to remember the choice as its index and also show it, with the first button in
    // the selected colour.
    EXPECT_EQ(golfRender->prevIdx, static_cast<int>(GraphicsSettingsLevel::LOW));
    EXPECT_EQ(golfRender->SelectableObjects[0]->GetComponent<engine::Image>()->color(), GameColors::SELECTED_TAB_GRAY);
}

}  // namespace
