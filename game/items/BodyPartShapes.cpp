/*
 * Paints the hair, beard and face shapes from small inside-or-outside tests and hands them out as
 * one shared set. Shared builds the set on its first call, and Paint keeps each texture in a
 * process-wide list next to its id. Later calls go through that list and register again whatever
 * the texture library no longer finds. Characters receive pointers into the shared set, so it must
 * stay in place and unchanged.
 */
#include "game/items/BodyPartShapes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/render/TextureLibrary.h"

namespace game {

namespace {

struct Painted {
    std::string id;
    std::shared_ptr<engine::Texture2D> texture;
};

// Holding the textures by shared pointer keeps them alive when the library drops them, which is
// what makes registering them again possible.
std::vector<Painted>& PaintedSprites() {
    static std::vector<Painted> list;
    return list;
}

bool InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

FriendlyBodyObject Part(const std::string& id, int w, int h, engine::Vector2 at, const std::function<bool(float, float)>& inside) {
    return {body_art::Paint(id, w, h, inside), at};
}

// Every style sits on the same head (centre (0, 55) of the body, radius 75), so the shapes are
// drawn around it; the offsets are relative to the body's centre.
BodyPartShapes MakeShapes() {
    BodyPartShapes s;
    s.hair.push_back(Part("body/hair_crop", 164, 76, {0, 104}, [](float x, float y) {
        // The lower edge is the hairline: y -20 at the middle, rising to -8 at x = 80, so the
        // sides are cut higher than the forehead.
        return InEllipse(x, y, 0, -18, 82, 56) && y > -20 + 0.15f * std::fabs(x);
    }));
    s.hair.push_back(Part("body/hair_long", 176, 180, {0, 62}, [](float x, float y) {
        bool cap = InEllipse(x, y, 0, 20, 88, 70);
        bool curtain = std::fabs(x) > 58 && std::fabs(x) < 88 && y > -90 && y < 30;
        bool face = std::fabs(x) < 58 && y < 30;
        return (cap || curtain) && !face;
    }));
    s.hair.push_back(Part("body/hair_spikes", 170, 96, {0, 112}, [](float x, float y) {
        // A sawtooth 34 wide, five across the 170 pixels: 20 at the middle of a tooth and -14 at
        // its edges. Adding 85 keeps the fmod argument positive, as a negative one would break the
        // pattern on the left.
        float tooth = 20.0f - std::fabs(std::fmod(x + 85.0f, 34.0f) - 17.0f) * 2.0f;
        return InEllipse(x, y, 0, -30, 85, 50) && y > -34 && (y < 10 || y < 10 + tooth * 1.8f);
    }));
    s.hair.push_back(Part("body/hair_bun", 164, 120, {0, 118}, [](float x, float y) {
        return (InEllipse(x, y, 0, -40, 82, 44) && y > -42) || InEllipse(x, y, 0, 32, 30, 28);
    }));
    s.beard.push_back(Part("body/beard_full", 132, 76, {0, 10}, [](float x, float y) {
        bool jaw = InEllipse(x, y, 0, 20, 66, 56) && y < 24;
        // The gap lies at 10 + 8 = 18 on the body, the same height as the mouth sprite, and is
        // slightly larger than the mouth so the beard does not cover it.
        bool mouth = InEllipse(x, y, 0, 8, 26, 9);
        return jaw && !mouth;
    }));
    s.beard.push_back(Part("body/beard_goatee", 40, 44, {0, -6}, [](float x, float y) { return InEllipse(x, y, 0, 0, 18, 21); }));
    s.beard.push_back(Part("body/beard_moustache", 76, 16, {0, 28}, [](float x, float y) {
        return InEllipse(x, y, -18, 0, 20, 7) || InEllipse(x, y, 18, 0, 20, 7);
    }));
    s.eyes = Part("body/eyes", 90, 20, {0, 60}, [](float x, float y) {
        return InEllipse(x, y, -25, 0, 12, 9) || InEllipse(x, y, 25, 0, 12, 9);
    });
    // Same canvas and offset as the eyes, so the two line up. Each spot sits 4 right and 3 up from
    // its eye's centre.
    s.eyeReflection = Part("body/eye_shine", 90, 20, {0, 60}, [](float x, float y) {
        return InEllipse(x, y, -21, 3, 3.5f, 3.5f) || InEllipse(x, y, 29, 3, 3.5f, 3.5f);
    });
    s.eyebrows = Part("body/brows", 100, 10, {0, 82}, [](float x, float) { return std::fabs(std::fabs(x) - 25.0f) < 15.0f; });
    s.mouth = Part("body/mouth", 46, 14, {0, 18}, [](float x, float y) { return InEllipse(x, y, 0, 0, 22, 6.5f); });
    return s;
}

}  // namespace

namespace body_art {

engine::SpriteRef Paint(const std::string& id, int w, int h, const std::function<bool(float, float)>& inside) {
    // Transparent pixels are white too, so filtering at the edges does not mix in a dark rim.
    auto tex = std::make_shared<engine::Texture2D>(w, h, engine::Color(1, 1, 1, 0));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (inside(x + 0.5f - w * 0.5f, y + 0.5f - h * 0.5f)) tex->SetPixel(x, y, engine::Color(1, 1, 1, 1));
    tex->Apply();
    // Painting an id again replaces its texture, so the list holds one entry per id and
    // EnsureRegistered cannot bring back an old picture.
    for (Painted& p : PaintedSprites())
        if (p.id == id) p.texture = tex;
    if (std::none_of(PaintedSprites().begin(), PaintedSprites().end(), [&](const Painted& p) { return p.id == id; }))
        PaintedSprites().push_back({id, tex});
    return engine::TextureLibrary::MakeSprite(id, tex);
}

void EnsureRegistered() {
    for (const Painted& p : PaintedSprites())
        if (!engine::TextureLibrary::Find(p.id)) engine::TextureLibrary::Register(p.id, p.texture);
}

}  // namespace body_art

const BodyPartShapes& BodyPartShapes::Shared() {
    static const BodyPartShapes shapes = MakeShapes();
    body_art::EnsureRegistered();
    return shapes;
}

// Sets only null pointers, so a character's own parts stay. Taking front() relies on MakeShapes
// adding at least one hair and one beard.
void BodyPartShapes::FillMissingParts(FriendlyObject& who) {
    const BodyPartShapes& s = Shared();
    if (!who.HairObject) who.HairObject = &s.hair.front();
    if (!who.BeardObject) who.BeardObject = &s.beard.front();
    if (!who.EyeObject) who.EyeObject = &s.eyes;
    if (!who.EyeReflectionObject) who.EyeReflectionObject = &s.eyeReflection;
    if (!who.EyebrowsObject) who.EyebrowsObject = &s.eyebrows;
    if (!who.MouthObject) who.MouthObject = &s.mouth;
}

}  // namespace game
