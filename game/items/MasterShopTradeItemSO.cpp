/*
 * Supports the shop's weighted chests: SortWeights orders the entries, WeightSum totals them and
 * DrawChestEntry picks one by walking the weights. The index it returns refers to the sorted copy,
 * not to the offer's own RewardList.
 */
#include "game/items/MasterShopTradeItemSO.h"

#include <algorithm>

#include "game/core/RandomNumber.h"

namespace game {

const char* SaleTypeName(SaleType type) {
    switch (type) {
        case SaleType::NORMAL: return "NORMAL";
        case SaleType::SALE: return "SALE";
        case SaleType::LIMITED: return "LIMITED";
    }
    return "";
}

// Currencies are recognised by item name, and an entry without a reward is neither gold nor gem.
bool MasterShopChestWeighting::IsGold() const { return Reward && Reward->ItemName == GOLD_ITEM_NAME; }
bool MasterShopChestWeighting::IsGem() const { return Reward && Reward->ItemName == GEM_ITEM_NAME; }

std::vector<MasterShopChestWeighting> SortWeights(const std::vector<MasterShopChestWeighting>& weights) {
    std::vector<MasterShopChestWeighting> sorted = weights;
    // A stable sort keeps entries of equal weight in their listed order, so an index means the
    // same entry each time.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const MasterShopChestWeighting& a, const MasterShopChestWeighting& b) { return a.weight < b.weight; });
    return sorted;
}

int WeightSum(const std::vector<MasterShopChestWeighting>& weights) {
    int sum = 0;
    for (const MasterShopChestWeighting& w : weights) sum += w.weight;
    return sum;
}

// Expects sum to be the WeightSum of the same entries. With weights 1, 3 and 6, a draw of 3 passes
// the first, leaves 2 and stops at index 1.
int DrawChestEntry(const std::vector<MasterShopChestWeighting>& sorted, int sum, const std::string& streamKey) {
    if (sorted.empty()) return -1;
    int a = RandomNumber::Instance()->GetRandomInt(streamKey, 0, sum);
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (sorted[i].weight > a) return static_cast<int>(i);
        a -= sorted[i].weight;
    }
    // Reached when the draw is not below the total weight; the last entry, the heaviest in a
    // sorted list, is then taken.
    return static_cast<int>(sorted.size()) - 1;
}

}  // namespace game
