#pragma once
// The town's upgrades: their kinds, per-level prices and the designer's definitions (names, art,
// flags). The clubhouse sets each definition's level and unlock flag from the saved record.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/core/HiddenInt.h"

namespace game {

enum class TownUpgradeTypes : int {
    SEATS = 0,
    TABLES = 1,
    ROOM_1 = 2,
    ROOM_2 = 3,
    ROOM_3 = 4,
    ROOM_4 = 5,
    ROOM_5 = 6,
    ROOM_6 = 7,
    ROOM_7 = 8,
    ROOM_8 = 9,
    ROOM_9 = 10,
    BED = 11,
    QUEST_CHARGES = 12,
    CADDIE_HIRE = 13,
    CADDIE_CONTRACT = 14,
    MATERIAL_COST = 15,
    GOLD_COST = 16,
    GOLD_BONUS = 17,
    CART_SCRAP = 18,
    BALL_SCRAP = 19,
};
inline constexpr int TOWN_UPGRADE_TYPE_COUNT = 20;

/// The value's name, as the purchase event carries it ("GOLD_COST").
const char* TownUpgradeTypeName(TownUpgradeTypes type);
std::optional<TownUpgradeTypes> ParseTownUpgradeType(std::string_view name);

struct TownUpgradePrice {
    int64_t price = 0;
    /// false: the price is in gems.
    bool isGold = true;
};

class TownUpgradeData {
public:
    std::string id;
    /// Entry L is the price of going from level L to L + 1; the list's length is the number of levels.
    std::vector<TownUpgradePrice> UpgradeLevelPrices;
    HiddenInt CurrentUpgradeLevel = 0;
    std::string UpgradeDescription;
    std::string UpgradeName;
    bool isUnlocked = false;
    bool shouldAlwaysBeUnlocked = false;
    /// Offered in the upgrade screen's carousel (the rooms are bought in the rooms screen).
    bool isDuffyUpgrade = false;
    engine::SpriteRef UpgradeReferenceArt;
    TownUpgradeTypes upgradeType = TownUpgradeTypes::SEATS;

    void ResetLevel() { CurrentUpgradeLevel = 0; }
    int levels() const { return static_cast<int>(UpgradeLevelPrices.size()); }
    bool unlocked() const { return isUnlocked || shouldAlwaysBeUnlocked; }
    bool maxed() const { return CurrentUpgradeLevel >= levels(); }
};

/// The designer's upgrades in their authored order (loaded once per process from
/// content/town/town_upgrades.json); empty, with the failure logged, when they cannot be read.
std::vector<TownUpgradeData*> LoadTownUpgrades();

}  // namespace game
