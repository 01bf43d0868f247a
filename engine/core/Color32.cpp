/*
 * Converts float colours to bytes and blends byte colours; both paths clamp before the cast to
 * uint8_t, which would wrap an out-of-range value.
 */
#include "engine/core/Color32.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
uint8_t ToByte(float unit) { return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f)); }
// From 10 to 20 at t = 0.25 gives 12.5, which lround takes to 13.
uint8_t LerpByte(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * t));
}
}  // namespace

Color32 Color32::FromColor(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Color32 Color32::Lerp(Color32 a, Color32 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {LerpByte(a.r, b.r, t), LerpByte(a.g, b.g, t), LerpByte(a.b, b.b, t), LerpByte(a.a, b.a, t)};
}

}  // namespace engine
