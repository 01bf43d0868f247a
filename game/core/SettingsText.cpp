/*
 * Reads a toggle's text by trimming it, lowering its case and comparing it with the two accepted
 * words; on failure `out` keeps its value.
 */
#include "game/core/SettingsText.h"

#include <algorithm>
#include <cctype>

namespace game {

bool SettingsText::TryParseBool(std::string_view text, bool& out) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    auto b = std::find_if(text.begin(), text.end(), notSpace);
    auto e = std::find_if(text.rbegin(), text.rend(), notSpace).base();
    // For text of white space alone, b ends up behind e, and building a string from that range
    // would be invalid.
    std::string t = b < e ? std::string(b, e) : std::string();
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (t == "true") {
        out = true;
        return true;
    }
    if (t == "false") {
        out = false;
        return true;
    }
    return false;
}

}  // namespace game
