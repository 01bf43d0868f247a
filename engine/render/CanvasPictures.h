#pragma once
// The pictures of a flat canvas (see Canvas2D::Picture), cut out so a backend can draw each into
// a texture of its own and reuse it: where each lies on the target, a key that is equal exactly
// when two pictures draw the same pixels, and the commands inside moved onto the picture's box.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Canvas2D.h"

namespace engine {

struct CanvasPicture {
    /// The indices of the commands that open and close it in the canvas.
    size_t open = 0, close = 0;
    /// Its box in the target's pixels, bottom-left origin; empty when it draws nothing there.
    int x = 0, y = 0, width = 0, height = 0;
    /// Everything drawn inside, measured from the box, with the box's size: equal keys draw equal
    /// pixels. Textures count by address and version, so a keeper of the key keeps `textures`.
    std::string key;
    std::vector<std::shared_ptr<Texture>> textures;
    bool empty() const { return width <= 0 || height <= 0; }
};

/// Every picture in `canvas`, in order, with its box inside a `width` x `height` target. An
/// opening command with no closing one runs to the end of the canvas.
std::vector<CanvasPicture> CutPictures(const Canvas2D& canvas, int width, int height);

/// The commands inside `picture`, moved so its box's corner is the origin, with their clips
/// dropped: to be drawn alone on a target of the box's size.
Canvas2D PictureContent(const Canvas2D& canvas, const CanvasPicture& picture);

}  // namespace engine
