/*
 * Fills the upgrade and reforge pop-ups with one action panel per choice for the tapped item. Each
 * pop-up works out its list of choices in a static function, hides the panels left from the
 * previous item, and then hands the item and one choice to each panel it needs. Button callbacks
 * are hooked up once, on the first enable.
 */
#include "game/shops/ProShopUpgradeItemPopUp.h"

#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/IsTutorial.h"
#include "game/items/Item.h"
#include "game/shops/ProShopManager.h"
#include "game/shops/ProShopReforgeItemPopUp.h"
#include "game/shops/ProShopTradeUpgradeReforgePanel.h"

namespace game {

namespace {

constexpr int PATH_COUNT = 4;
/// The tutorial step the first opening of the reforge pop-up completes.
constexpr const char* REFORGE_TUTORIAL_STEP = "11";

bool IsGolfCartOrBall(const Item* item) {
    return item && (item->TypeOfItem == ItemType::GOLFCART || item->TypeOfItem == ItemType::BALL);
}

void HideAll(const std::vector<engine::Ref<ProShopTradeUpgradeReforgePanel>>& panels) {
    for (const auto& p : panels)
        if (p) p->gameObject()->SetActive(false);
}

void Rewind(const engine::Ref<engine::ScrollRect>& view) {
    if (view) view->SetNormalizedPosition({0.0f, 1.0f});
}

}  // namespace

// Carts and balls have the single path 0, and an item above level 0 is tied to the path it already
// has. Other level 0 items get every path whose attackTypes flag is set: flags on for 0 and 2 give
// {0, 2}. Items that are not equippable offer nothing.
std::vector<int> ProShopUpgradeItemPopUp::OfferedPaths(const ItemDataHolder& item) {
    const auto* definition = dynamic_cast<const EquippableItems*>(item.GetItem());
    if (!definition) return {};
    if (IsGolfCartOrBall(definition)) return {0};
    if (item.GetLevel() > 0) return {static_cast<int>(item.GetPath())};
    std::vector<int> paths;
    for (int p = 0; p < PATH_COUNT; ++p)
        if (definition->attackTypes[static_cast<size_t>(p)]) paths.push_back(p);
    return paths;
}

void ProShopUpgradeItemPopUp::OnEnable() {
    // The pop-up is enabled at each opening, and this guard keeps the callbacks from being set
    // again.
    if (prepared_) return;
    prepared_ = true;
    for (const auto& p : UpgradePanels)
        if (p) p->InitButtonCallback(ProShopTradeUpgradeReforgePanel::UPGRADE_MODE, nullptr);
}

void ProShopUpgradeItemPopUp::UpgradeNewItem(const ItemDataHolder& item) {
    gameObject()->SetActive(true);
    Rewind(scrollView);
    HideAll(UpgradePanels);
    const std::vector<int> paths = OfferedPaths(item);
    // Must agree with the last branch of OfferedPaths, the one that can return several paths.
    const bool byPath = item.GetLevel() == 0 && !IsGolfCartOrBall(item.GetItem());
    // A first upgrade shows each allowed path on its own panel; later ones use panel 0.
    for (size_t i = 0; i < paths.size(); ++i) {
        // Paths {0, 2} of a level 0 item go to panels 0 and 2, while a level 3 item on path 2 has
        // paths {2} and goes to panel 0.
        const size_t panel = byPath ? static_cast<size_t>(paths[i]) : i;
        if (panel < UpgradePanels.size() && UpgradePanels[panel]) UpgradePanels[panel]->SetNewUpgradePanel(item, paths[i]);
    }
}

void ProShopUpgradeItemPopUp::ExitUI() { gameObject()->SetActive(false); }

void ProShopUpgradeItemPopUp::OnDisable() { HideAll(UpgradePanels); }

std::vector<int> ProShopReforgeItemPopUp::OfferedChoices(const ItemDataHolder& item) {
    const auto* definition = dynamic_cast<const EquippableItems*>(item.GetItem());
    if (!definition) return {};
    std::vector<int> choices;
    // Changing path needs existing stats and a rarity above common, and the current path is left
    // out. With paths 0, 1 and 3 allowed and path 1 in use, the list is {0, 3}, and a step, if
    // there is one, comes last.
    if (item.GetTotalStats() > 0 && definition->Rarity != Rarities::COMMON)
        for (int p = 0; p < PATH_COUNT; ++p)
            if (definition->attackTypes[static_cast<size_t>(p)] && p != static_cast<int>(item.GetPath())) choices.push_back(p);
    // A rarity step needs a next rarity in the line; without one the item keeps its definition.
    if (ProShopManager::HasStep(item)) choices.push_back(ProShopManager::STEP_PATH_INDEX);
    return choices;
}

void ProShopReforgeItemPopUp::OnEnable() {
    if (prepared_) return;
    prepared_ = true;
    for (const auto& p : ReforgePanels)
        if (p) p->InitButtonCallback(ProShopTradeUpgradeReforgePanel::REFORGE_MODE, nullptr);
    if (TutorialRunning())
        EventManager::TriggerEvent(AllGameEvents::TUTORIAL_PROGRESSION_EVENT, REFORGE_TUTORIAL_STEP);
}

void ProShopReforgeItemPopUp::ReforgeNewItem(const ItemDataHolder& item) {
    gameObject()->SetActive(true);
    Rewind(scrollView);
    HideAll(ReforgePanels);
    const std::vector<int> choices = OfferedChoices(item);
    // Choices fill the panels from 0 without gaps, unlike a first upgrade, so a panel's position
    // says nothing about its path.
    for (size_t i = 0; i < choices.size() && i < ReforgePanels.size(); ++i) {
        if (!ReforgePanels[i]) continue;
        const bool step = choices[i] == ProShopManager::STEP_PATH_INDEX;
        ReforgePanels[i]->SetNewReforgePanel(item, choices[i], step);
    }
}

void ProShopReforgeItemPopUp::ExitUI() { gameObject()->SetActive(false); }

void ProShopReforgeItemPopUp::OnDisable() { HideAll(ReforgePanels); }

}  // namespace game
