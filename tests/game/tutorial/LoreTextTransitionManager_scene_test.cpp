/*
 * Works the lore pop-up through its public calls on an object built by hand. One test taps through
 * a three-page text until the pop-up closes itself. The other reads completion marks out of the
 * fixture's flags array, which the pop-up is handed once at set-up and must keep looking at.
 */
#include <gtest/gtest.h>

#include "game/tutorial/LoreTextTransitionManager.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

class LorePopUp : public testing_support::EngineTest {
protected:
    LoreTextTransitionManager* popUp = nullptr;
    engine::Text* message = nullptr;
    std::array<LoreSpeechBubbleCompletion, 2> flags{};

    void SetUp() override {
        EngineTest::SetUp();
        popUp = testing_support::MakeObjectWith<LoreTextTransitionManager>("Lore");
        message = engine::GameObject::Create("Message", popUp->gameObject())->AddComponent<engine::Text>();
        popUp->currentMessage = message;
        popUp->entityImg = engine::GameObject::Create("Portrait", popUp->gameObject())->AddComponent<engine::Image>();
        // Hidden first, so that finding it active later proves the new text is what showed it.
        popUp->gameObject()->SetActive(false);
        popUp->SetInitialLoreData(flags);
    }
};

TEST_F(LorePopUp, ThreePagesTakeThreeTapsAndTheLastClosesIt) {
    BossLoreTransitionText text;
    text.TextContent = {"one", "two", "three"};
    text.sizeDelta = {200, 300};
    popUp->SetNewLoreTransition(text, nullptr, {}, {0.5f, 1.0f, 1.2f});
    EXPECT_TRUE(popUp->gameObject()->activeSelf());
    EXPECT_FALSE(popUp->IsComplete());
    EXPECT_EQ(message->text(), "one");
    EXPECT_FLOAT_EQ(popUp->mat->GetFloat(LoreTextTransitionManager::HSV_SHIFT), 0.5f);
    // Two taps reach page three without completing anything; only a tap made on the last page
    // completes and hides the pop-up.
    popUp->NextTextObject();
    popUp->NextTextObject();
    EXPECT_EQ(message->text(), "three");
    EXPECT_FALSE(popUp->IsComplete());
    popUp->NextTextObject();
    EXPECT_TRUE(popUp->IsComplete());
    EXPECT_FALSE(popUp->gameObject()->activeSelf());
}

TEST_F(LorePopUp, CompletionFlagsReadPerBossAndPastTheListAsNotDone) {
    flags[1].TextCompletion = {false, true};
    EXPECT_TRUE(popUp->HasCompletedSection(1, 1));
    EXPECT_FALSE(popUp->HasCompletedSection(0, 1));
    // Boss 5 lies past the two entries, so the answer is false, not an out-of-range read.
    EXPECT_FALSE(popUp->HasCompletedSection(5, 1));
    EXPECT_FALSE(popUp->HasCompletedSection(1, 0));
    // Marks made by the golf-scene manager are seen without a copy.
    flags[0].TextCompletion = {true};
    EXPECT_TRUE(popUp->HasCompletedSection(0, 0));
}

}  // namespace
