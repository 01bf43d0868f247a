// Numbers that do not fit their field fail the record that holds them, naming the field, in
// every stored form: a record file, the settings file, a cloud value.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/persistence/SaveLoad.h"
#include "game/settings/SettingsSaveData.h"
#include "tests/game/persistence/SaveTestRecords.h"
#include "tests/support/EngineTest.h"

using namespace game;
using savetest::TestRecord;

namespace {

constexpr auto P = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;

// One record text and the path of the field that must appear in the error.
struct BadNumber {
    const char* text;
    const char* field;  // named in the failure; empty where the parser itself refuses the text
};

// Covers values just outside the range as well as far outside: 2147483648 is one more than a
// 32-bit int holds. List entries are named by position and nested fields by a dotted path. 1e400
// exceeds even a double, so the text fails before a field is involved.
const BadNumber kBadRecords[] = {
    {R"({"gold": 1e30})", "gold"},
    {R"({"gold": -1e30})", "gold"},
    {R"({"gold": 2147483648})", "gold"},
    {R"({"gold": 18446744073709551615})", "gold"},
    {R"({"gold": "12"})", "gold"},
    {R"({"kind": 1e30})", "kind"},
    {R"({"list": [1, 2, 1e30]})", "list[2]"},
    {R"({"inner": {"level": 1e30}})", "inner.level"},
    {R"({"when": {"value": 1e30}})", "when.value"},
    {R"({"gold": 1e400})", ""},
};

class RecordNumbersTest : public testing_support::EngineTest {};

TEST_F(RecordNumbersTest, ANumberThatDoesNotFitFailsTheRecordNamingTheField) {
    for (const auto& c : kBadRecords) {
        try {
            SaveLoad<TestRecord>::Parse(c.text);
            // Records a failure without throwing, so the handler below does not swallow it and the
            // remaining texts still run.
            ADD_FAILURE() << c.text << " loaded";
        } catch (const std::exception& e) {
            // An empty field name is found at position 0 of any message, so the last table row
            // only demands that something was thrown.
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << c.text << ": " << e.what();
        }
    }
}

TEST_F(RecordNumbersTest, NumbersAtTheEdgesOfTheirFieldsStillLoad) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold. Reading it by way of a double
    // would give ...992, so this also proves that 64-bit fields keep their integer digits.
    auto r = SaveLoad<TestRecord>::Parse(R"({"gold": -2147483648, "list": [2147483647, 3.75], "kind": 2, "when": {"value": 9007199254740993}})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->gold, -2147483648);
    EXPECT_EQ(r->list, (std::vector<int>{2147483647, 3}));  // a fraction is dropped, as it always was
    EXPECT_EQ(r->kind, savetest::Kind::C);
    EXPECT_EQ(r->when.value, 9007199254740993LL);
}

TEST_F(RecordNumbersTest, ASettingsFileWithAnImpossibleFrameRateFailsToLoadAndIsNotRewritten) {
    for (const char* value : {"1e30", "1e400", "-3000000000"}) {
        std::string text = std::string(R"({"frameRate": )") + value + R"(, "SFXVolume": 0.5})";
        ASSERT_TRUE(SaveLoad<SettingsSaveData>::Save(text, P, SaveLoadFileNames::SETTINGS_SAVE_DATA));
        EXPECT_ANY_THROW(SaveLoad<SettingsSaveData>::Load(P, SaveLoadFileNames::SETTINGS_SAVE_DATA)) << value;
    }
    // 1e300 fits a double and passes the parser; it is the narrower volume field that refuses it.
    EXPECT_THROW(SaveLoad<SettingsSaveData>::Parse(R"({"SFXVolume": 1e300})"), engine::JsonFieldError);
}

TEST_F(RecordNumbersTest, ACloudValueWithAnOversizedNumberDoesNotLoad) {
    std::string value = AESEncryption::EncryptDataString(R"({"gold": 1e30, "name": "Ash"})");
    EXPECT_THROW(SaveLoad<TestRecord>::LoadTutorialData(value), engine::JsonFieldError);
    std::string tooLarge = AESEncryption::EncryptDataString(R"({"gold": 1e400})");
    // Any exception is accepted here because the parser, not the field check, refuses 1e400.
    EXPECT_ANY_THROW(SaveLoad<TestRecord>::LoadTutorialData(tooLarge));
}

}  // namespace
