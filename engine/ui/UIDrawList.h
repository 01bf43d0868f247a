#pragma once
// The read-only view of the UI a renderer draws from. Build() walks every enabled canvas layer
// back to front and, in each, every visible graphic in draw order.
//
// Coordinates are world space of the canvases, which for screen-space canvases is screen pixels
// (origin bottom-left, y up). Colours are final: graphic colour x transition tint x canvas-group
// alpha. Clip rects are screen-aligned pixel rects (rectangular masks, intersected). Shape masks
// are listed by index into the same layer's items: a renderer draws the mask items' shapes into a
// stencil and clips the item to all of them.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class Text;

enum class DrawKind { Image, RawImage, Text };

/// One visible character: world corners (bottom-left, top-left, top-right, bottom-right) with
/// vertex offsets already applied, and a colour per corner.
struct UIGlyphQuad {
    char32_t codepoint = 0;
    Vector3 corners[4];
    Color colors[4];
    float fontSize = 0.0f;
    bool bold = false;
    bool italic = false;
    /// An inline sprite (<sprite index=N>) instead of a font glyph: its index, else -1.
    int spriteIndex = -1;
};

/// A horizontal line drawn through a run of struck-through text, world coordinates.
struct UILine {
    Vector3 from, to;
    float thickness = 1.0f;
    Color color;
};

struct UIDrawItem {
    const Graphic* graphic = nullptr;
    DrawKind kind = DrawKind::Image;
    /// World corners of the drawn area: bottom-left, top-left, top-right, bottom-right.
    Vector3 corners[4];
    Color color{1, 1, 1, 1};
    const UIMaterial* material = nullptr;

    // Images.
    std::string spriteId;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// Nine-slice borders in canvas units (left, bottom, right, top).
    Vector4 border;

    // Raw images.
    std::string textureId;
    Rect uvRect{0, 0, 1, 1};

    // Texts.
    std::string fontId;
    std::vector<UIGlyphQuad> glyphs;
    std::vector<UILine> lines;

    // Clipping.
    bool clipped = false;
    Rect clipRect;
    std::vector<int> maskItems;
    /// This item is a shape mask for later items; showMaskGraphic says whether it is also drawn.
    bool isMask = false;
    bool showMaskGraphic = true;
};

struct UIDrawLayer {
    const Canvas* canvas = nullptr;
    int sortingOrder = 0;
    std::vector<UIDrawItem> items;
};

class UIDrawList {
public:
    /// Every layer, back to front. Layouts should be settled first (the UI module does it).
    static std::vector<UIDrawLayer> Build();
    /// One layer.
    static UIDrawLayer BuildLayer(const Canvas& canvas);
};

}  // namespace engine
