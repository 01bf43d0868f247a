#pragma once
// The engine's one shared random generator, for small cosmetic rolls (blinking, colours). The
// game's keyed streams are separate. Seeded from the system at start; tests seed it with
// InitState for repeatable draws. Use it from the frame loop's thread only.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    /// Restarts the sequence; the same seed gives the same draws.
    static void InitState(uint32_t seed);

    /// Uniform in [0, 1], both ends included.
    static float value();
    /// Uniform in [min, max], both ends included (order of the two does not matter).
    static float Range(float min, float max);
    /// Uniform integer in [min, max), max excluded; min when the two are equal. With max below
    /// min the draw is in (max, min].
    static int Range(int min, int max);

    /// A point inside (or on) the unit sphere, uniform by volume.
    static Vector3 insideUnitSphere();
    /// A point on the unit sphere, uniform by area.
    static Vector3 onUnitSphere();
    /// A point inside (or on) the unit circle, uniform by area.
    static Vector2 insideUnitCircle();

    /// Raw 32 random bits.
    static uint32_t NextUInt();
};

}  // namespace engine
