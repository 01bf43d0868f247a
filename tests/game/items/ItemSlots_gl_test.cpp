// A row of item slots drawn for real: each slot's frame and background in its rarity's colours,
// the item's own colour in the picture, green level pips up to the level, the count where it
// shows. Writes item_slots.png to the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameColors.h"
#include "game/items/ui/DisplayItemInfo.h"
#include "game/items/ui/ItemSlotBuilder.h"
#include "tests/game/items/ItemTestCatalogue.h"
#include "tests/support/gl/GlTest.h"

using namespace game;

namespace {

constexpr int kWidth = 480, kHeight = 200;
constexpr float kSpacing = 150.0f;

// Colours above 1 (the glowing outlines) are drawn at full strength.
bool Near(engine::Color a, engine::Color b, float tol = 0.03f) {
    b = engine::Color(std::min(b.r, 1.0f), std::min(b.g, 1.0f), std::min(b.b, 1.0f), 1.0f);
    return std::fabs(a.r - b.r) < tol && std::fabs(a.g - b.g) < tol && std::fabs(a.b - b.b) < tol;
}

class ItemSlotsGl : public testing_support::GlTest {
protected:
    ItemSlotsGl() : GlTest(kWidth, kHeight) {}
};

TEST_F(ItemSlotsGl, SlotsShowRarityColoursPicturesAndPips) {
    itemtest::TestCatalogue catalogue;
    catalogue.Install();
    item_slot::Register();
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->clearFlags = engine::CameraClearFlags::SolidColor;
    cam->backgroundColor = engine::Color(0, 0, 0, 1);
    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();

    struct Shown {
        Item* item;
        engine::Color color;
        int level;
        int64_t count;
    };
    const Shown shown[] = {{catalogue.sword, engine::Color(0.9f, 0.9f, 0.2f, 1), 0, 1},
                           {catalogue.helmet, engine::Color(0.2f, 0.9f, 0.9f, 1), 1, 12},
                           {catalogue.legendarySword, engine::Color(0.9f, 0.3f, 0.9f, 1), 3, 1}};
    for (int i = 0; i < 3; ++i) {
        shown[i].item->ItemSprite = {"slot", shown[i].color, "IT"};
        engine::GameObject* go = engine::Templates::Instantiate(item_slot::TEMPLATE, canvas);
        static_cast<engine::RectTransform*>(go->transform())->SetAnchoredPosition({(i - 1) * kSpacing, 0});
        go->GetComponent<DisplayItemInfo>()->SetNewItemInfo(shown[i].item, shown[i].level, shown[i].count, false, 0);
    }
    Step();
    engine::Texture2D px(1, 1);
    ASSERT_TRUE(engine::Renderer::Instance().ReadScreen(px));
    EXPECT_TRUE(engine::Renderer::Instance().CaptureScreenshot("item_slots.png"));

    for (int i = 0; i < 3; ++i) {
        const int cx = kWidth / 2 + static_cast<int>((i - 1) * kSpacing);
        const int cy = kHeight / 2;
        const size_t rarity = static_cast<size_t>(shown[i].item->Rarity);
        EXPECT_TRUE(Near(px.GetPixel(cx - 57, cy), GameColors::RARITY_OUTLINES()[rarity])) << "frame of slot " << i;
        EXPECT_TRUE(Near(px.GetPixel(cx - 48, cy + 10), GameColors::RARITY_BACKGROUNDS()[rarity])) << "background of slot " << i;
        EXPECT_FALSE(Near(px.GetPixel(cx, cy), GameColors::RARITY_BACKGROUNDS()[rarity])) << "picture of slot " << i;
        // Pips sit along the bottom left: as many as the rarity allows, green up to the level.
        const int pips = std::min(static_cast<int>(rarity), DisplayItemInfo::LEVEL_PIP_COUNT);
        for (int k = 0; k < DisplayItemInfo::LEVEL_PIP_COUNT; ++k) {
            const engine::Color c = px.GetPixel(cx - 60 + 8 + 6 + k * 16, cy - 60 + 8 + 6);
            if (k >= pips)
                EXPECT_TRUE(Near(c, GameColors::RARITY_BACKGROUNDS()[rarity]) || Near(c, shown[i].color)) << i << " pip " << k;
            else
                EXPECT_TRUE(Near(c, k < shown[i].level ? DisplayItemInfo::PIP_FILLED : DisplayItemInfo::PIP_EMPTY)) << i << " pip " << k;
        }
    }
    // The count "12" is drawn in white at the bottom right of the second slot only.
    auto whiteIn = [&](int cx) {
        int white = 0;
        for (int y = kHeight / 2 - 54; y < kHeight / 2 - 24; ++y)
            for (int x = cx + 5; x < cx + 54; ++x) white += Near(px.GetPixel(x, y), engine::Color(1, 1, 1, 1), 0.1f) ? 1 : 0;
        return white;
    };
    EXPECT_GT(whiteIn(kWidth / 2), 10);
    EXPECT_EQ(whiteIn(kWidth / 2 - static_cast<int>(kSpacing)), 0);
}

}  // namespace
