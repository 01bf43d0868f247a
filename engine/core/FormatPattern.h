#pragma once
// Walks a custom date or time format ("M/d/yyyy h:mm:ss tt", "mm\:ss"): runs of one letter go to
// `field(letter, runLength, out)`, which returns false for letters it does not know (they are
// copied as they stand); "\x" copies x, and text in single or double quotes is copied without them.
#include <string>
#include <string_view>

namespace engine {

template <class Field> std::string FormatPattern(std::string_view f, Field&& field) {
    std::string out;
    for (size_t i = 0; i < f.size();) {
        char c = f[i];
        size_t run = 1;
        while (i + run < f.size() && f[i + run] == c) ++run;
        if (c == '\\') {
            if (i + 1 < f.size()) out += f[i + 1];
            i += 2;
            continue;
        }
        if (c == '\'' || c == '"') {
            size_t end = f.find(c, i + 1);
            if (end == std::string_view::npos) end = f.size();
            out += f.substr(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (!field(c, static_cast<int>(run), out)) out.append(run, c);
        i += run;
    }
    return out;
}

}  // namespace engine
