/*
 * Gives the event bus one shared spelling for each event, so that the code raising an event and
 * the code hearing it meet on the same key. EventManager looks names up by their exact text,
 * including case and spaces. A mismatch causes no error: the trigger finds no handlers and
 * returns. Each text must also stay unique, since two constants with equal text would share one
 * handler list.
 */
#pragma once
// Every event name of the bus, spelled exactly as raised and heard.
namespace game::AllGameEvents {

inline constexpr const char* EXAMPLE_EVENT = "ExampleEvent";
inline constexpr const char* APP_QUIT = "ApplicationQuit";
inline constexpr const char* ENTITY_DEATH = "EntityDeath";
// The texts follow no single style: this one contains a space, and others begin in lower case.
// Raise and listen through the constant rather than retyping the text.
inline constexpr const char* GAME_TRANSITION = "Change Scene";
inline constexpr const char* ENEMY_TOGGLE_SELECT = "select Enemy";
// The constant and its text can differ in wording, here END_SELECTED_TURN and "EntityTurnEnd".
// When tracing an event from a log or from data, search for the text as well as the constant.
inline constexpr const char* END_SELECTED_TURN = "EntityTurnEnd";
inline constexpr const char* CHANGE_COIN_AMOUNT = "change coin amount";
inline constexpr const char* XP_GOLD_GAIN = "XPGoldGain";
inline constexpr const char* DISPLAY_GOLD_XP = "DisplayEarnings";
inline constexpr const char* ITEMS_GAINED = "GainedItems";
inline constexpr const char* SHOW_ITEM_DESCRIPTION = "ItemDescription";
inline constexpr const char* TOGGLE_BLOCK_ALL_INPUT = "BlockUIInput";
// Blurring and unblurring are two separate events, so a listener that handles both must register
// for each name.
inline constexpr const char* BLUR_BACKGROUND = "BlurBackground";
inline constexpr const char* UNBLUR_BACKGROUND = "UnblurBackground";
inline constexpr const char* ABILITY_FIRST_CLICK = "AbilityFirstClick";
inline constexpr const char* ABILITY_SECOND_CLICK = "AbilitySecondClick";
inline constexpr const char* ABILITY_HOLD_CLICK = "AbilityHoldClick";
inline constexpr const char* COMPLETED_BOSS_HOLE = "CompletedBossHole";
inline constexpr const char* LEVEL_UP = "LevelUp";
inline constexpr const char* PLAYER_LOSES = "Playerlost";
inline constexpr const char* DOUBLE_ATTACK = "DoubleAttack";
inline constexpr const char* BOSS_EXIT_TRANSITION = "BossStageExitTransition";
inline constexpr const char* BATTLE_ENHANCED_ABILITY = "BattleEnhancedAbility";
inline constexpr const char* PLAYER_REVIVED = "PlayerRevived";
inline constexpr const char* BOSS_LORE_COMPLETED = "LoreSectionCompleted";
// Distinct from ITEM_UPGRADE_PURCHASED even though its text is the tail of that one. The bus
// compares whole names, so neither event reaches the other's handlers.
inline constexpr const char* CLUB_HOUSE_UPGRADE_PURCHASED = "UpgradePurchased";
inline constexpr const char* ITEM_FILTER_CHANGED = "ItemFilterChanged";
inline constexpr const char* SHOW_COSMETIC = "ShowCosmetic";
inline constexpr const char* ITEM_UPGRADE_PURCHASED = "ItemUpgradePurchased";
inline constexpr const char* GOLF_SCENE_LOADING = "LoadingGolfScene";
inline constexpr const char* PURCHASE_PRO_SHOP_TRADE = "ProShopTradePurchased";
inline constexpr const char* PURCHASE_PRO_SHOP_REFORGE = "ProShopReforgePurchased";
inline constexpr const char* TITLE_END_ANIM = "EndTitleAnim";
inline constexpr const char* TITLE_START_ANIM = "StartTitleAnim";
inline constexpr const char* REOPENED_APP = "ReopenedApp";
inline constexpr const char* SAVE_CLOUD_DATA = "SaveCloudData";
inline constexpr const char* TOWN_BOARD_NOTIFICATION_CHANGE = "TownBoardNotification";
inline constexpr const char* GOLF_SHOT = "BallShot";
inline constexpr const char* GOLF_BALL_STOP = "BallStopped";
inline constexpr const char* GOLF_FINISH_HOLE = "FinishedHole";
inline constexpr const char* GOLF_NEXT_HOLE = "SetNewHole";
inline constexpr const char* GOLF_FINISH_COURSE = "FinishedCourse";
inline constexpr const char* GOLF_MANUAL_MOVE_CAMERA = "ManualMoveCamera";
inline constexpr const char* GOLF_SET_UI = "SetGolfUI";
inline constexpr const char* GOLF_SET_PLAYER_POS = "SetPlayerPos";
// On and off are separate names rather than one event with a flag. The constants spell AWAYS where
// the texts have "Always", which matters when searching.
inline constexpr const char* GOLF_TOGGLE_AWAYS_RENDER_ON = "ToggleAlwaysRenderOn";
inline constexpr const char* GOLF_TOGGLE_AWAYS_RENDER_OFF = "ToggleAlwaysRenderOff";
inline constexpr const char* GOLF_OUT_OF_BOUNDS = "BallOutOfBounds";
inline constexpr const char* GOLF_BALL_RESET_TO_START = "BallResetToStart";
inline constexpr const char* GOLF_PAR_DOWN = "ParDown";
inline constexpr const char* GOLF_PREVIEW_COMPLETE = "PreviewComplete";
inline constexpr const char* GOLF_LOAD_COURSE_SCRIPTABLE = "CourseScriptableLoad";
inline constexpr const char* C2_FRONT9_BOSS_INSECT_SPLODE = "C2Front9BossInsectExplosion";
inline constexpr const char* MAX_SHOT_COUNT = "MaxShotCountReachedForHole";
// The text, "TimeCrunchBallAbilityUsed", shares its ending with the two "Used" events below, but
// each is a key of its own.
inline constexpr const char* START_TIME_CRUNCH = "TimeCrunchBallAbilityUsed";
inline constexpr const char* TOGGLE_SHOW_BALL_EMITTERS = "ToggleBallEmitter";
inline constexpr const char* JUMP_PUTT_PLUS_USED = "JumpPuttPlusUsed";
inline constexpr const char* CLEANSE_USED = "CleansePuttUsed";
inline constexpr const char* SMASH_PUTT_OBSTACLE_HEALTH = "SmashPuttObstacleHealth";
inline constexpr const char* CLOSE_TO_HOLE = "CloseToHole";
inline constexpr const char* TUTORIAL_PROGRESSION_EVENT = "TutorialProgressByEvent";

}  // namespace game::AllGameEvents
