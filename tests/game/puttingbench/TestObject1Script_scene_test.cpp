/*
 * Checks how a record is written and read back through a scene object. SaveLoad stores the record
 * as a file, and TestObject1Script copies it into its own fields on Load and out of them on Save.
 * The tests cover the order of the fields, a file with fewer rows than the object lists, and a
 * file that does not exist.
 */
#include <gtest/gtest.h>

#include "game/persistence/SaveLoad.h"
#include "game/puttingbench/TestObject1Script.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

constexpr auto FOLDER = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;
constexpr auto FILE = SaveLoadFileNames::EXAMPLE_CLUSTER;

class SaveTestObject : public testing_support::EngineTest {};

TEST_F(SaveTestObject, RecordIsWrittenFieldByFieldInOrder) {
    // The ordered JSON type keeps the order in which fields are added, so comparing the text fixes
    // names, order and defaults together.
    EXPECT_EQ(nlohmann::ordered_json(TestObject1Data{}).dump(),
              "{\"count\":100,\"DesiGner\":2.0,\"str\":\"Hiya\",\"myStructsz\":[],\"floatie\":0.5}");
    EXPECT_EQ(nlohmann::ordered_json(StructyStruct{}).dump(), "{\"TestInt1\":154,\"TestBool1\":true}");
}

TEST_F(SaveTestObject, RowsTheObjectListsBeyondTheLoadedOnesComeBackFresh) {
    TestObject1Data stored;
    stored.count = 7;
    stored.myStructsz = {{1, false}, {2, false}};
    ASSERT_TRUE(SaveLoad<TestObject1Data>::Save(stored, FOLDER, FILE));

    auto* object = testing_support::MakeObjectWith<TestObject1Script>("Save Test");
    // The object lists five rows and the file holds two. Rows 0 and 1 come from the file, and rows
    // 2 to 4 must return with the defaults 154 and true, not the 9 and false set here.
    object->myStructsz.resize(5, StructyStruct{9, false});
    object->Load(FOLDER, FILE);
    ASSERT_EQ(object->myStructsz.size(), 5u);
    EXPECT_EQ(object->myStructsz[1].TestInt1, 2);
    for (size_t i = 2; i < 5; ++i) {
        EXPECT_EQ(object->myStructsz[i].TestInt1, 154) << i;
        EXPECT_TRUE(object->myStructsz[i].TestBool1) << i;
    }
    EXPECT_EQ(object->count, 7);

    object->UpdateStructData(40, false, 4);
    // This adds to the count and does not replace it: 7 from the file plus 3 gives the 10 read
    // back below.
    object->SetInteger(3);
    object->Save(FOLDER, FILE, true);  // the cloud flag changes nothing: a local file
    const auto back = SaveLoad<TestObject1Data>::Load(FOLDER, FILE);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->count, 10);
    EXPECT_EQ(back->myStructsz[4].TestInt1, 40);
}

TEST_F(SaveTestObject, AMissingFileGivesAFreshRecord) {
    auto* object = testing_support::MakeObjectWith<TestObject1Script>("Save Test");
    object->Load(FOLDER, FILE);
    EXPECT_EQ(object->count, 100);
    EXPECT_EQ(object->str, "Hiya");
    // Removing from an empty list must do nothing, since there is no last row to take away.
    object->RemoveStructContainer();  // nothing to remove
    EXPECT_TRUE(object->myStructsz.empty());
}

}  // namespace
