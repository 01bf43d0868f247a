/*
 * Holds the player's settings, applies them to the running game and drives the settings panel.
 * LoadSettingsData only copies the saved record into the fields; InitSettings and the Update
 * methods then push them to cameras, fog, sound, frame rate and quests. In the panel, SelectTab
 * fills pooled rows with the text from GetCurrentValue, and each change comes back as text to
 * SettingsUpdateCallback, which stores it and calls the matching Update method. A new setting
 * therefore needs its place in loading, saving, GetCurrentValue and SettingsUpdateCallback alike.
 */
#include "game/settings/SettingsManager.h"

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/NumberParse.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Layout.h"
#include "game/audio/SoundManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/GameColors.h"
#include "game/core/IsTutorial.h"
#include "game/settings/QuestSettingsListener.h"
#include "game/core/SettingsText.h"

namespace game {

namespace {

// InitSettings finds the object by this name, so the scene's object has to carry it exactly.
constexpr const char* POST_PROCESS_OBJECT = "PostProcess";
constexpr const char* UNKNOWN_SETTING = "Warning: Unknown setting found!";

// Gives the number behind an enum value, which is also the option index a selectable row expects:
// FrameRate::DETECT becomes "4".
template <class E> std::string EnumText(E v) { return std::to_string(static_cast<int>(v)); }

void SetToScreenRate() {
    // Without a known refresh rate, -1 asks for the display's own.
    int hz = engine::Application::screenRefreshRate();
    engine::Application::SetTargetFrameRate(hz > 0 ? hz : -1);
}

}  // namespace

// Finds the manager without making one. The scene search covers a manager that is not registered
// as the singleton instance; callers must be ready for null when the scene has none.
SettingsManager* SettingsManager::Existing() {
    if (HasInstance()) return Instance();
    return engine::Object::FindObjectOfType<SettingsManager>();
}

// This getter and the next three answer with fixed values while the tutorial runs, so it plays the
// same whatever the player chose. The fields stay untouched, and saving and the settings panel
// keep using the player's own values.
USER_AGE SettingsManager::UserAge() const { return TutorialRunning() ? USER_AGE::OVER_OR_18 : userAge; }
bool SettingsManager::SingleClickAbilities() const { return TutorialRunning() ? true : singleClickAbilities; }
bool SettingsManager::StopAutoForLevelUp() const { return TutorialRunning() ? true : stopAutoForLevelUp; }
bool SettingsManager::EnableAutoImmediately() const { return TutorialRunning() ? false : enableAutoImmediately; }

// The source captures nothing and looks the manager up at every request, so it holds no pointer
// that could outlive a scene. Without a manager it returns nullopt, which leaves the choice of
// volumes to the sound side. Installing it twice merely replaces it with the same function.
void SettingsManager::InstallVolumeSource() {
    SoundManager::VolumeSource() = []() -> std::optional<SoundManager::Volumes> {
        const SettingsManager* settings = SettingsManager::Existing();
        if (!settings) return std::nullopt;
        return SoundManager::Volumes{settings->sfxVolume, settings->musicVolume};
    };
}

// Covers a scene where no record has been loaded before this object wakes.
void SettingsManager::Awake() { InstallVolumeSource(); }

// Copies the record into the fields and applies nothing yet; that is left to Start and
// InitSettings. Some names differ between the two sides, such as enableDailyNotif in the record
// and enableLoginNotif here, so pair them with care.
void SettingsManager::LoadSettingsData(const SettingsSaveData& d) {
    // The record loads before the scene's sound manager wakes and asks for the volumes.
    InstallVolumeSource();
    enableEnergyNotfi = d.enableEnergyNotif;
    enableLoginNotif = d.enableDailyNotif;
    autoRehireTeam = d.autoRehireteam;
    showRateAppPopUp = d.showRateAppPopUp;
    questSetting = d.questSettings;
    userAge = d.userAge;
    gsl = d.gsl;
    bsl = d.bsl;
    targetFramerate = d.frameRate;
    sfxVolume = d.SFXVolume;
    musicVolume = d.MusicVolume;
    cameraSens = d.camSens;
    invertX = d.invertX;
    invertY = d.invertY;
    hidePreview = d.hidePreview;
    showAlwaysAim = d.showAlwaysAim;
    smartCamera = d.smartCamera;
    ballEmitterOn = d.ballEmitterOn;
    singleClickAbilities = d.singleClickAbilities;
    combatTextEnabled = d.combatTextEnabled;
    stopAutoForRareItem = d.stopAutoForRareItem;
    stopAutoForLevelUp = d.stopAutoForLevelUp;
    autoLevelUpStat = d.autoLevelUpStat;
    enableBattleAnimations = d.enableBatteAnimations;
    enableAutoImmediately = d.enableAutoImmediately;
    loreViewing = d.loreViewing;
}

// Mirrors LoadSettingsData field by field; a field left out here would be saved with the record's
// default and lose the player's choice at the next load. It reads the raw fields, so the
// tutorial's fixed answers are not saved.
SettingsSaveData SettingsManager::SaveSettingsData() const {
    SettingsSaveData d;
    d.enableEnergyNotif = enableEnergyNotfi;
    d.enableDailyNotif = enableLoginNotif;
    d.autoRehireteam = autoRehireTeam;
    d.showRateAppPopUp = showRateAppPopUp;
    d.questSettings = questSetting;
    d.userAge = userAge;
    d.gsl = gsl;
    d.bsl = bsl;
    d.frameRate = targetFramerate;
    d.SFXVolume = sfxVolume;
    d.MusicVolume = musicVolume;
    d.camSens = cameraSens;
    d.invertX = invertX;
    d.invertY = invertY;
    d.hidePreview = hidePreview;
    d.showAlwaysAim = showAlwaysAim;
    d.smartCamera = smartCamera;
    d.ballEmitterOn = ballEmitterOn;
    d.singleClickAbilities = singleClickAbilities;
    d.combatTextEnabled = combatTextEnabled;
    d.stopAutoForRareItem = stopAutoForRareItem;
    d.stopAutoForLevelUp = stopAutoForLevelUp;
    d.autoLevelUpStat = autoLevelUpStat;
    d.enableBatteAnimations = enableBattleAnimations;
    d.enableAutoImmediately = enableAutoImmediately;
    d.loreViewing = loreViewing;
    return d;
}

void SettingsManager::Start() {
    // The golf scenes apply their settings once the putt controller has started.
    if (!isGolfScene) InitSettings();
    // Runs in golf scenes too, so the chosen frame rate holds even before their later
    // InitSettings.
    UpdateTargetFrameRate();
}

// Applies the loaded settings to the scene. The render distance and battery saver steps return at
// once outside golf scenes, so the same call serves both kinds.
void SettingsManager::InitSettings() {
    engine::GameObject* post = engine::GameObject::Find(POST_PROCESS_OBJECT);
    // Looked up before UpdateBatterySaver, which writes its weight to this volume.
    postProcessingObj = post ? post->GetComponent<engine::PostProcessVolume>() : nullptr;
    UpdateRenderDistance();
    UpdateBatterySaver();
    UpdateTargetFrameRate();
    UpdateQuestSettings();
    UpdateSFXVolume();
    UpdateMusicVolume();
    // The event passes no value and is raised whether the emitters are on or off.
    EventManager::TriggerEvent(AllGameEvents::TOGGLE_SHOW_BALL_EMITTERS);
}

// A stored number that matches none of the cases leaves the frame rate as it was.
void SettingsManager::UpdateTargetFrameRate() {
    switch (targetFramerate) {
    case FrameRate::THIRTY: engine::Application::SetTargetFrameRate(FRAME_RATE_THIRTY); break;
    case FrameRate::SIXTY: engine::Application::SetTargetFrameRate(FRAME_RATE_SIXTY); break;
    case FrameRate::NINTY: engine::Application::SetTargetFrameRate(FRAME_RATE_NINTY); break;
    case FrameRate::ONE_TWENTY: engine::Application::SetTargetFrameRate(FRAME_RATE_ONE_TWENTY); break;
    case FrameRate::DETECT: SetToScreenRate(); break;
    }
}

void SettingsManager::UpdateQuestSettings() {
    // Only a scene that has a quest manager tells it; none is made for the change.
    if (auto* quests = engine::Object::FindObjectOfType<QuestSettingsListener>()) quests->UpdateQuestSettings(questSetting);
}

// LOW turns the environment particles off; the other levels keep them on. The level also picks the
// post-processing weight, with MED's weight for whatever is neither LOW nor HIGH.
void SettingsManager::UpdateBatterySaver() {
    if (!isGolfScene) return;
    bool particles = bsl != GraphicsSettingsLevel::LOW;
    float weight = bsl == GraphicsSettingsLevel::LOW    ? BATTERY_SAVER_LOW_WEIGHT
                   : bsl == GraphicsSettingsLevel::HIGH ? BATTERY_SAVER_HIGH_WEIGHT
                                                        : BATTERY_SAVER_MED_WEIGHT;
    if (environmentParticles) environmentParticles->SetActive(particles);
    // Without the "PostProcess" object there is no weight to set.
    if (postProcessingObj) postProcessingObj->weight = weight;
}

// HIGH draws the skybox without fog. MED and LOW share linear fog with the same start and differ
// in where the fog ends and where the main camera stops drawing.
void SettingsManager::UpdateRenderDistance() {
    if (!isGolfScene) return;
    using engine::RenderSettings;
    auto clearTo = [](engine::Camera* cam, engine::CameraClearFlags flags) {
        if (!cam) return;
        cam->clearFlags = flags;
        // With the background in the fog's colour, distant objects fade into it instead of
        // standing out against a sky.
        if (flags == engine::CameraClearFlags::SolidColor) cam->backgroundColor = RenderSettings::fogColor;
    };
    switch (gsl) {
    case GraphicsSettingsLevel::HIGH:
        RenderSettings::fog = false;
        clearTo(mainCam.get(), engine::CameraClearFlags::Skybox);
        clearTo(secondCam.get(), engine::CameraClearFlags::Skybox);
        // Only the main camera's far plane follows the setting; the second camera keeps its own.
        if (mainCam) mainCam->farClipPlane = RENDER_HIGH_FAR_CLIP;
        break;
    case GraphicsSettingsLevel::MED:
    case GraphicsSettingsLevel::LOW: {
        bool low = gsl == GraphicsSettingsLevel::LOW;
        RenderSettings::fog = true;
        RenderSettings::fogMode = engine::FogMode::Linear;
        RenderSettings::fogStartDistance = RENDER_FOG_START;
        RenderSettings::fogEndDistance = low ? RENDER_LOW_FOG_END : RENDER_MED_FOG_END;
        if (mainCam) mainCam->farClipPlane = low ? RENDER_LOW_FAR_CLIP : RENDER_MED_FAR_CLIP;
        clearTo(mainCam.get(), engine::CameraClearFlags::SolidColor);
        clearTo(secondCam.get(), engine::CameraClearFlags::SolidColor);
        break;
    }
    }
}

// The new master volume is set before the sound manager refreshes its music volume, so the refresh
// can work with it. With no sound manager in the scene the value simply stays in musicVolume,
// where the installed volume source reads it when asked.
void SettingsManager::UpdateMusicVolume() {
    if (SoundManager* sound = SoundManager::Existing()) {
        sound->SetMasterMusicVolume(musicVolume);
        sound->UpdateMusicVolume();
    }
}

void SettingsManager::UpdateSFXVolume() {
    if (SoundManager* sound = SoundManager::Existing()) sound->SetMasterSfxVolume(sfxVolume);
}

void SettingsManager::UpdateShowAim() {
    if (!isGolfScene) return;
    // The state is told by the choice of event, so one of the two is raised for either value.
    EventManager::TriggerEvent(showAlwaysAim ? AllGameEvents::GOLF_TOGGLE_AWAYS_RENDER_ON
                                             : AllGameEvents::GOLF_TOGGLE_AWAYS_RENDER_OFF);
}

// Stores a row's text in the field of setting `c` and applies it where something must react at
// once. The helpers parse into a local first, so text that does not parse is logged and the old
// value stays. They return whether the field was written, and the Update call depends on that. For
// FRAMERATE, "1" becomes FrameRate::SIXTY and UpdateTargetFrameRate sets FRAME_RATE_SIXTY.
void SettingsManager::SettingsUpdateCallback(const std::string& s, SettingCallback c) {
    auto badValue = [&] {
        engine::Debug::LogWarning("Settings: \"" + s + "\" is not a value of setting " + std::to_string(static_cast<int>(c)));
    };
    auto asBool = [&](bool& field) {
        bool v = false;
        // The comma runs the warning first and then makes false the result.
        if (!SettingsText::TryParseBool(s, v)) return badValue(), false;
        field = v;
        return true;
    };
    auto asFloat = [&](float& field) {
        float v = 0.0f;
        if (!engine::NumberParse::TryParseFloat(s, v)) return badValue(), false;
        field = v;
        return true;
    };
    // Generic because each enum setting has its own type; the cast takes that type from the field
    // passed in.
    auto asEnum = [&](auto& field) {
        int v = 0;
        if (!engine::NumberParse::TryParseInt(s, v)) return badValue(), false;
        field = static_cast<std::remove_reference_t<decltype(field)>>(v);
        return true;
    };
    using C = SettingCallback;
    switch (c) {
    case C::QUEST_FREQUENCY: if (asEnum(questSetting)) UpdateQuestSettings(); break;
    // Settings without an Update call have nothing pushed from here; the new value just waits in
    // its field for whoever reads it next.
    case C::AUTO_REHIRE_TEAM: asBool(autoRehireTeam); break;
    case C::ENERGY_NOTIFICATION: asBool(enableEnergyNotfi); break;
    case C::DAILY_NOTIFICATION: asBool(enableLoginNotif); break;
    case C::BATTERY_SAVER: if (asEnum(bsl)) UpdateBatterySaver(); break;
    case C::RENDER_DISTANCE: if (asEnum(gsl)) UpdateRenderDistance(); break;
    case C::FRAMERATE: if (asEnum(targetFramerate)) UpdateTargetFrameRate(); break;
    case C::MUSIC_VOLUME: if (asFloat(musicVolume)) UpdateMusicVolume(); break;
    case C::SFX_VOLUME: if (asFloat(sfxVolume)) UpdateSFXVolume(); break;
    case C::CAMERA_SEN: asFloat(cameraSens); break;
    case C::TOGGLE_HOLE_PREVIEW: asBool(hidePreview); break;
    case C::TOGGLE_AIM_RENDER: if (asBool(showAlwaysAim)) UpdateShowAim(); break;
    case C::TOGGLE_SMART_CAMERA: asBool(smartCamera); break;
    case C::INVERT_CAM_X: asBool(invertX); break;
    case C::INVERT_CAM_Y: asBool(invertY); break;
    case C::TOGGLE_ANIMATION: asBool(enableBattleAnimations); break;
    case C::TOGGLE_SINGLE_CLICK: asBool(singleClickAbilities); break;
    case C::TOGGLE_COMBAT_TEXT: asBool(combatTextEnabled); break;
    case C::TOGGLE_AUTO_PAUSE_RARE: asBool(stopAutoForRareItem); break;
    case C::TOGGLE_AUTO_PAUSE_LEVEL: asBool(stopAutoForLevelUp); break;
    case C::TOGGLE_AUTO_PAUSE_LEVEL_STAT: asEnum(autoLevelUpStat); break;
    case C::TOGGLE_RATE_APP_POP_UP: asBool(showRateAppPopUp); break;
    case C::TOGGLE_AUTO_START_IMMEDIATE: asBool(enableAutoImmediately); break;
    case C::TOGGLE_BALL_EMITTER:
        if (asBool(ballEmitterOn)) EventManager::TriggerEvent(AllGameEvents::TOGGLE_SHOW_BALL_EMITTERS);
        break;
    case C::BOSS_LORE_PREFERENCE: asEnum(loreViewing); break;
    // Despite its name this setting stores the age answer: option 0 is UNDER_18 and option 1 is
    // OVER_OR_18.
    case C::OPT_IN_PERSONALIZED_ADS: asEnum(userAge); break;
    default: engine::Debug::LogWarning(UNKNOWN_SETTING); break;
    }
}

// The reverse of SettingsUpdateCallback: it writes each field in the form that the callback
// parses, so a value survives the round trip through a row. It reads the fields rather than the
// tutorial-aware getters, so the panel shows the player's own choice.
std::string SettingsManager::GetCurrentValue(SettingCallback s) const {
    using C = SettingCallback;
    auto b = SettingsText::FromBool;
    auto f = [](float v) { return engine::NumberFormat::ToString(v); };
    switch (s) {
    case C::QUEST_FREQUENCY: return EnumText(questSetting);
    case C::AUTO_REHIRE_TEAM: return b(autoRehireTeam);
    case C::ENERGY_NOTIFICATION: return b(enableEnergyNotfi);
    case C::DAILY_NOTIFICATION: return b(enableLoginNotif);
    case C::BATTERY_SAVER: return EnumText(bsl);
    case C::RENDER_DISTANCE: return EnumText(gsl);
    case C::FRAMERATE: return EnumText(targetFramerate);
    case C::MUSIC_VOLUME: return f(musicVolume);
    case C::SFX_VOLUME: return f(sfxVolume);
    case C::CAMERA_SEN: return f(cameraSens);
    case C::TOGGLE_HOLE_PREVIEW: return b(hidePreview);
    case C::TOGGLE_AIM_RENDER: return b(showAlwaysAim);
    case C::TOGGLE_SMART_CAMERA: return b(smartCamera);
    case C::INVERT_CAM_X: return b(invertX);
    case C::INVERT_CAM_Y: return b(invertY);
    case C::TOGGLE_ANIMATION: return b(enableBattleAnimations);
    case C::TOGGLE_SINGLE_CLICK: return b(singleClickAbilities);
    case C::TOGGLE_COMBAT_TEXT: return b(combatTextEnabled);
    case C::TOGGLE_AUTO_PAUSE_RARE: return b(stopAutoForRareItem);
    case C::TOGGLE_AUTO_PAUSE_LEVEL: return b(stopAutoForLevelUp);
    case C::TOGGLE_AUTO_PAUSE_LEVEL_STAT: return EnumText(autoLevelUpStat);
    case C::TOGGLE_RATE_APP_POP_UP: return b(showRateAppPopUp);
    case C::TOGGLE_AUTO_START_IMMEDIATE: return b(enableAutoImmediately);
    case C::TOGGLE_BALL_EMITTER: return b(ballEmitterOn);
    case C::BOSS_LORE_PREFERENCE: return EnumText(loreViewing);
    case C::OPT_IN_PERSONALIZED_ADS:
        // An unanswered question shows no option selected, so either tap records an answer.
        return userAge == USER_AGE::UNSET ? std::string("-1") : EnumText(userAge);
    }
    // Reached only by a value that matches no case; the row then gets an empty text.
    engine::Debug::LogWarning(UNKNOWN_SETTING);
    return std::string();
}

// Opens the panel on the GENERAL tab, or closes it and forgets which tab was shown.
void SettingsManager::ToggleSettings() {
    if (!settingsAdjustments) return;
    bool show = !settingsAdjustments->activeSelf();
    settingsAdjustments->SetActive(show);
    if (show) {
        SelectTab(static_cast<int>(SettingTabs::GENERAL));
    } else {
        PaintTab(prevIdx, GameColors::UNSELECTED_TAB_GRAY);
        // Without this reset, SelectTab would take GENERAL for already shown at the next opening
        // and return before refreshing the rows.
        prevIdx = -1;
    }
}

void SettingsManager::SelectTab(int idx) {
    if (idx == prevIdx) return;
    // The range is that of the tab data, not of the tab graphics. A bad index is refused before
    // anything is repainted, so the current tab stays.
    if (idx < 0 || idx >= static_cast<int>(settingsData.size())) {
        engine::Debug::LogError("Settings: no tab " + std::to_string(idx));
        return;
    }
    PaintTab(prevIdx, GameColors::UNSELECTED_TAB_GRAY);
    PaintTab(idx, GameColors::SELECTED_TAB_GRAY);
    // Set before LoadTabData, which takes the tab to show from prevIdx.
    prevIdx = idx;
    LoadTabData();
}

// Does nothing for an index without a graphic, such as the -1 held while no tab is selected.
void SettingsManager::PaintTab(int idx, engine::Color clr) {
    if (idx < 0 || idx >= static_cast<int>(settingTabs.size())) return;
    if (engine::Graphic* g = settingTabs[static_cast<size_t>(idx)].get()) g->SetColor(clr);
}

// Expects prevIdx to be a valid index into settingsData, as SelectTab ensures. Rows are pooled
// across tabs: going from a tab with seven settings to one with three refills the first three rows
// and hides the other four.
void SettingsManager::LoadTabData() {
    const auto& rows = settingsData[static_cast<size_t>(prevIdx)].AllSettings;
    engine::Ref<SettingsManager> self(this);
    while (SettingDataObjects.size() < rows.size()) {
        engine::GameObject* go = engine::Templates::Instantiate(settingTemplate, SettingSpawnPoint.get());
        auto* row = go ? go->GetComponent<IndividualSettingData>() : nullptr;
        if (!row) {
            engine::Debug::LogError("Settings: the row template \"" + settingTemplate + "\" makes no settings row");
            // Stops here because the pool did not grow and the loop would otherwise go on forever;
            // the rows made so far are still filled.
            break;
        }
        // Bound once, when the row is made. That is enough for a reused row, since each report
        // names the setting the row stands for at that moment.
        row->SetCallback([self](const std::string& value, SettingCallback setting) {
            if (self) self->SettingsUpdateCallback(value, setting);
        });
        SettingDataObjects.push_back(row);
    }
    for (size_t i = 0; i < SettingDataObjects.size(); ++i) {
        IndividualSettingData* row = SettingDataObjects[i].get();
        if (!row) continue;
        if (i < rows.size()) {
            const SettingData& d = rows[i];
            // Also shows the row again if a shorter tab had hidden it, as InitSettingData
            // activates its object.
            row->InitSettingData(d.settingType, d.settingCallback, d.settingName, GetCurrentValue(d.settingCallback),
                                 d.SelectableOptions);
        } else {
            row->gameObject()->SetActive(false);
        }
    }
    // The scroll view is shared by the tabs, so a new tab would otherwise open at the position
    // where the last one was left.
    if (SettingScroll) SettingScroll->SetVerticalNormalizedPosition(SETTINGS_SCROLL_TOP);
}

void SettingsManager::ToggleCredit(bool toggle) {
    if (CreditObject) CreditObject->SetActive(toggle);
}

std::string SettingsManager::DiscordInvite() {
    const char* env = std::getenv("FAIRLUNE_DISCORD_INVITE");
    // An environment variable that is unset or set to an empty text falls back to the built-in
    // invite.
    return env && *env ? std::string(env) : std::string(DEFAULT_DISCORD_INVITE);
}

void SettingsManager::GoToDiscord() { engine::Application::OpenURL(DiscordInvite()); }

}  // namespace game
