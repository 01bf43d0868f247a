// The time record across a restart of the town: the last server time it stores is the one the
// next start measures from, so energy recharges only for the time really passed.
#include <gtest/gtest.h>

#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/live/EnergyManager.h"
#include "game/live/TimeManager.h"
#include "game/live/TimeSensitiveSaveData.h"
#include "game/persistence/JsonDateTimeConvert.h"
#include "game/persistence/SaveLoad.h"
#include "tests/game/town/TownFlowTest.h"

namespace {

class TimeRecordFlow : public town_test::TownFlowTest {
protected:
    game::TimeManager* OpenTownWithTime() {
        OpenTown();
        game::TimeManager* time = game::TimeManager::Instance();
        EXPECT_TRUE(RunUntil([&] { return time->hasPulledTime; }));
        return time;
    }
};

TEST_F(TimeRecordFlow, TheNextStartMeasuresFromTheStoredTimeSoSpentEnergyStaysSpent) {
    OpenTownWithTime();
    game::EnergyManager::Instance()->AddEnergy(-30);  // a run paid for
    game::EventManager::TriggerEvent(game::AllGameEvents::GOLF_SCENE_LOADING);  // the town saves as it is left
    Step();
    auto stored = game::SaveLoad<game::TimeSensitiveSaveData>::Load(game::SaveLoadFolderNames::PERSISTENT_DATA_FOLDER,
                                                                    game::SaveLoadFileNames::TIME_SAVE_DATA);
    ASSERT_TRUE(stored);

    OpenTown();
    EXPECT_EQ(game::TimeManager::Instance()->LastUTCSavedTime, game::FromJsonDate(stored->lastLoggedTime)) << "as loaded, before the fetch";
    OpenTownWithTime();
    EXPECT_EQ(static_cast<int>(game::EnergyManager::Instance()->currentEnergy), 70) << "seconds passed, not centuries";
}

}  // namespace
