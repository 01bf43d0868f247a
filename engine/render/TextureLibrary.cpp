/*
 * Maps ids to textures and pixel regions in one process-wide table, and builds UI sprites from the
 * same data. Registering an id again replaces its entry. MakeSprite registers the region first,
 * then reads its pixels for the alpha mask, so the texture must be non-null and already filled.
 */
#include "engine/render/TextureLibrary.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {
std::map<std::string, TextureLibrary::Entry>& Entries() {
    static std::map<std::string, TextureLibrary::Entry> e;
    return e;
}
}  // namespace

void TextureLibrary::Register(const std::string& id, std::shared_ptr<Texture> texture) {
    // Measured before the move below empties the pointer; a null texture gets an empty region.
    Rect r(0, 0, texture ? static_cast<float>(texture->width()) : 0.0f, texture ? static_cast<float>(texture->height()) : 0.0f);
    Entries()[id] = {std::move(texture), r};
}

void TextureLibrary::Register(const std::string& id, std::shared_ptr<Texture2D> texture, Rect region) {
    Entries()[id] = {std::move(texture), region};
}

// The pointer leads into the map itself: adding other ids leaves it valid, registering this id
// again changes what it shows, and Remove() of the id or Clear() ends it.
const TextureLibrary::Entry* TextureLibrary::Find(const std::string& id) {
    auto it = Entries().find(id);
    return it == Entries().end() ? nullptr : &it->second;
}

Rect TextureLibrary::UvOf(const Entry& e) {
    if (!e.texture || e.texture->width() == 0 || e.texture->height() == 0) return {0, 0, 1, 1};
    float w = static_cast<float>(e.texture->width()), h = static_cast<float>(e.texture->height());
    // A region at x 32, 32 wide, in a texture 128 wide gives u 0.25 and width 0.25.
    return {e.region.x / w, e.region.y / h, e.region.width / w, e.region.height / h};
}

void TextureLibrary::Remove(const std::string& id) { Entries().erase(id); }
void TextureLibrary::Clear() { Entries().clear(); }

SpriteRef TextureLibrary::MakeSprite(const std::string& id, const std::shared_ptr<Texture2D>& texture, Rect region,
                                     float pixelsPerUnit) {
    Register(id, texture, region);
    auto s = std::make_shared<Sprite>();
    s->id = id;
    s->width = static_cast<int>(region.width);
    s->height = static_cast<int>(region.height);
    s->pixelsPerUnit = pixelsPerUnit;
    bool opaque = true;
    std::vector<uint8_t> alpha;
    alpha.reserve(static_cast<size_t>(std::max(s->width, 0)) * static_cast<size_t>(std::max(s->height, 0)));
    for (int y = 0; y < s->height; ++y)
        for (int x = 0; x < s->width; ++x) {
            // GetPixel clamps, so a region reaching past the texture repeats the edge's alpha.
            float a = texture->GetPixel(static_cast<int>(region.x) + x, static_cast<int>(region.y) + y).a;
            uint8_t b = static_cast<uint8_t>(a * 255.0f + 0.5f);
            if (b != 255) opaque = false;
            alpha.push_back(b);
        }
    // A fully opaque sprite keeps its alpha list empty; otherwise the list holds one byte per
    // pixel, bottom row first.
    if (!opaque) s->alpha = std::move(alpha);
    return s;
}

SpriteRef TextureLibrary::MakeSprite(const std::string& id, const std::shared_ptr<Texture2D>& texture) {
    return MakeSprite(id, texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
}

}  // namespace engine
