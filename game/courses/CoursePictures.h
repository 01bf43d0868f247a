#pragma once
// Placeholder art of the courses: a picture of each course (sky, the course's ground, a hill, the
// cup and its flag) for the map's list and the report, and a blurred one for the map's backdrop.
// Painted on first use and kept under the course's sprite id ("<id>" and "<id>_blurred"). Also the
// map's two difficulty icons: a flag on a green for normal, a skull for hardcore.
#include <string>

#include "engine/ui/Sprite.h"

namespace game::course_pictures {

inline constexpr int PICTURE_SIZE = 150;
inline constexpr const char* BLURRED_SUFFIX = "_blurred";
/// Pixels of a difficulty icon's side: its native size on the map.
inline constexpr int DIFFICULTY_ICON_SIZE = 56;

/// The course picture of a sprite id; a course the art does not know gets a grey one.
engine::SpriteRef Picture(const std::string& spriteId);
/// Its blurred form: the same colours without the details, softly graded.
engine::SpriteRef Blurred(const std::string& spriteId);
/// The icon of a difficulty, in its own colours (shown untinted).
engine::SpriteRef DifficultyIcon(bool hardcore);

}  // namespace game::course_pictures
