// The earnings screen of a won battle drawn for real: the XP bar filled to the XP inside the new
// level and the fight's drops in their rarity frames. Writes earnings_screen.png to the build
// folder.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Texture.h"
#include "game/battle/ui/VictoryUITween.h"
#include "game/battle/ui/XPGoldManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/GameColors.h"
#include "game/items/NewDropsEvent.h"
#include "game/progression/PlayerLevelUpPanelScript.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "game/scenes/EarningsScreenBuilder.h"
#include "game/settings/SettingsManager.h"
#include "tests/game/items/ItemTestCatalogue.h"
#include "tests/support/gl/GlTest.h"

using namespace game;

namespace {

// Half the reference resolution: one pixel is two canvas units.
constexpr int kWidth = 540, kHeight = 960;

// Compares the colour channels only, alpha is ignored. The expected colour b is cut to 1.0 first,
// because a pixel read back from the screen cannot be brighter than that while a colour constant
// may be. With the default tolerance a channel of 0.35 accepts anything between 0.31 and 0.39.
bool Near(engine::Color a, engine::Color b, float tol = 0.04f) {
    return std::fabs(a.r - std::min(b.r, 1.0f)) < tol && std::fabs(a.g - std::min(b.g, 1.0f)) < tol &&
           std::fabs(a.b - std::min(b.b, 1.0f)) < tol;
}

class EarningsScreenGl : public testing_support::GlTest {
protected:
    EarningsScreenGl() : GlTest(kWidth, kHeight) {}
};

// Sets up what the screen needs around it, then builds the screen itself and hands back its
// manager. The pointer is not owned by the caller, the object lives in the test's world. With
// stopForLevelUp true a level-up keeps its panel open for the player's choice.
XPGoldManager* BuildScreen(bool stopForLevelUp) {
    testing_support::MakeObjectWith<EventManager>("EventManager");
    XPGoldDropBoostManager::Instance()->currentBattleSpeedMultiplier = 1.0f;
    SettingsManager::Instance()->stopAutoForLevelUp = stopForLevelUp;
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->clearFlags = engine::CameraClearFlags::SolidColor;
    cam->backgroundColor = engine::Color(0, 0, 0, 1);
    XPGoldManager* xp = nullptr;
    // The parent is switched off before the screen is built under it, so the components wake
    // together at SetActive(true) below, when the references between them are already in place.
    engine::GameObject* half = engine::BuildObject([&] {
        auto* go = engine::GameObject::Create("Battle");
        go->SetActive(false);
        xp = earnings_screen::Build(go, nullptr, [] {});
        return go;
    });
    half->SetActive(true);
    return xp;
}

TEST_F(EarningsScreenGl, TheBarShowsTheXPOfTheNewLevelAndTheDropsTheirRarities) {
    itemtest::TestCatalogue catalogue;
    catalogue.Install();
    XPGoldManager* xp = BuildScreen(false);
    // The gain and the drops are sent before DISPLAY_GOLD_XP, so the screen has its numbers and
    // items by the time it is told to show them. The wait that follows gives the bar time to run
    // through the level-ups and come to rest.
    xp->SetCurrentHoleText(4);
    EventManager::TriggerEvent(AllGameEvents::XP_GOLD_GAIN, "40|120");
    NewDropsEvent drops;
    drops.itemsDropped = {catalogue.sword, catalogue.legendarySword};
    EventManager::TriggerEvent(AllGameEvents::ITEMS_GAINED, drops.ToJson());
    EventManager::TriggerEvent(AllGameEvents::DISPLAY_GOLD_XP);
    world().StepSeconds(2.5f);
    ASSERT_EQ(xp->currentLevel, 3);
    // The size given here does not matter: the pixels are read at full screen coordinates
    // afterwards, so ReadScreen has to bring the texture to the size of the screen.
    engine::Texture2D px(1, 1);
    ASSERT_TRUE(engine::Renderer::Instance().ReadScreen(px));
    EXPECT_TRUE(engine::Renderer::Instance().CaptureScreenshot("earnings_screen.png"));

    // The bar spans 760 units centred, 482 units below the panel's top (1550 units up): 15 of 20
    // is filled.
    const int barY = (1550 - 482) / 2;
    // The bar is 380 pixels wide and starts at pixel 80. Filled to 15 of 20 it ends at share 0.75,
    // pixel 365. The samples at 0.7 (pixel 346) and 0.8 (pixel 384) lie close on either side of
    // that edge, so a bar that is off by one XP step of 0.05 either way still passes, a larger
    // error does not.
    const int barLeft = (540 - 380) / 2;
    auto barAt = [&](float share) { return px.GetPixel(barLeft + static_cast<int>(share * 380.0f), barY); };
    const engine::Color fill(0.35f, 0.75f, 1.0f, 1.0f), back(0.15f, 0.15f, 0.2f, 1.0f);
    EXPECT_TRUE(Near(barAt(0.1f), fill));
    EXPECT_TRUE(Near(barAt(0.7f), fill));
    EXPECT_TRUE(Near(barAt(0.8f), back));
    EXPECT_TRUE(Near(barAt(0.95f), back));

    // Two slots in the drop row, the legendary one first, each in its rarity's background.
    auto countNear = [&](engine::Color c, int x0, int x1) {
        // Counts matching pixels in a band 680 to 850 units below the panel's top, which is rows
        // 350 to 434, between the columns x0 and x1 with x1 left out.
        int n = 0;
        for (int y = (1550 - 850) / 2; y < (1550 - 680) / 2; ++y)
            for (int x = x0; x < x1; ++x) n += Near(px.GetPixel(x, y), c) ? 1 : 0;
        return n;
    };
    const auto& backgrounds = GameColors::RARITY_BACKGROUNDS();
    // The row starts at pixel 60, so the left window covers columns 60 to 129 and the right one
    // 128 to 199. The common sword was sent first, so finding the legendary background on the left
    // shows that the row is reordered. Forty pixels out of nearly 6000 are enough, since the
    // item's picture covers part of the background.
    const int rowLeft = (540 - 440) / 2 + 10;
    EXPECT_GT(countNear(backgrounds[static_cast<size_t>(Rarities::LEGENDARY)], rowLeft, rowLeft + 70), 40);
    EXPECT_GT(countNear(backgrounds[static_cast<size_t>(Rarities::COMMON)], rowLeft + 68, rowLeft + 140), 40);
}

TEST_F(EarningsScreenGl, TheTitleRisesThenTheGoldAndXPShowWhileContinueStaysAtHand) {
    XPGoldManager* xp = BuildScreen(false);
    auto* victory = xp->XPGoldHolder->GetComponent<VictoryUITween>();
    ASSERT_NE(victory, nullptr);
    ASSERT_TRUE(victory->headerText && victory->GoldXPRef);
    engine::GameObject* title = victory->headerText.get();
    engine::GameObject* goldXp = victory->GoldXPRef.get();
    // The bar hangs under the gold and XP object, so checking that one object's active flag also
    // tells whether the bar can be seen.
    ASSERT_TRUE(xp->XP_Bar->gameObject()->transform()->IsChildOf(goldXp->transform()));
    auto height = [&] { return title->transform()->localPosition().y; };

    EventManager::TriggerEvent(AllGameEvents::XP_GOLD_GAIN, "40|120");
    EventManager::TriggerEvent(AllGameEvents::DISPLAY_GOLD_XP);
    world().StepSeconds(0.1f);
    EXPECT_FALSE(title->activeSelf()) << "the title waits for the glow";
    EXPECT_FALSE(goldXp->activeSelf());
    EXPECT_FLOAT_EQ(height(), 0.0f);
    EXPECT_TRUE(xp->ContinueButton->gameObject()->activeInHierarchy());

    // The 0.1 seconds already played are taken off, which puts the clock at exactly half of the
    // rise: the title has left 0 and has not yet reached its full offset.
    world().StepSeconds(victory->GlowGrowSpeed + victory->RiseDelayedStart + victory->RiseDuration * 0.5f - 0.1f);
    EXPECT_TRUE(title->activeSelf());
    EXPECT_GT(height(), 0.0f);
    EXPECT_LT(height(), victory->RiseYOffset);
    EXPECT_FALSE(goldXp->activeSelf()) << "the gold and XP wait for the title to arrive";

    // Half of the rise was left, so a whole further duration carries the title past its end, where
    // it must stay at the offset and not overshoot.
    world().StepSeconds(victory->RiseDuration);
    EXPECT_FLOAT_EQ(height(), victory->RiseYOffset);
    EXPECT_TRUE(goldXp->activeSelf());

    // A second victory starts over from the bottom.
    xp->XPGoldHolder->SetActive(false);
    // No frame is stepped between this and the checks, so the reset has to happen while the holder
    // is being switched, not in a later update.
    xp->XPGoldHolder->SetActive(true);
    EXPECT_FLOAT_EQ(height(), 0.0f);
    EXPECT_FALSE(goldXp->activeSelf());
}

TEST_F(EarningsScreenGl, TheLevelUpPanelOpensUnderTheVictoryTitleAndLeavesItBright) {
    XPGoldManager* xp = BuildScreen(true);
    EventManager::TriggerEvent(AllGameEvents::XP_GOLD_GAIN, "40|120");
    EventManager::TriggerEvent(AllGameEvents::DISPLAY_GOLD_XP);
    world().StepSeconds(2.5f);
    ASSERT_TRUE(xp->LevelUpPanelManager->gameObject()->activeSelf());
    engine::Texture2D px(1, 1);
    ASSERT_TRUE(engine::Renderer::Instance().ReadScreen(px));
    EXPECT_TRUE(engine::Renderer::Instance().CaptureScreenshot("earnings_level_up.png"));

    // Both titles in full gold: "Victory!" 30 to 150 units under the panel's top (1550 units up),
    // "Level Up!" in the box just below it.
    const engine::Color gold(1.0f, 0.85f, 0.3f, 1.0f);
    // Takes distances below the panel's top in canvas units. From 30 to 150 gives rows 700 to 759
    // and from 150 to 300 rows 625 to 699, so the two titles are counted in bands that do not
    // overlap.
    auto goldIn = [&](int fromTop, int toTop) {
        int n = 0;
        for (int y = (1550 - toTop) / 2; y < (1550 - fromTop) / 2; ++y)
            for (int x = 70; x < 470; ++x) n += Near(px.GetPixel(x, y), gold, 0.08f) ? 1 : 0;
        return n;
    };
    // A title under a dimming layer would fail here: at half brightness its red is 0.5 instead of
    // 1.0, far outside the tolerance of 0.08.
    EXPECT_GT(goldIn(30, 150), 300);
    EXPECT_GT(goldIn(150, 300), 300);
}

}  // namespace
