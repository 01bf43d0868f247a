#pragma once
// The stats tab of the inspection window: the stack worn in the picked item's slot beside the
// picked stack, each side with its base stats, comparison mark and special texts (hidden stats,
// set bonuses, mythic passive) on a second page.
#include "engine/core/Core.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

class HiddenStatDisplayListManager;
class InventoryUIHolder;
class ItemDataHolder;
class MythicDescriptionUI;
class SetDescriptionUI;

/// One side of the comparison.
class StatInspectionPanels : public engine::Component {
public:
    engine::Ref<InventoryUIHolder> itemData;
    engine::Ref<engine::Text> DamageText, HealthText, ManaText, ManaRegenText;
    engine::Ref<HiddenStatDisplayListManager> HiddenStatData;
    engine::Ref<SetDescriptionUI> SetStatData;
    engine::Ref<MythicDescriptionUI> MythicStatData;
    engine::Ref<engine::ScrollRect> scrlRect;
    engine::Ref<engine::GameObject> BaseStatWindow, HiddenStatWindow;
    engine::Ref<engine::GameObject> ToggleStatWindowButton;

    void SetNewItem(const ItemDataHolder& item);
    void ToggleDisplayWindows(bool displayHiddenStats, bool displayMythic, bool displaySet);
    /// Flips between the base page and the special page.
    void ToggleStatWindows();
    void Deactivate();
};

class StatInspection : public engine::Component {
public:
    engine::Ref<StatInspectionPanels> CurrentItem, NewItem;

    /// `currentItem` is the stack worn in that slot (an empty item when none), `newItem` the picked one.
    void SetNewItem(const ItemDataHolder& currentItem, const ItemDataHolder& newItem, bool isEquipped);
    void Deactivate();
};

}  // namespace game
