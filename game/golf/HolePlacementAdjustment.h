#pragma once
// Sits on the cup: at its first frame turns upright and sinks the cup into the floor.
#include "engine/core/Core.h"

namespace game {

class HolePlacementAdjustment : public engine::Component {
public:
    static constexpr float HOLE_OFFSET_AMOUNT = 0.4f;
    void Start() override;

    engine::Ref<engine::Transform> flagPole;
};

}  // namespace game
