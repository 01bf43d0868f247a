#pragma once
// A pro shop on the item test catalogue with price tables whose values tell which entry was read:
// upgrade entry L of tier t costs 10 x (L + 1) + t gold and 2 of material 0; reforge entry 0 costs
// 5 + t gold and 1 of material 0, entry 1 costs 50 + t gold and 3 of material 1; scrapping level L
// in tier t gives exactly 10 x t + L of material 2 (bounds equal, so draws are known).
#include <memory>
#include <vector>

#include "game/core/EventManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/MoreItemsPopUpScript.h"
#include "game/shops/ProShopManager.h"
#include "game/town/TownUpgradeData.h"
#include "game/town/TownUpgradeManager.h"
#include "tests/game/items/ItemTestCatalogue.h"
#include "tests/support/EngineTest.h"

namespace shoptest {

inline constexpr int MATERIALS = 9;

class Shop : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        using namespace game;
        catalogue.materials.clear();
        for (int i = 0; i < MATERIALS; ++i) {
            auto* m = catalogue.Own<Materials>();
            m->hiddenIndex = i;
            m->ItemName = "Material " + std::to_string(i);
            catalogue.materials.push_back(m);
        }
        gold = catalogue.Own<NullItem>();
        gold->ItemName = "Gold";
        for (int t = 0; t < static_cast<int>(catalogue.tiers.size()); ++t) FillTier(t);
        auto* refs = catalogue.Install();
        refs->GoldReference = gold;
        testing_support::MakeObjectWith<EventManager>("Events");
        inventory = PlayerInventoryManager::Instance();
        // The shop object starts asleep so a test can wire it before it opens.
        engine::GameObject* root = engine::GameObject::Create("Pro Shop");
        root->SetActive(false);
        shop = root->AddComponent<ProShopManager>();
    }

    void FillTier(int t) {
        using namespace game;
        ProShopItemData& tier = catalogue.tiers[static_cast<size_t>(t)];
        for (int r = 0; r < RARITY_COUNT; ++r) {
            const int maxLevel = std::clamp(r, 0, 4);
            UpgradeItemPerLevelCost up;
            for (int L = 0; L < maxLevel; ++L) up.UpgradeCost.push_back(Price(10 * (L + 1) + t, {{0, 2}}));
            tier.ItemUpgradeData.ItemUpgradeCosts.push_back(up);
            UpgradeItemPerLevelCost re;
            re.UpgradeCost = {Price(5 + t, {{0, 1}}), Price(50 + t, {{1, 3}})};
            tier.ItemReforgeCostData.ItemReforgeCost.push_back(re);
            ScrapMaterialAmounts scrap;
            for (int L = 0; L <= maxLevel; ++L) {
                ScrapData d;
                d.EachMaterialAmount.push_back({"", catalogue.materials[2], 10 * t + L, 10 * t + L});
                scrap.MatAmount.push_back(d);
            }
            tier.ItemScrapData.ItemScrapAmounts.push_back(scrap);
        }
    }

    game::PurchaseCost Price(int goldCost, std::vector<std::pair<int, int>> mats) {
        game::PurchaseCost p;
        p.GoldCost = goldCost;
        for (auto [m, n] : mats) p.MaterialCost.push_back({"", catalogue.materials[static_cast<size_t>(m)], n});
        return p;
    }

    /// Opens the shop (its tab, lists and marks reset as a player finds them).
    void Open() { shop->gameObject()->SetActive(true); }

    game::ItemDataHolder Stack(game::Item* item, int64_t count = 1, int level = 0, int prestiges = 0,
                               game::ItemBuildPaths path = game::ItemBuildPaths::HEALTH_MAIN) {
        return game::ItemDataHolder(item, count, false, level, path, prestiges, true);
    }
    /// Adds a stack to the inventory and gives back the shop's view of it once reopened.
    void Own(game::Item* item, int64_t count = 1, int level = 0, int prestiges = 0,
             game::ItemBuildPaths path = game::ItemBuildPaths::HEALTH_MAIN) {
        inventory->AddNewItem(Stack(item, count, level, prestiges, path));
    }
    void OwnMaterial(int m, int64_t count) { Own(catalogue.materials[static_cast<size_t>(m)], count); }
    int64_t MaterialCount(int m) {
        const game::ItemDataHolder* s = inventory->FindMaterialStack(catalogue.materials[static_cast<size_t>(m)]);
        return s ? s->GetCount() : 0;
    }
    /// The inventory stack equal to (item, level, prestiges, path), or none.
    game::ItemDataHolder* Find(game::Item* item, int level = 0, int prestiges = 0,
                               game::ItemBuildPaths path = game::ItemBuildPaths::HEALTH_MAIN) {
        bool found = false;
        const size_t at = inventory->Search(Stack(item, 1, level, prestiges, path), found);
        return found ? &inventory->PlayerInventory[at] : nullptr;
    }
    /// Equips a stack into a slot (0 weapon ... 7 ball).
    game::ItemDataHolder& Wear(size_t slot, game::Item* item, int level = 0) {
        inventory->PlayerEquipment[slot] = game::ItemDataHolder(item, 1, true, level, game::ItemBuildPaths::HEALTH_MAIN, 0, true);
        return inventory->PlayerEquipment[slot];
    }

    /// Sets a town upgrade's level (made on first use, with the bonus manager reading it).
    void SetTownLevel(game::TownUpgradeTypes kind, int level) {
        using namespace game;
        if (!town) {
            engine::GameObject* screen = engine::GameObject::Create("Upgrades");
            screen->SetActive(false);
            town = screen->AddComponent<TownUpgradeManager>();
            TownUpgradeBonusManager::Instance()->tum = town;
        }
        auto& d = upgrades.emplace_back(std::make_unique<TownUpgradeData>());
        d->upgradeType = kind;
        d->CurrentUpgradeLevel = level;
        town->AllGameUpgrades.push_back(d.get());
        town->TownUpgradeQuickLookup[kind] = static_cast<int>(town->AllGameUpgrades.size()) - 1;
    }

    itemtest::TestCatalogue catalogue;
    game::Item* gold = nullptr;
    game::PlayerInventoryManager* inventory = nullptr;
    game::ProShopManager* shop = nullptr;
    game::TownUpgradeManager* town = nullptr;
    std::vector<std::unique_ptr<game::TownUpgradeData>> upgrades;
};

}  // namespace shoptest
