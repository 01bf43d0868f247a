#pragma once
// Flat drawing in screen pixels on top of the cameras' pictures: coloured and textured quads and
// text, in the order added, each clipped to an optional rectangle. The UI pass fills one per
// frame; the backend rasterises it (text with the DejaVu fonts).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Canvas2D {
public:
    /// Screen pixels, origin at the bottom-left (as screen points everywhere in the engine).
    struct Quad {
        Vector2 corners[4];  // bottom-left, top-left, top-right, bottom-right
        Color color;
        std::shared_ptr<Texture> texture;  // none: plain colour
        Rect uv{0, 0, 1, 1};
    };
    struct Text {
        std::string text;  // UTF-8
        Vector2 position;  // top-left of the first line
        float size = 16.0f;  // pixels
        Color color;
        bool bold = false;
        float wrapWidth = 0.0f;  // 0: no wrapping
    };
    /// One character of laid-out text: the font's picture of `codepoint` stretched over the
    /// corners (bottom-left, top-left, top-right, bottom-right), a colour per corner.
    struct Glyph {
        char32_t codepoint = 0;
        Vector2 corners[4];
        Color colors[4];
        bool bold = false;
    };
    struct Command {
        std::optional<Quad> quad;
        std::optional<Text> text;
        std::optional<Glyph> glyph;
        std::optional<Rect> clip;
    };

    void DrawRect(Rect r, Color c, std::optional<Rect> clip = std::nullopt);
    void DrawImage(Rect r, std::shared_ptr<Texture> tex, Rect uv, Color tint, std::optional<Rect> clip = std::nullopt);
    void DrawQuad(const Quad& q, std::optional<Rect> clip = std::nullopt);
    void DrawText(Text t, std::optional<Rect> clip = std::nullopt);
    void DrawGlyph(const Glyph& g, std::optional<Rect> clip = std::nullopt);
    const std::vector<Command>& commands() const { return commands_; }
    void Clear() { commands_.clear(); }

private:
    std::vector<Command> commands_;
};

}  // namespace engine
