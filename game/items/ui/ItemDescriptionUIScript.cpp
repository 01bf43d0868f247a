#include "game/items/ui/ItemDescriptionUIScript.h"

#include "engine/core/Log.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/items/ui/ItemSlotBuilder.h"
#include "game/items/ui/ShowItemDescriptionEvent.h"
#include "game/ui/SceneWidgets.h"

namespace game {

void ItemDescriptionUIScript::ShowItemDescription() {
    if (!itemReference) {
        engine::Debug::LogError("Error: Description trying to show with no item!");
        return;
    }
    ShowItemDescriptionEvent e;
    e.rectReference = localRect.get();
    e.itemReference = itemReference;
    EventManager::TriggerEvent(AllGameEvents::SHOW_ITEM_DESCRIPTION, e.ToJson());
}

ItemDescriptionUIScript* ItemDescriptionUIScript::Make(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Item Slot", parent);
    scene_widgets::RectOf(root)->SetSizeDelta({item_slot::SIZE, item_slot::SIZE});
    auto* slot = root->AddComponent<ItemDescriptionUIScript>();
    item_slot::Fill(*slot);
    slot->localRect = scene_widgets::RectOf(root);
    slot->callbackButton->onClick.AddPersistent([slot] { slot->ShowItemDescription(); });
    return slot;
}

}  // namespace game
