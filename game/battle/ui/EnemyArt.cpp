/*
 * Paints enemy figures in code and caches them by sprite id. A lookup that misses picks the
 * figure's painter by enemy kind, and that painter returns a frame saying where head and body
 * ended up. The shared steps for markings, eyes and course mark then work from the frame alone, so
 * they fit each figure without knowing it. Shapes are yes-or-no tests on a point, with y growing
 * upwards, and a later fill covers an earlier one, so the order of the fills is the depth order.
 * An outline closes the picture before the coloured texture and the silhouette are taken from it.
 */
#include "game/battle/ui/EnemyArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/TextureLibrary.h"
#include "game/battle/EnemyObject.h"
#include "game/ui/Painting.h"

namespace game {

namespace {

using engine::Color;
using paint::InBox;
using paint::InCapsule;
using paint::InEllipse;
using paint::InTriangle;
using paint::OUTLINE;
using paint::Painter;
using paint::SHADE;

constexpr int W = EnemyArt::WIDTH;
constexpr int H = EnemyArt::HEIGHT;
constexpr int OUTLINE_PIXELS = 3;

// Painted in hue 0; the asset's hue shift turns the body to its own colour. Greys and whites
// keep their colour under any shift.
const Color BODY(0.80f, 0.30f, 0.26f, 1);
const Color BODY_DARK(0.55f, 0.18f, 0.16f, 1);
const Color BELLY(0.96f, 0.72f, 0.62f, 1);
const Color STEEL(0.72f, 0.74f, 0.78f, 1);
const Color STEEL_DARK(0.42f, 0.44f, 0.50f, 1);
const Color WOOD(0.50f, 0.40f, 0.32f, 1);
const Color BONE(0.93f, 0.90f, 0.82f, 1);
const Color WHITE(1, 1, 1, 1);
const Color GOLD(0.98f, 0.80f, 0.30f, 1);

/// Where a kind's head and body sit, for the eyes, marks and markings every kind shares.
struct Frame {
    // Centre and radius of the head; the eyes take their size and spacing from the radius.
    float headX, headY, headR;
    // Centre of the body, then half its width and half its height, since markings are placed at
    // fractions to either side of the centre.
    float bodyX, bodyY, bodyW, bodyH;
    // Height at which the leaf sprout is rooted.
    float topY;
    // False for a figure that must not get the shared eyes.
    bool eyes = true;
};

// Both spread and width are measured from a middle: the tank's 34 and 17 give legs centred at x 66
// and 134, each 34 wide. Called before the body is filled, so the body hides their upper ends.
void Legs(Painter& p, float spread, float width) {
    for (float side : {-1.0f, 1.0f}) p.Fill([=](float x, float y) { return InBox(x, y, 100 + side * spread, 22, width, 18, 7); }, BODY_DARK);
}

Frame PaintTank(Painter& p) {
    Legs(p, 34, 17);
    p.Fill([](float x, float y) { return InBox(x, y, 100, 82, 80, 58, 28); }, BODY);
    p.Fill([](float x, float y) { return InEllipse(x, y, 112, 150, 42, 36); }, BODY);
    // A round shield held in front.
    p.Fill([](float x, float y) { return InEllipse(x, y, 58, 80, 42, 48); }, STEEL_DARK);
    p.Fill([](float x, float y) { return InEllipse(x, y, 58, 80, 34, 40); }, STEEL);
    p.Fill([](float x, float y) { return InEllipse(x, y, 58, 80, 11, 11); }, STEEL_DARK);
    // The body frame is moved right of the drawn body's middle, clear of the shield. A belly patch
    // reaches 44 * 0.55 = 24 to each side of 128, so its left edge at about 104 misses the shield,
    // which ends at 100.
    return {112, 150, 40, 128, 80, 44, 48, 186};
}

Frame PaintGrunt(Painter& p) {
    Legs(p, 22, 13);
    p.Fill([](float x, float y) { return InEllipse(x, y, 100, 72, 48, 52); }, BODY);
    for (float side : {-1.0f, 1.0f}) {
        // Multiplying offsets by side mirrors a shape about x = 100, the middle of the picture.
        // The ears come before the head, which then covers their roots.
        p.Fill([=](float x, float y) { return InTriangle(x, y, 100 + side * 40, 146, 100 + side * 92, 196, 100 + side * 30, 176); }, BODY_DARK);
        p.Fill([=](float x, float y) { return InEllipse(x, y, 100 + side * 56, 84, 15, 26); }, BODY_DARK);
        // Three claws on each hand.
        for (int k = -1; k <= 1; ++k)
            p.Fill([=](float x, float y) {
                const float cx = 100 + side * 56 + k * 8.0f;
                return InTriangle(x, y, cx - 4, 64, cx + 4, 64, cx + side * 2, 44);
            }, BONE);
    }
    p.Fill([](float x, float y) { return InEllipse(x, y, 100, 142, 48, 42); }, BODY);
    // A grin with two teeth.
    p.Fill([](float x, float y) { return InEllipse(x, y, 100, 120, 22, 9) && y < 122; }, SHADE);
    for (float side : {-1.0f, 1.0f})
        p.Fill([=](float x, float y) { return InTriangle(x, y, 100 + side * 6, 121, 100 + side * 14, 121, 100 + side * 10, 113); }, WHITE);
    // The head's centre is given 6 higher than the drawn one, which lifts the eyes away from the
    // grin.
    return {100, 148, 40, 100, 72, 36, 40, 184};
}

Frame PaintFlyer(Painter& p) {
    for (float side : {-1.0f, 1.0f}) {
        // Bat wings, scalloped along their lower edge.
        p.Fill([=](float x, float y) {
            // The right wing is the left one mirrored.
            const float mx = side < 0 ? x : 200 - x;
            // The two triangles share the edge from (70, 140) to (10, 96) and so form one wing
            // without a gap.
            const bool wing = InTriangle(mx, y, 70, 140, 4, 196, 10, 96) || InTriangle(mx, y, 70, 140, 10, 96, 66, 106);
            const bool notch = InEllipse(mx, y, 26, 92, 16, 14) || InEllipse(mx, y, 50, 98, 14, 12);
            return wing && !notch;
        }, BODY_DARK);
        p.Fill([=](float x, float y) {
            const float mx = side < 0 ? x : 200 - x;
            // A dark rib along the wing's upper edge, from the shoulder to near the tip.
            return InCapsule(mx, y, 70, 140, 8, 194, 3);
        }, SHADE);
    }
    p.Fill([](float x, float y) { return InEllipse(x, y, 100, 124, 42, 40); }, BODY);
    for (float side : {-1.0f, 1.0f}) {
        p.Fill([=](float x, float y) { return InTriangle(x, y, 100 + side * 16, 156, 100 + side * 34, 190, 100 + side * 34, 150); }, BODY);
        // Fangs hanging below the body. Their tips at y = 70 are the lowest points of this figure,
        // which has no legs and so appears to hover.
        p.Fill([=](float x, float y) { return InTriangle(x, y, 100 + side * 8, 88, 100 + side * 18, 88, 100 + side * 13, 70); }, BONE);
    }
    return {100, 130, 32, 100, 112, 28, 20, 176};
}

Frame PaintArcher(Painter& p) {
    // A bow drawn on the right.
    p.Fill([](float x, float y) { return InEllipse(x, y, 140, 104, 32, 86) && !InEllipse(x, y, 140, 104, 24, 78) && x > 142; }, WOOD);
    // The string, a thin upright strip at the cut edge of the bow, where the ring between the two
    // ellipses was limited to x > 142.
    p.Fill([](float x, float y) { return std::fabs(x - 143) < 1.3f && std::fabs(y - 104) < 82; }, BONE);
    p.Fill([](float x, float y) { return InTriangle(x, y, 100, 178, 40, 8, 160, 8); }, BODY_DARK);
    p.Fill([](float x, float y) { return InTriangle(x, y, 100, 160, 56, 8, 144, 8); }, BODY);
    p.Fill([](float x, float y) { return InEllipse(x, y, 100, 146, 42, 44) || InTriangle(x, y, 76, 176, 100, 214, 112, 178); }, BODY);
    // The dark opening of the hood. The head radius returned below is 24, a little less than this
    // ellipse, so the eyes' whites stand out against it.
    p.Fill([](float x, float y) { return InEllipse(x, y, 100, 140, 27, 25); }, SHADE);
    // A quiver's arrows over the shoulder.
    for (int k = 0; k < 3; ++k)
        p.Fill([=](float x, float y) { return InCapsule(x, y, 62.0f + k * 6, 120, 48.0f + k * 6, 176, 2.2f); }, WOOD);
    return {100, 140, 24, 100, 70, 30, 40, 214};
}

Frame PaintChampion(Painter& p) {
    Legs(p, 20, 13);
    // A sword raised on the right.
    p.Fill([](float x, float y) { return InBox(x, y, 164, 132, 7, 64, 3) || InTriangle(x, y, 157, 196, 171, 196, 164, 212); }, STEEL);
    p.Fill([](float x, float y) { return InBox(x, y, 164, 66, 20, 5, 2); }, STEEL_DARK);
    p.Fill([](float x, float y) { return InBox(x, y, 164, 50, 5, 13, 2); }, WOOD);
    p.Fill([](float x, float y) { return InBox(x, y, 100, 84, 44, 52, 16); }, STEEL);
    // Cloth in the body colour over the armour. The steel is nearly grey, so this and the plume
    // are what show the asset's hue. The frame's body is narrower than the cloth, which keeps the
    // markings and wraps on it.
    p.Fill([](float x, float y) { return InBox(x, y, 100, 78, 24, 46, 6); }, BODY);
    p.Fill([](float x, float y) { return InEllipse(x, y, 100, 190, 12, 24); }, BODY);
    p.Fill([](float x, float y) { return InEllipse(x, y, 100, 150, 36, 38); }, STEEL);
    p.Fill([](float x, float y) { return InBox(x, y, 100, 148, 26, 5, 2); }, SHADE);
    Frame f{100, 150, 30, 100, 78, 20, 38, 214};
    // The visor slit above takes the place of eyes.
    f.eyes = false;
    return f;
}

Frame PaintWarden(Painter& p) {
    // A staff with a glowing orb on the left.
    p.Fill([](float x, float y) { return InBox(x, y, 38, 96, 5, 92, 3); }, WOOD);
    p.Fill([](float x, float y) { return InEllipse(x, y, 38, 192, 17, 17); }, Color(0.82f, 0.90f, 1.0f, 1));
    // A robe widening downwards: 30 to each side of x = 104 at y = 132, and about 78 to each side
    // at the hem near y = 6.
    p.Fill([](float x, float y) { return y < 132 && y > 6 && std::fabs(x - 104) < 30 + (132 - y) * 0.38f; }, BODY);
    p.Fill([](float x, float y) { return y < 128 && y > 6 && std::fabs(x - 104) < 6 + (128 - y) * 0.08f; }, BODY_DARK);
    p.Fill([](float x, float y) { return InEllipse(x, y, 104, 134, 25, 21); }, Color(0.94f, 0.84f, 0.74f, 1));
    // The beard, point down. It is filled after the face and before the hat, so it covers the chin
    // while the brim still covers the forehead.
    p.Fill([](float x, float y) { return InTriangle(x, y, 104, 82, 82, 128, 126, 128); }, BONE);
    p.Fill([](float x, float y) { return InTriangle(x, y, 110, 218, 66, 150, 142, 150); }, BODY_DARK);
    p.Fill([](float x, float y) { return InBox(x, y, 104, 150, 52, 7, 4); }, BODY_DARK);
    return {104, 140, 20, 104, 64, 28, 30, 218};
}

Frame PaintLord(Painter& p) {
    // A cape behind, a greatsword across, horns and a crown.
    p.Fill([](float x, float y) { return y > 6 && y < 168 && std::fabs(x - 100) < 42 + (168 - y) * 0.36f; }, BODY_DARK);
    // Filled after the cape but before the body, so the blade shows in front of the one and behind
    // the other.
    p.Fill([](float x, float y) { return InCapsule(x, y, 150, 20, 186, 190, 8) || InTriangle(x, y, 179, 186, 194, 194, 190, 214); }, STEEL);
    p.Fill([](float x, float y) { return InCapsule(x, y, 138, 64, 170, 50, 5); }, GOLD);
    Legs(p, 26, 16);
    p.Fill([](float x, float y) { return InBox(x, y, 100, 94, 50, 60, 22); }, BODY);
    p.Fill([](float x, float y) { return InBox(x, y, 100, 64, 50, 6, 3); }, GOLD);
    for (float side : {-1.0f, 1.0f})
        p.Fill([=](float x, float y) { return InTriangle(x, y, 100 + side * 22, 176, 100 + side * 52, 214, 100 + side * 34, 170); }, BONE);
    p.Fill([](float x, float y) { return InEllipse(x, y, 100, 160, 36, 34); }, BODY);
    p.Fill([](float x, float y) {
        // Band and points are tested as one shape. The three points stand at x 82, 100 and 118,
        // and their bases at y = 194 lie inside the band, which ends at 197, so no gap opens
        // between them.
        if (InBox(x, y, 100, 190, 26, 7, 2)) return true;
        for (int k = -1; k <= 1; ++k)
            if (InTriangle(x, y, 100 + k * 18 - 8, 194, 100 + k * 18 + 8, 194, 100 + k * 18, 210)) return true;
        return false;
    }, GOLD);
    return {100, 160, 30, 100, 96, 34, 44, 210};
}

void PaintEyes(Painter& p, const Frame& f, int style) {
    // Sizes follow the head: the grunt's radius of 40 puts the eyes 16.8 to each side of the
    // centre with a radius of 8.8. The lambdas name their own height yy because y is the eye line
    // here.
    const float y = f.headY + f.headR * 0.05f, gap = f.headR * 0.42f, r = f.headR * 0.22f;
    if (style == 2) {
        // One big eye.
        p.Fill([=](float x, float yy) { return InEllipse(x, yy, f.headX, y, r * 1.7f, r * 1.7f); }, WHITE);
        p.Fill([=](float x, float yy) { return InEllipse(x, yy, f.headX + 2, y - 1, r * 0.8f, r * 1.0f); }, SHADE);
        return;
    }
    for (float side : {-1.0f, 1.0f}) {
        const float cx = f.headX + side * gap;
        p.Fill([=](float x, float yy) { return InEllipse(x, yy, cx, y, r, r * 1.15f); }, WHITE);
        // The pupil's shift is not mirrored by side, so both eyes look the same way.
        p.Fill([=](float x, float yy) { return InEllipse(x, yy, cx + 2, y - 1, r * 0.5f, r * 0.6f); }, SHADE);
        // Angry brows slant down to the middle.
        if (style == 1)
            p.Fill([=](float x, float yy) {
                return InTriangle(x, yy, cx - side * r * 1.4f, y + r * 1.6f, cx + side * r * 1.4f, y + r * 0.7f, cx + side * r * 1.4f, y + r * 1.3f);
            }, SHADE);
    }
}

// Style 1 gives spots and style 2 a light belly; style 0 leaves the body plain.
void PaintMarkings(Painter& p, const Frame& f, int style) {
    if (style == 1) {
        // Offsets as fractions of the half width and half height. On the grunt's body (centre 100,
        // 72, halves 36 and 40) the first spot lands at (82, 84).
        const float spots[3][2] = {{-0.5f, 0.3f}, {0.4f, -0.2f}, {-0.1f, -0.55f}};
        for (const auto& s : spots)
            p.Fill([=](float x, float y) { return InEllipse(x, y, f.bodyX + s[0] * f.bodyW, f.bodyY + s[1] * f.bodyH, f.bodyW * 0.2f, f.bodyH * 0.16f); },
                   BODY_DARK);
    } else if (style == 2) {
        p.Fill([=](float x, float y) { return InEllipse(x, y, f.bodyX, f.bodyY - f.bodyH * 0.1f, f.bodyW * 0.55f, f.bodyH * 0.75f); }, BELLY);
    }
}

void PaintCourseMark(Painter& p, const Frame& f, CourseDropLocation course) {
    switch (course) {
        case CourseDropLocation::FORGOTTEN_SANDS:
            // Desert wraps across the body.
            for (int k = 0; k < 3; ++k)
                p.Fill([=](float x, float y) {
                    // Three bands at 0.5, 0.05 and -0.4 of the half height, each rising a quarter
                    // unit per unit of x. On the grunt they cross the body's middle at y 92, 74
                    // and 56.
                    const float cy = f.bodyY + f.bodyH * (0.5f - 0.45f * k) + (x - f.bodyX) * 0.25f;
                    return std::fabs(y - cy) < 4.0f && std::fabs(x - f.bodyX) < f.bodyW * 1.1f;
                }, Color(0.93f, 0.90f, 0.80f, 0.9f));
            break;
        case CourseDropLocation::CANDY_KINGDOM: {
            // Candy sprinkles.
            const Color colours[] = {WHITE, Color(0.75f, 0.9f, 1.0f, 1), Color(1.0f, 0.95f, 0.6f, 1), Color(0.85f, 1.0f, 0.8f, 1)};
            for (int k = 0; k < 8; ++k) {
                // The remainders scatter the sprinkles without a random source, so a repaint gives
                // the same picture. For k = 1, 37 % 17 = 3 gives -0.65, times 0.8 is about -0.52
                // of the half width.
                const float sx = f.bodyX + f.bodyW * (static_cast<float>((k * 37) % 17) / 8.5f - 1.0f) * 0.8f;
                // The height climbs evenly with k, from 0.7 of the half height below the centre to
                // just above it, and the factor keeps the sprinkles off the body's rim.
                const float sy = f.bodyY + f.bodyH * (static_cast<float>((k * 53) % 13) / 6.5f - 1.0f) * 0.7f;
                const float angle = 0.7f * k;
                p.Fill([=](float x, float y) {
                    return InCapsule(x, y, sx - 4 * std::cos(angle), sy - 4 * std::sin(angle), sx + 4 * std::cos(angle), sy + 4 * std::sin(angle), 2.2f);
                }, colours[k % 4]);
            }
            break;
        }
        // Also taken by a course that has no mark of its own. The stalk starts 6 below the frame's
        // top, so it overlaps the head instead of floating above it.
        default:
            // A leaf sprouting from the top of the head.
            p.Fill([=](float x, float y) { return InCapsule(x, y, f.headX, f.topY - 6, f.headX + 3, f.topY + 6, 2.5f); }, WOOD);
            p.Fill([=](float x, float y) { return InEllipse(x, y, f.headX + 12, f.topY + 6, 12, 6); }, Color(0.45f, 0.80f, 0.35f, 1));
            break;
    }
}

/// Stable across runs (unlike std::hash), so a sprite looks the same every time.
uint32_t IdHash(const std::string& id) {
    // The 32-bit FNV-1a hash; the wrap-around of the unsigned product is part of it. Bytes are
    // read as unsigned so that those above 127 give the same result on each platform. Another hash
    // would deal out different markings and eyes.
    uint32_t h = 2166136261u;
    for (unsigned char c : id) h = (h ^ c) * 16777619u;
    return h;
}

EnemyPicture Paint(const std::string& id, EnemyTypes kind, CourseDropLocation course) {
    Painter p(W, H);
    Frame f{};
    switch (kind) {
        case EnemyTypes::TANK: f = PaintTank(p); break;
        case EnemyTypes::FLYING: f = PaintFlyer(p); break;
        case EnemyTypes::RANGED: f = PaintArcher(p); break;
        case EnemyTypes::ENHANCED_ENEMY: f = PaintChampion(p); break;
        case EnemyTypes::MINI_BOSS: f = PaintWarden(p); break;
        case EnemyTypes::BOSS: f = PaintLord(p); break;
        default: f = PaintGrunt(p); break;
    }
    // One hash makes two separate choices by taking its two lowest base-3 digits. With h = 14, 14
    // % 3 = 2 gives the belly patch and (14 / 3) % 3 = 1 the brows, so nine pairings are possible.
    const uint32_t h = IdHash(id);
    PaintMarkings(p, f, static_cast<int>(h % 3));
    if (f.eyes) PaintEyes(p, f, static_cast<int>((h / 3) % 3));
    PaintCourseMark(p, f, course);
    // Comes after the last fill, so that the outline surrounds the finished shape, and before the
    // textures are read, so that both carry it.
    p.Finish(OUTLINE, OUTLINE_PIXELS);
    EnemyPicture out;
    out.picture = engine::TextureLibrary::MakeSprite("enemy/" + id, p.Texture(false));
    out.silhouette = engine::TextureLibrary::MakeSprite("enemy/" + id + "/silhouette", p.Texture(true));
    return out;
}

}  // namespace

// The returned reference stays good while further pictures are added, because inserting into a
// std::map does not move its elements.
const EnemyPicture& EnemyArt::For(const EntityObject* obj) {
    static std::map<std::string, EnemyPicture> painted;
    const auto* enemy = dynamic_cast<const EnemyObject*>(obj);
    std::string id = enemy ? enemy->EntitySprite : std::string();
    // The prefix keeps a picture filed under a name apart from one filed under a sprite id. A null
    // object is accepted and gets a picture of its own.
    if (id.empty()) id = obj ? "entity/" + obj->EntityName : "entity/";
    // The id alone is the key, so the first asset to ask decides kind and course for others that
    // share its sprite id.
    if (auto it = painted.find(id); it != painted.end()) return it->second;
    const EnemyTypes kind = enemy ? enemy->enemyType : EnemyTypes::GROUND;
    const CourseDropLocation course = enemy ? enemy->enemyCoureLocation : CourseDropLocation::ROLLING_GREENS;
    return painted[id] = Paint(id, kind, course);
}

}  // namespace game
