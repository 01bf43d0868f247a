#pragma once
// The one process-wide generator: number-wrapper keys and a few designer-tool and town draws.
#include <cstdint>

#include "game/core/RandomGenerator.h"

namespace game {

class StaticRandomNumber {
public:
    /// An integer in [min, max); min when the bounds are equal.
    static int GetRandomInt(int min, int max);
    /// min + u x (max - min), u uniform in [0, 1).
    static float GetRandomFloat(float min, float max);
    /// Test seam: restarts the generator from `seed`, so a test can replay one sequence of draws.
    static void SetSeed(uint64_t seed);

private:
    static RandomGenerator& RandomNumbers();
};

}  // namespace game
