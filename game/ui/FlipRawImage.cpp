/*
 * Builds a left-to-right copy of an image's texture, registers it under a derived id and points
 * the image at that id. The source texture is left untouched, so other images that use it keep
 * their look.
 */
#include "game/ui/FlipRawImage.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/TextureLibrary.h"

namespace game {

std::shared_ptr<engine::Texture2D> FlipRawImage::FlipTexture(const engine::Texture2D& texture) {
    const int w = texture.width(), h = texture.height();
    auto out = std::make_shared<engine::Texture2D>(w, h);
    out->name = texture.name;
    out->filterMode = texture.filterMode;
    out->wrapMode = texture.wrapMode;
    const auto& from = texture.rawData();
    auto& to = out->rawData();
    // Whole pixels, so colours come through exactly.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            std::memcpy(&to[(static_cast<size_t>(y) * w + static_cast<size_t>(w - 1 - x)) * 4],
                        &from[(static_cast<size_t>(y) * w + static_cast<size_t>(x)) * 4], 4);
    out->Apply();
    return out;
}

void FlipRawImage::FlipTexutre() {
    // Each early return leaves the image showing what it had.
    if (!src) {
        engine::Debug::LogWarning("Warning: FlipRawImage on " + gameObject()->name() + " has no image to flip");
        return;
    }
    const engine::TextureLibrary::Entry* entry = engine::TextureLibrary::Find(src->textureId);
    auto* picture = entry ? dynamic_cast<const engine::Texture2D*>(entry->texture.get()) : nullptr;
    if (!picture) {
        // Render textures have no pixels here to mirror.
        engine::Debug::LogWarning("Warning: FlipRawImage cannot mirror \"" + src->textureId + "\": no readable texture");
        return;
    }
    std::string id = src->textureId + MIRRORED_ID_SUFFIX;
    // Registered before the image takes the new id, so the id can be found by then. A second call
    // starts from the mirrored id and adds the suffix again.
    engine::TextureLibrary::Register(id, FlipTexture(*picture));
    src->textureId = id;
}

}  // namespace game
