/*
 * Paints small textures in code, deciding colours from each pixel's position, and hands them out
 * as sprites. The public calls come down to an id and a paint function, which meet in a map that
 * lives as long as the process, so an id already in it is not painted again. Course pictures are
 * colour functions over coordinates from 0 to 1 with v rising towards the sky, while the
 * difficulty icons are shapes filled one after another. Courses, blurred forms and icons share
 * that one map, so two different images must not use the same id.
 */
#include "game/courses/CoursePictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "game/core/GameColors.h"
#include "game/ui/Painting.h"

namespace game::course_pictures {

namespace {

using engine::Color;

struct Palette {
    Color sky, ground;
};

// Matches by substring and the first hit wins, so an id holding both "rolling" and "candy" gets
// the first palette. An id that matches nothing falls through to the greys.
Palette PaletteOf(const std::string& id) {
    if (id.find("rolling") != std::string::npos) return {{0.55f, 0.78f, 0.95f, 1}, {0.30f, 0.66f, 0.30f, 1}};
    if (id.find("sands") != std::string::npos) return {{0.95f, 0.80f, 0.55f, 1}, {0.85f, 0.70f, 0.40f, 1}};
    if (id.find("candy") != std::string::npos) return {{0.98f, 0.80f, 0.92f, 1}, {0.92f, 0.45f, 0.72f, 1}};
    return {{0.7f, 0.7f, 0.75f, 1}, {0.45f, 0.45f, 0.5f, 1}};
}

// Straight blend from a at t = 0 to b at t = 1. t is not clamped, so callers must keep it in
// range, and the result is opaque whatever the inputs' alpha.
Color Mix(Color a, Color b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1}; }

/// Height of the ground line at column x, as a share of the picture (a gentle hill).
float Ground(float u) { return 0.42f + 0.1f * std::sin(u * 3.1f + 0.4f); }

Color Detailed(const Palette& p, float u, float v) {
    const float ground = Ground(u);
    // Everything above the ground line returns here, so the cup test below can never paint into
    // the sky, even where its box pokes slightly above the hill.
    if (v > ground) return Mix(p.sky, Color{1, 1, 1, 1}, (v - ground) * 0.6f);
    // The cup, its flagstick and flag sit on the hill's shoulder.
    const float cupU = 0.68f, cupV = Ground(cupU);
    if (std::fabs(u - cupU) < 0.045f && std::fabs(v - cupV + 0.015f) < 0.018f) return {0.08f, 0.08f, 0.08f, 1};
    // The ground darkens with depth: 0.2 below the line it is mixed 10 percent towards black.
    Color ground1 = Mix(p.ground, Color{0, 0, 0, 1}, (ground - v) * 0.5f);
    return ground1;
}

Color Flag(Color c, float u, float v) {
    const float cupU = 0.68f, cupV = Ground(cupU);
    // The pole is tested before the flag, so it stays visible along the flag's left edge. It rises
    // 0.3 from the ground line at the cup.
    if (std::fabs(u - cupU) < 0.006f && v > cupV && v < cupV + 0.3f) return {0.95f, 0.95f, 0.95f, 1};
    // The flag's upper edge falls as it leaves the pole: it is 0.1 tall at the pole, and at its
    // far end, 0.12 away, the edge has dropped 0.048, leaving about 0.052.
    if (u > cupU && u < cupU + 0.12f && v > cupV + 0.2f && v < cupV + 0.3f - (u - cupU) * 0.4f) return {0.9f, 0.15f, 0.15f, 1};
    return c;
}

Color Soft(const Palette& p, float u, float v) {
    // A wide blend across the ground line instead of an edge.
    const float t = std::clamp((v - Ground(u)) * 4.0f + 0.5f, 0.0f, 1.0f);
    return Mix(p.ground, p.sky, t);
}

/// The picture kept under `id`, painted by `paint` the first time it is asked for.
engine::SpriteRef Kept(const std::string& id, const std::function<std::shared_ptr<engine::Texture2D>()>& paint) {
    static std::map<std::string, std::pair<std::shared_ptr<engine::Texture2D>, engine::SpriteRef>> painted;
    // A hit returns the stored sprite without calling paint. Holding the texture here is what
    // allows it to be registered again without repainting.
    if (auto it = painted.find(id); it != painted.end()) {
        // The drawing library may have been cleared since (a test's fresh engine).
        if (!engine::TextureLibrary::Find(id)) engine::TextureLibrary::Register(id, it->second.first);
        return it->second.second;
    }
    std::shared_ptr<engine::Texture2D> tex = paint();
    engine::SpriteRef sprite = engine::TextureLibrary::MakeSprite(id, tex);
    painted[id] = {tex, sprite};
    return sprite;
}

engine::SpriteRef Paint(const std::string& id, const std::string& course, bool blurred) {
    // The lambda captures by reference, which works because Kept calls it before returning and
    // does not store it.
    return Kept(id, [&] {
        const Palette p = PaletteOf(course);
        auto tex = std::make_shared<engine::Texture2D>(PICTURE_SIZE, PICTURE_SIZE);
        for (int y = 0; y < PICTURE_SIZE; ++y)
            for (int x = 0; x < PICTURE_SIZE; ++x) {
                // Samples at pixel centres, so with 150 pixels the first column is u = 0.5 / 150
                // and the last stays just under 1.
                const float u = (x + 0.5f) / PICTURE_SIZE, v = (y + 0.5f) / PICTURE_SIZE;
                tex->SetPixel(x, y, blurred ? Soft(p, u, v) : Flag(Detailed(p, u, v), u, v));
            }
        tex->Apply();
        return tex;
    });
}

/// A flag on a green in the normal colour.
void PaintNormal(paint::Painter& p) {
    // Every measure scales from the width, so the painter is expected to be square.
    const float s = static_cast<float>(p.width());
    p.FillWith([s](float x, float y) { return paint::InEllipse(x, y, s * 0.5f, s * 0.12f, s * 0.42f, s * 0.14f); },
               GameColors::NORMAL);
    p.FillWith([s](float x, float y) { return paint::InBox(x, y, s * 0.42f, s * 0.52f, s * 0.035f, s * 0.36f, 0); },
               Color{0.95f, 0.95f, 0.95f, 1});
    p.FillWith([s](float x, float y) { return paint::InTriangle(x, y, s * 0.45f, s * 0.88f, s * 0.45f, s * 0.6f, s * 0.86f, s * 0.74f); },
               GameColors::NORMAL);
}

/// A skull in front of the hardcore colour.
void PaintHardcore(paint::Painter& p) {
    const float s = static_cast<float>(p.width());
    p.FillWith([s](float x, float y) { return paint::InEllipse(x, y, s * 0.5f, s * 0.5f, s * 0.46f, s * 0.46f); },
               GameColors::HARDCORE);
    const Color bone{0.95f, 0.93f, 0.88f, 1};
    // The bone shapes must follow the coloured disc and precede the eye sockets, since later fills
    // cover earlier ones.
    p.FillWith([s](float x, float y) { return paint::InEllipse(x, y, s * 0.5f, s * 0.58f, s * 0.27f, s * 0.24f); }, bone);
    p.FillWith([s](float x, float y) { return paint::InBox(x, y, s * 0.5f, s * 0.32f, s * 0.14f, s * 0.09f, s * 0.03f); }, bone);
    for (float cx : {0.39f, 0.61f})
        p.FillWith([s, cx](float x, float y) { return paint::InEllipse(x, y, s * cx, s * 0.56f, s * 0.075f, s * 0.085f); },
                   paint::SHADE);
}

}  // namespace

engine::SpriteRef DifficultyIcon(bool hardcore) {
    return Kept(hardcore ? "difficulty_hardcore" : "difficulty_normal", [hardcore] {
        paint::Painter p(DIFFICULTY_ICON_SIZE, DIFFICULTY_ICON_SIZE);
        if (hardcore)
            PaintHardcore(p);
        else
            PaintNormal(p);
        p.Finish(paint::OUTLINE, 2);
        return p.Texture();
    });
}

engine::SpriteRef Picture(const std::string& spriteId) { return Paint(spriteId, spriteId, false); }

engine::SpriteRef Blurred(const std::string& spriteId) { return Paint(spriteId + BLURRED_SUFFIX, spriteId, true); }

}  // namespace game::course_pictures
