/*
 * Paints icons from simple shapes when they are first asked for and keeps them as sprites.
 * Identify turns an id's words into a Subject, a kind with a variant; OfSlot supplies one for an
 * id it does not know. Painted then creates a Painter, Paint chooses the drawing function by kind,
 * and the shapes go through Art, which maps a 96-unit frame onto the canvas. Later shapes cover
 * earlier ones, so the order of Fill calls is the layering. The sprite map and the paint counter
 * are shared by all calls.
 */
#include "game/ui/ItemPicture.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <iterator>
#include <map>
#include <sstream>
#include <vector>

#include "engine/render/TextureLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/GameColors.h"
#include "game/core/ItemEnums.h"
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
using paint::Shape;

// The canvas side in pixels. Shapes are given in 96ths of it, so changing the size rescales the
// pictures without touching their numbers.
constexpr int S = ItemPictures::SIZE;
constexpr float PI = 3.14159265f;

const Color STEEL(0.74f, 0.76f, 0.80f, 1);
const Color STEEL_DARK(0.44f, 0.46f, 0.52f, 1);
const Color WOOD(0.56f, 0.40f, 0.26f, 1);
const Color LEATHER(0.45f, 0.30f, 0.20f, 1);
const Color GOLD(0.98f, 0.80f, 0.30f, 1);
const Color GOLD_DARK(0.78f, 0.56f, 0.16f, 1);
const Color WHITE(0.97f, 0.97f, 0.95f, 1);
// Partly transparent, so what lies behind a flask or an hourglass shows through.
const Color GLASS(0.82f, 0.92f, 1.0f, 0.55f);
const Color PARCHMENT(0.93f, 0.86f, 0.66f, 1);
const Color CYAN(0.35f, 0.90f, 1.0f, 1);
/// What an empty slot shows: the slot's shape in one grey, faded as a whole.
const Color GHOST(0.62f, 0.62f, 0.66f, 1);
// Applied once to the finished picture, so overlapping grey parts do not add up to darker patches.
constexpr float GHOST_OPACITY = 0.4f;

// Scales the colour and keeps its alpha. A factor above 1 lightens instead, which Flask uses for
// the liquid's surface.
Color Darker(Color c, float f = 0.7f) { return Color(c.r * f, c.g * f, c.b * f, c.a); }

/// A painter seen through a frame of 96 units, so a picture may be drawn small inside another.
class Art {
public:
    // Keeps a reference, so the painter must outlive this object and its copies.
    explicit Art(Painter& p) : p_(p) {}
    /// The same painter, drawing the 96-unit frame scaled by `s` around (`cx`, `cy`).
    Art Inset(float cx, float cy, float s) const {
        Art a(p_);
        a.s_ = s_ * s;
        // Puts the small frame's centre, its unit 48, on (cx, cy). Inset(70, 62, 0.34) starts at x
        // 70 - 16.32 = 53.68, and 48 * 0.34 further is 70 again. Offsets and scales build on this
        // frame's own, so insets can be nested.
        a.ox_ = ox_ + s_ * (cx - 48.0f * s);
        a.oy_ = oy_ + s_ * (cy - 48.0f * s);
        // The grey look is carried into the inset, but the flip is not. A picture both small and
        // upside down is therefore inset first and flipped last.
        a.ghost_ = ghost_;
        return a;
    }
    /// The same frame upside down (draw nothing inset into it).
    Art Flipped() const {
        Art a = *this;
        // Moves the origin to the frame's other edge, since y then counts backwards from it: what
        // is drawn at 88 appears at 96 - 88 = 8. A second flip moves the origin back.
        a.oy_ = flip_ ? oy_ - s_ * 96.0f : oy_ + s_ * 96.0f;
        a.flip_ = !flip_;
        return a;
    }
    Art Ghost() const {
        Art a = *this;
        // Fill then swaps each colour for GHOST, whatever a drawing function passes, so those
        // functions need no empty version of their own.
        a.ghost_ = true;
        return a;
    }
    template <class Inside> void Fill(const Inside& inside, Color c) const {
        // Only the y scale changes sign in a flip; x keeps the positive one, so the picture is
        // turned upside down and not mirrored sideways.
        const float ox = ox_, oy = oy_, s = flip_ ? -s_ : s_, sx = s_;
        // Works backwards: each canvas point is mapped into frame units and the shape is asked
        // whether it holds it. The lambda captures by reference, so it is valid only during this
        // call.
        p_.FillWith([&](float x, float y) { return inside((x - ox) / sx, (y - oy) / s); }, ghost_ ? GHOST : c);
    }

private:
    Painter& p_;
    float ox_ = 0.0f, oy_ = 0.0f, s_ = static_cast<float>(S) / 96.0f;
    bool ghost_ = false;
    bool flip_ = false;
};

// A star with one point straight up. Its edge swings between the outer radius at a point and the
// inner radius halfway to the next, in a straight line over the angle.
bool InStar(float x, float y, float cx, float cy, float outer, float inner, int points) {
    const float dx = x - cx, dy = y - cy, d = std::sqrt(dx * dx + dy * dy);
    // Nothing reaches past the outer radius, so the angle is worked out only for nearer points.
    if (d > outer) return false;
    const float step = 2 * PI / static_cast<float>(points);
    // Measured from straight up, where the first point stands.
    float a = std::atan2(dy, dx) - PI / 2;
    // Folds the angle into one step and scales it to 0 to 1. The inner fmod can be negative;
    // adding a step and folding again makes it positive.
    a = std::fmod(std::fmod(a, step) + step, step) / step;
    const float t = std::fabs(a - 0.5f) * 2;  // 1 at a point, 0 between two
    // For outer 42, inner 18 and five points, the limit is 42 straight up and 18 at 36 degrees
    // from it.
    return d <= inner + (outer - inner) * t;
}

// The width is taken inwards from r: radius 30 and width 8 leave a hole of radius 22.
bool InRing(float x, float y, float cx, float cy, float r, float width) { return InEllipse(x, y, cx, cy, r, r) && !InEllipse(x, y, cx, cy, r - width, r - width); }

// ---- small marks shared by several pictures ----------------------------------------------

void Bolt(const Art& a, Color c) {
    // Two long triangles that overlap in the middle, one reaching down to y 6 and one up to y 90;
    // a larger y is higher in the picture.
    a.Fill([](float x, float y) { return InTriangle(x, y, 56, 90, 26, 44, 52, 48) || InTriangle(x, y, 40, 6, 70, 52, 44, 48); }, c);
}

void Question(const Art& a, Color c) {
    a.Fill([](float x, float y) {
        // The hook is a ring without its lower left quarter; the stem and the dot below complete
        // the mark.
        const bool hook = InRing(x, y, 48, 62, 20, 8) && !(x < 48 && y < 62);
        return hook || InBox(x, y, 48, 38, 4, 8, 2) || InEllipse(x, y, 48, 18, 5.5f, 5.5f);
    }, c);
}

void Plus(const Art& a, Color c) {
    a.Fill([](float x, float y) { return InBox(x, y, 48, 48, 8, 26, 2) || InBox(x, y, 48, 48, 26, 8, 2); }, c);
}

void ArrowUp(const Art& a, Color c) {
    a.Fill([](float x, float y) { return InTriangle(x, y, 16, 52, 80, 52, 48, 88) || InBox(x, y, 48, 32, 13, 24, 2); }, c);
}

void Diamond(const Art& a, Color c) {
    // The outline is a downward triangle with a flat band and a narrowing top. The darker middle
    // facet and the white glint go over it, so a single colour still reads as a cut stone.
    a.Fill([](float x, float y) { return InTriangle(x, y, 14, 60, 82, 60, 48, 10) || InBox(x, y, 48, 68, 24, 8, 1) || InTriangle(x, y, 24, 76, 72, 76, 48, 60); }, c);
    a.Fill([](float x, float y) { return InTriangle(x, y, 34, 60, 62, 60, 48, 14); }, Darker(c, 0.8f));
    a.Fill([](float x, float y) { return InTriangle(x, y, 30, 72, 44, 72, 36, 62); }, Color(1, 1, 1, 0.7f));
}

void Coin(const Art& a, float cx, float cy, float r, Color face) {
    // A coin seen at a slant: the same ellipse in a darker shade, a little lower, becomes the
    // edge. At radius 26 it sits 4.68 units lower and the face is 10.92 high on either side of its
    // centre.
    a.Fill([=](float x, float y) { return InEllipse(x, y, cx, cy - r * 0.18f, r, r * 0.42f); }, Darker(face, 0.75f));
    a.Fill([=](float x, float y) { return InEllipse(x, y, cx, cy, r, r * 0.42f); }, face);
    a.Fill([=](float x, float y) { return InEllipse(x, y, cx, cy, r * 0.62f, r * 0.24f); }, Darker(face, 0.88f));
}

void Coins(const Art& a, bool large) {
    // Stacked from the bottom up, so each coin covers the back of the one below. The centres are
    // at 18, 29, 40 and 51.
    for (int k = 0; k < 4; ++k) Coin(a, large ? 32 : 48, 18.0f + k * 11, 26, GOLD);
    if (large)
        for (int k = 0; k < 3; ++k) Coin(a, 66, 18.0f + k * 11, 24, GOLD);
    // The paler top coin ends the single pile at 62, one step of 11 above 51. In the large picture
    // it lies on the second, shorter pile instead.
    Coin(a, large ? 66 : 48, large ? 58 : 62, large ? 24 : 26, Color(1.0f, 0.88f, 0.42f, 1));
}

// ---- equipment --------------------------------------------------------------------------

void Helmet(const Art& a, Color acc) {
    // The plume goes first: the dome, whose top is at 46 + 34 = 80, hides it except for the tip up
    // to 84.
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 70, 10, 14); }, acc);
    // Cutting the ellipse at y 40 gives the dome a flat lower edge, which the coloured brim at 36
    // to 48 then covers.
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 46, 32, 34) && y >= 40; }, STEEL);
    for (float side : {-1.0f, 1.0f}) a.Fill([=](float x, float y) { return InBox(x, y, 48 + side * 24, 32, 8, 16, 4); }, STEEL_DARK);
    a.Fill([](float x, float y) { return InBox(x, y, 48, 42, 34, 6, 3); }, acc);
    a.Fill([](float x, float y) { return InBox(x, y, 48, 28, 4, 12, 2); }, STEEL_DARK);
    a.Fill([](float x, float y) { return InEllipse(x, y, 36, 60, 6, 9); }, Color(1, 1, 1, 0.45f));
}

void BodyArmor(const Art& a, Color acc) {
    // The subtracted ellipse is the neck opening; the box itself ends at y 78.
    a.Fill([](float x, float y) { return InBox(x, y, 48, 44, 26, 34, 9) && !InEllipse(x, y, 48, 80, 12, 10); }, acc);
    for (float side : {-1.0f, 1.0f}) a.Fill([=](float x, float y) { return InEllipse(x, y, 48 + side * 28, 68, 15, 11); }, STEEL);
    a.Fill([](float x, float y) { return InBox(x, y, 48, 46, 3, 24, 1); }, Darker(acc));
    a.Fill([](float x, float y) { return InBox(x, y, 48, 18, 26, 5, 2); }, LEATHER);
    a.Fill([](float x, float y) { return InBox(x, y, 48, 18, 6, 6, 2); }, GOLD);
}

void Gloves(const Art& a, Color acc) {
    // The finger tips follow a hand's shape: the two outer ones end at 82 - 1.5 * 4 = 76 and the
    // two inner ones at 80.
    for (int k = 0; k < 4; ++k) a.Fill([=](float x, float y) { return InCapsule(x, y, 36.0f + k * 9, 60, 36.0f + k * 9, 82.0f - std::abs(k - 1.5f) * 4, 5); }, acc);
    a.Fill([](float x, float y) { return InCapsule(x, y, 30, 46, 16, 62, 7); }, acc);
    a.Fill([](float x, float y) { return InBox(x, y, 50, 48, 20, 20, 8); }, acc);
    a.Fill([](float x, float y) { return InBox(x, y, 50, 62, 20, 4, 2); }, STEEL);
    a.Fill([](float x, float y) { return InBox(x, y, 50, 20, 24, 10, 3); }, LEATHER);
}

void Ring(const Art& a, Color acc) {
    a.Fill([](float x, float y) { return InRing(x, y, 48, 38, 30, 8); }, GOLD);
    a.Fill([](float x, float y) { return InBox(x, y, 48, 68, 13, 6, 2); }, GOLD_DARK);
    // The stone is the shared diamond drawn at about a third of its size, so it takes the accent
    // colour and, in an empty slot, the grey.
    Diamond(a.Inset(48, 78, 0.34f), acc);
}

void Necklace(const Art& a, Color acc) {
    // The chain is a ring up to y 90; leaving out what lies above 84 opens it at the neck.
    a.Fill([](float x, float y) { return InRing(x, y, 48, 58, 32, 4) && y < 84; }, GOLD);
    a.Fill([](float x, float y) { return InBox(x, y, 48, 30, 3, 5, 1); }, GOLD_DARK);
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 18, 12, 14); }, GOLD_DARK);
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 18, 8, 10); }, acc);
}

void GolfCart(const Art& a, Color acc) {
    a.Fill([](float x, float y) { return InBox(x, y, 48, 82, 36, 4, 2); }, WHITE);
    for (float px : {16.0f, 74.0f}) a.Fill([=](float x, float y) { return InBox(x, y, px, 62, 2.5f, 18, 1); }, STEEL_DARK);
    a.Fill([](float x, float y) { return InBox(x, y, 32, 54, 8, 12, 3); }, LEATHER);
    a.Fill([](float x, float y) { return InBox(x, y, 84, 50, 6, 16, 2); }, Darker(acc));
    // The body comes after the posts, the seat and the bag, hiding their lower ends; the wheels
    // come last, over the body's lower edge.
    a.Fill([](float x, float y) { return InBox(x, y, 46, 38, 36, 12, 5); }, acc);
    for (float wx : {24.0f, 68.0f}) {
        a.Fill([=](float x, float y) { return InEllipse(x, y, wx, 22, 11, 11); }, SHADE);
        a.Fill([=](float x, float y) { return InEllipse(x, y, wx, 22, 4.5f, 4.5f); }, STEEL);
    }
}

void Ball(const Art& a, Color acc) {
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 48, 34, 34); }, WHITE);
    for (int i = -3; i <= 3; ++i)
        for (int j = -3; j <= 3; ++j) {
            // Odd rows are shifted by half a step, so the dimples interlock. For negative odd rows
            // the remainder is -1, which counts as true as well.
            const float cx = 48 + i * 9.0f + (j % 2 ? 4.5f : 0), cy = 48 + j * 9.0f;
            // Dimples centred more than 27 from the middle are dropped; with their radius of 2.4
            // the rest end at 29.4, inside the ball's 34.
            if ((cx - 48) * (cx - 48) + (cy - 48) * (cy - 48) > 27 * 27) continue;
            a.Fill([=](float x, float y) { return InEllipse(x, y, cx, cy, 2.4f, 2.4f); }, Color(0.78f, 0.79f, 0.84f, 1));
        }
    // The slanted stripe repeats the ball's own ellipse as a limit, or it would run on past the
    // edge. It is painted over the dimples.
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 48, 34, 34) && std::fabs(y - 48 - (x - 48) * 0.35f) < 5; }, acc);
}

void Sword(const Art& a, Color acc) {
    // The blade runs along the diagonal from lower left to upper right and the triangle sharpens
    // its end. The groove, guard, grip and pommel follow on the same line.
    a.Fill([](float x, float y) { return InCapsule(x, y, 36, 36, 76, 76, 6) || InTriangle(x, y, 71, 81, 81, 71, 88, 88); }, STEEL);
    a.Fill([](float x, float y) { return InCapsule(x, y, 40, 40, 74, 74, 1.6f); }, STEEL_DARK);
    a.Fill([](float x, float y) { return InCapsule(x, y, 20, 44, 44, 20, 5); }, acc);
    a.Fill([](float x, float y) { return InCapsule(x, y, 30, 30, 17, 17, 4); }, LEATHER);
    a.Fill([](float x, float y) { return InEllipse(x, y, 13, 13, 6, 6); }, acc);
}

void Staff(const Art& a, Color acc) {
    a.Fill([](float x, float y) { return InCapsule(x, y, 14, 8, 62, 68, 4); }, WOOD);
    // Bands at a quarter and just over half of the shaft from (14, 8) to (62, 68): t = 0.25 gives
    // (26, 23).
    for (float t : {0.25f, 0.55f}) a.Fill([=](float x, float y) { return InCapsule(x, y, 14 + 48 * t - 3, 8 + 60 * t - 4, 14 + 48 * t + 3, 8 + 60 * t + 4, 5); }, LEATHER);
    for (const auto& s : {std::array<float, 3>{88, 90, 6}, std::array<float, 3>{50, 90, 5}, std::array<float, 3>{90, 60, 4}})
        a.Fill([=](float x, float y) { return InStar(x, y, s[0], s[1], s[2], s[2] * 0.3f, 4); }, Color(1, 1, 1, 0.9f));
    // Two prongs spread from the shaft's end; the orb is painted after them and so seems held
    // between them.
    for (float side : {-1.0f, 1.0f}) a.Fill([=](float x, float y) { return InCapsule(x, y, 62, 68, 70 + side * 13, 70 - side * 6, 3); }, WOOD);
    a.Fill([](float x, float y) { return InEllipse(x, y, 70, 78, 13, 13); }, acc);
    a.Fill([](float x, float y) { return InEllipse(x, y, 65, 83, 4, 4); }, Color(1, 1, 1, 0.75f));
}

void Bow(const Art& a, Color acc) {
    a.Fill([](float x, float y) { return std::fabs(x - 30) < 1.2f && std::fabs(y - 48) < 38; }, WHITE);
    // The difference of two ellipses is a thin oval, and its right half is the bow. The string is
    // the straight line at the same x, 30.
    a.Fill([](float x, float y) { return InEllipse(x, y, 30, 48, 30, 42) && !InEllipse(x, y, 30, 48, 23, 37) && x > 30; }, WOOD);
    a.Fill([](float x, float y) { return InBox(x, y, 57, 48, 5, 9, 2); }, acc);
    a.Fill([](float x, float y) { return InCapsule(x, y, 22, 48, 80, 48, 1.8f); }, WOOD);
    a.Fill([](float x, float y) { return InTriangle(x, y, 78, 42, 78, 54, 92, 48); }, STEEL);
    a.Fill([](float x, float y) { return InTriangle(x, y, 14, 56, 28, 48, 22, 48) || InTriangle(x, y, 14, 40, 28, 48, 22, 48); }, acc);
}

void Lance(const Art& a, Color acc) {
    // Shared by the metal and the stripes: the stripes are cut to the cone by the same test that
    // draws it.
    auto cone = [](float x, float y) { return InTriangle(x, y, 14, 36, 36, 14, 88, 88); };
    a.Fill(cone, STEEL);
    // Points with the same x + y lie on a line across the diagonal lance; the stripe for 100
    // crosses it at (50, 50).
    for (float c : {70.0f, 100.0f, 130.0f}) a.Fill([=](float x, float y) { return cone(x, y) && std::fabs(x + y - c) < 5; }, acc);
    a.Fill([](float x, float y) { return InEllipse(x, y, 24, 24, 14, 14); }, STEEL_DARK);
    a.Fill([](float x, float y) { return InCapsule(x, y, 18, 18, 6, 6, 4.5f); }, LEATHER);
}

void Hammer(const Art& a, Color acc) {
    a.Fill([](float x, float y) { return InBox(x, y, 48, 38, 5, 30, 2); }, WOOD);
    a.Fill([](float x, float y) { return InBox(x, y, 48, 14, 6, 9, 2); }, LEATHER);
    a.Fill([](float x, float y) { return InBox(x, y, 48, 72, 30, 14, 3); }, STEEL);
    for (float side : {-1.0f, 1.0f}) a.Fill([=](float x, float y) { return InBox(x, y, 48 + side * 28, 72, 4, 15, 1); }, STEEL_DARK);
    a.Fill([](float x, float y) { return InBox(x, y, 48, 72, 7, 15, 1); }, acc);
}

// The numbers are those in EQUIPMENT_WORDS. The sword's 7 has no case of its own: it is drawn by
// the default, as is a number outside the list.
void Equipment(const Art& a, int slot, Color acc) {
    switch (slot) {
        case 0: Helmet(a, acc); break;
        case 1: BodyArmor(a, acc); break;
        case 2: Gloves(a, acc); break;
        case 3: Ring(a, acc); break;
        case 4: Necklace(a, acc); break;
        case 5: GolfCart(a, acc); break;
        case 6: Ball(a, acc); break;
        case 8: Staff(a, acc); break;
        case 9: Bow(a, acc); break;
        case 10: Lance(a, acc); break;
        case 11: Hammer(a, acc); break;
        default: Sword(a, acc); break;
    }
}

// ---- consumables, materials, currencies -------------------------------------------------

enum Potion { HEALTH, MANA, GOLD_BOOST, XP_BOOST, FIND_BOOST, RARITY_BOOST, SPEED_BOOST, RANDOM_BOOST, POTION_KINDS };

// Indexed by Potion, so the rows follow the enum's order; a new kind needs a row here as well as a
// case in PotionSymbol.
const Color POTION_LIQUID[POTION_KINDS] = {
    {0.92f, 0.22f, 0.22f, 1}, {0.25f, 0.42f, 1.0f, 1}, {1.0f, 0.80f, 0.15f, 1}, {0.62f, 0.35f, 0.95f, 1},
    {0.20f, 0.82f, 0.62f, 1}, {1.0f, 0.42f, 0.78f, 1}, {1.0f, 0.55f, 0.15f, 1}, {0.85f, 0.85f, 0.85f, 1},
};

void Magnifier(const Art& a, Color c) {
    a.Fill([](float x, float y) { return InCapsule(x, y, 58, 38, 82, 14, 7); }, WOOD);
    a.Fill([](float x, float y) { return InRing(x, y, 42, 54, 28, 8); }, c);
    // The lens has radius 20, just what the ring leaves open: 28 - 8.
    a.Fill([](float x, float y) { return InEllipse(x, y, 42, 54, 20, 20); }, Color(0.85f, 0.95f, 1.0f, 0.5f));
}

void Chevrons(const Art& a, Color c) {
    // Two copies 14 to either side of the middle. Each is a triangle with a smaller one cut from
    // its back, which leaves an arrowhead.
    for (float ox : {-14.0f, 14.0f})
        a.Fill([=](float x, float y) { return InTriangle(x, y, 28 + ox, 16, 28 + ox, 80, 64 + ox, 48) && !InTriangle(x, y, 28 + ox, 34, 28 + ox, 62, 44 + ox, 48); }, c);
}

void PotionSymbol(const Art& a, int kind) {
    switch (kind) {
        case HEALTH: Plus(a, WHITE); break;
        case MANA: a.Fill([](float x, float y) { return InStar(x, y, 48, 48, 36, 15, 4); }, WHITE); break;
        case GOLD_BOOST: Coin(a, 48, 48, 34, GOLD); break;
        case XP_BOOST: ArrowUp(a, WHITE); break;
        case FIND_BOOST: Magnifier(a, WHITE); break;
        case RARITY_BOOST: Diamond(a, WHITE); break;
        case SPEED_BOOST: Chevrons(a, WHITE); break;
        // The random potion comes here too, as it has no case of its own.
        default: Question(a, SHADE); break;
    }
}

void Flask(const Art& a, int kind) {
    // Keeps an unknown kind within the table: -1 takes the first colour, a number too high the
    // last.
    const Color liquid = POTION_LIQUID[std::clamp(kind, 0, POTION_KINDS - 1)];
    a.Fill([](float x, float y) { return InBox(x, y, 48, 82, 10, 6, 2); }, WOOD);
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 36, 30, 30) || InBox(x, y, 48, 66, 10, 12, 2); }, GLASS);
    // The liquid's circle is 4 units smaller than the glass, which leaves a rim, and it stops at y
    // 48 as the fill level.
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 36, 26, 26) && y < 48; }, liquid);
    // The surface is a flat ellipse at the fill level, cut to the liquid's circle so it does not
    // stick out of the flask. It is lighter than the liquid.
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 48, 26, 4) && InEllipse(x, y, 48, 36, 26, 26); }, Darker(liquid, 1.15f));
    a.Fill([](float x, float y) { return InEllipse(x, y, 36, 48, 4, 8); }, Color(1, 1, 1, 0.7f));
    // The symbol is a whole picture shrunk to about a third and is drawn last, on top of the
    // liquid.
    PotionSymbol(a.Inset(50, 30, 0.32f), kind);
}

void Bundle(const Art& a, std::initializer_list<int> kinds) {
    // Three flasks stand at x 24, 48 and 72. Another count uses the spacing for two, at 34 and 62.
    // The flasks overlap, and the later one is in front.
    float cx = kinds.size() == 3 ? 24.0f : 34.0f;
    for (int k : kinds) {
        Flask(a.Inset(cx, 40, 0.58f), k);
        cx += kinds.size() == 3 ? 24.0f : 28.0f;
    }
}

void EnergyDrink(const Art& a) {
    a.Fill([](float x, float y) { return InBox(x, y, 48, 44, 20, 34, 6); }, Color(0.30f, 0.78f, 0.36f, 1));
    a.Fill([](float x, float y) { return InBox(x, y, 48, 80, 17, 3, 1) || InBox(x, y, 48, 9, 17, 3, 1); }, STEEL);
    Bolt(a.Inset(48, 44, 0.5f), GOLD);
}

void ResetArrows(const Art& a, Color c) {
    // Leaves a gap at the right and at the left of the ring, where the next Fill puts the
    // arrowheads. The right one points down and the left one up, so the arrows run clockwise.
    a.Fill([](float x, float y) { return InRing(x, y, 48, 48, 42, 6) && !(x > 56 && y > 40 && y < 56) && !(x < 40 && y > 40 && y < 56); }, c);
    a.Fill([](float x, float y) { return InTriangle(x, y, 80, 60, 96, 60, 88, 46) || InTriangle(x, y, 0, 36, 16, 36, 8, 50); }, c);
}

void StatPoint(const Art& a, bool reset) {
    if (reset) ResetArrows(a, STEEL);
    // With the arrows around it the star shrinks to radius 28, which fits in the ring's opening of
    // 42 - 6 = 36.
    const float r = reset ? 28.0f : 42.0f;
    a.Fill([=](float x, float y) { return InStar(x, y, 48, 46, r, r * 0.45f, 5); }, Color(1.0f, 0.55f, 0.55f, 1));
    a.Fill([=](float x, float y) { return InStar(x, y, 48, 46, r * 0.55f, r * 0.25f, 5); }, Color(1.0f, 0.8f, 0.8f, 1));
}

void LookReset(const Art& a) {
    // The handle comes first, so the oval frame covers its upper end; the glass and its streak of
    // light follow.
    a.Fill([](float x, float y) { return InBox(x, y, 48, 20, 6, 16, 3); }, GOLD_DARK);
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 58, 24, 28); }, GOLD);
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 58, 18, 22); }, Color(0.70f, 0.86f, 0.98f, 1));
    a.Fill([](float x, float y) { return InCapsule(x, y, 40, 52, 54, 70, 3); }, Color(1, 1, 1, 0.7f));
}

void Token(const Art& a, bool reset) {
    if (reset) ResetArrows(a, STEEL);
    // Smaller within the arrows, as the stat star is. The mark on the token is measured in r, so
    // it shrinks along with the disc.
    const float r = reset ? 28.0f : 40.0f;
    const Color face(0.70f, 0.48f, 1.0f, 1);
    a.Fill([=](float x, float y) { return InEllipse(x, y, 48, 48, r, r); }, Darker(face));
    a.Fill([=](float x, float y) { return InEllipse(x, y, 48, 48, r * 0.82f, r * 0.82f); }, face);
    a.Fill([=](float x, float y) {
        // A triangle with a smaller one cut out. At radius 40 its top is at 48 + 22 = 70 and its
        // base at 48 - 14 = 34.
        return InTriangle(x, y, 48, 48 + r * 0.55f, 48 - r * 0.5f, 48 - r * 0.35f, 48 + r * 0.5f, 48 - r * 0.35f) &&
               !InTriangle(x, y, 48, 48 + r * 0.25f, 48 - r * 0.26f, 48 - r * 0.2f, 48 + r * 0.26f, 48 - r * 0.2f);
    }, WHITE);
}

void Ore(const Art& a, Color metal) {
    a.Fill([](float x, float y) { return InEllipse(x, y, 40, 36, 30, 24) || InEllipse(x, y, 62, 44, 24, 22) || InEllipse(x, y, 46, 56, 22, 18); }, Color(0.46f, 0.42f, 0.40f, 1));
    // Each row is a fleck's x, y and half width; the height is 0.8 of that. The flecks carry the
    // metal, while the rock keeps one colour.
    const float spots[4][3] = {{34, 40, 7}, {58, 52, 6}, {62, 32, 5}, {44, 24, 4}};
    for (const auto& s : spots) a.Fill([=](float x, float y) { return InEllipse(x, y, s[0], s[1], s[2], s[2] * 0.8f); }, metal);
}

// The indexes come from Identify: 0 to 8 are numbered materials, 9 is the random one and 10 the
// legendary one, which falls to the default.
void Material(const Art& a, int index) {
    switch (index) {
        case 0: Ore(a, Color(0.72f, 0.50f, 0.38f, 1)); break;
        case 1: Ore(a, Color(0.88f, 0.90f, 0.94f, 1)); break;
        case 2: Ore(a, GOLD); break;
        case 3:
            a.Fill([](float x, float y) {
                return InBox(x, y, 48, 48, 30, 32, 10) && !InEllipse(x, y, 14, 48, 8, 10) && !InEllipse(x, y, 82, 48, 8, 10);
            }, Color(0.66f, 0.44f, 0.26f, 1));
            // Two nested boxes leave a thin line between them, running inside the hide's edge.
            a.Fill([](float x, float y) { return InBox(x, y, 48, 48, 20, 22, 6) && !InBox(x, y, 48, 48, 18, 20, 5); }, LEATHER);
            break;
        case 4:
            a.Fill([](float x, float y) { return InBox(x, y, 48, 40, 34, 22, 4); }, Color(0.55f, 0.62f, 0.90f, 1));
            a.Fill([](float x, float y) { return InEllipse(x, y, 20, 40, 12, 22); }, Color(0.42f, 0.48f, 0.78f, 1));
            a.Fill([](float x, float y) { return InTriangle(x, y, 48, 62, 82, 62, 80, 84); }, Color(0.55f, 0.62f, 0.90f, 1));
            break;
        case 5: Diamond(a, Color(0.32f, 0.86f, 0.55f, 1)); break;
        case 6:
            a.Fill([](float x, float y) { return InEllipse(x, y, 44, 34, 28, 26) || InTriangle(x, y, 30, 58, 58, 58, 44, 48); }, Color(0.50f, 0.30f, 0.70f, 1));
            a.Fill([](float x, float y) { return InBox(x, y, 44, 58, 14, 3, 1); }, GOLD);
            for (const auto& s : {std::array<float, 3>{70, 76, 9}, std::array<float, 3>{24, 80, 6}})
                a.Fill([=](float x, float y) { return InStar(x, y, s[0], s[1], s[2], s[2] * 0.3f, 4); }, Color(1.0f, 0.9f, 1.0f, 1));
            break;
        case 7:
            a.Fill([](float x, float y) {
                const float dx = x - 48, dy = y - 48, d = std::sqrt(dx * dx + dy * dy);
                // The cosine of eight times the angle rises eight times in a turn, so the edge
                // steps between radius 32 and 40 and makes eight teeth. The next line leaves a
                // hole of radius 12.
                const float tooth = std::cos(8 * std::atan2(dy, dx)) > 0.2f ? 40.0f : 32.0f;
                return d <= tooth && d >= 12;
            }, STEEL);
            break;
        case 8:
            a.Fill([](float x, float y) { return InEllipse(x, y, 48, 48, 34, 34); }, Color(0.30f, 0.28f, 0.30f, 1));
            // Slanted veins, each kept inside the round lump by repeating its ellipse in the test.
            for (float k : {-14.0f, 0.0f, 14.0f}) a.Fill([=](float x, float y) { return InEllipse(x, y, 48, 48, 34, 34) && std::fabs(y - 48 - k - (x - 48) * 0.6f) < 2; }, Color(0.55f, 0.50f, 0.52f, 1));
            break;
        case 9:  // one of them, drawn at random
            Ore(a.Inset(40, 40, 0.8f), STEEL);
            Question(a.Inset(72, 66, 0.45f), WHITE);
            break;
        default:  // the legendary ones
            a.Fill([](float x, float y) { return InStar(x, y, 48, 48, 46, 30, 8); }, Color(1.0f, 0.7f, 0.2f, 0.55f));
            Diamond(a.Inset(48, 48, 0.75f), Color(1.0f, 0.62f, 0.16f, 1));
            break;
    }
}

void Gems(const Art& a) {
    Diamond(a.Inset(30, 36, 0.55f), CYAN);
    Diamond(a.Inset(66, 36, 0.55f), CYAN);
    // The larger, paler gem comes last and so lies in front of the other two.
    Diamond(a.Inset(48, 58, 0.65f), Color(0.55f, 0.95f, 1.0f, 1));
}

void Key(const Art& a) {
    // The bow is an open ring; the shaft starts at its lower right, and two short teeth branch off
    // near the shaft's end.
    a.Fill([](float x, float y) { return InRing(x, y, 28, 62, 18, 8); }, GOLD);
    a.Fill([](float x, float y) { return InCapsule(x, y, 40, 50, 80, 14, 5); }, GOLD);
    a.Fill([](float x, float y) { return InCapsule(x, y, 66, 27, 76, 36, 4) || InCapsule(x, y, 56, 36, 64, 44, 4); }, GOLD_DARK);
}

// ---- chests and picks -------------------------------------------------------------------

enum ChestKind { COMMON_CHEST, RARE_CHEST, LEGENDARY_CHEST, BALL_CHEST, CART_CHEST, MATERIAL_CHEST, GEAR_CHEST, MYSTERY_CHEST };

void Chest(const Art& a, int kind) {
    // One band colour for each ChestKind, in the enum's order.
    const Color bands[] = {STEEL, Color(0.35f, 0.55f, 1.0f, 1), GOLD, STEEL, STEEL, Color(0.72f, 0.50f, 0.38f, 1), STEEL, Color(0.75f, 0.45f, 1.0f, 1)};
    // The clamp protects the table only; the emblem below is chosen by the unclamped kind, so an
    // unknown chest gets no emblem.
    const Color band = bands[std::clamp(kind, 0, 7)];
    const Color wood = kind == LEGENDARY_CHEST ? Color(0.62f, 0.22f, 0.22f, 1) : WOOD;
    a.Fill([](float x, float y) { return InBox(x, y, 48, 32, 38, 22, 3); }, wood);
    // The lid is a rounded box from 48 to 76 cut off at 54, so its top is round and its lower edge
    // straight.
    a.Fill([](float x, float y) { return InBox(x, y, 48, 62, 38, 14, 10) && y > 54; }, Darker(wood, 0.85f));
    for (float bx : {22.0f, 74.0f}) a.Fill([=](float x, float y) { return InBox(x, y, bx, 44, 5, 34, 1); }, band);
    a.Fill([](float x, float y) { return InBox(x, y, 48, 54, 38, 3, 1); }, band);
    a.Fill([](float x, float y) { return InBox(x, y, 48, 50, 7, 9, 2); }, GOLD);
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 50, 2, 3); }, SHADE);
    // A small frame on the chest's front below the lock; whole pictures are reused in it to say
    // what the chest holds.
    const Art emblem = a.Inset(48, 28, 0.28f);
    switch (kind) {
        case BALL_CHEST: Ball(emblem, WHITE); break;
        case CART_CHEST: GolfCart(emblem, Color(0.4f, 0.8f, 0.4f, 1)); break;
        case MATERIAL_CHEST: Ore(emblem, GOLD); break;
        case GEAR_CHEST: Sword(emblem, GOLD); break;
        case MYSTERY_CHEST: Question(emblem, WHITE); break;
        case RARE_CHEST:
        case LEGENDARY_CHEST: Diamond(emblem, band); break;
        // A common chest has no emblem.
        default: break;
    }
}

void Gift(const Art& a, Color acc) {
    a.Fill([](float x, float y) { return InBox(x, y, 48, 36, 32, 28, 3); }, acc);
    a.Fill([](float x, float y) { return InBox(x, y, 48, 66, 36, 6, 2); }, Darker(acc, 0.85f));
    a.Fill([](float x, float y) { return InBox(x, y, 48, 42, 6, 36, 1); }, WHITE);
    for (float side : {-1.0f, 1.0f}) a.Fill([=](float x, float y) { return InEllipse(x, y, 48 + side * 12, 80, 12, 7); }, WHITE);
    Question(a.Inset(72, 30, 0.35f), WHITE);
}

// ---- quests, achievements and the week's events ------------------------------------------

enum Symbol {
    // The symbols are used by name in the tables and in PaintSymbol, so their order carries no
    // meaning, unlike that of the look enums further down.
    SKULL, HORNED_SKULL, CROWN, FLAG, FLAG_UNDER, CUP, HAMMER_MARK, POTION_MARK, BALL_FLIGHT, COINS, CAP, BURST, SWIRL, MISS,
    CHEST_MARK, STAR, ARROW_UP, MAGNIFIER, DIAMOND_MARK, BOLT_PLUS, CHEVRONS, BOLT_DOWN, CALENDAR, CALENDAR_STREAK, SCROLL, HEART,
    BALL_HOP, FLAME, EXIT, THREE_CUPS, ARMOUR_MARK, BALL_MARK, WHITE_FLAG, MAX_STROKES, CART_MARK, LEGENDARY_GEM, SET_GEM, MYTHIC_GEM,
    UNKNOWN_MARK,
};

void Skull(const Art& a, bool horns) {
    // The horns come before the skull, whose bone covers their inner ends.
    if (horns)
        for (float side : {-1.0f, 1.0f}) a.Fill([=](float x, float y) { return InTriangle(x, y, 48 + side * 22, 66, 48 + side * 40, 92, 48 + side * 34, 58); }, Color(0.85f, 0.80f, 0.70f, 1));
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 56, 30, 28) || InBox(x, y, 48, 26, 17, 12, 4); }, WHITE);
    for (float side : {-1.0f, 1.0f}) a.Fill([=](float x, float y) { return InEllipse(x, y, 48 + side * 12, 54, 8, 9); }, SHADE);
    a.Fill([](float x, float y) { return InTriangle(x, y, 44, 36, 52, 36, 48, 44); }, SHADE);
    // Thin dark lines over the jaw divide it into teeth.
    for (float tx : {40.0f, 48.0f, 56.0f}) a.Fill([=](float x, float y) { return InBox(x, y, tx, 20, 1.2f, 6, 0); }, SHADE);
}

void Flag(const Art& a, Color cloth) {
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 12, 30, 7); }, Color(0.35f, 0.70f, 0.30f, 1));
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 12, 9, 3); }, SHADE);
    a.Fill([](float x, float y) { return InBox(x, y, 48, 50, 2.5f, 38, 1); }, WHITE);
    // The cloth's upright edge is at x 50, inside the pole that spans 45.5 to 50.5, so no gap
    // shows between them.
    a.Fill([](float x, float y) { return InTriangle(x, y, 50, 88, 50, 60, 84, 74); }, cloth);
}

void Cup(const Art& a) {
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 30, 40, 14); }, Color(0.35f, 0.70f, 0.30f, 1));
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 30, 16, 6); }, SHADE);
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 40, 9, 9); }, WHITE);
    // A dashed path: x is cut into strips of 6 and the odd ones are left out. From 60 to 66 the
    // strip number is 10 and is drawn; from 66 to 72 it is 11 and stays open.
    a.Fill([](float x, float y) { return InCapsule(x, y, 54, 50, 80, 84, 2) && static_cast<int>(x / 6) % 2 == 0; }, Color(1, 1, 1, 0.8f));
}

void Crown(const Art& a) {
    a.Fill([](float x, float y) {
        if (InBox(x, y, 48, 30, 34, 10, 2)) return true;
        // Three spikes, centred at 24, 48 and 72. Each is 28 wide at its base, so neighbours
        // overlap and the band shows no gaps.
        for (int k = -1; k <= 1; ++k)
            if (InTriangle(x, y, 48 + k * 24 - 14, 38, 48 + k * 24 + 14, 38, 48 + k * 24, 78)) return true;
        return false;
    }, GOLD);
    for (int k = -1; k <= 1; ++k) a.Fill([=](float x, float y) { return InEllipse(x, y, 48 + k * 24, 80, 5, 5); }, Color(0.9f, 0.25f, 0.3f, 1));
}

void Cap(const Art& a) {
    // Cutting the ellipse at y 36 leaves a dome; the wide flat ellipse of the peak then covers
    // that edge.
    a.Fill([](float x, float y) { return InEllipse(x, y, 44, 44, 30, 28) && y > 36; }, Color(0.25f, 0.55f, 0.90f, 1));
    a.Fill([](float x, float y) { return InEllipse(x, y, 60, 38, 32, 8); }, Color(0.18f, 0.40f, 0.72f, 1));
    a.Fill([](float x, float y) { return InEllipse(x, y, 44, 72, 5, 4); }, WHITE);
}

void Calendar(const Art& a, bool streak) {
    a.Fill([](float x, float y) { return InBox(x, y, 48, 44, 36, 34, 5); }, WHITE);
    a.Fill([](float x, float y) { return InBox(x, y, 48, 70, 36, 9, 4); }, Color(0.90f, 0.30f, 0.30f, 1));
    for (float rx : {30.0f, 66.0f}) a.Fill([=](float x, float y) { return InBox(x, y, rx, 80, 3, 8, 1.5f); }, STEEL_DARK);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) {
            const float cx = 24 + i * 16.0f, cy = 50 - j * 14.0f;
            // Row 0 is the top one. A streak marks its last two days and the whole next row, six
            // days running; otherwise one day in the middle row is marked.
            const bool marked = streak ? j == 1 || (j == 0 && i > 1) : (i == 2 && j == 1);
            a.Fill([=](float x, float y) { return InBox(x, y, cx, cy, 5, 5, 1); }, marked ? Color(0.35f, 0.75f, 0.35f, 1) : Color(0.80f, 0.80f, 0.84f, 1));
        }
}

void Scroll(const Art& a) {
    a.Fill([](float x, float y) { return InBox(x, y, 48, 48, 28, 34, 2); }, PARCHMENT);
    for (float ry : {14.0f, 82.0f}) a.Fill([=](float x, float y) { return InEllipse(x, y, 48, ry, 34, 7); }, Darker(PARCHMENT, 0.85f));
    for (float ly : {62.0f, 50.0f, 38.0f}) a.Fill([=](float x, float y) { return InBox(x, y, 48, ly, 18, 2, 1); }, Color(0.55f, 0.45f, 0.35f, 1));
}

void Heart(const Art& a) {
    a.Fill([](float x, float y) { return InEllipse(x, y, 34, 58, 20, 20) || InEllipse(x, y, 62, 58, 20, 20) || InTriangle(x, y, 16, 52, 80, 52, 48, 12); }, Color(0.92f, 0.25f, 0.3f, 1));
    // The crack follows a sine wave, up to 5 units to either side of the middle, and is kept
    // between y 14 and 72. It sets this broken heart apart from WholeHeart.
    a.Fill([](float x, float y) { return std::fabs(x - 48 - std::sin(y * 0.35f) * 5) < 2.5f && y > 14 && y < 72; }, SHADE);
}

void Flame(const Art& a) {
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 34, 28, 26) || InTriangle(x, y, 22, 40, 74, 40, 56, 92); }, Color(1.0f, 0.45f, 0.15f, 1));
    // The same outline, smaller and brighter, makes the flame's core.
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 30, 16, 16) || InTriangle(x, y, 34, 34, 62, 34, 52, 66); }, Color(1.0f, 0.85f, 0.30f, 1));
}

void Exit(const Art& a) {
    a.Fill([](float x, float y) { return InBox(x, y, 36, 48, 22, 38, 2); }, WOOD);
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 46, 3, 3); }, GOLD);
    a.Fill([](float x, float y) { return InBox(x, y, 68, 48, 14, 5, 1) || InTriangle(x, y, 80, 60, 80, 36, 94, 48); }, Color(0.92f, 0.3f, 0.3f, 1));
}

void Burst(const Art& a) {
    a.Fill([](float x, float y) { return InStar(x, y, 48, 48, 44, 20, 8); }, Color(1.0f, 0.6f, 0.15f, 1));
    a.Fill([](float x, float y) { return InStar(x, y, 48, 48, 24, 10, 8); }, Color(1.0f, 0.95f, 0.5f, 1));
}

void Swirl(const Art& a) {
    // Three bars at heights 68, 48 and 28; each lower one starts 6 further right and ends 8
    // earlier.
    for (int k = 0; k < 3; ++k)
        a.Fill([=](float x, float y) { return InCapsule(x, y, 14.0f + k * 6, 68.0f - k * 20, 82.0f - k * 8, 68.0f - k * 20, 4); }, Color(0.80f, 0.92f, 1.0f, 1));
    a.Fill([](float x, float y) { return InRing(x, y, 76, 76, 10, 4) && x > 72; }, Color(0.80f, 0.92f, 1.0f, 1));
}

void Miss(const Art& a) {
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 48, 38, 38); }, WHITE);
    a.Fill([](float x, float y) { return InRing(x, y, 48, 48, 30, 8) || InEllipse(x, y, 48, 48, 9, 9); }, Color(0.90f, 0.30f, 0.30f, 1));
    // The cross stands at the lower right, over the target's edge and away from its centre.
    a.Fill([](float x, float y) { return InCapsule(x, y, 70, 20, 90, 40, 4) || InCapsule(x, y, 70, 40, 90, 20, 4); }, SHADE);
}

// Draws a symbol across the whole frame; callers inset it where it must fit on a sheet, a medal or
// a tile. UNKNOWN_MARK ends in the default's question mark.
void PaintSymbol(const Art& a, Symbol s) {
    switch (s) {
        case SKULL: Skull(a, false); break;
        case HORNED_SKULL: Skull(a, true); break;
        case CROWN: Crown(a); break;
        case FLAG: Flag(a, Color(0.92f, 0.30f, 0.30f, 1)); break;
        case FLAG_UNDER:
            Flag(a.Inset(40, 48, 0.9f), Color(0.30f, 0.70f, 0.95f, 1));
            a.Fill([](float x, float y) { return InTriangle(x, y, 66, 40, 92, 40, 79, 18) || InBox(x, y, 79, 52, 5, 12, 1); }, Color(0.35f, 0.85f, 0.35f, 1));
            break;
        case CUP: Cup(a); break;
        case HAMMER_MARK: Hammer(a, Color(0.9f, 0.5f, 0.2f, 1)); break;
        case POTION_MARK: Flask(a, HEALTH); break;
        case BALL_FLIGHT:
            // The flight path is the band between two ellipses, kept above y 20 and cut at x 70,
            // where the ball takes over.
            a.Fill([](float x, float y) { return InEllipse(x, y, 48, 20, 60, 52) && !InEllipse(x, y, 48, 20, 54, 46) && y > 20 && x < 70; }, Color(1, 1, 1, 0.7f));
            Ball(a.Inset(76, 28, 0.4f), Color(0.9f, 0.3f, 0.3f, 1));
            break;
        case COINS: Coins(a, false); break;
        case CAP: Cap(a); break;
        case BURST: Burst(a); break;
        case SWIRL: Swirl(a); break;
        case MISS: Miss(a); break;
        case CHEST_MARK: Chest(a, COMMON_CHEST); break;
        case STAR: a.Fill([](float x, float y) { return InStar(x, y, 48, 46, 42, 18, 5); }, GOLD); break;
        case ARROW_UP: ArrowUp(a, Color(0.40f, 0.62f, 1.0f, 1)); break;
        case MAGNIFIER: Magnifier(a, STEEL); break;
        case DIAMOND_MARK: Diamond(a, Color(1.0f, 0.45f, 0.75f, 1)); break;
        case BOLT_PLUS:
            Bolt(a.Inset(40, 48, 0.9f), Color(0.55f, 1.0f, 0.25f, 1));
            Plus(a.Inset(76, 74, 0.36f), WHITE);
            break;
        case CHEVRONS: Chevrons(a, Color(1.0f, 0.65f, 0.25f, 1)); break;
        case BOLT_DOWN:
            Bolt(a.Inset(40, 48, 0.9f), Color(0.25f, 0.85f, 0.95f, 1));
            a.Fill([](float x, float y) { return InBox(x, y, 76, 74, 12, 4, 1); }, WHITE);
            break;
        case CALENDAR: Calendar(a, false); break;
        case CALENDAR_STREAK: Calendar(a, true); break;
        case SCROLL: Scroll(a); break;
        case HEART: Heart(a); break;
        case BALL_HOP:
            a.Fill([](float x, float y) { return InRing(x, y, 44, 30, 30, 4) && y > 30; }, Color(1, 1, 1, 0.7f));
            Cup(a.Inset(70, 36, 0.5f));
            Ball(a.Inset(20, 30, 0.3f), WHITE);
            break;
        case FLAME: Flame(a); break;
        case EXIT: Exit(a); break;
        case THREE_CUPS:
            for (float cx : {22.0f, 48.0f, 74.0f}) Cup(a.Inset(cx, 48, 0.42f));
            break;
        case ARMOUR_MARK: BodyArmor(a, Color(1.0f, 0.65f, 0.2f, 1)); break;
        case BALL_MARK: Ball(a, Color(1.0f, 0.65f, 0.2f, 1)); break;
        case WHITE_FLAG: Flag(a, WHITE); break;
        case MAX_STROKES:
            Cup(a.Inset(48, 40, 0.8f));
            // Five strokes 12 apart, from x 22 to 70, above the lowered cup.
            for (int k = 0; k < 5; ++k) a.Fill([=](float x, float y) { return InBox(x, y, 22.0f + k * 12, 82, 2, 9, 1); }, SHADE);
            break;
        case CART_MARK: GolfCart(a, Color(1.0f, 0.65f, 0.2f, 1)); break;
        // The drops' medals differ by the rarity they count, in its outline colour.
        case LEGENDARY_GEM: Diamond(a, GameColors::RARITY_OUTLINES()[static_cast<size_t>(Rarities::LEGENDARY)]); break;
        // The rarity's value is the index, so the outline table must have an entry for each rarity
        // used here.
        case SET_GEM: Diamond(a, GameColors::RARITY_OUTLINES()[static_cast<size_t>(Rarities::SET)]); break;
        case MYTHIC_GEM: Diamond(a, GameColors::RARITY_OUTLINES()[static_cast<size_t>(Rarities::MYTHIC)]); break;
        default: Question(a, SHADE); break;
    }
}

/// A quest's sheet: parchment, its mark in the quest's colour behind what it counts.
void QuestSheet(const Art& a, Color acc, Symbol s) {
    a.Fill([](float x, float y) { return InBox(x, y, 48, 48, 40, 40, 8); }, PARCHMENT);
    // The larger box without the smaller one leaves a border 5 units wide in the quest's colour.
    a.Fill([](float x, float y) { return InBox(x, y, 48, 48, 40, 40, 8) && !InBox(x, y, 48, 48, 35, 35, 6); }, acc);
    PaintSymbol(a.Inset(48, 48, 0.66f), s);
}

/// An achievement's medal: a ribbon, a gold rim and what it counts in the middle.
void Medal(const Art& a, Symbol s) {
    // The two ribbon tails start behind the disc, which covers their upper edge at y 40.
    for (float side : {-1.0f, 1.0f}) a.Fill([=](float x, float y) { return InTriangle(x, y, 48 + side * 4, 40, 48 + side * 30, 40, 48 + side * 22, 2); }, Color(0.85f, 0.25f, 0.30f, 1));
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 56, 38, 38); }, GOLD_DARK);
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 56, 32, 32); }, Color(0.28f, 0.24f, 0.36f, 1));
    // At 0.56 the 96-unit symbol is about 54 wide, within the dark disc's width of 64.
    PaintSymbol(a.Inset(48, 56, 0.56f), s);
}

// One per kind of the week's events, in the kinds' order; the designer tool shows the same hues.
const Color EVENT_COLOURS[] = {
    {0.35f, 0.55f, 1.0f, 1}, {1.0f, 0.82f, 0.2f, 1}, {0.75f, 0.45f, 1.0f, 1}, {0.3f, 0.9f, 0.6f, 1},
    {1.0f, 0.45f, 0.75f, 1}, {0.55f, 1.0f, 0.2f, 1}, {1.0f, 0.55f, 0.2f, 1}, {0.2f, 0.85f, 0.95f, 1},
};
// Read with the same index as EVENT_COLOURS, so the two tables must stay equal in length and
// order.
const Symbol EVENT_SYMBOLS[] = {ARROW_UP, COINS, CAP, MAGNIFIER, DIAMOND_MARK, BOLT_PLUS, CHEVRONS, BOLT_DOWN};
// Counted from the table: a new row also widens the range of event numbers Identify accepts.
constexpr int EVENT_KINDS = static_cast<int>(std::size(EVENT_SYMBOLS));

void EventTile(const Art& a, int kind) {
    // A number outside the table, such as the -1 from OfSlot, gets a steel tile with a star.
    const Color c = kind >= 0 && kind < EVENT_KINDS ? EVENT_COLOURS[kind] : STEEL;
    a.Fill([](float x, float y) { return InBox(x, y, 48, 48, 42, 42, 14); }, Darker(c, 0.55f));
    a.Fill([](float x, float y) { return InBox(x, y, 48, 48, 36, 36, 11); }, Darker(c, 0.85f));
    PaintSymbol(a.Inset(48, 48, 0.62f), kind >= 0 && kind < EVENT_KINDS ? EVENT_SYMBOLS[kind] : STAR);
}

// By the achievement types' order: what each counts or marks.
const Symbol ACHIEVEMENT_SYMBOLS[] = {
    SKULL, FLAG, FLAG_UNDER, CROWN, HORNED_SKULL, ARROW_UP, CUP, CAP, LEGENDARY_GEM, MYTHIC_GEM, SET_GEM, CALENDAR,
    CALENDAR_STREAK, SCROLL, HEART, BALL_HOP, FLAME, EXIT, THREE_CUPS, ARMOUR_MARK, BALL_MARK, WHITE_FLAG, MAX_STROKES, CART_MARK,
};
// There are 24 rows, so achievement_23 is the last id with a medal of its own; achievement_24
// falls back to the slot's picture.
constexpr int ACHIEVEMENT_KINDS = static_cast<int>(std::size(ACHIEVEMENT_SYMBOLS));

// ---- the screens' marks -----------------------------------------------------------------

/// A badge: a dark rounded tile with its symbol, as the pro shop's action icons are.
void Badge(const Art& a, Color rim) {
    a.Fill([](float x, float y) { return InBox(x, y, 48, 48, 44, 44, 14); }, Darker(rim, 0.6f));
    // The inner tile is 6 units smaller on each side, which leaves the darkened rim colour showing
    // around it.
    a.Fill([](float x, float y) { return InBox(x, y, 48, 48, 38, 38, 11); }, Color(0.16f, 0.17f, 0.24f, 1));
}

/// A disc with a mark on it, for the small marks laid over a cell's corner.
void Disc(const Art& a, Color c) {
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 48, 44, 44); }, Darker(c, 0.7f));
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 48, 38, 38); }, c);
}

void Tick(const Art& a, Color c) {
    // Both strokes meet at (40, 30), so their round ends join into one corner.
    a.Fill([](float x, float y) { return InCapsule(x, y, 22, 50, 40, 30, 7) || InCapsule(x, y, 40, 30, 74, 70, 7); }, c);
}

void Cross(const Art& a, Color c) {
    a.Fill([](float x, float y) { return InCapsule(x, y, 26, 26, 70, 70, 7) || InCapsule(x, y, 26, 70, 70, 26, 7); }, c);
}

/// Two arrows passing each other: one thing given for another.
void Swap(const Art& a, Color c) {
    a.Fill([](float x, float y) { return InBox(x, y, 44, 62, 26, 6, 2) || InTriangle(x, y, 64, 78, 64, 46, 86, 62); }, c);
    // The lower arrow is darker, so the two directions stay apart in one colour.
    a.Fill([](float x, float y) { return InBox(x, y, 52, 34, 26, 6, 2) || InTriangle(x, y, 32, 50, 32, 18, 10, 34); }, Darker(c, 0.8f));
}

/// A balance with a pan on each side: every stat alike.
void Scales(const Art& a, Color c) {
    a.Fill([](float x, float y) { return InBox(x, y, 48, 46, 3, 34, 1) || InBox(x, y, 48, 14, 18, 4, 2); }, c);
    a.Fill([](float x, float y) { return InBox(x, y, 48, 78, 34, 3, 1); }, c);
    for (float px : {20.0f, 76.0f}) {
        a.Fill([=](float x, float y) { return InTriangle(x, y, px, 76, px - 14, 48, px + 14, 48) && !InTriangle(x, y, px, 68, px - 9, 50, px + 9, 50); }, c);
        // Only the part of the ellipse below y 48 is kept, which makes a bowl hanging from the
        // cords.
        a.Fill([=](float x, float y) { return InEllipse(x, y, px, 46, 16, 6) && y < 48; }, GOLD);
    }
}

// Has no default: a value without a case draws nothing. Identify checks the number against
// PICTURE_MARK_COUNT before it becomes a mark.
void MarkPicture(const Art& a, PictureMark mark) {
    const Color rise(0.35f, 0.90f, 0.35f, 1), fall(0.92f, 0.28f, 0.28f, 1);
    switch (mark) {
        case PictureMark::HEALTH_PATH:
            Badge(a, Color(0.92f, 0.3f, 0.35f, 1));
            Heart(a.Inset(48, 46, 0.62f));
            break;
        case PictureMark::ATTACK_PATH:
            Badge(a, Color(1.0f, 0.6f, 0.2f, 1));
            Sword(a.Inset(48, 48, 0.7f), Color(1.0f, 0.6f, 0.2f, 1));
            break;
        case PictureMark::MANA_PATH:
            Badge(a, Color(0.3f, 0.5f, 1.0f, 1));
            a.Fill([](float x, float y) { return InStar(x, y, 48, 48, 30, 12, 4); }, Color(0.45f, 0.65f, 1.0f, 1));
            break;
        case PictureMark::EQUAL_PATH:
            Badge(a, STEEL);
            Scales(a.Inset(48, 48, 0.62f), STEEL);
            break;
        case PictureMark::PRESTIGE:
            Badge(a, GOLD);
            PaintSymbol(a.Inset(48, 46, 0.62f), CROWN);
            break;
        case PictureMark::RARITY_STEP:
            Badge(a, Color(1.0f, 0.45f, 0.75f, 1));
            Diamond(a.Inset(42, 44, 0.56f), Color(1.0f, 0.45f, 0.75f, 1));
            // Sits at the upper right, drawn after the diamond and partly over it.
            ArrowUp(a.Inset(70, 62, 0.34f), rise);
            break;
        case PictureMark::TRADE:
            Badge(a, GOLD);
            Swap(a.Inset(48, 48, 0.66f), GOLD);
            break;
        case PictureMark::RISE: ArrowUp(a, rise); break;
        // The same arrow upside down; red as well as direction tells a fall from a rise.
        case PictureMark::FALL: ArrowUp(a.Flipped(), fall); break;
        case PictureMark::CHECK:
            Disc(a, Color(0.25f, 0.72f, 0.32f, 1));
            Tick(a, WHITE);
            break;
        case PictureMark::RANDOM:
            Disc(a, Color(0.6f, 0.3f, 0.9f, 1));
            Question(a.Inset(48, 48, 0.8f), WHITE);
            break;
        case PictureMark::SCRAP:
            Disc(a, Color(0.85f, 0.25f, 0.25f, 1));
            Cross(a, WHITE);
            break;
        case PictureMark::POINTER: ArrowUp(a.Flipped(), GOLD); break;
        case PictureMark::NEXT:
            a.Fill([](float x, float y) { return InBox(x, y, 38, 48, 26, 9, 2) || InTriangle(x, y, 58, 74, 58, 22, 88, 48); }, WHITE);
            break;
        case PictureMark::WARNING:
            Disc(a, Color(0.88f, 0.22f, 0.22f, 1));
            a.Fill([](float x, float y) { return InCapsule(x, y, 48, 44, 48, 76, 7) || InEllipse(x, y, 48, 24, 7, 7); }, WHITE);
            break;
        case PictureMark::LOCK:
            // The shackle is the ring above y 52. The body is drawn next and reaches up to 60, so
            // it hides the cut ends.
            a.Fill([](float x, float y) { return InRing(x, y, 48, 56, 22, 8) && y > 52; }, STEEL);
            a.Fill([](float x, float y) { return InBox(x, y, 48, 34, 32, 26, 6); }, GOLD);
            a.Fill([](float x, float y) { return InEllipse(x, y, 48, 40, 6, 6) || InTriangle(x, y, 42, 20, 54, 20, 48, 38); }, SHADE);
            break;
    }
}

// ---- the town's upgrades -----------------------------------------------------------------

// By the upgrade types' order: seats, tables, the nine rooms, the bed, then the bonuses.
enum UpgradeLook { SEATS_LOOK, TABLES_LOOK, ROOM_LOOK, BED_LOOK = ROOM_LOOK + 9, QUEST_LOOK, HIRE_LOOK, CONTRACT_LOOK, MATERIAL_LOOK,
                   // ROOM_LOOK is 2 and BED_LOOK 11, so 2 to 10 are the nine rooms. The bonuses
                   // run from 12 to 19, and UPGRADE_LOOKS is 20, the first number that is not an
                   // upgrade.
                   GOLD_COST_LOOK, GOLD_BONUS_LOOK, CART_SCRAP_LOOK, BALL_SCRAP_LOOK, UPGRADE_LOOKS };

void Chair(const Art& a) {
    a.Fill([](float x, float y) { return InBox(x, y, 36, 60, 6, 30, 2) || InBox(x, y, 48, 44, 22, 5, 2); }, WOOD);
    // The legs are darker than the seat and the back, which keeps them apart in one wood colour.
    a.Fill([](float x, float y) { return InBox(x, y, 66, 22, 4, 18, 1) || InBox(x, y, 36, 22, 4, 18, 1); }, Darker(WOOD));
    a.Fill([](float x, float y) { return InBox(x, y, 36, 66, 10, 18, 3); }, Color(0.75f, 0.30f, 0.30f, 1));
}

void Table(const Art& a) {
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 56, 40, 12); }, WOOD);
    a.Fill([](float x, float y) { return InBox(x, y, 48, 32, 5, 22, 1) || InBox(x, y, 48, 12, 20, 4, 2); }, Darker(WOOD));
    // A pale, partly transparent oval on the table top lets the wood show through.
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 58, 30, 7); }, Color(0.95f, 0.95f, 0.92f, 0.6f));
}

/// A door with its room's number shown as that many studs.
void Room(const Art& a, int number) {
    a.Fill([](float x, float y) { return InBox(x, y, 48, 46, 30, 40, 4); }, Darker(WOOD, 0.8f));
    a.Fill([](float x, float y) { return InBox(x, y, 48, 44, 24, 36, 3); }, WOOD);
    a.Fill([](float x, float y) { return InEllipse(x, y, 64, 40, 3, 3); }, GOLD);
    for (int k = 0; k < number; ++k) {
        // Rows of three from the top: for room 5 the first three studs are at y 74 and the other
        // two at 64, below the first two. Nine rooms need three rows.
        const float cx = 36.0f + static_cast<float>(k % 3) * 12, cy = 74.0f - static_cast<float>(k / 3) * 10;
        a.Fill([=](float x, float y) { return InEllipse(x, y, cx, cy, 4, 4); }, GOLD);
    }
}

void Bed(const Art& a) {
    a.Fill([](float x, float y) { return InBox(x, y, 16, 44, 5, 30, 2) || InBox(x, y, 84, 36, 5, 22, 2); }, WOOD);
    a.Fill([](float x, float y) { return InBox(x, y, 50, 36, 32, 10, 3); }, Color(0.35f, 0.50f, 0.85f, 1));
    a.Fill([](float x, float y) { return InEllipse(x, y, 28, 52, 10, 7); }, WHITE);
}

/// A small corner sign: an arrow up (more) or down (less).
void Change(const Art& a, bool more) {
    // Inset first and flipped afterwards in the other branch, because a flipped frame must not be
    // inset.
    if (more) ArrowUp(a.Inset(74, 70, 0.4f), Color(0.35f, 0.90f, 0.35f, 1));
    else ArrowUp(a.Inset(74, 70, 0.4f).Flipped(), Color(0.92f, 0.28f, 0.28f, 1));
}

void TownUpgrade(const Art& a, int look) {
    // The nine rooms share one drawing and differ by number, so they are taken before the switch:
    // look 2 is room 1 and look 10 is room 9.
    if (look >= ROOM_LOOK && look < BED_LOOK) {
        Room(a, look - ROOM_LOOK + 1);
        return;
    }
    switch (look) {
        case SEATS_LOOK: Chair(a); break;
        case TABLES_LOOK: Table(a); break;
        case BED_LOOK: Bed(a); break;
        case QUEST_LOOK:
            Scroll(a.Inset(44, 48, 0.85f));
            Plus(a.Inset(76, 74, 0.36f), Color(0.35f, 0.90f, 0.35f, 1));
            break;
        case HIRE_LOOK:
            Cap(a.Inset(40, 56, 0.8f));
            Coin(a, 70, 26, 18, GOLD);
            break;
        case CONTRACT_LOOK:
            Scroll(a.Inset(44, 48, 0.85f));
            Cap(a.Inset(70, 30, 0.45f));
            break;
        case MATERIAL_LOOK:
            Ore(a.Inset(42, 44, 0.8f), Color(0.72f, 0.50f, 0.38f, 1));
            // A downward arrow means less, here of the materials; the gold cost uses it too, while
            // the gold bonus points up.
            Change(a, false);
            break;
        case GOLD_COST_LOOK:
            Coins(a.Inset(40, 44, 0.8f), false);
            Change(a, false);
            break;
        case GOLD_BONUS_LOOK:
            Coins(a.Inset(40, 44, 0.8f), false);
            Change(a, true);
            break;
        case CART_SCRAP_LOOK:
            GolfCart(a.Inset(42, 52, 0.8f), Color(0.4f, 0.8f, 0.4f, 1));
            Hammer(a.Inset(72, 30, 0.5f), Color(0.9f, 0.5f, 0.2f, 1));
            break;
        case BALL_SCRAP_LOOK:
            Ball(a.Inset(42, 52, 0.75f), Color(0.9f, 0.3f, 0.3f, 1));
            Hammer(a.Inset(72, 30, 0.5f), Color(0.9f, 0.5f, 0.2f, 1));
            break;
        // OfSlot passes -1 for an unknown upgrade, which ends here.
        default: Question(a, WHITE); break;
    }
}

// ---- the ball abilities ------------------------------------------------------------------

// By the abilities' numbers: jump, smash, ghost, float, time crunch, billiards, cleanse, tee off.
enum AbilityLook { JUMP_LOOK, SMASH_LOOK, GHOST_LOOK, FLOAT_LOOK, CRUNCH_LOOK, BILLIARDS_LOOK, CLEANSE_LOOK, TEE_LOOK, ABILITY_LOOKS };
// The words of an ability's id after "ability", in the looks' order.
const char* const ABILITY_WORDS[] = {"jump", "smash", "ghost", "float", "time", "billiards", "cleanse", "tee"};
// Indexed by AbilityLook, as ABILITY_WORDS is. A new ability needs an entry in the same place in
// both tables and in the enum.
const Color ABILITY_COLOURS[] = {
    {0.35f, 0.75f, 1.0f, 1}, {1.0f, 0.50f, 0.20f, 1}, {0.70f, 0.62f, 0.95f, 1}, {0.55f, 0.90f, 0.95f, 1},
    {0.95f, 0.80f, 0.30f, 1}, {0.30f, 0.80f, 0.45f, 1}, {0.35f, 0.60f, 1.0f, 1}, {0.90f, 0.45f, 0.65f, 1},
};

void Hourglass(const Art& a) {
    a.Fill([](float x, float y) { return InBox(x, y, 48, 84, 26, 4, 2) || InBox(x, y, 48, 12, 26, 4, 2); }, WOOD);
    a.Fill([](float x, float y) { return InTriangle(x, y, 26, 80, 70, 80, 48, 48) || InTriangle(x, y, 26, 16, 70, 16, 48, 48); }, GLASS);
    // The sand lies inside the glass triangles, a part in each half; the thin box after it is the
    // falling stream.
    a.Fill([](float x, float y) { return InTriangle(x, y, 34, 70, 62, 70, 48, 50) || InTriangle(x, y, 30, 18, 66, 18, 48, 34); }, GOLD);
    a.Fill([](float x, float y) { return InBox(x, y, 48, 36, 1.5f, 12, 0); }, GOLD);
}

void Ghost(const Art& a) {
    const Color sheet(0.93f, 0.93f, 1.0f, 0.85f);
    a.Fill([](float x, float y) {
        // The head's dome and the body are tested in one Fill, so the half-transparent sheet is
        // laid once where they overlap.
        if (InEllipse(x, y, 48, 58, 26, 28) && y > 48) return true;
        if (InBox(x, y, 48, 36, 26, 14, 0)) return true;
        return false;
    }, sheet);
    // Three bumps along the lower edge give the sheet its wavy hem.
    for (float bx : {30.0f, 48.0f, 66.0f}) a.Fill([=](float x, float y) { return InEllipse(x, y, bx, 22, 8.5f, 7); }, sheet);
    for (float side : {-1.0f, 1.0f}) a.Fill([=](float x, float y) { return InEllipse(x, y, 48 + side * 10, 58, 5, 7); }, SHADE);
}

void Cloud(const Art& a) {
    a.Fill([](float x, float y) {
        return InEllipse(x, y, 30, 30, 18, 13) || InEllipse(x, y, 50, 38, 20, 17) || InEllipse(x, y, 68, 30, 17, 12) || InBox(x, y, 48, 22, 30, 6, 4);
    }, WHITE);
}

void Droplet(const Art& a, Color c) {
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 36, 26, 26) || InTriangle(x, y, 25, 46, 71, 46, 48, 90); }, c);
    a.Fill([](float x, float y) { return InEllipse(x, y, 38, 40, 6, 10); }, Color(1, 1, 1, 0.6f));
}

void EightBall(const Art& a) {
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 48, 34, 34); }, Color(0.12f, 0.12f, 0.14f, 1));
    a.Fill([](float x, float y) { return InEllipse(x, y, 54, 56, 14, 14); }, WHITE);
    // Two rings form the figure 8: the upper one ends at 61 - 4.5 = 56.5, just where the lower one
    // begins at 51 + 5.5.
    a.Fill([](float x, float y) { return InRing(x, y, 54, 61, 4.5f, 2.5f) || InRing(x, y, 54, 51, 5.5f, 2.5f); }, SHADE);
    a.Fill([](float x, float y) { return InEllipse(x, y, 34, 66, 6, 4); }, Color(1, 1, 1, 0.5f));
}

void GolfTee(const Art& a) {
    a.Fill([](float x, float y) { return InTriangle(x, y, 36, 40, 60, 40, 48, 6) || InEllipse(x, y, 48, 40, 14, 4); }, WOOD);
}

/// A ball ability's icon: what the ability does, in the ability's colour, with no tile behind it,
/// so the bar's black tint for an ability not ready still leaves its outline readable.
void AbilityIcon(const Art& a, int look) {
    // A look outside the table, such as the slot's -1, is drawn in steel with a question mark.
    const Color c = look >= 0 && look < ABILITY_LOOKS ? ABILITY_COLOURS[look] : STEEL;
    switch (look) {
        case JUMP_LOOK:
            a.Fill([](float x, float y) { return InBox(x, y, 50, 24, 9, 18, 2); }, WOOD);
            // The upper part of a ring arches over the post in the middle; the balls at its two
            // ends show the hop's start and landing.
            a.Fill([](float x, float y) { return InRing(x, y, 50, 26, 38, 8) && y > 30; }, c);
            Ball(a.Inset(14, 24, 0.34f), WHITE);
            Ball(a.Inset(84, 30, 0.3f), WHITE);
            break;
        case SMASH_LOOK:
            Burst(a.Inset(56, 54, 0.92f));
            Ball(a.Inset(34, 34, 0.5f), WHITE);
            break;
        case GHOST_LOOK:
            a.Fill([](float x, float y) { return InBox(x, y, 76, 48, 7, 40, 2); }, WOOD);
            Ghost(a.Inset(42, 48, 1.0f));
            break;
        case FLOAT_LOOK:
            Cloud(a.Inset(48, 34, 0.9f));
            // A wing on each side, drawn before the ball so that it covers their roots.
            for (float side : {-1.0f, 1.0f})
                a.Fill([=](float x, float y) { return InTriangle(x, y, 48 + side * 12, 68, 48 + side * 44, 86, 48 + side * 36, 58); }, c);
            Ball(a.Inset(48, 68, 0.42f), WHITE);
            break;
        case CRUNCH_LOOK: Hourglass(a); break;
        case BILLIARDS_LOOK:
            a.Fill([](float x, float y) { return InBox(x, y, 86, 48, 6, 40, 2); }, WOOD);
            // Two strokes that meet at (76, 56), beside the cushion on the right: the ball's path
            // in and its rebound.
            a.Fill([](float x, float y) { return InCapsule(x, y, 10, 84, 76, 56, 4) || InCapsule(x, y, 76, 56, 40, 30, 4); }, c);
            EightBall(a.Inset(36, 34, 0.64f));
            break;
        case CLEANSE_LOOK:
            Droplet(a.Inset(42, 46, 0.96f), c);
            a.Fill([](float x, float y) { return InStar(x, y, 78, 78, 16, 5, 4); }, WHITE);
            break;
        case TEE_LOOK:
            GolfTee(a.Inset(44, 38, 1.0f));
            Ball(a.Inset(44, 72, 0.46f), WHITE);
            ArrowUp(a.Inset(82, 60, 0.34f), c);
            break;
        default: Question(a, c); break;
    }
}

// ---- the weapons' abilities --------------------------------------------------------------

// The content's weapon abilities, by the words of their ids after "ability".
enum WeaponLook {
    // The order is that of WEAPON_ABILITY_WORDS and WEAPON_RIMS, which are read with the same
    // number.
    PUNCH_LOOK, SLASH_LOOK, SWEEP_LOOK, FIRE_BOLT_LOOK, MEND_LOOK, ARROW_LOOK, VOLLEY_LOOK, THRUST_LOOK, IMPALE_LOOK,
    SMASH_STRIKE_LOOK, TREMOR_LOOK, BASH_LOOK, SLAM_LOOK, SCRATCH_LOOK, REND_LOOK, PECK_LOOK, GUST_LOOK, SHOT_LOOK,
    RAIN_LOOK, CLEAVE_LOOK, GUARD_LOOK, BOLT_LOOK, RENEW_LOOK, WEAKEN_LOOK, SMITE_LOOK, QUAKE_LOOK, ROAR_LOOK, WEAPON_LOOKS
};
// Compared with everything after "ability_", so names of several words keep their underscores, as
// in rain_of_arrows.
const char* const WEAPON_ABILITY_WORDS[] = {
    "punch", "slash", "sweep", "fire_bolt", "mend", "arrow", "volley", "thrust", "impale", "smash", "tremor", "bash", "slam", "scratch",
    "rend", "peck", "gust", "shot", "rain_of_arrows", "cleave", "guard", "bolt", "renew", "weaken", "smite", "quake", "roar",
};
// Checks the number of words, not their order; a word in the wrong place would still compile and
// show another ability's icon.
static_assert(std::size(WEAPON_ABILITY_WORDS) == WEAPON_LOOKS);

// The rim of an ability's disc says what it does: strikes orange, strikes on many red, healing
// green, a guard or a cry blue, a curse purple, an element its own colour.
const Color STRIKE_RIM(1.0f, 0.60f, 0.20f, 1), MANY_RIM(0.92f, 0.28f, 0.28f, 1), HEAL_RIM(0.35f, 0.85f, 0.40f, 1),
    GUARD_RIM(0.35f, 0.60f, 1.0f, 1), CURSE_RIM(0.70f, 0.40f, 0.95f, 1), FIRE_RIM(1.0f, 0.40f, 0.12f, 1), WIND_RIM(0.55f, 0.90f, 0.95f, 1),
    SPARK_RIM(1.0f, 0.88f, 0.25f, 1);
// The rim for each WeaponLook, in the enum's order. A group's colour is changed at its constant, a
// single ability's in this table.
const Color WEAPON_RIMS[] = {
    STRIKE_RIM, STRIKE_RIM, MANY_RIM, FIRE_RIM, HEAL_RIM, STRIKE_RIM, MANY_RIM, STRIKE_RIM, MANY_RIM, STRIKE_RIM, MANY_RIM, STRIKE_RIM, MANY_RIM, STRIKE_RIM,
    STRIKE_RIM, MANY_RIM, WIND_RIM, STRIKE_RIM, MANY_RIM, MANY_RIM, GUARD_RIM, SPARK_RIM, HEAL_RIM, CURSE_RIM, GOLD, MANY_RIM, GUARD_RIM,
};
static_assert(std::size(WEAPON_RIMS) == WEAPON_LOOKS);
const Color BLOOD(0.85f, 0.12f, 0.15f, 1);
const Color EARTH(0.55f, 0.38f, 0.22f, 1);

/// Part of a ring between two angles, in degrees from the right, counter-clockwise.
bool InArc(float x, float y, float cx, float cy, float r, float width, float from, float to) {
    if (!InRing(x, y, cx, cy, r, width)) return false;
    // The angle lies between -180 and 180, so from must not exceed to, and one arc cannot cross
    // the left side. A span of -55 to 55 opens to the right and 15 to 165 upwards.
    const float angle = std::atan2(y - cy, x - cx) * 180.0f / PI;
    return angle >= from && angle <= to;
}

/// An arrow flying from (x0, y0) to its head at (x1, y1).
void FlyingArrow(const Art& a, float x0, float y0, float x1, float y1, Color feathers) {
    // At least 1, so an arrow whose ends coincide does not divide by zero.
    const float len = std::max(1.0f, std::hypot(x1 - x0, y1 - y0));
    // (dx, dy) points along the flight and (px, py) across it; the head and the feathers are built
    // from these two, so the arrow can fly in any direction.
    const float dx = (x1 - x0) / len, dy = (y1 - y0) / len, px = -dy, py = dx;
    a.Fill([=](float x, float y) { return InCapsule(x, y, x0, y0, x1, y1, 2.2f); }, WOOD);
    // The tip lies 12 beyond the end point: an arrow from (20, 20) to (66, 66) reaches about
    // (74.5, 74.5). Callers leave room for it.
    a.Fill([=](float x, float y) { return InTriangle(x, y, x1 + dx * 12, y1 + dy * 12, x1 + px * 7, y1 + py * 7, x1 - px * 7, y1 - py * 7); }, STEEL);
    // One feather on either side of the shaft, spreading 8 units outwards behind the tail.
    for (float side : {-1.0f, 1.0f})
        a.Fill([=](float x, float y) { return InTriangle(x, y, x0 + dx * 10, y0 + dy * 10, x0, y0, x0 - dx * 4 + side * px * 8, y0 - dy * 4 + side * py * 8); },
               feathers);
}

/// A line broken at each point, as a crack in the ground.
void Crack(const Art& a, std::initializer_list<std::array<float, 2>> points, float width, Color c) {
    // Copied into a vector because an initializer list has no index access.
    const std::vector<std::array<float, 2>> p(points);
    // Starts at the second point and joins it to the one before; fewer than two points draw
    // nothing.
    for (size_t i = 1; i < p.size(); ++i) {
        const auto from = p[i - 1], to = p[i];
        a.Fill([=](float x, float y) { return InCapsule(x, y, from[0], from[1], to[0], to[1], width); }, c);
    }
}

void Claws(const Art& a, Color c) {
    for (int k = 0; k < 3; ++k) {
        const float o = static_cast<float>(k) * 15.0f;
        // The middle scratch is the thickest: half widths are 3.5, 4.5 and 3.5. Each is 15 further
        // right and 3 higher than the last.
        a.Fill([=](float x, float y) { return InCapsule(x, y, 24 + o, 72 + o * 0.2f, 40 + o, 22 + o * 0.2f, 4.5f - std::fabs(k - 1.0f)); }, c);
    }
}

void Shield(const Art& a, Color face) {
    // The steel shape is larger than the coloured one drawn over it and so remains as a rim; the
    // gold cross lies on top.
    a.Fill([](float x, float y) { return InBox(x, y, 48, 62, 28, 22, 6) || InTriangle(x, y, 20, 50, 76, 50, 48, 8); }, STEEL);
    a.Fill([](float x, float y) { return InBox(x, y, 48, 62, 22, 16, 4) || InTriangle(x, y, 27, 50, 69, 50, 48, 17); }, face);
    a.Fill([](float x, float y) { return InBox(x, y, 48, 50, 3, 26, 1) || InBox(x, y, 48, 62, 20, 3, 1); }, GOLD);
}

/// A whole heart: what healing gives back.
void WholeHeart(const Art& a) {
    a.Fill([](float x, float y) { return InEllipse(x, y, 34, 58, 20, 20) || InEllipse(x, y, 62, 58, 20, 20) || InTriangle(x, y, 16, 52, 80, 52, 48, 12); }, Color(0.92f, 0.25f, 0.3f, 1));
    a.Fill([](float x, float y) { return InEllipse(x, y, 30, 62, 6, 8); }, Color(1, 1, 1, 0.6f));
}

/// A weapon ability's icon: a dark disc rimmed in what the ability does, and the move on it.
void WeaponAbilityIcon(const Art& a, int look) {
    // Tested before the rim table is read, so the slot's -1 takes steel and reaches the switch's
    // default.
    const bool known = look >= 0 && look < WEAPON_LOOKS;
    const Color rim = known ? WEAPON_RIMS[look] : STEEL;
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 48, 46, 46); }, Darker(rim, 0.8f));
    // The dark field is the same for the abilities, so the move stands out against it and the rim
    // alone carries the colour code.
    a.Fill([](float x, float y) { return InEllipse(x, y, 48, 48, 40, 40); }, Color(0.16f, 0.17f, 0.24f, 1));
    switch (look) {
        case PUNCH_LOOK:
            Burst(a.Inset(62, 62, 0.62f));
            Gloves(a.Inset(42, 40, 0.72f), Color(0.85f, 0.30f, 0.25f, 1));
            break;
        case SLASH_LOOK:
            // An arc about the lower left corner, where the sword's hilt points, stands for the
            // path of the blade.
            a.Fill([](float x, float y) { return InArc(x, y, 20, 20, 62, 6, 8, 82); }, WHITE);
            Sword(a.Inset(40, 40, 0.66f), GOLD);
            break;
        case SWEEP_LOOK:
            a.Fill([](float x, float y) { return InArc(x, y, 48, 30, 38, 6, 15, 165) || InArc(x, y, 48, 30, 26, 3, 30, 150); }, WHITE);
            Sword(a.Inset(48, 34, 0.5f), GOLD);
            break;
        case FIRE_BOLT_LOOK:
            for (int k = 0; k < 3; ++k) {
                const float o = static_cast<float>(k - 1) * 10.0f;
                // The streaks run up and to the right; shifting them by +10 in x and -10 in y
                // keeps them parallel. The flame follows at their upper end.
                a.Fill([=](float x, float y) { return InCapsule(x, y, 18 + o, 34 - o, 42 + o, 58 - o, 3); }, Color(1.0f, 0.65f, 0.2f, 0.8f));
            }
            Flame(a.Inset(60, 58, 0.6f));
            break;
        case MEND_LOOK:
            WholeHeart(a.Inset(46, 44, 0.66f));
            Plus(a.Inset(72, 72, 0.36f), HEAL_RIM);
            break;
        case ARROW_LOOK: FlyingArrow(a, 20, 20, 66, 66, STRIKE_RIM); break;
        case VOLLEY_LOOK:
            // The same shift across the flight direction, 16 in x against 16 in y, puts the three
            // arrows side by side.
            for (float o : {-16.0f, 0.0f, 16.0f}) FlyingArrow(a, 24 - o, 18 + o, 62 - o, 56 + o, MANY_RIM);
            break;
        case THRUST_LOOK:
            for (float o : {-10.0f, 0.0f, 10.0f}) a.Fill([=](float x, float y) { return InCapsule(x, y, 12 - o, 26 + o, 22 - o, 36 + o, 2); }, WHITE);
            Lance(a.Inset(50, 50, 0.72f), STRIKE_RIM);
            break;
        case IMPALE_LOOK:
            Lance(a.Inset(44, 44, 0.7f), MANY_RIM);
            Droplet(a.Inset(74, 30, 0.3f), BLOOD);
            Droplet(a.Inset(60, 18, 0.2f), BLOOD);
            break;
        case SMASH_STRIKE_LOOK:
            Burst(a.Inset(64, 68, 0.55f));
            Hammer(a.Inset(44, 46, 0.74f), STRIKE_RIM);
            break;
        case TREMOR_LOOK:
            a.Fill([](float x, float y) { return InBox(x, y, 48, 30, 34, 10, 3); }, EARTH);
            // The points alternate between two heights, which gives the zigzag; the arcs above it
            // are the shaking.
            Crack(a, {{{24, 34}}, {{36, 24}}, {{48, 34}}, {{60, 24}}, {{72, 34}}}, 2.5f, SHADE);
            a.Fill([](float x, float y) { return InArc(x, y, 48, 36, 20, 3, 35, 145) || InArc(x, y, 48, 36, 32, 3, 45, 135); }, Color(1, 1, 1, 0.8f));
            break;
        case BASH_LOOK:
            for (float o : {-10.0f, 0.0f, 10.0f}) a.Fill([=](float x, float y) { return InCapsule(x, y, 10, 48 + o, 20, 48 + o, 2); }, WHITE);
            Hammer(a.Inset(42, 44, 0.66f), STRIKE_RIM);
            a.Fill([](float x, float y) { return InStar(x, y, 74, 70, 14, 5, 5); }, GOLD);
            break;
        case SLAM_LOOK:
            a.Fill([](float x, float y) { return InBox(x, y, 48, 18, 32, 4, 2); }, EARTH);
            for (float side : {-1.0f, 1.0f}) a.Fill([=](float x, float y) { return InEllipse(x, y, 48 + side * 24, 26, 9, 6); }, Color(0.85f, 0.80f, 0.70f, 0.85f));
            // Upside down, the hammer's head is at the bottom: its centre at 72 becomes 24, which
            // the inset places at about y 44, above the ground and the dust.
            Hammer(a.Inset(48, 58, 0.6f).Flipped(), MANY_RIM);
            break;
        case SCRATCH_LOOK: Claws(a, WHITE); break;
        case REND_LOOK:
            Claws(a, BLOOD);
            Droplet(a.Inset(74, 28, 0.26f), BLOOD);
            break;
        case PECK_LOOK:
            a.Fill([](float x, float y) { return InEllipse(x, y, 40, 48, 20, 20); }, WOOD);
            a.Fill([](float x, float y) { return InTriangle(x, y, 56, 58, 56, 40, 84, 50); }, GOLD);
            a.Fill([](float x, float y) { return InEllipse(x, y, 44, 56, 4, 4); }, WHITE);
            for (float o : {-12.0f, 12.0f}) a.Fill([=](float x, float y) { return InCapsule(x, y, 80, 50 + o, 88, 50 + o * 1.5f, 2); }, WHITE);
            break;
        case GUST_LOOK: Swirl(a.Inset(48, 48, 0.8f)); break;
        case SHOT_LOOK:
            a.Fill([](float x, float y) { return InEllipse(x, y, 54, 42, 26, 26); }, WHITE);
            a.Fill([](float x, float y) { return InRing(x, y, 54, 42, 20, 6) || InEllipse(x, y, 54, 42, 6, 6); }, MANY_RIM);
            FlyingArrow(a, 18, 78, 48, 48, STRIKE_RIM);
            break;
        case RAIN_LOOK:
            // The arrows point straight down, and the middle one ends 6 lower. The cloud is drawn
            // afterwards and hides their tails.
            for (float x0 : {30.0f, 48.0f, 66.0f}) FlyingArrow(a, x0, 58, x0, 22 + (x0 == 48.0f ? -6.0f : 0.0f), MANY_RIM);
            Cloud(a.Inset(48, 64, 0.6f));
            break;
        case CLEAVE_LOOK:
            a.Fill([](float x, float y) { return InArc(x, y, 6, 48, 58, 7, -55, 55); }, WHITE);
            // The flipped sword points to the lower right, across the arc.
            Sword(a.Inset(40, 50, 0.58f).Flipped(), MANY_RIM);
            break;
        case GUARD_LOOK: Shield(a.Inset(48, 48, 0.78f), GUARD_RIM); break;
        case BOLT_LOOK: Bolt(a.Inset(48, 48, 0.78f), SPARK_RIM); break;
        case RENEW_LOOK:
            ResetArrows(a.Inset(48, 48, 0.72f), HEAL_RIM);
            WholeHeart(a.Inset(48, 46, 0.4f));
            break;
        case WEAKEN_LOOK:
            Sword(a.Inset(40, 54, 0.62f), STEEL_DARK);
            ArrowUp(a.Inset(72, 30, 0.4f).Flipped(), CURSE_RIM);
            break;
        case SMITE_LOOK:
            // A beam, wide at the top and narrowing to y 30, where the star marks the place it
            // strikes.
            a.Fill([](float x, float y) { return InTriangle(x, y, 38, 92, 58, 92, 48, 30); }, Color(1.0f, 0.92f, 0.55f, 0.7f));
            a.Fill([](float x, float y) { return InStar(x, y, 48, 30, 20, 8, 8); }, GOLD);
            break;
        case QUAKE_LOOK:
            a.Fill([](float x, float y) { return InBox(x, y, 48, 28, 36, 14, 3); }, EARTH);
            Crack(a, {{{14, 30}}, {{28, 18}}, {{40, 36}}, {{52, 16}}, {{66, 34}}, {{82, 22}}}, 3.5f, SHADE);
            for (const auto& r : {std::array<float, 3>{28, 60, 7}, std::array<float, 3>{66, 66, 6}, std::array<float, 3>{48, 76, 5}})
                a.Fill([=](float x, float y) { return InEllipse(x, y, r[0], r[1], r[2], r[2] * 0.8f); }, STEEL_DARK);
            break;
        case ROAR_LOOK:
            a.Fill([](float x, float y) { return InEllipse(x, y, 26, 48, 12, 14); }, WOOD);
            a.Fill([](float x, float y) { return InTriangle(x, y, 30, 56, 30, 40, 40, 48); }, SHADE);
            // Three arcs with growing radii open to the right from the mouth, as waves of sound.
            for (float r : {22.0f, 34.0f, 46.0f})
                a.Fill([=](float x, float y) { return InArc(x, y, 24, 48, r, 4, -45, 45); }, GUARD_RIM);
            break;
        default: Question(a.Inset(48, 48, 0.7f), STEEL); break;
    }
}

// ---- what an id names -------------------------------------------------------------------

enum class Kind { NONE, EQUIPMENT, EMPTY_EQUIPMENT, POTION, BUNDLE, DRINK, STAT_POINT, STAT_RESET, LOOK_RESET, TOKEN, TOKEN_RESET,
                  MATERIAL, GOLD, GEMS, ENERGY, UNLOCK, CHEST, GIFT, QUEST, EVENT, ACHIEVEMENT, MARK, TOWN_UPGRADE,
                  BALL_ABILITY, WEAPON_ABILITY, TREE };

// What to draw. The variant's meaning depends on the kind: an equipment slot, a potion, a chest or
// a row in one of the tables. A negative one asks for the kind's neutral picture, or for the mixed
// set of a bundle.
struct Subject {
    Kind kind = Kind::NONE;
    int variant = 0;
};

// Splits an id at underscores, hyphens, slashes and spaces and lower-cases the parts:
// "Chest_Rare-2" gives chest, rare and 2. Repeated separators add no empty words.
std::vector<std::string> Words(const std::string& id) {
    std::vector<std::string> out;
    std::string w;
    for (char ch : id) {
        if (ch == '_' || ch == '-' || ch == '/' || ch == ' ') {
            if (!w.empty()) out.push_back(w);
            w.clear();
        } else {
            // The cast matters: tolower is undefined for a negative char.
            w += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
    }
    // The last word has no separator after it and is added here.
    if (!w.empty()) out.push_back(w);
    return out;
}

// An empty word is not a number, so the stoi calls that follow this test have a digit to read.
bool IsNumber(const std::string& w) { return !w.empty() && std::all_of(w.begin(), w.end(), [](unsigned char c) { return std::isdigit(c); }); }

// Quest ids are their type's name and tier; longer names first so one is not read as another.
const std::pair<const char*, Symbol> QUEST_MARKS[] = {
    {"complete_holes_under_par", FLAG_UNDER}, {"kill_mini_bosses", HORNED_SKULL}, {"kill_main_bosses", CROWN}, {"kill_enemies", SKULL},
    {"complete_holes", FLAG}, {"hole_in_ones", CUP}, {"scrap_items", HAMMER_MARK}, {"use_potions", POTION_MARK},
    {"golf_distance", BALL_FLIGHT}, {"earn_gold", COINS}, {"hire_caddies", CAP}, {"caddie_ability", STAR}, {"item_collector", CHEST_MARK},
    {"crit", BURST}, {"evade", SWIRL}, {"miss", MISS}, {"none", UNKNOWN_MARK},
};

// Whole words are compared, so "ring" is not found in "string". If an id holds several of them,
// the earlier row wins.
const std::pair<const char*, int> EQUIPMENT_WORDS[] = {
    {"helmet", 0}, {"armour", 1}, {"armor", 1}, {"gloves", 2}, {"ring", 3}, {"necklace", 4}, {"cart", 5}, {"ball", 6},
    {"sword", 7}, {"weapon", 7}, {"staff", 8}, {"bow", 9}, {"lance", 10}, {"hammer", 11},
};

// The caddie tree's pictures, "tree_" and what they give: the kinds of a caddie's level steps,
// then the course and all-course bonuses (a bonus looks the same wherever it is won).
struct TreeMark {
    const char* word;
    // A plain function pointer; the lambdas below fit because they capture nothing.
    void (*paint)(const Art&);
};
// Identify returns the row's index as the variant and Paint calls that row's function, so a new
// bonus needs only a new row.
const TreeMark TREE_MARKS[] = {
    {"stat", [](const Art& a) { Plus(a.Inset(48, 48, 1.4f), Color(0.40f, 0.85f, 0.40f, 1)); }},
    {"hidden", [](const Art& a) { PaintSymbol(a, MAGNIFIER); }},
    {"equipment", [](const Art& a) { PaintSymbol(a, ARMOUR_MARK); }},
    {"passive", [](const Art& a) { PaintSymbol(a, STAR); }},
    {"hire", [](const Art& a) { PaintSymbol(a, CAP); }},
    {"ball", [](const Art& a) { PaintSymbol(a, BALL_HOP); }},
    // A room's bed: headboard, mattress, pillow and blanket.
    {"room",
     [](const Art& a) {
         a.Fill([](float x, float y) { return InBox(x, y, 18, 48, 6, 24, 2) || InBox(x, y, 78, 38, 5, 14, 2); }, WOOD);
         a.Fill([](float x, float y) { return InBox(x, y, 48, 40, 30, 8, 3); }, WHITE);
         a.Fill([](float x, float y) { return InEllipse(x, y, 32, 54, 9, 6); }, WHITE);
         a.Fill([](float x, float y) { return InBox(x, y, 58, 48, 18, 7, 3); }, Color(0.35f, 0.55f, 0.95f, 1));
     }},
    {"gold", [](const Art& a) { PaintSymbol(a, COINS); }},
    {"xp", [](const Art& a) { PaintSymbol(a, ARROW_UP); }},
    {"speed", [](const Art& a) { PaintSymbol(a, CHEVRONS); }},
    {"find", [](const Art& a) { PaintSymbol(a, CHEST_MARK); }},
    {"rarity", [](const Art& a) { PaintSymbol(a, DIAMOND_MARK); }},
};

// Goes from the most exact forms to loose single words and returns at the first match, so the
// order of the tests is part of the result. An id that matches nothing gives Kind::NONE, and the
// caller falls back to the slot.
Subject Identify(const std::string& rawId) {
    std::string id;
    for (char ch : rawId) id += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // A splash id shows the same picture as its item: "chest_rare_splash" is read as "chest_rare".
    // The length test keeps a bare "_splash" from becoming empty.
    if (id.size() > 7 && id.compare(id.size() - 7, 7, "_splash") == 0) id.resize(id.size() - 7);
    const std::vector<std::string> w = Words(id);
    if (w.empty()) return {};
    auto has = [&](const char* word) { return std::find(w.begin(), w.end(), word) != w.end(); };

    for (size_t i = 0; i < std::size(QUEST_MARKS); ++i) {
        const std::string name = QUEST_MARKS[i].first;
        if (id.compare(0, name.size(), name) != 0) continue;
        const std::string rest = id.substr(name.size());
        // After the type's name only nothing or a tier may follow: "kill_enemies_3" leaves "_3"
        // and matches, while "critical" leaves "ical" and does not count as "crit".
        if (rest.empty() || (rest[0] == '_' && IsNumber(rest.substr(1)))) return {Kind::QUEST, static_cast<int>(i)};
    }
    if (w.size() == 2 && IsNumber(w[1])) {
        // Six digits at most are read, so a long number cannot overflow the int and make stoi
        // throw.
        const int n = std::stoi(w[1].substr(0, 6));
        // The number must also lie within the table: event_7 is accepted, but event_8 runs on
        // through the later tests and ends unknown.
        if (w[0] == "event" && n < EVENT_KINDS) return {Kind::EVENT, n};
        if (w[0] == "achievement" && n < ACHIEVEMENT_KINDS) return {Kind::ACHIEVEMENT, n};
        if (w[0] == "mark" && n < PICTURE_MARK_COUNT) return {Kind::MARK, n};
        if (w[0] == "upgrade" && n < UPGRADE_LOOKS) return {Kind::TOWN_UPGRADE, n};
    }
    // An ability's id is "ability_" and its name. A weapon's is matched whole first: its Smash
    // is not the ball's Smash Putt.
    if (w[0] == "ability" && w.size() > 1) {
        // Taken from the id and not from the words, so "fire_bolt" stays whole. "ability_smash" is
        // then the weapon's, while "ability_smash_putt" has no whole match and is found as the
        // ball's by its second word.
        const std::string name = id.substr(std::string("ability_").size());
        for (int k = 0; k < WEAPON_LOOKS; ++k)
            if (name == WEAPON_ABILITY_WORDS[k]) return {Kind::WEAPON_ABILITY, k};
        for (int k = 0; k < ABILITY_LOOKS; ++k)
            if (w[1] == ABILITY_WORDS[k]) return {Kind::BALL_ABILITY, k};
    }
    // Before the words of gold, balls and chests, which these ids share.
    if (w[0] == "tree" && w.size() == 2)
        for (size_t k = 0; k < std::size(TREE_MARKS); ++k)
            if (w[1] == TREE_MARKS[k].word) return {Kind::TREE, static_cast<int>(k)};
    // Comes before the tests for materials and equipment: "chest_ball" is a chest with a ball on
    // it, not a ball.
    if (has("chest")) {
        const std::pair<const char*, int> kinds[] = {{"rare", RARE_CHEST}, {"legendary", LEGENDARY_CHEST}, {"ball", BALL_CHEST}, {"cart", CART_CHEST},
                                                     {"material", MATERIAL_CHEST}, {"gear", GEAR_CHEST}, {"mystery", MYSTERY_CHEST}};
        for (const auto& [word, kind] : kinds)
            if (has(word)) return {Kind::CHEST, kind};
        // A chest with none of these words is shown as the common one.
        return {Kind::CHEST, COMMON_CHEST};
    }
    // Before the potions, so a colossal health potion becomes a bundle of two health flasks
    // instead of one flask.
    if (has("colossal")) return {Kind::BUNDLE, has("health") ? HEALTH : has("mana") ? MANA : RANDOM_BOOST};
    // The -1 stands for the mixed set of health, mana and gold.
    if (has("bundle")) return {Kind::BUNDLE, -1};
    if (has("potion") || has("potions")) {
        // Tested before the single words below, so "potion_gold" is a flask and not a pile of
        // coins.
        const std::pair<const char*, int> kinds[] = {{"random", RANDOM_BOOST}, {"health", HEALTH}, {"mana", MANA}, {"gold", GOLD_BOOST},
                                                     {"xp", XP_BOOST}, {"find", FIND_BOOST}, {"rarity", RARITY_BOOST}, {"speed", SPEED_BOOST}};
        for (const auto& [word, kind] : kinds)
            if (has(word)) return {Kind::POTION, kind};
        // A potion of no known sort stays unknown, and the slot decides its picture.
        return {};
    }
    if (has("drink") || has("drinks")) return {Kind::DRINK, 0};
    // Before the stat point, so an id with stat, point and reset counts as the reset.
    if (has("stat") && has("reset")) return {Kind::STAT_RESET, 0};
    if (has("stat") && has("point")) return {Kind::STAT_POINT, 0};
    if (has("look") && has("reset")) return {Kind::LOOK_RESET, 0};
    if (has("token") || has("tokens")) return {has("reset") ? Kind::TOKEN_RESET : Kind::TOKEN, 0};
    if (has("material")) {
        if (has("random")) return {Kind::MATERIAL, 9};
        if (has("legendary")) return {Kind::MATERIAL, 10};
        // Only 0 to 8 are taken from the id, because 9 and 10 are kept for the random and the
        // legendary material found just above.
        if (w.size() == 2 && w[0] == "material" && IsNumber(w[1]) && std::stoi(w[1].substr(0, 6)) <= 8) return {Kind::MATERIAL, std::stoi(w[1])};
        return {};
    }
    if (has("unlock")) return {Kind::UNLOCK, 0};
    // Reached only by ids that are no potion, chest or tree bonus, which use the word gold too.
    if (has("gold")) return {Kind::GOLD, has("large") ? 1 : 0};
    if (has("gems") || has("gem")) return {Kind::GEMS, 0};
    if (has("energy")) return {Kind::ENERGY, 0};
    if (w[0] == "trade" && w.back() == "reward") return {Kind::GIFT, 0};
    // The word "empty" keeps the slot's shape but has it drawn as a faint grey ghost.
    for (const auto& [word, slot] : EQUIPMENT_WORDS)
        if (has(word)) return {has("empty") ? Kind::EMPTY_EQUIPMENT : Kind::EQUIPMENT, slot};
    // The loosest test comes last, so random potions, materials and mystery chests have already
    // been recognised.
    if (has("mystery") || has("random")) return {Kind::GIFT, 0};
    return {};
}

/// The neutral picture of a slot, for an id the painter does not know.
Subject OfSlot(PictureSlot slot) {
    const int n = static_cast<int>(slot);
    // The first twelve slots are used directly as Equipment's numbers, so the start of PictureSlot
    // must keep that order.
    if (n >= 0 && n < 12) return {Kind::EQUIPMENT, n};
    switch (slot) {
        case PictureSlot::CONSUMABLE: return {Kind::POTION, RANDOM_BOOST};
        case PictureSlot::MATERIAL: return {Kind::MATERIAL, 9};
        case PictureSlot::CURRENCY: return {Kind::GOLD, 0};
        case PictureSlot::CHEST: return {Kind::CHEST, COMMON_CHEST};
        // The last row of QUEST_MARKS is the question mark for no quest; it has to stay last for
        // this to hold.
        case PictureSlot::QUEST: return {Kind::QUEST, static_cast<int>(std::size(QUEST_MARKS)) - 1};
        // As a variant, -1 lies outside each table and leads to the drawing function's neutral
        // look: a star here and for achievements, a question mark for upgrades and abilities.
        case PictureSlot::EVENT: return {Kind::EVENT, -1};
        case PictureSlot::ACHIEVEMENT: return {Kind::ACHIEVEMENT, -1};
        case PictureSlot::TOWN_UPGRADE: return {Kind::TOWN_UPGRADE, -1};
        case PictureSlot::BALL_ABILITY: return {Kind::BALL_ABILITY, -1};
        case PictureSlot::WEAPON_ABILITY: return {Kind::WEAPON_ABILITY, -1};
        default: return {Kind::GIFT, 0};
    }
}

// The accent colour reaches equipment, quest sheets and gifts; the other kinds bring their own
// colours and ignore it.
void Paint(const Art& a, Subject s, Color acc) {
    switch (s.kind) {
        case Kind::EQUIPMENT: Equipment(a, s.variant, acc); break;
        case Kind::EMPTY_EQUIPMENT: Equipment(a.Ghost(), s.variant, acc); break;
        case Kind::POTION: Flask(a, s.variant); break;
        case Kind::BUNDLE:
            // The mixed set for -1; otherwise two flasks of one kind, except that the random
            // bundle pairs a random flask with an XP one so that they differ.
            if (s.variant < 0) Bundle(a, {HEALTH, MANA, GOLD_BOOST});
            else Bundle(a, {s.variant, s.variant == RANDOM_BOOST ? XP_BOOST : s.variant});
            break;
        case Kind::DRINK: EnergyDrink(a); break;
        case Kind::STAT_POINT: StatPoint(a, false); break;
        case Kind::STAT_RESET: StatPoint(a, true); break;
        case Kind::LOOK_RESET: LookReset(a); break;
        case Kind::TOKEN: Token(a, false); break;
        case Kind::TOKEN_RESET: Token(a, true); break;
        case Kind::MATERIAL: Material(a, s.variant); break;
        case Kind::GOLD: Coins(a, s.variant == 1); break;
        case Kind::GEMS: Gems(a); break;
        case Kind::ENERGY: Bolt(a, Color(0.45f, 0.95f, 0.45f, 1)); break;
        case Kind::UNLOCK: Key(a); break;
        case Kind::CHEST: Chest(a, s.variant); break;
        case Kind::QUEST:
            // Clamped so that the variant cannot index outside the table.
            QuestSheet(a, acc, QUEST_MARKS[std::clamp(s.variant, 0, static_cast<int>(std::size(QUEST_MARKS)) - 1)].second);
            break;
        case Kind::EVENT: EventTile(a, s.variant); break;
        case Kind::ACHIEVEMENT: Medal(a, s.variant >= 0 && s.variant < ACHIEVEMENT_KINDS ? ACHIEVEMENT_SYMBOLS[s.variant] : STAR); break;
        case Kind::MARK: MarkPicture(a, static_cast<PictureMark>(s.variant)); break;
        case Kind::TOWN_UPGRADE: TownUpgrade(a, s.variant); break;
        case Kind::BALL_ABILITY: AbilityIcon(a, s.variant); break;
        case Kind::WEAPON_ABILITY: WeaponAbilityIcon(a, s.variant); break;
        case Kind::TREE:
            // A whole disc: an earned step's picture covers the circle it sits on.
            a.Fill([](float x, float y) { return InEllipse(x, y, 48, 48, 46, 46); }, GOLD_DARK);
            // The inner disc leaves a gold rim 6 units wide, and the picture is inset so that it
            // stays within the dark field.
            a.Fill([](float x, float y) { return InEllipse(x, y, 48, 48, 40, 40); }, Color(0.28f, 0.24f, 0.36f, 1));
            TREE_MARKS[std::clamp(s.variant, 0, static_cast<int>(std::size(TREE_MARKS)) - 1)].paint(a.Inset(48, 48, 0.62f));
            break;
        default: Gift(a, acc); break;
    }
}

std::map<std::string, engine::SpriteRef>& PaintedPictures() {
    // Created at the first call and kept until the program ends; the reference returned is the
    // cache itself, so callers change it in place.
    static std::map<std::string, engine::SpriteRef> painted;
    return painted;
}

// Counts paintings, not pictures: a key that has to be painted again adds one more.
size_t paintedCount = 0;

/// The key a sprite's picture is painted under: its own id, or its slot's for an id nobody knows.
std::string KeyOf(const ItemSpriteData& sprite, PictureSlot slot, Subject& s) {
    // Also hands the subject back through s, so the caller does not identify the id twice.
    s = Identify(sprite.id);
    // The id is used as it was written, so two spellings that differ in case are painted and kept
    // separately.
    if (s.kind != Kind::NONE) return sprite.id;
    s = OfSlot(slot);
    std::ostringstream key;
    // Unknown ids in one slot share a key such as "slot/3", so they are painted once between them.
    key << "slot/" << static_cast<int>(slot);
    return key.str();
}

bool IsPaintedKey(const std::string& key) {
    const auto& painted = PaintedPictures();
    // Both must hold: a sprite in the map is of no use if the library no longer has its texture,
    // so the picture then counts as not painted.
    return painted.count(key) && engine::TextureLibrary::Find("item/" + key);
}

engine::SpriteRef Painted(const std::string& key, Subject s, Color acc) {
    auto& painted = PaintedPictures();
    const std::string name = "item/" + key;
    // The colour is no part of the key: an id keeps the accent it was first painted with while its
    // picture lasts.
    if (IsPaintedKey(key)) return painted[key];
    ++paintedCount;
    Painter p(S, S);
    // The accent's alpha is set to 1, so a transparent item colour still gives a solid picture.
    Paint(Art(p), s, Color(acc.r, acc.g, acc.b, 1));
    if (s.kind == Kind::EMPTY_EQUIPMENT) {
        // An empty slot stays faint: no dark rim around it.
        p.Finish(OUTLINE, 0);
        // Fades after Finish, on the whole picture, so the overlaps inside it stay even.
        p.Fade(GHOST_OPACITY);
    } else {
        p.Finish(OUTLINE, 2);
    }
    // Replaces the cached sprite as well, which matters when a picture is painted again because
    // its texture was gone.
    return painted[key] = engine::TextureLibrary::MakeSprite(name, p.Texture());
}

}  // namespace

// The way in for items: the key is worked out first, and painting happens only if that key has no
// picture yet.
engine::SpriteRef ItemPictures::For(const ItemSpriteData& sprite, PictureSlot slot) {
    Subject s;
    const std::string key = KeyOf(sprite, slot, s);
    // An id of its own is painted in its colour; an unknown one shares its slot's neutral picture.
    return Painted(key, s, key == sprite.id ? sprite.color : STEEL);
}

// Works out the same key as For but paints nothing, so asking does not change the cache or the
// count.
bool ItemPictures::IsPainted(const ItemSpriteData& sprite, PictureSlot slot) {
    Subject s;
    return IsPaintedKey(KeyOf(sprite, slot, s));
}

size_t ItemPictures::PaintedCount() { return paintedCount; }

// Goes through an id like "mark_3", which Identify reads back into the mark. The reward slot would
// matter only for an id it did not accept.
engine::SpriteRef ItemPictures::ForMark(PictureMark mark) { return For(MarkSprite(mark), PictureSlot::REWARD); }

// The prefix and number must match what Identify looks for. From 20 up the number is not an
// upgrade, and the slot's question mark is shown.
ItemSpriteData ItemPictures::TownUpgradeSprite(int type) { return {"upgrade_" + std::to_string(type), WHITE, ""}; }

engine::SpriteRef ItemPictures::ForTownUpgrade(int type) { return For(TownUpgradeSprite(type), PictureSlot::TOWN_UPGRADE); }

bool ItemPictures::Knows(const std::string& id) { return Identify(id).kind != Kind::NONE; }

// The colour is only a filler here: EventTile chooses by the kind's number.
ItemSpriteData ItemPictures::EventSprite(int kind) { return {"event_" + std::to_string(kind), STEEL, ""}; }

ItemSpriteData ItemPictures::AchievementSprite(int type) { return {"achievement_" + std::to_string(type), STEEL, ""}; }

ItemSpriteData ItemPictures::MarkSprite(PictureMark mark) { return {"mark_" + std::to_string(static_cast<int>(mark)), WHITE, ""}; }

engine::SpriteRef ItemPictures::ForEvent(int kind) { return For(EventSprite(kind), PictureSlot::EVENT); }

engine::SpriteRef ItemPictures::ForAchievement(int type) { return For(AchievementSprite(type), PictureSlot::ACHIEVEMENT); }

// Shows a picture in place of a text label. The tint is set on the image and not painted in, so
// other images sharing the sprite are not affected. Either pointer may be null, and that part is
// skipped.
void ShowItemPicture(engine::Image* image, const ItemSpriteData& sprite, PictureSlot slot, engine::Text* label, Color tint) {
    if (image) {
        image->SetSprite(ItemPictures::For(sprite, slot));
        image->preserveAspect = true;
        image->SetColor(tint);
    }
    // Cleared even when there is no image to show the picture.
    if (label) label->SetText("");
}

}  // namespace game
