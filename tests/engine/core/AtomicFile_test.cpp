/*
 * Exercises whole-file replacement and the folder lock on real temporary folders, with forked
 * children standing in for other processes. A write must leave either the old or the new content
 * under the target name and no temporary file beside it. Names left by interrupted writes must be
 * recognised and removed without touching similar files. The lock tests need the first holder to
 * keep its lock until the child has reported back.
 */
#include "engine/core/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/DataFolderLock.h"
#include "tests/support/EngineTest.h"

namespace fs = std::filesystem;
using testing_support::TempDir;

namespace {

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sorted because directory iteration has no defined order. It lists one level and includes
// folders, so a stray temporary file next to the target shows up in the comparison.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

bool Write(const fs::path& p, const std::string& text) {
    std::string error;
    return engine::AtomicWriteFile(p.string(), text.data(), text.size(), error);
}

TEST(AtomicFile, ReplacesTheFileAndLeavesNoTemporaryFile) {
    TempDir dir;
    // The folder "sub" does not exist yet, so the first write has to create it as well.
    auto target = dir.path() / "sub" / "record.txt";
    ASSERT_TRUE(Write(target, "old"));
    ASSERT_TRUE(Write(target, "new"));
    EXPECT_EQ(ReadText(target), "new");
    EXPECT_EQ(Names(target.parent_path()), std::vector<std::string>{"record.txt"});
    // The mode is compared exactly, as 0644: others may read the record, and nobody gets execute
    // rights.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

TEST(AtomicFile, AFailedRenameKeepsTheOldFileAndRemovesItsTemporaryFile) {
    TempDir dir;
    auto target = dir.path() / "record.txt";
    // The folder is not empty, so no rename can replace it, not even one that accepts an empty
    // folder.
    fs::create_directories(target / "inside");  // a folder in the way: the rename must fail
    std::string error;
    EXPECT_FALSE(engine::AtomicWriteFile(target.string(), "x", 1, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"record.txt"});
    EXPECT_TRUE(fs::is_directory(target / "inside"));
}

TEST(AtomicFile, TwoProcessesWritingOneFileNeverTearIt) {
    TempDir dir;
    auto target = dir.path() / "record.txt";
    // Each content repeats a single letter, so a mix of both writers or a short file equals
    // neither string.
    const std::string a(64 * 1024, 'a'), b(64 * 1024, 'b');
    pid_t child = fork();
    if (child == 0) {
        for (int i = 0; i < 60; ++i)
            if (!Write(target, a)) _exit(1);
        // _exit ends the child at once, without running the parent's test framework cleanup or
        // flushing its copied output buffers.
        _exit(0);
    }
    bool allWritten = true;
    for (int i = 0; i < 60; ++i) {
        // Write stands first so that it still runs after an earlier failure; the other order would
        // short-circuit and skip it.
        allWritten = Write(target, b) && allWritten;
        std::string seen = ReadText(target);
        ASSERT_TRUE(seen == a || seen == b) << "a torn record of " << seen.size() << " bytes";
    }
    int status = 0;
    // The child must have finished before the folder is listed, or its temporary file of the
    // moment could appear there.
    waitpid(child, &status, 0);
    EXPECT_TRUE(allWritten);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"record.txt"});
}

TEST(AtomicFile, LeftoversOfKilledWritesAreKnownAndRemoved) {
    struct Case {
        const char* name;
        bool temporary;
    };
    // The false rows are near misses. "x.tmp12a" has a letter after the digits, ".tmp1" has no
    // name before the suffix, and "notes.tmp" is an ordinary file that merely ends the same way.
    const Case cases[] = {
        {"UExBWUVSX1NBVkVfREFUQQ.txt.Ab12xZ.tmp", true}, {"keyvalue.json.000000.tmp", true},
        {"UExBWUVSX1NBVkVfREFUQQ.txt.tmp", true},       {"cache.json.tmp1234", true},
        {"UExBWUVSX1NBVkVfREFUQQ.txt", false},          {"notes.tmp", false},
        {"a.b-c!d.tmp", false},                         {"cache.json.tmp", false},
        {"x.tmp12a", false},                            {".tmp1", false},
    };
    TempDir dir;
    for (const auto& c : cases) EXPECT_EQ(engine::IsAtomicWriteTemporary(c.name), c.temporary) << c.name;
    fs::create_directories(dir.path() / "deep");
    for (const auto& c : cases) std::ofstream(dir.path() / "deep" / c.name) << "x";
    // The files lie one folder down, so the sweep has to recurse. The count of 4 matches the rows
    // marked true.
    EXPECT_EQ(engine::RemoveAtomicWriteLeftovers(dir.path().string()), 4);
    for (const auto& c : cases) EXPECT_EQ(fs::exists(dir.path() / "deep" / c.name), !c.temporary) << c.name;
}

TEST(DataFolderLock, ASecondGameOnTheFolderIsRefusedUntilTheFirstLetsGo) {
    TempDir dir;
    engine::DataFolderLock first;
    std::string why;
    ASSERT_TRUE(first.Acquire(dir.path().string(), why)) << why;

    // Another process, as a second game started on the same folder would be.
    pid_t child = fork();
    if (child == 0) {
        engine::DataFolderLock second;
        std::string reason;
        // The exit code carries the result to the parent: 0 for a lock wrongly granted, 3 for the
        // expected refusal, 4 for a refusal with another reason.
        _exit(second.Acquire(dir.path().string(), reason) ? 0 : reason.find("already running") != std::string::npos ? 3 : 4);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << "the second game must be refused";

    first.Release();
    engine::DataFolderLock again;
    EXPECT_TRUE(again.Acquire(dir.path().string(), why)) << why;
}

}  // namespace
