// The cart picture (pieces, seats, masks, the seated party) and the 3D ball preview (dressing by
// rarity, particles, the scrolling texture).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Mask.h"
#include "game/caddies/CaddieObject.h"
#include "game/character/BallCosmeticPreviewMovement.h"
#include "game/character/FriendlySpriteLayeringBuilder.h"
#include "game/character/PreviewCartCosmetics.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/PlayerObject.h"
#include "game/ui/SceneWidgets.h"
#include "tests/game/items/ItemTestCatalogue.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

// Builds a look with one piece per pair, where the first flag makes the piece a seat and the
// second makes it a mask. With maskableLast the list must hold at least one pair, because the flag
// goes on the last piece.
CosmeticCartData Look(std::vector<std::pair<bool, bool>> seatAndMask, bool maskableLast = false) {
    CosmeticCartData d;
    for (auto [seat, mask] : seatAndMask) {
        CosmeticCartPieces p;
        p.isSeat = seat;
        p.isMask = mask;
        d.CartPieces.push_back(p);
    }
    if (maskableLast) d.CartPieces.back().isMaskable = true;
    // The four offsets are 10, 20, 30 and 40, one distinct x per body, so a test can tell from a
    // position which entry was used.
    for (size_t k = 0; k < 4; ++k) d.PlayerSeatingOffset[k] = {10.0f * static_cast<float>(k + 1), 0};
    return d;
}

// Scene for the cart tests: a canvas holding the preview cart, the panel its pieces hang from, and
// four bodies. Nothing is shown until a test hands the cart a look or a party.
class CartPicture : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        catalogue.Install();
        engine::GameObject::Create("Player Data")->AddComponent<PlayerInventoryManager>();
        engine::GameObject* root = scene_widgets::OverlayCanvas("Canvas");
        cart = root->AddComponent<PreviewCartCosmetics>();
        // Tests that need the bodies seated switch this off themselves before setting a look.
        cart->isPreview = true;  // no set-up from the scene's player
        cart->CartObjectSpawnPosition = scene_widgets::Panel("Pieces", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // The bodies go into the vector and the cart's array in the same order, so bodies[k] in a
        // test is the cart's slot k.
        for (int k = 0; k < 4; ++k) {
            bodies.push_back(FriendlySpriteLayeringBuilder::Build(root, "Body " + std::to_string(k)));
            cart->cartCaddieFsl[static_cast<size_t>(k)] = bodies.back();
        }
    }
    // Reads the piece's own active flag, so a hidden parent would not change the answer. The index
    // must be below the number of images made so far.
    bool Shown(size_t i) { return cart->CartCosmeticImages[i]->gameObject()->activeSelf(); }
    itemtest::TestCatalogue catalogue;
    PreviewCartCosmetics* cart = nullptr;
    std::vector<FriendlySpriteLayering*> bodies;
};

// Going from four pieces to two must leave four images in the list, with 0 and 1 shown and 2 and 3
// switched off. Later looks can then reuse the spare ones.
TEST_F(CartPicture, ASmallerLookHidesTheSparePiecesAndKeepsThem) {
    cart->SetNewPreviewCartData(Look({{false, false}, {true, false}, {true, false}, {false, false}}));
    ASSERT_EQ(cart->CartCosmeticImages.size(), 4u);
    cart->SetNewPreviewCartData(Look({{true, false}, {true, false}}));
    EXPECT_EQ(cart->CartCosmeticImages.size(), 4u);
    EXPECT_TRUE(Shown(0) && Shown(1));
    EXPECT_FALSE(Shown(2) || Shown(3));
}

// With three seats, bodies 0 and 1 share the last one, bodies 2 and 3 share the first, and the
// middle seat stays empty.
TEST_F(CartPicture, TheLastSeatTakesThePlayerAndFirstCaddieAndAPreviewSeatsNobody) {
    const engine::Transform* home = bodies[0]->transform()->parent();
    cart->SetNewPreviewCartData(Look({{true, false}, {true, false}, {true, false}}));
    EXPECT_EQ(bodies[0]->transform()->parent(), home) << "a cart-only preview never moves the bodies";

    // The same look is set again with only the flag changed, so any move of the bodies comes from
    // leaving preview mode.
    cart->isPreview = false;
    cart->SetNewPreviewCartData(Look({{true, false}, {true, false}, {true, false}}));
    engine::Transform* first = cart->CartCosmeticImages[0]->transform();
    engine::Transform* third = cart->CartCosmeticImages[2]->transform();
    EXPECT_EQ(bodies[0]->transform()->parent(), third);
    EXPECT_EQ(bodies[1]->transform()->parent(), third);
    EXPECT_EQ(bodies[2]->transform()->parent(), first);
    EXPECT_EQ(bodies[3]->transform()->parent(), first);
    // Body 2 takes seating offset 2, which Look set to 30, measured from the seat that is now its
    // parent.
    EXPECT_FLOAT_EQ(bodies[2]->rootRect->anchoredPosition().x, 30.0f);
}

// A cart with nothing but an id still has to yield a look that spreads the whole party out.
TEST_F(CartPicture, ACartWithoutDesignerPiecesSeatsFourSideBySide) {
    GolfCart plain;
    plain.id = "plain_cart";
    cart->isPreview = false;
    cart->SetNewPreviewCartData(PreviewCartCosmetics::LookOf(&plain));
    // Closer than about half a body, one figure stands over the other.
    const float apart = FriendlySpriteLayeringBuilder::BODY_WIDTH / 2;
    // The inner loop starts after a, so the six distinct pairs are each compared once and no body
    // is compared with itself.
    for (size_t a = 0; a < bodies.size(); ++a)
        for (size_t b = a + 1; b < bodies.size(); ++b) {
            // World positions are used because the bodies may sit under different seats, where
            // anchored positions would have different origins.
            const float dx = bodies[a]->rootRect->position().x - bodies[b]->rootRect->position().x;
            EXPECT_GE(std::abs(dx), apart) << "bodies " << a << " and " << b;
        }
}

// Piece 0 is the mask and piece 1 the maskable one. Clipping follows the hierarchy, so the test
// looks at the parent of piece 1 as well as at the mask component.
TEST_F(CartPicture, AMaskClipsTheMaskablePiecesAfterItUntilTheNextLook) {
    cart->SetNewPreviewCartData(Look({{false, true}, {false, false}}, true));
    // This pointer is used again after the second look, which works because images are reused
    // between looks and not rebuilt.
    engine::Image* mask = cart->CartCosmeticImages[0].get();
    ASSERT_TRUE(mask->gameObject()->GetComponent<engine::Mask>());
    EXPECT_TRUE(mask->gameObject()->GetComponent<engine::Mask>()->enabled());
    EXPECT_EQ(cart->CartCosmeticImages[1]->transform()->parent(), mask->transform());
    // Neither piece is a mask now. The reused image must have its old mask turned off and piece 1
    // must return to the spawn panel, or the previous look would go on clipping this one.
    cart->SetNewPreviewCartData(Look({{false, false}, {false, false}}));
    EXPECT_FALSE(mask->gameObject()->GetComponent<engine::Mask>()->enabled());
    EXPECT_EQ(cart->CartCosmeticImages[1]->transform()->parent(), cart->CartObjectSpawnPosition->transform());
}

// Empty party slots hide the body of the same index, so two members leave bodies 2 and 3 switched
// off.
TEST_F(CartPicture, APartyOfTwoShowsTwoBodiesAndTheToolNeedsACart) {
    PlayerObject player;
    CaddieObject caddie;
    cart->SetEntirePlayerParty({&player, &caddie, nullptr, nullptr});
    EXPECT_TRUE(bodies[0]->gameObject()->activeSelf());
    EXPECT_TRUE(bodies[1]->gameObject()->activeSelf());
    EXPECT_FALSE(bodies[2]->gameObject()->activeSelf());
    EXPECT_FALSE(bodies[3]->gameObject()->activeSelf());

    // Cart_Setting was never assigned in this test, so the tool has nowhere to write and must log
    // an error.
    cart->OvewriteCosmeticData();
    EXPECT_TRUE(world().log().Contains("Error: Need to assign a cart to set data!"));
}

// A round trip: the cart's look is put on screen, read back from the scene by the tool, and stored
// in the same cart.
TEST_F(CartPicture, TheCaptureToolRecordsPiecesSeatsAndTheMaskedWindow) {
    auto* target = catalogue.Own<GolfCart>();
    cart->Cart_Setting = target;
    // The look is held by value, so it still describes the cart as it was before the capture
    // overwrites the cart's data.
    CosmeticCartData look = PreviewCartCosmetics::LookOf(target);
    cart->isPreview = false;
    cart->SetNewPreviewCartData(look);
    cart->OvewriteCosmeticData();
    const CosmeticCartData& captured = target->CosmeticUpgradeData;
    ASSERT_EQ(captured.CartPieces.size(), look.CartPieces.size());
    int seats = 0, masks = 0, maskable = 0;
    // Each flag adds 0 or 1, so the sums are the number of seats, masks and maskable pieces that
    // survived the capture.
    for (const auto& p : captured.CartPieces) {
        seats += p.isSeat;
        masks += p.isMask;
        maskable += p.isMaskable;
    }
    EXPECT_EQ(seats, 2);
    EXPECT_EQ(masks, 1);
    EXPECT_EQ(maskable, 1);
    EXPECT_TRUE(captured.maskData.maskImg);
}

// Scene for the ball tests: one sphere and one cart driven by the same preview component, which
// shows one or the other. The ball look carries separate static and animated materials, so
// comparing pointers tells which one is in use.
class BallPreview : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        catalogue.Install();
        engine::GameObject* root = engine::GameObject::Create("Preview");
        preview = root->AddComponent<BallCosmeticPreviewMovement>();
        engine::GameObject* ball = engine::CreatePrimitive(engine::PrimitiveType::Sphere, engine::Color::white(), root);
        preview->ball = ball->transform();
        preview->ms = ball->GetComponent<engine::MeshRenderer>();
        // The empty look has a material of its own, the base for the tinted common ball.
        preview->emptyLook.StaticMat = std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Lit"));
        engine::GameObject* cartObj = scene_widgets::OverlayCanvas("Cart");
        cart = cartObj->AddComponent<PreviewCartCosmetics>();
        cart->isPreview = true;
        cart->CartObjectSpawnPosition = cartObj;
        preview->cartCosmetics = cart;
        // Pure red makes the tint easy to recognise later: red 1 and green 0.
        look.CommonColor = {1, 0, 0, 1};
        look.StaticMat = std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Lit"));
        look.AnimatedMat = std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Lit"));
        // Scrolling runs along x alone, so the test needs to watch just that one component.
        look.AnimatedMat->SetFloat("_ScrollXSpeed", 0.6f);
        look.AnimatedMat->SetFloat("_ScrollYSpeed", 0.0f);
        // The preview hides itself once started, until the room shows it.
        world().Step();
        EXPECT_FALSE(root->activeSelf());
        root->SetActive(true);
    }
    itemtest::TestCatalogue catalogue;
    BallCosmeticPreviewMovement* preview = nullptr;
    PreviewCartCosmetics* cart = nullptr;
    BallCosmeticData look;
};

// Walks one preview through legendary ball, cart and common ball in turn, since each step must
// clear what the one before it left behind.
TEST_F(BallPreview, ALegendaryBallScrollsWithoutReachingOneAndACartOrCommonBallClearsIt) {
    preview->SetBallCosmeticData(look, Rarities::LEGENDARY);
    ASSERT_EQ(preview->ballCosmeticRotationData.size(), 1u);
    EXPECT_EQ(preview->ms->sharedMaterials()[0], look.AnimatedMat);
    float last = 0.0f;
    bool wrapped = false;
    // The loop covers 240 / 60 = 4 seconds. At 0.6 per second the offset would reach 2.4 without
    // wrapping, so it has to fall back at least once.
    for (int f = 0; f < 240; ++f) {
        world().Step(1.0f / 60.0f);
        const float x = preview->ballCosmeticRotationData[0].currSpeed.x;
        EXPECT_LT(x, 1.0f);
        // A value lower than the previous frame's means the offset wrapped. The flag stays set
        // once that has been seen.
        wrapped = wrapped || x < last;
        last = x;
    }
    EXPECT_TRUE(wrapped);

    preview->SetCartCosmetics(Look({{true, false}}));
    EXPECT_FALSE(preview->isPreviewingBall);
    EXPECT_FALSE(preview->ball->gameObject()->activeSelf());
    EXPECT_TRUE(cart->gameObject()->activeSelf());
    // Coming from the cart, a common ball must bring the sphere back and leave no scroll entry
    // behind.
    preview->SetBallCosmeticData(look, Rarities::COMMON);
    EXPECT_TRUE(preview->ballCosmeticRotationData.empty());
    EXPECT_TRUE(preview->ball->gameObject()->activeSelf());
    // A tinted copy of the empty ball's material, not the legendary one.
    EXPECT_NE(preview->ms->sharedMaterials()[0], look.AnimatedMat);
    EXPECT_EQ(preview->ms->sharedMaterials()[0]->GetColor("_Color").r, 1.0f);
    EXPECT_EQ(preview->ms->sharedMaterials()[0]->GetColor("_Color").g, 0.0f);
}

TEST_F(BallPreview, ARarityWithoutALookIsLoggedAndLeavesNoMaterial) {
    preview->SetBallCosmeticData(look, Rarities::MYTHIC);
    EXPECT_TRUE(world().log().Contains("Error: Rarity NOT set for ball cosmetic!"));
    // Materials from an earlier look must not linger, so any slot that is left has to be null.
    for (const auto& m : preview->ms->sharedMaterials()) EXPECT_FALSE(m);
}

}  // namespace
