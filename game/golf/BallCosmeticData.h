#pragma once
// The look of a ball item, the rarities it is prepared for, and the texture-scroll record of a
// legendary look.
#include <memory>
#include <string>
#include "engine/core/Color.h"
#include "engine/core/Gradient.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "game/core/ItemEnums.h"

namespace game {

struct BallCosmeticData {
    engine::Color CommonColor;
    engine::Color NormalColor;
    engine::Gradient TrailColor;
    std::shared_ptr<engine::Material> StaticMat;
    /// Scrolls by its floats "_ScrollXSpeed" and "_ScrollYSpeed".
    std::shared_ptr<engine::Material> AnimatedMat;
    /// The particle object template of a legendary ball (by template name).
    std::string ps;
};

struct BallCosmeticRotations {
    engine::Vector2 spinSpeed;
    engine::Vector2 currSpeed;
    int matIdx = 0;
};

}  // namespace game
