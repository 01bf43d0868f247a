#pragma once
// Turns the UI toolkit's draw list into flat drawing: images (plain, textured, filled, sliced,
// tiled, with their material's hue shift), raw images, text glyphs, inline sprites and
// strike-through lines, each clipped by its rectangular masks and, through the stencil, by its
// shape masks. Camera and world-space canvases are projected through their camera and
// depth-tested against its picture. The canvases of a camera that draws into a texture are drawn
// into that texture, after the camera's picture, and not on the screen.

namespace engine {

class Camera;
class Canvas2D;
struct UIDrawLayer;

/// Every enabled canvas that shows on the screen, back to front.
void DrawUiLayers(Canvas2D& canvas);
/// The enabled canvases seen only through `camera`'s target texture, back to front, in the
/// texture's pixels. Nothing for a camera that draws to the screen.
void DrawUiLayersOf(const Camera& camera, Canvas2D& canvas);
void DrawUiLayer(const UIDrawLayer& layer, Canvas2D& canvas);

}  // namespace engine
