/*
 * Turns a colour into hue, saturation and brightness, changes those three and turns it back, with
 * hue held as a fraction of a full turn.
 */
#include "engine/render/HsvShift.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct V3 {
    float x, y, z;
};

// Wraps negative values upwards too: -0.25 gives 0.75, so a hue turned backwards stays in range.
float Fract(float v) { return v - std::floor(v); }
float Mix(float a, float b, float t) { return a * (1.0f - t) + b * t; }
// GLSL's step(edge, x).
float Step(float edge, float v) { return v < edge ? 0.0f : 1.0f; }

// The two Step choices bring the largest channel into qx; e keeps both divisions finite for greys
// and black.
V3 RgbToHsv(float r, float g, float b) {
    const float kx = 0.0f, ky = -1.0f / 3.0f, kz = 2.0f / 3.0f, kw = -1.0f;
    const float s1 = Step(b, g);
    const float px = Mix(b, g, s1), py = Mix(g, b, s1), pz = Mix(kw, kx, s1), pw = Mix(kz, ky, s1);
    const float s2 = Step(px, r);
    const float qx = Mix(px, r, s2), qy = Mix(py, py, s2), qz = Mix(pw, pz, s2), qw = Mix(r, px, s2);
    const float d = qx - std::min(qw, qy);
    const float e = 1.0e-10f;
    return {std::fabs(qz + (qw - qy) / (6.0f * d + e)), d / (qx + e), qx};
}

// At hue 0 and full saturation, k = 1 gives p = 3, full red; k = 2/3 gives p = 1, no green.
float HsvChannel(const V3& c, float k) {
    const float p = std::fabs(Fract(c.x + k) * 6.0f - 3.0f);
    return c.z * Mix(1.0f, std::clamp(p - 1.0f, 0.0f, 1.0f), c.y);
}

}  // namespace

Color ShiftHsv(Color c, Vector3 hsv) {
    V3 h = RgbToHsv(c.r, c.g, c.b);
    h.x = Fract(h.x + hsv.x / 360.0f);
    h.y = std::clamp(h.y * hsv.y, 0.0f, 1.0f);
    h.z = h.z * hsv.z;
    return Color(HsvChannel(h, 1.0f), HsvChannel(h, 2.0f / 3.0f), HsvChannel(h, 1.0f / 3.0f), c.a);
}

}  // namespace engine
