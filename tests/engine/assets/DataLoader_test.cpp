/*
 * Checks how JSON designer data becomes typed records in a `DataStore`, and what is reported when
 * it cannot. The tests write small files into a temporary folder that stands in as the content
 * path, load them, then look at the store, the `LoadResult` and the captured log. Records refer to
 * one another by id, so a catalogue has to be loaded before another one that points into it. A
 * failed load leaves its type unloaded, which lets a test try again with the same store. The last
 * test drives `ReadRecordFiles` directly, with its own callbacks for a file and for the end of the
 * read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/DataLoader.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace fixture {

// The initial values matter: a member missing from the JSON leaves them as they are. The id is not
// a field here, as the catalogue entry holds it.
struct Item {
    std::string name;
    int price = 0;
    float weight = 1.0f;
};

// This must stay in the namespace of `Item`, because the JSON library finds it by
// argument-dependent lookup.
void from_json(const nlohmann::json& j, Item& r) {
    ReadField(j, "name", r.name);
    ReadField(j, "price", r.price);
    ReadField(j, "weight", r.weight);
}

// `rival` points into the catalogue that is being loaded, while the other references need the
// items to be there first.
struct Caddie {
    std::string name;
    AssetRef<Item> favourite;
    std::vector<AssetRef<Item>> gifts;
    AssetRef<Caddie> rival;

    // The name given with each reference is the one a failed lookup reports, so it should match
    // the JSON member, as "gifts" does in the missing-reference test.
    template <class V>
    void VisitRefs(V& visit) {
        visit("favourite", favourite);
        visit("gifts", gifts);
        visit("rival", rival);
    }
};

void from_json(const nlohmann::json& j, Caddie& r) {
    ReadField(j, "name", r.name);
    ReadField(j, "favourite", r.favourite);
    ReadField(j, "gifts", r.gifts);
    ReadField(j, "rival", r.rival);
}

}  // namespace fixture

namespace {

using fixture::Caddie;
using fixture::Item;

class DataLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The content path belongs to the whole process, so the old one is kept here and put back
        // in `TearDown`. Otherwise later tests would look in a folder that is gone.
        oldContent_ = Application::contentPath();
        Application::SetContentPath(dir_.path().string());
    }
    void TearDown() override { Application::SetContentPath(oldContent_); }

    // The stream is a temporary, closed at the end of its statement, so the text is on disk before
    // a load begins. Writing the same path again replaces the old text.
    void Write(const std::string& relative, const std::string& text) {
        auto path = dir_.path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    std::string PathOf(const std::string& relative) const { return (dir_.path() / relative).string(); }

    // Gives three items from two files: stick and stone, then crown. The unknown member and the
    // text file are there to be ignored.
    void WriteItems() {
        Write("items/a_common.json", R"([
            {"id": "stick", "name": "Stick", "price": 5},
            {"id": "stone", "name": "Stone", "unknownMember": true}
        ])");
        Write("items/b_rare.json", R"({"id": "crown", "name": "Crown", "price": 900, "weight": 2.5})");
        Write("items/notes.txt", "not data");
    }

    TempDir dir_;
    LogCapture log_;
    DataStore store_;
    std::string oldContent_;
};

TEST_F(DataLoaderTest, LoadsAFolderInNameOrderWithDefaultsForMissingMembers) {
    WriteItems();
    ASSERT_TRUE(LoadCatalogue<Item>("items", store_));
    Catalogue<Item>* items = store_.Get<Item>();
    ASSERT_NE(items, nullptr);
    // Three entries mean that the array and the single-object file were both read and `notes.txt`
    // was passed over.
    ASSERT_EQ(items->size(), 3u);
    EXPECT_EQ(items->entries()[0].id, "stick");
    EXPECT_EQ(items->entries()[2].id, "crown");
    EXPECT_EQ(items->Find("crown")->price, 900);
    EXPECT_FLOAT_EQ(items->Find("crown")->weight, 2.5f);
    EXPECT_EQ(items->Find("stone")->price, 0);  // missing member keeps the default
    EXPECT_FLOAT_EQ(items->Find("stone")->weight, 1.0f);
    EXPECT_EQ(items->Find("nothing"), nullptr);
    EXPECT_EQ(items->FileOf("crown"), PathOf("items/b_rare.json"));
    EXPECT_EQ(log_.Count(LogType::Error), 0);
}

TEST_F(DataLoaderTest, ResolvesReferencesAndSharesRecordsOncePerProcess) {
    WriteItems();
    Write("caddies.json", R"([
        {"id": "mira", "name": "Mira", "favourite": "crown", "gifts": ["stick", "stone"], "rival": "bram"},
        {"id": "bram", "name": "Bram", "favourite": null}
    ])");
    ASSERT_TRUE(LoadCatalogue<Item>("items", store_));
    ASSERT_TRUE(LoadCatalogue<Caddie>("caddies.json", store_));
    Caddie* mira = store_.Find<Caddie>("mira");
    ASSERT_NE(mira, nullptr);
    EXPECT_EQ(mira->favourite.get(), store_.Find<Item>("crown"));
    ASSERT_EQ(mira->gifts.size(), 2u);
    EXPECT_EQ(mira->gifts[1]->name, "Stone");
    // Mira stands before Bram in the file, so a reference can only be resolved once the whole
    // catalogue has been read.
    EXPECT_EQ(mira->rival.get(), store_.Find<Caddie>("bram"));  // a reference within the same catalogue
    Caddie* bram = store_.Find<Caddie>("bram");
    // A JSON null is a valid empty reference, not a missing record, so the load still succeeds.
    EXPECT_TRUE(bram->favourite.empty());
    EXPECT_FALSE(bram->favourite);

    // A run-time change is seen by every holder, and a second load keeps the same records.
    store_.Find<Item>("crown")->price = 1;
    // The file now says "Changed" and 5. The second load succeeds without taking either, so the
    // name stays "Crown" and the price keeps the 1 set at run time. Pointers held by other records
    // stay valid for the same reason.
    Write("items/b_rare.json", R"({"id": "crown", "name": "Changed", "price": 5})");
    ASSERT_TRUE(LoadCatalogue<Item>("items", store_));
    EXPECT_EQ(mira->favourite->price, 1);
    EXPECT_EQ(store_.Find<Item>("crown")->name, "Crown");
}

TEST_F(DataLoaderTest, MissingFileNamesTheFile) {
    LoadResult r = LoadCatalogue<Item>("items/none.json", store_);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.file, PathOf("items/none.json"));
    EXPECT_NE(r.message.find(PathOf("items/none.json")), std::string::npos) << r.message;
    EXPECT_FALSE(store_.IsLoaded<Item>());
    EXPECT_EQ(log_.Count(LogType::Error, PathOf("items/none.json")), 1);
}

TEST_F(DataLoaderTest, MalformedJsonGivesLineAndColumn) {
    // On the third line the comma is missing after "stone". The token "price" with its quotes
    // fills columns 18 to 24, hence the column expected below.
    Write("items.json", "[\n  {\"id\": \"stick\"},\n  {\"id\": \"stone\" \"price\": 3}\n]");
    LoadResult r = LoadCatalogue<Item>("items.json", store_);
    ASSERT_FALSE(r);
    EXPECT_NE(r.message.find(PathOf("items.json")), std::string::npos) << r.message;
    // The parser counts to the end of the token it choked on ("price").
    EXPECT_NE(r.message.find("line 3, column 24"), std::string::npos) << r.message;
    EXPECT_FALSE(store_.IsLoaded<Item>());
    EXPECT_EQ(log_.Count(LogType::Error), 1);
}

// 1e400 is beyond the range of a double, so the parse itself fails and there is a line to report.
// Numbers that fit a double but not their field are covered in `BadRecordsAreNamed`.
TEST_F(DataLoaderTest, ANumberTooLargeToHoldIsAFailureWithItsLine) {
    Write("items.json", "[\n  {\"id\": \"stick\",\n   \"price\": 1e400}\n]");
    LoadResult r = LoadCatalogue<Item>("items.json", store_);
    ASSERT_FALSE(r);
    EXPECT_NE(r.message.find(PathOf("items.json")), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("line 3"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("1e400"), std::string::npos) << r.message;
    EXPECT_FALSE(store_.IsLoaded<Item>());
}

// "stick" resolves and "golden_tee" does not. One bad reference refuses the whole catalogue, Mira
// included.
TEST_F(DataLoaderTest, MissingReferenceNamesFileRecordAndId) {
    WriteItems();
    Write("caddies.json", R"([{"id": "mira", "gifts": ["stick", "golden_tee"]}])");
    ASSERT_TRUE(LoadCatalogue<Item>("items", store_));
    LoadResult r = LoadCatalogue<Caddie>("caddies.json", store_);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.recordId, "mira");
    for (const char* part : {"caddies.json", "\"mira\"", "\"gifts\"", "\"golden_tee\""})
        EXPECT_NE(r.message.find(part), std::string::npos) << part << " in " << r.message;
    EXPECT_FALSE(store_.IsLoaded<Caddie>());
    EXPECT_TRUE(log_.Contains("golden_tee"));
}

// The id may be perfectly good; with no item catalogue in the store, the lookup has nothing to
// search.
TEST_F(DataLoaderTest, ReferenceToDataNotYetLoadedFails) {
    Write("caddies.json", R"([{"id": "mira", "favourite": "crown"}])");
    LoadResult r = LoadCatalogue<Caddie>("caddies.json", store_);
    ASSERT_FALSE(r);
    EXPECT_NE(r.message.find("\"crown\""), std::string::npos) << r.message;
}

TEST_F(DataLoaderTest, BadRecordsAreNamed) {
    struct Case {
        const char* text;
        const char* expected;  // in the message
    };
    // The number cases parse as JSON but do not fit the field: 1e30 is too large for an int,
    // -2147483649 is one below the smallest 32-bit int, and 1e300 is past the largest float, about
    // 3.4e38.
    const Case cases[] = {
        {R"([{"id": "stick"}, {"id": "stick"}])", "\"stick\" is already used"},
        {R"([{"id": "stick", "price": "cheap"}])", "record \"stick\" could not be read"},
        {R"([{"id": "stick", "price": 1e30}])", "field \"price\""},
        {R"([{"id": "stick", "price": -2147483649}])", "field \"price\""},
        {R"([{"id": "stick", "weight": 1e300}])", "field \"weight\""},
        {R"([{"name": "no id"}])", "entry 0 is not a record"},
        {R"([{"id": ""}])", "entry 0 is not a record"},
        {R"([{"id": 5}])", "entry 0 is not a record"},
        {R"([3])", "entry 0 is not a record"},
    };
    for (const auto& c : cases) {
        Write("items.json", c.text);
        LoadResult r = LoadCatalogue<Item>("items.json", store_);
        ASSERT_FALSE(r) << c.text;
        EXPECT_NE(r.message.find(c.expected), std::string::npos) << r.message;
        EXPECT_NE(r.message.find(PathOf("items.json")), std::string::npos) << r.message;
        // This also guards the next round: had a load succeeded, later ones would keep those
        // records and not read the new text.
        EXPECT_FALSE(store_.IsLoaded<Item>());
    }
}

// Files are read in name order, so the clash comes to light in `b.json`. The result names that
// file, and the message also names `a.json`, where the id was first used.
TEST_F(DataLoaderTest, DuplicateIdAcrossFilesNamesBoth) {
    Write("items/a.json", R"({"id": "stick"})");
    Write("items/b.json", R"({"id": "stick"})");
    LoadResult r = LoadCatalogue<Item>("items", store_);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.file, PathOf("items/b.json"));
    EXPECT_NE(r.message.find(PathOf("items/a.json")), std::string::npos) << r.message;
}

TEST_F(DataLoaderTest, RecordFilesAreReadInNameOrderAndAFaultNamesWhereTheReadStood) {
    // `b.json` is written first, so reading in name order cannot be mistaken for reading in order
    // of creation.
    Write("shop/b.json", R"({"offers": ["lamp"]})");
    Write("shop/a.json", R"({"offers": ["rope", "oil"]})");
    std::vector<std::string> seen;
    auto eachFile = [&](RecordPlace& at, nlohmann::json& doc) {
        for (const auto& offer : doc.at("offers")) {
            // The place is set before any work that may throw. The reader joins it to the
            // exception's text, which is how "no price" comes out as a message naming the file and
            // the offer "oil".
            at.recordId = offer.get<std::string>();
            if (at.recordId == "oil") throw std::runtime_error("no price");
            seen.push_back(at.recordId);
        }
    };
    LoadResult r = ReadRecordFiles(PathOf("shop"), "offer", eachFile);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.file, PathOf("shop/a.json"));
    EXPECT_EQ(r.recordId, "oil");
    EXPECT_EQ(r.message, "Designer data file " + PathOf("shop/a.json") + ": offer \"oil\": no price");
    EXPECT_EQ(seen, std::vector<std::string>{"rope"}) << "the read stops at the fault";

    // What needs every file runs after the last, and a file that does not parse ends the read first.
    Write("shop/a.json", R"({"offers": ["rope"]})");
    seen.clear();
    bool finished = false;
    // The last callback sees rope from `a.json` and lamp from `b.json`, so a count of 2 shows that
    // it ran after both.
    ASSERT_TRUE(ReadRecordFiles(PathOf("shop"), "offer", eachFile, [&](RecordPlace&) { finished = seen.size() == 2; }));
    EXPECT_TRUE(finished);
    Write("shop/c.json", "{");
    // Reset because the read before set it. The callback below sets it without a condition, so a
    // false afterwards means it was not called.
    finished = false;
    r = ReadRecordFiles(PathOf("shop"), "offer", eachFile, [&](RecordPlace&) { finished = true; });
    EXPECT_FALSE(r);
    EXPECT_EQ(r.file, PathOf("shop/c.json"));
    EXPECT_FALSE(finished);
}

}  // namespace
