#pragma once
// The tutorial's numbered kinds: sections, scenes, anchors and the step signals carried by
// "TutorialProgressByEvent" as decimal text. Stored as integers, so the values never move.

namespace game {

enum class TutorialSections {
    GAME_INTRO = 0,
    GOLFING_BATTLE_INTRO = 1,
    TOWN_INTRO = 2,
    CADDIE_CONTRACT = 3,
    CADDIE_ROOM = 4,
    CADDIE_INFO = 5,
    COURSE_BONUSES = 6,
    LOCKERS = 7,
    LORE = 8,
    COSMETICS = 9,
    HIDDEN_STATS = 10,
    SETS_AND_MYTHICS = 11,
    ITEM_PRESTIGING = 12,
    SCRAPING_UPGRADING_TRADING = 13,
    UNLOCK_NEW_GAME_MODES = 14,
    ELEMENTS = 15,
    ITEM_DROPS_AND_RARITY = 16,
    BALL_ABILITIES = 17,
};

enum class TutorialSceneNames { HOME_TOWN_TUTORIAL = 0, GOLF_TUTORIAL = 1 };

enum class TutorialTextAnchors { TOP_ALIGNED = 0, CENTER_ALIGNED = 1, BOTTOM_ALINGED = 2 };

/// Where the arrow stands beside its target.
enum class TutorialArrowAnchor { LEFT = 0, RIGHT = 1, ABOVE = 2, UNDER = 3, TOP_RIGHT = 4, TOP_LEFT = 5, BOTTOM_RIGHT = 6, BOTTOM_LEFT = 7 };

enum class TutorialEventParamaters {
    NONE = 0,  // the step waits for a tap
    PLAYER_MOVES_CAMERA = 1,
    PLAYER_SHOOTS_BALL = 2,
    TRANSITION_TO_GOLF = 3,
    TRANSITION_TO_BATTLE = 4,
    BOSS_BATTLE = 5,
    ENEMY_ATTACKS = 6,
    DEFEAT_BOSS = 7,
    OPEN_TOWN_UI = 8,
    LEVEL_UP_POP_UP = 9,
    TURN_ENDED = 10,
    UI_PROPERLY_INITED = 11,
    START_BATTLE_GOLF_TRANSITION = 12,
    SCROLL_SNAP_FINISHED_SCROLLING = 13,
};

}  // namespace game
