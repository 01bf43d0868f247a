/*
 * Checks how the static Debug logger hands entries to its hooks: delivery, filtering, the text
 * built for an exception, and a hook that throws. Hooks and filter belong to Debug and would
 * outlive a test, so the fixture notes the id of each hook and TearDown undoes both. A test gets a
 * capture list from Hook, logs, and compares what the list holds.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::LogEntry;

namespace {

class LogHooks : public ::testing::Test {
protected:
    void TearDown() override {
        // An id the test has already removed comes round again here, so RemoveHook has to accept
        // one twice. The fixture's lists are still alive at this point, so no hook is left holding
        // a dead pointer.
        for (int id : hooks_) Debug::RemoveHook(id);
        Debug::SetFilter(LogType::Log);
    }
    std::vector<LogEntry>& Hook() {
        // Each list has its own heap allocation, so the pointer in the hook and the returned
        // reference stay valid when a later Hook call makes lists_ grow.
        auto& list = lists_.emplace_back(std::make_unique<std::vector<LogEntry>>());
        auto* out = list.get();
        hooks_.push_back(Debug::AddHook([out](const std::string& m, const std::string& st, LogType t) { out->push_back({m, st, t}); }));
        return *out;
    }
    LogCapture quiet_;
    std::vector<int> hooks_;
    std::vector<std::unique_ptr<std::vector<LogEntry>>> lists_;
};

TEST_F(LogHooks, EveryHookGetsEveryEntryUntilRemoved) {
    auto& first = Hook();
    auto& second = Hook();
    Debug::Log("hello");
    Debug::LogWarning("careful");
    Debug::RemoveHook(hooks_.front());
    Debug::LogError("broken");
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0].type, LogType::Log);
    EXPECT_EQ(second[1].type, LogType::Warning);
    EXPECT_EQ(second[2].message, "broken");
    EXPECT_EQ(second[2].type, LogType::Error);
}

TEST_F(LogHooks, FilterComesBeforeTheHooks) {
    auto& seen = Hook();
    Debug::SetFilter(LogType::Warning);
    Debug::Log("chatter");
    Debug::LogWarning("warned");
    Debug::LogError("failed");
    Debug::LogException(std::runtime_error("thrown"));
    Debug::SetFilter(LogType::Exception);
    // With the filter at Exception an error is dropped, so exceptions rank above errors.
    Debug::LogError("hidden");
    Debug::LogException(std::runtime_error("still shown"));
    std::vector<std::string> messages;
    for (auto& e : seen) messages.push_back(e.message);
    EXPECT_EQ(messages, (std::vector<std::string>{"warned", "failed", "std::runtime_error: thrown",
                                                  "std::runtime_error: still shown"}));
}

TEST_F(LogHooks, ExceptionsCarryTheirTypeAndAStackText) {
    auto& seen = Hook();
    struct SaveCorrupted : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    Debug::LogException(SaveCorrupted("bad block"), "Load on SaveManager");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, LogType::Exception);
    EXPECT_NE(seen[0].message.find("SaveCorrupted: bad block"), std::string::npos);
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(seen[0].stackTrace.rfind("  at Load on SaveManager\n", 0), 0u);
    EXPECT_GT(seen[0].stackTrace.size(), std::string("  at Load on SaveManager\n").size());
}

TEST_F(LogHooks, AThrowingHookDoesNotSilenceTheOthers) {
    hooks_.push_back(Debug::AddHook([](const std::string&, const std::string&, LogType) { throw std::runtime_error("hook"); }));
    auto& after = Hook();
    Debug::LogError("reported");
    EXPECT_EQ(after.size(), 1u);
}

}  // namespace
