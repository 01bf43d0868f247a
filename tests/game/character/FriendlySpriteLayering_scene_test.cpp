// The layered body's rules without drawing: what a redraw keeps, which looks each kind of member
// shows, hand places, helmet and suit rules, glove colours, previews, random looks, the dimming
// and the hit flash's timing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Canvas.h"
#include "game/caddies/CaddieObject.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/character/FriendlySpriteLayeringBuilder.h"
#include "game/items/BodyPartShapes.h"
#include "game/items/Item.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerObject.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

// Pure channel values are used so that a colour read from hex text can be compared exactly.
const engine::Color kRed(1, 0, 0, 1);
const engine::Color kGreen(0, 1, 0, 1);

// The vector owns the item and the caller gets a plain pointer. That pointer stays good when the
// vector grows, since only the unique_ptr moves and not the item. The default drop location makes
// it a real look, while passing NONE makes it an empty slot's item.
template <class T> T* Add(std::vector<std::unique_ptr<EquippableItems>>& owned, ItemType type, const char* id,
                          CourseDropLocation where = CourseDropLocation::ROLLING_GREENS) {
    auto item = std::make_unique<T>();
    item->id = id;
    item->TypeOfItem = type;
    item->CourseDropLocation = where;
    // The pointer is taken before the move, because item is null afterwards.
    T* raw = item.get();
    owned.push_back(std::move(item));
    return raw;
}

// The cast is not checked, so this may only be used on parts that have a RectTransform.
engine::Vector2 Anchored(const engine::Component* c) { return static_cast<engine::RectTransform*>(c->transform())->anchoredPosition(); }
// This reads the object's own switch and ignores its parents. A hair image under a switched-off
// mask would still count as shown, so the mask has to be checked separately.
bool Shown(const engine::Component* c) { return c->gameObject()->activeSelf(); }

// The items are made in SetUp but nothing is drawn, so a test can change the gear first and then
// call InitFriendlyBody or one of the setters. The player and the body hold plain pointers into
// items, which keeps the gear alive.
class FriendlySpriteLayeringScene : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        body = FriendlySpriteLayeringBuilder::Build(canvas);
        sword = Add<Weapons>(items, ItemType::SWORD, "sword");
        otherSword = Add<Weapons>(items, ItemType::SWORD, "sword2");
        helmet = Add<Helmet>(items, ItemType::HELMET, "helmet");
        armour = Add<BodyArmor>(items, ItemType::BODY_ARMOR, "armour");
        suit = Add<BodyArmor>(items, ItemType::BODY_ARMOR, "suit");
        // The flag alone separates the suit from plain armour. Both have the same item type.
        suit->isBodySuit = true;
        gloves = Add<Gloves>(items, ItemType::GLOVES, "gloves");
        gloves->GlovesColor = kGreen;
        BodyPartShapes::FillMissingParts(player);
        player.EntityWeapon = sword;
        player.Helmet = helmet;
        player.BodyArmor = armour;
        player.Gloves = gloves;
    }

    FriendlySpriteLayering* body = nullptr;
    std::vector<std::unique_ptr<EquippableItems>> items;
    Weapons *sword = nullptr, *otherSword = nullptr;
    Helmet* helmet = nullptr;
    BodyArmor *armour = nullptr, *suit = nullptr;
    Gloves* gloves = nullptr;
    PlayerObject player;
};

TEST_F(FriendlySpriteLayeringScene, RedrawKeepsTheBodyAndCosmeticsShowOnlyWhenAskedAndOnlyOnThePlayer) {
    player.SkinColor = kRed;
    player.HairObject = &BodyPartShapes::Shared().hair[2];
    body->InitFriendlyBody(&player, false, false, false);
    // A result of 0 means that the sprite id starts with this text. The closing slash matters,
    // since without it the id of sword2 would match as well.
    EXPECT_EQ(body->WeaponAnchor->sprite()->id.find("look/sword/"), 0u);

    // A redraw takes new looks but leaves colour and hair shape as they were.
    player.SkinColor = kGreen;
    player.HairObject = &BodyPartShapes::Shared().hair[0];
    player.WeaponCosmetic = otherSword;
    // The second argument marks a redraw of the same member and the third allows cosmetic
    // overrides, which are still off here.
    body->InitFriendlyBody(&player, true, false, false);
    EXPECT_EQ(body->HeadImage->color(), kRed);
    EXPECT_EQ(body->HairImage->sprite(), BodyPartShapes::Shared().hair[2].ObjectSprite);
    EXPECT_EQ(body->WeaponAnchor->sprite()->id.find("look/sword/"), 0u) << "overrides are ignored without the flag";
    // The remembered look and the drawn look can differ: the override is stored although the own
    // sword is on show.
    EXPECT_EQ(body->tempCosmeticWeapon, otherSword) << "but remembered as the current look";
    body->InitFriendlyBody(&player, true, true, false);
    EXPECT_EQ(body->WeaponAnchor->sprite()->id.find("look/sword2/"), 0u);

    // A caddie is drawn in its own gear whatever the flags.
    CaddieObject caddie;
    BodyPartShapes::FillMissingParts(caddie);
    caddie.EntityWeapon = sword;
    caddie.Helmet = helmet;
    caddie.BodyArmor = armour;
    caddie.Gloves = gloves;
    body->InitFriendlyBody(&caddie, false, true, false);
    // The weapon drawn last was sword2, so seeing the first sword again shows that the caddie's
    // own gear was used.
    EXPECT_EQ(body->WeaponAnchor->sprite()->id.find("look/sword/"), 0u);
}

TEST_F(FriendlySpriteLayeringScene, HandsFollowTheWeaponOrFallBackToTheirRestPlaces) {
    body->InitFriendlyBody(&player, false, false, false);
    // The first sword sets no hand offsets, so the hands stay at their rest places.
    EXPECT_EQ(Anchored(body->LeftHandImage), engine::Vector2(-70, -111));
    EXPECT_EQ(Anchored(body->RightHandImage), engine::Vector2(90, -111));
    otherSword->LeftHandOffset = {10, 20};
    otherSword->RightHandOffset = {30, 40};
    otherSword->zRotation = 25.0f;
    // The setter works on a body that is already drawn, and it places both hands and turns the
    // weapon in the same call.
    body->SetWeaponCosmetic(otherSword);
    EXPECT_EQ(Anchored(body->LeftHandImage), engine::Vector2(10, 20));
    EXPECT_EQ(Anchored(body->RightHandImage), engine::Vector2(30, 40));
    EXPECT_NEAR(body->WeaponAnchor->transform()->localEulerAngles().z, 25.0f, 0.01f);
    body->HideWeapon();
    EXPECT_FALSE(Shown(body->WeaponAnchor));
    // The offset of the hidden weapon must not linger, so the hand returns from (30, 40) to its
    // rest place.
    EXPECT_EQ(Anchored(body->RightHandImage), engine::Vector2(90, -111));
}

TEST_F(FriendlySpriteLayeringScene, HelmetAndSuitDecideWhatHairAndBeardShow) {
    // Both flags are off, so the helmet hides hair and beard. The window is still set up, as the
    // checks on the mask show.
    helmet->shouldKeepHair = false;
    helmet->shouldKeepBeard = false;
    helmet->HairMaskOffset = {0, 15};
    helmet->HairMaskSizeDelta = {200, 100};
    body->InitFriendlyBody(&player, false, false, false);
    EXPECT_FALSE(Shown(body->HairImage));
    EXPECT_FALSE(Shown(body->BeardImage));
    EXPECT_TRUE(body->HairMask->enabled());
    EXPECT_EQ(Anchored(body->HairMask), engine::Vector2(0, 15)) << "the window moves";
    // The hair is a child of the mask, so moving the window would carry the hair along unless it
    // is moved back. The next test covers that.
    EXPECT_EQ(body->HairImage->transform()->parent(), body->HairMask->transform());
    body->HideHelmet();
    EXPECT_TRUE(Shown(body->HairImage) && Shown(body->BeardImage) && Shown(body->HairMask));
    // Only the clipping is switched off. The mask's object has to stay active, as the hair hangs
    // below it.
    EXPECT_FALSE(body->HairMask->enabled()) << "clipping off without a helmet";

    // A suit hides helmet, hair and beard even under a helmet that keeps hair; previewing a helmet
    // while the suit is remembered leaves the helmet hidden.
    helmet->shouldKeepHair = true;
    helmet->shouldKeepBeard = true;
    // SetTempCosmetic picks the slot from the item itself. Suit and plain armour are drawn by
    // separate anchors, so showing one has to hide the other.
    body->SetTempCosmetic(suit);
    EXPECT_TRUE(Shown(body->BodyArmorSuitAnchor));
    EXPECT_FALSE(Shown(body->BodyArmorAnchor));
    body->SetTempCosmetic(helmet);
    // The helmet is remembered but not shown, because the suit remembered from the call before
    // still rules the head.
    EXPECT_FALSE(Shown(body->HelmetAnchor));
    EXPECT_FALSE(Shown(body->HairImage));
    EXPECT_FALSE(Shown(body->BeardImage));
    // Back to plain armour: the remembered helmet comes back with the hair it keeps.
    body->SetTempCosmetic(armour);
    // No helmet is passed in this call. It returns only because the earlier preview was kept.
    EXPECT_TRUE(Shown(body->HelmetAnchor) && Shown(body->HairImage) && Shown(body->BodyArmorAnchor));
    EXPECT_FALSE(Shown(body->BodyArmorSuitAnchor));
}

TEST_F(FriendlySpriteLayeringScene, HairWindowMovesWithoutMovingTheHair) {
    body->InitFriendlyBody(&player, false, false, false);
    body->HideHelmet();
    // World positions are compared, because a position relative to the mask has to change when the
    // mask moves. If the window goes down by 40, the hair must go up by 40 inside it to stay in
    // place.
    engine::Vector3 before = body->HairImage->transform()->position();
    helmet->shouldKeepHair = true;
    helmet->HairMaskOffset = {0, -40};
    helmet->HairMaskSizeDelta = {100, 50};
    body->SetHelmetCosmetic(helmet);
    engine::Vector3 after = body->HairImage->transform()->position();
    EXPECT_NEAR(after.x, before.x, 0.01f);
    EXPECT_NEAR(after.y, before.y, 0.01f);
}

TEST_F(FriendlySpriteLayeringScene, GlovesTakeTheirColourUnlessAnimatedAndBareHandsShowNone) {
    // The glove setter needs no earlier InitFriendlyBody, so the body is used just as it was
    // built.
    body->SetGlovesCosmetic(gloves);
    EXPECT_EQ(body->LeftGloveAnchor->color(), kGreen);
    EXPECT_EQ(body->RightGloveAnchor->color(), kGreen);
    EXPECT_FALSE(body->LeftGloveAnimation->enabled());
    // Naming an animation changes how the gloves are coloured. White leaves the pictures' own
    // colours as they are, where the glove colour would tint them.
    gloves->EquipmentAnimation = "GlovesShine";
    body->SetGlovesCosmetic(gloves);
    EXPECT_EQ(body->LeftGloveAnchor->color(), engine::Color::white());
    EXPECT_TRUE(body->LeftGloveAnimation->enabled() && body->RightGloveAnimation->enabled());
    Gloves* bare = Add<Gloves>(items, ItemType::GLOVES, "empty_gloves", CourseDropLocation::NONE);
    body->SetGlovesCosmetic(bare);
    // Gloves with no drop location stand for bare hands, and they are made transparent.
    EXPECT_EQ(body->LeftGloveAnchor->color().a, 0.0f);
}

TEST_F(FriendlySpriteLayeringScene, PreviewsRecolourTheirPartsAndUnknownLooksChangeNothing) {
    // Red brows are set first, so the green found after the hair preview can only come from that
    // preview.
    player.EyebrowsColor = kRed;
    body->InitFriendlyBody(&player, false, false, false);
    EXPECT_EQ(body->EyebrowsImage->color(), kRed) << "drawing colours the brows with their own colour";
    // The text is red, green, blue and alpha in pairs of hex digits, so 00FF00FF is opaque green.
    body->SetCosmeticPreviewColor(CosmeticBodyParts::HAIR, std::string("00FF00FF"));
    EXPECT_EQ(body->HairImage->color(), kGreen);
    EXPECT_EQ(body->EyebrowsImage->color(), kGreen) << "a hair preview takes the brows along";
    body->SetCosmeticPreviewColor(CosmeticBodyParts::SKIN, kRed);
    // One skin preview must reach five images. A skin part left out of it would keep the old
    // colour and show as a patch.
    for (engine::Image* skin : {body->HeadImage, body->LeftHandImage, body->RightHandImage, body->BodyImage, body->EyelidsImage})
        EXPECT_EQ(skin->color(), kRed) << skin->name();
    body->SetCosmeticAsset(CosmeticBodyParts::BEARD, &BodyPartShapes::Shared().beard[1]);
    EXPECT_EQ(body->BeardImage->sprite(), BodyPartShapes::Shared().beard[1].ObjectSprite);

    Ring* ring = Add<Ring>(items, ItemType::RING, "ring");
    // The remembered weapon and the drawn sprite are both noted, since a look that fits no part
    // must leave either unchanged.
    EquippableItems* weaponBefore = body->tempCosmeticWeapon;
    engine::SpriteRef shownBefore = body->WeaponAnchor->sprite();
    body->SetTempCosmetic(ring);
    EXPECT_EQ(body->tempCosmeticWeapon, weaponBefore);
    EXPECT_EQ(body->WeaponAnchor->sprite(), shownBefore);
}

TEST_F(FriendlySpriteLayeringScene, RandomLooksSkipEmptySlots) {
    ItemReferenceManager* catalogue = ItemReferenceManager::Instance();
    // The table is indexed by rarity and then by type. Replacing it with nine blank entries leaves
    // only the looks added below to choose from.
    catalogue->AllGameItemsByRarityThenType.assign(9, ItemManagerObject{});
    // Five kinds of weapon but a single look each for helmet, armour and gloves are offered, so
    // only the weapon is a real choice.
    for (auto type : {ItemType::SWORD, ItemType::STAFF, ItemType::BOW, ItemType::LANCE, ItemType::HAMMER, ItemType::HELMET,
                      ItemType::BODY_ARMOR, ItemType::GLOVES}) {
        EquippableItems* look = Add<EquippableItems>(items, type, "cosmetic");
        look->Rarity = Rarities::COSMETIC;
        catalogue->AllGameItemsByRarityThenType[static_cast<size_t>(Rarities::COSMETIC)]
            .ItemTypes[static_cast<size_t>(type)].ItemList.push_back(look);
    }
    // A helmet look is on offer in the table, so the null checked below comes from the empty slot
    // and not from a lack of choice.
    player.Helmet = Add<Helmet>(items, ItemType::HELMET, "empty_helmet", CourseDropLocation::NONE);
    body->RandomizeCosmetics(&player);
    ASSERT_TRUE(player.WeaponCosmetic);
    // Which weapon kind comes up is random, so only the lower bound of its type is checked.
    EXPECT_GE(static_cast<int>(player.WeaponCosmetic->TypeOfItem), 7);
    EXPECT_EQ(player.HelmetCosmetic, nullptr) << "an empty slot is left alone";
    ASSERT_TRUE(player.BodyArmorCosmetic && player.GlovesCosmetic);
    EXPECT_EQ(player.BodyArmorCosmetic->TypeOfItem, ItemType::BODY_ARMOR);
    EXPECT_EQ(player.BallCosmetic, nullptr);
}

TEST_F(FriendlySpriteLayeringScene, DimmingAndTheHitFlashScaledByBattleSpeed) {
    body->ToggleColors(false);
    EXPECT_FLOAT_EQ(body->cg->alpha, 0.375f);
    body->HideCompletely(true);
    EXPECT_FLOAT_EQ(body->cg->alpha, 0.0f);
    body->HideCompletely(false);
    // Showing the body again gives full alpha, not the dimmed 0.375 it had before it was hidden.
    EXPECT_FLOAT_EQ(body->cg->alpha, 1.0f);

    // The speed is set before the flash starts, so its legs are timed with it.
    XPGoldDropBoostManager::Instance()->currentBattleSpeedMultiplier = 0.75f;
    body->SetShaderBodyColors(kRed);
    // The tint is read from the material on each call, so the same lambda can follow the flash
    // over time. Its w part rises and falls with the strength.
    auto tint = [&] { return body->newInstanceMaterial->GetVector("_TintColor"); };
    // Each leg takes 0.075 s: there and back twice, so the tint is back at rest after 0.3 s.
    StepFrames(3, 0.025f);
    EXPECT_GT(tint().w, 0.9f) << "at the end of the first leg";
    // Nine more frames bring the total to 0.3 s, the end of the fourth leg. The two after them
    // leave room for rounding in the summed frame times.
    StepFrames(9, 0.025f);
    StepFrames(2, 0.025f);
    EXPECT_NEAR(tint().w, 0.0f, 0.01f);
    // With one shared material, a single tint change colours the parts that use it together. The
    // suit's anchor has another material and so stays out of it.
    EXPECT_EQ(body->HeadImage->material, body->newInstanceMaterial) << "the body shares one material";
    EXPECT_NE(body->BodyArmorSuitAnchor->material, body->newInstanceMaterial);
}

}  // namespace
