// The daily quests as a player meets them in the town: the first time check draws four quests,
// the board's button opens the screen, a completed quest is collected once, and a reset after a
// rewarded advert spends the last charge and draws new quests.
#include <gtest/gtest.h>

#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/MoreItemsPopUpScript.h"
#include "game/live/QuestManager.h"
#include "game/live/QuestUIManager.h"
#include "game/live/TimeManager.h"
#include "game/progression/PlayerProgressData.h"
#include "game/town/TownManagerScript.h"
#include "tests/game/town/TownFlowTest.h"
#include "tests/support/UiDriver.h"

namespace {

using testing_support::UiDriver;

class DailyQuestsFlow : public town_test::TownFlowTest {};

TEST_F(DailyQuestsFlow, TheBoardOpensTheQuestsACompletedOneIsCollectedAndAChargeResetsThem) {
    OpenTown();
    auto* time = game::TimeManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return time->hasPulledTime; }));
    game::QuestManager* quests = game::QuestManager::Instance();
    ASSERT_NE(quests->CurrentQuestData[0].questType, game::QuestTypes::NONE) << "the first time check draws the quests";
    EXPECT_EQ(quests->GetChargeCount(), 1);
    const game::QuestDataObject* first = quests->GetQuestObjectByIndex(0);
    ASSERT_NE(first, nullptr);
    // The player does what the first quest asks.
    game::PlayerProgressData::Instance()->UpdateIndividualValue(first->progressType, quests->CurrentQuestData[0].questGoal, true);
    ASSERT_TRUE(quests->CurrentQuestData[0].isCompleted);
    EXPECT_TRUE(quests->notificationIcon->activeSelf()) << "the board's button marks the reward";

    UiDriver ui(world());
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Tap anywhere to start")));
    auto* hub = engine::Object::FindObjectOfType<game::TownManagerScript>();
    ASSERT_TRUE(RunUntil([&] { return hub->QuickScrollPanel->activeSelf() && !hub->BlockAllIncomingInput->activeSelf(); }));
    ASSERT_TRUE(ui.Click(hub->QuickScrollPanel->transform()->Find("Board")->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return ui.FindButtonWithText("Daily quests") != nullptr; }));
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Daily quests")));
    game::QuestUIManager* screen = quests->questUI.get();
    ASSERT_TRUE(screen && screen->gameObject()->activeInHierarchy());
    Step();
    EXPECT_EQ(screen->QuestName->text(), first->QuestName);
    EXPECT_EQ(screen->QuestRemaining->text(), "Quest Completed!");
    EXPECT_EQ(screen->QuestResetCharges->text(), "Charges Left: 1");

    game::PlayerInventoryManager* wallet = game::PlayerInventoryManager::Instance();
    const int64_t gold = wallet->GetGold();
    ASSERT_TRUE(ui.Click(screen->CollectQuestReward->gameObject()));
    EXPECT_TRUE(quests->CurrentQuestData[0].isCollected);
    EXPECT_GT(wallet->GetGold(), gold) << "every quest pays gold";
    EXPECT_FALSE(screen->CollectQuestReward->interactable());
    EXPECT_FALSE(quests->notificationIcon->activeSelf());
    EXPECT_EQ(screen->QuestUI[0]->QuestPercent->text(), "Completed");
    game::MoreItemsPopUpScript* popUp = game::MoreItemsPopUpScript::Instance();
    EXPECT_TRUE(popUp->ItemHolder->activeSelf());
    popUp->ExitUI();

    const auto before = quests->CurrentQuestData;
    ASSERT_TRUE(ui.Click(screen->ResetQuestButton->gameObject()));
    ASSERT_TRUE(screen->ResetQuestPrompt->activeSelf());
    // The first advert of a new player asks the age question first.
    ASSERT_TRUE(RunUntil([&] { return ui.FindByText("Are you 18 years of age or older?") != nullptr; }));
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Yes")));
    StepFrames(3);
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Watch")));
    ASSERT_TRUE(RunUntil([&] { return quests->GetChargeCount() == 0; }));
    Step();
    EXPECT_FALSE(screen->ResetQuestPrompt->activeSelf());
    EXPECT_FALSE(screen->ResetQuestButton->interactable());
    EXPECT_EQ(screen->QuestResetCharges->text(), "Charges Left: 0");
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_NE(quests->CurrentQuestData[i].questType, before[i].questType);
        EXPECT_FALSE(quests->CurrentQuestData[i].isCollected);
    }
    EXPECT_EQ(screen->QuestName->text(), quests->GetQuestObjectByIndex(0)->QuestName);
}

}  // namespace
