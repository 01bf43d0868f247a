/*
 * Drives a settings manager with option texts and checks what it stores, applies and saves, first
 * directly and then through the built panel. Values enter as strings through one callback and are
 * read back through getters, GetCurrentValue or the save record, while their effects are read from
 * engine statics, cameras, sound and quest objects. The base fixture supplies an event bus, a
 * tally of heard events and a manager with its save row; the panel fixture adds a canvas and rows.
 * The bus must exist before the tally subscribes, and the static render settings are reset around
 * each test.
 */
#include "game/settings/SettingsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "game/audio/SoundManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/GameColors.h"
#include "game/persistence/SaveLoad.h"
#include "game/core/IsTutorial.h"
#include "game/live/QuestManager.h"
#include "game/settings/SettingsManagerSaveLoad.h"
#include "game/settings/SettingsPanelBuilder.h"
#include "tests/support/GameTest.h"

using namespace game;
using C = SettingCallback;

namespace {

// Keeps the order in which three toggle events arrive. The payload is dropped, so "emitter" tells
// that the event was raised, not whether the emitter was switched on or off.
class EventTally : public engine::Component {
public:
    std::vector<std::string> heard;
    // Runs once the component is enabled on an active object, which is why SetUp puts the
    // EventManager in the scene first.
    void OnEnable() override {
        EventManager::StartListening(AllGameEvents::TOGGLE_SHOW_BALL_EMITTERS, EventHandler::Of(this, &EventTally::Emitter));
        EventManager::StartListening(AllGameEvents::GOLF_TOGGLE_AWAYS_RENDER_ON, EventHandler::Of(this, &EventTally::AimOn));
        EventManager::StartListening(AllGameEvents::GOLF_TOGGLE_AWAYS_RENDER_OFF, EventHandler::Of(this, &EventTally::AimOff));
    }
    void Emitter(const EventPayload&) { heard.push_back("emitter"); }
    void AimOn(const EventPayload&) { heard.push_back("aimOn"); }
    void AimOff(const EventPayload&) { heard.push_back("aimOff"); }
};

// Managers made here start with the values of their own fields. The defaults of the save record
// come in only when a test loads the row.
class SettingsTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Render settings are static and outlive the scene's objects. Fog left on by an earlier
        // test would break the check that fog stays off outside golf scenes.
        engine::RenderSettings::Reset();
        engine::GameObject::Create("Bus")->AddComponent<EventManager>();
        tally = engine::GameObject::Create("Tally")->AddComponent<EventTally>();
    }
    void TearDown() override {
        engine::RenderSettings::Reset();
        GameTest::TearDown();
    }
    /// A manager with its save row; `isGolf` set before it is created, as a designer would.
    SettingsManager* MakeManager(bool isGolf = false) {
        engine::GameObject* go = engine::GameObject::Create("Settings");
        // The object stays inactive while it is put together, so the manager does not come alive
        // before isGolfScene is set and the save row sits beside it.
        go->SetActive(false);
        auto* m = go->AddComponent<SettingsManager>();
        m->isGolfScene = isGolf;
        // The fixture keeps the row of the latest manager. A second call to MakeManager replaces
        // this pointer, while the earlier manager stays in the scene.
        row = go->AddComponent<SettingsManagerSaveLoad>();
        go->SetActive(true);
        return m;
    }
    EventTally* tally = nullptr;
    SettingsManagerSaveLoad* row = nullptr;
};

// There are two sets of defaults: the manager's fields and those of the record. Loading with no
// file present replaces the first with the second, so the frame rate goes from DETECT to SIXTY and
// the effects volume from 0.65 to 1.0. Changing a default in one place does not change the other.
TEST_F(SettingsTest, WithoutAFileTheRecordDefaultsApplyNotTheManagersOwn) {
    auto* m = MakeManager();
    EXPECT_EQ(m->TargetFrameRate(), FrameRate::DETECT);
    EXPECT_EQ(m->QuestSetting(), QuestUpdateSettings::NEWEST);
    EXPECT_FALSE(m->SingleClickAbilities());
    EXPECT_FLOAT_EQ(m->SFXVolume(), 0.65f);
    EXPECT_FLOAT_EQ(m->MusicVolume(), 0.7f);

    row->Load(SaveLoadFolderNames::PERSISTENT_DATA_FOLDER, SaveLoadFileNames::SETTINGS_SAVE_DATA);
    // Loading fills in the values; the engine's frame rate is checked after a frame has run,
    // because a manager outside golf scenes applies its settings when it starts.
    Step();
    EXPECT_EQ(m->TargetFrameRate(), FrameRate::SIXTY);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(m->QuestSetting(), QuestUpdateSettings::COMPLETION);
    EXPECT_TRUE(m->InvertX());
    EXPECT_TRUE(m->InvertY());
    EXPECT_TRUE(m->SingleClickAbilities());
    EXPECT_EQ(m->UserAge(), USER_AGE::UNSET);
    EXPECT_FLOAT_EQ(m->SFXVolume(), 1.0f);
}

TEST_F(SettingsTest, RecordRoundTripsThroughTheFileUnderItsFieldNames) {
    auto* m = MakeManager();
    // The callback parses each text by the kind of setting: a float, "True" or "False", or the
    // number of an enum option, here "2" for NEVER.
    m->SettingsUpdateCallback("0.35", C::MUSIC_VOLUME);
    m->SettingsUpdateCallback("False", C::INVERT_CAM_Y);
    m->SettingsUpdateCallback("2", C::BOSS_LORE_PREFERENCE);
    row->Save(SaveLoadFolderNames::PERSISTENT_DATA_FOLDER, SaveLoadFileNames::SETTINGS_SAVE_DATA, true);

    // Reads the file back without going through the manager, so the values below prove what was
    // written and not what is still in memory.
    auto stored = SaveLoad<SettingsSaveData>::Load(SaveLoadFolderNames::PERSISTENT_DATA_FOLDER, SaveLoadFileNames::SETTINGS_SAVE_DATA);
    ASSERT_TRUE(stored) << "the cloud flag is ignored: the record is written locally";
    EXPECT_FLOAT_EQ(stored->MusicVolume, 0.35f);
    EXPECT_FALSE(stored->invertY);
    EXPECT_EQ(stored->loreViewing, BossLoreViewing::NEVER);

    std::vector<std::string> keys;
    auto stored_json = nlohmann::ordered_json::parse(SaveLoad<SettingsSaveData>::ToJson(*stored));
    for (auto& [k, v] : stored_json.items()) keys.push_back(k);
    // These names are the file format. They must match letter for letter, including spellings such
    // as autoRehireteam and enableBatteAnimations; renaming, adding or dropping a field of the
    // record makes this comparison fail.
    std::vector<std::string> expected = {"enableDailyNotif", "enableEnergyNotif", "autoRehireteam", "showRateAppPopUp",
                                         "questSettings", "userAge", "gsl", "bsl", "frameRate", "SFXVolume",
                                         "MusicVolume", "camSens", "invertX", "invertY", "hidePreview", "showAlwaysAim",
                                         "smartCamera", "ballEmitterOn", "singleClickAbilities", "combatTextEnabled",
                                         "stopAutoForRareItem", "stopAutoForLevelUp", "autoLevelUpStat",
                                         "enableBatteAnimations", "enableAutoImmediately", "loreViewing"};
    // The store decides the order of the keys; the names are the record's.
    std::sort(keys.begin(), keys.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keys, expected);
}

// During a tutorial the getters answer with fixed values, while the save path reads the fields
// behind them. If saving went through the getters, playing the tutorial would overwrite the
// player's own choices.
TEST_F(SettingsTest, TutorialAnswersFixedValuesAndSavesTheStoredOnes) {
    auto* m = MakeManager();
    // Each stored value is made the opposite of the tutorial's answer, for example UNDER_18
    // against OVER_OR_18, so a getter that returned the stored value would be caught.
    m->SettingsUpdateCallback("0", C::OPT_IN_PERSONALIZED_ADS);
    m->SettingsUpdateCallback("False", C::TOGGLE_SINGLE_CLICK);
    m->SettingsUpdateCallback("False", C::TOGGLE_AUTO_PAUSE_LEVEL);
    m->SettingsUpdateCallback("True", C::TOGGLE_AUTO_START_IMMEDIATE);
    // The presence of this component is what switches the getters over; nothing on the manager
    // itself is changed.
    engine::GameObject::Create("Tutorial")->AddComponent<IsTutorial>();

    EXPECT_EQ(m->UserAge(), USER_AGE::OVER_OR_18);
    EXPECT_TRUE(m->SingleClickAbilities());
    EXPECT_TRUE(m->StopAutoForLevelUp());
    EXPECT_FALSE(m->EnableAutoImmediately());
    SettingsSaveData saved = m->SaveSettingsData();
    EXPECT_EQ(saved.userAge, USER_AGE::UNDER_18);
    EXPECT_FALSE(saved.singleClickAbilities);
    EXPECT_FALSE(saved.stopAutoForLevelUp);
    EXPECT_TRUE(saved.enableAutoImmediately);
}

TEST_F(SettingsTest, FrameRateTable) {
    auto* m = MakeManager();
    // The screen's refresh rate is 75 because no fixed option gives that number. Option "4",
    // DETECT, can then reach 75 only by asking the screen.
    engine::Application::SetScreen(1920, 1080, 75);
    struct Case { const char* option; int fps; };
    for (Case c : {Case{"0", 30}, Case{"1", 60}, Case{"2", 90}, Case{"3", 120}, Case{"4", 75}}) {
        m->SettingsUpdateCallback(c.option, C::FRAMERATE);
        EXPECT_EQ(engine::Application::targetFrameRate(), c.fps) << c.option;
    }
    // The loop ended on option "4", so 75 is the rate in force before this call and has to survive
    // it.
    m->SettingsUpdateCallback("9", C::FRAMERATE);
    EXPECT_EQ(engine::Application::targetFrameRate(), 75) << "an unknown value changes nothing";
}

// The scene objects that graphics settings act on. The tests hand the cameras and particles to the
// manager but not the volume, so a change in its weight shows that the manager found it by itself.
struct GolfScene {
    engine::Camera* main;
    engine::Camera* second;
    engine::PostProcessVolume* post;
    engine::GameObject* particles;
};

// Called before the manager is made, so the volume is already in the scene when the manager
// initialises. The pointers are not owned by the struct.
GolfScene MakeGolfObjects() {
    GolfScene g;
    g.main = engine::GameObject::Create("MainCam")->AddComponent<engine::Camera>();
    g.second = engine::GameObject::Create("SecondCam")->AddComponent<engine::Camera>();
    g.post = engine::GameObject::Create("PostProcess")->AddComponent<engine::PostProcessVolume>();
    g.particles = engine::GameObject::Create("Ambient");
    return g;
}

// One table per graphics setting, with each option applied on top of the one before. The order
// matters: every row has to undo what the previous one left.
TEST_F(SettingsTest, RenderDistanceAndBatterySaverApplyInGolfScenes) {
    GolfScene g = MakeGolfObjects();
    auto* m = MakeManager(true);
    m->mainCam = g.main;
    m->secondCam = g.second;
    m->environmentParticles = g.particles;
    m->InitSettings();
    // The colour is set after InitSettings, so a camera background equal to it shows that the
    // colour is read again when the distance changes.
    engine::RenderSettings::fogColor = engine::Color(0.2f, 0.4f, 0.6f, 1);

    struct Render { const char* option; bool fog; float end; float farClip; engine::CameraClearFlags clear; };
    // With fog on, the far clip plane lies at one and a half times the fog's end: 100 gives 150
    // and 50 gives 75. Cameras then clear to the fog colour instead of the skybox, so geometry
    // fades out before it is cut off.
    for (Render r : {Render{"2", false, 0, 1600, engine::CameraClearFlags::Skybox},
                     Render{"1", true, 100, 150, engine::CameraClearFlags::SolidColor},
                     Render{"0", true, 50, 75, engine::CameraClearFlags::SolidColor}}) {
        m->SettingsUpdateCallback(r.option, C::RENDER_DISTANCE);
        EXPECT_EQ(engine::RenderSettings::fog, r.fog) << r.option;
        // Fog distances are compared only while fog is on; the 0 in the row for option "2" is a
        // filler that is not checked.
        if (r.fog) {
            EXPECT_EQ(engine::RenderSettings::fogMode, engine::FogMode::Linear);
            EXPECT_FLOAT_EQ(engine::RenderSettings::fogStartDistance, 5.0f);
            EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance, r.end);
            EXPECT_EQ(g.second->backgroundColor, engine::RenderSettings::fogColor);
        }
        EXPECT_FLOAT_EQ(g.main->farClipPlane, r.farClip) << r.option;
        EXPECT_EQ(g.main->clearFlags, r.clear);
        EXPECT_EQ(g.second->clearFlags, r.clear);
    }

    struct Saver { const char* option; bool particles; float weight; };
    // Option "0" comes first so that the particles are seen going off and coming back with "2".
    // The unknown "7" follows "1" and has to keep its state: particles on and a weight of 0.3.
    for (Saver s : {Saver{"0", false, 0.0f}, Saver{"2", true, 0.6f}, Saver{"1", true, 0.3f}, Saver{"7", true, 0.3f}}) {
        m->SettingsUpdateCallback(s.option, C::BATTERY_SAVER);
        EXPECT_EQ(g.particles->activeSelf(), s.particles) << s.option;
        EXPECT_FLOAT_EQ(g.post->weight, s.weight) << s.option;
    }
}

// The same calls that change fog, cameras and particles in a golf scene must here reach the stored
// levels and go no further.
TEST_F(SettingsTest, OutsideGolfScenesGraphicsAreOnlyStored) {
    GolfScene g = MakeGolfObjects();
    auto* m = MakeManager(false);
    m->mainCam = g.main;
    m->environmentParticles = g.particles;
    // The camera's own default is remembered instead of written as a number, so the check holds
    // whatever the engine starts with.
    float clip = g.main->farClipPlane;
    m->SettingsUpdateCallback("0", C::RENDER_DISTANCE);
    m->SettingsUpdateCallback("0", C::BATTERY_SAVER);
    m->SettingsUpdateCallback("False", C::TOGGLE_AIM_RENDER);
    EXPECT_EQ(m->GSL(), GraphicsSettingsLevel::LOW);
    EXPECT_EQ(m->BSL(), GraphicsSettingsLevel::LOW);
    EXPECT_FALSE(engine::RenderSettings::fog);
    EXPECT_FLOAT_EQ(g.main->farClipPlane, clip);
    EXPECT_TRUE(g.particles->activeSelf());
    // Nothing in this test sets the weight, so 1.0 is the value a new volume comes with.
    EXPECT_FLOAT_EQ(g.post->weight, 1.0f);
    EXPECT_TRUE(tally->heard.empty());
}

// No volume, camera or particles exist here. Initialising and changing the battery saver must cope
// with all of them being null and log no error.
TEST_F(SettingsTest, GolfSceneWithoutPostProcessLeavesTheWeightAlone) {
    auto* m = MakeManager(true);
    m->InitSettings();
    m->SettingsUpdateCallback("0", C::BATTERY_SAVER);
    EXPECT_FALSE(m->postProcessingObj);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(SettingsTest, EventsRaisedByApplyingAndChanging) {
    auto* m = MakeManager(true);
    m->InitSettings();
    // Applying the settings raises the emitter event once and neither aim event; those come only
    // from a change of the aim setting.
    EXPECT_EQ(tally->heard, std::vector<std::string>{"emitter"});
    tally->heard.clear();
    // The aim setting has one event for each state, while the ball emitter has a single event for
    // both. Turning the emitter off therefore still adds "emitter".
    m->SettingsUpdateCallback("False", C::TOGGLE_AIM_RENDER);
    m->SettingsUpdateCallback("True", C::TOGGLE_AIM_RENDER);
    m->SettingsUpdateCallback("False", C::TOGGLE_BALL_EMITTER);
    EXPECT_EQ(tally->heard, (std::vector<std::string>{"aimOff", "aimOn", "emitter"}));
    EXPECT_FALSE(m->BallEmitterOn());
}

// Outside golf the manager applies its settings by itself within the first frame. A golf manager
// stays silent until InitSettings is called on it.
TEST_F(SettingsTest, NonGolfSceneAppliesAtStartAndGolfSceneWaits) {
    MakeManager(false);
    Step();
    EXPECT_EQ(tally->heard, std::vector<std::string>{"emitter"});
    // The first manager is still in the scene during the second Step. An empty tally therefore
    // also shows that a manager applies its settings once and not on every frame.
    tally->heard.clear();
    MakeManager(true);
    Step();
    EXPECT_TRUE(tally->heard.empty()) << "the putt controller applies the golf scene's settings";
}

TEST_F(SettingsTest, VolumesReachTheSoundManager) {
    auto* sound = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    auto* m = MakeManager();
    // Initialising pushes the stored volumes, 0.65 and 0.7, to the sound manager. Later changes go
    // there directly, with no second InitSettings.
    m->InitSettings();
    EXPECT_FLOAT_EQ(sound->MasterSfxVolume(), 0.65f);
    EXPECT_FLOAT_EQ(sound->MasterMusicVolume(), 0.7f);
    m->SettingsUpdateCallback("0.25", C::SFX_VOLUME);
    m->SettingsUpdateCallback("0.5", C::MUSIC_VOLUME);
    EXPECT_FLOAT_EQ(sound->MasterSfxVolume(), 0.25f);
    EXPECT_FLOAT_EQ(sound->MasterMusicVolume(), 0.5f);
}

// Option "3" turns the quest tracker off. The manager has to ask HasInstance before it clears the
// queue, since asking for the instance itself could create one.
TEST_F(SettingsTest, QuestTrackerNoneEmptiesTheQueueOnlyWhenAQuestManagerExists) {
    auto* m = MakeManager();
    m->SettingsUpdateCallback("3", C::QUEST_FREQUENCY);
    EXPECT_FALSE(QuestManager::HasInstance()) << "no quest manager is made on demand";

    auto* quests = engine::GameObject::Create("Quests")->AddComponent<QuestManager>();
    quests->QuestProgress.resize(2);
    // Option "0" must leave the two queued entries alone, which shows that the clearing belongs to
    // "3" and not to any change of this setting.
    m->SettingsUpdateCallback("0", C::QUEST_FREQUENCY);
    EXPECT_EQ(quests->QuestProgress.size(), 2u);
    m->SettingsUpdateCallback("3", C::QUEST_FREQUENCY);
    EXPECT_TRUE(quests->QuestProgress.empty());
}

TEST_F(SettingsTest, CurrentValueTextsAndBadInput) {
    auto* m = MakeManager();
    // 0.35 has no exact float form, yet the text must come back as "0.35", without extra digits.
    m->SettingsUpdateCallback("0.35", C::CAMERA_SEN);
    EXPECT_EQ(m->GetCurrentValue(C::CAMERA_SEN), "0.35");
    EXPECT_EQ(m->GetCurrentValue(C::INVERT_CAM_X), "True");
    // "4" is the number of DETECT, the manager's own default, because no record has been loaded in
    // this test.
    EXPECT_EQ(m->GetCurrentValue(C::FRAMERATE), "4");
    EXPECT_EQ(m->GetCurrentValue(C::OPT_IN_PERSONALIZED_ADS), "-1") << "unanswered shows no option";

    // 40 is cast in as a value without a setting. The answer is an empty text and one warning, not
    // an exception.
    EXPECT_EQ(m->GetCurrentValue(static_cast<C>(40)), "");
    EXPECT_EQ(log().Count(engine::LogType::Warning, "Warning: Unknown setting found!"), 1);

    // Text that cannot be parsed leaves the old value in place, true and 0.7 here, and logs one
    // warning per call, hence the count of 2.
    m->SettingsUpdateCallback("maybe", C::INVERT_CAM_X);
    m->SettingsUpdateCallback("loud", C::MUSIC_VOLUME);
    EXPECT_TRUE(m->InvertX());
    EXPECT_FLOAT_EQ(m->MusicVolume(), 0.7f);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "is not a value of setting"), 2);
}

// --- the panel -------------------------------------------------------------------------------

class SettingsPanelTest : public SettingsTest {
protected:
    // The row is loaded before the panel is built, so the panel tests start from the record's
    // defaults. Build takes the manager by reference and fills in its tabs, rows and credit
    // object.
    void SetUp() override {
        SettingsTest::SetUp();
        m = MakeManager();
        row->Load(SaveLoadFolderNames::PERSISTENT_DATA_FOLDER, SaveLoadFileNames::SETTINGS_SAVE_DATA);
        canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        SettingsPanelBuilder::Build(canvas, *m);
    }
    // Counts the rows whose own flag is on. The row list is a pool that also holds hidden rows,
    // and empty entries count as 0.
    int ActiveRows() const {
        int n = 0;
        for (auto& r : m->SettingDataObjects) n += r && r->gameObject()->activeSelf();
        return n;
    }
    // Hidden rows are skipped because they are leftovers of another tab and may still carry its
    // setting. The result is null when the open tab does not show the setting, so callers assert
    // on it first.
    IndividualSettingData* RowOf(C setting) const {
        for (auto& r : m->SettingDataObjects)
            if (r && r->gameObject()->activeSelf() && r->settingCallback == setting) return r.get();
        return nullptr;
    }
    static engine::Color OptionColor(IndividualSettingData* r, int i) {
        return r->SelectableObjects[static_cast<size_t>(i)]->btn->GetComponent<engine::Image>()->color();
    }
    SettingsManager* m = nullptr;
    engine::GameObject* canvas = nullptr;
};

// Rows are pooled. GENERAL makes 6, AUDIO shows 2 of them and hides 4, and BATTLE needs 8, so the
// pool grows by 2. It does not shrink again.
TEST_F(SettingsPanelTest, TabsReuseRowsAndHideTheSurplus) {
    m->ToggleSettings();
    EXPECT_EQ(m->prevIdx, 0);
    EXPECT_EQ(ActiveRows(), 6);
    m->SelectTab(static_cast<int>(SettingTabs::AUDIO));
    EXPECT_EQ(ActiveRows(), 2);
    EXPECT_EQ(m->SettingDataObjects.size(), 6u);
    m->SelectTab(static_cast<int>(SettingTabs::BATTLE));
    EXPECT_EQ(ActiveRows(), 8);
    EXPECT_EQ(m->SettingDataObjects.size(), 8u);
    EXPECT_EQ(m->settingTabs[4]->color(), GameColors::SELECTED_TAB_GRAY);
    EXPECT_EQ(m->settingTabs[2]->color(), GameColors::UNSELECTED_TAB_GRAY);

    auto* first = m->SettingDataObjects[0].get();
    m->SelectTab(static_cast<int>(SettingTabs::BATTLE));
    EXPECT_EQ(m->SettingDataObjects[0].get(), first) << "the tab already selected does nothing";

    m->ToggleSettings();
    // Closing sets the index back to -1. Otherwise reopening on tab 0 could be taken for a second
    // press on the selected tab, which does nothing.
    EXPECT_EQ(m->prevIdx, -1);
    EXPECT_EQ(m->settingTabs[4]->color(), GameColors::UNSELECTED_TAB_GRAY);
    m->ToggleSettings();
    EXPECT_EQ(m->prevIdx, 0) << "reopening always shows GENERAL";
    EXPECT_EQ(ActiveRows(), 6);
}

TEST_F(SettingsPanelTest, SliderRowShowsHundredthsAndReportsTheFloat) {
    m->ToggleSettings();
    m->SelectTab(static_cast<int>(SettingTabs::AUDIO));
    IndividualSettingData* music = RowOf(C::MUSIC_VOLUME);
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->sliderUI->activeSelf());
    EXPECT_FALSE(music->toggleUI->activeSelf());
    // Setting the slider sends the change on to the manager as well: 0.35 is shown as "35", stored
    // as 0.35f and reported as "0.35".
    music->slider->SetValue(0.35f);
    EXPECT_EQ(music->sliderValue->text(), "35");
    EXPECT_FLOAT_EQ(m->MusicVolume(), 0.35f);
    EXPECT_EQ(m->GetCurrentValue(C::MUSIC_VOLUME), "0.35");
}

TEST_F(SettingsPanelTest, ToggleAndSelectableRowsReportChanges) {
    m->ToggleSettings();
    m->SelectTab(static_cast<int>(SettingTabs::BATTLE));
    IndividualSettingData* stat = RowOf(C::TOGGLE_AUTO_PAUSE_LEVEL_STAT);
    ASSERT_TRUE(stat);
    // The row opens on the option that matches the stored value, here number 1. Pressing number 2
    // has to move both the stored value and the highlight.
    EXPECT_EQ(stat->prevIdx, 1);
    EXPECT_EQ(OptionColor(stat, 1), GameColors::SELECTED_TAB_GRAY);
    stat->SelectableObjects[2]->btn->Press();
    EXPECT_EQ(m->AutoLevelUpStat(), StatType::MANA);
    EXPECT_EQ(OptionColor(stat, 1), GameColors::UNSELECTED_TAB_GRAY);
    EXPECT_EQ(OptionColor(stat, 2), GameColors::SELECTED_TAB_GRAY);

    IndividualSettingData* combat = RowOf(C::TOGGLE_COMBAT_TEXT);
    ASSERT_TRUE(combat);
    // Changing the toggle from code raises the same callback as a tap, so the stored value follows
    // at once.
    combat->toggle->SetIsOn(false);
    EXPECT_FALSE(m->CombatTextEnabled());
}

TEST_F(SettingsPanelTest, UnansweredAdvertQuestionShowsNoOptionAndEitherTapAnswers) {
    m->ToggleSettings();
    IndividualSettingData* ads = RowOf(C::OPT_IN_PERSONALIZED_ADS);
    ASSERT_TRUE(ads);
    // An unset age gives -1 as the current option, so the row highlights nothing. It must accept
    // an index that points at no option.
    EXPECT_EQ(ads->prevIdx, -1);
    EXPECT_EQ(OptionColor(ads, 0), GameColors::UNSELECTED_TAB_GRAY);
    EXPECT_EQ(OptionColor(ads, 1), GameColors::UNSELECTED_TAB_GRAY);
    ads->SelectableObjects[1]->btn->Press();
    EXPECT_EQ(m->UserAge(), USER_AGE::OVER_OR_18);
    ads->SelectableObjects[0]->btn->Press();
    EXPECT_EQ(m->UserAge(), USER_AGE::UNDER_18);
    // A second press on the chosen option keeps the answer; it does not return to unset.
    ads->SelectableObjects[0]->btn->Press();
    EXPECT_EQ(m->UserAge(), USER_AGE::UNDER_18);
}

TEST_F(SettingsPanelTest, CreditsToggle) {
    m->ToggleSettings();
    // The panel has to be open first, since the credit object is part of what Build made.
    m->ToggleCredit(true);
    EXPECT_TRUE(m->CreditObject->activeSelf());
    m->ToggleCredit(false);
    EXPECT_FALSE(m->CreditObject->activeSelf());
}

}  // namespace
