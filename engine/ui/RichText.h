#pragma once
// The rich-text markup of UI texts.
//
// Tags: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> (quotes allowed) ... </color>;
// <size=N%> (relative) or <size=N> (absolute) ... </size>; <gradient=Name> ... </gradient>;
// <b>, <i>, <s> (strike-through), <u> and their closings; <sprite index=N color=#hex> (also
// <sprite=N>); <br>. Each tag kind keeps its own stack, so a closing pops the latest opening of
// its own kind whatever was opened after it ("<color=yellow><size=120%>1</color></size>" is
// fine); a closing with nothing open is dropped. Tags take no width. Anything between '<' and
// '>' that is not one of these is shown as typed. A colour that cannot be read is white, with a
// warning in the log.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// Four corner colours laid over each character.
struct ColorGradient {
    Color topLeft{1, 1, 1, 1}, topRight{1, 1, 1, 1}, bottomLeft{1, 1, 1, 1}, bottomRight{1, 1, 1, 1};
};

/// Named gradient presets, usable in <gradient=Name> and on a whole text. Designer data
/// registers them; an unknown name leaves the colours as they are.
class TextGradients {
public:
    static void Register(const std::string& name, const ColorGradient& gradient);
    static const ColorGradient* Find(std::string_view name);
    static void Clear();
};

/// One character after markup is resolved.
struct RichChar {
    char32_t c = 0;
    /// The colour of the innermost <color>, or none for the text's own colour.
    std::optional<Color> color;
    /// Font size in points after <size> tags.
    float size = 0.0f;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool underline = false;
    /// Innermost <gradient> name, empty for none.
    std::string gradient;
    /// An inline sprite's index, else -1 (c is then U+FFFC).
    int spriteIndex = -1;
};

/// Consecutive characters of the same style.
struct RichRun {
    std::string text;  // UTF-8
    std::optional<Color> color;
    float size = 0.0f;
    bool bold = false, italic = false, strike = false, underline = false;
    std::string gradient;
};

class RichText {
public:
    /// Resolves the markup of `text` (UTF-8) at base font size `baseSize`.
    static std::vector<RichChar> Parse(std::string_view text, float baseSize, bool richText = true);
    /// Groups parsed characters into runs of the same style.
    static std::vector<RichRun> Runs(const std::vector<RichChar>& chars);
    /// The text with every tag removed.
    static std::string StripTags(std::string_view text);
    /// "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name; none when it cannot be read.
    static std::optional<Color> ParseColor(std::string_view value);
    static std::u32string DecodeUtf8(std::string_view s);
    static std::string EncodeUtf8(std::u32string_view s);
};

}  // namespace engine
