/*
 * Serves all static draws from one generator, created on first use. HiddenLong takes its keys from
 * the same sequence, so making a hidden number shifts what later callers draw.
 */
#include "game/core/StaticRandomNumber.h"

namespace game {

RandomGenerator& StaticRandomNumber::RandomNumbers() {
    static RandomGenerator generator;
    return generator;
}

void StaticRandomNumber::SetSeed(uint64_t seed) { RandomNumbers() = RandomGenerator(seed); }

int StaticRandomNumber::GetRandomInt(int min, int max) { return RandomNumbers().NextInt(min, max); }

float StaticRandomNumber::GetRandomFloat(float min, float max) {
    double u = RandomNumbers().NextDouble();
    return static_cast<float>(min + u * (static_cast<double>(max) - min));
}

}  // namespace game
