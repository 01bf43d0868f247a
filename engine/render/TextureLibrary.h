#pragma once
// Textures by id, for everything that names its picture by id (UI sprites and raw images). A
// sprite id maps to a texture and the pixel region of it the sprite covers.
#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace engine {

class TextureLibrary {
public:
    struct Entry {
        std::shared_ptr<Texture> texture;
        /// Pixel region (bottom-left origin); the whole texture when registered without one.
        Rect region;
    };

    static void Register(const std::string& id, std::shared_ptr<Texture> texture);
    static void Register(const std::string& id, std::shared_ptr<Texture2D> texture, Rect region);
    /// None for an unknown id.
    static const Entry* Find(const std::string& id);
    /// UV rectangle (0..1) of an entry's region.
    static Rect UvOf(const Entry& e);
    static void Remove(const std::string& id);
    static void Clear();

    /// Registers `texture` (or its region) under `id` and makes the UI's sprite for it: native
    /// size from the region, alpha from the pixels (for alpha hit tests).
    static SpriteRef MakeSprite(const std::string& id, const std::shared_ptr<Texture2D>& texture, Rect region,
                                float pixelsPerUnit = 100.0f);
    static SpriteRef MakeSprite(const std::string& id, const std::shared_ptr<Texture2D>& texture);
};

}  // namespace engine
