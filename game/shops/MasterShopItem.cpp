/*
 * Fills one tile from a trade offer, or from a bare picture and rarity, and runs its flipping
 * banner. InitShopItem stores the offer, draws it and then sets the banner, whose end date is
 * fixed at that moment. The banner coroutine stops whenever the tile is disabled, and
 * bannerWanted_ tells OnEnable whether to start it again. Countdown texts are the difference
 * between endDate and MasterShopCurrentTime.
 */
#include "game/shops/MasterShopItem.h"

#include "engine/core/Time.h"
#include "game/core/AllGameConstants.h"
#include "game/core/GameColors.h"
#include "game/live/TimeManager.h"

namespace game {

engine::DateTime MasterShopCurrentTime() {
    // Without the time service the end date and the current time both derive from the same zero
    // time, so a countdown stands still instead of failing.
    if (TimeManager::HasInstance()) return TimeManager::Instance()->CurrentUTCUpdatedTime;
    engine::DateTime zero;
    engine::DateTime::TryFromFileTimeUtc(0, zero);
    return zero;
}

void MasterShopItem::InitCallback(ViewItemPurchaseData callback) {
    if (!CallbackButton) return;
    // itemRef is read when the button is pressed, so a reused tile reports its present offer
    // without being wired again. Each call adds a listener, so call this once per tile.
    CallbackButton->onClick.AddListener([this, callback = std::move(callback)] {
        if (callback) callback(itemRef);
    });
}

void MasterShopItem::InitShopItem(MasterShopTradeItemSO* item, const std::string& priceText, SaleType sale, const std::string& salePrice) {
    gameObject()->SetActive(true);
    itemRef = item;
    // An empty price leaves both price labels as they were. A price without a sale price hides the
    // sale label and removes the strike left by an earlier offer.
    if (!priceText.empty()) {
        if (SalePrice) {
            SalePrice->gameObject()->SetActive(!salePrice.empty());
            SalePrice->SetText(salePrice);
        }
        if (ItemPrice) ItemPrice->SetStrikethrough(!salePrice.empty());
    }
    SetDisplayUI(priceText);
    // SetActive above can run OnEnable and start the banner of the tile's previous offer. It is
    // stopped here because SetBannerData returns early for a normal offer.
    StopBanner();
    SetBannerData(sale);
}

bool MasterShopItem::IsGemsOrGold() const {
    return itemRef && itemRef->RewardList.size() == 1 && (itemRef->RewardList[0].IsGold() || itemRef->RewardList[0].IsGem());
}

void MasterShopItem::SetDisplayUI(const std::string& priceText) {
    if (!itemRef) return;
    // The currency icon is tied to the name label, so a tile without one skips both.
    if (ItemName) {
        const size_t currency = static_cast<size_t>(itemRef->currencyType);
        if (currency < CurrencySprites.size()) {
            ShowItemPicture(CurrencyImage.get(), CurrencySprites[currency], PictureSlot::CURRENCY, CurrencyLabel.get());
        }
        ItemName->SetText(itemRef->itemName);
    }
    // A three-item bundle or a lone gold reward shows the offer's own picture; a single ball shows
    // the ball's. The size test comes first, so RewardList[0] is never read on an empty list.
    const bool ownPicture = itemRef->RewardList.size() != 1 || IsGemsOrGold() || !itemRef->RewardList[0].Reward;
    if (ownPicture) ShowPicture(itemRef->MultiItemRefSprite, PictureSlot::CHEST);
    else ShowPicture(itemRef->RewardList[0].Reward->ItemSprite, PictureSlotOf(*itemRef->RewardList[0].Reward));
    ColourByRarity(static_cast<int>(itemRef->tradeRarity));
    if (ItemPrice && !priceText.empty()) ItemPrice->SetText(priceText);
}

void MasterShopItem::ShowPicture(const ItemSpriteData& sprite, PictureSlot slot) {
    ShowItemPicture(ItemImageRef.get(), sprite, slot, ItemImageLabel.get());
}

void MasterShopItem::ColourByRarity(int rarity) {
    const auto& outlines = GameColors::RARITY_OUTLINES();
    const auto& backgrounds = GameColors::RARITY_BACKGROUNDS();
    // A negative rarity turns into a huge unsigned value and fails the range tests: the outline
    // then keeps its colour and the background goes white.
    const size_t r = static_cast<size_t>(rarity);
    if (OutlineRarity && r < outlines.size()) OutlineRarity->SetColor(outlines[r]);
    if (BackgroundRarity) {
        const bool none = rarity == static_cast<int>(Rarities::NULL_RARITY) || r >= backgrounds.size();
        BackgroundRarity->SetColor(none ? engine::Color::white() : backgrounds[r]);
    }
}

void MasterShopItem::SetBannerData(SaleType sale) {
    if (sale == SaleType::NORMAL) {
        bannerWanted_ = false;
        if (SpecialBanner) SpecialBanner->gameObject()->SetActive(false);
        return;
    }
    if (SpecialBanner) SpecialBanner->gameObject()->SetActive(true);
    saleType = sale;
    endDate = EndDateFor(sale, MasterShopCurrentTime());
    bannerWanted_ = true;
    // An inactive tile just keeps the wish in bannerWanted_, and OnEnable starts the banner later.
    if (gameObject()->activeInHierarchy()) StartBanner();
}

engine::DateTime MasterShopItem::EndDateFor(SaleType sale, engine::DateTime t) {
    if (sale == SaleType::SALE) return t.AddDays(1).Date();
    // Sunday is 0. On a Wednesday (3) four days lead to Sunday and one more to Monday 00:00; on a
    // Monday (1) six days lead to Sunday, so the offer lasts until the following Monday.
    const int day = static_cast<int>(t.DayOfWeek());
    const engine::DateTime sunday = day == 0 ? t : t.AddDays(7 - day);
    return sunday.AddDays(1).Date();
}

std::string MasterShopItem::FormatTimeRemaining(engine::TimeSpan span) {
    // Once the offer has gone the countdown rests at zero rather than counting on below it.
    if (span.Ticks() < 0) return "0h 0m";
    // Smaller units are cut, not rounded: 1 day 3 hours 59 minutes reads "1d 3h", and 59 seconds
    // reads "0h 0m".
    if (span.Days() >= 1) return std::to_string(span.Days()) + "d " + std::to_string(span.Hours()) + "h";
    return std::to_string(span.Hours()) + "h " + std::to_string(span.Minutes()) + "m";
}

std::string MasterShopItem::GetCurrentTimeRemaining() const { return FormatTimeRemaining(endDate - MasterShopCurrentTime()); }

void MasterShopItem::StopBanner() {
    if (banner_.running()) banner_.Stop();
    banner_ = {};
}

void MasterShopItem::StartBanner() {
    StopBanner();
    banner_ = StartCoroutine(Banner());
}

void MasterShopItem::OnEnable() {
    if (bannerWanted_) StartBanner();
}

void MasterShopItem::OnDisable() { StopBanner(); }

engine::Routine MasterShopItem::Banner() {
    const auto& colours = GameColors::MASTER_SHOP_SALE_COLOR();
    const size_t kind = static_cast<size_t>(saleType);
    if (SpecialBanner && kind < colours.size()) SpecialBanner->SetColor(colours[kind]);
    if (SpecialBannerMessage) SpecialBannerMessage->SetText(SaleTypeName(saleType));
    bool showingTime = false;
    float timer = 0.0f;
    // The loop has no exit of its own and ends through StopBanner. The countdown is written at the
    // flip, so it stands unchanged until the next one.
    while (true) {
        timer += engine::Time::deltaTime();
        if (timer >= AllGameConstants::MASTER_SHOP_BANNER_FLIP_TIME) {
            timer = 0.0f;
            showingTime = !showingTime;
            if (SpecialBannerMessage) SpecialBannerMessage->SetText(showingTime ? GetCurrentTimeRemaining() : SaleTypeName(saleType));
        }
        co_await engine::NextFrame{};
    }
}

void MasterShopItem::InitItem(const ItemSpriteData& itemSprite, int itemRarity, int callbackIndex, ButtonCallBack callback) {
    StopBanner();
    // Clearing the wish as well as stopping the coroutine keeps OnEnable from bringing an old
    // banner back.
    bannerWanted_ = false;
    if (CallbackButton)
        CallbackButton->onClick.AddListener([callbackIndex, callback = std::move(callback)] {
            if (callback) callback(callbackIndex);
        });
    ShowPicture(itemSprite, PictureSlot::CHEST);
    ColourByRarity(itemRarity);
}

}  // namespace game
