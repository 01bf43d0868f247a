#pragma once
// Marks a placed obstacle in a built hole: its kind and the designer parameters it is built with.
#include <string>

#include "engine/core/Core.h"

namespace game {

class ObstaclePlacement : public engine::Component {
public:
    std::string kind;
    /// The designer parameters as JSON text.
    std::string parameters;
    bool hardcore = false;
};

}  // namespace game
