#pragma once
// A small item catalogue built in code for the item tests: placeholders for the eight slots, a few
// pieces of equipment, two materials, a potion and a non-potion consumable, and one tier of gains.
#include <memory>
#include <vector>

#include "game/items/Consumable.h"
#include "game/items/ItemReferenceManager.h"

namespace itemtest {

class TestCatalogue {
public:
    TestCatalogue() {
        using namespace game;
        for (int slot = 0; slot < 8; ++slot) {
            auto* p = Own<EquippableItems>();
            p->CourseDropLocation = CourseDropLocation::NONE;
            p->TypeOfItem = slot == 0 ? ItemType::SWORD : static_cast<ItemType>(slot - 1);
            empty.push_back(p);
        }
        rarities.resize(8);
        // Two common and one legendary sword, a rare helmet, an epic ball, in the first course's tier.
        sword = Equipment<Weapons>(ItemType::SWORD, Rarities::COMMON);
        sword2 = Equipment<Weapons>(ItemType::SWORD, Rarities::COMMON);
        legendarySword = Equipment<Weapons>(ItemType::SWORD, Rarities::LEGENDARY);
        helmet = Equipment<Helmet>(ItemType::HELMET, Rarities::RARE);
        armour = Equipment<BodyArmor>(ItemType::BODY_ARMOR, Rarities::COMMON);
        ball = Equipment<Ball>(ItemType::BALL, Rarities::EPIC);
        for (int i = 0; i < 2; ++i) {
            auto* m = Own<Materials>();
            m->hiddenIndex = i;
            materials.push_back(m);
        }
        auto* p = Own<Consumable>();
        p->isPotion = true;
        p->hiddenIndex = 0;
        potion = p;
        auto* t = Own<Consumable>();
        t->consumableType = ConsumableType::STAT_POINT;
        t->hiddenIndex = 1;
        token = t;
        // Tier 4 (the first course): 10 base points, 5 per level, at every rarity.
        tiers.resize(7);
        for (auto& tier : tiers) tier.ItemLevelUpStatsData.ItemStatLevelGains.assign(9, {10, 5});
        // Tier 0 is the placeholders': an empty slot carries no stats.
        tiers[0].ItemLevelUpStatsData.ItemStatLevelGains.assign(9, {0, 0});
    }

    /// Hands the catalogue to the scene's manager (made when the scene has none).
    game::ItemReferenceManager* Install() const {
        auto* m = game::ItemReferenceManager::Instance();
        m->AllGameItemsByRarityThenType = rarities;
        m->ProShopData = tiers;
        m->EmptyItems = empty;
        m->PlayerStartingWeapon = sword;
        m->PlayerStartingBodyArmor = armour;
        m->AllGameMaterials = materials;
        m->AllGameConsumables = {potion, token};
        return m;
    }

    /// Installs the catalogue with gold, gems and energy as materials outside the material list,
    /// as the reward screens show them.
    game::ItemReferenceManager* InstallWithCurrencies() {
        game::ItemReferenceManager* m = Install();
        for (game::Item** slot : {&m->GoldReference, &m->HardCurrencyReference, &m->EnergyReference}) {
            *slot = Own<game::Materials>();
            (*slot)->hiddenIndex = -1;
        }
        return m;
    }

    template <class T>
    T* Own() {
        auto item = std::make_unique<T>();
        T* raw = item.get();
        owned.push_back(std::move(item));
        return raw;
    }

    template <class T>
    T* Equipment(game::ItemType type, game::Rarities rarity) {
        T* item = Own<T>();
        item->TypeOfItem = type;
        item->Rarity = rarity;
        if (type != game::ItemType::BALL && type != game::ItemType::GOLFCART)
            item->CourseDropLocation = game::CourseDropLocation::ROLLING_GREENS;
        item->ItemStats = {0.5f, 0.3f, 0.2f, 0.0f};
        auto& list = rarities[static_cast<size_t>(rarity)].ItemTypes[static_cast<size_t>(type)].ItemList;
        item->hiddenIndex = static_cast<int>(list.size());
        list.push_back(item);
        return item;
    }

    std::vector<std::unique_ptr<game::Item>> owned;
    std::vector<game::ItemManagerObject> rarities;
    std::vector<game::ProShopItemData> tiers;
    std::vector<game::EquippableItems*> empty;
    std::vector<game::Item*> materials;
    game::Weapons* sword = nullptr;
    game::Weapons* sword2 = nullptr;
    game::Weapons* legendarySword = nullptr;
    game::Helmet* helmet = nullptr;
    game::BodyArmor* armour = nullptr;
    game::Ball* ball = nullptr;
    game::Item* potion = nullptr;
    game::Item* token = nullptr;
};

}  // namespace itemtest
