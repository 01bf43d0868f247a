/*
 * Edits one potion offer and a list of chest offers, and converts them to and from an encrypted
 * JSON payload. The record in masterShopData is what gets exported; the panels, the set of added
 * chests and the index-to-panel map mirror it for display and must change together with it.
 * Loading checks a whole payload before it replaces anything, then rebuilds the panels from the
 * record. Adding and removing chests update the record and its mirrors one chest at a time.
 */
#include "game/shops/GenerateMasterShopData.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/HelperFunctions.h"
#include "game/persistence/AESEncryption.h"

namespace game {

namespace {

constexpr float DIMMED_ALPHA = 0.5f;

/// The picture of a colossal potion trade: its first reward's.
ItemSpriteData PotionSprite(const MasterShopTradeItemSO* trade) {
    if (trade && !trade->RewardList.empty() && trade->RewardList[0].Reward) return trade->RewardList[0].Reward->ItemSprite;
    return {};
}

// A null trade, an empty reward list or a null first reward gives an empty name, just as
// PotionSprite gives an empty picture.
std::string PotionName(const MasterShopTradeItemSO* trade) {
    if (trade && !trade->RewardList.empty() && trade->RewardList[0].Reward) return trade->RewardList[0].Reward->ItemName;
    return "";
}

}  // namespace

void GenerateMasterShopItems::InitUI(const ItemSpriteData& spt, int idx, bool active) {
    img = spt;
    index = idx;
    SetItemInteractability(active);
}

void GenerateMasterShopItems::SetItemInteractability(bool canInteract) {
    interactable = canInteract;
    alpha = canInteract ? 1.0f : DIMMED_ALPHA;
}

void GenerateMasterShopItemPanels::InitItemPanel(const ItemSpriteData& spt, const std::string& nme, int idx) { UpdateItem(spt, nme, idx); }

void GenerateMasterShopItemPanels::UpdateItem(const ItemSpriteData& spt, const std::string& nme, int idx) {
    index = idx;
    UpdateUI(spt, nme);
}

void GenerateMasterShopItemPanels::UpdateUI(const ItemSpriteData& spt, const std::string& name) {
    itemImg = spt;
    itemName = name;
}

// A choice's index is its position in the catalogue list, and that number is what the payload
// stores, so reordering a list changes what an existing payload means. Null chests still get a
// choice, with an empty picture, to keep positions aligned.
GenerateMasterShopData::GenerateMasterShopData(std::vector<MasterShopTradeItemSO*> colossalPotionTrades,
                                               std::vector<MasterShopTradeItemSO*> itemChests)
    : colossalPotions(std::move(colossalPotionTrades)), chests(std::move(itemChests)) {
    for (size_t i = 0; i < colossalPotions.size(); ++i) {
        GenerateMasterShopItems choice;
        choice.InitUI(PotionSprite(colossalPotions[i]), static_cast<int>(i), true);
        ColossalPotionOptions.push_back(choice);
    }
    for (size_t i = 0; i < chests.size(); ++i) {
        GenerateMasterShopItems choice;
        choice.InitUI(chests[i] ? chests[i]->MultiItemRefSprite : ItemSpriteData{}, static_cast<int>(i), true);
        ChestItems.push_back(choice);
    }
    if (!colossalPotions.empty()) ColossalPotionPanel.InitItemPanel(PotionSprite(colossalPotions[0]), PotionName(colossalPotions[0]), 0);
}

void GenerateMasterShopData::SetCloudData(const std::string& str) {
    cloudData = str;
    LoadCloudData();
}

// Works on a local record until all checks pass, so a failed load leaves the current offers and
// panels as they were.
bool GenerateMasterShopData::LoadCloudData() {
    if (cloudData.empty()) {
        engine::Debug::LogError(EMPTY_PASTE_TEXT);
        return false;
    }
    MasterShopFeaturedItemsSerialized loaded;
    try {
        // Decryption, parsing and field conversion share one catch; a conversion that fails
        // halfway can have filled only the local record.
        nlohmann::ordered_json::parse(AESEncryption::DecryptData(cloudData)).get_to(loaded);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Error: the pasted value is not a featured-offer payload (") + e.what() + ")");
        return false;
    }
    // A payload written against other lists would send the shop offers that do not exist.
    std::set<int> seen;
    const bool potionOk = loaded.colossalIdx >= 0 && loaded.colossalIdx < static_cast<int>(colossalPotions.size());
    bool chestsOk = true;
    // With four chests, {0, 3} passes, {0, 4} fails the range check and {1, 1} fails because the
    // second insert reports a duplicate. Once false, chestsOk stays false.
    for (int idx : loaded.chestOffers) chestsOk = chestsOk && idx >= 0 && idx < static_cast<int>(chests.size()) && seen.insert(idx).second;
    if (!potionOk || !chestsOk) {
        engine::Debug::LogError("Error: the pasted payload names an offer the catalogue lacks, or a chest twice; nothing was loaded");
        return false;
    }
    masterShopData = loaded;
    SetNewColossalPotion(masterShopData.colossalIdx);
    // The old panels must go first, or the loaded chests would be appended to them. The loop then
    // calls SpawnNewChestItem rather than AddNewChestItem, because chestOffers already holds these
    // indexes.
    ClearChestPanels();
    for (int idx : masterShopData.chestOffers) SpawnNewChestItem(idx);
    return true;
}

// An index outside the list is ignored; a valid one updates record and panel together and closes
// the chooser.
void GenerateMasterShopData::SetNewColossalPotion(int idx) {
    if (idx < 0 || idx >= static_cast<int>(colossalPotions.size())) return;
    masterShopData.colossalIdx = idx;
    ColossalPotionPanel.UpdateItem(PotionSprite(colossalPotions[static_cast<size_t>(idx)]), PotionName(colossalPotions[static_cast<size_t>(idx)]),
                                   idx);
    ToggleChangePotionUI(false);
}

void GenerateMasterShopData::ToggleChangePotionUI(bool toggle) { PotionAdditionalFlippedPanelUI = toggle; }

void GenerateMasterShopData::ToggleAttemptToAddChestUI(bool toggle) {
    ChestAdditionFlippedUI = toggle;
    // Runs on opening and on closing, so the dimming catches up with chests loaded or removed
    // since the last call.
    for (GenerateMasterShopItems& choice : ChestItems) choice.SetItemInteractability(ChestRewardsAdded.count(choice.index) == 0);
}

void GenerateMasterShopData::AddNewChestItem(int idx) {
    // A dimmed choice cannot be pressed; a chest is featured once.
    if (idx < 0 || idx >= static_cast<int>(chests.size()) || ChestRewardsAdded.count(idx)) return;
    SpawnNewChestItem(idx);
    masterShopData.chestOffers.push_back(idx);
    // Comes last, so that the chest just added is already in ChestRewardsAdded and gets dimmed.
    ToggleAttemptToAddChestUI(false);
}

// Updates the panel, set and map but not chestOffers, which is left to the caller. The index is
// not checked here, so it must already be in range and not yet added.
void GenerateMasterShopData::SpawnNewChestItem(int idx) {
    const MasterShopTradeItemSO* chest = chests[static_cast<size_t>(idx)];
    GenerateMasterShopItemPanels panel;
    panel.InitItemPanel(chest ? chest->MultiItemRefSprite : ItemSpriteData{}, chest ? chest->itemName : "", idx);
    ChestRewardsAdded.insert(idx);
    ChestPanels.push_back(panel);
    ChestRewardMappedToPanel[idx] = ChestPanels.size() - 1;
}

// With panels for chests 4, 1 and 7, removing 1 erases position 1 and moves 7 from position 2 to
// 1, which ReindexPanels then records. An index without a panel is ignored.
void GenerateMasterShopData::RemoveChest(int idx) {
    auto mapped = ChestRewardMappedToPanel.find(idx);
    if (mapped == ChestRewardMappedToPanel.end()) return;
    ChestRewardsAdded.erase(idx);
    // The position is read from the map entry, so the panel has to be erased before that entry is.
    ChestPanels.erase(ChestPanels.begin() + static_cast<std::ptrdiff_t>(mapped->second));
    ChestRewardMappedToPanel.erase(mapped);
    ReindexPanels();
    auto& offers = masterShopData.chestOffers;
    offers.erase(std::remove(offers.begin(), offers.end(), idx), offers.end());
}

void GenerateMasterShopData::ClearChestPanels() {
    ChestRewardsAdded.clear();
    ChestRewardMappedToPanel.clear();
    ChestPanels.clear();
}

// Overwrites positions but drops no entries, so a removed chest's entry must already be erased
// from the map.
void GenerateMasterShopData::ReindexPanels() {
    for (size_t i = 0; i < ChestPanels.size(); ++i) ChestRewardMappedToPanel[ChestPanels[i].index] = i;
}

std::string GenerateMasterShopData::PayloadJson() const { return nlohmann::ordered_json(masterShopData).dump(); }

// Exports the record as it stands; the returned text is the same as the clipboard's and can be
// loaded again through SetCloudData.
std::string GenerateMasterShopData::GenerateJSONData() {
    const std::string encrypted = AESEncryption::EncryptDataString(PayloadJson());
    HelperFunctions::CopyTextToClipboard(encrypted);
    engine::Debug::Log(COPIED_TEXT);
    return encrypted;
}

}  // namespace game
