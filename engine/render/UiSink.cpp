/*
 * Converts the plain clip, UV, hue, depth and stencil values of the UI side into Canvas2D and Rect
 * types and forwards each draw to the canvas passed in. A texture is looked up first, and the
 * resulting pointer and UV are then handed to the quad call. Nothing is stored here between calls.
 */
#include "engine/render/UiSink.h"

#include "engine/render/Canvas2D.h"
#include "engine/render/TextureLibrary.h"

namespace engine {

namespace {
// Only the flag decides: a clip that is on with zero width still yields a rectangle, not "no
// clip".
std::optional<Rect> ClipOf(UiClip c) {
    if (!c.on) return std::nullopt;
    return Rect(c.x, c.y, c.width, c.height);
}
}  // namespace

std::shared_ptr<Texture> UiLookupTexture(const std::string& id, UiUv& uv) {
    // Reset first, so a failed lookup leaves the full 0, 0, 1, 1 rectangle even when the caller
    // reuses uv.
    uv = {};
    const TextureLibrary::Entry* e = id.empty() ? nullptr : TextureLibrary::Find(id);
    if (!e) return nullptr;
    Rect r = TextureLibrary::UvOf(*e);
    uv = {r.x, r.y, r.width, r.height};
    return e->texture;
}

void UiDrawQuad(Canvas2D& canvas, const Vector2 corners[4], Color color, const std::shared_ptr<Texture>& tex, UiUv uv,
                UiClip clip, UiHsv hsv, UiDepth depth) {
    Canvas2D::Quad q;
    q.hsv = {hsv.shift, hsv.saturation, hsv.bright};
    q.depthTested = depth.on;
    for (int k = 0; k < 4; ++k) q.depth[k] = depth.z[k];
    for (int k = 0; k < 4; ++k) q.corners[k] = corners[k];
    q.color = color;
    q.texture = tex;
    q.uv = Rect(uv.u, uv.v, uv.width, uv.height);
    canvas.DrawQuad(q, ClipOf(clip));
}

void UiSetStencil(Canvas2D& canvas, UiStencilOp op, int level) {
    Canvas2D::Stencil s;
    // Any value other than Write or Test becomes Off.
    s.op = op == UiStencilOp::Write ? Canvas2D::Stencil::Op::Write
         : op == UiStencilOp::Test  ? Canvas2D::Stencil::Op::Test
                                    : Canvas2D::Stencil::Op::Off;
    s.level = level;
    canvas.SetStencil(s);
}

void UiBeginPicture(Canvas2D& canvas, UiClip clip) { canvas.BeginPicture(ClipOf(clip)); }
void UiEndPicture(Canvas2D& canvas) { canvas.EndPicture(); }

void UiDrawGlyph(Canvas2D& canvas, char32_t codepoint, const Vector2 corners[4], const Color colors[4], bool bold,
                 UiClip clip, UiDepth depth) {
    Canvas2D::Glyph g;
    g.codepoint = codepoint;
    g.depthTested = depth.on;
    for (int k = 0; k < 4; ++k) g.depth[k] = depth.z[k];
    g.bold = bold;
    // Index k ties each corner to its color and depth, so callers must order the three arrays
    // alike.
    for (int k = 0; k < 4; ++k) {
        g.corners[k] = corners[k];
        g.colors[k] = colors[k];
    }
    canvas.DrawGlyph(g, ClipOf(clip));
}

}  // namespace engine
