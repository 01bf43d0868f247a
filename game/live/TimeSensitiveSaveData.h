#pragma once
// The time record: the time of the last server-time fetch and the time-driven state of the town.
// The calendar, quest-reset and shop-sale rows are kept as their stored JSON until their managers
// read them, so nothing of theirs is lost when the town saves.
#include <nlohmann/json.hpp>

#include "game/live/EnergyManager.h"
#include "game/live/PotionBonusManager.h"
#include "game/persistence/JsonDateTime.h"
#include "game/persistence/JsonRecord.h"

namespace game {

struct TimeSensitiveSaveData {
    JsonDateTime lastLoggedTime;
    EnergySaveLoadData energyData;
    nlohmann::ordered_json dailyData = nlohmann::ordered_json::object();
    nlohmann::ordered_json questData = nlohmann::ordered_json::object();
    PotionBonusSaveLoad potionData;
    nlohmann::ordered_json saleData = nlohmann::ordered_json::object();
    int days = 0;
    int hours = 0;
    int minutes = 0;
};
SAVE_RECORD_JSON(TimeSensitiveSaveData, lastLoggedTime, energyData, dailyData, questData, potionData, saleData, days,
                 hours, minutes)

}  // namespace game
