// The changing room's rules on the shipped catalogue, without its screen: stacks split into and
// merge back from a slot, locks carry over, consumables are used up, the level bar's stored XP is
// kept below the next level; and the stat panel's arithmetic and change labels.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "game/character/ChangingRoomManager.h"
#include "game/character/PlayerStatsSetting.h"
#include "game/core/EventManager.h"
#include "game/items/Consumable.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/PlayerObject.h"
#include "game/live/EnergyManager.h"
#include "game/progression/LevelXPValues.h"
#include "game/progression/PlayerStatManager.h"
#include "game/progression/XPLoadingBarUI.h"
#include "game/ui/SceneWidgets.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"

using namespace game;

namespace {

// Found from the place of this source file, three folders up. If the compiler records a relative
// path in __FILE__, the result depends on the working directory of the test run.
const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path() / "../../../content";

// Fixture with the real catalogue, a new player's inventory and a room with its stat panel. The
// content path and the designer data outlive a single test, so TearDown puts both back.
class ChangingRoomRules : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The old path is kept before it is replaced, and loaded data is cleared after the change,
        // so the catalogue reads from the shipped content and not from what an earlier test left
        // behind.
        oldContent_ = engine::Application::contentPath();
        engine::Application::SetContentPath(kContent.lexically_normal().string());
        testing_support::ClearDesignerData();
        engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
        catalogue = ItemReferenceManager::Instance();
        catalogue->EnsureContent();
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        inventory = managers->AddComponent<PlayerInventoryManager>();
        managers->AddComponent<PlayerStatManager>();
        // The new player's record is loaded before sorting. The sort sets the order that later
        // insertions and Search work with.
        inventory->LoadInPlayerData(PlayerInventoryManager::NewPlayerRecord());
        inventory->SortInventory(true);
        engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Room");
        pss = root->AddComponent<PlayerStatsSetting>();
        // Loops over the addresses of the label pointers, so each one can be assigned. The panel
        // writes into these labels when stats change, so they must exist before a test equips
        // anything.
        for (auto* label : {&pss->AttackText, &pss->AttackChangeText, &pss->HealthText, &pss->HealthChangeText, &pss->ManaText,
                            &pss->ManaChangeText, &pss->ManaRegenText, &pss->ManaRegenChangeText})
            *label = scene_widgets::TextAt("Label", root, {0, 0}, {0, 0}, {100, 40});
        room = root->AddComponent<ChangingRoomManager>();
        room->player = &player;
        room->pss = pss;
        ring = catalogue->GetItem(static_cast<int>(Rarities::RARE), static_cast<int>(ItemType::RING), 0);
        // Stops the setup if the catalogue lacks this ring, since the tests use it without
        // checking.
        ASSERT_TRUE(ring);
    }
    void TearDown() override {
        EngineTest::TearDown();
        testing_support::ClearDesignerData();
        engine::Application::SetContentPath(oldContent_);
    }
    // Builds a loose holder that is not in the inventory. It starts unlocked, which is why a
    // single toggle is enough to lock it.
    ItemDataHolder Stack(EquippableItems* item, int64_t count, bool locked = false) {
        ItemDataHolder s(item, count, false, 0, ItemBuildPaths::HEALTH_MAIN, 0, true);
        if (locked) s.ToggleLocked();
        return s;
    }
    // Compares item addresses, so it finds a stack whatever its count or lock. The result points
    // into the inventory itself; look it up again after each change, as the tests do, because
    // adding or removing stacks can move the entries.
    const ItemDataHolder* Find(const Item* item) {
        for (const ItemDataHolder& s : inventory->PlayerInventory)
            if (s.GetItem() == item) return &s;
        return nullptr;
    }
    ItemReferenceManager* catalogue = nullptr;
    PlayerInventoryManager* inventory = nullptr;
    PlayerStatsSetting* pss = nullptr;
    ChangingRoomManager* room = nullptr;
    PlayerObject player;
    EquippableItems* ring = nullptr;
    std::string oldContent_;
};

TEST_F(ChangingRoomRules, OneOfAStackGoesIntoTheSlotAndComesBackToTheSameStack) {
    inventory->AddNewItem(Stack(ring, 3));
    // The holder passed in is a separate one that says 3, yet one ring is worn: the stack drops to
    // 2 and the slot holds 1.
    room->EquipItem(Stack(ring, 3), AllGameConstants::RING);
    ASSERT_TRUE(Find(ring));
    EXPECT_EQ(Find(ring)->GetCount(), 2);
    EXPECT_EQ(inventory->PlayerEquipment[AllGameConstants::RING].GetItem(), ring);
    EXPECT_EQ(inventory->PlayerEquipment[AllGameConstants::RING].GetCount(), 1);
    EXPECT_TRUE(inventory->PlayerEquipment[AllGameConstants::RING].GetEquipped());

    // Locked while worn: the stack it joins becomes locked too.
    inventory->PlayerEquipment[AllGameConstants::RING].ToggleLocked();
    room->UnequipItem(inventory->PlayerEquipment[AllGameConstants::RING], AllGameConstants::RING);
    ASSERT_TRUE(Find(ring));
    EXPECT_EQ(Find(ring)->GetCount(), 3);
    // The lock was set on the worn ring alone, so a locked stack of 3 shows that it travelled with
    // the ring when the two were merged.
    EXPECT_TRUE(Find(ring)->GetLocked());
    EXPECT_FALSE(Find(ring)->GetEquipped());
    // An emptied slot holds the catalogue's placeholder for that slot and not null, so code that
    // reads a slot always gets an item.
    EXPECT_EQ(inventory->PlayerEquipment[AllGameConstants::RING].GetItem(), catalogue->EmptyItems[AllGameConstants::RING]);
    // A second entry here would mean that the ring came back as a stack of its own.
    EXPECT_EQ(inventory->PlayerInventory.size(), 1u);
}

TEST_F(ChangingRoomRules, AWeaponReplacedGoesBackToItsSortedPlaceAndTheAssetWearsTheNewOne) {
    // The slot returns a plain Item, so a cast is needed to read the drop location; the next line
    // covers a failed cast as well as an empty slot.
    auto* old = dynamic_cast<EquippableItems*>(inventory->PlayerEquipment[0].GetItem());
    ASSERT_TRUE(old && old->CourseDropLocation != CourseDropLocation::NONE) << "a new player starts with a weapon";
    EquippableItems* better = catalogue->GetItem(static_cast<int>(Rarities::EPIC), static_cast<int>(ItemType::SWORD), 0);
    // The ring gives the returning weapon a neighbour, so that its place in the order can be
    // wrong.
    inventory->AddNewItem(Stack(ring, 1));
    inventory->AddNewItem(Stack(better, 1));
    room->EquipItem(Stack(better, 1), 0);
    EXPECT_EQ(inventory->PlayerEquipment[0].GetItem(), better);
    // Equipping has to update the player object as well as the inventory slot; one without the
    // other would leave them disagreeing about the weapon.
    EXPECT_EQ(player.EntityWeapon, better);
    ASSERT_TRUE(Find(old));
    // The new weapon's stack held one piece, so it disappears when that piece is worn.
    EXPECT_FALSE(Find(better));
    bool found = false;
    // Search works by the sort order while Find walks through every entry. Both must arrive at the
    // same element, which fails if the weapon was simply put at the end out of order.
    const size_t at = inventory->Search(*Find(old), found);
    EXPECT_TRUE(found);
    EXPECT_EQ(&inventory->PlayerInventory[at], Find(old)) << "the inventory stays in the room's order";
}

TEST_F(ChangingRoomRules, TheLastEnergyDrinkIsUsedUpAndAClosedDialogChangesNothing) {
    Consumable* drink = nullptr;
    // Picks the drink by its effect and not by a fixed index, so the test does not depend on its
    // place in the catalogue. The cast skips entries that are not a Consumable.
    for (Item* c : catalogue->AllGameConsumables)
        if (auto* k = dynamic_cast<Consumable*>(c); k && k->consumableType == ConsumableType::ENERGY_INCREASE) drink = k;
    ASSERT_TRUE(drink);
    ItemDataHolder stack(drink, 2, false, 0, ItemBuildPaths::HEALTH_MAIN, 0, true);
    inventory->AddNewItem(stack);
    auto* energy = engine::GameObject::Create("Energy")->AddComponent<EnergyManager>();
    const int before = energy->currentEstimatedEnergy;
    // -1 stands for a dialog closed without a choice: the stack must stay at 2.
    room->UseConsumableCallback(stack, -1);
    EXPECT_EQ(Find(drink)->GetCount(), 2);
    room->UseConsumableCallback(stack, 1);
    EXPECT_EQ(Find(drink)->GetCount(), 1);
    // The effect is cut to a whole number before it is added, so the expected value is cut in the
    // same way.
    EXPECT_EQ(energy->currentEstimatedEnergy, before + static_cast<int>(drink->PotionEffectiveness));
    room->UseConsumableCallback(stack, 1);
    // At zero the stack has to leave the inventory; an entry with count 0 would still be found.
    EXPECT_FALSE(Find(drink));
}

TEST_F(ChangingRoomRules, StoredXpAtTheNextLevelsNeedStopsOneShort) {
    auto& bar = *engine::GameObject::CreateWith<engine::RectTransform>("Bar")->AddComponent<XPLoadingBarUI>();
    room->XPLoadingAnimation = &bar;
    inventory->SetPlayerLevel(3);
    // The table holds running totals, so what level 3 needs to reach the next one is the
    // difference between two neighbouring entries.
    const int64_t need = LevelXPValues::XPValues()[3] - LevelXPValues::XPValues()[2];
    inventory->SetPlayerXP(need + 5);
    // Switching the room off and on runs its opening steps again, this time with the bar attached
    // and too much XP stored. 5 above the need must come back as the need minus 1.
    room->gameObject()->SetActive(false);
    room->gameObject()->SetActive(true);
    EXPECT_EQ(inventory->GetPlayerXP(), need - 1);
}

TEST(StatChangeLabels, TruncatedTowardZeroSignedAndColoured) {
    // This test has no fixture, so it creates its own world before any game object.
    testing_support::TestWorld world;
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Stats");
    auto* pss = root->AddComponent<PlayerStatsSetting>();
    engine::Text* label = scene_widgets::TextAt("Change", root, {0, 0}, {0, 0}, {100, 40});
    struct Case {
        float value;
        const char* text;
        engine::Color color;
    };
    // Values are cut and not rounded: -1.4 shows as -1, while 0.9 and -0.6 both become 0. A change
    // of 0 makes the label fully transparent, and a null text means that only the colour is
    // checked.
    const Case cases[] = {{3.0f, "+3", {0, 1, 0, 1}}, {-1.4f, "-1", {1, 0, 0, 1}}, {0.9f, nullptr, {0, 0, 0, 0}}, {-0.6f, nullptr, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        pss->SetNewItemTextHelper(label, c.value);
        if (c.text) {
            EXPECT_EQ(label->text(), c.text);
        }
        EXPECT_EQ(label->color().a, c.color.a);
        EXPECT_EQ(label->color().r, c.color.r);
        EXPECT_EQ(label->color().g, c.color.g);
    }
}

TEST_F(ChangingRoomRules, EquipAddsTheItemsStatsAndTheTotalWhileCartsAndBallsChangeNothing) {
    // Loads the player's current stats into the panel first, so the values read next are a real
    // starting point for the comparison.
    pss->SetNewPlayerStats(&player);
    const Stats before = pss->BasePlayerStats;
    const int totalBefore = PlayerStatManager::Instance()->GetCurrentTotalStats();
    EquippableItems* helmet = catalogue->GetItem(static_cast<int>(Rarities::RARE), static_cast<int>(ItemType::HELMET), 0);
    const ItemDataHolder worn = Stack(helmet, 1);
    // The gain is taken from the catalogue and not written as a number, so the test survives
    // changes to the helmet's values.
    const Stats s = catalogue->GetItemStats(worn);
    pss->EquipItem(worn);
    EXPECT_FLOAT_EQ(pss->BasePlayerStats.mMaxHealth, before.mMaxHealth + s.mMaxHealth);
    EXPECT_EQ(pss->HealthText->text(), std::to_string(static_cast<int>(before.mMaxHealth + s.mMaxHealth)));
    // The sum is formed in float and cut once at the end. Cutting each part first could lose up to
    // two points, and the brackets keep the order of the additions, which can matter for float
    // rounding.
    const int expected = static_cast<int>(pss->BasePlayerStats.mMaxMana + (pss->BasePlayerStats.mMaxHealth + pss->BasePlayerStats.mDamage));
    EXPECT_EQ(PlayerStatManager::Instance()->GetCurrentTotalStats(), expected);
    EXPECT_GT(expected, totalBefore);

    const Stats withHelmet = pss->BasePlayerStats;
    // A cart and a ball are only looks: putting them on must leave the stats as they were with the
    // helmet.
    for (ItemType t : {ItemType::GOLFCART, ItemType::BALL}) {
        EquippableItems* look = catalogue->GetItem(static_cast<int>(Rarities::EPIC), static_cast<int>(t), 0);
        ASSERT_TRUE(look);
        pss->EquipItem(Stack(look, 1));
        // With a cart or ball in the slot an inspected item shows no change.
        pss->ShowEquipmentStatChanges(Stack(look, 1), worn);
        EXPECT_FALSE(pss->HealthChangeText->gameObject()->activeSelf());
    }
    // Compared with the values taken after the helmet and not with the very first ones, so only
    // the cart and the ball could have caused a difference.
    EXPECT_FLOAT_EQ(pss->BasePlayerStats.mMaxHealth, withHelmet.mMaxHealth);
    EXPECT_FLOAT_EQ(pss->BasePlayerStats.mDamage, withHelmet.mDamage);
}

}  // namespace
