#pragma once
// Turns the UI toolkit's draw list into flat drawing: images (plain, textured, filled), raw
// images, text glyphs and strike-through lines, each clipped by its rectangular masks.

namespace engine {

class Canvas2D;
struct UIDrawLayer;

/// Every enabled canvas, back to front.
void DrawUiLayers(Canvas2D& canvas);
void DrawUiLayer(const UIDrawLayer& layer, Canvas2D& canvas);

}  // namespace engine
