// The layered body drawn for real: a player in helmet, armour, gloves and a sword, checked from the
// pixels read back (each layer's colour where it should show, the hair through the helmet's
// window), then in a full-body suit that hides helmet and hair. The PNGs land beside the program.
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/character/FriendlySpriteLayeringBuilder.h"
#include "game/items/BodyPartShapes.h"
#include "game/items/Item.h"
#include "game/items/PlayerObject.h"
#include "tests/support/gl/GlTest.h"

using namespace game;

namespace {

// The window size is also the range of the probes: each point below is an offset in pixels from
// the body's centre and has to stay inside it.
constexpr int kWidth = 400;
constexpr int kHeight = 520;
// The background and the layer colours differ from one another by more than the tolerance of Near
// in at least one channel, so a probe cannot take one for another.
const engine::Color kClear(0.0f, 0.0f, 1.0f, 1.0f);
const engine::Color kSkin(0.85f, 0.62f, 0.45f, 1.0f);
const engine::Color kHair(0.9f, 0.1f, 0.1f, 1.0f);
const engine::Color kHelmet(0.1f, 0.8f, 0.2f, 1.0f);
const engine::Color kArmour(0.9f, 0.8f, 0.1f, 1.0f);
const engine::Color kSword(0.2f, 0.9f, 0.9f, 1.0f);
const engine::Color kGloves(0.6f, 0.1f, 0.7f, 1.0f);
const engine::Color kSuit(0.95f, 0.5f, 0.0f, 1.0f);

// Alpha is left out of the comparison. The default of 0.05 allows about 12 steps of 255 in each
// channel.
bool Near(engine::Color a, engine::Color b, float tol = 0.05f) {
    return std::fabs(a.r - b.r) < tol && std::fabs(a.g - b.g) < tol && std::fabs(a.b - b.b) < tol;
}

// The caller owns the item. It is given a real drop location because NONE is how an empty slot's
// item is marked.
template <class T> std::unique_ptr<T> Worn(ItemType type, engine::Color color, engine::Vector2 at, const char* id) {
    auto item = std::make_unique<T>();
    item->id = id;
    item->TypeOfItem = type;
    item->CourseDropLocation = CourseDropLocation::ROLLING_GREENS;
    item->ItemSprite.color = color;
    item->ItemSpriteOffset = at;
    return item;
}

// SetUp builds a camera, a canvas, the body and a dressed player, but draws nothing. Each test
// calls InitFriendlyBody, takes a Shot and probes the pixels with At. The player only points at
// the gear, which the fixture owns.
class FriendlySpriteLayeringGl : public testing_support::GlTest {
protected:
    FriendlySpriteLayeringGl() : GlTest(kWidth, kHeight) {}
    void SetUp() override {
        GlTest::SetUp();
        // A fatal failure in the base SetUp leaves only that function, so it has to be checked
        // here before any objects are made.
        if (HasFatalFailure()) return;
        auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        cam->gameObject()->SetTag("MainCamera");
        cam->clearFlags = engine::CameraClearFlags::SolidColor;
        cam->backgroundColor = kClear;
        engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        body = FriendlySpriteLayeringBuilder::Build(canvas);

        sword = Worn<Weapons>(ItemType::SWORD, kSword, {112, -70}, "gl_sword");
        helmet = Worn<Helmet>(ItemType::HELMET, kHelmet, {0, 118}, "gl_helmet");
        // Keeping the hair and giving it a window is what lets the probe below the brim find hair
        // colour while the helmet is on.
        helmet->shouldKeepHair = true;
        helmet->shouldKeepBeard = true;
        helmet->HairMaskOffset = {0, 15};
        helmet->HairMaskSizeDelta = {260, 150};
        armour = Worn<BodyArmor>(ItemType::BODY_ARMOR, kArmour, {0, -88}, "gl_armour");
        gloves = Worn<Gloves>(ItemType::GLOVES, kGloves, {}, "gl_gloves");
        gloves->GlovesColor = kGloves;
        suit = Worn<BodyArmor>(ItemType::BODY_ARMOR, kSuit, {0, -20}, "gl_suit");
        suit->isBodySuit = true;

        // The missing shapes are filled in first, so the hair and colours assigned after it stand
        // whatever it chose.
        BodyPartShapes::FillMissingParts(player);
        player.HairObject = &BodyPartShapes::Shared().hair[1];  // long hair, which shows below the brim
        player.SkinColor = kSkin;
        player.HairColor = kHair;
        player.EyebrowsColor = kHair;
        // The mouth is made fully transparent, so it adds no colour of its own to the face.
        player.MouthColor = engine::Color(0, 0, 0, 0);
        player.EntityWeapon = sword.get();
        player.Helmet = helmet.get();
        player.BodyArmor = armour.get();
        player.Gloves = gloves.get();
    }

    // A step draws the frame before it is captured. EXPECT is used because the ASSERT macros
    // cannot be used in a function that returns a value.
    engine::Texture2D Shot(const std::string& name) {
        Step();
        std::filesystem::path file = std::filesystem::canonical("/proc/self/exe").parent_path() / (name + ".png");
        EXPECT_TRUE(engine::Renderer::Instance().CaptureScreenshot(file.string()));
        engine::Texture2D pixels(1, 1);
        EXPECT_TRUE(engine::Renderer::Instance().ReadScreen(pixels));
        return pixels;
    }

    // The pixel at a point given relative to the body's centre, in canvas units (one a pixel here).
    engine::Color At(const engine::Texture2D& px, float x, float y) const {
        // The offset is added to the body's centre and cut to whole pixels. With a centre of (200,
        // 260), the cheek at (-45, 35) reads pixel (155, 295).
        engine::Vector3 c = body->rootRect->worldCenter();
        return px.GetPixel(static_cast<int>(c.x + x), static_cast<int>(c.y + y));
    }

    FriendlySpriteLayering* body = nullptr;
    PlayerObject player;
    std::unique_ptr<Weapons> sword;
    std::unique_ptr<Helmet> helmet;
    std::unique_ptr<BodyArmor> armour, suit;
    std::unique_ptr<Gloves> gloves;
};

TEST_F(FriendlySpriteLayeringGl, EquippedPlayerShowsEveryLayerInItsPlaceAndColour) {
    body->InitFriendlyBody(&player, false, false, false);
    engine::Texture2D px = Shot("friendly_body_equipped");
    // Each point lies where one layer should be on top, so a wrong order, place or colour shows up
    // as a named probe.
    struct Probe {
        const char* what;
        float x, y;
        engine::Color want;
    } probes[] = {
        {"outside the body", -190, 240, kClear},
        {"cheek", -45, 35, kSkin},
        {"helmet dome", 0, 150, kHelmet},
        {"hair below the brim", -73, 20, kHair},
        {"armour on the torso", 0, -60, kArmour},
        {"underwear below the armour", 0, -163, engine::Color(0.22f, 0.27f, 0.45f, 1.0f)},
        {"sword blade", 112, -20, kSword},
        {"right glove over the hand", 90, -111, kGloves},
        {"left glove over the hand", -70, -111, kGloves},
    };
    // EXPECT lets the loop go on, so one run reports every probe that is off, with the colour it
    // read.
    for (const Probe& p : probes) {
        engine::Color c = At(px, p.x, p.y);
        EXPECT_TRUE(Near(c, p.want)) << p.what << ": " << c.r << " " << c.g << " " << c.b;
    }
}

TEST_F(FriendlySpriteLayeringGl, FullBodySuitHidesHelmetAndHairAndHideWeaponLeavesBareHands) {
    // The helmet is still on the player. Only the armour changes, so what vanishes below is hidden
    // by the suit's own rule.
    player.BodyArmor = suit.get();
    body->InitFriendlyBody(&player, false, false, false);
    engine::Texture2D px = Shot("friendly_body_suit");
    EXPECT_TRUE(Near(At(px, 0, 160), kClear)) << "no helmet above the suit";
    EXPECT_TRUE(Near(At(px, 0, 60), kSuit)) << "the suit covers the head";
    // The same point showed hair in the test above.
    EXPECT_TRUE(Near(At(px, -73, 20), kSuit)) << "no hair over the suit";

    player.BodyArmor = armour.get();
    // Gloves may be null, which leaves the hands bare.
    player.Gloves = nullptr;
    body->InitFriendlyBody(&player, false, false, false);
    // HideWeapon comes after InitFriendlyBody, because drawing the player would put the weapon
    // back.
    body->HideWeapon();
    px = Shot("friendly_body_unarmed");
    EXPECT_TRUE(Near(At(px, 112, -20), kClear)) << "the sword is gone";
    EXPECT_TRUE(Near(At(px, 0, 160), kClear)) << "HideWeapon takes the helmet too";
    // The helmet sat over this spot, so finding hair here shows that the window no longer cuts it.
    EXPECT_TRUE(Near(At(px, 0, 110), kHair)) << "the hair shows whole without the helmet";
}

}  // namespace
