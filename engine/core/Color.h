#pragma once
// Float RGBA colours. Components are nominally 0..1 but may go above 1 (bright outline colours
// that glow); nothing here clamps unless its name says so.
#include <string>
#include <string_view>

namespace engine {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    /// The engine's yellow is not pure: (1, 0.92, 0.016).
    static constexpr Color yellow() { return {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color grey() { return gray(); }

    /// From components on the 0..255 scale (values above 255 allowed); alpha 255 = opaque.
    static constexpr Color FromBytes(float r255, float g255, float b255, float a255 = 255.0f) {
        return {r255 / 255.0f, g255 / 255.0f, b255 / 255.0f, a255 / 255.0f};
    }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    /// Component-wise product (tinting).
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    constexpr bool operator==(const Color&) const = default;

    /// Interpolation with t clamped to [0, 1]; all four components.
    static Color Lerp(Color a, Color b, float t);
    static Color LerpUnclamped(Color a, Color b, float t);

    /// The same colour with another alpha.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const;

    /// Hue, saturation and value, each in [0, 1] (hue 0 = red; 1/3 green; 2/3 blue). Value may
    /// exceed 1 for bright colours. Alpha is not part of it.
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);
    /// Opaque colour of hue h (wrapped into [0, 1)), saturation s and value v. With hdr false the
    /// result is clamped to [0, 1].
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);

    /// "RRGGBBAA" in upper-case hex, no "#"; components clamped to [0, 1] and rounded to 0..255.
    std::string ToHexRGBA() const;
    /// "RRGGBB" in upper-case hex, no "#".
    std::string ToHexRGB() const;
    /// Reads "#RRGGBB" (opaque) or "#RRGGBBAA", either case. Returns false and leaves `out`
    /// untouched for any other text, so the caller decides the fallback.
    static bool TryParseHex(std::string_view text, Color& out);
};

inline constexpr Color operator*(float s, Color c) { return c * s; }

}  // namespace engine
