// The weekly tool's screen: events added to a day up to three, each kind once, removed again, their
// effectiveness kept at 1 % or more, days switched, and a pasted week loaded and saved unchanged.
#include "engine/ui/InputField.h"
#include "game/authoring/GenerateWeeklyBonusesUI.h"
#include "game/live/TimeManager.h"
#include "tests/game/authoring/AuthoringFixture.h"

using namespace game;
using namespace game::authoring;
using testing_support::UiDriver;

namespace {

// Fixture for the weekly screen. Two numberings meet here: the day panels start at Monday ("Day
// 0") and end at Sunday ("Day 6"), while the event lists start at Sunday. Panel 0 is therefore
// list 1, panel 4 (Friday) is list 5, and panel 6 is list 0.
class WeekTool : public authoring_test::AuthoringTest {
protected:
    void SetUp() override {
        AuthoringTest::SetUp();
        Open(AuthoringTool::WEEK, "Week Tool");
        week = At("")->GetComponent<GenerateWeeklyBonusesUI>();
        ASSERT_NE(week, nullptr);
    }
    engine::GameObject* AddButton() { return At("Events/Add Bonus/Add event"); }
    engine::GameObject* Kind(int kind) { return At("Add Bonus List/Box/Kinds/Kind " + std::to_string(kind)); }
    // The rows of the edited day are named by the kind of event, not by their position.
    engine::GameObject* Field(int kind) { return At("Events/Event " + std::to_string(kind) + "/Effectiveness"); }
    // Opens the list first, so it must not be used while the list is already open; then the kind
    // is clicked directly.
    void AddKind(int kind) {
        ASSERT_TRUE(ui->Click(AddButton()));
        ASSERT_TRUE(ui->Click(Kind(kind)));
    }
    // Takes the list's numbering, with Sunday as 0, and gives a reference to the live data, so
    // every call sees the latest edits.
    const std::vector<DailyEvent>& Events(int day) { return week->tool.weeklyEvents.EventLists[static_cast<size_t>(day)].Events; }
    GenerateWeeklyBonusesUI* week = nullptr;
};

TEST_F(WeekTool, ADayTakesThreeEventsOfDifferentKindsAndRemovingOneFreesTheAddButton) {
    EXPECT_EQ(ui->TextOf(At("Current Day")), "Monday");
    AddKind(0);
    EXPECT_FALSE(At("Add Bonus List")->activeSelf()) << "choosing a kind closes the list";
    ASSERT_TRUE(ui->Click(AddButton()));
    EXPECT_FALSE(UiDriver::IsInteractable(Kind(0))) << "a kind already on the day";
    EXPECT_EQ(engine::CanvasGroup::AlphaOf(Kind(0)), 0.5f);
    EXPECT_TRUE(UiDriver::IsInteractable(Kind(1)));
    // The result is ignored because the dimmed kind may refuse the click; the count below shows
    // that nothing was added.
    ui->Click(Kind(0));
    EXPECT_EQ(Events(1).size(), 1u);
    // The list is still open from the click above, so the kind is clicked without AddKind.
    ASSERT_TRUE(ui->Click(Kind(3)));
    AddKind(6);

    ASSERT_EQ(Events(1).size(), 3u);
    // Events keep the order in which they were added, so kind 6 comes third.
    EXPECT_EQ(Events(1)[2].eventType, DailyEventTypes::BATTLE_SPEED_EVENT);
    // A new event starts at the lowest effectiveness the tool accepts, 0.01.
    EXPECT_FLOAT_EQ(Events(1)[2].eventEffectiveness, 0.01f);
    EXPECT_FALSE(UiDriver::IsInteractable(AddButton())) << "a full day";
    EXPECT_EQ(engine::CanvasGroup::AlphaOf(AddButton()), 0.5f);
    ui->Click(AddButton());
    EXPECT_FALSE(At("Add Bonus List")->activeSelf());
    EXPECT_TRUE(UiDriver::IsVisible(At("Day 0/Event 2"))) << "Monday's panel shows its three events";
    // The add tile must stay behind the newest event, as it is moved along with every addition.
    EXPECT_TRUE(At("Events/Add Bonus")->transform()->GetSiblingIndex() > At("Events/Event 6")->transform()->GetSiblingIndex());

    ASSERT_TRUE(Tap("Events/Event 3/Remove"));
    EXPECT_EQ(Events(1).size(), 2u);
    EXPECT_EQ(At("Events/Event 3"), nullptr);
    EXPECT_TRUE(UiDriver::IsInteractable(AddButton()));
    // Day panels number their marks by position, unlike the rows above. With kinds 0 and 6 left,
    // marks 0 and 1 are in use and the third one goes dark, whichever kind was removed.
    EXPECT_FALSE(At("Day 0/Event 2")->activeSelf());
}

// Typed text is corrected in the field as well as in the data. 0.25 passes unchanged; 0.005 is
// under the minimum and becomes 0.01 with an error; "lots" is no number and also becomes 0.01,
// with an error of its own.
TEST_F(WeekTool, TooLowOrNotANumberStoresOnePercent) {
    AddKind(1);
    struct Case {
        const char* typed;
        const char* shown;
        float stored;
        const char* error;
    };
    for (const Case& c : {Case{"0.25", "0.25", 0.25f, nullptr}, Case{"0.005", "0.01", 0.01f, "Error: Value is too low. Must be above 0.01 OR 1%"},
                          Case{"lots", "0.01", 0.01f, "Error: Not valid float!"}}) {
        // Clears the errors of the case before, so that each message is matched against its own
        // input.
        log().Clear();
        Retype(Field(1), c.typed);
        EXPECT_EQ(Field(1)->GetComponent<engine::InputField>()->text(), c.shown) << c.typed;
        EXPECT_FLOAT_EQ(Events(1)[0].eventEffectiveness, c.stored) << c.typed;
        // A null error marks the accepted value, for which no message is looked for.
        if (c.error) {
            EXPECT_TRUE(LoggedError(c.error)) << c.typed;
        }
    }
}

TEST_F(WeekTool, EachDayIsEditedOnItsOwn) {
    AddKind(2);
    ASSERT_TRUE(Tap("Day 6"));
    EXPECT_EQ(ui->TextOf(At("Current Day")), "Sunday");
    EXPECT_EQ(At("Events/Event 2"), nullptr);
    // A kind may be used once per day, so Monday's event does not stop Sunday from taking the same
    // one.
    AddKind(2);
    Retype(Field(2), "0.4");
    // Sunday is list 0 and Monday list 1; the edit made on Sunday's screen must leave Monday at
    // its starting value.
    EXPECT_FLOAT_EQ(Events(0)[0].eventEffectiveness, 0.4f);
    EXPECT_FLOAT_EQ(Events(1)[0].eventEffectiveness, 0.01f);

    // Choosing the day already shown must not reset what was just typed. Going to Monday
    // afterwards refills the field from that day's data.
    ASSERT_TRUE(Tap("Day 6"));
    EXPECT_EQ(Field(2)->GetComponent<engine::InputField>()->text(), "0.4") << "the same day again changes nothing";
    ASSERT_TRUE(Tap("Day 0"));
    EXPECT_EQ(Field(2)->GetComponent<engine::InputField>()->text(), "0.01");
}

TEST_F(WeekTool, APastedWeekLoadsAndIsSavedForTheGameUnchanged) {
    engine::GameObject* paste = At("Paste Field");
    Retype(paste, "");
    EXPECT_TRUE(LoggedError("Error: JSON data can NOT be empty!"));
    Retype(paste, "not a payload");
    // Monday has no events yet, so a bad paste must leave it empty.
    EXPECT_TRUE(Events(1).empty());

    WeeklyEvents source;
    // List 1 is Monday, the day on screen, so its fields can be checked at once. List 5 is Friday,
    // which shows up in panel 4.
    source.EventLists[1].Events = {{DailyEventTypes::XP_EVENT, 0.3f}, {DailyEventTypes::GOLD_EVENT, 0.2f}};
    source.EventLists[5].Events = {{DailyEventTypes::ENERGY_COST_EVENT, 0.5f}};
    const std::string json = nlohmann::ordered_json(source).dump();
    engine::Application::SetClipboard(AESEncryption::EncryptDataString(json));
    ASSERT_TRUE(Tap("Load clipboard"));
    EXPECT_EQ(Field(1)->GetComponent<engine::InputField>()->text(), "0.2");
    EXPECT_TRUE(At("Day 4/Event 0")->activeSelf()) << "Friday's panel shows its event";

    ASSERT_TRUE(Tap("Generate JSON"));
    const std::string copied = engine::Application::clipboard();
    // Both sides go through nlohmann::json, which sorts the keys, so the comparison is about
    // content and not about the order of fields.
    EXPECT_EQ(Decrypted(copied).dump(), nlohmann::json::parse(json).dump());
    EXPECT_EQ(Published(TimeManager::WEEKLY_EVENTS_KEY), copied);
}

}  // namespace
