#pragma once
// Dresses the golf scene's ball in the look of the player's shown ball (its look-only override
// when cosmetics are shown, else the equipped ball), by its rarity.
#include "engine/core/Object.h"

namespace game {

class BallScript;

class EquippedBallLook : public engine::Component {
public:
    engine::Ref<BallScript> ball;

    /// Applies the look of the player's shown ball; without a ball the plain look stays. Returns
    /// whether a look was applied.
    bool Apply();

protected:
    void Start() override { Apply(); }
};

}  // namespace game
