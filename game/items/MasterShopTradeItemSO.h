#pragma once
// The master shop's offers: designer data, loaded once per process and shared by reference. An
// offer is priced in gold or gems and grants either every entry of its reward list or, for a chest,
// one entry drawn by weight per unit bought. Reward givers outside the shop (calendar, quests,
// reward codes) roll chests through the same entries and weights.
#include <string>
#include <vector>

#include "game/items/Item.h"

namespace game {

enum class CurrencyTypes : int { GOLD = 0, GEMS = 1 };
enum class MasterShopTabSections : int { ITEMS = 0, CONSUMABLES = 1, CURRENIES = 2, OTHER = 3 };
/// The banner of a tile.
enum class SaleType : int { NORMAL = 0, SALE = 1, LIMITED = 2 };
/// What kind of offer it is: an ordinary one takes a quantity multiplier, a gold pack does not.
enum class MasterShopPurchaseType : int { NONE = 0, GOLD = 10 };

/// The name of a banner kind as the banner shows it ("SALE", "LIMITED").
const char* SaleTypeName(SaleType type);

/// One reward entry of an offer.
struct MasterShopChestWeighting {
    /// The item granted; the catalogue's gold and gem definitions are told by their names.
    Item* Reward = nullptr;
    /// Relative chance of the entry in a chest; a fixed offer ignores it.
    int weight = 0;
    /// Quantity granted by the entry (per draw in a chest).
    float amount = 1.0f;

    bool IsGold() const;
    bool IsGem() const;
};

class MasterShopTradeItemSO {
public:
    /// The content id the offer was loaded under.
    std::string id;
    /// Gems for a gem offer; for a gold offer a multiple of a course run's average gold.
    float ItemCost = 0.0f;
    CurrencyTypes currencyType = CurrencyTypes::GOLD;
    std::vector<MasterShopChestWeighting> RewardList;
    /// True for a chest: each unit bought draws one entry by weight.
    bool SelectRandomReward = false;
    MasterShopPurchaseType purchaseType = MasterShopPurchaseType::NONE;
    ItemSpriteData MultiItemRefSprite;
    std::string itemName;
    std::string itemDescription;
    /// The discount, a fraction 0 to 1; the daily sale overwrites it on the sale offer.
    float percentOff = 0.0f;
    /// The discount as the designers set it, restored when a scene loads the sale afresh.
    float authoredPercentOff = 0.0f;
    Rarities tradeRarity = Rarities::NULL_RARITY;
};

/// One list of offers: a tab's permanent offers, or the server's limited offers of a tab.
struct ShopItems {
    std::vector<MasterShopTradeItemSO*> items;
};

/// The name of the gold and gem definitions.
inline constexpr const char* GOLD_ITEM_NAME = "Gold";
inline constexpr const char* GEM_ITEM_NAME = "Gem";

/// A copy sorted by ascending weight; equal weights keep their authored order.
std::vector<MasterShopChestWeighting> SortWeights(const std::vector<MasterShopChestWeighting>& weights);
/// The sum of the weights.
int WeightSum(const std::vector<MasterShopChestWeighting>& weights);
/// One weighted draw on the random stream `streamKey` from a list sorted by SortWeights with weight
/// sum `sum`: the first entry whose weight exceeds the draw, else the last. Index -1 for an empty list.
int DrawChestEntry(const std::vector<MasterShopChestWeighting>& sorted, int sum, const std::string& streamKey);

}  // namespace game
