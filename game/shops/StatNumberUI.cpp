/*
 * Turns two sets of stats into rows of total, change and arrow. Both entry points compute new
 * minus old for each stat and send it to a helper that picks the sign, arrow and colour, and
 * SetNewStatData then draws the row. Base stats have four fixed rows, while hidden stats take rows
 * from a list in order, so those are all hidden before being refilled.
 */
#include "game/shops/StatNumberUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/battle/EntityBaseHiddenStats.h"
#include "game/core/HelperFunctions.h"
#include "game/items/Item.h"

namespace game {

namespace {

constexpr engine::Color GAIN_COLOR = engine::Color::green();
constexpr engine::Color LOSS_COLOR = engine::Color::red();
// Alpha 0 makes the change text invisible when there is nothing to report.
constexpr engine::Color NO_CHANGE_COLOR{0, 0, 0, 0};

// Null means the item has no per-level hidden gains, and its values then ignore the level.
const std::vector<HiddenStatData>* LevelGains(const EquippableItems& item) {
    if (const auto* cart = dynamic_cast<const GolfCart*>(&item)) return &cart->HiddenStatUpgrades;
    if (const auto* ball = dynamic_cast<const Ball*>(&item)) return &ball->HiddenStatUpgrades;
    return nullptr;
}

}  // namespace

void ProShopUpgradeReforgeStatChange::SetNewStatData(const std::string& newTotalStat, const std::string& statChange,
                                                     const engine::SpriteRef& indicator, engine::Color changeTextColor,
                                                     bool positive) {
    gameObject()->SetActive(true);
    if (statChangeIndicator) {
        statChangeIndicator->SetAnimationParams(indicator ? 1.0f : 0.0f, positive);
        statChangeIndicator->ResetAnimation();
    }
    if (statChangeImg) {
        // A missing sprite leaves the old one in place, and the alpha set next hides it.
        if (indicator) statChangeImg->SetSprite(indicator);
        statChangeImg->SetAlpha(indicator ? 1.0f : 0.0f);
    }
    if (totalStats) totalStats->SetText(newTotalStat);
    if (changeStats) {
        changeStats->SetText(statChange);
        changeStats->SetColor(changeTextColor);
    }
}

std::string StatNumberUI::PercentText(float v) {
    const float percent = v * 100.0f;
    const float rounded = std::round(percent * 10.0f) / 10.0f;
    char text[32];
    if (rounded == std::trunc(rounded)) std::snprintf(text, sizeof text, "%.0f", static_cast<double>(rounded));
    else std::snprintf(text, sizeof text, "%.1f", static_cast<double>(rounded));
    std::string s = text;
    // A tiny negative such as -0.0004 rounds to negative zero, which snprintf prints with its
    // minus sign.
    return s == "-0" ? "0" : s;
}

void StatNumberUI::SetNewBaseStats(const Stats& oldItemStats, const Stats& newItemStats) {
    auto row = [this](float oldValue, float newValue, const engine::Ref<ProShopUpgradeReforgeStatChange>& ui) {
        // The cast drops the fraction, so a rise of 0.7 counts as no change and a rise of 3.9
        // shows as 3.
        SetIndividualBaseStat(static_cast<long>(newValue - oldValue),
                              HelperFunctions::FormatNumber(static_cast<int64_t>(newValue)), ui.get());
    };
    row(oldItemStats.mDamage, newItemStats.mDamage, DamageStatUI);
    row(oldItemStats.mMaxHealth, newItemStats.mMaxHealth, HealthStatUI);
    row(oldItemStats.mMaxMana, newItemStats.mMaxMana, ManaStatUI);
    row(oldItemStats.mRegenMana, newItemStats.mRegenMana, ManaRegenUI);
}

// A plus sign is added here for gains, while a loss relies on FormatNumber to print the minus.
// Zero shows the total alone, with no text or arrow.
void StatNumberUI::SetIndividualBaseStat(long statAmt, const std::string& newTotal, ProShopUpgradeReforgeStatChange* statChangeRef) {
    if (!statChangeRef) return;
    if (statAmt > 0)
        statChangeRef->SetNewStatData(newTotal, "+" + HelperFunctions::FormatNumber(statAmt), Indicator(0), GAIN_COLOR, true);
    else if (statAmt < 0)
        statChangeRef->SetNewStatData(newTotal, HelperFunctions::FormatNumber(statAmt), Indicator(1), LOSS_COLOR, false);
    else
        statChangeRef->SetNewStatData(newTotal, "", nullptr, NO_CHANGE_COLOR, false);
}

void StatNumberUI::CalculateHiddenStatValuesForItem(const EquippableItems& item, int itemLevel, HiddenStatValues& hiddenStatValues) {
    hiddenStatValues.clear();
    const std::vector<HiddenStatData>* gains = LevelGains(item);
    for (const ItemSpecialStatsData& entry : item.ItemSpecialStats.specialItemStats)
        for (const HiddenStatData& d : entry.stats.HiddenStats) {
            float v = d.HiddenStatValue;
            if (gains)
                for (const HiddenStatData& g : *gains)
                    if (g.Stat == d.Stat) {
                        // A base of 0.05 with a gain of 0.01 per level gives 0.08 at level 3. The
                        // first gain entry for the stat is the one used, and a gain for a stat the
                        // item does not list adds nothing.
                        v += g.HiddenStatValue * static_cast<float>(itemLevel);
                        break;
                    }
            auto it = std::find_if(hiddenStatValues.begin(), hiddenStatValues.end(), [&](const auto& p) { return p.first == d.Stat; });
            if (it != hiddenStatValues.end()) it->second = v;
            else hiddenStatValues.emplace_back(d.Stat, v);
        }
}

void StatNumberUI::CleanUpHiddenStatUI() {
    for (auto& row : HiddenStatChanges)
        if (row) row->gameObject()->SetActive(false);
}

void StatNumberUI::SetNewHiddenStats(const EquippableItems& oldItem, int oldItemLevel, const EquippableItems& newItem, int newItemLevel) {
    HiddenStatValues oldValues, newValues;
    CalculateHiddenStatValuesForItem(oldItem, oldItemLevel, oldValues);
    CalculateHiddenStatValuesForItem(newItem, newItemLevel, newValues);
    // The number of hidden stats varies by item, so rows from a longer earlier list would stay
    // visible. SetNewStatData switches the used rows back on.
    CleanUpHiddenStatUI();
    int row = 0;
    for (const auto& [stat, v] : newValues) {
        auto old = std::find_if(oldValues.begin(), oldValues.end(), [&](const auto& p) { return p.first == stat; });
        // A stat the old item lacks counts its whole value as the change. Going from 0.08 to 0.09
        // gives a total of "9%" and a change of "+1%".
        const float change = old == oldValues.end() ? v : v - old->second;
        SetHiddenStatUI(change, EntityBaseHiddenStats::Name(stat) + ": " + PercentText(v) + "%", row++);
    }
}

void StatNumberUI::SetHiddenStatUI(float statAmt, const std::string& newTotal, int hiddenStatUIIdx) {
    // Stats beyond the rows available are not drawn.
    if (hiddenStatUIIdx < 0 || static_cast<size_t>(hiddenStatUIIdx) >= HiddenStatChanges.size()) return;
    ProShopUpgradeReforgeStatChange* row = HiddenStatChanges[static_cast<size_t>(hiddenStatUIIdx)].get();
    if (!row) return;
    if (statAmt > 0)
        row->SetNewStatData(newTotal, "+" + PercentText(statAmt) + "%", Indicator(0), GAIN_COLOR, true);
    else if (statAmt < 0)
        row->SetNewStatData(newTotal, PercentText(statAmt) + "%", Indicator(1), LOSS_COLOR, false);
    else
        row->SetNewStatData(newTotal, "", nullptr, NO_CHANGE_COLOR, false);
}

}  // namespace game
