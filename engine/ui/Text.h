#pragma once
// A rich text label: markup (see RichText.h), alignment, wrapping, auto size, overflow, and the
// laid-out characters that animated texts move and recolour.
//
// Layout happens lazily: reading textInfo(), bounds or the preferred sizes lays the text out again
// when the text, its style or its rect size changed since the last layout. A new layout resets any
// vertex edits; edits made after it are kept until the next one (UpdateVertexData hands them on).
// Local coordinates of the text's rect, font sizes in canvas units.
#include <string>
#include <vector>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
enum class TextOverflow { Overflow, Truncate, Ellipsis };

struct TextCharacterInfo {
    char32_t character = 0;
    /// Drawn (not a space or line break, and not cut by overflow).
    bool isVisible = false;
    int lineNumber = 0;
    float pointSize = 0.0f;
    float baseLine = 0.0f;
    bool bold = false, italic = false, strike = false, underline = false;
    int spriteIndex = -1;
    /// Laid-out corners: bottom-left, top-left, top-right, bottom-right.
    Vector3 bottomLeft, topLeft, topRight, bottomRight;
    /// What is drawn: the corners above, plus any edits (same order).
    Vector3 vertices[4];
    Color colors[4];
};

struct TextInfo {
    std::vector<TextCharacterInfo> characterInfo;
    int characterCount = 0;
    int lineCount = 0;
};

class Text : public Graphic {
public:
    static constexpr float DEFAULT_FONT_SIZE = 36.0f;
    static constexpr float DEFAULT_AUTO_SIZE_MIN = 18.0f;
    static constexpr float DEFAULT_AUTO_SIZE_MAX = 72.0f;

    const std::string& text() const { return text_; }
    void SetText(std::string t);
    void SetColor(Color c) override;

    std::string fontId() const { return fontId_; }
    void SetFontId(std::string id) { fontId_ = std::move(id); MarkChanged(); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float s) { fontSize_ = s; MarkChanged(); }
    /// Multiplies the font size (important combat texts are 1.5).
    float fontScale() const { return fontScale_; }
    void SetFontScale(float s) { fontScale_ = s; MarkChanged(); }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment a) { alignment_ = a; MarkChanged(); }
    bool enableWordWrapping() const { return wrap_; }
    void SetWordWrapping(bool w) { wrap_ = w; MarkChanged(); }
    TextOverflow overflowMode() const { return overflow_; }
    void SetOverflowMode(TextOverflow o) { overflow_ = o; MarkChanged(); }
    /// Auto size picks the largest size in [fontSizeMin, fontSizeMax] that fits the rect.
    bool enableAutoSizing() const { return autoSize_; }
    void SetAutoSizing(bool on, float minSize = DEFAULT_AUTO_SIZE_MIN, float maxSize = DEFAULT_AUTO_SIZE_MAX);
    float fontSizeMax() const { return autoMax_; }
    bool richText() const { return richText_; }
    void SetRichText(bool on) { richText_ = on; MarkChanged(); }
    bool bold() const { return bold_; }
    void SetBold(bool on) { bold_ = on; MarkChanged(); }
    bool italic() const { return italic_; }
    void SetItalic(bool on) { italic_ = on; MarkChanged(); }
    bool strikethrough() const { return strike_; }
    void SetStrikethrough(bool on) { strike_ = on; MarkChanged(); }
    /// Extra distance between lines, canvas units.
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s; MarkChanged(); }
    /// A named gradient over every character (empty for none).
    const std::string& gradientPreset() const { return gradient_; }
    void SetGradientPreset(std::string name) { gradient_ = std::move(name); MarkChanged(); }

    /// The size used by the last layout (after auto size and font scale).
    float appliedFontSize();
    /// The laid-out characters (lays out first when needed); edit vertices and colours freely.
    TextInfo& textInfo();
    /// Lays the text out now, dropping vertex edits.
    void ForceMeshUpdate();
    /// Hands edited vertices and colours on to drawing.
    void UpdateVertexData() { vertexEdits_ = true; }
    /// Set by every change of text or style; the owner clears it when it has reacted.
    bool havePropertiesChanged = true;
    /// Bounds of the visible characters, local coordinates.
    Rect textBounds();
    /// The text's natural size: the widest line unwrapped, and the height at the rect's width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    /// Same, for a given width (wrapping at it).
    Vector2 GetPreferredValues(float width) const;
    /// The visible text without markup.
    std::string GetParsedText() const;

    bool IsRaycastLocationValid(Vector2) const override { return true; }
    void PopulateDrawItem(UIDrawItem& item) const override;

private:
    void MarkChanged();
    void Layout(TextInfo& out, float size, float width, float height, Vector2* measured) const;
    void EnsureLayout();

    std::string text_;
    std::string fontId_;
    float fontSize_ = DEFAULT_FONT_SIZE;
    float fontScale_ = 1.0f;
    float autoMin_ = DEFAULT_AUTO_SIZE_MIN;
    float autoMax_ = DEFAULT_AUTO_SIZE_MAX;
    float lineSpacing_ = 0.0f;
    TextAlignment alignment_ = TextAlignment::TopLeft;
    TextOverflow overflow_ = TextOverflow::Overflow;
    std::string gradient_;
    bool wrap_ = true;
    bool autoSize_ = false;
    bool richText_ = true;
    bool bold_ = false, italic_ = false, strike_ = false;
    bool vertexEdits_ = false;

    bool layoutDirty_ = true;
    Vector2 layoutRectSize_{-1, -1};
    unsigned layoutGeneration_ = 0;
    float appliedSize_ = 0.0f;
    TextInfo info_;
};

}  // namespace engine
