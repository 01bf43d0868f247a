#pragma once
// The master shop's featured-offer editor on the screen: the featured colossal potion (tap it to
// choose another), the chosen chests in the order added with the "add chest" tile after them,
// the two choice views, the paste row and the output button. Every action goes to the offer's
// editing model and the widgets are then drawn from it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/InputField.h"
#include "game/authoring/ToolWidgets.h"
#include "game/shops/GenerateMasterShopData.h"

namespace game::authoring {

class GenerateMasterShopDataUI : public engine::Component {
public:
    std::unique_ptr<GenerateMasterShopData> tool;
    std::function<GenerateMasterShopItems*(engine::GameObject*)> MasterShopSelectionPrefab;
    std::function<GenerateMasterShopItemPanels*(engine::GameObject*)> MasterShopPanelPrefab;
    engine::Ref<engine::InputField> dataInput;
    engine::Ref<engine::GameObject> ColossalPotionOptionContent;
    engine::Ref<GenerateMasterShopItemPanels> ColossalPotionPanel;
    /// The potion choice view.
    engine::Ref<engine::GameObject> PotionAdditionalFlippedPanelUI;
    engine::Ref<engine::GameObject> ChestOptionContent;
    engine::Ref<engine::GameObject> ChestPanelContent;
    /// The "add chest" tile, kept last among the chosen chests.
    engine::Ref<engine::GameObject> ChestAdditionMainPanel;
    /// The chest choice view.
    engine::Ref<engine::GameObject> ChestAdditionFlippedUI;
    std::vector<engine::Ref<GenerateMasterShopItems>> ColossalPotionOptions;
    /// The chest choices, by chest index.
    std::vector<engine::Ref<GenerateMasterShopItems>> ChestItems;
    /// The chosen chests' panels in the order added.
    std::vector<engine::Ref<GenerateMasterShopItemPanels>> ChestPanels;
    std::map<int, engine::Ref<GenerateMasterShopItemPanels>> ChestRewardMappedToPanel;

    /// Makes the editing model on the catalogue's lists and a choice for each offer in order.
    void Init(std::vector<MasterShopTradeItemSO*> colossalPotionTrades, std::vector<MasterShopTradeItemSO*> itemChests);

    void SetCloudData(const std::string& str);
    void SetNewColossalPotion(int idx);
    void ToggleChangePotionUI(bool toggle);
    void ToggleAttemptToAddChestUI(bool toggle);
    void AddNewChestItem(int idx);
    void RemoveChest(int idx);
    /// Copies the encrypted offer and saves it to the game's remote values.
    void GenerateJSONData();

private:
    void SpawnNewChestItem(int idx);
    void DrawPotionPanel();
    void DrawChoiceViews();
};

}  // namespace game::authoring
