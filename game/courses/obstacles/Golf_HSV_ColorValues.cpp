/*
 * Reads one pair of colour shifts from the keys "normalGroup" and "hcGroup" of a JSON object.
 */
#include "game/courses/obstacles/Golf_HSV_ColorValues.h"

#include "game/core/CourseJson.h"

namespace game {

void from_json(const nlohmann::json& j, Golf_HSV_ColorValues::HSVGrouping& g) {
    coursejson::ReadVector3(j, "normalGroup", g.normalGroup);
    coursejson::ReadVector3(j, "hcGroup", g.hcGroup);
}

}  // namespace game
