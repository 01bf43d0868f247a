/*
 * Blends colours and converts them to and from HSV and hex text. The HSV pair works on six hue
 * sectors of one sixth each and lets brightness above 1 through unless asked to clamp. The hex
 * writers clamp and round to bytes, so such brightness is lost there. They also omit the "#" that
 * the parser requires, so a caller must add it before reading the text back.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Rounds to nearest: 0.5 becomes 127.5 and then 128.
int ToByte(float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

void AppendHexByte(std::string& out, int v) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += kDigits[(v >> 4) & 0xF];
    out += kDigits[v & 0xF];
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color Color::Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f)); }

Color Color::LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float Color::maxColorComponent() const { return std::max({r, g, b}); }

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    float mx = std::max({c.r, c.g, c.b});
    float mn = std::min({c.r, c.g, c.b});
    float d = mx - mn;
    v = mx;
    s = mx > 0.0f ? d / mx : 0.0f;
    if (d <= 0.0f) {
        // Greys have no hue; returning early also avoids dividing by zero.
        h = 0.0f;
        return;
    }
    float hue;
    // The exact comparison works because mx is a copy of one of the components.
    if (mx == c.r)
        hue = (c.g - c.b) / d;  // between yellow and magenta
    else if (mx == c.g)
        hue = 2.0f + (c.b - c.r) / d;
    else
        hue = 4.0f + (c.r - c.g) / d;
    hue /= 6.0f;
    // Reds leaning to magenta come out negative: (1, 0, 0.5) gives -0.5 / 6, which wraps to about
    // 0.917.
    if (hue < 0.0f) hue += 1.0f;
    h = hue;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    h -= std::floor(h);
    s = std::clamp(s, 0.0f, 1.0f);
    float sector = h * 6.0f;
    // A tiny negative hue can round to exactly 1 after wrapping, giving sector 6; the modulo turns
    // it back into 0.
    int i = static_cast<int>(std::floor(sector)) % 6;
    float f = sector - std::floor(sector);
    float p = v * (1.0f - s);
    // q falls and t rises across a sector. Hue 0.25 at full saturation and value is sector 1 with
    // f = 0.5, giving (0.5, 1, 0).
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    Color c;
    switch (i) {
        case 0: c = {v, t, p}; break;
        case 1: c = {q, v, p}; break;
        case 2: c = {p, v, t}; break;
        case 3: c = {p, q, v}; break;
        case 4: c = {t, p, v}; break;
        default: c = {v, p, q}; break;
    }
    if (!hdr) {
        c.r = std::clamp(c.r, 0.0f, 1.0f);
        c.g = std::clamp(c.g, 0.0f, 1.0f);
        c.b = std::clamp(c.b, 0.0f, 1.0f);
    }
    return c;
}

std::string Color::ToHexRGB() const {
    std::string out;
    AppendHexByte(out, ToByte(r));
    AppendHexByte(out, ToByte(g));
    AppendHexByte(out, ToByte(b));
    return out;
}

std::string Color::ToHexRGBA() const {
    std::string out = ToHexRGB();
    AppendHexByte(out, ToByte(a));
    return out;
}

bool Color::TryParseHex(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Alpha starts at 255, so the six-digit form is opaque.
    int bytes[4] = {0, 0, 0, 255};
    int count = static_cast<int>(text.size() - 1) / 2;
    for (int i = 0; i < count; ++i) {
        int hi = HexDigit(text[1 + i * 2]);
        int lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        bytes[i] = hi * 16 + lo;
    }
    // Written only after every digit has parsed, which keeps out unchanged on failure.
    out = FromBytes(static_cast<float>(bytes[0]), static_cast<float>(bytes[1]), static_cast<float>(bytes[2]),
                    static_cast<float>(bytes[3]));
    return true;
}

}  // namespace engine
