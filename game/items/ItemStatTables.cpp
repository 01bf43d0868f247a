/*
 * Turns an item's tier gains, level and build path into whole stat points that add up to the tier
 * total. LevelUpStatGains::GetItemStats computes the total and the gained points, then hands a
 * copy of the definition's stats to one of two template splits. Both splits read that copy as
 * fractional shares and overwrite it with points, so a result must not be passed through them
 * again.
 */
#include "game/items/ItemStatTables.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/core/AllGameConstants.h"
#include "game/items/Item.h"

namespace game {

namespace {

float& StatOf(Stats& s, StatType t) {
    switch (t) {
        case StatType::DAMAGE: return s.mDamage;
        case StatType::MANA: return s.mMaxMana;
        default: return s.mMaxHealth;
    }
}

struct PathStats {
    StatType main, second, third;
};

// The first stat receives the largest share, and the default case puts health first.
PathStats StatsOfPath(ItemBuildPaths path) {
    switch (path) {
        case ItemBuildPaths::ATTACK_MAIN: return {StatType::DAMAGE, StatType::HEALTH, StatType::MANA};
        case ItemBuildPaths::MANA_MAIN: return {StatType::MANA, StatType::DAMAGE, StatType::HEALTH};
        default: return {StatType::HEALTH, StatType::DAMAGE, StatType::MANA};
    }
}

}  // namespace

// Examples: 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2.
int RoundHalfEven(float x) {
    const float floor = std::floor(x);
    const float diff = x - floor;
    if (diff > 0.5f) return static_cast<int>(floor) + 1;
    if (diff < 0.5f) return static_cast<int>(floor);
    const int f = static_cast<int>(floor);
    return f % 2 == 0 ? f : f + 1;
}

// With shares 0.5, 0.3 and 0.2, a base of 101 and no gained points, rounding gives 50, 30 and 20.
// The missing point goes to health, making 51.
void EquippableItemTemplate::HandleEqualPathItem(Stats& stats, int totalStats, int levelUpStats, int baseStatTotal) const {
    const float e = static_cast<float>(levelUpStats) * AllGameConstants::EVEN_ITEM_PATH_VALUE;
    const float b = static_cast<float>(baseStatTotal);
    stats.mMaxHealth = static_cast<float>(RoundHalfEven(stats.mMaxHealth * b + e));
    stats.mDamage = static_cast<float>(RoundHalfEven(stats.mDamage * b + e));
    stats.mMaxMana = static_cast<float>(RoundHalfEven(stats.mMaxMana * b + e));
    int diff = totalStats - static_cast<int>(stats.mMaxMana + stats.mMaxHealth + stats.mDamage);
    // Rounding may miss the total by a point or two; hand them out one at a time from health on.
    const int step = diff > 0 ? 1 : -1;
    float* order[] = {&stats.mMaxHealth, &stats.mDamage, &stats.mMaxMana};
    // The step has the sign of diff, so the loop moves towards 0 and ends there, whether points
    // are missing or in excess.
    for (int i = 0; diff != 0; ++i, diff -= step) *order[i % 3] += static_cast<float>(step);
}

// Example with the default StatOrder: shares 0.5, 0.3 and 0.2, base 100 and 20 gained points give
// amounts 70, 30 and 20. ATTACK_MAIN then sets damage 70, health 30 and mana 20.
void EquippableItemTemplate::GetItemTotalStats(Stats& stats, ItemBuildPaths path, int totalStats, int levelUpStats,
                                               int baseStatTotal) const {
    // The shares are copied out before StatOf overwrites stats. Sorting drops which stat held
    // which share, so the path alone decides who gets the largest.
    std::array<float, 3> shares{stats.mMaxHealth, stats.mDamage, stats.mMaxMana};
    std::sort(shares.begin(), shares.end(), std::greater<float>());
    const float b = static_cast<float>(baseStatTotal);
    const float g = static_cast<float>(levelUpStats);
    std::array<int, 3> a{};
    for (size_t i = 0; i < 3; ++i) a[i] = RoundHalfEven(shares[i] * b + StatOrder[i].statAmount * g);
    const PathStats p = StatsOfPath(path);
    // The main stat absorbs the rounding difference, which keeps the sum equal to totalStats.
    StatOf(stats, p.main) = static_cast<float>(a[0] + (totalStats - (a[0] + a[1] + a[2])));
    // The second stat gets the middle amount unless the template lists it last; then the third
    // stat takes the middle amount instead.
    const bool secondTakesA1 = p.second == StatOrder[0].statType || p.second == StatOrder[1].statType;
    StatOf(stats, p.second) = static_cast<float>(secondTakesA1 ? a[1] : a[2]);
    StatOf(stats, p.third) = static_cast<float>(secondTakesA1 ? a[2] : a[1]);
}

Stats LevelUpStatGains::GetItemStats(const EquippableItems& definition, ItemBuildPaths path, int level) const {
    Stats result = definition.ItemStats;
    if (path == ItemBuildPaths::NONE) {
        engine::Debug::Log("ERROR FOUND A NONE BUILD PATH!");
        // Without a path the definition's stats go back unscaled, as shares rather than points.
        return result;
    }
    static const EquippableItemTemplate kDefaultTemplate;
    const EquippableItemTemplate& shape = definition.LevelStatTemplate ? *definition.LevelStatTemplate : kDefaultTemplate;
    const int total = GetTotalStats(level);
    const int gained = level * LevelUpStats;
    // At zero gained points the path has no effect, so a level-0 item keeps its definition's own
    // distribution.
    if (path == ItemBuildPaths::ALL_EQUAL || gained == 0)
        shape.HandleEqualPathItem(result, total, gained, BaseStats);
    else
        shape.GetItemTotalStats(result, path, total, gained, BaseStats);
    return result;
}

}  // namespace game
