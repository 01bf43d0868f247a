#pragma once
// The designer's editor of the master shop's featured offers (the "MasterShopFeaturedItemsEncrypted"
// payload): one colossal potion offer and a list of chest offers, each chest at most once, picked
// from the catalogue's lists by index. A pasted payload can be loaded to edit it; the result is
// exported as compact JSON encrypted with the save-file cipher and copied to the clipboard. The
// choice buttons and chosen panels are its widgets' state; a front end draws them and calls the
// callbacks.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/items/MasterShopTradeItemSO.h"
#include "game/shops/MasterShopSaleSaveData.h"

namespace game {

/// A choice button: its picture, what it calls with its index, and whether it can be pressed.
struct GenerateMasterShopItems {
    ItemSpriteData img;
    int index = -1;
    bool interactable = true;
    /// The fade group's alpha: opaque when usable, half when not.
    float alpha = 1.0f;

    void InitUI(const ItemSpriteData& spt, int idx, bool active);
    void SetItemInteractability(bool canInteract);
};

/// A chosen item's panel: picture, name and the index its remove button passes on.
struct GenerateMasterShopItemPanels {
    ItemSpriteData itemImg;
    std::string itemName;
    int index = -1;

    void InitItemPanel(const ItemSpriteData& spt, const std::string& nme, int idx);
    void UpdateItem(const ItemSpriteData& spt, const std::string& nme, int idx);
    void UpdateUI(const ItemSpriteData& spt, const std::string& name);
};

class GenerateMasterShopData {
public:
    static constexpr const char* COPIED_TEXT = "Copied encrypted JSON to clipboard!";
    static constexpr const char* EMPTY_PASTE_TEXT = "Error: Cloud data can not be empty!";

    /// The catalogue's lists the indexes point into.
    std::vector<MasterShopTradeItemSO*> colossalPotions;
    std::vector<MasterShopTradeItemSO*> chests;

    std::vector<GenerateMasterShopItems> ColossalPotionOptions;
    GenerateMasterShopItemPanels ColossalPotionPanel;
    bool PotionAdditionalFlippedPanelUI = false;
    bool ChestAdditionFlippedUI = false;
    std::vector<GenerateMasterShopItems> ChestItems;
    /// The chosen chests' panels in the order they were added; the "add chest" tile follows them.
    std::vector<GenerateMasterShopItemPanels> ChestPanels;
    std::set<int> ChestRewardsAdded;
    std::map<int, size_t> ChestRewardMappedToPanel;
    std::string cloudData;
    MasterShopFeaturedItemsSerialized masterShopData;

    /// Builds the choice lists from the catalogue's lists, with the potion panel on trade 0.
    GenerateMasterShopData(std::vector<MasterShopTradeItemSO*> colossalPotionTrades, std::vector<MasterShopTradeItemSO*> itemChests);

    void SetCloudData(const std::string& str);
    /// Loads `cloudData`; false (logged) when it is empty or is not a payload of these lists.
    bool LoadCloudData();
    void SetNewColossalPotion(int idx);
    void ToggleChangePotionUI(bool toggle);
    void ToggleAttemptToAddChestUI(bool toggle);
    void AddNewChestItem(int idx);
    void SpawnNewChestItem(int idx);
    void RemoveChest(int idx);
    /// The compact JSON of the record being edited.
    std::string PayloadJson() const;
    /// The encrypted payload, also copied to the clipboard.
    std::string GenerateJSONData();

private:
    void ClearChestPanels();
    void ReindexPanels();
};

}  // namespace game
