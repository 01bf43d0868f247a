/*
 * Keeps one process-wide table from font id and index to sprite id, with the default sheet stored
 * under the empty font id.
 */
#include "engine/render/UiInlineSprites.h"

#include <map>
#include <utility>

namespace engine {

namespace {
// Keyed by (font id, index); the empty font id is the default sheet.
std::map<std::pair<std::string, int>, std::string>& Sheets() {
    static std::map<std::pair<std::string, int>, std::string> s;
    return s;
}
}  // namespace

void UiInlineSprites::Set(int index, const std::string& spriteId) { Set(std::string(), index, spriteId); }

void UiInlineSprites::Set(const std::string& fontId, int index, const std::string& spriteId) {
    Sheets()[{fontId, index}] = spriteId;
}

std::string UiInlineSprites::Find(const std::string& fontId, int index) {
    auto& s = Sheets();
    // The fallback works per index: a font that sets only index 3 still takes index 5 from the
    // default sheet.
    if (!fontId.empty())
        if (auto it = s.find({fontId, index}); it != s.end()) return it->second;
    auto it = s.find({std::string(), index});
    return it == s.end() ? std::string() : it->second;
}

void UiInlineSprites::Clear() { Sheets().clear(); }

}  // namespace engine
