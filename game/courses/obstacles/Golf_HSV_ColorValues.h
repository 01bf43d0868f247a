#pragma once
// Colour shifts (hue shift in degrees, saturation, brightness) for normal and hardcore play.
#include <nlohmann/json_fwd.hpp>

#include <vector>

#include "engine/core/Core.h"

namespace game {

class Golf_HSV_ColorValues : public engine::Component {
public:
    struct HSVGrouping {
        engine::Vector3 normalGroup{0.0f, 1.0f, 1.5f};
        engine::Vector3 hcGroup{180.0f, 1.0f, 1.5f};
    };
    std::vector<HSVGrouping> objGroup = std::vector<HSVGrouping>(1);
};

void from_json(const nlohmann::json& j, Golf_HSV_ColorValues::HSVGrouping& g);

}  // namespace game
