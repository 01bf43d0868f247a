/*
 * Plain value records that carry display data from sender to view. The sender fills the public
 * fields and the views read them through the getters; nothing here checks that the fields agree
 * with each other. A candidate's record owns its list of upgrade options, while an axis record
 * pairs the present level with the next one.
 */
#pragma once
// What the loadout screen's manager sends its two views: the record of a candidate for an empty
// slot (with its upgrade options), and the record of one upgrade axis of a filled slot.
#include <optional>
#include <string>
#include <vector>

#include "game/golf/abilities/BallAlterationLevel.h"

namespace game {

class DisplayAlterationUpgradeData {
public:
    // Declared because the constructor below would otherwise suppress the default one.
    DisplayAlterationUpgradeData() = default;
    DisplayAlterationUpgradeData(std::string sprite, std::string name, std::string desc)
        : upgradeSprite(std::move(sprite)), upgradeName(std::move(name)), upgradeDesc(std::move(desc)) {}
    const std::string& GetSprite() const { return upgradeSprite; }
    const std::string& GetName() const { return upgradeName; }
    const std::string& GetDesc() const { return upgradeDesc; }

    std::string upgradeSprite;
    std::string upgradeName;
    std::string upgradeDesc;
};

class RetrieveUpgradeDataCallback {
public:
    // Like the other reference getters, this points into the record, so a view that needs the data
    // for longer has to copy it.
    const std::vector<DisplayAlterationUpgradeData>& GetAllUpgrades() const { return AllUpgrades; }
    bool GetEquip() const { return canEquip; }
    const std::string& GetReason() const { return reasonToNotEquip; }
    const std::string& GetName() const { return alterationName; }
    const std::string& GetDesc() const { return alterationDesc; }
    int GetCost() const { return alterationCost; }
    std::string GetCostStr() const { return std::to_string(alterationCost); }
    const std::string& GetCooldown() const { return alterationCooldown; }

    std::vector<DisplayAlterationUpgradeData> AllUpgrades;
    // Starts false, so a record that was never filled in does not allow equipping.
    bool canEquip = false;
    // Set separately from canEquip; the sender has to keep the two consistent.
    std::string reasonToNotEquip;
    std::string alterationName;
    std::string alterationDesc;
    int alterationCost = 0;
    std::string alterationCooldown;
};

class RetrieveAlterationLevelData {
public:
    const std::string& GetName() const { return upgradeName; }
    const std::string& GetDesc() const { return upgradeDesc; }
    int GetLevel() const { return upgradeCurrentLevel; }
    int GetMaxLvl() const { return upgradeMaxLevel; }
    bool IsPercentage() const { return isPercentage; }
    bool HasEnoughTokens() const { return haveEnoughTokens; }
    const AlterationLevel& GetCurrLevel() const { return currentLevel; }
    /// None at the last level.
    const std::optional<AlterationLevel>& GetNewLevel() const { return newLevel; }

    std::string upgradeName;
    std::string upgradeDesc;
    int upgradeCurrentLevel = 0;
    // Starts at -1, below the initial current level of 0, so the two mean nothing together until
    // the sender has set them.
    int upgradeMaxLevel = -1;
    bool isPercentage = false;
    bool haveEnoughTokens = false;
    AlterationLevel currentLevel;
    // Test this before reading it: currentLevel is present in every record, but the next level can
    // be absent.
    std::optional<AlterationLevel> newLevel;
};

}  // namespace game
