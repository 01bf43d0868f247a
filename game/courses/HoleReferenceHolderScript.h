#pragma once
// On a course model: its holes in play order.
#include <vector>

#include "engine/core/Core.h"
#include "game/golf/HoleScript.h"

namespace game {

class HoleReferenceHolderScript : public engine::Component {
public:
    std::vector<engine::Ref<HoleScript>> holes;
};

}  // namespace game
