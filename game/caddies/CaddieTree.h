#pragma once
// A caddie's 40-level tree: what each level of the fixed layout grants, folded to a level on demand.
#include <array>
#include <string>
#include <vector>

#include "game/core/AllGameConstants.h"
#include "game/core/CaddieTreeDataType.h"
#include "game/progression/HiddenStat.h"
#include "game/progression/HiddenStatData.h"

namespace game {

class Passives;
class EquippableItems;

struct CaddieQuotes {
    std::string quote = "Caddie quote goes here!";
};

/// A tree folded to one level; made fresh by every fold.
struct CaddieTreeData {
    std::vector<Passives*> PassiveData;
    /// The passives' content ids, in the same order.
    std::vector<std::string> passiveIds;
    std::array<float, HIDDEN_STAT_COUNT> HiddenStatGains{};
    float BaseStatScalingPercent = 0.0f;
    float PriceReduction = 1.0f;
    float HousingXPIncrease = 1.0f;
    /// Rarity steps taken by the caddie's equipment, 0 to 4.
    int ItemRarities = 0;
    std::string caddieQuote;
};

/// One level-up reward line.
struct LevelUpCaddieTreeData {
    CaddieTreeDataType upgradeType = CaddieTreeDataType::BASESTAT;
    std::string upgradeDescriptionText;
    std::string upgradeName;
};

/// A tree passive: the asset once passives are loaded, and its content id and description.
struct CaddieTreePassive {
    Passives* passive = nullptr;
    std::string id;
    std::string PassiveDescription;
};

class CaddieTree {
public:
    std::string id;
    float XPMultiplier = 1.0f;
    std::array<CaddieTreePassive, AllGameConstants::CADDIE_TREE_PASSIVES> TreePassives{};
    std::array<HiddenStatData, AllGameConstants::CADDIE_TREE_HIDDEN_STATS> TreeHiddenStats{};
    std::array<float, AllGameConstants::CADDIE_TREE_BASE_STATS> TreeBaseStats{
        0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f,
        0.015f, 0.015f, 0.015f, 0.015f, 0.02f};
    std::array<game::CaddieQuotes, AllGameConstants::TOTAL_CADDIE_QUOTES> CaddieQuotes{};
    float PercentOffHirePrice = 0.5f;
    float HousingXPBonus = 1.5f;
    /// Weapon, helmet, body armour and gloves at their lowest rarity.
    std::array<EquippableItems*, 4> StartingItems{};

    CaddieTreeData GetCaddieTreeData(int currentLevel, bool isPermPurchased) const;
    /// The reward line of level 2 to 40.
    LevelUpCaddieTreeData NewCaddieLevelRewards(int neweLevelGained) const;
    /// One text per level, 40 in all.
    std::vector<std::string> GetTreeDescriptions() const;
    const std::array<EquippableItems*, 4>& GetStartingItems() const { return StartingItems; }

private:
    /// The tree entry the fold consumes at `level` of kind `kind`: its position among that kind.
    static int EntryAt(int level, CaddieTreeDataType kind);
    std::string StepText(int level, bool presentTense) const;
};

}  // namespace game
