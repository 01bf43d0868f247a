/*
 * Paints backdrop pictures pixel by pixel and hands them out as sprites cached by id. Sprite and
 * Blurred both go through Make, which runs the painter only when the key is not cached yet.
 * PaintFor picks the palette and the kind of scene from substrings of the id, then darkens the
 * result; Blurred softens that same output under a key of its own. The painters work in
 * coordinates from 0 to 1, with y growing from the ground to the sky.
 */
#include "game/battle/ui/BattleBackdropArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"

namespace game::backdrop_art {

namespace {

using engine::Color;

constexpr int BLUR_RADIUS = 5;
constexpr int BLUR_PASSES = 2;
constexpr const char* BLUR_SUFFIX = "/blur";
/// The courses' colour shifts brighten their backdrops by half again; painted darker, the
/// pictures come out in their own colours.
constexpr float PAINTED_BRIGHTNESS = 0.67f;

/// The colours of one kind of place; a course's ids name the place.
struct Palette {
    Color skyTop, skyLow, farHill, nearHill, sun, ground, tuft;
};

// The first match wins, so an id containing both words gets the sands; an id with neither gets the
// greens.
const Palette& PaletteFor(const std::string& id) {
    static const Palette greens{{0.35f, 0.55f, 0.85f}, {0.75f, 0.87f, 0.97f}, {0.45f, 0.66f, 0.45f}, {0.25f, 0.5f, 0.28f},
                                {1.0f, 0.96f, 0.75f}, {0.33f, 0.24f, 0.15f}, {0.2f, 0.42f, 0.18f}};
    static const Palette sands{{0.55f, 0.6f, 0.8f}, {0.98f, 0.88f, 0.7f}, {0.85f, 0.7f, 0.45f}, {0.72f, 0.55f, 0.32f},
                               {1.0f, 0.92f, 0.6f}, {0.55f, 0.4f, 0.22f}, {0.45f, 0.5f, 0.25f}};
    static const Palette candy{{0.7f, 0.55f, 0.85f}, {1.0f, 0.82f, 0.9f}, {0.95f, 0.6f, 0.75f}, {0.7f, 0.45f, 0.8f},
                               {1.0f, 1.0f, 0.85f}, {0.5f, 0.28f, 0.3f}, {0.95f, 0.45f, 0.6f}};
    if (id.find("sand") != std::string::npos) return sands;
    if (id.find("candy") != std::string::npos) return candy;
    return greens;
}

struct Painted {
    std::shared_ptr<engine::Texture2D> texture;
    engine::SpriteRef sprite;
};

std::map<std::string, Painted>& Cache() {
    static std::map<std::string, Painted> cache;
    return cache;
}

struct Picture {
    int w, h;
    std::vector<Color> px;
    Color& At(int x, int y) { return px[static_cast<size_t>(y * w + x)]; }
};

/// Upright, as the screen stands, so hills and sun keep their shape.
Picture PaintBackground(const Palette& p) {
    Picture pic{BACKGROUND_WIDTH, BACKGROUND_HEIGHT, std::vector<Color>(static_cast<size_t>(BACKGROUND_WIDTH * BACKGROUND_HEIGHT))};
    for (int y = 0; y < pic.h; ++y)
        for (int x = 0; x < pic.w; ++x) {
            const float fx = static_cast<float>(x) / static_cast<float>(pic.w);
            const float fy = static_cast<float>(y) / static_cast<float>(pic.h);
            // The blend runs from 0 at fy 0.3 to 1 at the top. Below 0.3 the factor is negative,
            // but the far hill's crest never drops under 0.37, so those pixels are painted over.
            Color c = Color::Lerp(p.skyLow, p.skyTop, (fy - 0.3f) / 0.7f);
            // 0.5625 is 135 / 240, which puts x on the same scale as y and keeps the sun round;
            // its radius is 0.05 of the height, 12 pixels.
            const float dx = (fx - 0.72f) * 0.5625f, dy = fy - 0.8f;
            if (dx * dx + dy * dy < 0.0025f) c = p.sun;
            // Later layers cover earlier ones. The near crest peaks at 0.34, below the far hill's
            // lowest 0.37, so a strip of far hill shows all the way across.
            if (fy < 0.42f + 0.05f * std::sin(fx * 7.0f + 0.6f)) c = p.farHill;
            if (fy < 0.3f + 0.04f * std::sin(fx * 11.0f + 2.1f)) c = p.nearHill;
            pic.At(x, y) = c;
        }
    return pic;
}

Picture PaintForeground(const Palette& p) {
    Picture pic{WIDTH, HEIGHT, std::vector<Color>(static_cast<size_t>(WIDTH * HEIGHT), Color::clear())};
    for (int y = 0; y < pic.h; ++y)
        for (int x = 0; x < pic.w; ++x) {
            const float fx = static_cast<float>(x) / static_cast<float>(pic.w);
            const float fy = static_cast<float>(y) / static_cast<float>(pic.h);
            Color c = Color::clear();
            // Tufts repeat 60 times across the width and narrow upwards: at fy 0.135 one fills a
            // tenth of its cell, at 0.16 nothing.
            if (fy < 0.1f + 0.015f * std::sin(fx * 30.0f)) c = p.ground;
            // Tufts of grass along the ground and bushes at both sides frame the fight.
            else if (fy < 0.16f && std::fmod(fx * 60.0f, 1.0f) < (0.16f - fy) * 4.0f) c = p.tuft;
            const float edge = std::min(fx, 1.0f - fx);
            // An ellipse centred 0.03 in from the nearer side and 0.12 up, with half-axes 0.05 and
            // 0.2, so each bush reaches 0.08 of the width inwards and 0.32 of the height. It
            // covers ground and tufts alike.
            const float bush = (edge - 0.03f) * (edge - 0.03f) / 0.0025f + (fy - 0.12f) * (fy - 0.12f) / 0.04f;
            if (bush < 1.0f) c = p.tuft;
            pic.At(x, y) = c;
        }
    return pic;
}

/// Box blur along rows then columns, a few times: soft enough to read as out of focus.
Picture Blur(Picture pic) {
    std::vector<Color> tmp(pic.px.size());
    auto pass = [&](bool rows) {
        for (int y = 0; y < pic.h; ++y)
            for (int x = 0; x < pic.w; ++x) {
                float r = 0, g = 0, b = 0, a = 0;
                int n = 0;
                for (int k = -BLUR_RADIUS; k <= BLUR_RADIUS; ++k) {
                    // Samples past the border repeat the edge pixel, so n is 11 everywhere and the
                    // borders do not fade.
                    const int sx = rows ? std::clamp(x + k, 0, pic.w - 1) : x;
                    const int sy = rows ? y : std::clamp(y + k, 0, pic.h - 1);
                    const Color& s = pic.At(sx, sy);
                    r += s.r, g += s.g, b += s.b, a += s.a;
                    ++n;
                }
                const float inv = 1.0f / static_cast<float>(n);
                // Written to a second buffer because neighbouring pixels still need the old value;
                // the swap then makes it the input of the next pass.
                tmp[static_cast<size_t>(y * pic.w + x)] = Color(r * inv, g * inv, b * inv, a * inv);
            }
        pic.px.swap(tmp);
    };
    for (int i = 0; i < BLUR_PASSES; ++i) {
        pass(true);
        pass(false);
    }
    return pic;
}

engine::SpriteRef Make(const std::string& key, const std::function<Picture()>& paint) {
    auto it = Cache().find(key);
    if (it == Cache().end()) {
        Picture pic = paint();
        auto tex = std::make_shared<engine::Texture2D>(pic.w, pic.h);
        tex->SetPixels(pic.px);
        tex->Apply();
        // The texture is kept beside its sprite so that it can be registered again later without
        // repainting.
        it = Cache().emplace(key, Painted{tex, engine::TextureLibrary::MakeSprite(key, tex)}).first;
    } else if (!engine::TextureLibrary::Find(key)) {
        // The library is emptied with the engine; the picture is put back under its id.
        engine::TextureLibrary::Register(key, it->second.texture);
    }
    return it->second.sprite;
}

Picture PaintFor(const std::string& id) {
    const Palette& p = PaletteFor(id);
    Picture pic = id.find(FOREGROUND_MARK) != std::string::npos ? PaintForeground(p) : PaintBackground(p);
    for (Color& c : pic.px) c = Color(c.r * PAINTED_BRIGHTNESS, c.g * PAINTED_BRIGHTNESS, c.b * PAINTED_BRIGHTNESS, c.a);
    return pic;
}

}  // namespace

engine::SpriteRef Sprite(const std::string& id) {
    if (id.empty()) return nullptr;
    return Make(id, [&id] { return PaintFor(id); });
}

engine::SpriteRef Blurred(const std::string& id) {
    if (id.empty()) return nullptr;
    // Paints the sharp picture afresh rather than reading the cached one; the suffix keeps the two
    // entries apart.
    return Make(id + BLUR_SUFFIX, [&id] { return Blur(PaintFor(id)); });
}

}  // namespace game::backdrop_art
