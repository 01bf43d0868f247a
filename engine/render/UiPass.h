#pragma once
// Turns the UI toolkit's draw list into flat drawing: images (plain, textured, filled, sliced,
// tiled, with their material's hue shift), raw images, text glyphs, inline sprites and
// strike-through lines, each clipped by its rectangular masks and, through the stencil, by its
// shape masks. Camera and world-space canvases are projected through their camera and
// depth-tested against its picture.

namespace engine {

class Canvas2D;
struct UIDrawLayer;

/// Every enabled canvas, back to front.
void DrawUiLayers(Canvas2D& canvas);
void DrawUiLayer(const UIDrawLayer& layer, Canvas2D& canvas);

}  // namespace engine
