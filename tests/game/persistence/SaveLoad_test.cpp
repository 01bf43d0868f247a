/*
 * Drives the save store through real files in the test world's data directory: a record becomes
 * pretty JSON, is encrypted with AES-CBC under a fresh vector, lands in a file with base64 names,
 * and comes back. The openssl command line takes the other side in both directions, which pins the
 * format and not just its round trip. Later tests cover failed loads and writes, deletion,
 * conversion of the plain layout and date ticks. They share the world's directory, its log and the
 * FAIRLUNE_SAVE_KEY variable, so a test that counts log entries in two phases clears the log in
 * between.
 */
#include "game/persistence/SaveLoad.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "game/persistence/Base64String.h"
#include "tests/game/persistence/SaveTestRecords.h"
#include "tests/support/GameTest.h"

namespace fs = std::filesystem;
using namespace game;
using savetest::TestRecord;

namespace {

constexpr const char* kTestKey = testing_support::kTestSaveKey;
constexpr auto P = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;
constexpr auto T = SaveLoadFolderNames::TEMP_DATA_FOLDER;
constexpr auto PLAYER = SaveLoadFileNames::PLAYER_SAVE_DATA;

class SaveLoadTest : public testing_support::GameTest {
protected:
    fs::path root() const { return world().dataDir(); }
    fs::path PlayerPath() const { return SaveLoadFiles::GetFilePath(P, PLAYER); }
    // The openssl command takes its key as hex digits, so the 16 key bytes become 32 characters.
    std::string KeyHex() const { return savetest::Hex(reinterpret_cast<const uint8_t*>(kTestKey), 16); }
    // The top-level fields and inner.level differ from their defaults, so a load that quietly fell
    // back to a default record would not compare equal to this one.
    TestRecord Sample() const {
        TestRecord r;
        r.gold = 1234;
        r.name = "Ash";
        r.kind = savetest::Kind::C;
        r.list = {3, 1, 4};
        r.inner.level = 7;
        r.when = JsonDateTime(132000000000000000LL);
        return r;
    }
    // Lets the const path helpers reach the world through the base accessor. The framework creates
    // fixtures as non-const objects, so casting const away is defined behaviour here.
    testing_support::TestWorld& world() const { return const_cast<SaveLoadTest*>(this)->EngineTest::world(); }
};

TEST_F(SaveLoadTest, PathNamesAreUrlSafeBase64WithoutPadding) {
    // Four bytes encode to six characters and two of padding; the padding is dropped, which leaves
    // six.
    EXPECT_EQ(Base64String::Encrypt("data"), "ZGF0YQ");
    EXPECT_EQ(Base64String::Encrypt("PERSISTENT_DATA_FOLDER"), "UEVSU0lTVEVOVF9EQVRBX0ZPTERFUg");
    EXPECT_EQ(Base64String::Encrypt("TEMP_DATA_FOLDER"), "VEVNUF9EQVRBX0ZPTERFUg");
    EXPECT_EQ(PlayerPath(), (root() / "ZGF0YQ" / "UEVSU0lTVEVOVF9EQVRBX0ZPTERFUg" / "UExBWUVSX1NBVkVfREFUQQ.txt").string());
    // An empty file name gives the folder itself, with no separator or extension added.
    EXPECT_EQ(SaveLoadFiles::GetFilePath("TEMP_DATA_FOLDER", "", true), (root() / "ZGF0YQ" / "VEVNUF9EQVRBX0ZPTERFUg").string());
    // With false as the last argument the names stay plain. This is the layout that EncryptOldData
    // converts from.
    EXPECT_EQ(SaveLoadFiles::GetFilePath("PERSISTENT_DATA_FOLDER", "PLAYER_SAVE_DATA", false),
              (root() / "data" / "PERSISTENT_DATA_FOLDER" / "PLAYER_SAVE_DATA.txt").string());
    // Two "=" are restored before decoding.
    EXPECT_EQ(SaveLoadFiles::GetFileName("/x/y/UExBWUVSX1NBVkVfREFUQQ.txt"), "PLAYER_SAVE_DATA");
    // "-" and "_" stand for "+" and "/".
    EXPECT_EQ(Base64String::Encrypt("\xfb\xff"), "-_8");
    // The bits of 0xfb 0xff split into 62, 63 and, once two zero bits are appended, 60, which the
    // URL alphabet writes as "-", "_" and "8".
    EXPECT_EQ(Base64String::Decrypt("-_8"), std::string("\xfb\xff"));
    // A single character carries six bits, less than one byte, so there is nothing to decode and
    // the result is none.
    EXPECT_FALSE(Base64String::Decrypt("a").has_value());
    // A stem that is not base64 gives an empty name rather than an exception.
    EXPECT_EQ(SaveLoadFiles::GetFileName("/x/not*base64.txt"), "");
}

TEST_F(SaveLoadTest, SavedFileIsIvThenCbcCipherTextThatOpensslDecrypts) {
    TestRecord rec = Sample();
    ASSERT_TRUE(SaveLoad<TestRecord>::Save(rec, P, PLAYER));
    auto bytes = savetest::ReadFile(PlayerPath());
    // One vector and at least one cipher block. This must hold before the iterators below step 16
    // bytes into the data.
    ASSERT_GE(bytes.size(), 32u);
    EXPECT_EQ((bytes.size() - 16) % 16, 0u);

    std::vector<uint8_t> cipher(bytes.begin() + 16, bytes.end()), plain;
    // The first 16 file bytes serve as the vector. openssl strips the block padding by itself, so
    // its output can be compared with the JSON text directly.
    ASSERT_TRUE(savetest::OpenSslEnc(true, KeyHex(), savetest::Hex(bytes.data(), 16), cipher, plain, root()));
    std::string text(plain.begin(), plain.end());
    EXPECT_EQ(text, SaveLoad<TestRecord>::ToJson(rec));
    // Pretty JSON, fields by their names, enumerations as numbers.
    EXPECT_NE(text.find("\n    \"kind\": 2"), std::string::npos) << text;
    // A nested record is indented one level deeper, and the tick count is written as a whole
    // number with all 18 digits, not in exponent form.
    EXPECT_NE(text.find("\"when\": {\n        \"value\": 132000000000000000"), std::string::npos) << text;
}

// The reverse direction: a file assembled by hand from a vector and openssl's cipher text must
// load like one the store wrote.
TEST_F(SaveLoadTest, LoadsFileMadeByOpenssl) {
    std::string json = R"({"gold": 77, "name": "Made elsewhere", "kind": 0, "list": [9], "inner": {"level": 3, "open": true}})";
    uint8_t iv[16];
    // Gives 0x00, 0x11 and so on up to 15 * 17 = 255, so no two vector bytes are equal and reading
    // the vector from a wrong offset would garble the first block.
    for (int i = 0; i < 16; ++i) iv[i] = static_cast<uint8_t>(i * 17);
    std::vector<uint8_t> cipher;
    ASSERT_TRUE(savetest::OpenSslEnc(false, KeyHex(), savetest::Hex(iv, 16), std::vector<uint8_t>(json.begin(), json.end()), cipher, root()));
    std::vector<uint8_t> file(iv, iv + 16);
    file.insert(file.end(), cipher.begin(), cipher.end());
    savetest::WriteFile(PlayerPath(), file);

    auto rec = SaveLoad<TestRecord>::Load(P, PLAYER);
    ASSERT_TRUE(rec.has_value());
    EXPECT_EQ(rec->gold, 77);
    EXPECT_EQ(rec->name, "Made elsewhere");
    EXPECT_EQ(rec->kind, savetest::Kind::A);
    EXPECT_EQ(rec->list, std::vector<int>{9});
    EXPECT_EQ(rec->inner.level, 3);
    EXPECT_TRUE(rec->inner.open);
    EXPECT_TRUE(log().Contains("<color=green>Loaded all data from: </color>" + PlayerPath().string()));
}

TEST_F(SaveLoadTest, FreshIvEveryWriteAndBothCopiesLoadAlike) {
    TestRecord rec = Sample();
    ASSERT_TRUE(SaveLoad<TestRecord>::Save(rec, P, PLAYER));
    auto first = savetest::ReadFile(PlayerPath());
    // Loaded before the second save replaces the file, so that both copies really are decrypted.
    auto firstLoad = SaveLoad<TestRecord>::Load(P, PLAYER);
    ASSERT_TRUE(SaveLoad<TestRecord>::Save(rec, P, PLAYER));
    auto second = savetest::ReadFile(PlayerPath());
    EXPECT_NE(first, second);
    // Compares the vectors alone. With a repeated vector, CBC would turn equal records into equal
    // files.
    EXPECT_FALSE(std::equal(first.begin(), first.begin() + 16, second.begin()));
    ASSERT_TRUE(firstLoad.has_value());
    EXPECT_EQ(*firstLoad, rec);
    EXPECT_EQ(*SaveLoad<TestRecord>::Load(P, PLAYER), rec);
    EXPECT_TRUE(log().Contains("Save data to: " + PlayerPath().string()));
}

TEST_F(SaveLoadTest, TextOutsideAsciiIsKeptAsUtf8) {
    TestRecord rec;
    // The name holds a two-byte and a three-byte UTF-8 sequence, so a conversion that treats bytes
    // as characters would show up.
    rec.name = "Zoë ☃";
    ASSERT_TRUE(SaveLoad<TestRecord>::Save(rec, P, PLAYER));
    EXPECT_EQ(SaveLoad<TestRecord>::Load(P, PLAYER)->name, "Zoë ☃");
}

TEST_F(SaveLoadTest, FieldsAreWrittenInDeclaredOrder) {
    std::string text = SaveLoad<TestRecord>::ToJson(TestRecord{});
    std::vector<size_t> at;
    for (const char* key : {"\"gold\"", "\"name\"", "\"kind\"", "\"list\"", "\"inner\"", "\"when\""}) at.push_back(text.find(key));
    // Positions must rise strictly. An object sorted by key would put "inner" ahead of "kind" and
    // "name" and fail here.
    for (size_t i = 1; i < at.size(); ++i) EXPECT_LT(at[i - 1], at[i]) << text;
    EXPECT_LT(text.find("\"level\""), text.find("\"open\""));
}

TEST_F(SaveLoadTest, ReadingFillsDefaultsAndIgnoresUnknownMembers) {
    // Saving a string encrypts the text as it stands, which lets a test store JSON that no
    // TestRecord would produce.
    ASSERT_TRUE(SaveLoad<TestRecord>::Save(std::string(R"({"gold": 5, "unknown": [1, 2], "inner": {"open": true}})"), P, PLAYER));
    auto rec = SaveLoad<TestRecord>::Load(P, PLAYER);
    ASSERT_TRUE(rec.has_value());
    EXPECT_EQ(rec->gold, 5);
    EXPECT_EQ(rec->name, "Hero");
    EXPECT_EQ(rec->kind, savetest::Kind::B);
    // Defaults also apply inside a nested record: "open" was given and "level" was not, so level
    // keeps its 1.
    EXPECT_EQ(rec->inner.level, 1);
    EXPECT_TRUE(rec->inner.open);
    // An empty text is no record.
    ASSERT_TRUE(SaveLoad<TestRecord>::Save(std::string(""), P, PLAYER));
    // The file exists and decrypts, yet the result is none and not an exception, unlike the
    // malformed texts tested further down.
    EXPECT_FALSE(SaveLoad<TestRecord>::Load(P, PLAYER).has_value());
}

TEST_F(SaveLoadTest, MissingFolderOrFileGivesNoneWithWarnings) {
    EXPECT_FALSE(SaveLoad<TestRecord>::Load(P, PLAYER).has_value());
    // While the folder is missing, a single warning names the path.
    EXPECT_EQ(log().Count(engine::LogType::Warning), 1);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "File or path does not exist! " + PlayerPath().string()), 1);

    log().Clear();
    fs::create_directories(PlayerPath().parent_path());
    EXPECT_FALSE(SaveLoad<TestRecord>::Load(P, PLAYER).has_value());
    // With the folder there but no file in it, the failure takes two warnings, one with the path
    // and one with the error. The log was cleared, so the count starts from zero.
    EXPECT_EQ(log().Count(engine::LogType::Warning), 2);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "Failed to load data from: " + PlayerPath().string()), 1);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "Error: "), 1);
}

// Absence gives none, while a file that is present but unusable throws, so a caller can tell
// damage from a first start.
TEST_F(SaveLoadTest, DamagedOrUnreadableFilesThrowInsteadOfGivingDefaults) {
    ASSERT_TRUE(SaveLoad<TestRecord>::Save(Sample(), P, PLAYER));
    auto good = savetest::ReadFile(PlayerPath());

    auto lastBlockAltered = good;
    // Under CBC, a change in the last cipher byte turns the whole last plain block, padding
    // included, into noise.
    lastBlockAltered.back() ^= 0x5a;
    // Ten bytes cannot even hold the 16-byte vector. The next case drops three bytes, which leaves
    // cipher text of length 13 modulo 16.
    auto shortFile = std::vector<uint8_t>(good.begin(), good.begin() + 10);
    auto notBlockSized = std::vector<uint8_t>(good.begin(), good.end() - 3);
    for (const auto& bytes : {lastBlockAltered, shortFile, notBlockSized}) {
        savetest::WriteFile(PlayerPath(), bytes);
        EXPECT_ANY_THROW(SaveLoad<TestRecord>::Load(P, PLAYER));
    }
    // Decrypts, but is not a record.
    for (std::string text : {"not json", "[1, 2]", R"({"gold": "many"})"}) {
        // The encryption is valid here, so the failure has to come from reading the record: no
        // JSON, an array in place of an object, and text in place of a number.
        ASSERT_TRUE(SaveLoad<TestRecord>::Save(text, P, PLAYER));
        EXPECT_ANY_THROW(SaveLoad<TestRecord>::Load(P, PLAYER)) << text;
    }
    // Present but not readable as a file.
    fs::remove(PlayerPath());
    // A directory under the file's name passes an existence check but cannot be read. Unlike
    // permission bits, this also stops the root user.
    fs::create_directories(PlayerPath());
    EXPECT_ANY_THROW(SaveLoad<TestRecord>::Load(P, PLAYER));
}

TEST_F(SaveLoadTest, WrongKeyFailsToDecrypt) {
    ASSERT_TRUE(SaveLoad<TestRecord>::Save(Sample(), P, PLAYER));
    // The key is looked up again for each operation, so changing the variable between save and
    // load is enough. The value has 16 characters, since one of another length could be ignored.
    setenv("FAIRLUNE_SAVE_KEY", "fedcba9876543210", 1);
    EXPECT_ANY_THROW(SaveLoad<TestRecord>::Load(P, PLAYER));
}

TEST_F(SaveLoadTest, AFixedSampleMadeWithTheShippedKeyStillDecrypts) {
    // Made once with the shipped key and kept: a change of the key would make every player's
    // saves, cloud copies and remote payloads unreadable, and this is what notices.
    unsetenv("FAIRLUNE_SAVE_KEY");
    const std::string sample = "AAECAwQFBgcICQoLDA0OD5eKaCUV0wZ9kRzDu8x+fAjd3LQBEvO2mQNX3URCQIk+";
    // The string overload takes base64 text and uses the built-in key, so the sample needs no
    // file.
    EXPECT_EQ(AESEncryption::DecryptData(sample), R"({"gold": 1234, "name": "Ash"})");
    // The same text through the record path; fields it does not mention keep their defaults.
    auto record = SaveLoad<TestRecord>::LoadTutorialData(sample);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->gold, 1234);
    EXPECT_EQ(record->name, "Ash");
}

TEST_F(SaveLoadTest, KeyComesFromEnvironmentElseBuildAndIsNeverLogged) {
    // The fixture has already put the test key in the environment, so the variable wins over the
    // key in the build.
    EXPECT_EQ(AESEncryption::BuiltInKey(), ByteBuffer(kTestKey, kTestKey + 16));
    unsetenv("FAIRLUNE_SAVE_KEY");
    auto shipped = AESEncryption::BuiltInKey();
    EXPECT_EQ(shipped.size(), 16u);
    EXPECT_NE(shipped, ByteBuffer(kTestKey, kTestKey + 16));
    setenv("FAIRLUNE_SAVE_KEY", "short", 1);
    // A value that is not 16 characters long is passed over, and the result is the same as with no
    // variable at all.
    EXPECT_EQ(AESEncryption::BuiltInKey(), shipped);

    // A save, a load and a print fill the log while the test key is active; the loop below then
    // searches each message for both keys.
    setenv("FAIRLUNE_SAVE_KEY", kTestKey, 1);
    SaveLoad<TestRecord>::Save(Sample(), P, PLAYER);
    SaveLoad<TestRecord>::Load(P, PLAYER);
    SaveLoad<TestRecord>::PrintEncryptedData(Sample());
    std::string shippedText(shipped.begin(), shipped.end());
    for (const auto& e : log().entries()) {
        EXPECT_EQ(e.message.find(kTestKey), std::string::npos);
        EXPECT_EQ(e.message.find(shippedText), std::string::npos);
    }
}

TEST_F(SaveLoadTest, CipherArgumentsAndEmptyInput) {
    ByteBuffer key(kTestKey, kTestKey + 16);
    try {
        AESEncryption::EncryptData(ByteBuffer{1, 2}, ByteBuffer(15, 0));
        // Reached only when nothing was thrown. It records a failure and returns, so the catch
        // block cannot hide it.
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "keyValue must be length of 16");
    }
    try {
        // The key is valid here, so the message must be about the data. Only empty cipher text is
        // refused; empty plain text encrypts normally below.
        AESEncryption::DecryptData(ByteBuffer{}, key);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "data cannot be empty");
    }
    // The vector and one block of padding.
    auto empty = AESEncryption::EncryptData(ByteBuffer{}, key);
    EXPECT_EQ(empty.size(), 32u);
    EXPECT_TRUE(AESEncryption::DecryptData(empty, key).empty());
}

TEST_F(SaveLoadTest, TextFormIsStandardBase64OfTheFileBytes) {
    TestRecord rec = Sample();
    std::string cloud = SaveLoad<TestRecord>::SaveToCloud(rec);
    // The cloud text decodes to the same vector and cipher text layout as a save file, here
    // decrypted directly from base64.
    EXPECT_EQ(AESEncryption::DecryptData(cloud), SaveLoad<TestRecord>::ToJson(rec));
    EXPECT_EQ(*SaveLoad<TestRecord>::LoadTutorialData(cloud), rec);
    // Empty text means no record, while text that is not base64 is an error and throws.
    EXPECT_FALSE(SaveLoad<TestRecord>::LoadTutorialData("").has_value());
    EXPECT_ANY_THROW(SaveLoad<TestRecord>::LoadTutorialData("not base64!"));
    auto bytes = Base64String::FromBase64(cloud);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(AESEncryption::DecryptData(*bytes), SaveLoad<TestRecord>::ToJson(rec));
    // Two bytes give three characters and one "=", which is kept here, unlike in path names.
    EXPECT_EQ(Base64String::ToBase64({'a', 'b'}), "YWI=");
    // Padding may stand only at the end, so a "=" in the middle makes the whole text invalid.
    EXPECT_FALSE(Base64String::FromBase64("YW=I").has_value());

    // Bug report data is the JSON itself, without encryption.
    auto plain = SaveLoad<TestRecord>::ConfigureBugReportData(rec);
    EXPECT_EQ(std::string(plain.begin(), plain.end()), SaveLoad<TestRecord>::ToJson(rec));
}

TEST_F(SaveLoadTest, DeletionReportsMissingFolders) {
    // Nothing has been saved yet, so even the save root is missing. The second half repeats the
    // call with the root present and only this folder missing, which is reported differently.
    EXPECT_FALSE(SaveLoad<TestRecord>::DeleteAllSaveDataInFolder(T));
    EXPECT_TRUE(log().Contains(SaveLoadFiles::GetFolderPath(T) + " does not exist!"));

    log().Clear();
    ASSERT_TRUE(SaveLoad<TestRecord>::Save(Sample(), P, PLAYER));  // the save root exists now
    EXPECT_FALSE(SaveLoad<TestRecord>::DeleteAllSaveDataInFolder(T));
    EXPECT_EQ(log().Count(engine::LogType::Warning, "Failed to delete data from : " + SaveLoadFiles::GetFolderPath(T)), 1);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "Error: "), 1);

    EXPECT_TRUE(SaveLoad<TestRecord>::DeleteSpecificFile(P, SaveLoadFileNames::QUEST_DATA));  // not there: fine
    EXPECT_TRUE(SaveLoad<TestRecord>::DeleteSpecificFile(P, PLAYER));
    EXPECT_FALSE(fs::exists(PlayerPath()));
    // A missing folder counts as failure, though a missing file in an existing folder did not.
    EXPECT_FALSE(SaveLoad<TestRecord>::DeleteSpecificFile(T, PLAYER));
}

TEST_F(SaveLoadTest, DeletionKeepsNamedRecordsAndGoesPastStrayNames) {
    using F = SaveLoadFileNames;
    for (auto f : {F::PLAYER_SAVE_DATA, F::TUTORIAL_PROGRESS_DATA, F::SETTINGS_SAVE_DATA, F::QUEST_DATA})
        ASSERT_TRUE(SaveLoad<TestRecord>::Save(Sample(), P, f));
    fs::path folder = SaveLoadFiles::GetFolderPath(P);
    savetest::WriteText(folder / "not*base64.txt", "x");
    // This stem decodes to a name on the keep list, but the extension is not that of a record.
    savetest::WriteText(folder / (Base64String::Encrypt("SETTINGS_SAVE_DATA") + ".bak"), "x");

    EXPECT_TRUE(SaveLoad<TestRecord>::DeleteAllFilesExceptParams(P, {F::TUTORIAL_PROGRESS_DATA, F::SETTINGS_SAVE_DATA}));
    std::set<std::string> left;
    for (auto& e : fs::directory_iterator(folder)) left.insert(SaveLoadFiles::GetFileName(e.path().string()));
    // Names are compared without their extension. Had the stray file stayed, it would have added
    // an empty string to the set.
    EXPECT_EQ(left, (std::set<std::string>{"TUTORIAL_PROGRESS_DATA", "SETTINGS_SAVE_DATA"}));

    EXPECT_TRUE(SaveLoad<TestRecord>::DeleteAllSaveDataInFolder(P));
    // The folder is emptied but not removed.
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(log().Contains("Deleted: "));
}

TEST_F(SaveLoadTest, ConvertsOldPlainLayoutOnceAndSkipsMetaFiles) {
    std::string json = R"({"gold": 42, "name": "Old"})";
    savetest::WriteText(root() / "data" / "PERSISTENT_DATA_FOLDER" / "PLAYER_SAVE_DATA.txt", json);
    savetest::WriteText(root() / "data" / "PERSISTENT_DATA_FOLDER" / "x.meta", "meta");
    savetest::WriteText(root() / "data" / "TEMP_DATA_FOLDER" / "GOLF_SAVE_DATA.txt", "{}");

    SaveLoad<TestRecord>::EncryptOldData();
    EXPECT_TRUE(log().Contains("Encrypting old unecrypted data"));
    EXPECT_FALSE(fs::exists(root() / "data"));
    // Conversion renames the folders and the file as well as encrypting the content, so the result
    // sits where PlayerPath points.
    auto converted = root() / "ZGF0YQ" / "UEVSU0lTVEVOVF9EQVRBX0ZPTERFUg" / "UExBWUVSX1NBVkVfREFUQQ.txt";
    ASSERT_TRUE(fs::exists(converted));
    EXPECT_EQ(AESEncryption::DecryptData(savetest::ReadFile(converted)), json);
    // The meta file moves along with its folder but keeps its plain name.
    EXPECT_TRUE(fs::exists(root() / "ZGF0YQ" / "UEVSU0lTVEVOVF9EQVRBX0ZPTERFUg" / "x.meta"));
    EXPECT_EQ(SaveLoad<TestRecord>::Load(P, PLAYER)->gold, 42);
    // An empty object is valid JSON and loads as a record of defaults, unlike an empty text.
    EXPECT_TRUE(SaveLoad<TestRecord>::Load(T, SaveLoadFileNames::GOLF_SAVE_DATA).has_value());

    // Without root/data nothing happens.
    log().Clear();
    SaveLoad<TestRecord>::EncryptOldData();
    EXPECT_FALSE(log().Contains("Encrypting old unecrypted data"));
}

TEST_F(SaveLoadTest, ConversionIntoAnExistingLayoutMergesAndARetryDoesNotEncryptTwice) {
    std::string json = R"({"gold": 42})";
    savetest::WriteText(root() / "data" / "PERSISTENT_DATA_FOLDER" / "PLAYER_SAVE_DATA.txt", json);
    // The target root now exists and is not empty, so renaming the old root onto it would fail;
    // the contents have to be merged.
    savetest::WriteText(root() / "ZGF0YQ" / "keep", "x");
    SaveLoad<TestRecord>::EncryptOldData();
    EXPECT_FALSE(fs::exists(root() / "data"));
    EXPECT_TRUE(fs::exists(root() / "ZGF0YQ" / "keep"));
    EXPECT_EQ(SaveLoad<TestRecord>::Load(P, PLAYER)->gold, 42);

    // An old layout holding an already converted record is not encrypted twice.
    fs::create_directories(root() / "data" / "UEVSU0lTVEVOVF9EQVRBX0ZPTERFUg");
    // Puts an encrypted file with encoded names back under the old root, the state an interrupted
    // conversion could leave.
    fs::rename(PlayerPath(), root() / "data" / "UEVSU0lTVEVOVF9EQVRBX0ZPTERFUg" / PlayerPath().filename());
    SaveLoad<TestRecord>::EncryptOldData();
    // A second encryption would leave cipher text where JSON is expected, and this load would
    // throw.
    EXPECT_EQ(SaveLoad<TestRecord>::Load(P, PLAYER)->gold, 42);
}

TEST_F(SaveLoadTest, WriteFailingPartWayLeavesOldRecord) {
    TestRecord old = Sample();
    ASSERT_TRUE(SaveLoad<TestRecord>::Save(old, P, PLAYER));
    TestRecord big = Sample();
    // 4000 numbers of six digits come to at least 24000 bytes of JSON, far above the 4096-byte
    // limit set below.
    big.list.assign(4000, 123456);

    // Limit file size so the write stops part-way through (works for any user, root included).
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    // Crossing the limit raises SIGXFSZ, which ends the process by default. Once ignored, the
    // write returns an error that Save can report.
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered, so an ordinary user may raise it again afterwards.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    bool ok = SaveLoad<TestRecord>::Save(big, P, PLAYER);
    // The limit holds for the whole process, so it is lifted before the checks run and before
    // anything else is written.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_EQ(log().Count(engine::LogType::Error, "Failed to save data to: " + PlayerPath().string()), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error, "Error "), 1);
    EXPECT_EQ(*SaveLoad<TestRecord>::Load(P, PLAYER), old);
    // A failed save must not leave its partial output beside the record.
    EXPECT_FALSE(fs::exists(PlayerPath().string() + ".tmp"));
}

TEST_F(SaveLoadTest, ProcessKilledDuringSavesLeavesOldOrNewRecord) {
    TestRecord a = Sample();
    TestRecord b = Sample();
    b.gold = 5;
    // The second record is much larger than the first, which makes each write longer and a kill in
    // the middle of one more likely.
    b.list.assign(20000, 7);
    ASSERT_TRUE(SaveLoad<TestRecord>::Save(a, P, PLAYER));
    for (int round = 0; round < 6; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child must never leave this loop, or it would carry on with the test run as a
            // second process. It starts with b, since 0 is even.
            for (int i = 0;; ++i) SaveLoad<TestRecord>::Save(i % 2 ? a : b, P, PLAYER);
        }
        // Waits of 15, 22 and so on up to 50 milliseconds let the kill land at different points of
        // a save.
        std::this_thread::sleep_for(std::chrono::milliseconds(15 + round * 7));
        kill(child, SIGKILL);
        // Collects the child and makes sure it has ended before the file is read.
        waitpid(child, nullptr, 0);
        auto loaded = SaveLoad<TestRecord>::Load(P, PLAYER);
        ASSERT_TRUE(loaded.has_value());
        // Either record is acceptable, because the kill may fall before or after the replacement.
        // A truncated or mixed file would throw or match neither.
        EXPECT_TRUE(*loaded == a || *loaded == b);
    }
}

TEST_F(SaveLoadTest, DatesAreFileTimes) {
    // Tick counts below zero or above MAX_FILE_TIME do not throw when read but fall back to the
    // epoch.
    EXPECT_EQ(JsonDateTime(-1).ToDate(), JsonDateTime::Epoch());
    EXPECT_EQ(JsonDateTime(JsonDateTime::MAX_FILE_TIME + 1).ToDate(), JsonDateTime::Epoch());
    EXPECT_EQ(JsonDateTime().value, 0);
    // 1970-01-01 is 116444736000000000 ticks after 1601-01-01.
    auto unixEpoch = FileTimePoint(FileTimeDuration(0));
    // The two dates lie 134774 days apart; times 86400 seconds and 10,000,000 ticks per second,
    // that gives this number.
    EXPECT_EQ(JsonDateTime::FromDate(unixEpoch).value, 116444736000000000LL);
    EXPECT_EQ(JsonDateTime::FromDate(unixEpoch).ToDate(), unixEpoch);
    // One tick before the epoch would need a negative count, and in this direction it is refused
    // with an exception.
    EXPECT_THROW(JsonDateTime::FromDate(JsonDateTime::Epoch() - FileTimeDuration(1)), std::out_of_range);
}

}  // namespace
