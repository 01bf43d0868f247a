#pragma once
// The enumerations of the user settings. Values are the stored integers; a selectable row's
// option i stands for value i.
#include "game/core/StatType.h"

namespace game {

/// The 26 settings, in stored order.
enum class SettingCallback {
    QUEST_FREQUENCY = 0,
    AUTO_REHIRE_TEAM = 1,
    ENERGY_NOTIFICATION = 2,
    DAILY_NOTIFICATION = 3,
    BATTERY_SAVER = 4,
    RENDER_DISTANCE = 5,
    FRAMERATE = 6,
    MUSIC_VOLUME = 7,
    SFX_VOLUME = 8,
    CAMERA_SEN = 9,
    TOGGLE_HOLE_PREVIEW = 10,
    TOGGLE_AIM_RENDER = 11,
    TOGGLE_SMART_CAMERA = 12,
    INVERT_CAM_X = 13,
    INVERT_CAM_Y = 14,
    TOGGLE_ANIMATION = 15,
    TOGGLE_SINGLE_CLICK = 16,
    TOGGLE_COMBAT_TEXT = 17,
    TOGGLE_AUTO_PAUSE_RARE = 18,
    TOGGLE_AUTO_PAUSE_LEVEL = 19,
    TOGGLE_AUTO_PAUSE_LEVEL_STAT = 20,
    TOGGLE_RATE_APP_POP_UP = 21,
    TOGGLE_AUTO_START_IMMEDIATE = 22,
    TOGGLE_BALL_EMITTER = 23,
    BOSS_LORE_PREFERENCE = 24,
    OPT_IN_PERSONALIZED_ADS = 25,
};
inline constexpr int SETTING_CALLBACK_COUNT = 26;

enum class SettingTypes { SELECTABLE = 0, SLIDER = 1, TOGGLE = 2 };

enum class SettingTabs { GENERAL = 0, GRAPHICS = 1, AUDIO = 2, GOLF = 3, BATTLE = 4 };
inline constexpr int SETTING_TAB_COUNT = 5;

/// Render distance and battery saver alike.
enum class GraphicsSettingsLevel { LOW = 0, MED = 1, HIGH = 2 };

enum class FrameRate { THIRTY = 0, SIXTY = 1, NINTY = 2, ONE_TWENTY = 3, DETECT = 4 };

/// Which quest progress the tracker pops up.
enum class QuestUpdateSettings { QUEUED = 0, NEWEST = 1, COMPLETION = 2, NONE = 3 };

enum class BossLoreViewing { FIRST = 0, EVERY = 1, NEVER = 2 };

enum class USER_AGE { UNDER_18 = 0, OVER_OR_18 = 1, UNSET = 2 };

}  // namespace game
