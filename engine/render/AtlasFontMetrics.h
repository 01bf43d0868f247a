#pragma once
// Text measurements taken from the OpenGL backend's font atlas (internal to that backend).
#include <imgui.h>

#include <map>

#include "engine/ui/FontMetrics.h"

namespace engine {

/// Text measurements from the font atlas, copied out so they outlive the backend.
class AtlasFontMetrics final : public FontMetrics {
public:
    AtlasFontMetrics(const ImFont* regular, const ImFont* bold) {
        Copy(regular, regular_);
        Copy(bold, bold_);
        bake_ = regular->FontSize;
        ascent_ = regular->Ascent;
        descent_ = -regular->Descent;
    }
    float Advance(char32_t c, float size, bool bold) const override { return Find(c, bold).advance * size / bake_; }
    GlyphBox Box(char32_t c, float size, bool bold) const override {
        const G& g = Find(c, bold);
        float s = size / bake_;
        // Atlas boxes hang from the line top, y down; ours stand on the baseline, y up.
        return {g.x0 * s, (ascent_ - g.y1) * s, g.x1 * s, (ascent_ - g.y0) * s};
    }
    float Ascent(float size) const override { return ascent_ * size / bake_; }
    float Descent(float size) const override { return descent_ * size / bake_; }
    float LineHeight(float size) const override { return (ascent_ + descent_) * size / bake_; }

private:
    struct G {
        float advance = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    static void Copy(const ImFont* f, std::map<char32_t, G>& out) {
        for (const ImFontGlyph& g : f->Glyphs) out[g.Codepoint] = {g.AdvanceX, g.X0, g.Y0, g.X1, g.Y1};
        if (f->FallbackGlyph) {
            const ImFontGlyph& g = *f->FallbackGlyph;
            out[0] = {g.AdvanceX, g.X0, g.Y0, g.X1, g.Y1};
        }
    }
    const G& Find(char32_t c, bool bold) const {
        const auto& m = bold ? bold_ : regular_;
        auto it = m.find(c);
        if (it != m.end()) return it->second;
        it = m.find(0);
        static const G none;
        return it != m.end() ? it->second : none;
    }
    std::map<char32_t, G> regular_, bold_;
    float bake_ = 1, ascent_ = 0, descent_ = 0;
};

}  // namespace engine
