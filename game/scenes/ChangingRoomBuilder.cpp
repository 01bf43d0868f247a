/*
 * Builds the changing room as a tree of UI objects under the given panel and fills the manager's
 * fields with the pieces, so the manager can drive them later. BuildChangingRoom calls the helpers
 * in turn; each makes one part and places it with the shared layout constants, and some hand back
 * a second object through an out pointer. Button actions hold the manager or the filter component
 * as a raw pointer, so those must outlive the buttons. Creation order matters: later siblings are
 * drawn over earlier ones, and the equipment cells must exist before the cosmetics panel copies
 * their list.
 */
#include "game/scenes/ChangingRoomBuilder.h"

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/ScrollRect.h"
#include "game/character/BallCosmeticPreviewMovement.h"
#include "game/character/ChangingRoomItemFilters.h"
#include "game/character/ChangingRoomManager.h"
#include "game/character/CosmeticUIManager.h"
#include "game/character/FriendlySpriteLayeringBuilder.h"
#include "game/character/PlayerStatsSetting.h"
#include "game/character/PreviewCartCosmetics.h"
#include "game/core/GameColors.h"
#include "game/core/ScreenPalette.h"
#include "game/items/ui/HiddenStatDescriptionManager.h"
#include "game/items/ui/InspectionButtons.h"
#include "game/items/ui/ItemInspectionWindow.h"
#include "game/items/ui/InventoryUIHolder.h"
#include "game/items/ui/ItemSlotBuilder.h"
#include "game/progression/XPLoadingBarUI.h"
#include "game/scenes/ConsumablesBuilder.h"
#include "game/scenes/XPBarBuilder.h"
#include "game/ui/SceneWidgets.h"

namespace game {

namespace {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The layout is measured in panel units from the top-left corner, and later values follow from
// these. RIGHT_X is 20 + 340 + 20 = 380, where the column beside the figure starts, and SLOTS_Y is
// 100 + 440 + 24 = 564, just under the figure. The widths of 1020 further down are the panel's
// 1060 less a margin on both sides.
constexpr float MARGIN = 20.0f;
constexpr float TOP = 100.0f;
constexpr Vector2 FIGURE_AREA{340.0f, 440.0f};
constexpr float RIGHT_X = MARGIN + FIGURE_AREA.x + MARGIN;
constexpr float ROW_H = 50.0f;
constexpr float SMALL_FONT = 28.0f;
constexpr Vector2 SMALL_BUTTON{200.0f, 52.0f};
// The stat panel's columns: name, value and the change an equip would make.
constexpr float STAT_NAME_W = 200.0f;
constexpr float STAT_VALUE_W = 130.0f;
constexpr float STAT_CHANGE_W = 110.0f;
constexpr float STATS_W = STAT_NAME_W + STAT_VALUE_W + STAT_CHANGE_W;
constexpr float SLOTS_Y = TOP + FIGURE_AREA.y + 24.0f;
constexpr float SLOT_GAP = 8.0f;
// The 44 covers the 40 units that the equipment row adds below its slots, plus a gap of 4. Raise
// both together, or the row runs into the filters.
constexpr float FILTERS_Y = SLOTS_Y + item_slot::SIZE + 44.0f;
constexpr float FILTER_VIEW_H = 150.0f;
// The grid begins 50 + 150 + 12 = 212 units below the filters' top. The inspection window and the
// cosmetic panel both span from FILTERS_Y to the grid's foot, 212 + 370 = 582 units, so they
// follow a change here by themselves.
constexpr float GRID_Y = FILTERS_Y + ROW_H + FILTER_VIEW_H + 12.0f;
constexpr float GRID_H = 370.0f;
// Seven columns need 7 * item_slot::SIZE + 6 * 18 units, which has to fit the 1020-unit view.
constexpr int GRID_COLUMNS = 7;
constexpr float GRID_SPACING = 18.0f;
constexpr Color AREA_BACK{0.12f, 0.14f, 0.22f, 1.0f};
constexpr Color CHANGE_TEXT{1, 1, 1, 1};
/// The 3D look preview sits far from the town's own camera.
constexpr Vector3 PREVIEW_PLACE{0.0f, 1000.0f, 0.0f};
constexpr int PREVIEW_TEXTURE = 512;
// The camera's texture is registered under this id and the picture on the panel names the same id,
// so both ends must use this constant.
constexpr const char* PREVIEW_TEXTURE_ID = "changing-room/look-preview";
/// The cart pieces and seated bodies are drawn at this scale in the room.
constexpr float CART_SCALE = 0.3f;

// Anchors a panel to its parent's top-left corner and flips y, so callers give distances down from
// the top as positive numbers. Code that moves such a panel later through its RectTransform has to
// negate y itself.
GameObject* TopLeft(const std::string& name, GameObject* parent, float x, float y, Vector2 size) {
    return Panel(name, parent, {0.0f, 1.0f}, {x, -y}, size);
}

engine::Text* Words(GameObject* parent, const std::string& name, float x, float y, Vector2 size, const std::string& text,
                    float font = SMALL_FONT) {
    return TextAt(name, parent, {0.0f, 1.0f}, {x, -y}, size, text, font);
}

engine::Button* SmallButton(const std::string& text, GameObject* parent, float x, float y, std::function<void()> action,
                            Vector2 size = SMALL_BUTTON) {
    engine::Button* b = ButtonAt(text, parent, {0.0f, 1.0f}, {x, -y}, std::move(action), size);
    // The button's text sits in a child called Label, and its font size is replaced here. A button
    // without that child, or without a Text on it, is left as it is.
    if (engine::Transform* label = b->transform()->Find("Label"))
        if (auto* t = label->gameObject()->GetComponent<engine::Text>()) t->SetFontSize(SMALL_FONT);
    return b;
}

// The stat panel: a row per stat with its name, value and the change an equip would make.
PlayerStatsSetting* BuildStats(GameObject* parent) {
    GameObject* root = TopLeft("Stat Panel", parent, RIGHT_X, TOP, {STATS_W, 4 * ROW_H});
    auto* pss = root->AddComponent<PlayerStatsSetting>();
    // The four arrays run in step: index i picks one stat's label, value, change and row. The last
    // three hold pointers to the component's own fields, so the loop assigns straight into pss. A
    // new stat needs an entry at the same index in each, a higher loop bound and a taller panel.
    const char* names[] = {"Attack", "Health", "Mana", "Mana Regen"};
    engine::Ref<engine::Text>* values[] = {&pss->AttackText, &pss->HealthText, &pss->ManaText, &pss->ManaRegenText};
    engine::Ref<engine::Text>* changes[] = {&pss->AttackChangeText, &pss->HealthChangeText, &pss->ManaChangeText, &pss->ManaRegenChangeText};
    engine::Ref<engine::RectTransform>* rows[] = {&pss->AttackTransform, &pss->HealthTransform, &pss->ManaTransform, &pss->ManaRegenTransform};
    for (int i = 0; i < 4; ++i) {
        GameObject* row = TopLeft(names[i], root, 0, ROW_H * static_cast<float>(i), {STATS_W, ROW_H});
        *rows[i] = RectOf(row);
        Words(row, "Name", 0, 0, {STAT_NAME_W, ROW_H}, names[i]);
        *values[i] = Words(row, "Value", STAT_NAME_W, 0, {STAT_VALUE_W, ROW_H}, "0");
        engine::Text* change = Words(row, "Change", STAT_NAME_W + STAT_VALUE_W, 0, {STAT_CHANGE_W, ROW_H}, "");
        change->SetColor(CHANGE_TEXT);
        *changes[i] = change;
    }
    return pss;
}

// The 3D look preview: an orbiting, spinning ball before a camera drawing into a texture, and the
// cart-only cart picture shown instead of it.
BallCosmeticPreviewMovement* BuildLookPreview(GameObject* pictureParent, GameObject** picture) {
    // This root has no parent: it belongs to the 3D world and not to the panel, so the layout and
    // scale of the UI do not touch it. The render texture carries its picture over to the panel.
    GameObject* world = GameObject::Create("Look Preview Scene");
    world->transform()->SetPosition(PREVIEW_PLACE);
    auto* preview = world->AddComponent<BallCosmeticPreviewMovement>();
    GameObject* center = GameObject::Create("Center", world);
    preview->center = center->transform();
    GameObject* ball = engine::CreatePrimitive(engine::PrimitiveType::Sphere, Color::white(), world);
    ball->SetName("Ball");
    ball->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    ball->transform()->SetLocalScale(Vector3::one() * 0.9f);
    preview->ball = ball->transform();
    preview->ms = ball->GetComponent<engine::MeshRenderer>();
    // A child of the ball, so the trail starts wherever the ball is on its orbit. A point of the
    // trail lasts 0.6 seconds, and the width narrows from 0.5 to nothing.
    GameObject* trailObj = GameObject::Create("Trail", ball);
    auto* trail = trailObj->AddComponent<engine::TrailRenderer>();
    trail->time = 0.6f;
    trail->startWidth = 0.5f;
    trail->endWidth = 0.0f;
    trail->SetSharedMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Unlit")));
    preview->tr = trail;
    GameObject* camObj = GameObject::Create("Preview Camera", world);
    camObj->transform()->SetLocalPosition({0.0f, 1.2f, -2.8f});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->clearFlags = engine::CameraClearFlags::SolidColor;
    // The same colour as the figure area's fill, so the 340-unit square shows no edge against the
    // 440-unit-high area behind it.
    cam->backgroundColor = AREA_BACK;
    auto texture = std::make_shared<engine::RenderTexture>(PREVIEW_TEXTURE, PREVIEW_TEXTURE);
    // With a target texture set, the camera draws there and not to the screen. The same texture
    // object then goes to the library, where the picture finds it by id.
    cam->targetTexture = texture;
    engine::TextureLibrary::Register(PREVIEW_TEXTURE_ID, texture);
    // Targets the centre of the orbit and not the ball, so the ball is seen moving within the
    // picture.
    camObj->AddComponent<BallCosmeticCameraFollow>()->target = center->transform();
    GameObject* sun = GameObject::Create("Preview Light", world);
    sun->transform()->SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<engine::Light>();

    // Square, as the texture is: a stretched picture would draw the ball as an egg.
    GameObject* shown = Panel("Look Preview", pictureParent, {0.5f, 0.5f}, {0, 0}, {FIGURE_AREA.x, FIGURE_AREA.x});
    auto* raw = shown->AddComponent<engine::RawImage>();
    raw->textureId = PREVIEW_TEXTURE_ID;
    raw->textureWidth = raw->textureHeight = PREVIEW_TEXTURE;
    raw->raycastTarget = false;
    GameObject* cartRoot = Panel("Cart Preview", shown, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Comes to 0.3 * 1.25 = 0.375, a quarter larger than the room's own cart.
    cartRoot->transform()->SetLocalScale(Vector3::one() * (CART_SCALE * 1.25f));
    auto* cart = cartRoot->AddComponent<PreviewCartCosmetics>();
    cart->isPreview = true;
    cart->CartObjectSpawnPosition = cartRoot;
    preview->cartCosmetics = cart;
    // Starts hidden, and the cart picture under it is hidden with it. The caller receives the
    // object through `picture`, to switch it on when a look is to be shown.
    shown->SetActive(false);
    *picture = shown;
    return preview;
}

// The room's own cart with the player seated in it.
PreviewCartCosmetics* BuildCart(GameObject* parent) {
    // Fills the space right of the cosmetics buttons, which end at 580: it starts at 380 + 230 =
    // 610. Its top is at 100 + 200 + 110 = 410 and its foot at 560, just above the slots at 564.
    GameObject* area = TopLeft("Cart", parent, RIGHT_X + 230, TOP + 4 * ROW_H + 110, {420, 150});
    GameObject* root = Panel("Cart Picture", area, {0.5f, 0.5f}, {0, 0}, {0, 0});
    root->transform()->SetLocalScale(Vector3::one() * CART_SCALE);
    auto* cart = root->AddComponent<PreviewCartCosmetics>();
    // Made before the seated bodies, so the cart pieces come earlier among the siblings and are
    // drawn behind the player.
    cart->CartObjectSpawnPosition = Panel("Pieces", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
    for (int k = 0; k < PreviewCartCosmetics::SEATED_BODIES; ++k) {
        // Every body is built and stored at its seat's index, even those hidden below, so each of
        // the SEATED_BODIES places in cartCaddieFsl is filled.
        FriendlySpriteLayering* body = FriendlySpriteLayeringBuilder::Build(root, "Seated " + std::to_string(k));
        cart->cartCaddieFsl[static_cast<size_t>(k)] = body;
        // The room seats the player alone.
        if (k > 0) body->gameObject()->SetActive(false);
    }
    return cart;
}

// Makes a row of tabs and, below it, a scrolling view for the filter buttons. A tab passes only
// its index to ChangeFilterList, so the order of the tab names has to match the lists from
// StandardLists. The panel goes out through `panelOut` so that the room can show or hide the whole
// part.
ChangingRoomItemFilters* BuildFilters(GameObject* parent, GameObject** panelOut) {
    GameObject* panel = TopLeft("Filters", parent, MARGIN, FILTERS_Y, {1020, ROW_H + FILTER_VIEW_H});
    auto* filters = panel->AddComponent<ChangingRoomItemFilters>();
    const char* tabs[] = {"Types", "Rarities", "Courses"};
    for (int i = 0; i < 3; ++i)
        SmallButton(tabs[i], panel, 340.0f * static_cast<float>(i), 0, [filters, i] { filters->ChangeFilterList(i); }, {330, ROW_H - 6});
    GameObject* view = TopLeft("Filter View", panel, 0, ROW_H, {1020, FILTER_VIEW_H});
    view->AddComponent<engine::RectMask2D>();
    Fill(view, AREA_BACK);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = TopLeft("Buttons", view, 0, 0, {1020, FILTER_VIEW_H});
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    // Four columns take 4 * 240 + 3 * 12 = 996 of the 1020 units. Two rows take 60 + 10 + 60 = 130
    // of the view's 150, so the top 10 units of a third row peek out and hint that the list
    // scrolls.
    grid->cellSize = {240, 60};
    grid->spacing = {12, 10};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    // Sets the content's height from the rows of the grid. Without it the content would stay as
    // high as the view, and rows beyond that could not be scrolled to.
    auto* fitter = content->AddComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = RectOf(content);
    scroll->viewport = RectOf(view);
    filters->ItemFilters = ChangingRoomItemFilters::StandardLists();
    filters->FilterParent = content;
    filters->FiltlerPrefab = &FilterDataHolder::MakeButton;
    filters->FilterScroll = scroll;
    *panelOut = panel;
    return filters;
}

// Serves both the inventory and the cosmetic grid, which differ in name, parent and cell template.
// The position is counted from the room's root, so a caller with another parent has to move the
// result.
engine::RecyclingScrollList* BuildGrid(const std::string& name, GameObject* parent, const std::string& cellTemplate) {
    GameObject* view = TopLeft(name, parent, MARGIN, GRID_Y, {1020, GRID_H});
    Fill(view, AREA_BACK);
    view->AddComponent<engine::RectMask2D>();
    auto* grid = view->AddComponent<engine::RecyclingScrollList>();
    grid->horizontal = false;
    GameObject* content = TopLeft("Content", view, 0, 0, {1020, GRID_H});
    grid->content = RectOf(content);
    grid->viewport = RectOf(view);
    grid->columnCount = GRID_COLUMNS;
    grid->cellSize = {item_slot::SIZE, item_slot::SIZE};
    grid->spacing = {GRID_SPACING, GRID_SPACING};
    grid->paddingTop = GRID_SPACING;
    grid->cellTemplate = cellTemplate;
    return grid;
}

void BuildInspection(GameObject* parent, ChangingRoomManager* room) {
    const Vector2 size{1020, GRID_Y + GRID_H - FILTERS_Y};
    room->inspectionWindow = ItemInspectionWindow::Build(parent, size.x, size.y);
    GameObject* panel = room->inspectionWindow.root;
    engine::RectTransform* rect = RectOf(panel);
    // Re-anchors the finished window to the top-left corner, so that it lies exactly over the
    // filters and the inventory grid.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({MARGIN, -FILTERS_Y});
    ChangingRoomInspection& in = room->inspection;
    in.panel = panel;
    // These are the same objects that the window's button component holds, so a change made
    // through the room's inspection record shows in the window too.
    in.mainButton = room->inspectionWindow.buttons->EquipButton;
    in.mainButtonText = room->inspectionWindow.buttons->EquipText;
    in.backButton = room->inspectionWindow.buttons->CancelButton;
    // The lock and a weapon's abilities sit with the picture.
    GameObject* pictureTab = room->inspectionWindow.buttons->InspectionWindows[InspectionButtons::PICTURE_WINDOW].get();
    GameObject* lock = TopLeft("Lock", pictureTab, 0, 0, {200, ROW_H});
    room->lockImage = Fill(lock, Color::white());
    Label(lock, "Unlocked", SMALL_FONT)->SetColor(palette::DARK_TEXT);
    // The button shares its object with the filled image, so the whole 200 by 50 plate takes the
    // press, not only the word on it.
    lock->AddComponent<engine::Button>()->onClick.AddPersistent([room] { room->ToggleLockedAtItemLock(); });
    lock->SetActive(false);
    GameObject* abilities = TopLeft("Abilities", pictureTab, 620, 0, {376, 5 * 40.0f});
    auto* list = abilities->AddComponent<ChangingRoomAbilityDisplay>();
    // All five rows are made at once, empty and hidden, and listed from top to bottom. At 40 units
    // each they fill the panel's 200, so a sixth row needs the height raised as well as the bound.
    for (int i = 0; i < 5; ++i) {
        engine::Text* row = Words(abilities, "Ability " + std::to_string(i + 1), 0, 40.0f * static_cast<float>(i), {376, 40}, "");
        row->gameObject()->SetActive(false);
        list->AbilityUIList.emplace_back(row);
    }
    abilities->SetActive(false);
    room->WeaponAbilitiesPanel = list;
    panel->SetActive(false);
}

/// The full hidden-stat list over the stat panel, opened from the stat panel's free corner.
void BuildHiddenStats(GameObject* root, ChangingRoomManager* room) {
    // Beside the stats and their change column, clear of the cart below; made before the list,
    // which covers it while it shows, and the list's Back closes it.
    SmallButton("Hidden stats", root, RIGHT_X + STATS_W + 10, TOP, [room] { room->ToggleStatPage(true); });
    HiddenStatDescriptionManager* list = HiddenStatDescriptionManager::Build(root, {640, FIGURE_AREA.y});
    engine::RectTransform* rect = RectOf(list->gameObject());
    // Placed over the stat panel, from 380 to 1020 across and from 100 to 540 down, the same
    // height as the figure beside it.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({RIGHT_X, -TOP});
    Fill(list->gameObject(), palette::PANEL);
    // Sits in the list's lower right corner: 640 - 200 = 440 across and 440 - 52 = 388 down. As a
    // child of the list it disappears together with it.
    SmallButton("Back", list->gameObject(), 640 - SMALL_BUTTON.x, FIGURE_AREA.y - SMALL_BUTTON.y, [room] { room->ToggleStatPage(false); });
    room->hiddenStatManager = list;
    room->HiddenStatPanelComingSoon = list->gameObject();
    list->gameObject()->SetActive(false);
}

}  // namespace

// Puts the room on a full-size child of `panel`, so the panel's own title and close button stay
// separate. The consumable dialogs go on the panel's parent instead, so `panel` must already have
// one. The returned manager is a component of that child and lives as long as it does.
ChangingRoomManager* BuildChangingRoom(GameObject* panel) {
    // The scroll lists refer to their cells by template name, so the templates are registered
    // before any list is made that could ask for one.
    item_slot::Register();
    CosmeticUIHolder::RegisterTemplate();
    GameObject* root = FullPanel("Changing Room Content", panel);
    auto* room = root->AddComponent<ChangingRoomManager>();
    room->gp = root->AddComponent<engine::CanvasGroup>();

    // The figure, with the look preview over it.
    GameObject* figureArea = TopLeft("Figure", root, MARGIN, TOP, FIGURE_AREA);
    Fill(figureArea, AREA_BACK, false);
    room->fsl = FriendlySpriteLayeringBuilder::Build(figureArea, "Player Figure");
    GameObject* picture = nullptr;
    // Built after the figure and in the same area, so the picture covers the figure once it is
    // switched on.
    room->ballCosmeticPreview = BuildLookPreview(figureArea, &picture);
    room->ballCosmeticRenderTexture = picture;

    room->pss = BuildStats(root);
    room->StatPanel = room->pss->gameObject();
    // The bar's x is counted from the panel's middle, unlike the positions around it: a centre at
    // 380 + 320 = 700 from the left becomes 700 - 530 = 170. The y of -304 leaves 4 units below
    // the four stat rows.
    room->XPLoadingAnimation = xp_bar::Build(root, {RIGHT_X + 320 - CHANGING_ROOM_PANEL_SIZE.x / 2.0f, -(TOP + 4 * ROW_H + 4)}, 620, SMALL_FONT);
    room->cartCosmetics = BuildCart(root);

    // The cosmetics controls, under the level bar.
    const float controlsY = TOP + 4 * ROW_H + 80;
    // The controls share places: this button and Save Looks both sit 380 down, Customise and
    // Revert both 440 down. One of each pair has to be hidden while the other shows, or they
    // overlap.
    engine::Button* toggle = SmallButton(ChangingRoomManager::COSMETICS_OFF_TEXT, root, RIGHT_X, controlsY, [room] { room->ToggleShowCosmetics(); });
    room->ToggleCosmeticsButton = toggle->gameObject();
    room->ToggleButtonImage = toggle->gameObject()->GetComponent<engine::Image>();
    room->ToggleButtonText = toggle->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
    room->CustomizeComseticsButton = SmallButton("Customise", root, RIGHT_X, controlsY + 60, [room] { room->ToggleCosmetics(true); })->gameObject();
    room->SaveCosmeticsButton = SmallButton("Save Looks", root, RIGHT_X, controlsY, [room] { room->SaveCosmetics(); })->gameObject();
    room->RevertCosmeticssButton = SmallButton("Revert", root, RIGHT_X, controlsY + 60, [room] { room->ToggleCosmetics(false); })->gameObject();
    room->RandomizeCosmeticsButton = SmallButton("Random", root, RIGHT_X, controlsY + 120, [room] { room->RandomizeCosmetics(); })->gameObject();

    // The eight slots in slot order: the cells find their ring and necklace places by position.
    GameObject* equips = TopLeft("Equipment", root, MARGIN, SLOTS_Y, {8 * item_slot::SIZE + 7 * SLOT_GAP, item_slot::SIZE + 40});
    room->EquipsPanel = equips;
    for (int i = 0; i < ChangingRoomManager::SLOT_COUNT; ++i) {
        GameObject* cell = item_slot::MakeEquipmentCell(equips);
        auto* rect = RectOf(cell);
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        rect->SetAnchoredPosition({(item_slot::SIZE + SLOT_GAP) * static_cast<float>(i), 0});
        // The position in this list is the slot number, so cells have to be added in slot order.
        room->equipmentUIList.emplace_back(cell->GetComponent<InventoryUIHolder>());
    }

    GameObject* filterPanel = nullptr;
    room->itemFilter = BuildFilters(root, &filterPanel);
    room->FilterPanel = filterPanel;
    engine::RecyclingScrollList* grid = BuildGrid("Inventory", root, item_slot::INVENTORY_CELL_TEMPLATE);
    room->_recyclableScrollRect = grid;
    room->InventoryScroll = grid->gameObject();

    // The cosmetic grid takes the filters' and the inventory's place in the cosmetics mode.
    GameObject* looks = TopLeft("Cosmetics", root, 0, FILTERS_Y, {CHANGING_ROOM_PANEL_SIZE.x, GRID_Y + GRID_H - FILTERS_Y});
    auto* cosmetics = looks->AddComponent<CosmeticUIManager>();
    cosmetics->ClickOnItemText = Words(looks, "Hint", MARGIN, 0, {1020, ROW_H * 2}, "Press Customise under a slot to see its looks")->gameObject();
    engine::RecyclingScrollList* lookGrid = BuildGrid("Look Grid", looks, CosmeticUIHolder::TEMPLATE);
    // BuildGrid counted its position from the room's root, but this parent itself starts at
    // FILTERS_Y. Counting from there gives 212 units down, the very spot of the inventory grid.
    RectOf(lookGrid->gameObject())->SetAnchoredPosition({MARGIN, -(GRID_Y - FILTERS_Y)});
    cosmetics->cosmeticScrollRect = lookGrid;
    // The cosmetics panel gets the same holders in the same order, so an index means the same slot
    // in both lists. This has to follow the loop that fills equipmentUIList.
    for (auto& slot : room->equipmentUIList) cosmetics->CosmeticUIList.push_back(slot);
    room->CosmeticPanelManager = cosmetics;
    looks->SetActive(false);

    // These two come after the stats, the cart and the grids, so that they are drawn over them
    // when shown.
    BuildHiddenStats(root, room);
    BuildInspection(root, room);
    // Over the whole screen, not only the room's panel.
    consumable_dialogs::Build(panel->parent(), room);
    return room;
}

}  // namespace game
