/*
 * Paints pictures on the CPU. The shape tests decide which subsamples a fill covers, the fills
 * blend layer on layer into one array of straight-alpha colours, and Texture copies that array
 * out. Finish belongs after the last fill, since it shades and rims whatever is there, and a
 * second call would shade and rim again.
 */
#include "game/ui/Painting.h"

#include <algorithm>
#include <cmath>

namespace game::paint {

using engine::Color;

namespace {

float Cross(float ax, float ay, float bx, float by, float px, float py) { return (bx - ax) * (py - ay) - (by - ay) * (px - ax); }

}  // namespace

bool InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

// Only a point within the corner square of both axes meets the rounding circle. With half sizes 10
// and 6 and r 2, an offset of (9, 5) gives 1 + 1 <= 4, inside; (9.5, 5.5) gives 4.5, outside.
bool InBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
    const float qx = std::fabs(x - cx) - (hw - r), qy = std::fabs(y - cy) - (hh - r);
    if (qx <= 0.0f || qy <= 0.0f) return std::fabs(x - cx) <= hw && std::fabs(y - cy) <= hh;
    return qx * qx + qy * qy <= r * r;
}

// Inside means the three cross products do not differ in sign, so either winding works and edge
// points count.
bool InTriangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
    const float d1 = Cross(ax, ay, bx, by, x, y), d2 = Cross(bx, by, cx, cy, x, y), d3 = Cross(cx, cy, ax, ay, x, y);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

bool InCapsule(float x, float y, float ax, float ay, float bx, float by, float r) {
    const float dx = bx - ax, dy = by - ay;
    const float len = dx * dx + dy * dy;
    // The nearest point of the segment, held to its ends; when both ends coincide t is 0 and the
    // shape is a circle.
    const float t = len > 0.0f ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len, 0.0f, 1.0f) : 0.0f;
    const float ex = x - (ax + t * dx), ey = y - (ay + t * dy);
    return ex * ex + ey * ey <= r * r;
}

Painter::Painter(int width, int height) : w_(width), h_(height), px_(static_cast<size_t>(width * height), Color(0, 0, 0, 0)) {}

void Painter::Finish(Color outline, int rimPixels) {
    // The rim must read the opacities from before this pass, or pixels already rimmed would spread
    // it further.
    std::vector<float> alpha(px_.size());
    for (size_t i = 0; i < px_.size(); ++i) alpha[i] = px_[i].a;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            Color& p = Ref(x, y);
            // From 0.82 at the bottom row to almost 1.10 at the top.
            const float light = 0.82f + 0.28f * static_cast<float>(y) / h_;
            p = Color(std::min(p.r * light, 1.0f), std::min(p.g * light, 1.0f), std::min(p.b * light, 1.0f), p.a);
            float rim = 0.0f;
            for (int dy = -rimPixels; dy <= rimPixels && rim < 1.0f; ++dy)
                for (int dx = -rimPixels; dx <= rimPixels; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_ || dx * dx + dy * dy > rimPixels * rimPixels) continue;
                    rim = std::max(rim, alpha[static_cast<size_t>(ny * w_ + nx)]);
                }
            if (rim > p.a) Under(x, y, outline, rim);
        }
}

void Painter::Fade(float k) {
    for (Color& p : px_) p.a *= k;
}

std::shared_ptr<engine::Texture2D> Painter::Texture(bool silhouette) const {
    auto t = std::make_shared<engine::Texture2D>(w_, h_, Color(0, 0, 0, 0));
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const Color p = At(x, y);
            t->SetPixel(x, y, silhouette ? Color(1, 1, 1, p.a) : p);
        }
    t->Apply();
    return t;
}

// Half cover of an opaque colour on an opaque pixel gives a = 0.5 and out = 1, an even mix.
void Painter::Over(int x, int y, Color c, float cover) {
    Color& d = Ref(x, y);
    const float a = c.a * cover, out = a + d.a * (1 - a);
    if (out <= 0.0f) return;
    auto mix = [&](float s, float t) { return (s * a + t * d.a * (1 - a)) / out; };
    d = Color(mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), out);
}

// Fills only the opacity the pixel still lacks, so soft edges blend into the rim.
void Painter::Under(int x, int y, Color c, float cover) {
    Color& d = Ref(x, y);
    const float a = cover * (1 - d.a), out = d.a + a;
    if (out <= 0.0f) return;
    auto mix = [&](float s, float t) { return (t * d.a + s * a) / out; };
    d = Color(mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), out);
}

}  // namespace game::paint
