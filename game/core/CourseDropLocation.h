#pragma once
// Where a thing comes from; the three courses are 4, 5 and 6 (course number = value - 4).
namespace game {

enum class CourseDropLocation { NONE = 0, PURCHASED = 1, GOLF_BALL = 2, GOLF_CART = 3, ROLLING_GREENS = 4, FORGOTTEN_SANDS = 5, CANDY_KINGDOM = 6 };

inline constexpr int FIRST_COURSE_DROP_LOCATION = static_cast<int>(CourseDropLocation::ROLLING_GREENS);
inline constexpr int COURSE_COUNT = 3;

}  // namespace game
