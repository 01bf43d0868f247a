/*
 * Records drawing calls as commands in one list and draws nothing itself; a backend reads the list
 * later. Order is meaning here: stencil and picture commands act on those added after them, so a
 * caller sets a mask or opens a picture before adding its contents. Rectangles and images both
 * become quads.
 */
#include "engine/render/Canvas2D.h"

namespace engine {

void Canvas2D::DrawRect(Rect r, Color c, std::optional<Rect> clip) { DrawImage(r, nullptr, {0, 0, 1, 1}, c, clip); }

void Canvas2D::DrawImage(Rect r, std::shared_ptr<Texture> tex, Rect uv, Color tint, std::optional<Rect> clip) {
    Quad q;
    q.corners[0] = {r.x, r.y};
    q.corners[1] = {r.x, r.yMax()};
    q.corners[2] = {r.xMax(), r.yMax()};
    q.corners[3] = {r.xMax(), r.y};
    q.color = tint;
    q.texture = std::move(tex);
    q.uv = uv;
    DrawQuad(q, clip);
}

// The braces fill Command by position: quad, text, glyph, clip, stencil, picture. A field added or
// moved there must be matched in these three methods.
void Canvas2D::DrawQuad(const Quad& q, std::optional<Rect> clip) { commands_.push_back({q, std::nullopt, std::nullopt, clip, std::nullopt, std::nullopt}); }
void Canvas2D::DrawText(Text t, std::optional<Rect> clip) {
    commands_.push_back({std::nullopt, std::move(t), std::nullopt, clip, std::nullopt, std::nullopt});
}
void Canvas2D::DrawGlyph(const Glyph& g, std::optional<Rect> clip) { commands_.push_back({std::nullopt, std::nullopt, g, clip, std::nullopt, std::nullopt}); }

void Canvas2D::SetStencil(Stencil s) {
    Command c;
    c.stencil = s;
    commands_.push_back(std::move(c));
}

void Canvas2D::BeginPicture(std::optional<Rect> clip) {
    Command c;
    c.picture = Picture{true};
    c.clip = clip;
    commands_.push_back(std::move(c));
}

// Carries no clip, since the opening command's clip applies to the whole picture.
void Canvas2D::EndPicture() {
    Command c;
    c.picture = Picture{false};
    commands_.push_back(std::move(c));
}

}  // namespace engine
