/*
 * Builds the same scrolling grid of found items twice, once for the battle half and once for the
 * golf half, and connects them to the loot. The roller holds the battle inventory, the inventory
 * holds the golf list, and the battle manager gets both the roller and the inventory. The slot
 * templates are registered first because the lists refer to them by name, and the golf list is
 * built first because the battle inventory needs a pointer to it.
 */
#include "game/scenes/FoundItemsBuilder.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/battle/BattleManager.h"
#include "game/core/ScreenPalette.h"
#include "game/items/DropTableLootRoller.h"
#include "game/items/ui/GolfInventoryUI.h"
#include "game/items/ui/InventoryManager.h"
#include "game/items/ui/ItemDescriptionUIScript.h"
#include "game/items/ui/ItemSlotBuilder.h"
#include "game/ui/SceneWidgets.h"

namespace game::found_items {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace scene_widgets;

constexpr Vector2 PANEL_SIZE{760.0f, 900.0f};
constexpr float SLOT_SPACING = 14.0f;
constexpr float PADDING = 24.0f;
constexpr float TOP_MARGIN = 110.0f;
/// Over the battle screen and the golf interface, under the loading overlay.
constexpr int CANVAS_ORDER = 20;
/// The tappable slot, which opens the item's tooltip.
constexpr const char* FOUND_SLOT_TEMPLATE = "FoundItemSlot";

// Plain pointers to the parts a caller still has to wire up; the scene objects belong to the
// hierarchy, not to this struct.
struct ScrollList {
    GameObject* panel = nullptr;
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

// A column-wrapping grid of item slots that scrolls vertically.
ScrollList SlotList(const std::string& name, GameObject* parent) {
    ScrollList list;
    list.panel = Panel(name, parent, {0.5f, 0.5f}, {0, 0}, PANEL_SIZE);
    Fill(list.panel, palette::PANEL);
    // The window stands PADDING above the panel's bottom edge and leaves TOP_MARGIN free for the
    // title and the close button: 760 - 2 * 24 = 712 wide and 900 - 110 - 24 = 766 high.
    GameObject* viewport = Panel("Viewport", list.panel, {0.5f, 0.0f}, {0, PADDING},
                                 {PANEL_SIZE.x - 2 * PADDING, PANEL_SIZE.y - TOP_MARGIN - PADDING});
    viewport->AddComponent<engine::Image>()->SetColor(palette::LIST_VIEWPORT);
    viewport->AddComponent<engine::Mask>();
    GameObject* content = GameObject::CreateWith<engine::RectTransform>("Content", viewport);
    RectOf(content)->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    RectOf(content)->SetPivot({0.5f, 1.0f});
    // Exactly the window's width: a wider grid lays out a column too many and cuts both sides.
    RectOf(content)->SetSizeDelta({0.0f, 0.0f});
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {item_slot::SIZE, item_slot::SIZE};
    grid->spacing = {SLOT_SPACING, SLOT_SPACING};
    // The height follows the grid's rows, so the scroll range grows as slots are added; only the
    // vertical size is fitted, since the width comes from the anchors.
    auto* fitter = content->AddComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    // The scroll view sits on the content's parent, where the found-items list looks for it.
    list.scroll = viewport->AddComponent<engine::ScrollRect>();
    list.scroll->content = RectOf(content);
    list.scroll->viewport = RectOf(viewport);
    list.scroll->horizontal = false;
    list.content = RectOf(content);
    Label(Panel("Title", list.panel, {0.5f, 1.0f}, {0, -GAP * 2}, {PANEL_SIZE.x, 70}), "Found Items");
    return list;
}

}  // namespace

// Call once both roots and the battle manager exist; `bm` is written to without a null check.
FoundItemsParts Build(GameObject* battleRoot, GameObject* golfRoot, BattleManager* bm) {
    FoundItemsParts parts;
    item_slot::Register();
    // The template registry outlives one call of this function, so a later build finds the name
    // taken and keeps the earlier entry.
    if (!engine::Templates::Has(FOUND_SLOT_TEMPLATE))
        engine::Templates::Register(FOUND_SLOT_TEMPLATE, [](GameObject* parent) { return ItemDescriptionUIScript::Make(parent)->gameObject(); });

    GameObject* golfCanvas = OverlayCanvas("Golf Found Items Canvas", golfRoot, CANVAS_ORDER);
    ScrollList golfList = SlotList("Golf Found Items", golfCanvas);
    auto* golfUi = golfList.panel->AddComponent<GolfInventoryUI>();
    golfUi->slotTemplate = FOUND_SLOT_TEMPLATE;
    golfUi->scrollRectRef = golfList.content;
    golfUi->scroll = golfList.scroll;
    // Close can share the toggle with the opening button because it lies inside the panel and can
    // be pressed only while the panel is open. The component and both buttons sit under the same
    // canvas, so the plain pointer they capture goes away with them.
    ButtonAt("Close", golfList.panel, {1.0f, 1.0f}, {-GAP * 2, -GAP * 2}, [golfUi] { golfUi->ToggleInventory(); },
             {160.0f, 70.0f});
    golfList.panel->SetActive(false);
    ButtonAt("Items", golfCanvas, {0.0f, 1.0f}, {GAP * 2, -GAP * 2 - BUTTON_H * 2}, [golfUi] { golfUi->ToggleInventory(); });

    GameObject* battleCanvas = OverlayCanvas("Battle Found Items Canvas", battleRoot, CANVAS_ORDER);
    GameObject* holder = GameObject::CreateWith<engine::RectTransform>("Found Items", battleCanvas);
    ScrollList battleList = SlotList("Battle Found Items", holder);
    // The inventory sits on the holder, not on the panel it opens and closes, so hiding the panel
    // does not switch off the component that hears the drops.
    auto* inventory = holder->AddComponent<InventoryManager>();
    inventory->slotTemplate = FOUND_SLOT_TEMPLATE;
    inventory->InventoryScrollRef = battleList.content;
    inventory->InventoryRootPanel = battleList.panel;
    inventory->golfInventoryUI = golfUi;
    auto* exit = ButtonAt("Close", battleList.panel, {1.0f, 1.0f}, {-GAP * 2, -GAP * 2},
                          [inventory] { inventory->CloseInventory(); }, {160.0f, 70.0f});
    inventory->ExitButton = exit->gameObject();
    ButtonAt("Items", battleCanvas, {0.0f, 1.0f}, {GAP * 2, -GAP * 2}, [inventory] { inventory->ToggleInventory(); });

    // The roller and the battle manager must point at the same inventory, or drops would land in a
    // list the manager does not use.
    auto* roller = battleRoot->AddComponent<DropTableLootRoller>();
    roller->inventoryManager = inventory;
    bm->lootRoller = roller;
    bm->inventoryManager = inventory;
    parts.inventory = inventory;
    parts.roller = roller;
    return parts;
}

}  // namespace game::found_items
