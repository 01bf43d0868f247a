/*
 * Turns rich text into placed characters and then into quads and lines for the renderer. Layout
 * does the work in two stages: it breaks and measures lines, then, unless only a measurement was
 * asked for, places each character in the rect. EnsureLayout caches the result in info_ and redoes
 * it when the text, rect size or registered fonts change. Accessors and drawing go through it,
 * while the preferred size methods measure into a scratch object and leave the cache alone.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIModule.h"

namespace engine {

namespace {

// Each step halves the range, so limits of 10 and 40 end within 30 / 4096, about 0.007 units.
constexpr int AUTO_SIZE_STEPS = 12;
constexpr float FIT_EPSILON = 0.01f;
// This and the two strike values are fractions of the character's font size.
constexpr float ITALIC_SLANT = 0.2f;
constexpr float STRIKE_HEIGHT = 0.3f;
constexpr float STRIKE_THICKNESS = 0.06f;
constexpr char32_t ELLIPSIS = 0x2026;

// These characters are never marked visible, do not widen a line when they trail it, and give
// wrapping a place to break.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == 0x00A0 || c == 0x200B; }

// Built on first use, so fonts can be registered during static initialisation of other source
// files.
std::map<std::string, std::shared_ptr<const FontMetrics>>& Registry() {
    static std::map<std::string, std::shared_ptr<const FontMetrics>> r;
    return r;
}
// Changes with each font registration, which lets a text notice that its cached layout used old
// metrics.
unsigned& MetricsGeneration() {
    static unsigned g = 0;
    return g;
}
std::shared_ptr<const FontMetrics>& Fallback() {
    static std::shared_ptr<const FontMetrics> f = std::make_shared<FixedAdvanceFont>();
    return f;
}

}  // namespace

// --- font metrics ----------------------------------------------------------------------------

const FontMetrics& FontMetrics::For(const std::string& id) {
    // An id registered with a null pointer also gets the fallback. The result refers to the
    // registered object, so don't keep it across a later Register or SetFallback, which may
    // destroy that object.
    auto it = Registry().find(id);
    return it != Registry().end() && it->second ? *it->second : *Fallback();
}
void FontMetrics::Register(const std::string& id, std::shared_ptr<const FontMetrics> m) {
    Registry()[id] = std::move(m);
    ++MetricsGeneration();
}
void FontMetrics::SetFallback(std::shared_ptr<const FontMetrics> m) {
    // Null restores the built-in font, so the pointer that For dereferences is never null.
    Fallback() = m ? std::move(m) : std::make_shared<FixedAdvanceFont>();
    ++MetricsGeneration();
}
unsigned FontMetrics::Generation() { return MetricsGeneration(); }

float FixedAdvanceFont::Advance(char32_t c, float size, bool bold) const {
    if (c == U'\n') return 0.0f;
    return size * (ADVANCE + (bold ? BOLD_EXTRA : 0.0f));
}

GlyphBox FixedAdvanceFont::Box(char32_t c, float size, bool bold) const {
    return {0.0f, -size * DESCENT, Advance(c, size, bold), size * ASCENT};
}

// --- text ----------------------------------------------------------------------------------------

void Text::SetText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    MarkChanged();
}

void Text::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    // Colours are stored per character in the layout, so it must be rebuilt. Sizes can't change,
    // so the UI module is not told, unlike in MarkChanged.
    layoutDirty_ = true;
    havePropertiesChanged = true;
}

void Text::SetAutoSizing(bool on, float mn, float mx) {
    autoSize_ = on;
    autoMin_ = mn;
    // Keeps the range ordered for the bisection in EnsureLayout.
    autoMax_ = std::max(mn, mx);
    MarkChanged();
}

void Text::MarkChanged() {
    layoutDirty_ = true;
    havePropertiesChanged = true;
    UIModule::MarkLayoutDirty();
}

float Text::appliedFontSize() {
    EnsureLayout();
    return appliedSize_;
}

TextInfo& Text::textInfo() {
    EnsureLayout();
    return info_;
}

void Text::ForceMeshUpdate() {
    layoutDirty_ = true;
    EnsureLayout();
}

void Text::EnsureLayout() {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    if (!layoutDirty_ && r.size() == layoutRectSize_ && layoutGeneration_ == FontMetrics::Generation()) return;
    layoutRectSize_ = r.size();
    layoutGeneration_ = FontMetrics::Generation();
    layoutDirty_ = false;
    // The rebuild writes the vertices again from the corners, so edits made through textInfo() are
    // lost.
    vertexEdits_ = false;
    float size = fontSize_ * fontScale_;
    if (autoSize_) {
        // Largest size that fits, by bisection between the limits.
        float lo = autoMin_ * fontScale_, hi = autoMax_ * fontScale_;
        TextInfo scratch;
        auto fits = [&](float s) {
            Vector2 m;
            Layout(scratch, s, r.width, r.height, &m);
            // With wrapping only the height decides, since the lines are already broken to the
            // width.
            return m.y <= r.height + FIT_EPSILON && (wrap_ || m.x <= r.width + FIT_EPSILON);
        };
        // The upper limit is tried first, so text with room to spare costs one trial. Otherwise lo
        // keeps the largest size found to fit, or the minimum, which is used even when it does not
        // fit. From 10..40 the first trial is 25; if that fits, the next is 32.5.
        if (fits(hi)) {
            size = hi;
        } else {
            for (int i = 0; i < AUTO_SIZE_STEPS; ++i) {
                float mid = (lo + hi) * 0.5f;
                (fits(mid) ? lo : hi) = mid;
            }
            size = lo;
        }
    }
    appliedSize_ = size;
    Layout(info_, size, r.width, r.height, nullptr);
}

// When measured is given, only the size is returned and out is left untouched. A width of zero or
// less turns wrapping off.
void Text::Layout(TextInfo& out, float size, float width, float height, Vector2* measured) const {
    const FontMetrics& fm = FontMetrics::For(fontId_);
    std::vector<RichChar> chars = RichText::Parse(text_, size, richText_);
    const ColorGradient* textGradient = gradient_.empty() ? nullptr : TextGradients::Find(gradient_);
    const bool wrapping = wrap_;
    auto adv = [&](const RichChar& c) { return fm.Advance(c.c, c.size, c.bold || bold_); };

    // Break into lines: at explicit breaks, and (wrapping) before the word that would overflow.
    std::vector<size_t> lineStart{0};
    float x = 0.0f;
    long lastSpace = -1;
    for (size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i].c;
        if (c == U'\n') {
            lineStart.push_back(i + 1);
            x = 0.0f;
            lastSpace = -1;
            continue;
        }
        float a = adv(chars[i]);
        // A line must already hold a character before it can break, so a very narrow rect gives
        // one character per line and no empty lines. Spaces never cause a break; they hang past
        // the edge.
        if (wrapping && width > 0.0f && x + a > width + FIT_EPSILON && i > lineStart.back() && !IsSpace(c)) {
            // The break goes after the last space on this line, or inside the word when there is
            // none.
            size_t start = (lastSpace >= static_cast<long>(lineStart.back())) ? static_cast<size_t>(lastSpace + 1) : i;
            lineStart.push_back(start);
            x = 0.0f;
            // Characters carried to the new line are measured again. With advance 1 and width 5,
            // "ab cde" overflows at 'e': the line starts at 'c', x becomes 2 for "cd", and 'e'
            // then makes it 3.
            for (size_t k = start; k < i; ++k) x += adv(chars[k]);
            lastSpace = -1;
        }
        if (IsSpace(c)) lastSpace = static_cast<long>(i);
        x += a;
    }

    struct Line {
        size_t begin, end;
        float width = 0, ascent = 0, descent = 0, height = 0;
    };
    std::vector<Line> lines;
    for (size_t l = 0; l < lineStart.size(); ++l) {
        Line ln{lineStart[l], l + 1 < lineStart.size() ? lineStart[l + 1] : chars.size()};
        float maxSize = 0.0f, w = 0.0f, visibleW = 0.0f;
        for (size_t i = ln.begin; i < ln.end; ++i) {
            maxSize = std::max(maxSize, chars[i].size);
            w += adv(chars[i]);
            // Taking the width only at visible characters drops trailing spaces, which would
            // otherwise shift centred and right-aligned lines.
            if (!IsSpace(chars[i].c)) visibleW = w;
        }
        // A line with no characters, as after a final line break, takes the base size and so keeps
        // its height.
        if (maxSize <= 0.0f) maxSize = size;
        ln.width = visibleW;
        ln.ascent = fm.Ascent(maxSize);
        ln.descent = fm.Descent(maxSize);
        ln.height = fm.LineHeight(maxSize);
        lines.push_back(ln);
    }
    float total = 0.0f, widest = 0.0f;
    for (size_t l = 0; l < lines.size(); ++l) {
        total += lines[l].height + (l + 1 < lines.size() ? lineSpacing_ : 0.0f);
        widest = std::max(widest, lines[l].width);
    }
    if (measured) {
        *measured = {widest, chars.empty() ? 0.0f : total};
        return;
    }

    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{0, 0, width, height};
    int a = static_cast<int>(alignment_);
    // Alignment values run left, centre, right within top, middle, bottom: 5 gives column 2 and
    // row 1, the right of the middle row.
    int col = a % 3, row = a / 3;
    float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + total * 0.5f : r.y + total;

    out.characterInfo.clear();
    out.characterInfo.reserve(chars.size());
    out.lineCount = static_cast<int>(lines.size());
    bool cut = false;
    float lineTop = top;
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& ln = lines[l];
        // Spare line height is split evenly above and below. With lineTop 100, height 24, ascent
        // 16 and descent 4 the baseline is 100 - 2 - 16 = 82.
        float baseline = lineTop - (ln.height - (ln.ascent + ln.descent)) * 0.5f - ln.ascent;
        // The first line is never hidden for height, so a rect that is too short still shows
        // something.
        bool lineHidden = overflow_ != TextOverflow::Overflow && l > 0 && baseline - ln.descent < r.y - FIT_EPSILON;
        cut = cut || lineHidden;
        float penX = col == 0 ? r.x : col == 1 ? r.center().x - ln.width * 0.5f : r.xMax() - ln.width;
        // A line cut at the right edge starts at the left one, whatever the alignment.
        if (!wrap_ && overflow_ != TextOverflow::Overflow && ln.width > r.width + FIT_EPSILON) penX = r.x;
        for (size_t i = ln.begin; i < ln.end; ++i) {
            const RichChar& rc = chars[i];
            TextCharacterInfo ci;
            ci.character = rc.c;
            ci.lineNumber = static_cast<int>(l);
            ci.pointSize = rc.size;
            ci.baseLine = baseline;
            ci.bold = rc.bold || bold_;
            ci.italic = rc.italic || italic_;
            ci.strike = rc.strike || strike_;
            ci.underline = rc.underline;
            ci.spriteIndex = rc.spriteIndex;
            GlyphBox b = fm.Box(rc.c, rc.size, ci.bold);
            // Only the top corners move, which leans the box to the right: 4 units at size 20.
            float slant = ci.italic ? rc.size * ITALIC_SLANT : 0.0f;
            ci.bottomLeft = {penX + b.xMin, baseline + b.yMin, 0};
            ci.topLeft = {penX + b.xMin + slant, baseline + b.yMax, 0};
            ci.topRight = {penX + b.xMax + slant, baseline + b.yMax, 0};
            ci.bottomRight = {penX + b.xMax, baseline + b.yMin, 0};
            penX += adv(rc);
            bool horizontallyCut = !wrap_ && overflow_ != TextOverflow::Overflow && ci.bottomRight.x > r.xMax() + FIT_EPSILON;
            // Spaces past the edge lose nothing readable, so they don't call for an ellipsis.
            cut = cut || (horizontallyCut && !IsSpace(rc.c));
            ci.isVisible = !IsSpace(rc.c) && !lineHidden && !horizontallyCut;
            // A colour tag replaces the text's colour but is still scaled by its alpha, so fading
            // the text fades tagged parts too: 0.5 in both gives 0.25.
            Color base = rc.color ? Color(rc.color->r, rc.color->g, rc.color->b, rc.color->a * color_.a) : color_;
            // A gradient tag outranks the text's own gradient. If its name isn't found, the
            // character gets the plain base colour.
            const ColorGradient* g = rc.gradient.empty() ? textGradient : TextGradients::Find(rc.gradient);
            if (g) {
                ci.colors[0] = base * g->bottomLeft;
                ci.colors[1] = base * g->topLeft;
                ci.colors[2] = base * g->topRight;
                ci.colors[3] = base * g->bottomRight;
            } else {
                for (auto& cc : ci.colors) cc = base;
            }
            out.characterInfo.push_back(ci);
        }
        lineTop -= ln.height + lineSpacing_;
    }
    if (cut && overflow_ == TextOverflow::Ellipsis) {
        // The last visible character becomes the ellipsis, keeping its box and colours, and the
        // layout is not redone.
        for (auto it = out.characterInfo.rbegin(); it != out.characterInfo.rend(); ++it)
            if (it->isVisible) {
                it->character = ELLIPSIS;
                it->spriteIndex = -1;
                break;
            }
    }
    // Vertices are a separate copy that drawing and textBounds read. The order matches that of the
    // colours: bottom left, top left, top right, bottom right.
    for (auto& ci : out.characterInfo) {
        ci.vertices[0] = ci.bottomLeft;
        ci.vertices[1] = ci.topLeft;
        ci.vertices[2] = ci.topRight;
        ci.vertices[3] = ci.bottomRight;
    }
    out.characterCount = static_cast<int>(out.characterInfo.size());
}

// Covers visible characters only, and gives an empty rect when there are none.
Rect Text::textBounds() {
    EnsureLayout();
    bool any = false;
    Vector2 mn, mx;
    for (auto& c : info_.characterInfo) {
        if (!c.isVisible) continue;
        for (auto& v : c.vertices) {
            if (!any) {
                mn = mx = {v.x, v.y};
                any = true;
            }
            mn = {std::min(mn.x, v.x), std::min(mn.y, v.y)};
            mx = {std::max(mx.x, v.x), std::max(mx.y, v.y)};
        }
    }
    return any ? Rect::MinMax(mn, mx) : Rect{};
}

Vector2 Text::GetPreferredValues(float width) const {
    TextInfo scratch;
    Vector2 m;
    float size = fontSize_ * fontScale_;
    // Uses the size from the last layout, or the upper limit before the first one, without running
    // the fitting itself.
    if (autoSize_) size = appliedSize_ > 0 ? appliedSize_ : autoMax_ * fontScale_;
    Layout(scratch, size, width, 0.0f, &m);
    return m;
}

float Text::preferredWidth() const {
    TextInfo scratch;
    Vector2 m;
    // Width 0 prevents wrapping, so the result is the widest line between explicit breaks.
    Layout(scratch, autoSize_ && appliedSize_ > 0 ? appliedSize_ : fontSize_ * fontScale_, 0.0f, 0.0f, &m);
    return m.x;
}

float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    return GetPreferredValues(rt ? rt->rect().width : 0.0f).y;
}

std::string Text::GetParsedText() const {
    std::u32string out;
    for (auto& c : RichText::Parse(text_, fontSize_, richText_)) out.push_back(c.c);
    return RichText::EncodeUtf8(out);
}

void Text::PopulateDrawItem(UIDrawItem& item) const {
    Graphic::PopulateDrawItem(item);
    item.kind = DrawKind::Text;
    item.fontId = fontId_;
    // Drawing is const, but the cached layout may be stale and has to be rebuilt before it is
    // read.
    auto* self = const_cast<Text*>(this);
    TextInfo& info = self->textInfo();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    for (size_t i = 0; i < info.characterInfo.size(); ++i) {
        const auto& c = info.characterInfo[i];
        if (!c.isVisible) continue;
        UIGlyphQuad q;
        q.codepoint = c.character;
        for (int k = 0; k < 4; ++k) {
            q.corners[k] = rt->TransformPoint(c.vertices[k]);
            q.colors[k] = c.colors[k];
        }
        q.fontSize = c.pointSize;
        q.bold = c.bold;
        q.italic = c.italic;
        q.spriteIndex = c.spriteIndex;
        item.glyphs.push_back(q);
        if (c.strike || c.underline) {
            // At size 20 a strike lies 6 units above the baseline and an underline 1.2 below it.
            float y = c.strike ? c.baseLine + c.pointSize * STRIKE_HEIGHT : c.baseLine - c.pointSize * STRIKE_THICKNESS;
            UILine line;
            line.from = rt->TransformPoint({c.bottomLeft.x, y, 0});
            line.to = rt->TransformPoint({c.bottomRight.x, y, 0});
            line.thickness = c.pointSize * STRIKE_THICKNESS * rt->lossyScale().y;
            line.color = c.colors[0];
            // Joins the line of the previous character on the same line and style.
            bool joined = false;
            if (i > 0 && !item.lines.empty()) {
                const auto& p = info.characterInfo[i - 1];
                // A visible neighbour of the same style has just added or extended the last line,
                // so moving that line's end is enough to join them.
                if (p.isVisible && p.lineNumber == c.lineNumber && p.strike == c.strike && p.underline == c.underline &&
                    item.lines.back().color == line.color) {
                    item.lines.back().to = line.to;
                    joined = true;
                }
            }
            if (!joined) item.lines.push_back(line);
        }
    }
}

}  // namespace engine
