// The stat comparison of an upgrade or reforge: whole-number base stats with truncated changes,
// hidden stats as percentages with the per-level gains of carts and balls.
#include <gtest/gtest.h>

#include "game/battle/EntityBaseHiddenStats.h"
#include "game/shops/StatNumberUI.h"
#include "tests/game/shops/ProShopFixture.h"

using namespace game;

namespace {

// Builds the comparison panel from plain text rows, feeds it the old and new values and reads back
// the texts and colours. Base stats come in as two stat blocks, while hidden stats are worked out
// from an item and a level on each side. Every total describes the new side and every change is
// new minus old. Hidden rows that are not needed stay inactive, so the tests count the active
// ones.
class Comparison : public shoptest::Shop {
protected:
    void SetUp() override {
        Shop::SetUp();
        numbers = testing_support::MakeObjectWith<StatNumberUI>("Numbers");
        numbers->statChangeIndicators = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
        numbers->DamageStatUI = Row("Damage");
        numbers->HealthStatUI = Row("Health");
        numbers->ManaStatUI = Row("Mana");
        numbers->ManaRegenUI = Row("Regen");
        // Three rows are more than these tests fill, so a surplus row left visible would be
        // noticed.
        for (int i = 0; i < 3; ++i) numbers->HiddenStatChanges.emplace_back(Row("Hidden " + std::to_string(i)));
    }
    // Parents the row to the comparison panel, which must therefore exist before the first call.
    ProShopUpgradeReforgeStatChange* Row(const std::string& name) {
        auto* row = testing_support::MakeObjectWith<ProShopUpgradeReforgeStatChange>(name, numbers->gameObject());
        row->totalStats = testing_support::MakeObjectWith<engine::Text>("Total", row->gameObject());
        row->changeStats = testing_support::MakeObjectWith<engine::Text>("Change", row->gameObject());
        return row;
    }
    static std::string Total(const engine::Ref<ProShopUpgradeReforgeStatChange>& r) { return r->totalStats->text(); }
    static std::string Change(const engine::Ref<ProShopUpgradeReforgeStatChange>& r) { return r->changeStats->text(); }
    int ShownHiddenRows() const {
        int n = 0;
        for (const auto& r : numbers->HiddenStatChanges) n += r->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    StatNumberUI* numbers = nullptr;
};

TEST_F(Comparison, BaseStatChangesAndTotalsTruncate) {
    // The arguments are health, damage, mana and mana regeneration. Mana goes from 30 to 42.9, so
    // the total shows 42 and the change of 12.9 shows as +12.
    numbers->SetNewBaseStats(Stats(100.0f, 20.0f, 30.0f, 1.0f), Stats(100.0f, 20.6f, 42.9f, 0.0f));
    EXPECT_EQ(Total(numbers->DamageStatUI), "20");
    EXPECT_EQ(Change(numbers->DamageStatUI), "") << "0.6 more truncates to no change";
    EXPECT_EQ(Total(numbers->ManaStatUI), "42");
    EXPECT_EQ(Change(numbers->ManaStatUI), "+12");
    EXPECT_EQ(numbers->ManaStatUI->changeStats->color(), engine::Color::green());
    // A loss carries its own minus sign, while a gain has a plus put in front of it.
    EXPECT_EQ(Change(numbers->ManaRegenUI), "-1");
    EXPECT_EQ(numbers->ManaRegenUI->changeStats->color(), engine::Color::red());
}

TEST_F(Comparison, ABallsHiddenStatsCountItsLevelGains) {
    Ball& ball = *catalogue.ball;
    ItemSpecialStatsData special;
    special.stats.HiddenStats = {{HiddenStat::EVASION, 0.05f}};
    ball.ItemSpecialStats.specialItemStats = {special};
    ball.HiddenStatUpgrades = {{HiddenStat::EVASION, 0.01f}};
    // The same ball stands on both sides and only the level differs. The base 5 % plus three gains
    // of 1 % makes 8 % at level 3, against 7 % at level 2.
    numbers->SetNewHiddenStats(ball, 2, ball, 3);
    EXPECT_EQ(ShownHiddenRows(), 1);
    EXPECT_EQ(Total(numbers->HiddenStatChanges[0]), EntityBaseHiddenStats::Name(HiddenStat::EVASION) + ": 8%");
    EXPECT_EQ(Change(numbers->HiddenStatChanges[0]), "+1%");
    EXPECT_EQ(numbers->HiddenStatChanges[0]->changeStats->color(), engine::Color::green());
}

TEST_F(Comparison, OnlyTheNewItemsStatsShowAndARepeatedStatKeepsItsLastValue) {
    EquippableItems& before = *catalogue.helmet;
    EquippableItems& after = *catalogue.armour;
    ItemSpecialStatsData a, b;
    a.stats.HiddenStats = {{HiddenStat::EVASION, 0.10f}, {HiddenStat::ACCURACY, 0.20f}};
    // The new item lists evasion twice. The later 12.5 % replaces the 2 % and is not added to it,
    // so the change from the old 10 % is 2.5 %.
    b.stats.HiddenStats = {{HiddenStat::EVASION, 0.02f}, {HiddenStat::EVASION, 0.125f}};
    before.ItemSpecialStats.specialItemStats = {a};
    after.ItemSpecialStats.specialItemStats = {b};
    // Both levels are 0, so the difference comes from the items' own stats and not from level
    // gains.
    numbers->SetNewHiddenStats(before, 0, after, 0);
    EXPECT_EQ(ShownHiddenRows(), 1) << "accuracy, which only the old item has, shows no row";
    EXPECT_EQ(Total(numbers->HiddenStatChanges[0]), EntityBaseHiddenStats::Name(HiddenStat::EVASION) + ": 12.5%");
    EXPECT_EQ(Change(numbers->HiddenStatChanges[0]), "+2.5%");
}

}  // namespace
