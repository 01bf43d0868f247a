/*
 * Runs the master shop: draws the daily sale, takes in limited offers, fills the tabs and the
 * carousel, and turns a pressed tile into a purchase. serverItems and permanentShopItems share one
 * tab index, and a tab shows its limited offers before its permanent ones. The sale lives in
 * potionSaleIdx and saleAmount and also in percentOff on the offer object itself, so these must
 * change together. Selecting a tile stores currentViewedItemOffer; the popup then returns a
 * quantity to BuyItemCallback, which charges the player before CalculateReward works out and
 * grants the goods.
 */
#include "game/persistence/JsonDateTimeConvert.h"
#include "game/shops/MasterShopManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Selectable.h"
#include "game/core/AllGameEvents.h"
#include "game/core/GameColors.h"
#include "game/core/HelperFunctions.h"
#include "game/core/RandomNumber.h"
#include "game/courses/CourseSelectionScript.h"
#include "game/items/ItemDataHolder.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/MasterShopContent.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/ItemDescriptionPanelFiller.h"
#include "game/items/ui/MoreItemsPopUpScript.h"
#include "game/items/ui/ShowItemDescriptionEvent.h"
#include "game/progression/AchievementManager.h"
#include "game/progression/PlayerProgressData.h"
#include "game/shops/MasterShopFeaturedItems.h"
#include "game/shops/MasterShopOfferPopUp.h"
#include "game/shops/MasterShopPrices.h"

namespace game {

namespace {

/// The offer at `idx` of a list; none (with a warning) for an index the list does not hold, as a
/// stored row or a payload written against older designer data may.
MasterShopTradeItemSO* OfferAt(const std::vector<MasterShopTradeItemSO*>& list, int idx, const char* what) {
    // An entry inside the range may itself be null, so callers test the result in either case.
    if (idx >= 0 && idx < static_cast<int>(list.size())) return list[static_cast<size_t>(idx)];
    engine::Debug::LogWarning(std::string("Warning: the master shop has no ") + what + " at index " + std::to_string(idx) + "; skipped");
    return nullptr;
}

}  // namespace

engine::DateTime MasterShopManager::ZeroTime() { return FromJsonDate(JsonDateTime()); }

// Starting from the zero time lets any later time pass the date test in SetNewSaleItem, so a shop
// with no stored sale draws one on the first call.
MasterShopManager::MasterShopManager() : lastTimeLoadedSale(ZeroTime()) {}

// Listed prices, sale prices, charges and scaled gold all take this index, which keeps what is
// shown and what is charged on the same course. Without a course script it is 0.
int MasterShopManager::CourseIndex() const { return csc ? csc->currentMaxCourseUnlocked : 0; }

void MasterShopManager::Awake() {
    // Designer data the scene left unset comes from the shop's content.
    const MasterShopContent* content = nullptr;
    // The content replaces the tabs just when every one of them is empty; a single filled tab
    // keeps the scene's whole set.
    const bool noTabs = std::all_of(permanentShopItems.begin(), permanentShopItems.end(), [](const ShopItems& s) { return s.items.empty(); });
    if (noTabs && (content = MasterShopContent::Shared())) permanentShopItems = content->permanentShopItems;
    ItemReferenceManager* refs = ItemReferenceManager::Instance();
    // The shared content is fetched here if the tabs did not need it. Both lists must be empty: if
    // either is filled, neither is replaced.
    if (refs->AllGameItemChests.empty() && refs->AllGameColossalPotionsTrades.empty() && (content || (content = MasterShopContent::Shared()))) {
        refs->AllGameItemChests = content->AllGameItemChests;
        refs->AllGameColossalPotionsTrades = content->AllGameColossalPotionsTrades;
    }
    // Each listener copies its own i. It passes false for overrideRefresh, so pressing the tab
    // already shown does nothing.
    for (int i = 0; i < TAB_COUNT; ++i)
        if (TabButtonImages[static_cast<size_t>(i)])
            if (auto* button = TabButtonImages[static_cast<size_t>(i)]->gameObject()->GetComponent<engine::Button>())
                button->onClick.AddListener([this, i] { DisplayTabItems(i, false); });
    if (ViewOfferPopup) ViewOfferPopup->InitCallback([this](int n) { BuyItemCallback(n); });
}

void MasterShopManager::OnEnable() {
    // -1 means that no particular offer was asked for, and the shop opens on its first tab.
    if (previewTabIdx == -1) {
        DisplayTabItems(0, true);
    } else {
        // A tab past the end opens the last one, and the clamp also keeps the array index below in
        // range. If the offer index does not fit, the tab still opens, without the popup.
        const int tab = std::clamp(previewTabIdx, 0, TAB_COUNT - 1);
        DisplayTabItems(tab, true);
        if (MasterShopTradeItemSO* offer = OfferAt(permanentShopItems[static_cast<size_t>(tab)].items, previewItemIdx, "offer to show"))
            SelectShopItemCallback(offer);
        // The request is used up here, so the next opening starts on the first tab again.
        previewTabIdx = -1;
        previewItemIdx = -1;
    }
    EventManager::Listen(true, this, {{AllGameEvents::SHOW_ITEM_DESCRIPTION, &MasterShopManager::OnItemDescription}});
}

// The same event and handler pair is removed here as OnEnable adds, so a hidden shop does not
// answer tooltip events.
void MasterShopManager::OnDisable() {
    EventManager::Listen(false, this, {{AllGameEvents::SHOW_ITEM_DESCRIPTION, &MasterShopManager::OnItemDescription}});
}

// --- the daily sale --------------------------------------------------------------------------------

MasterShopTradeItemSO* MasterShopManager::SaleOffer() const {
    // potionSaleIdx counts within the consumables tab alone. -1, or an index the tab no longer
    // holds, gives null, and callers take that as no sale.
    const auto& consumables = permanentShopItems[static_cast<size_t>(MasterShopTabSections::CONSUMABLES)].items;
    return potionSaleIdx >= 0 && potionSaleIdx < static_cast<int>(consumables.size()) ? consumables[static_cast<size_t>(potionSaleIdx)]
                                                                                       : nullptr;
}

void MasterShopManager::LoadSaleData(const MasterShopSaleSaveData& data) {
    // Offers are shared for the process: a sale left on them by an earlier scene goes first.
    for (MasterShopTradeItemSO* offer : permanentShopItems[static_cast<size_t>(MasterShopTabSections::CONSUMABLES)].items)
        if (offer) offer->percentOff = offer->authoredPercentOff;
    potionSaleIdx = data.potionIdx;
    saleAmount = data.potionSale;
    lastTimeLoadedSale = FromJsonDate(data.lastTimeGeneratedPotion);
    // The stored time is kept even when there is no offer, because SetNewSaleItem needs it to
    // decide when to draw again.
    if (potionSaleIdx == -1) return;
    if (MasterShopTradeItemSO* offer = SaleOffer()) {
        offer->percentOff = saleAmount;
    } else {
        engine::Debug::LogWarning("Warning: the stored sale offer " + std::to_string(potionSaleIdx) + " is not on the consumables tab");
    }
}

MasterShopSaleSaveData MasterShopManager::SaveSaleData() const {
    return MasterShopSaleSaveData(potionSaleIdx, saleAmount, ToJsonDate(lastTimeLoadedSale));
}

void MasterShopManager::LoadSaleRow(const nlohmann::ordered_json& saleData) {
    MasterShopSaleSaveData row;
    // A time record from before the shop had a sale holds an empty row.
    if (saleData.is_object() && !saleData.empty()) {
        // Reading may throw after some fields are already filled, so the handler goes back to a
        // complete default row and does not load a half-read one.
        try {
            saleData.get_to(row);
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string("Warning: the master shop's sale row could not be read (") + e.what() + "); a new sale is drawn");
            row = MasterShopSaleSaveData();
        }
    }
    LoadSaleData(row);
}

nlohmann::ordered_json MasterShopManager::SaveSaleRow() const { return nlohmann::ordered_json(SaveSaleData()); }

void MasterShopManager::SetNewSaleItem(engine::DateTime newTime) {
    // Despite its name, lastTimeLoadedSale holds the time from which the next draw is allowed. A
    // draw on Tuesday at 15:30 sets it to Wednesday 00:00: calls before that return here, and a
    // call at exactly midnight draws again.
    if (newTime < lastTimeLoadedSale) return;
    lastTimeLoadedSale = newTime.Date().AddDays(1);
    // The old offer is found through potionSaleIdx, so its discount must be removed before
    // GenerateNewSaleItem overwrites that index.
    if (MasterShopTradeItemSO* previous = SaleOffer()) previous->percentOff = 0.0f;
    GenerateNewSaleItem();
    RefreshFeaturedItems();
    // The tiles hold price texts worked out from the old discount, so the shown tab is filled
    // again. The popup closes because it may show an offer whose price has just changed.
    if (gameObject()->activeInHierarchy() && lastTabIndex != -1) {
        DisplayTabItems(lastTabIndex, true);
        ClosePopup();
    }
}

void MasterShopManager::GenerateNewSaleItem() {
    const auto& consumables = permanentShopItems[static_cast<size_t>(MasterShopTabSections::CONSUMABLES)].items;
    const int count = static_cast<int>(consumables.size());
    // An empty tab must leave before the draw, as there is no index to pick. Resetting both fields
    // makes SaleOffer return null.
    if (count == 0) {
        engine::Debug::LogWarning("Warning: the master shop has no consumable offer to put on sale");
        potionSaleIdx = -1;
        saleAmount = 0.0f;
        return;
    }
    RandomNumber* random = RandomNumber::Instance();
    // potionSaleIdx still holds the previous sale at this point, and the loop below draws again
    // until the index differs, so the same offer does not run twice in a row.
    int idx = random->GetRandomInt(RANDOM_KEY, 0, count);
    // With one offer there is nothing else to draw: it stays on sale.
    while (count > 1 && idx == potionSaleIdx) idx = random->GetRandomInt(RANDOM_KEY, 0, count);
    potionSaleIdx = idx;
    MasterShopTradeItemSO* offer = consumables[static_cast<size_t>(idx)];
    // One draw picks between two discounts, with separate thresholds for gem and gold offers. If a
    // threshold were 0.8, a draw of 0.8 would still give the ordinary sale and 0.81 the big one.
    const float r = random->GetRandomFloat(RANDOM_KEY, 0.0f, 1.0f);
    if (offer && offer->currencyType == CurrencyTypes::GEMS)
        saleAmount = r <= GEM_BIG_SALE_ABOVE ? GEM_SALE : GEM_BIG_SALE;
    else
        saleAmount = r <= GOLD_BIG_SALE_ABOVE ? GOLD_SALE : GOLD_BIG_SALE;
    // The discount is written on the shared offer object, which is how the tiles, the popup and
    // the charge come to see it.
    if (offer) offer->percentOff = saleAmount;
}

// --- limited offers and the carousel ----------------------------------------------------------------

void MasterShopManager::SetLimitedTimeOffersFromServer(const std::string& offersJson) {
    MasterShopFeaturedItemsSerialized offers;
    // Parsing fills a local object, so a payload that cannot be read leaves the offers already on
    // show as they were.
    try {
        nlohmann::ordered_json::parse(offersJson).get_to(offers);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Warning: the featured offers could not be read (") + e.what() + ")");
        return;
    }
    SetLimitedTimeOffersFromServer(offers);
}

void MasterShopManager::SetLimitedTimeOffersFromServer(const MasterShopFeaturedItemsSerialized& offers) {
    ItemReferenceManager* refs = ItemReferenceManager::Instance();
    // The new payload replaces the old offers on every tab; without this they would pile up with
    // each call.
    serverItems = {};
    // Chest offers keep the payload's order, and an index listed twice gives two tiles. Null
    // results are dropped, which lets later code dereference the limited offers without a test.
    for (int idx : offers.chestOffers)
        if (MasterShopTradeItemSO* chest = OfferAt(refs->AllGameItemChests, idx, "chest offer"))
            serverItems[static_cast<size_t>(MasterShopTabSections::ITEMS)].items.push_back(chest);
    if (MasterShopTradeItemSO* potion = OfferAt(refs->AllGameColossalPotionsTrades, offers.colossalIdx, "colossal potion offer"))
        serverItems[static_cast<size_t>(MasterShopTabSections::CONSUMABLES)].items.push_back(potion);
    if (FeaturedItemUI) {
        ShopItems featured;
        // The tabs are joined in index order. The sale offer is passed on its own, so the carousel
        // can put it last with a sale banner.
        for (const ShopItems& tab : serverItems) featured.items.insert(featured.items.end(), tab.items.begin(), tab.items.end());
        FeaturedItemUI->InitNewOffers(featured, [this](MasterShopTradeItemSO* item) { SelectShopItemCallback(item); }, SaleOffer(), false);
    }
    // A hidden shop needs no redraw here, since OnEnable fills its tab from the new lists.
    if (gameObject()->activeInHierarchy()) RedisplayShownTab();
}

void MasterShopManager::RefreshFeaturedItems() {
    if (!FeaturedItemUI) return;
    ShopItems featured;
    for (const ShopItems& tab : serverItems) featured.items.insert(featured.items.end(), tab.items.begin(), tab.items.end());
    // The true marks a refresh: the offers are the ones already held, and just the sale tile can
    // differ.
    FeaturedItemUI->InitNewOffers(featured, [this](MasterShopTradeItemSO* item) { SelectShopItemCallback(item); }, SaleOffer(), true);
}

void MasterShopManager::DisableFeatureUI() {
    if (FeaturedItemUI) FeaturedItemUI->DisableFeaturedItems();
    // serverItems is left alone, so limited offers received earlier stay on their tabs while the
    // carousel shows its overlay.
    if (gameObject()->activeInHierarchy()) RedisplayShownTab();
}

void MasterShopManager::RedisplayShownTab() {
    ClosePopup();
    // The override is needed because DisplayTabItems ignores a request for the tab already shown.
    // -1 means that no tab has been shown yet.
    if (lastTabIndex != -1) DisplayTabItems(lastTabIndex, true);
}

void MasterShopManager::ClosePopup() {
    if (ViewOfferPopup) ViewOfferPopup->CloseOffer();
}

// --- tabs and tiles ---------------------------------------------------------------------------------

void MasterShopManager::DisplaySpecificOfferWhenOpen(int tabIdx, int offerIdx) {
    // These values are just stored; they take effect when the shop is next enabled, so set them
    // before opening it.
    previewTabIdx = tabIdx;
    previewItemIdx = offerIdx;
}

void MasterShopManager::DisplayTabItems(int idx, bool overrideRefresh) {
    if (idx < 0 || idx >= TAB_COUNT) return;
    if (idx == lastTabIndex && !overrideRefresh) return;
    // The old tab is greyed before the new one is lit, so redisplaying the same tab leaves it in
    // the selected colour.
    if (lastTabIndex >= 0 && TabButtonImages[static_cast<size_t>(lastTabIndex)])
        TabButtonImages[static_cast<size_t>(lastTabIndex)]->SetColor(GameColors::UNSELECTED_TAB_GRAY);
    if (TabButtonImages[static_cast<size_t>(idx)]) TabButtonImages[static_cast<size_t>(idx)]->SetColor(GameColors::SELECTED_TAB_GRAY);
    lastTabIndex = idx;
    SetItemDataHolders(idx);
    // The list goes back to the top even when the same tab is redisplayed.
    if (tileScroll) tileScroll->SetVerticalNormalizedPosition(1.0f);
}

void MasterShopManager::SetItemDataHolders(int idx) {
    const auto& limited = serverItems[static_cast<size_t>(idx)].items;
    const auto& permanent = permanentShopItems[static_cast<size_t>(idx)].items;
    // Tiles are handed out by position. With two limited and five permanent offers seven are
    // needed: tiles 0 and 1 are limited, and tile 4 shows permanent entry 4 - 2 = 2.
    const size_t needed = limited.size() + permanent.size();
    // The pool grows and never shrinks. Each tile gets its press callback once, on creation,
    // because InitCallback adds a listener every time. A null from the template ends the loop,
    // which could otherwise run for ever.
    while (ShopItemUIList.size() < needed && tileTemplate && tileParent) {
        MasterShopItem* tile = tileTemplate(tileParent.get());
        if (!tile) break;
        tile->InitCallback([this](MasterShopTradeItemSO* item) { SelectShopItemCallback(item); });
        ShopItemUIList.emplace_back(tile);
    }
    for (size_t i = 0; i < ShopItemUIList.size(); ++i) {
        MasterShopItem* tile = ShopItemUIList[i].get();
        if (!tile) continue;
        // Tiles left over from a longer tab are hidden and kept for reuse; InitShopItem switches
        // them on again.
        if (i >= needed) {
            tile->gameObject()->SetActive(false);
            continue;
        }
        if (i < limited.size()) {
            tile->InitShopItem(limited[i], FindItemPrice(*limited[i]), SaleType::LIMITED, "");
        } else {
            MasterShopTradeItemSO* offer = permanent[i - limited.size()];
            // The banner depends on percentOff, so an offer with an authored discount carries the
            // sale banner as well as the drawn one.
            tile->InitShopItem(offer, FindItemPrice(*offer), offer->percentOff > 0.0f ? SaleType::SALE : SaleType::NORMAL,
                               DetermineSalePrice(*offer));
        }
    }
}

std::string MasterShopManager::FindItemPrice(const MasterShopTradeItemSO& item) const { return MasterShopListedPrice(item, CourseIndex()); }

std::string MasterShopManager::DetermineSalePrice(const MasterShopTradeItemSO& item) const {
    return MasterShopSalePrice(item, CourseIndex());
}

void MasterShopManager::SelectShopItemCallback(MasterShopTradeItemSO* item) {
    if (!item) return;
    // Tab tiles, carousel tiles and the preview request all end up here. The offer is stored
    // before the popup opens, because the purchase reads it from this field and the popup returns
    // nothing but a quantity.
    currentViewedItemOffer = item;
    if (ViewOfferPopup) ViewOfferPopup->InitNewOffer(item);
}

// --- buying -----------------------------------------------------------------------------------------

void MasterShopManager::BuyItemCallback(int amountPurchased) {
    if (!currentViewedItemOffer) return;
    // A quantity of zero or less is treated as one, so the charge and the reward always cover at
    // least one unit.
    const int n = std::max(1, amountPurchased);
    // The charge is for all n units together, so the balance is tested once and a purchase is
    // never partly filled.
    const int64_t charge = MasterShopCharge(*currentViewedItemOffer, n, CourseIndex());
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    if (currentViewedItemOffer->currencyType == CurrencyTypes::GEMS) {
        // Too small a balance ends the purchase with nothing taken or given. A balance equal to
        // the charge is enough: 500 pays for 500 and leaves 0.
        if (inventory->GetPlayerHardCurrency() < charge) return;
        inventory->DecreasedHardCurrency(charge);
    } else {
        if (inventory->GetGold() < charge) return;
        inventory->DecreaseGold(charge);
    }
    // The goods follow the payment, so every early return above comes before anything is granted.
    CalculateReward(n);
}

// In spite of the name this also grants what it works out, so calling it for a preview would give
// the goods away. It charges nothing; BuyItemCallback has done that. The returned lines are the
// ones handed to GrantRewards.
std::vector<std::pair<Item*, int64_t>> MasterShopManager::CalculateReward(int n) {
    std::vector<std::pair<Item*, int64_t>> lines;
    if (!currentViewedItemOffer) return lines;
    // Rewards for the same item are merged by pointer into one line, so repeated draws become one
    // stack and one popup entry. Lines stay in the order in which each item first appeared.
    auto add = [&lines](Item* item, int64_t count) {
        if (!item) return;
        for (auto& line : lines)
            if (line.first == item) {
                line.second += count;
                return;
            }
        lines.emplace_back(item, count);
    };
    const MasterShopTradeItemSO& offer = *currentViewedItemOffer;
    if (offer.SelectRandomReward) {
        // The sorted list and its weight sum do not change between units, so they are made once.
        // The index from DrawChestEntry refers to this sorted copy, not to offer.RewardList.
        const std::vector<MasterShopChestWeighting> sorted = SortWeights(offer.RewardList);
        const int sum = WeightSum(sorted);
        // Every unit gets its own draw. If three units draw A, B and A, with amounts 2 and 1, the
        // lines are A 4 and B 1. A negative result adds nothing for that unit.
        for (int unit = 0; unit < n; ++unit) {
            const int chosen = DrawChestEntry(sorted, sum, RANDOM_KEY);
            if (chosen >= 0) add(sorted[static_cast<size_t>(chosen)].Reward, static_cast<int64_t>(sorted[static_cast<size_t>(chosen)].amount));
        }
    } else {
        for (const MasterShopChestWeighting& entry : offer.RewardList) {
            if (entry.IsGold()) {
                // Gold sold on its own goes through MasterShopGold with the course index, while
                // gold inside a bundle keeps its authored amount.
                const int64_t amount = offer.RewardList.size() == 1 ? MasterShopGold(entry.amount, CourseIndex())
                                                                    : static_cast<int64_t>(entry.amount);
                add(entry.Reward, amount * n);
            } else if (entry.IsGem()) {
                add(entry.Reward, static_cast<int64_t>(entry.amount) * n);
            } else {
                // The product is cut to a whole number after multiplying, so an amount of 0.5
                // bought three times gives 1.5 and then 1. Cutting first would give 0.
                add(entry.Reward, static_cast<int64_t>(entry.amount * static_cast<float>(n)));
            }
        }
    }
    GrantRewards(lines);
    return lines;
}

void MasterShopManager::GrantRewards(const std::vector<std::pair<Item*, int64_t>>& lines) {
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    MoreItemsPopUpScript* popUp = MoreItemsPopUpScript::Instance();
    for (const auto& [item, count] : lines) {
        // A line that came down to zero is left out of the counters, the inventory and the popup.
        if (count <= 0) continue;
        // The stack is built for currencies too, because the popup takes its entries in this form.
        const ItemDataHolder stack(item, count, false, 0, ItemBuildPaths::HEALTH_MAIN, 0, true);
        const bool cart = item->TypeOfItem == ItemType::GOLFCART, ball = item->TypeOfItem == ItemType::BALL;
        const int rarity = static_cast<int>(item->Rarity);
        if ((cart || ball) && rarity <= static_cast<int>(Rarities::MYTHIC)) {
            // The counter is found by adding the rarity's number to the common one, so the
            // owned-item counters must follow the order of the rarities without gaps: rarity 2
            // uses the counter two after the common one. Rarities above mythic are kept out by the
            // test above.
            const auto counter = static_cast<PlayerProgressDataTypes>(static_cast<int>(PlayerProgressDataTypes::COMMON_ITEMS_OWNED) + rarity);
            PlayerProgressData::Instance()->UpdateIndividualValue(counter, count, true);
            // The achievement call is made once per merged line: three copies of one legendary
            // ball add 3 to the counter but make a single call.
            if (item->Rarity == Rarities::LEGENDARY)
                AchievementManager::Instance()->IncreaseAchievementData(ball ? PlayerAchievementTypes::NICE_BALLS : PlayerAchievementTypes::NICE_RIDE, 0);
        }
        // Gold and gems are recognised by item name and go to the currency balances; anything else
        // enters the inventory as a stack.
        if (item->ItemName == GOLD_ITEM_NAME) {
            inventory->IncreaseGold(count);
        } else if (item->ItemName == GEM_ITEM_NAME) {
            inventory->IncreaseHardCurrency(count);
        } else {
            inventory->AddNewItem(stack);
        }
        popUp->AddItemToList(stack);
    }
    // The popup is shown once, after all lines are in, so a bundle appears as one list.
    popUp->DisplayUI();
}

// --- the tooltip ------------------------------------------------------------------------------------

void MasterShopManager::OnItemDescription(const EventPayload& payload) { DisplayItemPreviewUI(payload.value_or("")); }

void MasterShopManager::DisplayItemPreviewUI(const std::string& text) {
    if (!itemDescriptionUI) return;
    // An absent payload arrives as empty text. Text that gives no event, or an event lacking its
    // rectangle or item, hides the panel and leaves its data unset.
    std::optional<ShowItemDescriptionEvent> e = ItemDescriptionPanelFiller::ReadEvent(text);
    itemDescriptionUI->gameObject()->SetActive(true);
    if (!e || !e->rectReference || !e->itemReference) {
        itemDescriptionUI->gameObject()->SetActive(false);
        return;
    }
    const Item& item = *e->itemReference;
    // The amount is replaced just for materials with a hidden index of -1; other items keep the
    // amount the event brought.
    if (item.TypeOfItem == ItemType::MATERIAL && item.hiddenIndex == -1) {
        ItemReferenceManager* refs = ItemReferenceManager::Instance();
        PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
        // Items are compared by address, so the event must refer to the same objects that the
        // reference manager holds.
        if (&item == refs->GoldReference) {
            e->amountRemaining = HelperFunctions::FormatNumber(inventory->GetGold());
        } else if (&item == refs->HardCurrencyReference) {
            e->amountRemaining = HelperFunctions::FormatNumber(inventory->GetPlayerHardCurrency());
        } else if (&item == refs->StatPointReference) {
            // The count is looked up through a stack of one, whose constructor takes a non-const
            // pointer; hence the cast.
            e->amountRemaining = std::to_string(
                inventory->GetItemCount(ItemDataHolder(const_cast<Item*>(&item), 1, false, 0, ItemBuildPaths::HEALTH_MAIN, 0, true)));
        } else {
            e->amountRemaining = ShowItemDescriptionEvent::DESCRIPTION_VIEW;
        }
    }
    itemDescriptionUI->SetPanelData(e->rectReference, e->itemReference, e->amountRemaining, e->path, e->level, e->courseIndexOffset, false);
}

}  // namespace game
