// The conversion of the old plain layout, cut short at every step it takes, is finished by the
// next start with every record intact.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/AtomicFile.h"
#include "game/persistence/SaveLoad.h"
#include "tests/game/persistence/SaveTestRecords.h"
#include "tests/support/GameTest.h"

namespace fs = std::filesystem;
using namespace game;
using savetest::TestRecord;

namespace {

constexpr auto P = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;
constexpr auto T = SaveLoadFolderNames::TEMP_DATA_FOLDER;
using F = SaveLoadFileNames;

// Budgets for the two hooks: how many calls are let through before one is refused.
int stepsLeft = -1;  // -1: never stop
int writesLeft = -1;

// With 2 left, two calls pass and the third is refused. That refusal also brings the counter to
// -1, so exactly one call is refused and later ones pass again.
bool CountStep(const std::string&) { return stepsLeft < 0 || stepsLeft-- > 0; }
bool CountWrite(const std::string&) { return writesLeft < 0 || writesLeft-- > 0; }

class ConversionTest : public testing_support::GameTest {
protected:
    void TearDown() override {
        // Hooks and counters are global; left in place, they would interrupt conversions and
        // writes in later tests.
        SaveLoadFiles::SetConversionStepHook(nullptr);
        engine::SetAtomicWriteStopHook(nullptr);
        stepsLeft = writesLeft = -1;
        GameTest::TearDown();
    }
    fs::path root() { return world().dataDir(); }

    // The old layout of a player of an old version: records in both folders and an editor file.
    const std::map<std::pair<SaveLoadFolderNames, F>, int> kOldRecords = {
        {{P, F::PLAYER_SAVE_DATA}, 11}, {{P, F::TIME_SAVE_DATA}, 22}, {{P, F::QUEST_DATA}, 33}, {{T, F::BATTLE_SAVE_DATA}, 44}};
    // Starts from an empty root each time, so that nothing converted in an earlier round helps the
    // next. The extra x.meta file is no record and must survive the move as well.
    void WriteOldLayout() {
        fs::remove_all(root());
        for (auto& [where, gold] : kOldRecords)
            savetest::WriteText(root() / "data" / EnumName(where.first) / (std::string(EnumName(where.second)) + ".txt"),
                                R"({"gold": )" + std::to_string(gold) + "}");
        savetest::WriteText(root() / "data" / "PERSISTENT_DATA_FOLDER" / "x.meta", "meta");
    }
    // Checks the finished state: the old folder is gone, each record loads with its own number,
    // and neither temporary nor set-aside files remain. A failed assertion leaves only this
    // helper.
    void ExpectEveryRecordIntact(const std::string& trace) {
        SCOPED_TRACE(trace);
        EXPECT_FALSE(fs::exists(root() / "data"));
        for (auto& [where, gold] : kOldRecords) {
            std::optional<TestRecord> r;
            ASSERT_NO_THROW(r = SaveLoad<TestRecord>::Load(where.first, where.second)) << EnumName(where.second);
            ASSERT_TRUE(r) << EnumName(where.second);
            EXPECT_EQ(r->gold, gold) << EnumName(where.second);
        }
        for (auto& e : fs::recursive_directory_iterator(root())) {
            std::string name = e.path().filename().string();
            EXPECT_FALSE(engine::IsAtomicWriteTemporary(name)) << e.path();
            EXPECT_FALSE(SaveLoadFiles::IsSetAside(name)) << e.path() << ": nothing should lose";
        }
        EXPECT_TRUE(fs::exists(fs::path(SaveLoadFiles::GetFolderPath(P)) / "x.meta"));
    }
};

TEST_F(ConversionTest, CutShortAtAnyStepTheNextStartFinishesIt) {
    SaveLoadFiles::SetConversionStepHook(CountStep);
    int k = 0;
    // Lets one more step through each round until a run completes unstopped, so every stopping
    // point is tried without knowing their number beforehand.
    for (;; ++k) {
        WriteOldLayout();
        stepsLeft = k;
        bool stopped = false;
        try {
            SaveLoadFiles::EncryptOldData();
        } catch (const std::exception&) {
            stopped = true;
        }
        // The limit is lifted first, so the second run stands for a start that nothing interrupts.
        stepsLeft = -1;
        SaveLoadFiles::EncryptOldData();  // the next start
        ExpectEveryRecordIntact("stopped before step " + std::to_string(k));
        if (!stopped) break;
    }
    // The loop ends with k equal to the number of steps. Four writes, four removals and two moves
    // already make 10; the bound also catches a hook that is never called, which would end the
    // loop at 0.
    EXPECT_GT(k, 10) << "every record is written, its plain file removed and both folders moved";
}

TEST_F(ConversionTest, KilledInsideAWriteTheNextStartDropsTheTemporaryFile) {
    // Stops inside the atomic write rather than between steps, the point at which a half-written
    // temporary file can be left on disk.
    engine::SetAtomicWriteStopHook(CountWrite);
    int k = 0;
    for (;; ++k) {
        WriteOldLayout();
        writesLeft = k;
        bool stopped = false;
        try {
            SaveLoadFiles::EncryptOldData();
        } catch (const std::exception&) {
            stopped = true;
        }
        writesLeft = -1;
        SaveLoadFiles::EncryptOldData();
        ExpectEveryRecordIntact("killed inside write " + std::to_string(k));
        if (!stopped) break;
    }
    // One atomic write per record: rounds 0 to 3 are each cut short, and round 4 is the first to
    // complete. A conversion that wrote a record twice, or bypassed the atomic write, would change
    // this number.
    EXPECT_EQ(k, static_cast<int>(kOldRecords.size()));
}

TEST_F(ConversionTest, BothLayoutsPresentAreMergedKeepingTheReadableRecords) {
    // Gives every record an old plain version, so the two files added below are the only ones
    // present in both layouts.
    WriteOldLayout();
    // The encrypted layout already holds a good player record and a damaged quest record.
    ASSERT_TRUE(SaveLoad<TestRecord>::Save(R"({"gold": 99})", P, F::PLAYER_SAVE_DATA));
    savetest::WriteText(SaveLoadFiles::GetFilePath(P, F::QUEST_DATA), "damaged");
    SaveLoadFiles::EncryptOldData();
    EXPECT_FALSE(fs::exists(root() / "data"));
    EXPECT_EQ(SaveLoad<TestRecord>::Load(P, F::PLAYER_SAVE_DATA)->gold, 99) << "the newer layout's record is kept";
    EXPECT_EQ(SaveLoad<TestRecord>::Load(P, F::QUEST_DATA)->gold, 33) << "a damaged record is replaced";
    EXPECT_EQ(SaveLoad<TestRecord>::Load(P, F::TIME_SAVE_DATA)->gold, 22);
    EXPECT_EQ(SaveLoad<TestRecord>::Load(T, F::BATTLE_SAVE_DATA)->gold, 44);
    // What lost is kept aside, never deleted: the old player record and the damaged quest record.
    int setAside = 0;
    for (auto& e : fs::directory_iterator(SaveLoadFiles::GetFolderPath(P)))
        setAside += SaveLoadFiles::IsSetAside(e.path().filename().string());
    // Only the persistent folder is counted, since the battle record in the other folder had no
    // rival. Player and quest each leave one loser.
    EXPECT_EQ(setAside, 2);
    EXPECT_TRUE(log().Contains("aside"));
}

}  // namespace
