#pragma once
// Which sprite an inline text sprite (<sprite index=N>) shows. A font may have its own sheet;
// every other font uses the default one. Unset indices draw as a plain square in the tag's colour.
#include <string>

namespace engine {

class UiInlineSprites {
public:
    /// Index `index` of the default sheet shows the TextureLibrary sprite `spriteId`.
    static void Set(int index, const std::string& spriteId);
    /// Same, for texts with this font id only.
    static void Set(const std::string& fontId, int index, const std::string& spriteId);
    /// The sprite id for a text of `fontId`, its own sheet first; empty when unset.
    static std::string Find(const std::string& fontId, int index);
    static void Clear();
};

}  // namespace engine
