/*
 * Draws uniform numbers and points from one process-wide Mersenne Twister. Floats, ranges and
 * points all reduce to NextUInt, so callers share one sequence and InitState restarts it for all
 * of them. Points are drawn in the enclosing square or cube until one falls inside the circle or
 * sphere.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace engine {

namespace {
std::mt19937& Generator() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}
}  // namespace

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

uint32_t Random::NextUInt() { return static_cast<uint32_t>(Generator()()); }

float Random::value() {
    // 24 bits fit a float's mantissa exactly; dividing by 2^24 - 1 makes 1 reachable.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
    if (min == max) return min;
    bool reversed = max < min;
    // 64-bit because hi - lo can exceed int. Range(5, 2) has lo 2, hi 5, span 3; offsets 0 to 2
    // then give 5, 4, 3.
    int64_t lo = reversed ? max : min, hi = reversed ? min : max;
    uint64_t span = static_cast<uint64_t>(hi - lo);
    // Rejection sampling keeps every value equally likely.
    uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t draw;
    do draw = NextUInt();
    while (draw >= limit);
    int64_t offset = static_cast<int64_t>(draw % span);
    return static_cast<int>(reversed ? hi - offset : lo + offset);
}

Vector3 Random::insideUnitSphere() {
    Vector3 p;
    do p = {Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    while (p.sqrMagnitude() > 1.0f);
    return p;
}

Vector3 Random::onUnitSphere() {
    Vector3 p;
    float m2;
    // Dropping points outside the ball keeps directions even; dropping those near the centre
    // avoids dividing by almost zero.
    do {
        p = {Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        m2 = p.sqrMagnitude();
    } while (m2 > 1.0f || m2 < 1e-6f);
    return p / std::sqrt(m2);
}

Vector2 Random::insideUnitCircle() {
    Vector2 p;
    do p = {Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    while (p.sqrMagnitude() > 1.0f);
    return p;
}

}  // namespace engine
