// The player asset's slots and looks: what equipping does to a look, which slots count as showing
// one, and which ball and cart are drawn.
#include <gtest/gtest.h>

#include "game/items/PlayerInventoryManager.h"
#include "game/items/PlayerObject.h"
#include "tests/game/items/ItemTestCatalogue.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

// The player asset is a plain member and not a scene object, but its ball and cart getters depend
// on the inventory manager's switch and the installed placeholders, so both are set up first.
class PlayerAsset : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        catalogue.Install();
        engine::GameObject::Create("Player Data")->AddComponent<PlayerInventoryManager>();
    }
    itemtest::TestCatalogue catalogue;
    PlayerObject player;
};

// A look survives a new item of the same type and is dropped when the slot is emptied or the type
// changes.
TEST_F(PlayerAsset, EquippingKeepsALookOnlyWhileItStillFits) {
    Helmet* otherHelmet = catalogue.Equipment<Helmet>(ItemType::HELMET, Rarities::COMMON);
    player.SetNewItem(catalogue.helmet);
    player.SetCosmetic(otherHelmet);
    player.SetNewItem(catalogue.helmet);
    EXPECT_EQ(player.HelmetCosmetic, otherHelmet);
    // Unequipping means equipping the slot's placeholder: the slot then holds that object, not
    // null, and the look goes.
    player.SetNewItem(catalogue.empty[1]);
    EXPECT_EQ(player.HelmetCosmetic, nullptr);
    EXPECT_EQ(player.Helmet, catalogue.empty[1]);

    auto* bow = catalogue.Equipment<Weapons>(ItemType::BOW, Rarities::COMMON);
    player.SetNewItem(catalogue.sword);
    player.SetCosmetic(catalogue.legendarySword);
    player.SetNewItem(catalogue.sword2);
    EXPECT_EQ(player.WeaponCosmetic, catalogue.legendarySword);
    // Bow and sword share the weapon slot, so it is the change of type, not of slot, that removes
    // the sword look.
    player.SetNewItem(bow);
    EXPECT_EQ(player.WeaponCosmetic, nullptr);
    EXPECT_EQ(player.EntityWeapon, bow);

    auto* potion = catalogue.Own<EquippableItems>();
    // A type with no slot on the player is refused with an error, and what was worn before stays.
    potion->TypeOfItem = ItemType::CONSUMABLE;
    player.SetNewItem(potion);
    EXPECT_TRUE(world().log().Contains("Error: Invalid item index equipped"));
    EXPECT_EQ(player.EntityWeapon, bow);
}

TEST_F(PlayerAsset, OnlyALookOtherThanTheItemCountsAndTheBallShownFollowsTheSwitch) {
    for (bool flag : player.GetCosmeticInfo()) EXPECT_FALSE(flag);
    player.SetNewItem(catalogue.helmet);
    // The look is the very item being worn, so slot 1 does not count as showing one.
    player.SetCosmetic(catalogue.helmet);
    player.SetNewItem(catalogue.ball);
    Ball* look = catalogue.Equipment<Ball>(ItemType::BALL, Rarities::RARE);
    player.SetCosmetic(look);
    const auto info = player.GetCosmeticInfo();
    EXPECT_FALSE(info[1]);
    EXPECT_TRUE(info[7]);
    EXPECT_EQ(player.GetCosmeticByEquipmentIndex(7), look);
    EXPECT_EQ(player.GetCosmeticByEquipmentIndex(4), nullptr);

    PlayerInventoryManager::Instance()->showCosmetics = false;
    // With looks switched off the ball itself is drawn. The chosen look is kept and returns once
    // the switch is on again.
    EXPECT_EQ(player.GetBallCosmetic(), catalogue.ball);
    PlayerInventoryManager::Instance()->showCosmetics = true;
    EXPECT_EQ(player.GetBallCosmetic(), look);
    // Nothing in the cart slot at all: the empty cart is drawn.
    EXPECT_EQ(player.GetGolfCartCosmetics(), catalogue.empty[6]);
}

}  // namespace
