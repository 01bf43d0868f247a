#pragma once
// A clickable item slot: a press raises "ItemDescription" for the slot's item, so the screen's
// tooltip opens beside it.
#include "game/items/ui/DisplayItemInfo.h"

namespace game {

class ItemDescriptionUIScript : public DisplayItemInfo {
public:
    engine::Ref<engine::RectTransform> localRect;

    /// Raises "ItemDescription" for the slot's item (the tooltip picks the view).
    void ShowItemDescription();
    /// The slot forgets its item.
    void DeactivateSlot() { itemReference = nullptr; }

    /// Makes a slot under `parent` whose press shows the tooltip.
    static ItemDescriptionUIScript* Make(engine::GameObject* parent);
};

}  // namespace game
