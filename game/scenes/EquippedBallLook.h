#pragma once
// Dresses the golf scene's ball in the look of the player's equipped ball item, by its rarity.
#include "engine/core/Object.h"

namespace game {

class BallScript;

class EquippedBallLook : public engine::Component {
public:
    engine::Ref<BallScript> ball;

    /// Applies the look of the ball in the player's ball slot; a slot without a ball keeps the
    /// plain look. Returns whether a look was applied.
    bool Apply();

protected:
    void Start() override { Apply(); }
};

}  // namespace game
