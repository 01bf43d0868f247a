#pragma once
// The play type of a course run (numbers as stored in the run records).
namespace game {

enum class TypeOfPlay : int { GOLF_AND_BATTLE = 0, JUST_GOLF = 1, JUST_BATTLE = 2 };

}  // namespace game
