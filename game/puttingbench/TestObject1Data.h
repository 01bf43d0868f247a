#pragma once
// The save-system test object's record and its small row record.
#include <string>
#include <vector>

#include "game/persistence/JsonRecord.h"

namespace game {

struct StructyStruct {
    static constexpr int FRESH_INT = 154;
    int TestInt1 = FRESH_INT;
    bool TestBool1 = true;
};

SAVE_RECORD_JSON(StructyStruct, TestInt1, TestBool1)

struct TestObject1Data {
    int count = 100;
    double DesiGner = 2.0;
    std::string str = "Hiya";
    std::vector<StructyStruct> myStructsz;
    float floatie = 0.5f;
};

SAVE_RECORD_JSON(TestObject1Data, count, DesiGner, str, myStructsz, floatie)

}  // namespace game
