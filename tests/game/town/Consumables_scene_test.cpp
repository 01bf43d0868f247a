// The consumable host over the changing room, on the shipped catalogue: each kind of consumable is
// routed to its dialog or used at once, and only what takes effect leaves the inventory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "game/character/ChangingRoomManager.h"
#include "game/character/CharacterCreator.h"
#include "game/core/EventManager.h"
#include "game/items/Consumable.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/live/EnergyManager.h"
#include "game/live/PotionBonusManager.h"
#include "game/progression/PlayerStatManager.h"
#include "game/scenes/ConsumablesBuilder.h"
#include "game/town/ConsumablesPotionUI.h"
#include "game/town/ConsumablesUIManager.h"
#include "game/town/TownStatAllocationManager.h"
#include "game/ui/SceneWidgets.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"
#include "tests/support/UiDriver.h"

using namespace game;

namespace {

// Drives consumables from the inventory through the changing room to their effect. The fixture
// builds the managers and a room with its dialogs, and a test then looks an item up by type, gives
// a stack of it and presses Use. The checks read the remaining count, the managers' values and
// which dialog is open. Nothing is reset between two uses in one test, so the second carries on
// from the state the first one left.
const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path() / "../../../content";

class ConsumableHost : public testing_support::EngineTest {
protected:
    // The base set-up comes first because everything below creates objects in its world. The old
    // content path is saved before it is replaced, and the new one has to be in place before
    // EnsureContent, since Kind searches the catalogue.
    void SetUp() override {
        EngineTest::SetUp();
        oldContent_ = engine::Application::contentPath();
        engine::Application::SetContentPath(kContent.lexically_normal().string());
        engine::Application::SetScreen(1080, 1920, 60);
        testing_support::ClearDesignerData();
        engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
        ItemReferenceManager::Instance()->EnsureContent();
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        inventory = managers->AddComponent<PlayerInventoryManager>();
        stats = managers->AddComponent<PlayerStatManager>();
        bonuses = managers->AddComponent<PotionBonusManager>();
        energy = managers->AddComponent<EnergyManager>();
        inventory->LoadInPlayerData(PlayerInventoryManager::NewPlayerRecord());
        inventory->SortInventory(true);
        bonuses->SetBonusesActive(true);

        // The room wakes with its host in place, as it does when first opened in the town.
        engine::GameObject* canvas = scene_widgets::OverlayCanvas("Canvas");
        engine::GameObject* screen = scene_widgets::FullPanel("Changing Room", canvas);
        // Hidden while the room and its dialogs are attached, because a component added to an
        // active object would wake before Build has run.
        screen->SetActive(false);
        room = screen->AddComponent<ChangingRoomManager>();
        dialogs = consumable_dialogs::Build(screen, room);
        screen->SetActive(true);
    }
    // The world goes first, then the designer data its objects may point to. The path is put back
    // last, so later tests in the same process find the one they started with.
    void TearDown() override {
        EngineTest::TearDown();
        testing_support::ClearDesignerData();
        engine::Application::SetContentPath(oldContent_);
    }
    // Returns the first catalogue entry of the type. A miss records a failure without stopping the
    // test and gives nullptr, so a caller that dereferences the result has to assert on it first.
    Consumable* Kind(ConsumableType type) {
        for (Item* c : ItemReferenceManager::Instance()->AllGameConsumables)
            if (auto* k = dynamic_cast<Consumable*>(c); k && k->consumableType == type) return k;
        ADD_FAILURE() << "no consumable of type " << static_cast<int>(type);
        return nullptr;
    }
    ItemDataHolder Give(Consumable* item, int64_t count) {
        ItemDataHolder stack(item, count, false, 0, ItemBuildPaths::HEALTH_MAIN, 0, true);
        inventory->AddNewItem(stack);
        return stack;
    }
    // Counts the first matching stack only and gives 0 when there is none, which is how a used-up
    // stack reads.
    int64_t Owned(const Item* item) {
        for (const ItemDataHolder& s : inventory->PlayerInventory)
            if (s.GetItem() == item) return s.GetCount();
        return 0;
    }
    /// Presses Use on the stack in the room, as the inspection's main button does.
    void Use(const Item* item) {
        // With no matching stack the room keeps the item it looked at before and the press acts on
        // that one, so call Give first. With several, the last one is taken.
        for (const ItemDataHolder& s : inventory->PlayerInventory)
            if (s.GetItem() == item) room->currentLookedAtItem = s;
        room->InteractWithItem(false);
    }

    PlayerInventoryManager* inventory = nullptr;
    PlayerStatManager* stats = nullptr;
    PotionBonusManager* bonuses = nullptr;
    EnergyManager* energy = nullptr;
    ChangingRoomManager* room = nullptr;
    ConsumablesUIManager* dialogs = nullptr;
    std::string oldContent_;
};

TEST_F(ConsumableHost, AnEnergyDrinkIsUsedAtOnceEvenPastTheCap) {
    Consumable* drink = Kind(ConsumableType::ENERGY_INCREASE);
    ASSERT_TRUE(drink);
    const float shipped = drink->PotionEffectiveness;
    // The item belongs to the shared catalogue, so its value is changed only around the use and
    // put back before the checks. A fixed 25 keeps the sum independent of the shipped number: 90 +
    // 25 = 115, past the cap of 100.
    drink->PotionEffectiveness = 25.0f;
    energy->adjustedMaxEnergy = 100;
    energy->currentEnergy = energy->currentEstimatedEnergy = 90;
    Give(drink, 2);
    Use(drink);
    drink->PotionEffectiveness = shipped;
    EXPECT_EQ(static_cast<int>(energy->currentEstimatedEnergy), 115);
    EXPECT_EQ(Owned(drink), 1);
    EXPECT_FALSE(dialogs->gameObject()->activeSelf());
}

TEST_F(ConsumableHost, BallAbilityTokensAreUsedAsAWholeStack) {
    Consumable* tokens = Kind(ConsumableType::BALL_ABILITY_TOKEN);
    ASSERT_TRUE(tokens);
    // Read before the stack is given, so the check holds whatever number the new player record
    // starts with.
    const int64_t before = inventory->GetAbilityTokens();
    Give(tokens, 3);
    Use(tokens);
    EXPECT_EQ(inventory->GetAbilityTokens(), before + 3);
    EXPECT_EQ(Owned(tokens), 0);
}

TEST_F(ConsumableHost, ABoostIsKeptWhileItsKindRunsOrTheServerTimeIsMissing) {
    Consumable* gold = Kind(ConsumableType::GOLD_BOOST);
    Consumable* xp = Kind(ConsumableType::XP_BOOST);
    ASSERT_TRUE(gold && xp);
    Give(gold, 2);
    Give(xp, 1);
    ConsumablesPotionUI* potions = dialogs->PotionUI.get();

    Use(gold);
    EXPECT_EQ(Owned(gold), 1);
    EXPECT_TRUE(bonuses->HasSpecificBonusActive(ConsumableType::GOLD_BOOST));
    EXPECT_FALSE(dialogs->gameObject()->activeSelf()) << "used at once, no question";

    // The gold boost from the first press is still running, so this one opens a popup and the
    // stack stays at 1.
    Use(gold);
    EXPECT_EQ(Owned(gold), 1) << "bonuses never stack or extend";
    EXPECT_TRUE(potions->AlreadyUsedBoostPopup->activeInHierarchy());
    testing_support::UiDriver ui(world());
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("OK")));
    EXPECT_FALSE(dialogs->gameObject()->activeSelf());
    // Checked on its own flag: with the host closed, activeInHierarchy would be false even if the
    // popup had been left switched on for the next opening.
    EXPECT_FALSE(potions->AlreadyUsedBoostPopup->activeSelf());

    Use(xp);
    EXPECT_EQ(Owned(xp), 0) << "another kind runs beside it";
    EXPECT_TRUE(bonuses->HasSpecificBonusActive(ConsumableType::XP_BOOST));

    // Gold was started above, yet the popup that opens is the one for missing time, not the one
    // for a running boost.
    bonuses->SetBonusesActive(false);
    Use(gold);
    EXPECT_EQ(Owned(gold), 1);
    EXPECT_TRUE(potions->NoInternetPopup->activeInHierarchy());
    EXPECT_FALSE(potions->AlreadyUsedBoostPopup->activeSelf());
}

TEST_F(ConsumableHost, StatPointsOpenThePanelForAtMostTheStackAndUseOnePerPoint) {
    Consumable* points = Kind(ConsumableType::STAT_POINT);
    ASSERT_TRUE(points);
    Give(points, 5);
    // Health is the second value: 15 plus the two points added below gives 17, while the stack
    // goes from 5 to 3.
    stats->SetAllStats(10, 15, 5, 0);
    Use(points);
    TownStatAllocationManager* panel = dialogs->StatAllocation.get();
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    EXPECT_FALSE(panel->isReallocation);
    EXPECT_EQ(static_cast<int64_t>(panel->maxStatsToAllocate), 5);
    panel->HealthPanal->IncreaseStat();
    panel->HealthPanal->IncreaseStat();
    panel->ConfirmAllocation();
    EXPECT_EQ(Owned(points), 3);
    EXPECT_EQ(stats->GetHealthStat(), 17);
    EXPECT_FALSE(dialogs->gameObject()->activeSelf());
}

TEST_F(ConsumableHost, AStatResetSpansTheAllocatedPointsAndACancelUsesNothing) {
    Consumable* reset = Kind(ConsumableType::RESET_STAT_POINTS);
    ASSERT_TRUE(reset);
    Give(reset, 1);
    stats->SetAllStats(10, 15, 5, 0);
    Use(reset);
    TownStatAllocationManager* panel = dialogs->StatAllocation.get();
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    EXPECT_TRUE(panel->isReallocation);
    // The stats hold 10 + 15 + 5 = 30 points and one stays in each of these three, which leaves 27
    // to move.
    EXPECT_EQ(static_cast<int64_t>(panel->maxStatsToAllocate), 27);
    panel->CancelAllocation();
    EXPECT_EQ(Owned(reset), 1);
    EXPECT_FALSE(dialogs->gameObject()->activeSelf());

    Use(reset);
    // Attack restarts from 1 and takes the whole budget, 1 + 27 = 28. The other two stay at 1, so
    // the total is 30 again.
    for (int i = 0; i < 27; ++i) panel->AttackPanel->IncreaseStat();
    panel->ConfirmAllocation();
    EXPECT_EQ(Owned(reset), 0);
    EXPECT_EQ(stats->GetAttackStat(), 28);
    EXPECT_EQ(stats->GetTotalAllocatedStats(), 30);
}

TEST_F(ConsumableHost, ALookResetOpensTheCreatorAndIsUsedOnlyOnConfirm) {
    Consumable* look = Kind(ConsumableType::RESET_CHARACTER_COSMETIC);
    ASSERT_TRUE(look);
    Give(look, 2);
    testing_support::UiDriver ui(world());
    Use(look);
    CharacterCreator* creator = dialogs->CharacterCreator.get();
    ASSERT_TRUE(creator->gameObject()->activeInHierarchy());
    world().StepFrames(2);
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Cancel")));
    EXPECT_EQ(Owned(look), 2);
    EXPECT_FALSE(dialogs->gameObject()->activeSelf());

    Use(look);
    world().StepFrames(2);
    creator->ChangeGender(!inventory->PlayerCosmeticData.isMale);
    // Read after ChangeGender and still the opposite of the saved value, because the creator holds
    // the choice until Confirm. Had it been written to the inventory at once, chosen would name
    // the old gender and the check below would fail.
    const bool chosen = !inventory->PlayerCosmeticData.isMale;
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Confirm")));
    EXPECT_EQ(Owned(look), 1);
    EXPECT_EQ(inventory->PlayerCosmeticData.isMale, chosen);
    EXPECT_FALSE(creator->gameObject()->activeInHierarchy());
}

TEST_F(ConsumableHost, BattlePotionsAndTokenResetsGetNoUseButton) {
    for (ConsumableType t : {ConsumableType::HEALTH, ConsumableType::MANA, ConsumableType::RESET_ABILITY_TOKENS})
        EXPECT_FALSE(ChangingRoomManager::OffersUse(Kind(t))) << static_cast<int>(t);
    for (ConsumableType t : {ConsumableType::GOLD_BOOST, ConsumableType::ENERGY_INCREASE, ConsumableType::RESET_STAT_POINTS,
                             ConsumableType::STAT_POINT, ConsumableType::RESET_CHARACTER_COSMETIC, ConsumableType::BALL_ABILITY_TOKEN})
        EXPECT_TRUE(ChangingRoomManager::OffersUse(Kind(t))) << static_cast<int>(t);
    // A battle potion reaching the host anyway closes it with nothing used.
    Consumable* health = Kind(ConsumableType::HEALTH);
    Give(health, 1);
    // Use calls the room directly and does not ask OffersUse, which is how the potion gets this
    // far without a button.
    Use(health);
    EXPECT_EQ(Owned(health), 1);
    EXPECT_FALSE(dialogs->gameObject()->activeSelf());
}

}  // namespace
