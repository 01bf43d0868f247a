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

struct Painted {
    std::shared_ptr<engine::Texture2D> texture;
    engine::SpriteRef sprite;
};

std::map<std::string, Painted>& Cache() {
    static std::map<std::string, Painted> cache;
    return cache;
}

/// A hue from the id, so each course's backdrop differs and stays the same from run to run.
float HueOf(const std::string& id) {
    unsigned h = 2166136261u;
    for (unsigned char c : id) h = (h ^ c) * 16777619u;
    return static_cast<float>(h % 360u) / 360.0f;
}

Color Hsv(float h, float s, float v, float a = 1.0f) {
    Color c = Color::HSVToRGB(h - std::floor(h), s, v);
    c.a = a;
    return c;
}

std::vector<Color> PaintBackground(float hue) {
    std::vector<Color> px(static_cast<size_t>(WIDTH * HEIGHT));
    const Color skyTop = Hsv(hue + 0.55f, 0.45f, 0.55f);
    const Color skyLow = Hsv(hue + 0.50f, 0.25f, 0.85f);
    const Color farHill = Hsv(hue + 0.30f, 0.35f, 0.55f);
    const Color nearHill = Hsv(hue + 0.28f, 0.55f, 0.40f);
    const Color sun = Hsv(hue + 0.12f, 0.35f, 1.0f);
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            const float fx = static_cast<float>(x) / WIDTH;
            const float fy = static_cast<float>(y) / HEIGHT;
            Color c = Color::Lerp(skyLow, skyTop, fy);
            const float dx = fx - 0.72f, dy = fy - 0.75f;
            if (dx * dx * 4.0f + dy * dy < 0.006f) c = sun;
            if (fy < 0.45f + 0.08f * std::sin(fx * 9.0f + hue * 6.0f)) c = farHill;
            if (fy < 0.28f + 0.06f * std::sin(fx * 14.0f + 1.3f)) c = nearHill;
            px[static_cast<size_t>(y * WIDTH + x)] = c;
        }
    return px;
}

std::vector<Color> PaintForeground(float hue) {
    std::vector<Color> px(static_cast<size_t>(WIDTH * HEIGHT), Color::clear());
    const Color ground = Hsv(hue + 0.25f, 0.6f, 0.3f);
    const Color tuft = Hsv(hue + 0.27f, 0.7f, 0.22f);
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            const float fx = static_cast<float>(x) / WIDTH;
            const float fy = static_cast<float>(y) / HEIGHT;
            Color c = Color::clear();
            if (fy < 0.12f + 0.02f * std::sin(fx * 30.0f)) c = ground;
            else if (fy < 0.2f && std::fmod(fx * 40.0f, 1.0f) < 0.2f - fy) c = tuft;
            // Bushes at both sides frame the fight without covering the slots.
            const float edge = std::min(fx, 1.0f - fx);
            if (edge < 0.08f && fy < 0.35f - edge * 2.0f) c = tuft;
            px[static_cast<size_t>(y * WIDTH + x)] = c;
        }
    return px;
}

/// Box blur along rows then columns, a few times: soft enough to read as out of focus.
std::vector<Color> Blur(std::vector<Color> px) {
    std::vector<Color> tmp(px.size());
    auto pass = [&](bool rows) {
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x) {
                Color sum = Color::clear();
                int n = 0;
                for (int k = -BLUR_RADIUS; k <= BLUR_RADIUS; ++k) {
                    const int sx = rows ? std::clamp(x + k, 0, WIDTH - 1) : x;
                    const int sy = rows ? y : std::clamp(y + k, 0, HEIGHT - 1);
                    const Color& s = px[static_cast<size_t>(sy * WIDTH + sx)];
                    sum = Color(sum.r + s.r, sum.g + s.g, sum.b + s.b, sum.a + s.a);
                    ++n;
                }
                const float inv = 1.0f / static_cast<float>(n);
                tmp[static_cast<size_t>(y * WIDTH + x)] = Color(sum.r * inv, sum.g * inv, sum.b * inv, sum.a * inv);
            }
        px.swap(tmp);
    };
    for (int i = 0; i < BLUR_PASSES; ++i) {
        pass(true);
        pass(false);
    }
    return px;
}

engine::SpriteRef Make(const std::string& key, const std::function<std::vector<Color>()>& paint) {
    auto it = Cache().find(key);
    if (it == Cache().end()) {
        auto tex = std::make_shared<engine::Texture2D>(WIDTH, HEIGHT);
        tex->SetPixels(paint());
        tex->Apply();
        it = Cache().emplace(key, Painted{tex, engine::TextureLibrary::MakeSprite(key, tex)}).first;
    } else if (!engine::TextureLibrary::Find(key)) {
        // The library is emptied with the engine; the picture is put back under its id.
        engine::TextureLibrary::Register(key, it->second.texture);
    }
    return it->second.sprite;
}

std::vector<Color> PaintFor(const std::string& id) {
    const float hue = HueOf(id);
    return id.find(FOREGROUND_MARK) != std::string::npos ? PaintForeground(hue) : PaintBackground(hue);
}

}  // namespace

engine::SpriteRef Sprite(const std::string& id) {
    if (id.empty()) return nullptr;
    return Make(id, [&id] { return PaintFor(id); });
}

engine::SpriteRef Blurred(const std::string& id) {
    if (id.empty()) return nullptr;
    return Make(id + BLUR_SUFFIX, [&id] { return Blur(PaintFor(id)); });
}

}  // namespace game::backdrop_art
