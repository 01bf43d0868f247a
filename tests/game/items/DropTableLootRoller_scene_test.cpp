// The battle's loot rolls: a kill rolls the enemy's table and the run's found items keep what
// dropped; golf-only play adds a roll straight to the list; a table the content lacks drops
// nothing instead of failing the kill.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Enemy.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/RandomNumber.h"
#include "game/items/DropTableLootRoller.h"
#include "game/items/DropTableSO.h"
#include "game/items/NewDropsEvent.h"
#include "game/items/ui/InventoryManager.h"
#include "tests/game/items/ItemTestCatalogue.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

// Keeps the text of each event in order of arrival. An event without a payload is stored as an
// empty string, so it still counts.
class HeardDrops : public engine::Component {
public:
    std::vector<std::string> payloads;
    void On(const EventPayload& p) { payloads.push_back(p.value_or("")); }
};

// Builds the smallest chain a kill needs: an enemy, its battle manager, the loot roller and the
// found-items list, wired by hand. The table lives in the fixture and has only guaranteed drops,
// so each roll has a known result.
class LootRolls : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed makes the rolls repeat from run to run.
        RandomNumber::SetSeedSource([](const std::string&) { return 5u; });
        catalogue.Install();
        testing_support::MakeObjectWith<EventManager>("Events");
        heard = testing_support::MakeObjectWith<HeardDrops>("Heard");
        EventManager::StartListening(AllGameEvents::ITEMS_GAINED, EventHandler::Of(heard, &HeardDrops::On));

        // Two swords and a helmet with every roll, and no weighted drops.
        templ.BaseDropRolls = 0;
        table.id = "test_table";
        table.dropTemplateData = &templ;
        // Each entry is an item with its lower and upper count. Equal bounds give exactly that
        // count, so no chance is left in the expected lists.
        table.GuranteedDrops = {{catalogue.sword, 2, 2}, {catalogue.helmet, 1, 1}};

        engine::GameObject* half = engine::GameObject::Create("Battle");
        // The object is switched off before the manager is added, and the enemy hangs below it, so
        // both stay inactive in the hierarchy while the tests call their methods directly.
        half->SetActive(false);
        bm = half->AddComponent<BattleManager>();
        engine::BuildObject([&] {
            engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Found Items");
            inventory = root->AddComponent<InventoryManager>();
            // The cast holds because the child is created with a RectTransform as its transform.
            inventory->InventoryScrollRef = static_cast<engine::RectTransform*>(
                engine::GameObject::CreateWith<engine::RectTransform>("Content", root)->transform());
            return root;
        });
        roller = testing_support::MakeObjectWith<DropTableLootRoller>("Roller");
        roller->inventoryManager = inventory;
        // Replaces the content lookup: only the fixture's own table is known, and any other id
        // yields null, which is the case of a table the content lacks.
        roller->findTable = [this](const std::string& id) { return id == table.id ? &table : nullptr; };
        bm->lootRoller = roller;
        enemy = engine::GameObject::Create("Enemy", half)->AddComponent<Enemy>();
        enemy->battleManager = bm;
        asset.EntityName = "Slime";
        asset.EntityStats = {100, 10, 10, 1};
    }
    void TearDown() override {
        RandomNumber::SetSeedSource({});
        EngineTest::TearDown();
    }

    // Lists the slots in the order the inventory keeps them, so comparing the result checks the
    // sorting as well as the counts.
    std::vector<std::pair<const Item*, int64_t>> Found() const {
        std::vector<std::pair<const Item*, int64_t>> out;
        for (const auto& slot : inventory->itemsInInventory) out.emplace_back(slot->GetItem(), slot->GetCount());
        return out;
    }

    itemtest::TestCatalogue catalogue;
    DropTableTemplateData templ;
    DropTableSO table;
    HeardDrops* heard = nullptr;
    BattleManager* bm = nullptr;
    InventoryManager* inventory = nullptr;
    DropTableLootRoller* roller = nullptr;
    Enemy* enemy = nullptr;
    FriendlyObject asset;
};

TEST_F(LootRolls, AKillRaisesItsRollAndTheRunsFoundItemsKeepIt) {
    enemy->Init(&asset, 1);
    enemy->dropTable = table.id;
    enemy->VisuallyKillEntity();

    ASSERT_EQ(heard->payloads.size(), 1u);
    const NewDropsEvent event = NewDropsEvent::FromJson(heard->payloads[0]);
    // The event carries one entry per dropped piece, so the two swords appear twice here, while
    // the found items below merge them into one slot with a count of 2.
    EXPECT_EQ(event.itemsDropped, (std::vector<Item*>{catalogue.sword, catalogue.sword, catalogue.helmet}));
    // Best rarity first, one slot per definition.
    EXPECT_EQ(Found(), (std::vector<std::pair<const Item*, int64_t>>{{catalogue.helmet, 1}, {catalogue.sword, 2}}));
}

// Two ways to get no loot, told apart by the event. A grunt sends none although its table is
// valid; an ordinary enemy with an unknown table sends one with an empty list.
TEST_F(LootRolls, AGruntOrAnEnemyWithoutATableDropsNothing) {
    enemy->InitGrunt(&asset, 1);
    enemy->dropTable = table.id;
    enemy->VisuallyKillEntity();
    EXPECT_TRUE(heard->payloads.empty()) << "a summoned grunt grants no loot";

    // Init on the same enemy ends its grunt state, so the second kill goes through the roll again.
    // The single payload counted below comes from this kill alone.
    enemy->Init(&asset, 1);
    enemy->dropTable = "no_such_table";
    enemy->VisuallyKillEntity();
    ASSERT_EQ(heard->payloads.size(), 1u) << "the kill still reports its (empty) roll";
    EXPECT_TRUE(NewDropsEvent::FromJson(heard->payloads[0]).itemsDropped.empty());
    EXPECT_TRUE(Found().empty());
}

// The roll skips the event and goes straight into the list, ending in the same slots as a kill
// would give. The unknown id must neither fail nor disturb what the first call added.
TEST_F(LootRolls, GolfOnlyPlayAddsTheRollStraightToTheFoundItems) {
    roller->AddDropsToRun(table.id);
    roller->AddDropsToRun("no_such_table");
    EXPECT_TRUE(heard->payloads.empty()) << "golf-only play raises no event";
    EXPECT_EQ(Found(), (std::vector<std::pair<const Item*, int64_t>>{{catalogue.helmet, 1}, {catalogue.sword, 2}}));
}

}  // namespace
