#include "engine/render/UiPass.h"

#include <cmath>

#include "engine/render/UiSink.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

namespace {

// Wedges of a radial fill; enough that the edge looks round at phone sizes.
constexpr int kRadialSegments = 48;

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

Vector2 Mix(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

void Quad(Canvas2D& canvas, Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color, const std::shared_ptr<Texture>& tex,
          UiUv uv, UiClip clip) {
    const Vector2 corners[4] = {a, b, c, d};
    UiDrawQuad(canvas, corners, color, tex, uv, clip);
}

void DrawImage(const UIDrawItem& it, const std::shared_ptr<Texture>& tex, UiUv uv, Canvas2D& canvas, UiClip clip) {
    Vector2 bl = Flat(it.corners[0]), tl = Flat(it.corners[1]), tr = Flat(it.corners[2]), br = Flat(it.corners[3]);
    float f = Mathf::Clamp01(it.fillAmount);
    if (it.imageType == ImageType::Filled && f < 1.0f) {
        if (f <= 0.0f) return;
        if (it.fillMethod == FillMethod::Horizontal || it.fillMethod == FillMethod::Vertical) {
            bool horizontal = it.fillMethod == FillMethod::Horizontal;
            bool fromEnd = it.fillOrigin == 1;  // right or top
            float a = fromEnd ? 1.0f - f : 0.0f, b = fromEnd ? 1.0f : f;
            if (horizontal)
                Quad(canvas, Mix(bl, br, a), Mix(tl, tr, a), Mix(tl, tr, b), Mix(bl, br, b), it.color, tex,
                     {uv.u + uv.width * a, uv.v, uv.width * (b - a), uv.height}, clip);
            else
                Quad(canvas, Mix(bl, tl, a), Mix(bl, tl, b), Mix(br, tr, b), Mix(br, tr, a), it.color, tex,
                     {uv.u, uv.v + uv.height * a, uv.width, uv.height * (b - a)}, clip);
            return;
        }
        // Radial fills: wedges from the centre, starting at the origin side, in the fill direction.
        float span = it.fillMethod == FillMethod::Radial90 ? 0.25f : it.fillMethod == FillMethod::Radial180 ? 0.5f : 1.0f;
        float startTurn = 0.25f * static_cast<float>(it.fillOrigin);  // 0 bottom, then right, top, left
        Vector2 c = Mix(bl, tr, 0.5f);
        Vector2 ex = (br - bl) * 0.5f, ey = (tl - bl) * 0.5f;
        auto edge = [&](float turn) {
            float ang = (turn - 0.25f) * 2.0f * Mathf::PI;  // turn 0 points down
            Vector2 d{std::cos(ang), std::sin(ang)};
            float m = std::max(std::fabs(d.x), std::fabs(d.y));
            d = d / m;  // onto the square's edge
            return c + ex * d.x + ey * d.y;
        };
        int n = std::max(1, static_cast<int>(std::ceil(kRadialSegments * span * f)));
        float dir = it.fillClockwise ? 1.0f : -1.0f;
        for (int i = 0; i < n; ++i) {
            float t0 = startTurn + dir * span * f * static_cast<float>(i) / static_cast<float>(n);
            float t1 = startTurn + dir * span * f * static_cast<float>(i + 1) / static_cast<float>(n);
            Vector2 p1 = edge(t1);
            Quad(canvas, c, edge(t0), p1, p1, it.color, tex, uv, clip);
        }
        return;
    }
    Quad(canvas, bl, tl, tr, br, it.color, tex, uv, clip);
}

}  // namespace

void DrawUiLayer(const UIDrawLayer& layer, Canvas2D& canvas) {
    for (const UIDrawItem& it : layer.items) {
        if (it.isMask && !it.showMaskGraphic) continue;
        UiClip clip;
        if (it.clipped) clip = {true, it.clipRect.x, it.clipRect.y, it.clipRect.width, it.clipRect.height};
        switch (it.kind) {
            case DrawKind::Image: {
                UiUv uv;
                auto tex = UiLookupTexture(it.spriteId, uv);
                DrawImage(it, tex, uv, canvas, clip);
                break;
            }
            case DrawKind::RawImage: {
                UiUv whole;
                auto tex = UiLookupTexture(it.textureId, whole);
                UIDrawItem plain = it;
                plain.imageType = ImageType::Simple;
                DrawImage(plain, tex, {it.uvRect.x, it.uvRect.y, it.uvRect.width, it.uvRect.height}, canvas, clip);
                break;
            }
            case DrawKind::Text:
                for (const UIGlyphQuad& g : it.glyphs) {
                    if (g.spriteIndex >= 0) continue;
                    const Vector2 corners[4] = {Flat(g.corners[0]), Flat(g.corners[1]), Flat(g.corners[2]), Flat(g.corners[3])};
                    UiDrawGlyph(canvas, g.codepoint, corners, g.colors, g.bold, clip);
                }
                for (const UILine& l : it.lines) {
                    Vector2 a = Flat(l.from), b = Flat(l.to);
                    Vector2 n = Vector2(-(b - a).y, (b - a).x).normalized() * (l.thickness * 0.5f);
                    Quad(canvas, a - n, a + n, b + n, b - n, l.color, nullptr, {}, clip);
                }
                break;
        }
    }
}

void DrawUiLayers(Canvas2D& canvas) {
    for (const UIDrawLayer& layer : UIDrawList::Build()) DrawUiLayer(layer, canvas);
}

}  // namespace engine
