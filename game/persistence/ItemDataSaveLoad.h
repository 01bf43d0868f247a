#pragma once
// One definition found during a course run and how many, as the run's records store it.
#include <cstdint>

#include "game/persistence/JsonRecord.h"

namespace game {

struct ItemDataSaveLoad {
    int itemCourseLocation = 0;
    int itemRarity = 0;
    int itemType = 0;
    int hiddenItemId = 0;
    int64_t itemCount = 0;
};
SAVE_RECORD_JSON(ItemDataSaveLoad, itemCourseLocation, itemRarity, itemType, hiddenItemId, itemCount)

}  // namespace game
