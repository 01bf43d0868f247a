#pragma once
// The narrow drawing surface the UI pass writes to. It names no rectangle type, so the UI pass
// can include the UI toolkit's headers without the render headers beside them.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas2D;
class Texture;

/// A pixel clip rectangle (bottom-left origin) or none.
struct UiClip {
    bool on = false;
    float x = 0, y = 0, width = 0, height = 0;
};

/// UV rectangle: u, v of the lower-left corner, then width and height.
struct UiUv {
    float u = 0, v = 0, width = 1, height = 1;
};

enum class UiStencilOp { Off, Write, Test };

/// Hue shift (degrees), saturation and brightness of an image's material; identity leaves it be.
struct UiHsv {
    float shift = 0, saturation = 1, bright = 1;
};

/// Window depth per corner for quads drawn among the 3D picture (camera canvases); off: on top.
struct UiDepth {
    bool on = false;
    float z[4] = {0, 0, 0, 0};
};

/// The texture registered under `id` and its UV rectangle; none (and the full UV) for an
/// unknown or empty id.
std::shared_ptr<Texture> UiLookupTexture(const std::string& id, UiUv& uv);
/// corners: bottom-left, top-left, top-right, bottom-right.
void UiDrawQuad(Canvas2D& canvas, const Vector2 corners[4], Color color, const std::shared_ptr<Texture>& tex, UiUv uv,
                UiClip clip, UiHsv hsv = {}, UiDepth depth = {});
/// Shape masks: see Canvas2D::Stencil.
void UiSetStencil(Canvas2D& canvas, UiStencilOp op, int level);
/// A picture that depends only on what is drawn inside it: see Canvas2D::Picture.
void UiBeginPicture(Canvas2D& canvas, UiClip clip);
void UiEndPicture(Canvas2D& canvas);
void UiDrawGlyph(Canvas2D& canvas, char32_t codepoint, const Vector2 corners[4], const Color colors[4], bool bold,
                 UiClip clip, UiDepth depth = {});

}  // namespace engine
