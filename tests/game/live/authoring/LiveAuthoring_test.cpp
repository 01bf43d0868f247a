// The designer tools of the live features: the calendar editor's days, picker and output checks,
// the week editor's limits, and the reward-code tool's checks.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "game/live/CodeRewardData.h"
#include "game/live/authoring/GenerateCalendarData.h"
#include "game/live/authoring/GenerateWeeklyBonuses.h"
#include "game/live/authoring/RewardCodeCloudGeneration.h"
#include "game/persistence/AESEncryption.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

// The tools run without a scene, so a plain test with a log capture is enough. The registry points
// at the two rewards held in the fixture, which therefore outlive each tool.
class LiveAuthoring : public ::testing::Test {
protected:
    void SetUp() override {
        gems.rType = RewardType::GEMS;
        gems.rewardName = "Gems";
        gold.rType = RewardType::GOLD;
        gold.rewardName = "Gold";
        // The position in this list is the index written to the published data: gems are 0 and
        // gold is 1.
        registry = {&gems, &gold};
    }
    static std::string Encrypted(const CalendarDataForCloud& month) {
        return AESEncryption::EncryptDataString(nlohmann::ordered_json(month).dump());
    }
    // Every day holds a known reward and an amount above zero, so this month passes the output
    // checks as it is. Tests spoil a single day to see it refused.
    static CalendarDataForCloud FullMonth() {
        CalendarDataForCloud m;
        for (auto& day : m.calendarData) day = {0, 1.0f};
        return m;
    }
    testing_support::LogCapture log;
    RewardItemObject gems, gold;
    std::vector<const RewardItemObject*> registry;
};

TEST_F(LiveAuthoring, TheCalendarEditorSetsADayAndKeepsTheBonusLabel) {
    GenerateCalendarData tool(registry, Encrypted(FullMonth()));
    tool.ClickOnDayCallback(28);
    EXPECT_TRUE(tool.rewardItemSelectionShown);
    // The picker opens with the stored amount of 1.0, written without decimals.
    EXPECT_EQ(tool.rewardAmountInput, "1");
    tool.SetNewRewardIndex(1);
    tool.UpdateCurrentRewardAmount("2");
    tool.SaveNewCalendarDay(true);
    EXPECT_FALSE(tool.rewardItemSelectionShown);
    // Saving changes the stored day and its cell together. Two units of gold at 3500 each make
    // 7000, which the cell shows as 7K.
    EXPECT_EQ(tool.cloudData.calendarData[28], (RewardDataForCloud{1, 2.0f}));
    EXPECT_EQ(tool.CalendarUIObjects[28].day, "Day 28+");
    EXPECT_EQ(tool.CalendarUIObjects[28].amount, "7K") << "gold at the first course's average";

    const std::optional<std::string> out = tool.GenerateCalendarJSONData();
    ASSERT_TRUE(out);
    EXPECT_EQ(engine::Application::clipboard(), *out);
    // Reading the output back the way a consumer would proves that the edited day survives both
    // JSON and encryption.
    EXPECT_EQ(ReadCalendarData(AESEncryption::DecryptData(*out))->calendarData[28], (RewardDataForCloud{1, 2.0f}));
}

TEST_F(LiveAuthoring, AnAmountThatDoesNotParseStoresZeroAndTheOutputRefusesThatDay) {
    GenerateCalendarData tool(registry, Encrypted(FullMonth()));
    tool.ClickOnDayCallback(4);
    tool.UpdateCurrentRewardAmount("lots");
    EXPECT_EQ(tool.rewardAmountInput, "") << "the field is emptied";
    tool.SaveNewCalendarDay(true);
    EXPECT_EQ(tool.cloudData.calendarData[4].amount, 0.0f);
    // A marker in the clipboard shows that a refused output leaves what was there untouched.
    engine::Application::SetClipboard("before");
    EXPECT_FALSE(tool.GenerateCalendarJSONData());
    EXPECT_TRUE(log.Contains("Error: Item amount needs value greater than 0 @index: 4"));
    EXPECT_TRUE(log.Contains("Error: See above. JSON not displayed. Fix error(s)."));
    EXPECT_EQ(engine::Application::clipboard(), "before");
}

TEST_F(LiveAuthoring, AnEmptyDayAndAnEmptyPasteAreRefusedAndABadPasteKeepsTheMonth) {
    CalendarDataForCloud holed = FullMonth();
    // An empty entry names no registered reward, which is why the output reports it as not found
    // rather than as a bad amount.
    holed.calendarData[9] = {};
    GenerateCalendarData tool(registry, Encrypted(holed));
    tool.ClickOnDayCallback(9);
    EXPECT_TRUE(tool.rewardItemSelectionShown) << "an empty day opens the picker to be given a reward";
    EXPECT_FALSE(tool.rewardAmountEnabled);
    EXPECT_FALSE(tool.GenerateCalendarJSONData());
    EXPECT_TRUE(log.Contains("Unable to find item @index: 9 in reward manager"));

    tool.DecryptJSONData("");
    EXPECT_TRUE(log.Contains("Error: To load data need to have an input string"));
    // Both the empty and the unreadable text must leave the loaded month in place, and day 0
    // stands for it in the check that follows.
    tool.DecryptJSONData("not a payload");
    EXPECT_EQ(tool.cloudData.calendarData[0], (RewardDataForCloud{0, 1.0f}));
}

TEST_F(LiveAuthoring, ChoosingTheSameRewardAgainChangesNothing) {
    GenerateCalendarData tool(registry, Encrypted(FullMonth()));
    tool.ClickOnDayCallback(0);
    tool.UpdateCurrentRewardAmount("5");
    // Day 0 already holds reward 0, so choosing it again must not reset the amount that was just
    // typed.
    tool.SetNewRewardIndex(0);
    EXPECT_EQ(tool.rewardAmountInput, "5");
    EXPECT_EQ(tool.outlinedReward, 0);
}

TEST_F(LiveAuthoring, TheWeekEditorHoldsThreeEventsADayEachKindOnceAndAtLeastOnePercent) {
    GenerateWeeklyBonuses tool;
    EXPECT_EQ(tool.currentDaySelected, 1);
    EXPECT_EQ(tool.CurrentDay, "Monday");
    // Three different kinds fill the day chosen at the start, which is 1, so these events are
    // stored in EventLists[1].
    for (int kind : {0, 1, 2}) tool.AddNewBonusOnCurrentDayCallback(kind);
    EXPECT_FALSE(tool.AddButtonUsable());
    tool.AddNewBonusOnCurrentDayCallback(3);
    EXPECT_EQ(tool.weeklyEvents.EventLists[1].Events.size(), 3u) << "a fourth event cannot be added";
    // The argument is the position in the day's list. Here position 1 also holds kind 1, so that
    // kind becomes free again while kind 0 stays taken.
    tool.RemoveBonusCallback(1);
    EXPECT_TRUE(tool.AddButtonUsable());
    EXPECT_TRUE(tool.KindUsable(1));
    EXPECT_FALSE(tool.KindUsable(0));

    // A number below the minimum and text that is no number both end at 0.01, in the field and in
    // the stored event alike.
    for (const char* typed : {"0.005", "word"}) {
        EXPECT_EQ(tool.AttemptToUpdateBonusAmount(0, typed), "0.01") << typed;
        EXPECT_FLOAT_EQ(tool.weeklyEvents.EventLists[1].Events[0].eventEffectiveness, 0.01f);
    }
    EXPECT_EQ(tool.AttemptToUpdateBonusAmount(0, "0.3"), "0.3");
    // The marker is written straight into the panel, so rebuilding the panels would lose it.
    tool.CurrentDayPanels[0].input = "typed";
    tool.ChangeCurrentActiveDayCallback(1);
    EXPECT_EQ(tool.CurrentDayPanels[0].input, "typed") << "the same day again changes nothing";

    const std::string out = tool.GenerateJSONData();
    GenerateWeeklyBonuses again;
    // The second tool leaves day 1 before loading and returns afterwards. Choosing the current day
    // again does nothing, so without the detour the return would not rebuild the panels from the
    // loaded week.
    again.ChangeCurrentActiveDayCallback(0);
    again.SetCloudData(out);
    again.ChangeCurrentActiveDayCallback(1);
    // Of the three events added, one was removed, so two come back.
    ASSERT_EQ(again.CurrentDayPanels.size(), 2u);
    EXPECT_FLOAT_EQ(again.CurrentDayPanels[0].amount, 0.3f);
    again.SetCloudData("");
    EXPECT_TRUE(log.Contains("Error: JSON data can NOT be empty!"));
}

TEST_F(LiveAuthoring, TheCodeToolRefusesAZeroAmountAndAnUnknownRewardAndPublishesTheRest) {
    RewardCodeCloudGeneration tool(registry);
    RewardItemObject stranger;
    // Two codes fail for different reasons, and both messages must appear after one call, so
    // checking goes on past the first error. The index in a message is the position within that
    // code's own rewards.
    tool.rewardData.Reward = {{"abc", {{5.0f, &gems}, {0.0f, &gold}}}, {"XYZ", {{1.0f, &stranger}}}};
    EXPECT_FALSE(tool.GenerateRewardDataJSON());
    EXPECT_TRUE(log.Contains("Error: Item amount needs value greater than 0 @index: 1"));
    EXPECT_TRUE(log.Contains("Unable to find item @index: 0 in reward manager"));

    tool.rewardData.Reward = {{"abc", {{5.0f, &gems}, {2.0f, &gold}}}};
    const std::optional<std::string> out = tool.GenerateRewardDataJSON();
    ASSERT_TRUE(out);
    const std::optional<CodeRewardCloudData> codes = ReadCodeRewards(AESEncryption::DecryptData(*out));
    ASSERT_TRUE(codes);
    ASSERT_EQ(codes->RewardData.size(), 1u);
    EXPECT_EQ(codes->RewardData[0].RewardCode, "abc");
    // The pointer to gold is published as its registry index, 1, together with its amount.
    EXPECT_EQ(codes->RewardData[0].Rewards[1], (RewardDataForCloud{1, 2.0f}));
}

}  // namespace
