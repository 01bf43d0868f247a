/*
 * Checks the town's upgrades from price to saved record, using four made-up upgrades and a plain
 * wallet, and finally the designers' own list. The record component loads levels into the upgrade
 * data and handles purchases, the screen shows that data and starts a purchase, and the bonus
 * manager turns levels into numbers. All of them work on the same upgrade objects, so a test can
 * set a level in defs and see it elsewhere. Two numberings are in play: records follow the full
 * list, while the screen counts carousel upgrades only.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/GameColors.h"
#include "game/town/TownUpgradeManager.h"
#include "game/town/TownUpgradeSaveLoad.h"
#include "tests/game/town/TownContent.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"

using namespace game;
using T = TownUpgradeTypes;

namespace {

// The balances are open for tests to set, and an amount equal to the balance counts as enough. The
// decrease methods do not check funds, so the caller has to ask first, and a purchase that did not
// would leave a negative balance.
class Wallet : public TownWallet {
public:
    int64_t gold = 0, gems = 0;
    int64_t GetGold() const override { return gold; }
    int64_t GetPlayerHardCurrency() const override { return gems; }
    bool HasEnoughGold(int64_t a) const override { return gold >= a; }
    bool HasEnoughHardCurrency(int64_t a) const override { return gems >= a; }
    void DecreaseGold(int64_t a) override { gold -= a; }
    void DecreasedHardCurrency(int64_t a) override { gems -= a; }
};

engine::GameObject* Ui(const std::string& name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
}

// Prices rise by 100 a level and alternate in currency, gold first: level 1 costs 100 gold, level
// 2 costs 200 gems, level 3 costs 300 gold. Tests can so run short of one currency while holding
// the other.
TownUpgradeData Upgrade(T type, int levels, bool carousel, bool always = true) {
    TownUpgradeData d;
    d.upgradeType = type;
    d.UpgradeName = TownUpgradeTypeName(type);
    for (int i = 0; i < levels; ++i) d.UpgradeLevelPrices.push_back({100 * (i + 1), i % 2 == 0});
    d.isDuffyUpgrade = carousel;
    d.shouldAlwaysBeUnlocked = always;
    return d;
}

class TownUpgrades : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testing_support::MakeObjectWith<EventManager>("Events");
        // A room (not in the carousel) sits between carousel upgrades, as in the real list.
        defs = {Upgrade(T::SEATS, 5, true), Upgrade(T::ROOM_1, 5, false, false), Upgrade(T::GOLD_BONUS, 5, true),
                Upgrade(T::CART_SCRAP, 3, true, false)};
        // The list holds pointers into defs, so defs must not grow or be reassigned after this, or
        // they would dangle.
        for (auto& d : defs) list.push_back(&d);

        engine::GameObject* screen = Ui("Upgrades");
        // Inactive while it is wired up. Show activates it once the wallet, texts, buttons and
        // pictures are in place.
        screen->SetActive(false);
        tum = screen->AddComponent<TownUpgradeManager>();
        tum->wallet = &wallet;
        tum->CurrentUpgradeLevel = Ui("Level", screen)->AddComponent<engine::Text>();
        tum->UpgradeButtonText = Ui("Caption", screen)->AddComponent<engine::Text>();
        tum->PurchaseUpgrade = Ui("Buy", screen)->AddComponent<engine::Button>();
        tum->ConfirmPopupUI = Ui("Confirm", screen);
        for (int p = 0; p < 3; ++p) {
            tum->UpgradeReferenceImage.emplace_back(Ui("Picture", screen)->AddComponent<engine::Image>());
            tum->UpgradeBackgrounds.emplace_back(Ui("Back", screen)->AddComponent<engine::Image>());
            tum->UpgradeOutlines.emplace_back(Ui("Outline", screen)->AddComponent<engine::Image>());
        }
        record = testing_support::MakeObjectWith<TownUpgradeSaveLoad>("Clubhouse");
        record->AllTownUpgrades = list;
        record->wallet = &wallet;
        record->tumUI = tum;
        // Loading an empty record gives every test the same start: level 0 throughout, with the
        // cart upgrade locked because it is not marked as always unlocked.
        record->LoadUpgradeData({});
        testing_support::MakeObjectWith<TownUpgradeBonusManager>("Bonuses")->tum = tum;
    }
    // The position counts carousel upgrades only. With the room skipped, position 1 is defs[2] and
    // position 2 is defs[3].
    void Show(int position) {
        tum->gameObject()->SetActive(true);
        tum->currentUpgradeIndex = position;
        tum->UpdateUpgradeUI();
    }
    bool Buyable() const { return tum->PurchaseUpgrade->interactable(); }
    engine::Color Picture(int p) const { return tum->UpgradeReferenceImage[static_cast<size_t>(p)]->color(); }

    std::vector<TownUpgradeData> defs;
    std::vector<TownUpgradeData*> list;
    Wallet wallet;
    TownUpgradeManager* tum = nullptr;
    TownUpgradeSaveLoad* record = nullptr;
};

TEST_F(TownUpgrades, BonusesByKindAndLevel) {
    auto* bonus = TownUpgradeBonusManager::Instance();
    defs[2].CurrentUpgradeLevel = 2;
    defs[3].CurrentUpgradeLevel = 3;
    EXPECT_FLOAT_EQ(bonus->GetTownUpgradeBonus(T::GOLD_BONUS), 0.5f);
    // Compared exactly, unlike its neighbours, so the bonus must equal this very float product.
    EXPECT_EQ(bonus->GetTownUpgradeBonus(T::CART_SCRAP), 0.1f * 3.0f);
    EXPECT_FLOAT_EQ(bonus->GetTownUpgradeBonus(T::QUEST_CHARGES), 1.0f) << "a kind missing from the list";
    // This kind is missing from the list as well, yet gives 0 where quest charges give 1, so the
    // fallback depends on the kind.
    EXPECT_FLOAT_EQ(bonus->GetTownUpgradeBonus(T::MATERIAL_COST), 0.0f);
    EXPECT_FLOAT_EQ(bonus->GetTownUpgradeBonus(T::SEATS), 0.0f);
}

TEST_F(TownUpgrades, ColourEntryOfALevel) {
    struct Case {
        int level, levels, entry;
    };
    // Level 0 has its own entry, 8. The other cases fit level - 1 + (5 - levels), held at 0 or
    // above, so that the top level lands on entry 4: 1 of 3 gives 0 + 2 = 2, and 1 of 7 gives -2,
    // raised to 0.
    for (const Case& c : {Case{0, 5, 8}, Case{1, 5, 0}, Case{4, 5, 3}, Case{5, 5, 4}, Case{1, 3, 2}, Case{1, 7, 0}})
        EXPECT_EQ(TownUpgradeManager::ColorIndex(c.level, c.levels), c.entry) << c.level << "/" << c.levels;
}

TEST_F(TownUpgrades, TheButtonNeedsAnUnlockedAffordableUpgradeBelowItsMaximum) {
    Show(0);
    EXPECT_EQ(tum->CurrentUpgradeLevel->text(), "Lv. 0/5");
    EXPECT_EQ(tum->UpgradeButtonText->text(), "Upgrade");
    EXPECT_EQ(tum->UpgradeBackgrounds[0]->color(), GameColors::RARITY_BACKGROUNDS()[8]);
    EXPECT_FALSE(Buyable());
    wallet.gold = 100;
    Show(0);
    EXPECT_TRUE(Buyable()) << "an equal balance is enough";

    // Both balances are far above any price, so the lock, and later the maximum level, is the only
    // thing that can turn the button off.
    wallet.gold = wallet.gems = 1000000;
    Show(2);
    EXPECT_FALSE(Buyable()) << "locked";
    EXPECT_EQ(Picture(2), engine::Color::black());

    defs[2].CurrentUpgradeLevel = 5;
    Show(1);
    EXPECT_EQ(tum->UpgradeButtonText->text(), "Maxed");
    EXPECT_FALSE(Buyable());
    EXPECT_EQ(tum->UpgradeBackgrounds[1]->color(), GameColors::RARITY_BACKGROUNDS()[4]);
}

TEST_F(TownUpgrades, ConfirmingPaysRaisesTheLevelAndRefreshesTheSameScreen) {
    wallet.gold = 150;
    wallet.gems = 0;
    Show(0);
    tum->BuyUpgrade();
    EXPECT_TRUE(tum->ConfirmPopupUI->activeSelf());
    tum->ConfirmUpgrade(true);
    EXPECT_FALSE(tum->ConfirmPopupUI->activeSelf());
    EXPECT_EQ(defs[0].CurrentUpgradeLevel, 1);
    // The first level costs 100 gold, so 150 becomes 50. The screen is not shown again by the
    // test, so the new level text proves that the purchase refreshed it.
    EXPECT_EQ(wallet.gold, 50);
    EXPECT_EQ(tum->CurrentUpgradeLevel->text(), "Lv. 1/5");
    EXPECT_FALSE(Buyable()) << "level 2 costs 200 gems";
    EXPECT_FLOAT_EQ(record->caddieSpawnUpperBound, 4.5f);
    EXPECT_FLOAT_EQ(record->caddieSpawnLowerBound, 3.125f);

    // Short of the currency: nothing is bought.
    EventManager::TriggerEvent(AllGameEvents::CLUB_HOUSE_UPGRADE_PURCHASED, "SEATS");
    EXPECT_EQ(defs[0].CurrentUpgradeLevel, 1);
}

TEST_F(TownUpgrades, PicturesAreColouredByTheirCarouselUpgrade) {
    // The room is at list index 1 and the gold bonus at carousel position 1. If pictures were
    // matched by list index, picture 1 would turn black. The refresh of a single slot must use the
    // same mapping as the full one.
    defs[1].isUnlocked = false;  // the room, not in the carousel
    Show(0);
    EXPECT_EQ(Picture(1), engine::Color::white()) << "carousel position 1 is the gold bonus";
    tum->UpdateIndividualSlotUI(1);
    EXPECT_EQ(Picture(1), engine::Color::white());
    EXPECT_EQ(Picture(2), engine::Color::black());
}

TEST_F(TownUpgrades, TheRecordMatchesUpgradesByPositionAndLoadsAppendedOnesLocked) {
    UpgradeSaveLoad old;
    // Two entries for four upgrades, as in a record saved when the list was shorter. Entries apply
    // by index, so new upgrades have to be appended: one inserted in the middle would take over
    // its neighbour's level.
    old.UpgradeSaveData = {{true, 2}, {true, 1}};
    old.bedChargesLeft = 2;
    old.starsOfRooms[0] = 1;
    record->LoadUpgradeData(old);
    EXPECT_EQ(defs[0].CurrentUpgradeLevel, 2);
    EXPECT_TRUE(defs[1].isUnlocked);
    EXPECT_EQ(defs[3].CurrentUpgradeLevel, 0);
    EXPECT_FALSE(defs[3].isUnlocked);

    wallet.gems = 1000;
    // The room goes from level 1 to 2 for 200 of the 1000 gems. Its saved stars follow the level,
    // the bed charges stay as loaded, and the saved record now covers all four upgrades.
    record->UpgradePurchased("ROOM_1");
    const UpgradeSaveLoad saved = record->SaveUpgradeData();
    ASSERT_EQ(saved.UpgradeSaveData.size(), 4u);
    EXPECT_EQ(saved.UpgradeSaveData[1].currentLevel, 2);
    EXPECT_EQ(saved.starsOfRooms[0], 2);
    EXPECT_EQ(saved.bedChargesLeft, 2);
}

TEST_F(TownUpgrades, TheDesignersListLoadsWithEveryKindOnce) {
    const std::string old = engine::Application::contentPath();
    engine::Application::SetContentPath(town_test::ContentDir().string());
    testing_support::ClearDesignerData();
    const std::vector<TownUpgradeData*> all = LoadTownUpgrades();
    // Restored before the first assertion, because a failing ASSERT leaves the test at once and
    // later tests would keep this path.
    engine::Application::SetContentPath(old);
    ASSERT_EQ(all.size(), static_cast<size_t>(TOWN_UPGRADE_TYPE_COUNT));
    // The order matters as well as the content, since saved records are matched to upgrades by
    // position.
    EXPECT_EQ(all[0]->upgradeType, T::SEATS);
    EXPECT_EQ(all[1]->upgradeType, T::TABLES);
    for (int i = 0; i < TOWN_UPGRADE_TYPE_COUNT; ++i)
        EXPECT_EQ(std::count_if(all.begin(), all.end(), [i](auto* u) { return static_cast<int>(u->upgradeType) == i; }), 1);
    // Cleared last, because the checks above still read the loaded upgrades through raw pointers.
    testing_support::ClearDesignerData();
}

}  // namespace
