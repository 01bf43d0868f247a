/*
 * Turns marked-up UTF-8 text into a flat list of styled characters and back into plain text or
 * runs. Parse decodes the text to code points and walks it once; at each '<' it hands the text up
 * to the next '>' to ApplyTag, which either changes the Style stacks or appends a break or sprite.
 * Other characters are stamped with whatever is on top of the stacks at that moment. Runs then
 * joins neighbours of equal style, and StripTags reuses Parse and keeps just the characters. The
 * gradient presets live in one map shared by the whole program, with no locking around it.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <cstdlib>
#include <map>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr char32_t OBJECT_REPLACEMENT = 0xFFFC;

// Built on first use, so presets can be registered from another static initialiser. The
// transparent std::less<> lets Find look up a string_view without building a string.
std::map<std::string, ColorGradient, std::less<>>& Gradients() {
    static std::map<std::string, ColorGradient, std::less<>> g;
    return g;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters because std::tolower is undefined for negative values, which bytes above
    // 0x7F can be where char is signed.
    for (auto& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '"' || s.front() == '\'')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '"' || s.back() == '\'')) s.remove_suffix(1);
    return s;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Value of `key=` inside a tag body such as "sprite index=0 color=#FF0000".
std::optional<std::string_view> Attribute(std::string_view body, std::string_view key) {
    size_t pos = 0;
    while ((pos = body.find(key, pos)) != std::string_view::npos) {
        // The key has to start the body or follow a space, so looking for "index" does not match
        // inside "myindex=2".
        bool startOk = pos == 0 || body[pos - 1] == ' ';
        size_t eq = pos + key.size();
        if (startOk && eq < body.size() && body[eq] == '=') {
            // A value ends at the next space even inside quotes.
            size_t end = body.find(' ', eq + 1);
            return Trim(body.substr(eq + 1, end == std::string_view::npos ? std::string_view::npos : end - eq - 1));
        }
        pos = eq;
    }
    return std::nullopt;
}

Color ColorOrWhite(std::string_view value) {
    if (auto c = RichText::ParseColor(value)) return *c;
    Debug::LogWarning("Warning: unreadable colour \"" + std::string(value) + "\", using white");
    return Color{1, 1, 1, 1};
}

struct Style {
    // The last element of each vector is the innermost open tag, and an empty vector means the
    // default applies.
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<std::string> gradients;
    // Counts rather than flags, so in "<b><b>x</b>y</b>" the y is still bold.
    int bold = 0, italic = 0, strike = 0, underline = 0;
};

// Applies a tag body (between '<' and '>'); false when it is not a tag we know.
bool ApplyTag(std::string_view body, Style& st, float baseSize, std::vector<RichChar>& out) {
    if (body.empty()) return false;
    bool closing = body.front() == '/';
    if (closing) body.remove_prefix(1);
    size_t eq = body.find('=');
    size_t sp = body.find(' ');
    // When '=' or the space is absent its position is npos, the largest size_t, so the smaller of
    // the two ends the name and the whole body is used if both are missing.
    std::string name = Lower(body.substr(0, std::min(eq, sp)));
    std::string_view value = eq == std::string_view::npos ? std::string_view() : Trim(body.substr(eq + 1));
    auto pop = [](auto& v) { if (!v.empty()) v.pop_back(); };
    // Stops at zero, so a stray closing tag cannot cancel a later opening one.
    auto dec = [](int& n) { if (n > 0) --n; };
    if (name == "color") {
        if (closing) pop(st.colors);
        else if (!value.empty()) st.colors.push_back(ColorOrWhite(value));
        else return false;
        return true;
    }
    if (name == "size") {
        if (closing) { pop(st.sizes); return true; }
        if (value.empty()) return false;
        float current = st.sizes.empty() ? baseSize : st.sizes.back();
        std::string v(value);
        char* end = nullptr;
        float n = std::strtof(v.c_str(), &end);
        // strtof leaves end at the start when it read no number; the tag is then refused and shown
        // as typed.
        if (end == v.c_str()) return false;
        std::string_view unit(end);
        // Units are tested before the sign, and both scale the base size, not the enclosing one.
        // With base 20, "120%" gives 24 and "1.5em" gives 30, while "+4" inside a size of 24 gives
        // 28. An unknown unit is ignored and the number taken as absolute.
        if (unit == "%") st.sizes.push_back(baseSize * n / 100.0f);
        else if (unit == "em") st.sizes.push_back(baseSize * n);
        else if (v[0] == '+' || v[0] == '-') st.sizes.push_back(current + n);
        else st.sizes.push_back(n);
        return true;
    }
    if (name == "gradient") {
        if (closing) pop(st.gradients);
        else if (!value.empty()) st.gradients.emplace_back(value);
        else return false;
        return true;
    }
    if (name == "b") { closing ? dec(st.bold) : void(++st.bold); return true; }
    if (name == "i") { closing ? dec(st.italic) : void(++st.italic); return true; }
    if (name == "s") { closing ? dec(st.strike) : void(++st.strike); return true; }
    if (name == "u") { closing ? dec(st.underline) : void(++st.underline); return true; }
    if (name == "br" && !closing) {
        RichChar rc;
        rc.c = U'\n';
        rc.size = st.sizes.empty() ? baseSize : st.sizes.back();
        out.push_back(rc);
        return true;
    }
    if (name == "sprite" && !closing) {
        std::string_view rest = body.substr(name.size());
        int index = 0;
        // The index comes from an index attribute, or else from "sprite=3", where '=' stands
        // before the first space. In "sprite color=red" the '=' comes after the space, so its
        // value is not mistaken for an index and 0 is used. atoi stops at the first non-digit, so
        // "3 color=red" still reads as 3.
        if (auto idx = Attribute(rest, "index")) index = std::atoi(std::string(*idx).c_str());
        else if (!value.empty() && (sp == std::string_view::npos || eq < sp)) index = std::atoi(std::string(value).c_str());
        RichChar rc;
        rc.c = OBJECT_REPLACEMENT;
        rc.spriteIndex = index;
        rc.size = st.sizes.empty() ? baseSize : st.sizes.back();
        if (auto col = Attribute(rest, "color")) rc.color = ColorOrWhite(*col);
        out.push_back(rc);
        return true;
    }
    return false;
}

}  // namespace

void TextGradients::Register(const std::string& name, const ColorGradient& g) { Gradients()[name] = g; }
// Returns null for an unknown name. The pointer stays valid until Clear, and registering the same
// name again changes the preset it points to.
const ColorGradient* TextGradients::Find(std::string_view name) {
    auto it = Gradients().find(name);
    return it == Gradients().end() ? nullptr : &it->second;
}
void TextGradients::Clear() { Gradients().clear(); }

std::optional<Color> RichText::ParseColor(std::string_view v) {
    v = Trim(v);
    if (!v.empty() && v[0] == '#') {
        std::string_view h = v.substr(1);
        // Joins two hex digits into 0 to 255, or gives -1 if either is not a hex digit.
        auto byteAt = [&](size_t i) { int a = Hex(h[i]), b = Hex(h[i + 1]); return (a < 0 || b < 0) ? -1 : a * 16 + b; };
        if (h.size() == 3 || h.size() == 4) {
            float c[4] = {1, 1, 1, 1};
            for (size_t i = 0; i < h.size(); ++i) {
                int d = Hex(h[i]);
                if (d < 0) return std::nullopt;
                // Multiplying by 17 repeats the digit, so 8 becomes 0x88 = 136 and F becomes 255.
                // Alpha keeps its initial 1 when there is no fourth digit.
                c[i] = (d * 17) / 255.0f;
            }
            return Color{c[0], c[1], c[2], c[3]};
        }
        if (h.size() == 6 || h.size() == 8) {
            float c[4] = {1, 1, 1, 1};
            for (size_t i = 0; i < h.size() / 2; ++i) {
                int b = byteAt(i * 2);
                if (b < 0) return std::nullopt;
                c[i] = b / 255.0f;
            }
            return Color{c[0], c[1], c[2], c[3]};
        }
        return std::nullopt;
    }
    static const std::map<std::string, Color, std::less<>> names = {
        {"black", Color{0, 0, 0, 1}},        {"white", Color{1, 1, 1, 1}},
        {"red", Color{1, 0, 0, 1}},          {"green", Color{0, 1, 0, 1}},
        {"blue", Color{0, 0, 1, 1}},         {"yellow", Color{1, 1, 0, 1}},
        {"orange", Color{1, 0.5f, 0, 1}},    {"purple", Color{0.627f, 0.125f, 0.941f, 1}},
        {"grey", Color{0.5f, 0.5f, 0.5f, 1}}, {"gray", Color{0.5f, 0.5f, 0.5f, 1}},
        {"cyan", Color{0, 1, 1, 1}},         {"magenta", Color{1, 0, 1, 1}},
    };
    auto it = names.find(Lower(v));
    if (it == names.end()) return std::nullopt;
    return it->second;
}

std::vector<RichChar> RichText::Parse(std::string_view text, float baseSize, bool richText) {
    std::vector<RichChar> out;
    Style st;
    std::u32string u = DecodeUtf8(text);
    // Copies the style in force now into the character, so tags that come later cannot affect it.
    auto emit = [&](char32_t c) {
        RichChar rc;
        rc.c = c;
        if (!st.colors.empty()) rc.color = st.colors.back();
        rc.size = st.sizes.empty() ? baseSize : st.sizes.back();
        rc.bold = st.bold > 0;
        rc.italic = st.italic > 0;
        rc.strike = st.strike > 0;
        rc.underline = st.underline > 0;
        if (!st.gradients.empty()) rc.gradient = st.gradients.back();
        out.push_back(std::move(rc));
    };
    for (size_t i = 0; i < u.size(); ++i) {
        if (richText && u[i] == U'<') {
            // A '<' that opens no known tag falls through and is emitted alone, and parsing goes
            // on at the next character. In "a < b <b>x</b>" the first try takes " b <b" as its
            // body and fails, yet the real <b> is still found afterwards.
            size_t close = u.find(U'>', i + 1);
            if (close != std::u32string::npos) {
                std::string body = EncodeUtf8(std::u32string_view(u).substr(i + 1, close - i - 1));
                size_t before = out.size();
                if (ApplyTag(body, st, baseSize, out)) {
                    // Inline sprites and breaks take the surrounding style.
                    for (size_t k = before; k < out.size(); ++k) {
                        // A sprite's own color attribute wins over the surrounding colour. The
                        // size needs no step here, as ApplyTag has already set it.
                        if (!out[k].color && !st.colors.empty()) out[k].color = st.colors.back();
                        if (!st.gradients.empty()) out[k].gradient = st.gradients.back();
                    }
                    i = close;
                    continue;
                }
            }
        }
        // Dropped with markup on or off, so a "\r\n" pair leaves a single line break.
        if (u[i] == U'\r') continue;
        emit(u[i]);
    }
    return out;
}

std::vector<RichRun> RichText::Runs(const std::vector<RichChar>& chars) {
    std::vector<RichRun> runs;
    auto same = [](const RichRun& r, const RichChar& c) {
        return r.color == c.color && r.size == c.size && r.bold == c.bold && r.italic == c.italic && r.strike == c.strike &&
               r.underline == c.underline && r.gradient == c.gradient;
    };
    for (auto& c : chars) {
        if (runs.empty() || !same(runs.back(), c)) {
            RichRun r;
            r.color = c.color;
            r.size = c.size;
            r.bold = c.bold;
            r.italic = c.italic;
            r.strike = c.strike;
            r.underline = c.underline;
            r.gradient = c.gradient;
            runs.push_back(std::move(r));
        }
        runs.back().text += EncodeUtf8(std::u32string_view(&c.c, 1));
    }
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::u32string out;
    // The size is unused here, so 1 will do. A <br> remains as a newline and a sprite as U+FFFC.
    for (auto& c : Parse(text, 1.0f)) out.push_back(c.c);
    return EncodeUtf8(out);
}

std::u32string RichText::DecodeUtf8(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one, such as a stray continuation byte.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);  // a broken byte shows as the replacement mark
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte; each continuation byte then adds six more. E2
        // 82 AC gives 2, then 0x82, then 0x20AC.
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Moves on by one byte, not by the whole sequence, so good text after a broken byte
            // survives: C3 41 gives the replacement mark and then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

std::string RichText::EncodeUtf8(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        // Each branch uses the shortest form that holds the code point: 0xE9 needs two bytes, 0xC0
        // | 3 = C3 and 0x80 | 0x29 = A9.
        if (c < 0x80) out.push_back(static_cast<char>(c));
        else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace engine
