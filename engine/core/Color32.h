#pragma once
// 8-bit RGBA colours (0..255 per component), convertible to and from Color.
#include <cstdint>

#include "engine/core/Color.h"

namespace engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color32&) const = default;

    /// Each component clamped to [0, 1] and rounded to the nearest of 0..255.
    static Color32 FromColor(Color c);
    /// Components divided by 255.
    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    /// Interpolation with t clamped to [0, 1]; components round to the nearest byte.
    static Color32 Lerp(Color32 a, Color32 b, float t);
};

}  // namespace engine
