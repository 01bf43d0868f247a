// The player's stat points: the new-game record and the total over the equipped items.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/items/PlayerInventoryManager.h"
#include "game/persistence/SaveLoad.h"
#include "game/progression/PlayerStatManager.h"
#include "tests/game/items/ItemTestCatalogue.h"
#include "tests/support/GameTest.h"

using namespace game;

namespace {

constexpr auto P = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;
constexpr auto FILE_ = SaveLoadFileNames::PLAYER_STAT_DATA;

class PlayerStats : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        catalogue.Install();
        stats = PlayerStatManager::Instance();
    }
    // Held by the fixture so that the item definitions live as long as the test that equips them.
    itemtest::TestCatalogue catalogue;
    PlayerStatManager* stats = nullptr;
};

TEST_F(PlayerStats, ANewGameLoadsTheDefaultRecordAndSavesItBack) {
    auto* saver = testing_support::MakeObjectWith<PlayerStatSaveLoad>("Stats");
    saver->Load(P, FILE_);
    const PlayerStatSaveData r = stats->SavePlayerStats();
    // The last figure is the sum of the others: 10 + 15 + 5 + 0 for the player plus 7 + 8 + 2 for
    // the equipment gives 47.
    EXPECT_EQ(std::vector<int>({r.PlayerAttack, r.PlayerHealth, r.PlayerMana, r.PlayerManaRegen, r.PlayerEquipmentAttack,
                                r.PlayerEquipmentHealth, r.PlayerEquipmentMana, r.PlayerTotalStats}),
              std::vector<int>({10, 15, 5, 0, 7, 8, 2, 47}));
    stats->IncAttackStat(3);
    stats->SetManaRegenStat(4);
    saver->Save(P, FILE_, false);
    const PlayerStatSaveData back = *SaveLoad<PlayerStatSaveData>::Load(P, FILE_);
    EXPECT_EQ(back.PlayerAttack, 13);
    EXPECT_EQ(back.PlayerManaRegen, 4);
    // The regeneration of 4 is stored and comes back from the file, but the computed stats still
    // report 0.
    EXPECT_FLOAT_EQ(stats->GetStats().mRegenMana, 0.0f);
    // Attack 13, health 15 and mana 5 make 33. The 4 points of regeneration are not counted, or
    // this would be 37.
    EXPECT_EQ(stats->GetTotalAllocatedStats(), 33);
}

TEST_F(PlayerStats, TheTotalCountsOnlyStatBearingEquipment) {
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    // With nothing equipped the total is the player's own 10 + 15 + 5.
    EXPECT_EQ(stats->GetPlayerTotalStats(inventory->GetEquipmentStatTotals()), 30);  // only empty slots
    EXPECT_EQ(stats->GetEquipmentHealth(), 0);
    // The sword brings its 25 points; the ball (total -1) brings none.
    inventory->PlayerEquipment[0] = ItemDataHolder(catalogue.sword, 1, true, 3, ItemBuildPaths::ATTACK_MAIN, 0, true);
    inventory->PlayerEquipment[7] = ItemDataHolder(catalogue.ball, 1, true, 0, ItemBuildPaths::HEALTH_MAIN, 0, true);
    // The base of 30 plus the sword's 25 gives 55; had the ball's -1 been added, it would be 54.
    // The equipment getters below are read after this call, which hands over the new totals.
    EXPECT_EQ(stats->GetPlayerTotalStats(inventory->GetEquipmentStatTotals()), 55);
    EXPECT_EQ(stats->GetEquipmentAttack() + stats->GetEquipmentHealth() + stats->GetEquipmentMana(), 25);
    EXPECT_EQ(stats->GetCurrentTotalStats(), 55);
}

}  // namespace
