#pragma once
// A boss stage's story, told before its entry or after its exit ability: the pages and how the
// boss's portrait sits beside them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class RuntimeAnimatorController;
}

namespace game {

struct BossLoreTransitionText {
    /// The portrait's anchored position and its width and height.
    engine::Vector2 spriteOffset{};
    engine::Vector2 sizeDelta{};
    std::vector<std::string> TextContent;
    /// The portrait's animations for this text; none keeps the boss's own.
    std::shared_ptr<engine::RuntimeAnimatorController> overrideStageAnimation;
};

}  // namespace game
