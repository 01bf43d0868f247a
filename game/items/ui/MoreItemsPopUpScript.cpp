/*
 * Queues gained item stacks and shows them together in a horizontally scrolling row.
 * `AddItemToList` fills the queue, `DisplayUI` sorts it and gives each stack a slot from a growing
 * pool, and `ExitUI` hides the slots and empties the queue. `itemData`, `InventoryHolders` and the
 * slot counter work by index: slot i shows stack i, and the counter tells `CleanUp` how many slots
 * to hide. `Build` creates the objects with the panel hidden, while the component's own object
 * stays active.
 */
#include "game/items/ui/MoreItemsPopUpScript.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/core/ScreenPalette.h"
#include "game/items/ItemSorts.h"
#include "game/items/ui/ItemSlotBuilder.h"
#include "game/ui/SceneWidgets.h"

namespace game {

namespace {

using engine::GameObject;
using scene_widgets::Label;
using scene_widgets::Panel;
using scene_widgets::RectOf;

constexpr engine::Vector2 PANEL_SIZE{900.0f, 320.0f};
// The row is 860 units wide: six slots with five gaps take 6 * 120 + 5 * 16 = 800 and fit, while a
// seventh makes 936 and needs scrolling.
constexpr engine::Vector2 ROW_SIZE{860.0f, 160.0f};
constexpr engine::Vector2 CLOSE_SIZE{240.0f, 70.0f};
constexpr float ROW_SPACING = 16.0f;
constexpr float TITLE_FONT = 36.0f;
constexpr engine::Color CLOSE_COLOR{0.69f, 0.21f, 0.2f, 1.0f};

// The builder behind `SLOT_TEMPLATE`. The component it adds is the one `DisplayUI` looks for on
// each new slot.
GameObject* MakeGainedSlot(GameObject* parent) {
    GameObject* root = GameObject::CreateWith<engine::RectTransform>("Gained Item", parent);
    RectOf(root)->SetSizeDelta({item_slot::SIZE, item_slot::SIZE});
    auto* slot = root->AddComponent<ProShopItemGainedUIHolder>();
    item_slot::Fill(*slot);
    return root;
}

}  // namespace

// Stores a copy and shows nothing yet. Equal stacks are not merged, so adding one twice gives two
// slots. The counter must rise with the queue, since `CleanUp` relies on it.
void MoreItemsPopUpScript::AddItemToList(const ItemDataHolder& stack) {
    itemData.push_back(stack);
    ++totalNumberOfActiveInventorySlots;
}

void MoreItemsPopUpScript::DisplayUI() {
    SoundManager::Instance()->PlaySoundEffect(SoundEffectID::GAIN_ITEM, engine::Vector3{});
    // A negative result puts x first. The sort is stable, so stacks that compare equal keep the
    // order in which they were queued.
    std::stable_sort(itemData.begin(), itemData.end(),
                     [](const ItemDataHolder& x, const ItemDataHolder& y) { return ProShopSort::Compare(x, y) < 0; });
    // `Build` registers this too; the check here covers a pop-up that was set up another way.
    if (!engine::Templates::Has(SLOT_TEMPLATE)) engine::Templates::Register(SLOT_TEMPLATE, &MakeGainedSlot);
    GameObject* parent = ScrollContentParent ? ScrollContentParent.get() : gameObject();
    // Creates just the slots that are lacking: with 3 in the pool and 5 stacks queued, 2 are made.
    // A pool that is already large enough is left as it is.
    while (InventoryHolders.size() < itemData.size()) {
        GameObject* go = engine::Templates::Instantiate(MoreGainedItemSlotsUI, parent);
        auto* slot = go ? go->GetComponent<ProShopItemGainedUIHolder>() : nullptr;
        // A template without the expected component ends the call before the panel is shown. The
        // queue and the slots made so far are kept.
        if (!slot) {
            engine::Debug::LogError("Error: the items-gained slot template \"" + MoreGainedItemSlotsUI + "\" makes no slot");
            return;
        }
        InventoryHolders.push_back(slot);
    }
    for (size_t i = 0; i < itemData.size(); ++i)
        if (InventoryHolders[i]) InventoryHolders[i]->SetNewProShopUpgradeItem(itemData[i]);
    if (ItemHolder) ItemHolder->SetActive(true);
    // The layout is rebuilt at once because the scroll position set below depends on the row's new
    // width, which would otherwise still be that of the previous list.
    if (ScrollContentTransform) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(ScrollContentTransform.get());
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(ScrollContentTransform.get());
    }
    if (ItemScrollRect) ItemScrollRect->SetHorizontalNormalizedPosition(ROW_START);
}

// Hides slots but keeps them in the pool, and leaves the counter as it is. The bounds hold it
// inside the pool: a count of 5 with 3 slots hides 3, and a negative count hides none.
void MoreItemsPopUpScript::CleanUp() {
    const size_t inUse = std::min(InventoryHolders.size(), static_cast<size_t>(std::max(0, totalNumberOfActiveInventorySlots)));
    for (size_t i = 0; i < inUse; ++i)
        if (InventoryHolders[i]) InventoryHolders[i]->gameObject()->SetActive(false);
}

// `CleanUp` has to run before the counter is cleared, or it would hide nothing. Calling this on an
// empty pop-up changes nothing further.
void MoreItemsPopUpScript::ExitUI() {
    CleanUp();
    if (ItemHolder) ItemHolder->SetActive(false);
    totalNumberOfActiveInventorySlots = 0;
    itemData.clear();
}

// A queue does not outlive the pop-up being disabled. The component sits on the root and not on
// `ItemHolder`, so hiding the panel in `ExitUI` does not lead back here.
void MoreItemsPopUpScript::OnDisable() { ExitUI(); }

MoreItemsPopUpScript* MoreItemsPopUpScript::Build(GameObject* canvas) {
    item_slot::Register();
    if (!engine::Templates::Has(SLOT_TEMPLATE)) engine::Templates::Register(SLOT_TEMPLATE, &MakeGainedSlot);
    GameObject* root = GameObject::CreateWith<engine::RectTransform>("Items Gained Pop-Up", canvas);
    RectOf(root)->SetAnchors({0, 0}, {1, 1});
    RectOf(root)->SetSizeDelta({0, 0});
    auto* popUp = root->AddComponent<MoreItemsPopUpScript>();
    GameObject* holder = Panel("Item Holder", root, {0.5f, 0.5f}, {0, 0}, PANEL_SIZE);
    holder->AddComponent<engine::Image>()->SetColor(palette::PANEL);
    GameObject* title = Panel("Title", holder, {0.5f, 1}, {0, -10}, {PANEL_SIZE.x, TITLE_FONT + 10});
    Label(title, "Items gained", TITLE_FONT);
    GameObject* view = Panel("Row", holder, {0.5f, 0.5f}, {0, 10}, ROW_SIZE);
    view->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0.3f));
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    // The content starts with no width; the fitter below derives it from the slots and their
    // spacing. Being anchored at the left, it grows to the right.
    GameObject* content = Panel("Content", view, {0, 0.5f}, {0, 0}, {0, item_slot::SIZE});
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = ROW_SPACING;
    auto* fit = content->AddComponent<engine::ContentSizeFitter>();
    fit->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = RectOf(content);
    scroll->vertical = false;
    GameObject* close = Panel("Close", holder, {0.5f, 0}, {0, 14}, CLOSE_SIZE);
    close->AddComponent<engine::Image>()->SetColor(CLOSE_COLOR);
    close->AddComponent<CustomButton>()->onClick.AddListener([popUp] { popUp->ExitUI(); });
    Label(close, "Close", TITLE_FONT - 6);
    popUp->ScrollContentTransform = RectOf(content);
    popUp->ItemScrollRect = scroll;
    popUp->ScrollContentParent = content;
    popUp->ItemHolder = holder;
    // Hides the panel and not the root, which lets `DisplayUI` open it by activating `ItemHolder`
    // alone.
    holder->SetActive(false);
    return popUp;
}

}  // namespace game
