/*
 * Builds the inspection window in code and returns raw pointers to its parts in a struct. `Build`
 * lays three pages over the same area, between a row of tabs and two bottom buttons; a tab passes
 * its index to `ToggleInspectionWindow`, so the tabs and `InspectionWindows` must keep one order.
 * The stats page consists of two halves from `BuildSide`, each with an item cell, a base page and
 * a special page. No item is read here: the parts are made and wired, and the objects hang under
 * `parent`, so the pointers last no longer than that hierarchy.
 */
#include "game/items/ui/ItemInspectionWindow.h"

#include <algorithm>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameColors.h"
#include "game/items/ui/HiddenStatDisplayListManager.h"
#include "game/items/ui/HiddenStatTexts.h"
#include "game/items/ui/InspectionButtons.h"
#include "game/items/ui/InventoryUIHolder.h"
#include "game/items/ui/ItemSlotBuilder.h"
#include "game/items/ui/SetDescriptionUI.h"
#include "game/items/ui/StatInspection.h"
#include "game/ui/SceneWidgets.h"

namespace game {

namespace {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Height of the tab row; the pages start two gaps below it, so a change here also shrinks them.
constexpr float TAB_H = 70.0f;
constexpr float SMALL = FONT * 0.65f;
constexpr Color WINDOW_BACK{0.08f, 0.1f, 0.16f, 1.0f};
constexpr Color TAB_BACK{0.25f, 0.28f, 0.36f, 1.0f};
const char* const kTabNames[] = {"Picture", "Description", "Stats"};

/// A vertical scroll view over a column that grows with its content.
engine::ScrollRect* ScrollColumn(GameObject* parent, Vector2 at, Vector2 size, GameObject** content) {
    // The view clips and the column inside it moves: the mask cuts off whatever part of the column
    // lies outside `size`.
    GameObject* view = Panel("Scroll", parent, {0.5f, 1.0f}, at, size);
    view->AddComponent<engine::RectMask2D>();
    GameObject* column = hidden_stat_texts::Column("Content", view, size.x);
    engine::RectTransform* rect = RectOf(column);
    // Anchored along the view's top edge with a top pivot, the column grows downwards, so added
    // lines do not push the first one out of place. The zero size delta makes it as wide as the
    // view.
    rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = rect;
    scroll->viewport = RectOf(view);
    scroll->horizontal = false;
    *content = column;
    return scroll;
}

// Builds one half of the comparison: heading, item cell at the left, two pages in the same place
// beside it, and the flip button at the bottom. `name` serves as both the object's name and the
// visible heading.
StatInspectionPanels* BuildSide(const std::string& name, GameObject* parent, Vector2 at, Vector2 size) {
    constexpr float HEADING_H = 40.0f;
    constexpr float FLIP_H = 56.0f;
    constexpr float LINE_H = 34.0f;
    GameObject* root = Panel(name, parent, {0.5f, 1.0f}, at, size);
    Fill(root, Color{1, 1, 1, 0.04f});
    auto* side = root->AddComponent<StatInspectionPanels>();
    TextAt("Heading", root, {0.5f, 1.0f}, {0, -4}, {size.x, HEADING_H}, name, SMALL);
    GameObject* cellObj = GameObject::CreateWith<engine::RectTransform>("Item", root);
    RectOf(cellObj)->SetSizeDelta({item_slot::SIZE, item_slot::SIZE});
    RectOf(cellObj)->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    RectOf(cellObj)->SetPivot({0.0f, 1.0f});
    RectOf(cellObj)->SetAnchoredPosition({GAP, -HEADING_H - 4});
    auto* cell = cellObj->AddComponent<InventoryUIHolder>();
    // `Fill` writes its references into the cell component, so the component has to be added
    // first.
    item_slot::Fill(*cell);
    side->itemData = cell;
    // The two pages share the column beside the item: base stats, or the special texts.
    const float pageX = item_slot::SIZE + 2 * GAP;
    // The page gets what the cell, the heading and the flip button leave. In height that is
    // `size.y` less 40 and 56 units and three gaps.
    const Vector2 pageSize{size.x - pageX - GAP, size.y - HEADING_H - FLIP_H - 3 * GAP};

    GameObject* base = Panel("Base Stats", root, {0.0f, 1.0f}, {pageX, -HEADING_H - 4}, pageSize);
    side->BaseStatWindow = base;
    // Pairs a caption with the address of the field that will hold its value text, so the loop
    // below can both create the text and store it in the right field.
    const std::pair<const char*, engine::Ref<engine::Text>*> lines[] = {
        {"Damage", &side->DamageText}, {"Health", &side->HealthText}, {"Mana", &side->ManaText}, {"Mana regen", &side->ManaRegenText}};
    for (size_t i = 0; i < std::size(lines); ++i) {
        // Lines are 34 units apart: 0, -34, -68 and -102. The caption takes 60% of the width and
        // the value 40%, so the two do not overlap.
        const float y = -LINE_H * static_cast<float>(i);
        TextAt(std::string(lines[i].first) + " Label", base, {0.0f, 1.0f}, {0, y}, {pageSize.x * 0.6f, LINE_H}, lines[i].first, SMALL);
        *lines[i].second = TextAt(lines[i].first, base, {1.0f, 1.0f}, {0, y}, {pageSize.x * 0.4f, LINE_H}, "", SMALL);
    }

    GameObject* special = Panel("Special Stats", root, {0.0f, 1.0f}, {pageX, -HEADING_H - 4}, pageSize);
    side->HiddenStatWindow = special;
    GameObject* column = nullptr;
    side->scrlRect = ScrollColumn(special, {0, 0}, pageSize, &column);
    // The three blocks share one scrolling column and are added in the order mythic, set, hidden
    // stats.
    side->MythicStatData = MythicDescriptionUI::Build(column, pageSize.x);
    side->SetStatData = SetDescriptionUI::Build(column, pageSize.x);
    side->HiddenStatData = HiddenStatDisplayListManager::Build(column, pageSize.x);
    // A half opens on its base stats. Both pages occupy the same rectangle, so one of them has to
    // be inactive at a time.
    special->SetActive(false);

    // The lambda keeps a plain pointer to `side`; the button and `side` live under the same root
    // object.
    engine::Button* flip = ButtonAt("Base / Special", root, {0.5f, 0.0f}, {0, GAP}, [side] { side->ToggleStatWindows(); },
                                    {size.x - 2 * GAP, FLIP_H});
    side->ToggleStatWindowButton = flip->gameObject();
    return side;
}

}  // namespace

ItemInspectionWindow ItemInspectionWindow::Build(GameObject* parent, float width, float height) {
    item_slot::Register();
    ItemInspectionWindow w;
    GameObject* root = Panel("Inspection Window", parent, {0.5f, 0.5f}, {0, 0}, {width, height});
    Fill(root, WINDOW_BACK);
    w.root = root;
    auto* buttons = root->AddComponent<InspectionButtons>();
    w.buttons = buttons;
    // Four gaps come off the height: above the tabs, below the tabs, above the bottom buttons and
    // below them. With `areaTop` as the start, `BUTTON_H + 2 * GAP` remains under a page.
    const Vector2 area{width - 2 * GAP, height - TAB_H - BUTTON_H - 4 * GAP};
    const float areaTop = TAB_H + 2 * GAP;

    // Three tabs and four gaps fill the width exactly: GAP + 3 * (tabW + GAP) = width.
    const float tabW = (width - 4 * GAP) / 3.0f;
    for (int i = 0; i < 3; ++i) {
        GameObject* tab = Panel(std::string(kTabNames[i]) + " Tab", root, {0.0f, 1.0f},
                                {GAP + (tabW + GAP) * static_cast<float>(i), -GAP}, {tabW, TAB_H});
        buttons->InspectionWindowTabs.emplace_back(Fill(tab, TAB_BACK));
        // `i` is captured by value, so each tab keeps its own index 0, 1 or 2 after the loop has
        // moved on.
        tab->AddComponent<engine::Button>()->onClick.AddPersistent(buttons, [buttons, i] { buttons->ToggleInspectionWindow(i); });
        Label(tab, kTabNames[i], SMALL);
    }

    GameObject* pictureWindow = Panel("Picture", root, {0.5f, 1.0f}, {0, -areaTop}, area);
    auto* picture = pictureWindow->AddComponent<PictureInspection>();
    // The picture is a square of 80% of the page's shorter side, so it fits in both directions: an
    // area of 1000 by 600 gives 480.
    const float side = std::min(area.x, area.y) * 0.8f;
    GameObject* image = Panel("Image", pictureWindow, {0.5f, 0.5f}, {0, 0}, {side, side});
    picture->ItemImage = Fill(image, Color::white(), false);
    picture->ItemLabel = Label(image, "", FONT * 1.5f);
    w.picture = picture;

    GameObject* descriptionWindow = Panel("Description", root, {0.5f, 1.0f}, {0, -areaTop}, area);
    auto* description = descriptionWindow->AddComponent<DescriptionInspection>();
    GameObject* column = nullptr;
    description->textScroll = ScrollColumn(descriptionWindow, {0, 0}, area, &column);
    description->RarityText = hidden_stat_texts::ColumnLine("Rarity", column, area.x, FONT * 0.8f);
    description->NameOfItem = hidden_stat_texts::ColumnLine("Name", column, area.x, FONT * 1.1f);
    description->DescriptionOfItem = hidden_stat_texts::ColumnLine("Description", column, area.x, FONT * 0.7f);
    w.description = description;

    GameObject* statsWindow = Panel("Stats", root, {0.5f, 1.0f}, {0, -areaTop}, area);
    auto* stats = statsWindow->AddComponent<StatInspection>();
    // Each half's middle lies half a width plus half a gap from the centre. With an area 810 wide
    // and a gap of 10, the halves are 400 wide at -205 and +205, leaving 10 between them.
    const Vector2 sideSize{(area.x - GAP) / 2.0f, area.y};
    stats->CurrentItem = BuildSide("Equipped", statsWindow, {-(sideSize.x + GAP) / 2.0f, 0}, sideSize);
    stats->NewItem = BuildSide("Selected", statsWindow, {(sideSize.x + GAP) / 2.0f, 0}, sideSize);
    w.stats = stats;

    // The order must match `kTabNames`, because a tab opens its page by index.
    buttons->InspectionWindows = {pictureWindow, descriptionWindow, statsWindow};
    // Both buttons get an empty handler here; what a press does has to be attached through the
    // references kept in `buttons`.
    buttons->EquipButton = ButtonAt(InspectionButtons::EQUIP_TEXT, root, {0.0f, 0.0f}, {GAP, GAP}, [] {});
    buttons->EquipText = buttons->EquipButton->gameObject()->GetComponentInChildren<engine::Text>(true);
    buttons->CancelButton = ButtonAt(InspectionButtons::CANCEL_TEXT, root, {1.0f, 0.0f}, {-GAP, GAP}, [] {});
    buttons->CancelText = buttons->CancelButton->gameObject()->GetComponentInChildren<engine::Text>(true);
    // Hidden after all parts are in place, so the caller has to activate `root` to show the
    // window.
    root->SetActive(false);
    return w;
}

}  // namespace game
