/*
 * Connects the widgets for editing one master shop offer to a GenerateMasterShopData model. Init
 * creates that model, so it has to run before the other methods, which use tool without checking
 * it. An action changes the model first, and the widgets are then redrawn from the model's fields,
 * with chest panels created or destroyed to match. A chest is identified by its index in the
 * model's chest list; two maps of the same name lead from that index to the model's row and to the
 * widget.
 */
#include "game/authoring/GenerateMasterShopDataUI.h"

#include "game/live/TimeManager.h"

namespace game::authoring {

void GenerateMasterShopDataUI::Init(std::vector<MasterShopTradeItemSO*> colossalPotionTrades, std::vector<MasterShopTradeItemSO*> itemChests) {
    tool = std::make_unique<GenerateMasterShopData>(std::move(colossalPotionTrades), std::move(itemChests));
    // An empty prefab function ends the loop at once and leaves no choices. The counter is both
    // the list position and the number the button reports, so pressing choice 2 calls
    // SetNewColossalPotion(2).
    for (size_t i = 0; i < tool->ColossalPotionOptions.size() && MasterShopSelectionPrefab; ++i) {
        GenerateMasterShopItems* choice = MasterShopSelectionPrefab(ColossalPotionOptionContent.get());
        choice->gameObject()->SetName("Potion " + std::to_string(i));
        choice->InitUI(tool->ColossalPotionOptions[i].img, [this](int idx) { SetNewColossalPotion(idx); }, static_cast<int>(i), true);
        if (choice->caption && tool->colossalPotions[i]) choice->caption->SetText(tool->colossalPotions[i]->itemName);
        ColossalPotionOptions.emplace_back(choice);
    }
    for (size_t i = 0; i < tool->ChestItems.size() && MasterShopSelectionPrefab; ++i) {
        GenerateMasterShopItems* choice = MasterShopSelectionPrefab(ChestOptionContent.get());
        choice->gameObject()->SetName("Chest " + std::to_string(i));
        choice->InitUI(tool->ChestItems[i].img, [this](int idx) { AddNewChestItem(idx); }, static_cast<int>(i), true);
        if (choice->caption && tool->chests[i]) choice->caption->SetText(tool->chests[i]->itemName);
        ChestItems.emplace_back(choice);
    }
    DrawPotionPanel();
    DrawChoiceViews();
}

void GenerateMasterShopDataUI::DrawPotionPanel() {
    if (!ColossalPotionPanel) return;
    const game::GenerateMasterShopItemPanels& shown = tool->ColossalPotionPanel;
    ColossalPotionPanel->UpdateItem(shown.itemImg, shown.itemName, shown.index);
}

void GenerateMasterShopDataUI::DrawChoiceViews() {
    if (PotionAdditionalFlippedPanelUI) PotionAdditionalFlippedPanelUI->SetActive(tool->PotionAdditionalFlippedPanelUI);
    if (ChestAdditionFlippedUI) ChestAdditionFlippedUI->SetActive(tool->ChestAdditionFlippedUI);
    // Widget i shows model entry i. The widget list can be shorter than the model's, as when Init
    // had no prefab, so both sizes bound the loop.
    for (size_t i = 0; i < ChestItems.size() && i < tool->ChestItems.size(); ++i)
        if (ChestItems[i]) ChestItems[i]->SetItemInteractability(tool->ChestItems[i].interactable);
}

void GenerateMasterShopDataUI::SetCloudData(const std::string& str) {
    tool->cloudData = str;
    if (dataInput) dataInput->SetTextWithoutNotify("");
    // A refused paste leaves the offer being edited as it was.
    if (!tool->LoadCloudData()) return;
    DrawPotionPanel();
    for (auto it = ChestPanels.rbegin(); it != ChestPanels.rend(); ++it)
        if (*it) DestroyPanel((*it)->gameObject());
    // The list and the map must both be empty before the spawn loop below fills them again, or
    // they would keep entries for the destroyed panels.
    ChestPanels.clear();
    ChestRewardMappedToPanel.clear();
    for (const game::GenerateMasterShopItemPanels& panel : tool->ChestPanels) SpawnNewChestItem(panel.index);
    if (ChestAdditionMainPanel) ChestAdditionMainPanel->transform()->SetAsLastSibling();
    DrawChoiceViews();
}

void GenerateMasterShopDataUI::SetNewColossalPotion(int idx) {
    tool->SetNewColossalPotion(idx);
    DrawPotionPanel();
    DrawChoiceViews();
}

void GenerateMasterShopDataUI::ToggleChangePotionUI(bool toggle) {
    tool->ToggleChangePotionUI(toggle);
    DrawChoiceViews();
}

void GenerateMasterShopDataUI::ToggleAttemptToAddChestUI(bool toggle) {
    tool->ToggleAttemptToAddChestUI(toggle);
    DrawChoiceViews();
}

void GenerateMasterShopDataUI::AddNewChestItem(int idx) {
    // The model may decline a chest without reporting it, so a changed row count is the sign that
    // it was added. Spawning regardless could give a chest that is already chosen a second panel.
    const size_t before = tool->ChestPanels.size();
    tool->AddNewChestItem(idx);
    if (tool->ChestPanels.size() != before) SpawnNewChestItem(idx);
    if (ChestAdditionMainPanel) ChestAdditionMainPanel->transform()->SetAsLastSibling();
    DrawChoiceViews();
}

void GenerateMasterShopDataUI::SpawnNewChestItem(int idx) {
    if (!MasterShopPanelPrefab) return;
    // The model's map holds a position, not a widget: if it maps chest 5 to 1, the picture and
    // name come from tool->ChestPanels[1]. The model must therefore have its row before this is
    // called.
    auto mapped = tool->ChestRewardMappedToPanel.find(idx);
    if (mapped == tool->ChestRewardMappedToPanel.end()) return;
    const game::GenerateMasterShopItemPanels& shown = tool->ChestPanels[mapped->second];
    GenerateMasterShopItemPanels* panel = MasterShopPanelPrefab(ChestPanelContent.get());
    panel->gameObject()->SetName("Chest " + std::to_string(idx));
    panel->InitItemPanel(shown.itemImg, shown.itemName, idx, [this](int chest) { RemoveChest(chest); });
    ChestPanels.emplace_back(panel);
    ChestRewardMappedToPanel[idx] = panel;
}

void GenerateMasterShopDataUI::RemoveChest(int idx) {
    tool->RemoveChest(idx);
    auto mapped = ChestRewardMappedToPanel.find(idx);
    if (mapped == ChestRewardMappedToPanel.end()) return;
    // The plain pointer is taken first because it is needed both to find the list entry and to
    // destroy the object; the map entry is erased last.
    GenerateMasterShopItemPanels* panel = mapped->second.get();
    std::erase_if(ChestPanels, [panel](const engine::Ref<GenerateMasterShopItemPanels>& p) { return p.get() == panel; });
    if (panel) DestroyPanel(panel->gameObject());
    ChestRewardMappedToPanel.erase(mapped);
    DrawChoiceViews();
}

void GenerateMasterShopDataUI::GenerateJSONData() { PublishToolPayload(TimeManager::MASTER_SHOP_KEY, tool->GenerateJSONData()); }

}  // namespace game::authoring
