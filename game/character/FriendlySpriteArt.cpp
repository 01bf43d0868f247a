/*
 * Paints the character's pictures in code instead of loading them. Each picture starts as a test
 * that says whether a point lies inside a shape, and body_art::Paint turns that test into a sprite
 * stored under an id. Body parts are painted together on the first call to Shared, while an
 * equipment look is painted when it is first asked for and then served from a map. PaintLook adds
 * the item's colour by rewriting the painted texture in place, so the id passed to Paint must also
 * find that texture in the library.
 */
#include "game/character/FriendlySpriteArt.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "engine/render/TextureLibrary.h"
#include "game/items/BodyPartShapes.h"
#include "game/items/Item.h"

namespace game {

namespace {

// Scales the offset by the radii, so the edge lies at distance 1 and counts as inside. Both radii
// must be non-zero.
bool InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

// The box is centred on the origin, with half sizes hw and hh. Only a point past the corner
// circle's centre on both axes gets the round test. For the torso (60, 75, 22) that centre is (38,
// 53), so the corner point (60, 75) gives 22² + 22² = 968 against 484 and falls outside.
bool InRoundedBox(float x, float y, float hw, float hh, float r) {
    float qx = std::fabs(x) - (hw - r), qy = std::fabs(y) - (hh - r);
    if (qx <= 0.0f || qy <= 0.0f) return std::fabs(x) <= hw && std::fabs(y) <= hh;
    return qx * qx + qy * qy <= r * r;
}

// `inside` is a plain function pointer, so the outline lambdas can't capture anything. It takes
// coordinates measured from the picture's centre.
struct Silhouette {
    int w, h;
    bool (*inside)(float, float);
};

// Each type's outline, sized for the body (head radius 75, torso 120 x 150).
Silhouette SilhouetteOf(ItemType type) {
    switch (type) {
        case ItemType::HELMET:
            // The ellipse tops out at -26 + 74 = 48, half the height of 96, and the cut at -40
            // gives the helmet a flat lower edge.
            return {176, 96, [](float x, float y) { return InEllipse(x, y, 0, -26, 88, 74) && y > -40; }};
        case ItemType::BODY_ARMOR:
            // The second ellipse bites the neck opening out of the top edge, down to y = 50.
            return {140, 132, [](float x, float y) { return InRoundedBox(x, y, 70, 66, 18) && !InEllipse(x, y, 0, 70, 26, 20); }};
        case ItemType::SWORD:
            return {40, 190, [](float x, float y) {
                // The blade ends in a point because its upper limit drops with the distance from
                // the middle: 88 at x = 0, 82 at x = 6.
                return (std::fabs(x) < 7 && y > -50 && y < 88 - std::fabs(x)) || (std::fabs(x) < 20 && std::fabs(y + 56) < 6) ||
                       (std::fabs(x) < 5 && y < -56 && y > -92);
            }};
        case ItemType::STAFF:
            return {44, 200, [](float x, float y) { return (std::fabs(x) < 5 && y < 78) || InEllipse(x, y, 0, 82, 20, 18); }};
        case ItemType::BOW:
            return {70, 190, [](float x, float y) {
                // The bow's limb is the gap between two ellipses, cut to the side right of the
                // string at x = -20.
                bool arc = InEllipse(x, y, -20, 0, 50, 94) && !InEllipse(x, y, -20, 0, 40, 84) && x > -20;
                return arc || std::fabs(x + 20) < 1.5f;
            }};
        case ItemType::LANCE:
            // The tip narrows from a half width of 20 at y = 70 to nothing at y = 110.
            return {40, 220, [](float x, float y) { return (std::fabs(x) < 5 && y < 70) || (y >= 70 && std::fabs(x) < (110 - y) * 0.5f); }};
        case ItemType::HAMMER:
            return {96, 190, [](float x, float y) { return (std::fabs(x) < 6 && y < 60) || (std::fabs(x) < 48 && y > 52 && y < 95); }};
        case ItemType::GLOVES:
            return {40, 40, [](float x, float y) { return InEllipse(x, y, 0, 0, 20, 20); }};
        default:
            return {48, 48, [](float x, float y) { return InEllipse(x, y, 0, 0, 24, 24); }};
    }
}

// A full-body suit covers head and torso alike.
Silhouette SuitSilhouette() {
    return {190, 330, [](float x, float y) { return InRoundedBox(x, y, 95, 165, 60); }};
}

// Returns the sprite still white if its texture can't be found or isn't a Texture2D.
engine::SpriteRef PaintLook(const std::string& id, const Silhouette& s, engine::Color color) {
    // Painted white first so the shape lives beside the other body art, then given its colour.
    engine::SpriteRef white = body_art::Paint(id, s.w, s.h, s.inside);
    const engine::TextureLibrary::Entry* e = engine::TextureLibrary::Find(id);
    auto tex = e ? std::dynamic_pointer_cast<engine::Texture2D>(e->texture) : nullptr;
    if (!tex) return white;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            engine::Color p = tex->GetPixel(x, y);
            // The painted alpha is the shape's mask, so it is multiplied rather than replaced. A
            // colour with alpha 0 makes the whole picture transparent.
            tex->SetPixel(x, y, engine::Color(color.r, color.g, color.b, p.a * color.a));
        }
    tex->Apply();
    return white;
}

}  // namespace

const FriendlyBodyArt& FriendlyBodyArt::Shared() {
    static const FriendlyBodyArt art = [] {
        FriendlyBodyArt a;
        a.head = body_art::Paint("body/head", 150, 150, [](float x, float y) { return InEllipse(x, y, 0, 0, 75, 75); });
        a.body = body_art::Paint("body/torso", 120, 150, [](float x, float y) { return InRoundedBox(x, y, 60, 75, 22); });
        a.hand = body_art::Paint("body/hand", 34, 34, [](float x, float y) { return InEllipse(x, y, 0, 0, 17, 17); });
        // The ellipses are centred on the picture's bottom edge, so just their upper halves show,
        // as two domed lids.
        a.eyelids = body_art::Paint("body/eyelids", 100, 40, [](float x, float y) {
            return InEllipse(x, y, -25, -20, 15, 40) || InEllipse(x, y, 25, -20, 15, 40);
        });
        a.maleBody = body_art::Paint("body/underwear_m", 124, 150, [](float x, float y) { return std::fabs(x) <= 62 && y < -31; });
        a.femaleBody = body_art::Paint("body/underwear_f", 124, 150, [](float x, float y) {
            return std::fabs(x) <= 62 && (y < -31 || (y > 20 && y < 46));
        });
        a.gloves = body_art::Paint("body/gloves", 40, 40, [](float x, float y) { return InEllipse(x, y, 0, 0, 20, 20); });
        return a;
    }();
    body_art::EnsureRegistered();
    return art;
}

engine::SpriteRef EquipmentLookSprite(const EquippableItems& item) {
    // Keyed by what the look shows, so a definition loaded again gets the same picture.
    static std::map<std::string, engine::SpriteRef> looks;
    body_art::EnsureRegistered();
    engine::Color color = item.ItemSprite.color;
    // This comes before the key is built, so the transparent look is cached under its own colour.
    if (item.CourseDropLocation == CourseDropLocation::NONE) color.a = 0.0f;
    const std::string key = "look/" + item.id + "/" + std::to_string(static_cast<int>(item.TypeOfItem)) + "/" + color.ToHexRGBA();
    if (auto it = looks.find(key); it != looks.end()) return it->second;
    auto* armour = dynamic_cast<const BodyArmor*>(&item);
    const Silhouette shape = armour && armour->isBodySuit ? SuitSilhouette() : SilhouetteOf(item.TypeOfItem);
    engine::SpriteRef sprite = PaintLook(key, shape, color);
    looks[key] = sprite;
    return sprite;
}

}  // namespace game
