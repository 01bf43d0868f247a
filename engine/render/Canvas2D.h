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
        /// Hue shift in degrees, saturation and brightness factors; (0, 1, 1) leaves colours be.
        Vector3 hsv{0, 1, 1};
        /// With depthTested, the window depth (0 near .. 1 far) of each corner: the quad shows
        /// only where it is nearer than what the cameras drew there.
        bool depthTested = false;
        float depth[4] = {0, 0, 0, 0};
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
        /// As for quads.
        bool depthTested = false;
        float depth[4] = {0, 0, 0, 0};
    };
    /// Shape masks through the stencil: Write adds the following quads' opaque texels to the
    /// stencil at `level` (drawing nothing), Test draws only where `level` masks all overlap,
    /// Off ends masking. Writing level 1 starts a fresh stencil.
    struct Stencil {
        enum class Op { Off, Write, Test };
        Op op = Op::Off;
        int level = 0;
    };
    /// A picture that hangs on nothing but the commands inside it: from a Picture that begins it
    /// to the next one, which ends it (pictures do not nest). A backend may draw it once into a
    /// texture and reuse that while the same commands recur, moved by whole pixels. It lands on
    /// the stencil state and under the clip of its opening command; inside, the stencil starts
    /// clear and stays the picture's own, and the commands' clips are not used.
    struct Picture {
        bool begin = true;
    };
    struct Command {
        std::optional<Quad> quad;
        std::optional<Text> text;
        std::optional<Glyph> glyph;
        std::optional<Rect> clip;
        std::optional<Stencil> stencil;
        std::optional<Picture> picture;
    };

    void DrawRect(Rect r, Color c, std::optional<Rect> clip = std::nullopt);
    void DrawImage(Rect r, std::shared_ptr<Texture> tex, Rect uv, Color tint, std::optional<Rect> clip = std::nullopt);
    void DrawQuad(const Quad& q, std::optional<Rect> clip = std::nullopt);
    void DrawText(Text t, std::optional<Rect> clip = std::nullopt);
    void DrawGlyph(const Glyph& g, std::optional<Rect> clip = std::nullopt);
    void SetStencil(Stencil s);
    void BeginPicture(std::optional<Rect> clip = std::nullopt);
    void EndPicture();
    const std::vector<Command>& commands() const { return commands_; }
    void Clear() { commands_.clear(); }

private:
    std::vector<Command> commands_;
};

}  // namespace engine
