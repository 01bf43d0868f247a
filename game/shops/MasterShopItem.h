#pragma once
// One offer tile of the master shop (and of its featured carousel): the picture in the offer's
// rarity colours, its name, its price with the currency icon, a struck-through old price beside
// the sale price, and a banner for sale and limited offers that flips between its word and the time
// the offer has left. Pictures are placeholders: a flat colour with a short label.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Coroutine.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/items/MasterShopTradeItemSO.h"

namespace game {

/// The current UTC time of the game clock (server time plus the frame time since); the zero time
/// while the town has no time service.
engine::DateTime MasterShopCurrentTime();

class MasterShopItem : public engine::Component {
public:
    /// What a tile calls when pressed.
    using ViewItemPurchaseData = std::function<void(MasterShopTradeItemSO* item)>;
    using ButtonCallBack = std::function<void(int index)>;

    engine::Ref<engine::Button> CallbackButton;
    engine::Ref<engine::Image> BackgroundRarity;
    engine::Ref<engine::Image> OutlineRarity;
    engine::Ref<engine::Image> ItemImageRef;
    /// The placeholder picture's label.
    engine::Ref<engine::Text> ItemImageLabel;
    engine::Ref<engine::Image> SpecialBanner;
    engine::Ref<engine::Text> SpecialBannerMessage;
    /// None on a carousel tile.
    engine::Ref<engine::Text> ItemName;
    engine::Ref<engine::Text> ItemPrice;
    engine::Ref<engine::Text> SalePrice;
    engine::Ref<engine::Image> CurrencyImage;
    engine::Ref<engine::Text> CurrencyLabel;
    /// The gold and the gem icon, by CurrencyTypes.
    std::vector<ItemSpriteData> CurrencySprites;

    MasterShopTradeItemSO* itemRef = nullptr;
    SaleType saleType = SaleType::NORMAL;
    /// When the offer leaves (UTC).
    engine::DateTime endDate;

    void InitCallback(ViewItemPurchaseData callback);
    void InitShopItem(MasterShopTradeItemSO* item, const std::string& priceText, SaleType sale, const std::string& salePrice);
    void SetDisplayUI(const std::string& priceText);
    void SetBannerData(SaleType sale);
    bool IsGemsOrGold() const;
    std::string GetCurrentTimeRemaining() const;
    std::string GetTimeRemaining() const { return GetCurrentTimeRemaining(); }
    std::string GetItemName() const { return itemRef ? itemRef->itemName : std::string(); }
    void StopBanner();
    void InitItem(const ItemSpriteData& itemSprite, int itemRarity, int callbackIndex, ButtonCallBack callback);

    /// When an offer with that banner leaves, seen at UTC time `now`: a sale at the next midnight, a
    /// limited offer at the coming Monday 00:00.
    static engine::DateTime EndDateFor(SaleType sale, engine::DateTime now);
    /// The text of a span of time left: "2d 5h", "5h 12m", or "0h 0m" once it has passed.
    static std::string FormatTimeRemaining(engine::TimeSpan span);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Banner();
    void StartBanner();
    void ShowPicture(const ItemSpriteData& sprite, PictureSlot slot);
    void ColourByRarity(int rarity);

    engine::CoroutineHandle banner_;
    bool bannerWanted_ = false;
};

}  // namespace game
