// The calendar tool's screen: a day edited through the picker and saved, the bonus cell keeping
// its label, an amount that does not parse refusing the output, the picker following the chosen
// reward's row, and pasted payloads loaded or refused.
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "game/authoring/GenerateCalendarDataUI.h"
#include "game/live/TimeManager.h"
#include "game/ui/ItemPicture.h"
#include "tests/game/authoring/AuthoringFixture.h"

using namespace game;
using namespace game::authoring;

namespace {

// Fixture for the calendar screen: SetUp opens the tool and keeps its component, so tests can act
// through the widgets and then look at the month held in memory. Objects are named by their path
// below the tool. Cells carry the day's label, so "Day 1" is entry 0 of calendarData and "Day 28+"
// is entry 28.
class CalendarTool : public authoring_test::AuthoringTest {
protected:
    void SetUp() override {
        AuthoringTest::SetUp();
        Open(AuthoringTool::CALENDAR, "Calendar Tool");
        calendar = At("")->GetComponent<GenerateCalendarDataUI>();
        // A fatal failure here keeps the test body from running, so the bodies use calendar
        // without checking it again.
        ASSERT_NE(calendar, nullptr);
    }
    engine::GameObject* Cell(const std::string& day) { return At("Month/" + day); }
    engine::GameObject* Amount() { return At("Reward Picker/Amount"); }
    std::string CellText(const std::string& day, const std::string& part) { return ui->TextOf(At("Month/" + day + "/" + part)); }
    engine::SpriteRef CellPicture(const std::string& day) { return At("Month/" + day + "/Picture")->GetComponent<engine::Image>()->sprite(); }
    /// Gives a day a reward and an amount through the picker.
    void EditDay(const std::string& day, int reward, const std::string& amount) {
        // Clicking the cell picks the day and opens the picker. The reward is chosen before the
        // amount is typed, and Confirm comes last because the day keeps its old values until then.
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(ui->Click(Cell(day)));
        ASSERT_TRUE(Tap("Reward Picker/Rewards/Reward Buttons/Reward " + std::to_string(reward)));
        Retype(Amount(), amount);
        ASSERT_TRUE(Tap("Reward Picker/Confirm"));
    }
    GenerateCalendarDataUI* calendar = nullptr;
};

// Follows one edit all the way: the picker opens on the day's stored values, Confirm writes them
// to the cell and the month, and Generate JSON sends the month to both the clipboard and the
// published data.
TEST_F(CalendarTool, StartsOnTheShippedMonthAndADayEditedIsSavedForTheGame) {
    EXPECT_EQ(CellText("Day 1", "Day"), "Day 1");
    EXPECT_NE(calendar->tool->cloudData.calendarData[0].index, -1) << "the shipped month is loaded";

    ASSERT_TRUE(ui->Click(Cell("Day 3")));
    EXPECT_TRUE(testing_support::UiDriver::IsVisible(At("Reward Picker")));
    EXPECT_TRUE(At("Month/Day 3/Selection Frame")) << "the frame sits on the day being edited";
    // The picker opens on what the shipped Day 3 holds, so these two values depend on the shipped
    // month.
    EXPECT_EQ(ui->TextOf(At("Reward Picker/Chosen Name")), "Gems");
    EXPECT_EQ(Amount()->GetComponent<engine::InputField>()->text(), "10");
    ASSERT_TRUE(Tap("Reward Picker/Rewards/Reward Buttons/Reward 5"));
    // The outline marks the choice in the picker before anything is confirmed.
    EXPECT_TRUE(At("Reward Picker/Rewards/Reward Buttons/Reward 5/Outline")->activeSelf());
    EXPECT_FALSE(At("Reward Picker/Rewards/Reward Buttons/Reward 1/Outline")->activeSelf());
    Retype(Amount(), "2.5");
    ASSERT_TRUE(Tap("Reward Picker/Confirm"));
    EXPECT_FALSE(At("Reward Picker")->activeSelf());
    // The cell shows a whole number while the month keeps the fraction: 2.5 reads "2" here and is
    // still 2.5 in the exported JSON below.
    EXPECT_EQ(CellText("Day 3", "Amount"), "2");
    EXPECT_EQ(CellPicture("Day 3"), ItemPictures::For(calendar->tool->CalendarUIObjects[2].sprite, PictureSlot::REWARD));

    ASSERT_TRUE(Tap("Generate JSON"));
    const std::string copied = engine::Application::clipboard();
    ASSERT_FALSE(copied.empty());
    EXPECT_EQ(Published(TimeManager::CALENDAR_KEY), copied) << "what is copied is what the game is given";
    // The copied text is encrypted, so it is decrypted before its fields can be checked. Day 3 is
    // entry 2.
    const nlohmann::json month = Decrypted(copied);
    EXPECT_EQ(month["calendarData"][2]["index"], 5);
    EXPECT_FLOAT_EQ(month["calendarData"][2]["amount"].get<float>(), 2.5f);
    // Days 1 to 28 plus the bonus cell "Day 28+" make 29 entries.
    EXPECT_EQ(month["calendarData"].size(), 29u);
}

// The bonus cell is edited like an ordinary day, but its label must not turn into a plain day
// number. The second half shows that a reward chosen and then cancelled never reaches the month.
TEST_F(CalendarTool, TheBonusCellKeepsItsLabelAndCancelKeepsTheDay) {
    EditDay("Day 28+", 1, "7");
    EXPECT_EQ(CellText("Day 28+", "Day"), "Day 28+");
    EXPECT_EQ(calendar->tool->cloudData.calendarData[28].index, 1);

    // Taken by value before the picker opens, so the later comparison is against the old reward
    // and not against the entry itself.
    const RewardDataForCloud before = calendar->tool->cloudData.calendarData[0];
    ASSERT_TRUE(ui->Click(Cell("Day 1")));
    ASSERT_TRUE(Tap("Reward Picker/Rewards/Reward Buttons/Reward 4"));
    ASSERT_TRUE(Tap("Reward Picker/Cancel"));
    EXPECT_EQ(calendar->tool->cloudData.calendarData[0].index, before.index);
    EXPECT_FALSE(At("Reward Picker/Rewards/Reward Buttons/Reward 4/Outline")->activeSelf()) << "closing hides the frame";
}

TEST_F(CalendarTool, AnAmountThatDoesNotParseStoresZeroAndTheOutputRefuses) {
    // Remembered first, so that the end of the test can show that the refused export left the
    // published month as it was.
    const std::string published = Published(TimeManager::CALENDAR_KEY);
    // A lone point is all the decimal field lets through that is not a number.
    EditDay("Day 5", 2, ".");
    // The edit itself is accepted with an amount of zero; the refusal comes later, when the output
    // is generated.
    EXPECT_EQ(calendar->tool->cloudData.calendarData[4].amount, 0.0f);
    ASSERT_TRUE(Tap("Generate JSON"));
    // The message names the array index, so Day 5 is reported as 4.
    EXPECT_TRUE(LoggedError("Error: Item amount needs value greater than 0 @index: 4"));
    EXPECT_TRUE(LoggedError("Error: See above. JSON not displayed. Fix error(s)."));
    // Nothing earlier in this test copies anything, so an empty clipboard shows that the refused
    // export wrote nothing there.
    EXPECT_EQ(engine::Application::clipboard(), "");
    EXPECT_EQ(Published(TimeManager::CALENDAR_KEY), published) << "nothing is saved";
}

TEST_F(CalendarTool, ThePickerScrollsToTheDaysRewardAndChoosingItAgainChangesNothing) {
    // Day 7 holds the gear chest, in the picker's third row, out of sight until scrolled to.
    ASSERT_EQ(calendar->tool->cloudData.calendarData[6].index, 12);
    ASSERT_TRUE(ui->Click(Cell("Day 7")));
    engine::GameObject* gearChest = At("Reward Picker/Rewards/Reward Buttons/Reward 12");
    EXPECT_TRUE(ui->Reaches(gearChest));
    // Typed before the reward is clicked again: if that click were handled as a new choice, it
    // could overwrite the 4.
    Retype(Amount(), "4");
    ASSERT_TRUE(ui->Click(gearChest));
    EXPECT_EQ(Amount()->GetComponent<engine::InputField>()->text(), "4") << "the same reward again changes nothing";
    // Another day can be picked while the picker is still open. The unconfirmed 4 is left behind
    // and the list scrolls back to its top.
    ASSERT_TRUE(ui->Click(Cell("Day 1")));
    EXPECT_FALSE(ui->Reaches(gearChest)) << "the first row is shown for the first rewards";
    EXPECT_TRUE(ui->Reaches(At("Reward Picker/Rewards/Reward Buttons/Reward 0")));
}

// Checks the scroll rule by itself, where 1 is the top of the list and 0 the bottom. The expected
// values fit rows of six: 6 of 30 is in the second of five rows, giving 1 - 2/5 = 0.6, and 12 of
// 15 is in the last of three, giving 0. The first row, and an index of -1, stay at 1.
TEST_F(CalendarTool, PickerScrollPositions) {
    struct Case {
        int index, count;
        float position;
    };
    for (const Case& c : {Case{-1, 15, 1.0f}, Case{5, 15, 1.0f}, Case{6, 30, 0.6f}, Case{12, 15, 0.0f}, Case{17, 30, 0.4f}})
        EXPECT_FLOAT_EQ(GenerateCalendarDataUI::ScrollPositionFor(c.index, c.count), c.position) << c.index << " of " << c.count;
}

TEST_F(CalendarTool, PastedMonthsAreLoadedOrRefused) {
    EditDay("Day 2", 7, "3");
    ASSERT_TRUE(Tap("Generate JSON"));
    const std::string edited = engine::Application::clipboard();
    // Day 2 is moved on to reward 8 after the export, so a later return to 7 can come only from
    // loading the payload.
    EditDay("Day 2", 8, "1");

    engine::GameObject* field = At("Paste Field");
    Retype(field, "");
    EXPECT_TRUE(LoggedError("Error: To load data need to have an input string"));
    // Cleared so that the check after the next paste cannot find the error left by the empty one.
    log().Clear();
    Retype(field, "not a payload");
    EXPECT_FALSE(LoggedError("Error: To load data need to have an input string")) << "the paste is read once, as typed";
    EXPECT_EQ(calendar->tool->cloudData.calendarData[1].index, 8) << "a bad paste keeps the month";
    // The field is emptied even after a bad paste, ready for the next one.
    EXPECT_EQ(field->GetComponent<engine::InputField>()->text(), "");

    Retype(field, edited);
    EXPECT_EQ(calendar->tool->cloudData.calendarData[1].index, 7) << "typed (or pasted) into the field";
    // Set to 8 again, so that the clipboard button has a visible change to make as well.
    EditDay("Day 2", 8, "1");
    engine::Application::SetClipboard(edited);
    ASSERT_TRUE(Tap("Load clipboard"));
    EXPECT_EQ(calendar->tool->cloudData.calendarData[1].index, 7);
    EXPECT_EQ(CellPicture("Day 2"), ItemPictures::For(calendar->tool->CalendarUIObjects[1].sprite, PictureSlot::REWARD));
}

}  // namespace
