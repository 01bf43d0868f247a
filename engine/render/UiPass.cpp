#include "engine/render/UiPass.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/UiInlineSprites.h"
#include "engine/render/UiSink.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

namespace {

// Wedges of a radial fill; enough that the edge looks round at phone sizes.
constexpr int kRadialSegments = 48;
// Canvas units per sprite pixel are this over the sprite's pixels per unit (see Sprite).
constexpr float kReferencePixelsPerUnit = 100.0f;
// A tiny sprite tiled over a big rect would flood the frame; past this many tiles per axis the
// tiles grow instead.
constexpr int kMaxTilesPerAxis = 64;

Vector3 Mix(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

/// Where canvas points land on the screen: as they are for overlay canvases, through the
/// canvas's camera otherwise.
struct Placement {
    const Camera* camera = nullptr;
    bool world = false;
    float planeDistance = 0.0f;
    /// The canvas's own rect (its world bottom-left and size), whatever size it was laid out at.
    Vector2 origin{0, 0};
    Vector2 screen{1, 1};

    Vector3 ToWorld(Vector3 p) const {
        if (world) return p;
        // A camera canvas covers the camera's picture at its plane distance.
        return camera->ViewportToWorldPoint({(p.x - origin.x) / screen.x, (p.y - origin.y) / screen.y, planeDistance});
    }
    Vector2 operator()(Vector3 p) const {
        if (!camera) return {p.x, p.y};
        Vector3 s = camera->WorldToScreenPoint(ToWorld(p));
        return {s.x, s.y};
    }
    /// Window depth through the camera, as its picture's depth buffer holds it.
    float Depth(Vector3 p) const {
        Vector3 w = ToWorld(p);
        Vector4 clip = camera->projectionMatrix() * (camera->worldToCameraMatrix() * Vector4{w.x, w.y, w.z, 1});
        float cw = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
        return clip.z / cw * 0.5f + 0.5f;
    }
    UiDepth Depths(const Vector3 (&c)[4]) const {
        UiDepth d;
        if (!camera) return d;
        d.on = true;
        for (int k = 0; k < 4; ++k) d.z[k] = Depth(c[k]);
        return d;
    }
    bool InFront(Vector3 p) const { return !camera || camera->WorldToScreenPoint(ToWorld(p)).z > camera->nearClipPlane; }
    UiClip Clip(const UIDrawItem& it) const {
        if (!it.clipped) return {};
        const Rect& r = it.clipRect;
        if (!camera) return {true, r.x, r.y, r.width, r.height};
        // The screen box around the projected clip rect, at the depth of the item's plane.
        float z = it.corners[0].z;
        Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        for (Vector3 c : {Vector3{r.x, r.y, z}, Vector3{r.x, r.yMax(), z}, Vector3{r.xMax(), r.y, z}, Vector3{r.xMax(), r.yMax(), z}}) {
            Vector2 s = (*this)(c);
            lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
            hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
        }
        return {true, lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

struct Pen {
    Canvas2D& canvas;
    const Placement& place;
    UiClip clip;
    UiHsv hsv;
};

void Quad(const Pen& pen, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color, const std::shared_ptr<Texture>& tex,
          UiUv uv) {
    const Vector2 corners[4] = {pen.place(a), pen.place(b), pen.place(c), pen.place(d)};
    const Vector3 world[4] = {a, b, c, d};
    UiDrawQuad(pen.canvas, corners, color, tex, uv, pen.clip, pen.hsv, pen.place.Depths(world));
}

/// A point of the item's quad from fractions along its bottom and left edges.
Vector3 At(const UIDrawItem& it, float s, float t) {
    return it.corners[0] + (it.corners[3] - it.corners[0]) * s + (it.corners[1] - it.corners[0]) * t;
}

/// The item's rect size in canvas units, which its borders are measured in.
Vector2 LocalSize(const UIDrawItem& it) {
    if (it.graphic)
        if (RectTransform* rt = it.graphic->rectTransform()) return {rt->rect().width, rt->rect().height};
    return {(it.corners[3] - it.corners[0]).magnitude(), (it.corners[1] - it.corners[0]).magnitude()};
}

const Sprite* SpriteOf(const UIDrawItem& it) {
    auto* image = dynamic_cast<const Image*>(it.graphic);
    return image && image->sprite() && image->sprite()->width > 0 && image->sprite()->height > 0 ? image->sprite().get()
                                                                                                 : nullptr;
}

/// One span of a nine-slice row or column: fractions of the rect and of the sprite.
struct Span {
    float from, to, uvFrom, uvTo;
};

/// The three spans along one axis; borders wider than the rect shrink together, so a small
/// rect still shows both edges.
void Slices(float size, float startBorder, float endBorder, float spritePixels, float startPx, float endPx, Span out[3]) {
    float sum = startBorder + endBorder;
    float k = sum > size && sum > 0.0f ? size / sum : 1.0f;
    float a = startBorder * k / size, b = 1.0f - endBorder * k / size;
    float ua = startPx / spritePixels, ub = 1.0f - endPx / spritePixels;
    out[0] = {0.0f, a, 0.0f, ua};
    out[1] = {a, b, ua, ub};
    out[2] = {b, 1.0f, ub, 1.0f};
}

/// Cuts a span into tiles of `tileUnits` canvas units; the last tile shows only its share.
std::vector<Span> Tiles(const Span& s, float size, float tileUnits) {
    float len = (s.to - s.from) * size;
    if (tileUnits <= 0.0f || len <= 0.0f) return {s};
    tileUnits = std::max(tileUnits, len / kMaxTilesPerAxis);
    // A sliver left by rounding is not worth a tile of its own.
    int n = std::max(1, static_cast<int>(std::ceil(len / tileUnits - 1e-3f)));
    std::vector<Span> out;
    float step = tileUnits / size;
    for (int i = 0; i < n; ++i) {
        float from = s.from + step * static_cast<float>(i);
        float to = i == n - 1 ? s.to : from + step;
        out.push_back({from, to, s.uvFrom, s.uvFrom + (s.uvTo - s.uvFrom) * (to - from) / step});
    }
    return out;
}

/// Sliced and tiled images: the sprite's borders stay their size at the corners; the middle
/// (and, tiled, the edges along their length) stretches or repeats.
void DrawNineSlice(const UIDrawItem& it, const Sprite& sp, const std::shared_ptr<Texture>& tex, UiUv uv, const Pen& pen) {
    Vector2 size = LocalSize(it);
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    bool tiled = it.imageType == ImageType::Tiled;
    float w = static_cast<float>(sp.width), h = static_cast<float>(sp.height);
    Vector4 px{std::clamp(sp.border.x, 0.0f, w), std::clamp(sp.border.y, 0.0f, h), std::clamp(sp.border.z, 0.0f, w),
               std::clamp(sp.border.w, 0.0f, h)};
    Span xs[3], ys[3];
    Slices(size.x, it.border.x, it.border.z, w, px.x, px.z, xs);
    Slices(size.y, it.border.y, it.border.w, h, px.y, px.w, ys);
    float unit = kReferencePixelsPerUnit / (sp.pixelsPerUnit > 0.0f ? sp.pixelsPerUnit : kReferencePixelsPerUnit);
    float tileW = std::max(0.0f, w - px.x - px.z) * unit, tileH = std::max(0.0f, h - px.y - px.w) * unit;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (xs[i].to - xs[i].from <= 1e-6f || ys[j].to - ys[j].from <= 1e-6f) continue;
            auto cols = tiled && i == 1 ? Tiles(xs[i], size.x, tileW) : std::vector<Span>{xs[i]};
            auto rows = tiled && j == 1 ? Tiles(ys[j], size.y, tileH) : std::vector<Span>{ys[j]};
            for (const Span& c : cols)
                for (const Span& r : rows)
                    Quad(pen, At(it, c.from, r.from), At(it, c.from, r.to), At(it, c.to, r.to), At(it, c.to, r.from), it.color,
                         tex, {uv.u + uv.width * c.uvFrom, uv.v + uv.height * r.uvFrom, uv.width * (c.uvTo - c.uvFrom),
                               uv.height * (r.uvTo - r.uvFrom)});
        }
}

void DrawImage(const UIDrawItem& it, const std::shared_ptr<Texture>& tex, UiUv uv, const Pen& pen) {
    Vector3 bl = it.corners[0], tl = it.corners[1], tr = it.corners[2], br = it.corners[3];
    if (it.imageType == ImageType::Sliced || it.imageType == ImageType::Tiled) {
        const Sprite* sp = SpriteOf(it);
        bool borders = sp && (sp->border.x > 0 || sp->border.y > 0 || sp->border.z > 0 || sp->border.w > 0);
        // Sliced without borders is a plain stretch; tiled always repeats.
        if (sp && (borders || it.imageType == ImageType::Tiled)) {
            DrawNineSlice(it, *sp, tex, uv, pen);
            return;
        }
    }
    float f = Mathf::Clamp01(it.fillAmount);
    if (it.imageType == ImageType::Filled && f < 1.0f) {
        if (f <= 0.0f) return;
        if (it.fillMethod == FillMethod::Horizontal || it.fillMethod == FillMethod::Vertical) {
            bool horizontal = it.fillMethod == FillMethod::Horizontal;
            bool fromEnd = it.fillOrigin == 1;  // right or top
            float a = fromEnd ? 1.0f - f : 0.0f, b = fromEnd ? 1.0f : f;
            if (horizontal)
                Quad(pen, Mix(bl, br, a), Mix(tl, tr, a), Mix(tl, tr, b), Mix(bl, br, b), it.color, tex,
                     {uv.u + uv.width * a, uv.v, uv.width * (b - a), uv.height});
            else
                Quad(pen, Mix(bl, tl, a), Mix(bl, tl, b), Mix(br, tr, b), Mix(br, tr, a), it.color, tex,
                     {uv.u, uv.v + uv.height * a, uv.width, uv.height * (b - a)});
            return;
        }
        // Radial fills: wedges from the centre, starting at the origin side, in the fill direction.
        float span = it.fillMethod == FillMethod::Radial90 ? 0.25f : it.fillMethod == FillMethod::Radial180 ? 0.5f : 1.0f;
        float startTurn = 0.25f * static_cast<float>(it.fillOrigin);  // 0 bottom, then right, top, left
        Vector3 c = Mix(bl, tr, 0.5f);
        Vector3 ex = (br - bl) * 0.5f, ey = (tl - bl) * 0.5f;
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
            Vector3 p1 = edge(t1);
            Quad(pen, c, edge(t0), p1, p1, it.color, tex, uv);
        }
        return;
    }
    Quad(pen, bl, tl, tr, br, it.color, tex, uv);
}

/// An inline sprite keeps its own shape inside the character's box, centred; an unset one draws
/// the whole box in the tag's colour, so the mark still shows.
void DrawInlineSprite(const UIDrawItem& it, const UIGlyphQuad& g, const Pen& pen) {
    UiUv uv;
    auto tex = UiLookupTexture(UiInlineSprites::Find(it.fontId, g.spriteIndex), uv);
    Vector3 bl = g.corners[0], tl = g.corners[1], tr = g.corners[2], br = g.corners[3];
    float boxW = (br - bl).magnitude(), boxH = (tl - bl).magnitude();
    if (tex && tex->width() > 0 && tex->height() > 0 && uv.height > 0 && boxW > 0 && boxH > 0) {
        float aspect = static_cast<float>(tex->width()) * uv.width / (static_cast<float>(tex->height()) * uv.height);
        float sx = 1.0f, sy = 1.0f;
        if (aspect > boxW / boxH) sy = boxW / aspect / boxH;
        else sx = boxH * aspect / boxW;
        Vector3 c = (bl + tr) * 0.5f;
        Vector3 ex = (br - bl) * (0.5f * sx), ey = (tl - bl) * (0.5f * sy);
        bl = c - ex - ey;
        tl = c - ex + ey;
        tr = c + ex + ey;
        br = c + ex - ey;
    }
    Quad(pen, bl, tl, tr, br, g.colors[0], tex, uv);
}

// Effect widths and offsets count in tenths of the font size, so they keep their look at any size.
constexpr float kEffectUnitPerPoint = 0.1f;
// Spreading a glyph takes a ring of copies per pixel of radius; past this many the rings thin out.
constexpr int kMaxSpreadRings = 8;
// And at most this many copies around each ring: a bound on the quads per glyph and layer.
constexpr int kMaxSpreadDirections = 24;

/// The font material's effects: outline, underlay (drop shadow), glow and bevel, in effect units.
struct TextEffects {
    bool outline = false, underlay = false, glow = false, bevel = false;
    Color outlineColor{0, 0, 0, 1}, underlayColor{0, 0, 0, 0.5f}, glowColor{0, 1, 0, 0.5f};
    float outlineWidth = 0, underlayX = 0, underlayY = 0, underlayDilate = 0, underlaySoftness = 0;
    float glowOffset = 0, glowOuter = 0, glowPower = 1, glowInner = 0;
    bool underlayInner = false;
    float bevelAmount = 0, bevelOffset = 0, bevelWidth = 0, bevelRoundness = 0, bevelClamp = 0;
    bool any() const { return outline || underlay || glow || bevel; }
    /// Whether any layer goes over the faces (or, with false, under them).
    bool over(bool faces) const {
        if (faces) return (underlay && underlayInner) || (glow && glowInner > 0.0f) || bevel;
        return (underlay && !underlayInner) || (glow && (glowOuter > 0.0f || glowOffset > 0.0f)) || outline;
    }
};

Color ColorOf(const UIMaterial& m, const char* name, Color fallback) {
    if (!m.HasProperty(name)) return fallback;
    Vector4 v = m.GetVector(name);
    return {v.x, v.y, v.z, v.w};
}

TextEffects EffectsOf(const UIMaterial* m) {
    TextEffects e;
    if (!m) return e;
    e.outlineWidth = std::max(0.0f, m->GetFloat("_OutlineWidth", 0.0f));
    e.outline = e.outlineWidth > 0.0f;
    e.outlineColor = ColorOf(*m, "_OutlineColor", e.outlineColor);
    e.underlayInner = m->IsKeywordEnabled("UNDERLAY_INNER");
    e.underlay = m->IsKeywordEnabled("UNDERLAY_ON") || e.underlayInner;
    e.underlayColor = ColorOf(*m, "_UnderlayColor", e.underlayColor);
    e.underlayX = m->GetFloat("_UnderlayOffsetX", 0.0f);
    e.underlayY = m->GetFloat("_UnderlayOffsetY", 0.0f);
    e.underlayDilate = m->GetFloat("_UnderlayDilate", 0.0f);
    e.underlaySoftness = std::max(0.0f, m->GetFloat("_UnderlaySoftness", 0.0f));
    e.glow = m->IsKeywordEnabled("GLOW_ON");
    e.glowColor = ColorOf(*m, "_GlowColor", e.glowColor);
    e.glowOffset = m->GetFloat("_GlowOffset", 0.0f);
    e.glowOuter = std::max(0.0f, m->GetFloat("_GlowOuter", 0.0f));
    e.glowPower = std::max(0.05f, m->GetFloat("_GlowPower", 1.0f));
    e.glowInner = std::max(0.0f, m->GetFloat("_GlowInner", 0.0f));
    e.bevel = m->IsKeywordEnabled("BEVEL_ON");
    e.bevelAmount = Mathf::Clamp01(m->GetFloat("_Bevel", 0.5f));
    e.bevelOffset = m->GetFloat("_BevelOffset", 0.0f);
    e.bevelWidth = std::max(0.0f, m->GetFloat("_BevelWidth", 0.0f));
    e.bevelRoundness = Mathf::Clamp01(m->GetFloat("_BevelRoundness", 0.0f));
    e.bevelClamp = Mathf::Clamp01(m->GetFloat("_BevelClamp", 0.0f));
    return e;
}

/// One glyph's frame for drawing copies of it: its axes in world units per pixel and the size
/// of an effect unit in pixels.
struct GlyphFrame {
    Vector3 right, up;  // one screen pixel along the glyph's own axes, in world units
    float unitPx = 0;
};

GlyphFrame FrameOf(const UIGlyphQuad& g, const Placement& place) {
    GlyphFrame f;
    Vector3 w = g.corners[3] - g.corners[0], h = g.corners[1] - g.corners[0];
    float wl = w.magnitude(), hl = h.magnitude();
    Vector2 sw = place(g.corners[3]) - place(g.corners[0]), sh = place(g.corners[1]) - place(g.corners[0]);
    float swl = sw.magnitude(), shl = sh.magnitude();
    if (wl <= 0 || hl <= 0 || swl <= 0 || shl <= 0) return f;
    f.right = w * (1.0f / swl);
    f.up = h * (1.0f / shl);
    float points = g.fontSize > 0 ? g.fontSize : hl;
    f.unitPx = points * kEffectUnitPerPoint * (shl / hl);
    return f;
}

/// The glyph's picture moved by (dx, dy) pixels, in one colour.
void GlyphCopy(const Pen& pen, const UIGlyphQuad& g, const GlyphFrame& f, float dx, float dy, Color c) {
    if (c.a <= 0.0f) return;
    Vector3 shift = f.right * dx + f.up * dy;
    const Vector3 world[4] = {g.corners[0] + shift, g.corners[1] + shift, g.corners[2] + shift, g.corners[3] + shift};
    const Vector2 corners[4] = {pen.place(world[0]), pen.place(world[1]), pen.place(world[2]), pen.place(world[3])};
    const Color colors[4] = {c, c, c, c};
    UiDrawGlyph(pen.canvas, g.codepoint, corners, colors, g.bold, pen.clip, pen.place.Depths(world));
}

/// The glyph dilated by `radius` pixels around (cx, cy): rings of copies, one per pixel of radius.
void Spread(const Pen& pen, const UIGlyphQuad& g, const GlyphFrame& f, float cx, float cy, float radius, Color c) {
    GlyphCopy(pen, g, f, cx, cy, c);
    if (radius <= 0.25f) return;
    int rings = std::clamp(static_cast<int>(std::ceil(radius)), 1, kMaxSpreadRings);
    for (int i = 1; i <= rings; ++i) {
        float r = radius * static_cast<float>(i) / static_cast<float>(rings);
        // Enough directions that neighbouring copies overlap even for thin strokes.
        int dirs = std::clamp(static_cast<int>(std::ceil(r * 2.0f * Mathf::PI / 1.5f)), 8, kMaxSpreadDirections);
        for (int k = 0; k < dirs; ++k) {
            float a = 2.0f * Mathf::PI * static_cast<float>(k) / static_cast<float>(dirs);
            GlyphCopy(pen, g, f, cx + std::cos(a) * r, cy + std::sin(a) * r, c);
        }
    }
}

using EffectGlyphs = std::vector<std::pair<const UIGlyphQuad*, GlyphFrame>>;

/// Where one effect layer sits for a glyph: centre shift (x, y) and dilation radius, in pixels.
using Shape = std::function<Vector3(const UIGlyphQuad&, const GlyphFrame&)>;

struct EffectPen {
    const Pen& pen;
    const EffectGlyphs& glyphs;
    /// The item's own shape masks in the stencil (0: none) and how to put them back.
    int maskLevel;
    const std::function<void()>& restoreMasks;
};

/// One effect layer: the spread glyphs go into the stencil first and one quad of the colour is
/// drawn through it, so overlapping copies never stack up their alpha.
/// One quad of colour `c` over every glyph grown by `reach` pixels, drawn through the stencil.
void Fill(const EffectPen& e, float reach, Color c) {
    const GlyphFrame& base = e.glyphs.front().second;
    Vector3 origin = e.glyphs.front().first->corners[0];
    float rr = base.right.sqrMagnitude(), uu = base.up.sqrMagnitude();
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (auto& [g, f] : e.glyphs)
        for (const Vector3& p : g->corners) {
            Vector3 d = p - origin;
            Vector2 q{Vector3::Dot(d, base.right) / rr, Vector3::Dot(d, base.up) / uu};
            lo = {std::min(lo.x, q.x - reach), std::min(lo.y, q.y - reach)};
            hi = {std::max(hi.x, q.x + reach), std::max(hi.y, q.y + reach)};
        }
    auto at = [&](float x, float y) { return origin + base.right * x + base.up * y; };
    Quad(e.pen, at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y), c, nullptr, {});
}

void EndLayer(const EffectPen& e) {
    if (e.maskLevel > 0) e.restoreMasks();
    else UiSetStencil(e.pen.canvas, UiStencilOp::Off, 0);
}

/// One effect layer: the spread glyphs go into the stencil first and one quad of the colour is
/// drawn through it, so overlapping copies never stack up their alpha.
void Layer(const EffectPen& e, const Shape& shape, Color c) {
    if (c.a <= 0.0f || e.glyphs.empty()) return;
    const Pen& pen = e.pen;
    // Writing at the level above the item's masks keeps the layer inside them too.
    if (e.maskLevel > 0) e.restoreMasks();
    int level = e.maskLevel + 1;
    UiSetStencil(pen.canvas, UiStencilOp::Write, level);
    float reach = 0;
    for (auto& [g, f] : e.glyphs) {
        Vector3 s = shape(*g, f);
        Spread(pen, *g, f, s.x, s.y, s.z, Color(1, 1, 1, 1));
        reach = std::max(reach, std::fabs(s.x) + std::fabs(s.y) + s.z + 2.0f);
    }
    UiSetStencil(pen.canvas, UiStencilOp::Test, level);
    Fill(e, reach, c);
    EndLayer(e);
}

/// An effect inside the faces: where a face is but one of its shifted copies is not. The face
/// takes one stencil level, each copy one more where all before it were; the parts short of the
/// top level are then drawn level by level, so no pixel is drawn twice.
/// With one colour per level: for copies shifted ever further the same way, level k is the band
/// between the k-th and the next copy's edge, so each band can take its own colour.
void InnerLayer(const EffectPen& e, const std::vector<Vector2>& unitShifts, const std::vector<Color>& levelColors) {
    bool visible = false;
    for (const Color& c : levelColors) visible = visible || c.a > 0.0f;
    if (!visible || e.glyphs.empty() || unitShifts.empty() || levelColors.size() < unitShifts.size()) return;
    const Pen& pen = e.pen;
    if (e.maskLevel > 0) e.restoreMasks();
    int base = e.maskLevel + 1;
    UiSetStencil(pen.canvas, UiStencilOp::Write, base);
    for (auto& [g, f] : e.glyphs) GlyphCopy(pen, *g, f, 0, 0, Color(1, 1, 1, 1));
    for (size_t k = 0; k < unitShifts.size(); ++k) {
        UiSetStencil(pen.canvas, UiStencilOp::Write, base + 1 + static_cast<int>(k));
        for (auto& [g, f] : e.glyphs)
            GlyphCopy(pen, *g, f, unitShifts[k].x * f.unitPx, unitShifts[k].y * f.unitPx, Color(1, 1, 1, 1));
    }
    // The faces again in the effect's colour rather than a flat quad: the stencil takes any
    // coverage at all, the faces' own edges keep it to where they really are.
    for (size_t k = 0; k < unitShifts.size(); ++k) {
        if (levelColors[k].a <= 0.0f) continue;
        UiSetStencil(pen.canvas, UiStencilOp::Test, base + static_cast<int>(k));
        for (auto& [g, f] : e.glyphs) GlyphCopy(pen, *g, f, 0, 0, levelColors[k]);
    }
    EndLayer(e);
}

void InnerLayer(const EffectPen& e, const std::vector<Vector2>& unitShifts, Color c) {
    InnerLayer(e, unitShifts, std::vector<Color>(unitShifts.size(), c));
}

/// The bevel's height across its width, t = 0 at the edge to 1 at its inner end: a straight
/// ramp, bowed towards a quarter circle by the roundness.
float BevelHeight(float t, float roundness) {
    return (1.0f - roundness) * t + roundness * std::sin(t * Mathf::PI * 0.5f);
}

/// How steep the bevel is at t, 1 at the edge: the light it catches.
float BevelSlope(float t, float roundness) {
    float atEdge = (1.0f - roundness) + roundness * Mathf::PI * 0.5f;
    return ((1.0f - roundness) + roundness * Mathf::PI * 0.5f * std::cos(t * Mathf::PI * 0.5f)) / atEdge;
}

/// Where the height reaches the clamp's ceiling (1 - clamp): past it the face is flat.
float BevelFlatFrom(float roundness, float clamp) {
    float ceiling = 1.0f - clamp;
    if (ceiling >= 1.0f) return 1.0f;
    if (ceiling <= 0.0f) return 0.0f;
    float lo = 0.0f, hi = 1.0f;
    for (int i = 0; i < 24; ++i) {
        float mid = 0.5f * (lo + hi);
        (BevelHeight(mid, roundness) < ceiling ? lo : hi) = mid;
    }
    return 0.5f * (lo + hi);
}

// A rounded bevel is drawn as bands about this many pixels deep, and at most this many.
constexpr float kBevelBandPx = 1.0f;
constexpr int kMaxBevelBands = 8;

/// One rim of the bevel, inside the faces on the side away from `towards`: banded by how much
/// light the slope there catches, and only as deep as the clamp lets the bevel rise.
void BevelRim(const EffectPen& e, const TextEffects& fx, float width, Vector2 towards, Color c) {
    float deep = width * BevelFlatFrom(fx.bevelRoundness, fx.bevelClamp);
    if (deep <= 0.0f) return;
    // A straight ramp lights evenly: one band does.
    int bands = 1;
    if (fx.bevelRoundness > 0.0f) {
        float px = 0;
        for (auto& [g, f] : e.glyphs) px = std::max(px, deep * f.unitPx);
        // A sliver left by rounding is not worth a band of its own.
        bands = std::clamp(static_cast<int>(std::ceil(px / kBevelBandPx - 1e-3f)), 1, kMaxBevelBands);
    }
    std::vector<Vector2> shifts;
    std::vector<Color> colors;
    for (int k = 1; k <= bands; ++k) {
        float reach = deep * static_cast<float>(k) / static_cast<float>(bands);
        shifts.push_back(towards * reach);
        // Each band takes the slope at its middle.
        float mid = (static_cast<float>(k) - 0.5f) / static_cast<float>(bands) * deep / width;
        Color band = c;
        band.a = c.a * BevelSlope(mid, fx.bevelRoundness);
        colors.push_back(band);
    }
    InnerLayer(e, shifts, colors);
}

/// A layer whose edge fades out over `soft` pixels past its radius: fainter wide layers under
/// stronger narrow ones. `power` sharpens the fall-off.
void SoftLayer(const EffectPen& e, const Shape& shape, float softUnits, Color c, float power = 1.0f) {
    // The layers' count follows the widest glyph's softness in pixels.
    float softPx = 0;
    for (auto& [g, f] : e.glyphs) softPx = std::max(softPx, softUnits * f.unitPx);
    int steps = softPx > 0.5f ? std::clamp(static_cast<int>(std::ceil(softPx / 1.5f)), 1, 6) : 0;
    for (int j = steps; j >= 1; --j) {
        float t = static_cast<float>(j) / static_cast<float>(steps + 1);
        Color layer = c;
        layer.a = c.a * std::pow(1.0f - t, power) / static_cast<float>(steps) * 1.5f;
        float k = static_cast<float>(j) / static_cast<float>(steps);
        Layer(e, [&](const UIGlyphQuad& g, const GlyphFrame& f) {
            Vector3 s = shape(g, f);
            return Vector3(s.x, s.y, s.z + softUnits * f.unitPx * k);
        }, layer);
    }
    Layer(e, shape, c);
}

/// The effects under a text's faces (or, overFaces, the ones on them), each kind for every glyph
/// before the next kind, so one glyph's shadow never covers its neighbour's outline.
void DrawTextEffects(const UIDrawItem& it, const TextEffects& fx, const Pen& pen, int maskLevel,
                     const std::function<void()>& restoreMasks, bool overFaces) {
    EffectGlyphs glyphs;
    for (const UIGlyphQuad& g : it.glyphs)
        if (g.spriteIndex < 0) {
            GlyphFrame f = FrameOf(g, pen.place);
            if (f.unitPx > 0) glyphs.emplace_back(&g, f);
        }
    if (glyphs.empty()) return;
    EffectPen e{pen, glyphs, maskLevel, restoreMasks};
    float alpha = glyphs.front().first->colors[0].a;
    auto faded = [alpha](Color c) {
        c.a *= alpha;
        return c;
    };
    if (overFaces) {
        // The inner shadow: the face less the face moved by the offset.
        if (fx.underlay && fx.underlayInner)
            InnerLayer(e, {{fx.underlayX, fx.underlayY}}, faded(fx.underlayColor));
        // The inner glow: the face less the face shrunk by the inner width, in eight directions.
        if (fx.glow && fx.glowInner > 0.0f) {
            std::vector<Vector2> ring;
            for (int k = 0; k < 8; ++k) {
                float a = Mathf::PI * 0.25f * static_cast<float>(k);
                ring.push_back({std::cos(a) * fx.glowInner, std::sin(a) * fx.glowInner});
            }
            InnerLayer(e, ring, faded(fx.glowColor));
        }
        if (fx.bevel) {
            // Lit from the top-left: the face less itself moved down-right is its upper-left rim.
            float w = std::max(0.05f, fx.bevelWidth + fx.bevelOffset);
            BevelRim(e, fx, w, {1, -1}, Color(1, 1, 1, fx.bevelAmount * alpha));
            BevelRim(e, fx, w, {-1, 1}, Color(0, 0, 0, fx.bevelAmount * alpha));
        }
        return;
    }
    if (fx.underlay && !fx.underlayInner) {
        // The shadow is of the outlined glyph.
        float grow = fx.underlayDilate + (fx.outline ? fx.outlineWidth : 0.0f);
        SoftLayer(e, [&](const UIGlyphQuad&, const GlyphFrame& f) {
            return Vector3(fx.underlayX * f.unitPx, fx.underlayY * f.unitPx, std::max(0.0f, grow * f.unitPx));
        }, fx.underlaySoftness, faded(fx.underlayColor));
    }
    // With no reach the outer glow would hide under the face.
    if (fx.glow && (fx.glowOuter > 0.0f || fx.glowOffset > 0.0f))
        SoftLayer(e, [&](const UIGlyphQuad&, const GlyphFrame& f) {
            return Vector3(0, 0, std::max(0.0f, fx.glowOffset * f.unitPx));
        }, fx.glowOuter, faded(fx.glowColor), fx.glowPower);
    if (fx.outline)
        Layer(e, [&](const UIGlyphQuad&, const GlyphFrame& f) { return Vector3(0, 0, fx.outlineWidth * f.unitPx); },
              faded(fx.outlineColor));
}

/// The effects as a picture of their own: its dozens of glyph copies per character and stencil
/// passes are the same frame after frame while the label stands still, so the backend can draw
/// them once and reuse them. Inside the picture the stencil is its own, so the item's masks stay
/// in place and clip the picture whole. Seen through a camera, each copy is depth-tested against
/// the picture and they are drawn as they are.
void DrawEffectsPicture(const UIDrawItem& it, const TextEffects& fx, const Pen& pen, int maskLevel,
                        const std::function<void()>& restoreMasks, bool overFaces) {
    if (!fx.over(overFaces)) return;
    if (pen.place.camera) {
        DrawTextEffects(it, fx, pen, maskLevel, restoreMasks, overFaces);
        return;
    }
    static const std::function<void()> kNoMasks = [] {};
    UiBeginPicture(pen.canvas, pen.clip);
    Pen inside = pen;
    inside.clip = {};
    DrawTextEffects(it, fx, inside, 0, kNoMasks, overFaces);
    UiEndPicture(pen.canvas);
}

UiHsv HsvOf(const UIDrawItem& it) {
    if (!it.material) return {};
    return {it.material->GetFloat("_HsvShift", 0.0f), it.material->GetFloat("_HsvSaturation", 1.0f),
            it.material->GetFloat("_HsvBright", 1.0f)};
}

void DrawItem(const UIDrawItem& it, Canvas2D& canvas, const Placement& place, int maskLevel = 0,
              const std::function<void()>* restoreMasks = nullptr) {
    for (const Vector3& c : it.corners)
        if (!place.InFront(c)) return;
    Pen pen{canvas, place, place.Clip(it), {}};
    switch (it.kind) {
        case DrawKind::Image: {
            UiUv uv;
            auto tex = UiLookupTexture(it.spriteId, uv);
            pen.hsv = HsvOf(it);
            DrawImage(it, tex, uv, pen);
            break;
        }
        case DrawKind::RawImage: {
            UiUv whole;
            auto tex = UiLookupTexture(it.textureId, whole);
            UIDrawItem plain = it;
            plain.imageType = ImageType::Simple;
            pen.hsv = HsvOf(it);
            DrawImage(plain, tex, {it.uvRect.x, it.uvRect.y, it.uvRect.width, it.uvRect.height}, pen);
            break;
        }
        case DrawKind::Text: {
            TextEffects fx = EffectsOf(it.material);
            // Not while the item is only shaping a stencil.
            const bool effects = fx.any() && restoreMasks;
            if (effects) DrawEffectsPicture(it, fx, pen, maskLevel, *restoreMasks, false);
            for (const UIGlyphQuad& g : it.glyphs) {
                if (g.spriteIndex >= 0) {
                    DrawInlineSprite(it, g, pen);
                    continue;
                }
                const Vector2 corners[4] = {place(g.corners[0]), place(g.corners[1]), place(g.corners[2]), place(g.corners[3])};
                UiDrawGlyph(canvas, g.codepoint, corners, g.colors, g.bold, pen.clip, place.Depths(g.corners));
            }
            if (effects) DrawEffectsPicture(it, fx, pen, maskLevel, *restoreMasks, true);
            for (const UILine& l : it.lines) {
                Vector3 a = l.from, b = l.to;
                Vector3 d = b - a;
                Vector3 n = Vector3(-d.y, d.x, 0).normalized() * (l.thickness * 0.5f);
                Quad(pen, a - n, a + n, b + n, b - n, l.color, nullptr, {});
            }
            break;
        }
    }
}

/// The camera a canvas is seen through: its own for camera canvases, else the main one for
/// world-space canvases; none for overlays.
const Camera* CameraOf(const Canvas* c) {
    if (!c || c->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    const Camera* cam = dynamic_cast<const Camera*>(c->worldCamera.get());
    if (!cam && c->renderMode == RenderMode::WorldSpace) cam = Camera::main();
    return cam;
}

/// Seen only in a texture: the camera draws there instead of the screen.
bool InTexture(const Canvas* c) {
    const Camera* cam = CameraOf(c);
    return cam && cam->targetTexture;
}

Placement PlacementOf(const UIDrawLayer& layer) {
    Placement p;
    const Canvas* c = layer.canvas;
    const Camera* cam = CameraOf(c);
    if (!cam) return p;
    p.camera = cam;
    p.world = c->renderMode == RenderMode::WorldSpace;
    p.planeDistance = c->planeDistance;
    Vector2 size = UIScreenSize();
    if (RectTransform* rt = c->rectTransform(); rt && !p.world) {
        Vector3 w[4];
        rt->GetWorldCorners(w);
        p.origin = {w[0].x, w[0].y};
        size = {w[2].x - w[0].x, w[2].y - w[0].y};
    }
    p.screen = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
    return p;
}

}  // namespace

void DrawUiLayer(const UIDrawLayer& layer, Canvas2D& canvas) {
    Placement place = PlacementOf(layer);
    // Writes the masks into the stencil afresh and tests against them; their count.
    auto applyMasks = [&](const std::vector<int>& masks) {
        if (masks.empty()) {
            UiSetStencil(canvas, UiStencilOp::Off, 0);
            return 0;
        }
        int level = 0;
        for (int m : masks) {
            if (m < 0 || static_cast<size_t>(m) >= layer.items.size()) continue;
            UiSetStencil(canvas, UiStencilOp::Write, ++level);
            DrawItem(layer.items[static_cast<size_t>(m)], canvas, place);
        }
        UiSetStencil(canvas, level > 0 ? UiStencilOp::Test : UiStencilOp::Off, level);
        return level;
    };
    // The masks now in the stencil; items under the same masks share one stencil.
    std::vector<int> stenciled;
    int level = 0;
    for (const UIDrawItem& it : layer.items) {
        if (it.maskItems != stenciled) {
            level = applyMasks(it.maskItems);
            stenciled = it.maskItems;
        }
        if (it.isMask && !it.showMaskGraphic) continue;
        // Text effects borrow the stencil above the item's masks and put them back after.
        const std::function<void()> restore = [&] { applyMasks(it.maskItems); };
        DrawItem(it, canvas, place, level, &restore);
    }
    if (!stenciled.empty()) UiSetStencil(canvas, UiStencilOp::Off, 0);
}

void DrawUiLayers(Canvas2D& canvas) {
    for (Canvas* c : Canvas::LayersInDrawOrder())
        if (!InTexture(c)) DrawUiLayer(UIDrawList::BuildLayer(*c), canvas);
}

void DrawUiLayersOf(const Camera& camera, Canvas2D& canvas) {
    if (!camera.targetTexture) return;
    // Only this camera's layers are built: most frames have no canvas in a texture at all.
    for (Canvas* c : Canvas::LayersInDrawOrder())
        if (CameraOf(c) == &camera) DrawUiLayer(UIDrawList::BuildLayer(*c), canvas);
}

}  // namespace engine
