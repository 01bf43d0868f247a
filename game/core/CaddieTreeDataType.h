#pragma once
// The kinds of a caddie tree level.
namespace game {

enum class CaddieTreeDataType : int {
    BASESTAT = 0,
    HIDDENSTAT = 1,
    EQUIPMENT = 2,
    PASSIVE = 3,
    HIRE = 4,
    BALL_ABILITY = 5,
    ROOM_EFFECTIVENESS = 6,
};

}  // namespace game
