#pragma once
// The changing room's cosmetic grid: pressing a slot's customise button lists every look that slot
// could take (its empty look first, then the catalogue's items of the slot's type, rarity by
// rarity). Looks the player has found show in colour and can be picked; the rest are black
// silhouettes. A pick is announced as "ShowCosmetic" for the changing room to preview.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingScrollList.h"
#include "game/items/Item.h"
#include "game/items/ui/DisplayItemInfo.h"
#include "game/items/ui/InventoryUIHolder.h"

namespace game {

/// The payload of "ShowCosmetic": the picked look, by its catalogue identity.
struct CosmeticItemEquippedEvent {
    EquippableItems* itemRef = nullptr;

    std::string ToJson() const;
    /// None for a text that is no such payload; `itemRef` none when the catalogue lacks the item.
    static std::optional<CosmeticItemEquippedEvent> FromJson(const std::string& json);
};

/// One grid cell.
class CosmeticUIHolder : public DisplayItemInfo, public engine::IRecyclingCell {
public:
    static constexpr const char* TEMPLATE = "CosmeticCell";

    engine::Ref<engine::CanvasGroup> cg;
    int itemCallBackIndex = -1;
    EquippableItems* itemRef = nullptr;

    int Index() const { return itemCallBackIndex; }
    void SetIndex(int index) { itemCallBackIndex = index; }
    /// None: an invisible cell that takes no presses (the padding of the last row).
    void SetNewCosmetic(EquippableItems* item, int index);
    /// The cell's press: raises "ShowCosmetic".
    void CosmeticEquipped();

    /// Registers the cell template (an item slot with its fade group) once.
    static void RegisterTemplate();
    static engine::GameObject* MakeCell(engine::GameObject* parent);
};

class CosmeticUIManager : public engine::Component, public engine::IRecyclingDataSource {
public:
    using CosmeticClickedChangingRoomCallback = std::function<void(int itemType)>;

    std::vector<engine::Ref<InventoryUIHolder>> CosmeticUIList;
    engine::Ref<engine::GameObject> ClickOnItemText;
    engine::Ref<engine::RecyclingScrollList> cosmeticScrollRect;
    CosmeticClickedChangingRoomCallback internalCallback;
    bool isInitialized = false;
    int oldIndex = -1;
    std::vector<EquippableItems*> CosmeticItems;

    void NewCosmetic(int cosmeticIndex);
    void InitChangingRoomCallback(CosmeticClickedChangingRoomCallback callback) { internalCallback = std::move(callback); }
    int GetItemCount(int columns) override;
    void SetCell(engine::IRecyclingCell& cell, int index) override;

    /// The looks a slot of `type` can take, in grid order.
    static std::vector<EquippableItems*> LooksOf(ItemType type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowContent(bool show);
};

}  // namespace game
