#pragma once
// Font measurements for text layout. The renderer registers real metrics (from its font atlas)
// by font id; without them texts lay out with the fixed-advance fallback, so headless runs and
// tests measure the same way everywhere.
#include <memory>
#include <string>

namespace engine {

/// Glyph box relative to the pen position on the baseline, in the same units as the font size.
struct GlyphBox {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    /// Pen advance of a character at a font size (canvas units).
    virtual float Advance(char32_t c, float size, bool bold) const = 0;
    virtual GlyphBox Box(char32_t c, float size, bool bold) const = 0;
    /// Height above and depth below the baseline (both positive), and the line-to-line distance.
    virtual float Ascent(float size) const = 0;
    virtual float Descent(float size) const = 0;
    virtual float LineHeight(float size) const = 0;

    /// Metrics registered for a font id, else the fallback.
    static const FontMetrics& For(const std::string& fontId);
    static void Register(const std::string& fontId, std::shared_ptr<const FontMetrics> metrics);
    /// Used for ids with no registration (empty id included).
    static void SetFallback(std::shared_ptr<const FontMetrics> metrics);
    /// Changes whenever a registration or the fallback changes: text laid out before the window's
    /// font was loaded (a scene built before the renderer) must be laid out again with it.
    static unsigned Generation();
};

/// Every character advances by the same fraction of the font size; spaces draw nothing.
class FixedAdvanceFont : public FontMetrics {
public:
    static constexpr float ADVANCE = 0.5f;
    static constexpr float BOLD_EXTRA = 0.05f;
    static constexpr float ASCENT = 0.8f;
    static constexpr float DESCENT = 0.2f;
    static constexpr float LINE_HEIGHT = 1.2f;
    float Advance(char32_t c, float size, bool bold) const override;
    GlyphBox Box(char32_t c, float size, bool bold) const override;
    float Ascent(float size) const override { return size * ASCENT; }
    float Descent(float size) const override { return size * DESCENT; }
    float LineHeight(float size) const override { return size * LINE_HEIGHT; }
};

}  // namespace engine
