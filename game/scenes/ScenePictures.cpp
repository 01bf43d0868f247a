/*
 * Lists the sprites the town's screens will need and attaches the component that paints them ahead
 * of time. One gather function walks the inventory, the currencies, the shop contents and the
 * fixed picture sets, appending sprite and slot pairs to a single vector. Both scenes use that
 * same list and differ only in the busy test: the town holds back while its input blocker is up,
 * the golf course while no loading screen is running.
 */
#include "game/scenes/ScenePictures.h"

#include "game/items/Item.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/MasterShopContent.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/progression/AchievementManager.h"
#include "game/progression/DailyEvents.h"
#include "game/shops/ProShopTradeObject.h"
#include "game/town/TownManagerScript.h"
#include "game/town/TownUpgradeData.h"
#include "game/ui/AsyncLoadingScript.h"
#include "game/ui/PictureWarmUp.h"

namespace game {

namespace {

// Takes null, so callers can pass an empty stack's item or an unset reward without checking; the
// slot is derived from the item itself.
void AddItem(std::vector<PictureRequest>& out, const Item* item) {
    if (item) out.push_back({item->ItemSprite, PictureSlotOf(*item)});
}

/// The bag and the equipment, as the changing room and the pro shop show them.
void AddOwned(std::vector<PictureRequest>& out) {
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    for (const ItemDataHolder& stack : inventory->PlayerEquipment) AddItem(out, stack.GetItem());
    for (const ItemDataHolder& stack : inventory->PlayerInventory) AddItem(out, stack.GetItem());
}

void AddCurrencies(std::vector<PictureRequest>& out) {
    const ItemReferenceManager* refs = ItemReferenceManager::Instance();
    // Does not go through AddItem, because a currency is wanted in the CURRENCY slot whatever
    // PictureSlotOf would say.
    for (const Item* currency : {refs->GoldReference, refs->HardCurrencyReference})
        if (currency) out.push_back({currency->ItemSprite, PictureSlot::CURRENCY});
}

void AddMarks(std::vector<PictureRequest>& out) {
    for (int k = 0; k < PICTURE_MARK_COUNT; ++k) out.push_back({ItemPictures::MarkSprite(static_cast<PictureMark>(k)), PictureSlot::REWARD});
}

/// The master shop's tiles, then what each offer's pop-up lists.
void AddShopOffers(std::vector<PictureRequest>& out) {
    const MasterShopContent* shop = MasterShopContent::Shared();
    if (!shop) return;
    // Two passes keep the visible tiles early. With offers A (a1, a2) and B (b1) the order is A,
    // a1, B, b1, then a1, a2, b1; the first rewards are requested in both passes.
    for (const auto& offer : shop->offers()) {
        out.push_back({offer->MultiItemRefSprite, PictureSlot::CHEST});
        if (!offer->RewardList.empty()) AddItem(out, offer->RewardList[0].Reward);
    }
    for (const auto& offer : shop->offers())
        for (const MasterShopChestWeighting& reward : offer->RewardList) AddItem(out, reward.Reward);
}

/// The pro shop's trades: each one's picture, price and rewards.
void AddTrades(std::vector<PictureRequest>& out) {
    const ProShopTradeContent* trades = ProShopTradeContent::Shared();
    if (!trades) return;
    for (const auto& trade : trades->trades) {
        if (trade->HasMultiItemSprite()) out.push_back({trade->MultiItemRefSprite, PictureSlot::MATERIAL});
        for (const MaterialCostAmounts& entry : trade->TradeCost) AddItem(out, entry.mat);
        for (const MaterialCostAmounts& entry : trade->RewardList) AddItem(out, entry.mat);
    }
}

/// Everything the town's screens show when they open, most likely first.
std::vector<PictureRequest> TownScreensPictures() {
    // The order of these calls is the order of the requests, so a new group belongs where its
    // likelihood of being seen puts it.
    std::vector<PictureRequest> out;
    AddOwned(out);
    AddCurrencies(out);
    AddMarks(out);
    AddShopOffers(out);
    AddTrades(out);
    for (int type = 0; type < ACHIEVEMENT_TYPE_COUNT; ++type) out.push_back({ItemPictures::AchievementSprite(type), PictureSlot::ACHIEVEMENT});
    // The bound is inclusive because ENERGY_COST_EVENT is itself a kind with a picture, unlike the
    // COUNT constants in the neighbouring loops.
    for (int kind = 0; kind <= static_cast<int>(DailyEventTypes::ENERGY_COST_EVENT); ++kind)
        out.push_back({ItemPictures::EventSprite(kind), PictureSlot::EVENT});
    for (int type = 0; type < TOWN_UPGRADE_TYPE_COUNT; ++type) out.push_back({ItemPictures::TownUpgradeSprite(type), PictureSlot::TOWN_UPGRADE});
    return out;
}

// HasInstance is tested first, so a scene without a loading script counts as not loading.
bool SceneLoading() { return AsyncLoadingScript::HasInstance() && AsyncLoadingScript::Instance()->isLoading; }

}  // namespace

PictureWarmUp* AddTownPictureWarmUp(engine::GameObject* parent, TownManagerScript* hub) {
    auto* warmUp = parent->AddComponent<PictureWarmUp>();
    // Stores the function, not its result: the list is built when the warm-up calls it.
    warmUp->gather = TownScreensPictures;
    // The callback holds a Ref rather than the raw pointer, so once the hub is gone the test reads
    // false instead of touching a dead object.
    engine::Ref<TownManagerScript> town(hub);
    warmUp->busy = [town] { return town && town->BlockAllIncomingInput && town->BlockAllIncomingInput->activeSelf(); };
    return warmUp;
}

PictureWarmUp* AddGolfPictureWarmUp(engine::GameObject* parent) {
    auto* warmUp = parent->AddComponent<PictureWarmUp>();
    // The course's frames are the putt's and the fight's: the town's pictures wait for the
    // loading screen on the way home, whose frames wait anyway.
    warmUp->gather = TownScreensPictures;
    warmUp->busy = [] { return !SceneLoading(); };
    return warmUp;
}

}  // namespace game
