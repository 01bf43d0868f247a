#pragma once
// The pop-up an offer opens: its name and description, one row per reward entry (with the owned
// count of consumables and materials, the amount granted and, for a chest, each entry's chance),
// the quantity multiplier of ordinary offers, the total price and a Buy button that is usable only
// when the player can pay. Buy hands the multiplier to the shop and closes the pop-up.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/HiddenInt.h"
#include "game/items/MasterShopTradeItemSO.h"
#include "game/items/ui/DisplayItemInfo.h"

namespace game {

class CourseSelectionScript;

/// One reward row of the pop-up: an item slot with the chance label of a chest entry.
class MasterShopOfferItem : public DisplayItemInfo {
public:
    engine::Ref<engine::RectTransform> ImageParentTransform;
    engine::Ref<engine::RectTransform> ImageTransform;
    engine::Ref<engine::GameObject> percentChanceUI;
    engine::Ref<engine::Text> percentChanceAmt;

    void SetNewItemDescriptionUI(const MasterShopChestWeighting& newItem, const std::string& amount, const std::string& percentChance);
    void MoreInfoOnClick();
    void TogglePercentChanceUI();
};

class MasterShopOfferPopUp : public engine::Component {
public:
    /// What Buy calls with the chosen multiplier.
    using BuyItem = std::function<void(int multiplier)>;

    engine::Ref<engine::Button> BuyItemButton;
    engine::Ref<engine::Text> OfferPrice;
    engine::Ref<engine::Text> PriceMultiplier;
    engine::Ref<engine::Text> OfferName;
    engine::Ref<engine::Text> OfferDescription;
    engine::Ref<engine::Image> OfferCurrencyImage;
    engine::Ref<engine::Text> OfferCurrencyLabel;
    /// The gold and the gem icon, by CurrencyTypes.
    std::vector<ItemSpriteData> CurrencySprites;
    engine::Ref<engine::GameObject> PriceMultiplierObject;
    engine::Ref<engine::GameObject> PriceMultiplierOptionMenu;
    engine::Ref<engine::ScrollRect> MultiplierScrollRect;
    engine::Ref<engine::GameObject> rowParent;
    std::function<MasterShopOfferItem*(engine::GameObject* parent)> rowTemplate;
    engine::Ref<engine::GameObject> DisplayItemPercentChance;
    engine::Ref<CourseSelectionScript> csc;

    MasterShopTradeItemSO* currentRewardReference = nullptr;
    HiddenInt multiplier = 1;
    std::vector<engine::Ref<MasterShopOfferItem>> OfferRewardItemUI;
    int numberOfSlotsInUse = 0;

    void InitCallback(BuyItem callback);
    void InitNewOffer(MasterShopTradeItemSO* newItem);
    void SetItemMultiplier(int multi);
    void TogglePriceMultiplierMenu(bool toggle);
    void TogglePercentChanceToWin();
    void UpdateItemCost();
    void SpawnItemOfferContainers();
    std::string GetItemAmount(const MasterShopChestWeighting& rewardItem) const;
    void CloseOffer();

    /// The furthest unlocked course index that scales gold prices (0 without a course map).
    int CourseIndex() const;
    /// The chance text of each entry of a chest, in authored order ("12.5%", "33.33%", "40%").
    static std::vector<std::string> ChanceTexts(const std::vector<MasterShopChestWeighting>& entries);

protected:
    void OnDisable() override;
};

}  // namespace game
