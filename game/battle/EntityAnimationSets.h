#pragma once
// The animation sets enemy assets name (`EntityAnimation`), by id. The battle screen registers
// them when it is built; a fight without a screen has none and its slots play nothing.
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"

namespace game {

class EntityAnimationSets {
public:
    static void Register(const std::string& id, std::shared_ptr<engine::RuntimeAnimatorController> set);
    /// None for an unknown id.
    static std::shared_ptr<engine::RuntimeAnimatorController> Find(const std::string& id);
};

}  // namespace game
