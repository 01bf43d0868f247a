// The calendar's designer data: the shipped month and streak name rewards the content defines, and
// a file that breaks the rules is refused with the file and the fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "game/items/RewardContent.h"
#include "game/live/CalendarContent.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

// Found from this source file's own path, three folders up, so the test does not depend on the
// working directory but does need the source tree in place when it runs.
const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path() / "../../../content";

TEST(CalendarContent, TheShippedMonthAndStreakLoadAndNameRegistryPlaces) {
    testing_support::TestWorld world;
    // The reward registry and the streak loader take no path argument, so they depend on this
    // being set before they are called.
    engine::Application::SetContentPath(kContent.string());
    engine::LoadResult result;
    const std::optional<CalendarContent> c = CalendarContent::Load(kContent.string(), result);
    ASSERT_TRUE(c) << result.message;
    const CalendarDataForCloud month = c->MonthPayload();
    const int count = static_cast<int>(RewardContent::Shared()->rewards().size());
    // A day refers to its reward by position in the registry, so a valid index runs from 0 to
    // count - 1.
    for (const RewardDataForCloud& day : month.calendarData) {
        EXPECT_GE(day.index, 0);
        EXPECT_LT(day.index, count);
        EXPECT_GT(day.amount, 0.0f);
    }
    EXPECT_EQ(LoadStreakRewards().size(), 7u);
}

TEST(CalendarContent, AFileThatBreaksTheRulesIsRefusedNamingTheFault) {
    testing_support::TestWorld world;
    // The real content stays the source of rewards while the calendar comes from a temporary
    // folder, so reward_gems resolves and the calendar is the one thing at fault.
    engine::Application::SetContentPath(kContent.string());
    const std::string day = R"({"reward": "reward_gems", "amount": 1})";
    // The count includes the first entry: row(day, 28) is that entry and 27 more.
    auto row = [&](const std::string& first, int count) {
        std::string out = "[" + first;
        for (int i = 1; i < count; ++i) out += "," + day;
        return out + "]";
    };
    const std::string streak = row(day, 7);
    // Each text has a single fault: no month, a month of 28, an unknown reward, an amount of 0.
    // The last two use 29 entries so that the length check passes first.
    const std::string texts[] = {R"({"streak": )" + streak + "}", R"({"month": )" + row(day, 28) + R"(, "streak": )" + streak + "}",
                                 R"({"month": )" + row(R"({"reward": "reward_nothing", "amount": 1})", 29) + R"(, "streak": )" + streak + "}",
                                 R"({"month": )" + row(R"({"reward": "reward_gems", "amount": 0})", 29) + R"(, "streak": )" + streak + "}"};
    const char* faults[] = {"month", "28 entries", "reward_nothing", "above 0"};
    for (size_t i = 0; i < std::size(faults); ++i) {
        SCOPED_TRACE(faults[i]);
        testing_support::TempDir dir;
        std::filesystem::create_directories(dir.path() / "live");
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before Load reads it.
        std::ofstream(dir.path() / CalendarContent::FILE) << texts[i];
        engine::LoadResult result;
        EXPECT_FALSE(CalendarContent::Load(dir.path().string(), result));
        EXPECT_NE(result.message.find(faults[i]), std::string::npos) << result.message;
        EXPECT_NE(result.message.find("calendar.json"), std::string::npos);
    }
}

}  // namespace
