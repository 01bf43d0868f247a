#pragma once
// Placeholder art of the courses: a picture of each course (sky, the course's ground, a hill, the
// cup and its flag) for the map's list and the report, and a blurred one for the map's backdrop.
// Painted on first use and kept under the course's sprite id ("<id>" and "<id>_blurred").
#include <string>

#include "engine/ui/Sprite.h"

namespace game::course_pictures {

inline constexpr int PICTURE_SIZE = 150;
inline constexpr const char* BLURRED_SUFFIX = "_blurred";

/// The course picture of a sprite id; a course the art does not know gets a grey one.
engine::SpriteRef Picture(const std::string& spriteId);
/// Its blurred form: the same colours without the details, softly graded.
engine::SpriteRef Blurred(const std::string& spriteId);

}  // namespace game::course_pictures
