/*
 * Checks the experience bar's fill, its countdown text and its caption. The fixture builds the bar
 * from bare UI objects, and each test calls StartXPMovementAnimation with a level, the XP inside
 * it, the XP it takes and a flag for the last level. An ordinary level animates over the following
 * frames, while the last level and a level with no XP span show their final state at once.
 */
#include "game/progression/XPLoadingBarUI.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

class XPBarTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* root = engine::GameObject::CreateWith<engine::RectTransform>("XP Bar");
        bar = root->AddComponent<XPLoadingBarUI>();
        auto make = [&](const char* name) { return engine::GameObject::CreateWith<engine::RectTransform>(name, root); };
        bar->XPBar = make("Fill")->AddComponent<engine::Image>();
        bar->XPText = make("Needed")->AddComponent<engine::Text>();
        bar->CurrentLevel = make("Level")->AddComponent<engine::Text>();
        bar->XPLeftToLevelText = make("Caption");
        // Half a second is long enough to be caught midway after three frames and short enough to
        // be over after the 0.6 seconds stepped later.
        bar->XPBarAnimationTime = 0.5f;
    }
    XPLoadingBarUI* bar = nullptr;
};

TEST_F(XPBarTest, TheBarAnimatesToTheXPInsideTheLevelAndCountsDownWhatIsLeft) {
    // With 15 of 20 XP the fill ends at 15 / 20 = 0.75 and the text at 20 - 15 = 5. Right after
    // the call both still show the start, 0 and 20.
    bar->StartXPMovementAnimation(3, 15, 20, false);
    EXPECT_EQ(bar->CurrentLevel->text(), "Lv. 3");
    EXPECT_FLOAT_EQ(bar->XPBar->fillAmount(), 0.0f);
    EXPECT_EQ(bar->XPText->text(), "20");
    StepFrames(3);
    EXPECT_GT(bar->XPBar->fillAmount(), 0.0f);
    EXPECT_LT(bar->XPBar->fillAmount(), 0.75f);
    world().StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(bar->XPBar->fillAmount(), 0.75f);
    EXPECT_EQ(bar->XPText->text(), "5");
    EXPECT_TRUE(bar->XPLeftToLevelText->activeSelf());
}

TEST_F(XPBarTest, TheLastLevelAndAnEmptyStepShowNoCountdown) {
    bar->StartXPMovementAnimation(500, 10, 0, true);
    EXPECT_FLOAT_EQ(bar->XPBar->fillAmount(), 1.0f);
    EXPECT_EQ(bar->XPText->text(), "Max level");
    EXPECT_FALSE(bar->XPLeftToLevelText->activeSelf());

    // A span of 0 without the last-level flag must not be divided by: the bar stays empty and the
    // text blank.
    bar->StartXPMovementAnimation(4, 10, 0, false);
    EXPECT_FLOAT_EQ(bar->XPBar->fillAmount(), 0.0f);
    EXPECT_EQ(bar->XPText->text(), "");
}

}  // namespace
