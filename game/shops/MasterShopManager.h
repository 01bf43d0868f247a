#pragma once
// The master shop screen: four tabs of permanent offers, the server's limited offers, the daily
// potion sale and the featured carousel; it prices offers, charges the player and grants the
// rewards (every entry of a fixed offer, one weighted draw per unit of a chest), listing them in
// the items-gained pop-up. It hosts the item tooltip while it shows. The time service drives its
// sale and limited offers; the town opens and closes it.
//
// Nothing is saved here: the wallet and inventory go with the town's files, the sale row with the
// time record.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/AllGameConstants.h"
#include "game/core/EventManager.h"
#include "game/items/MasterShopTradeItemSO.h"
#include "game/live/TimeManager.h"
#include "game/shops/MasterShopItem.h"
#include "game/shops/MasterShopSaleSaveData.h"

namespace game {

class CourseSelectionScript;
class ItemDescriptionPanelFiller;
class MasterShopFeaturedItems;
class MasterShopOfferPopUp;

class MasterShopManager : public engine::Component, public MasterShopTimeFeed {
public:
    static constexpr int TAB_COUNT = AllGameConstants::NUMBER_OF_MASTER_SHOP_TABS;
    /// The key of the shop's random stream.
    static constexpr const char* RANDOM_KEY = "MasterShopManager";
    /// The daily sale's discounts and the draw thresholds that pick the larger one.
    static constexpr float GEM_SALE = 0.25f, GEM_BIG_SALE = 0.5f, GEM_BIG_SALE_ABOVE = 0.9f;
    static constexpr float GOLD_SALE = 0.25f, GOLD_BIG_SALE = 0.75f, GOLD_BIG_SALE_ABOVE = 0.6f;

    std::array<engine::Ref<engine::Image>, TAB_COUNT> TabButtonImages;
    std::array<ShopItems, TAB_COUNT> permanentShopItems;
    /// Makes a tab tile under the parent.
    std::function<MasterShopItem*(engine::GameObject* parent)> tileTemplate;
    engine::Ref<engine::GameObject> tileParent;
    engine::Ref<engine::ScrollRect> tileScroll;
    engine::Ref<CourseSelectionScript> csc;
    engine::Ref<ItemDescriptionPanelFiller> itemDescriptionUI;
    engine::Ref<MasterShopOfferPopUp> ViewOfferPopup;
    engine::Ref<MasterShopFeaturedItems> FeaturedItemUI;

    MasterShopTradeItemSO* currentViewedItemOffer = nullptr;
    std::array<ShopItems, TAB_COUNT> serverItems;
    std::vector<engine::Ref<MasterShopItem>> ShopItemUIList;
    int potionSaleIdx = -1;
    float saleAmount = 0.0f;
    /// When the next sale is due (UTC).
    engine::DateTime lastTimeLoadedSale;
    int lastTabIndex = -1;
    int previewTabIdx = -1;
    int previewItemIdx = -1;

    MasterShopManager();

    // The time service.
    void LoadSaleData(const MasterShopSaleSaveData& data);
    MasterShopSaleSaveData SaveSaleData() const;
    void SetNewSaleItem(engine::DateTime newTime) override;
    void SetLimitedTimeOffersFromServer(const MasterShopFeaturedItemsSerialized& offers);
    void DisableFeatureUI() override;
    void LoadSaleRow(const nlohmann::ordered_json& saleData) override;
    nlohmann::ordered_json SaveSaleRow() const override;
    /// The payload's JSON; one that does not read as the record is ignored with a warning.
    void SetLimitedTimeOffersFromServer(const std::string& offersJson) override;

    // The town.
    void DisplaySpecificOfferWhenOpen(int tabIdx, int offerIdx);

    // The shop's own widgets.
    void DisplayTabItems(int idx, bool overrideRefresh);
    void SelectShopItemCallback(MasterShopTradeItemSO* item);
    void BuyItemCallback(int amountPurchased);
    void RefreshFeaturedItems();
    std::string FindItemPrice(const MasterShopTradeItemSO& item) const;
    std::string DetermineSalePrice(const MasterShopTradeItemSO& item) const;
    /// The rewards of n units of the offer on view, in the order each item was first added.
    std::vector<std::pair<Item*, int64_t>> CalculateReward(int n);
    void DisplayItemPreviewUI(const std::string& text);

    /// The sale offer on the consumables tab; none before a sale is drawn.
    MasterShopTradeItemSO* SaleOffer() const;
    int CourseIndex() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void GenerateNewSaleItem();
    void SetItemDataHolders(int idx);
    void ClosePopup();
    void RedisplayShownTab();
    void GrantRewards(const std::vector<std::pair<Item*, int64_t>>& lines);
    void OnItemDescription(const EventPayload& payload);
    static engine::DateTime ZeroTime();
};

}  // namespace game
