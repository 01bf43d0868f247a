/*
 * Carries the settings between their save file and SettingsManager, which copies a record in with
 * LoadSettingsData and produces one with SaveSettingsData.
 */
#pragma once
// The record of SETTINGS_SAVE_DATA. A fresh record holds the defaults a player without a settings
// file gets (which differ from the manager's own initial values).
#include <nlohmann/json_fwd.hpp>

#include "game/persistence/JsonRecord.h"
#include "game/settings/SettingsEnums.h"

namespace game {

// Five defaults differ from the manager's: COMPLETION against NEWEST for quests, SIXTY against
// DETECT for the frame rate, 1.0 against 0.65 and 0.7 for effects and music volume, and
// single-click abilities on instead of off. Changing an initialiser here changes what a player
// without a file starts with.
struct SettingsSaveData {
    bool enableDailyNotif = true;
    bool enableEnergyNotif = true;
    bool autoRehireteam = true;
    bool showRateAppPopUp = true;
    QuestUpdateSettings questSettings = QuestUpdateSettings::COMPLETION;
    USER_AGE userAge = USER_AGE::UNSET;
    GraphicsSettingsLevel gsl = GraphicsSettingsLevel::MED;
    GraphicsSettingsLevel bsl = GraphicsSettingsLevel::MED;
    FrameRate frameRate = FrameRate::SIXTY;
    float SFXVolume = 1.0f;
    float MusicVolume = 1.0f;
    float camSens = 1.0f;
    bool invertX = true;
    bool invertY = true;
    bool hidePreview = true;
    bool showAlwaysAim = true;
    bool smartCamera = true;
    bool ballEmitterOn = true;
    bool singleClickAbilities = true;
    bool combatTextEnabled = true;
    bool stopAutoForRareItem = true;
    bool stopAutoForLevelUp = true;
    StatType autoLevelUpStat = StatType::DAMAGE;
    bool enableBatteAnimations = true;
    bool enableAutoImmediately = true;
    BossLoreViewing loreViewing = BossLoreViewing::FIRST;
};

// Names all 26 fields. A field added to the struct must be added here too, or it would not take
// part in saving and loading.
SAVE_RECORD_JSON(SettingsSaveData, enableDailyNotif, enableEnergyNotif, autoRehireteam,
                                                showRateAppPopUp, questSettings, userAge, gsl, bsl, frameRate, SFXVolume,
                                                MusicVolume, camSens, invertX, invertY, hidePreview, showAlwaysAim,
                                                smartCamera, ballEmitterOn, singleClickAbilities, combatTextEnabled,
                                                stopAutoForRareItem, stopAutoForLevelUp, autoLevelUpStat,
                                                enableBatteAnimations, enableAutoImmediately, loreViewing)

}  // namespace game
