#pragma once
// The numbers of an item comparison: the four base stats as whole numbers with their change, or
// the hidden stats as percentages with theirs. Each row prints a total, a coloured change and an
// arrow that rises for a gain.
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/progression/HiddenStat.h"
#include "game/progression/Stats.h"
#include "game/ui/AtAGlanceAnimation.h"

namespace game {

class EquippableItems;

class ProShopUpgradeReforgeStatChange : public engine::Component {
public:
    engine::Ref<engine::Text> totalStats;
    engine::Ref<engine::Text> changeStats;
    engine::Ref<engine::Image> statChangeImg;
    engine::Ref<AtAGlanceAnimation> statChangeIndicator;

    /// Shows the row; a none `indicator` starts the arrow transparent.
    void SetNewStatData(const std::string& newTotalStat, const std::string& statChange, const engine::SpriteRef& indicator,
                        engine::Color changeTextColor, bool positive);
};

/// Hidden-stat values by stat, in order of first appearance.
using HiddenStatValues = std::vector<std::pair<HiddenStat, float>>;

class StatNumberUI : public engine::Component {
public:
    engine::Ref<ProShopUpgradeReforgeStatChange> DamageStatUI;
    engine::Ref<ProShopUpgradeReforgeStatChange> HealthStatUI;
    engine::Ref<ProShopUpgradeReforgeStatChange> ManaStatUI;
    engine::Ref<ProShopUpgradeReforgeStatChange> ManaRegenUI;
    /// One per possible hidden-stat row.
    std::vector<engine::Ref<ProShopUpgradeReforgeStatChange>> HiddenStatChanges;
    /// 0 = rise, 1 = fall.
    std::vector<engine::SpriteRef> statChangeIndicators;

    void SetNewBaseStats(const Stats& oldItemStats, const Stats& newItemStats);
    void SetIndividualBaseStat(long statAmt, const std::string& newTotal, ProShopUpgradeReforgeStatChange* statChangeRef);
    void SetNewHiddenStats(const EquippableItems& oldItem, int oldItemLevel, const EquippableItems& newItem, int newItemLevel);
    /// The item's special hidden stats at a level (carts and balls add their per-level gains); a
    /// stat listed twice keeps its last value, in the place of its first.
    static void CalculateHiddenStatValuesForItem(const EquippableItems& item, int itemLevel, HiddenStatValues& hiddenStatValues);
    void CleanUpHiddenStatUI();
    void SetHiddenStatUI(float statAmt, const std::string& newTotal, int hiddenStatUIIdx);

    /// v x 100 with at most one decimal ("0.#").
    static std::string PercentText(float v);

private:
    engine::SpriteRef Indicator(size_t i) const { return i < statChangeIndicators.size() ? statChangeIndicators[i] : nullptr; }
};

}  // namespace game
