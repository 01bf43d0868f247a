/*
 * Puts the pro shop on an existing building screen and returns its manager. BuildProShop stacks
 * tabs, wallet, filters and a list area on the screen's "Panel"; the recycled item grid and the
 * trade list share that area. Pop-ups are built on the screen through PopUpBox, each with its own
 * sorting layer, so a confirmation lies above the pop-up it was opened from. MakeActionPanel
 * supplies the same panel to the upgrade, reforge and trade lists. The manager comes after most
 * parts, and the buttons that call it are wired once it exists.
 */
#include "game/scenes/ProShopBuilder.h"

#include <array>
#include <string>

#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/character/ChangingRoomItemFilters.h"
#include "game/character/FriendlySpriteLayeringBuilder.h"
#include "game/core/HelperFunctions.h"
#include "game/core/ScreenPalette.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/InventoryUIHolderDynamicScroll.h"
#include "game/items/ui/ItemDescriptionPanelFiller.h"
#include "game/items/ui/ItemSlotBuilder.h"
#include "game/shops/ProShopItemInventoryHolder.h"
#include "game/shops/ProShopManager.h"
#include "game/shops/ProShopRareItemWarning.h"
#include "game/shops/ProShopReforgeItemPopUp.h"
#include "game/shops/ProShopSingleScrapPopUp.h"
#include "game/shops/ProShopTradeObject.h"
#include "game/shops/ProShopTradeRewardUI.h"
#include "game/shops/ProShopTradeTabManager.h"
#include "game/shops/ProShopTradeUpgradeReforgeMoreInfoPanel.h"
#include "game/shops/ProShopTradeUpgradeReforgePanel.h"
#include "game/shops/ProShopUpgradeComparisionUI.h"
#include "game/shops/ProShopUpgradeItemPopUp.h"
#include "game/shops/StatNumberUI.h"
#include "game/ui/SceneWidgets.h"

namespace game {

namespace {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

// The key that ties the two ends together: BuildProShop registers MakeCell under it, and the grid
// asks for its cells by it.
constexpr const char* CELL_TEMPLATE = "ProShopCell";
constexpr Vector2 PANEL_SIZE{1040, 1780};
constexpr float MARGIN = 20.0f;
constexpr float INNER_W = PANEL_SIZE.x - 2 * MARGIN;
constexpr float TABS_Y = 110.0f;
constexpr float WALLET_Y = 210.0f;
constexpr float WALLET_H = 150.0f;
// The blocks are stacked by their distance from the panel's top: the wallet takes 210 to 360, the
// filters start at 370, and the grid follows at 370 + 60 + 150 + 10 = 590. A change to one height
// moves what lies below it.
constexpr float FILTERS_Y = WALLET_Y + WALLET_H + 10.0f;
constexpr float FILTER_ROW_H = 60.0f;
constexpr float FILTER_VIEW_H = 150.0f;
constexpr float GRID_Y = FILTERS_Y + FILTER_ROW_H + FILTER_VIEW_H + 10.0f;
constexpr float BOTTOM_ROW = 2 * GAP + BUTTON_H;
// The grid gets what is left between its top and the scrap buttons. Those buttons end BOTTOM_ROW +
// BUTTON_H above the panel's bottom, and a further 2 * GAP separates them from the grid.
constexpr float GRID_H = PANEL_SIZE.y - GRID_Y - BOTTOM_ROW - BUTTON_H - 2 * GAP;
// Seven slots and six spacings of 16 have to fit in INNER_W, which is 1000: (1000 - 96) / 7 is
// about 129, the widest a slot may be.
constexpr int GRID_COLUMNS = 7;
constexpr float GRID_SPACING = 16.0f;
constexpr float SMALL_FONT = 26.0f;
constexpr Vector2 ACTION_PANEL{960, 200};
/// The more-information view covers the panel left of its buttons.
constexpr float MORE_INFO_W = 780.0f;
/// The body drawing is made at the changing room's size; the shop shows it small.
constexpr float FIGURE_SCALE = 0.32f;
constexpr float PRICE_CELL = 96.0f;
/// Enough price cells for the longest material list of any price, plus gold.
constexpr int PRICE_CELLS = 5;
constexpr int HIDDEN_STAT_ROWS = 6;
constexpr Vector2 POP_UP{1000, 1500};
constexpr Vector2 SMALL_BOX{760, 420};
/// Sorting orders of the shop's pop-ups over the town canvas, below the items-gained pop-up.
constexpr int POP_UP_LAYER = 10;
// One above POP_UP_LAYER, so a question asked from within an open pop-up is drawn over it and gets
// the touches first.
constexpr int CONFIRM_LAYER = 11;
constexpr Color MORE_INFO_BACK{0.06f, 0.07f, 0.1f, 1.0f};
constexpr Color BOX_BACK{0.08f, 0.09f, 0.14f, 1.0f};
constexpr Color SHORT_COLOR{0.85f, 0.1f, 0.1f, 0.55f};
// The position of a name is the tab index that its button passes to SetUIScreenButton, so the
// order has to match what the manager expects.
constexpr const char* TAB_NAMES[ProShopManager::TAB_COUNT] = {"Scrap", "Upgrade", "Trade", "Reforge"};
/// The action icons: the four build paths, prestige, rarity, trade.
constexpr PictureMark ACTION_ICONS[] = {PictureMark::HEALTH_PATH, PictureMark::ATTACK_PATH, PictureMark::MANA_PATH, PictureMark::EQUAL_PATH,
                                        PictureMark::PRESTIGE,    PictureMark::RARITY_STEP, PictureMark::TRADE};

// Lets positions be given as distances right and down from the parent's top left corner. Anchored
// positions grow upwards, hence the sign: a y of 210 becomes -210.
GameObject* TopLeft(const std::string& name, GameObject* parent, float x, float y, Vector2 size) {
    return Panel(name, parent, {0.0f, 1.0f}, {x, -y}, size);
}

/// The wallet line: redrawn when the gold changes.
class ProShopWalletText : public engine::Component {
public:
    engine::Ref<engine::Text> goldText;

protected:
    // Brings the line up to date in the moment the wallet is shown, without waiting for the next
    // Update.
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh() {
        const int64_t gold = PlayerInventoryManager::Instance()->GetGold();
        // While there is no text, the amount is not remembered. A refresh that comes before
        // goldText is assigned therefore costs nothing, and a later one still writes the line. The
        // start value of -1 makes sure that 0 gold is written too.
        if (gold == shown_ || !goldText) return;
        shown_ = gold;
        goldText->SetText("Gold: " + HelperFunctions::FormatNumber(gold));
    }
    int64_t shown_ = -1;
};

// The grid's cell template. The grid reuses its cells for different items, so a cell is made
// without any item, and its scrap mark starts hidden.
GameObject* MakeCell(GameObject* parent) {
    GameObject* root = GameObject::CreateWith<engine::RectTransform>("Pro Shop Cell", parent);
    RectOf(root)->SetSizeDelta({item_slot::SIZE, item_slot::SIZE});
    auto* cell = root->AddComponent<ProShopItemInventoryHolder>();
    // Lets the cell be faded or made untouchable as a whole, without going through its separate
    // graphics.
    cell->cg = root->AddComponent<engine::CanvasGroup>();
    item_slot::Fill(*cell);
    GameObject* check = Panel("Scrap Mark", root, {1.0f, 1.0f}, {-4, -4}, {40, 40});
    MarkPicture(check, PictureMark::SCRAP);
    check->SetActive(false);
    cell->scrapCheckMark = check;
    return root;
}

// The cell starts hidden, so a price with two materials shows two cells and not five.
// BuildRewardList uses the same cell and switches it on itself. It is placed at the parent's left
// edge; the caller or a layout group moves it from there.
ProShopTradeRewardUI* MakePriceCell(GameObject* parent, const std::string& name) {
    GameObject* root = Panel(name, parent, {0.0f, 0.5f}, {0, 0}, {PRICE_CELL, PRICE_CELL});
    auto* cell = root->AddComponent<ProShopTradeRewardUI>();
    item_slot::Fill(*cell);
    if (cell->Item) {
        cell->ImageTransform = cell->Item->rectTransform();
    }
    cell->ImageParentTransform = RectOf(root);
    // Made after the slot's own parts, so the red tint lies over the picture; it is half
    // transparent and leaves the item recognisable.
    GameObject* mark = FullPanel("Not Enough", root);
    Fill(mark, SHORT_COLOR, false);
    mark->SetActive(false);
    cell->NotEnoughMaterialImage = mark;
    root->SetActive(false);
    return cell;
}

// One line of a comparison: total, change and arrow. With a caption, the caption takes the first
// 130 and the total the next 120. An empty caption leaves the total 300 from the left edge, room
// for a text that names its stat itself.
ProShopUpgradeReforgeStatChange* StatRow(GameObject* parent, const std::string& name, float y, const std::string& caption) {
    GameObject* row = TopLeft(name, parent, 10, y, {440, 40});
    auto* change = row->AddComponent<ProShopUpgradeReforgeStatChange>();
    if (!caption.empty()) TextAt("Caption", row, {0.0f, 0.5f}, {0, 0}, {130, 40}, caption, SMALL_FONT);
    const float totalX = caption.empty() ? 0.0f : 130.0f;
    change->totalStats = TextAt("Total", row, {0.0f, 0.5f}, {totalX, 0}, {caption.empty() ? 300.0f : 120.0f, 40}, "", SMALL_FONT);
    change->changeStats = TextAt("Change", row, {1.0f, 0.5f}, {-50, 0}, {100, 40}, "", SMALL_FONT);
    GameObject* arrow = Panel("Arrow", row, {1.0f, 0.5f}, {-4, 0}, {36, 36});
    change->statChangeImg = Fill(arrow, Color::white(), false);
    change->statChangeIndicator = arrow->AddComponent<AtAGlanceAnimation>();
    change->statChangeIndicator->srcImg = change->statChangeImg;
    // Hidden until there is a change to show, so unused lines leave no stray arrow or number.
    row->SetActive(false);
    return change;
}

ProShopUpgradeComparisionUI* BuildComparison(GameObject* parent) {
    GameObject* root = TopLeft("Comparison", parent, 0, 0, {460, ACTION_PANEL.y});
    auto* comparison = root->AddComponent<ProShopUpgradeComparisionUI>();
    auto* numbers = root->AddComponent<StatNumberUI>();
    comparison->statChangeUI = numbers;
    // The rising picture has to stay first and the falling one second, since the list carries no
    // other hint of which is which.
    numbers->statChangeIndicators = {ItemPictures::ForMark(PictureMark::RISE), ItemPictures::ForMark(PictureMark::FALL)};
    // The base and hidden stats cover the same area and are kept as two objects, so the comparison
    // can switch between them by showing one and hiding the other.
    GameObject* base = TopLeft("Base Stats", root, 0, 0, {460, ACTION_PANEL.y});
    numbers->DamageStatUI = StatRow(base, "Damage", 10, "Damage");
    numbers->HealthStatUI = StatRow(base, "Health", 55, "Health");
    numbers->ManaStatUI = StatRow(base, "Mana", 100, "Mana");
    numbers->ManaRegenUI = StatRow(base, "Mana Regen", 145, "Regen");
    GameObject* hidden = TopLeft("Hidden Stats", root, 0, 0, {460, ACTION_PANEL.y});
    // Rows are 40 high but just 31 apart, so that six fit: the last starts at 4 + 5 * 31 = 159 and
    // ends at 199, inside the panel's 200.
    for (int i = 0; i < HIDDEN_STAT_ROWS; ++i)
        numbers->HiddenStatChanges.emplace_back(StatRow(hidden, "Hidden " + std::to_string(i), 4.0f + 31.0f * static_cast<float>(i), ""));
    comparison->baseStatsObj = base;
    comparison->hiddenStatsObj = hidden;
    return comparison;
}

ProShopTradeRewardListUI* BuildRewardList(GameObject* parent) {
    GameObject* root = TopLeft("Rewards", parent, 0, 0, {MORE_INFO_W, ACTION_PANEL.y});
    auto* list = root->AddComponent<ProShopTradeRewardListUI>();
    list->RewardDescription = TextAt("Description", root, {0.0f, 1.0f}, {10, -6}, {MORE_INFO_W - 20, 50}, "", SMALL_FONT);
    GameObject* frame = TopLeft("Reward List", root, 10, 60, {MORE_INFO_W - 20, 130});
    Fill(frame, palette::LIST_BACK, false);
    frame->AddComponent<engine::RectMask2D>();
    auto* scroll = frame->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    GameObject* content = TopLeft("Content", frame, 0, 0, {MORE_INFO_W - 20, 130});
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = GAP;
    // Without this and the next setting, the layout group would hand spare room to the rewards and
    // spread them out instead of lining them up from the left.
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    row->padding.left = static_cast<int>(GAP);
    row->padding.top = static_cast<int>(GAP);
    content->AddComponent<engine::ContentSizeFitter>()->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = RectOf(content);
    scroll->viewport = RectOf(frame);
    list->content = RectOf(content);
    list->scrollView = scroll;
    list->RewardListObject = frame;
    // Reward cells are made on demand, as the number of rewards varies. MakePriceCell returns a
    // hidden cell, so it has to be switched on here.
    list->rewardCellFactory = [](GameObject* parent) {
        ProShopTradeRewardUI* cell = MakePriceCell(parent, "Reward");
        cell->gameObject()->SetActive(true);
        return cell;
    };
    return list;
}

/// One action panel: the resulting item, label, icon, price cells, the buy button and the
/// more-information view below.
ProShopTradeUpgradeReforgePanel* MakeActionPanel(GameObject* parent) {
    GameObject* root = Panel("Action Panel", parent, {0.5f, 1.0f}, {0, 0}, ACTION_PANEL);
    Fill(root, palette::INSET, false);
    // Both columns that hold action panels take their children's size from the layout element;
    // without it they would have no height to stack the panels by.
    auto* layoutSize = root->AddComponent<engine::LayoutElement>();
    layoutSize->preferredWidth = ACTION_PANEL.x;
    layoutSize->preferredHeight = ACTION_PANEL.y;
    auto* panel = root->AddComponent<ProShopTradeUpgradeReforgePanel>();
    GameObject* picture = TopLeft("Item", root, 16, 20, {item_slot::SIZE, item_slot::SIZE});
    auto* holder = picture->AddComponent<ProShopTradeUpgradeReforgeItemHolder>();
    item_slot::Fill(*holder);
    panel->itemReference = holder;
    panel->selectionText = TextAt("Action", root, {0.0f, 1.0f}, {150, -20}, {170, 90}, "", SMALL_FONT);
    GameObject* icon = TopLeft("Action Icon", root, 200, 115, {60, 60});
    panel->panelActionIcon = Fill(icon, Color::white(), false);
    panel->panelActionIcon->preserveAspect = true;
    // The pictures are added in the order of ACTION_ICONS, so a list position stands for an
    // action: 0 to 3 for the build paths, 4 prestige, 5 rarity, 6 trade. Inserting one in the
    // middle shifts those after it.
    for (PictureMark mark : ACTION_ICONS) panel->panelActionIcons.push_back(ItemPictures::ForMark(mark));
    GameObject* prices = TopLeft("Price", root, 330, 40, {PRICE_CELLS * (PRICE_CELL + 8), PRICE_CELL});
    for (int i = 0; i < PRICE_CELLS; ++i) {
        ProShopTradeRewardUI* cell = MakePriceCell(prices, "Price " + std::to_string(i));
        // MakePriceCell puts its cells at the left edge, so they are spread out here in steps of
        // 96 + 8 = 104: the third cell lies at 208.
        RectOf(cell->gameObject())->SetAnchoredPosition({static_cast<float>(i) * (PRICE_CELL + 8), 0});
        panel->PriceItemImages.emplace_back(cell);
    }
    // The view lies over the picture and prices; the buttons stay above it.
    GameObject* info = TopLeft("More Info", root, 0, 0, {MORE_INFO_W, ACTION_PANEL.y});
    // The background is opaque and hides the picture and prices beneath. The view ends at 780,
    // while the buttons start at 960 - 16 - 150 = 794, so they stay clear and the view can be
    // closed again with "Info".
    Fill(info, MORE_INFO_BACK, true);
    auto* view = info->AddComponent<engine::CanvasGroup>();
    // Two fields differ just in their first letter: MoreInfoPanel is the canvas group of the view,
    // moreInfoPanel the component that fills it.
    panel->MoreInfoPanel = view;
    auto* more = info->AddComponent<ProShopTradeUpgradeReforgeMoreInfoPanel>();
    // The comparison and the reward list occupy the same place in the view, so one of them is
    // meant to be shown at a time.
    more->comparisionUI = BuildComparison(info);
    more->tradeUI = BuildRewardList(info);
    panel->moreInfoPanel = more;
    // Has no action of its own here, because the panel serves upgrades, reforges and trades alike;
    // the button is handed over through PurchaseButton.
    panel->PurchaseButton = ButtonAt("Buy", root, {1.0f, 1.0f}, {-16, -20}, [] {}, {150, 80});
    ButtonAt("Info", root, {1.0f, 1.0f}, {-16, -110}, [panel] { panel->ToggleMoreInfoUI(); }, {150, 70});
    root->SetActive(false);
    return panel;
}

/// A scrolling column of action panels inside a modal pop-up.
GameObject* PanelColumn(GameObject* box, float top, float height, engine::ScrollRect** scrollOut) {
    // The column is POP_UP.x - 2 * MARGIN = 960 wide, exactly the width of an action panel, so
    // changing one of these sizes means changing the other. The content starts with no height and
    // grows with the panels put in it.
    GameObject* view = Panel("Choices", box, {0.5f, 1.0f}, {0, -top}, {POP_UP.x - 2 * MARGIN, height});
    Fill(view, palette::LIST_BACK);
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    GameObject* content = Panel("Content", view, {0.5f, 1.0f}, {0, 0}, {POP_UP.x - 2 * MARGIN, 0});
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = GAP;
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    column->childAlignment = engine::TextAnchor::UpperCenter;
    column->padding.top = static_cast<int>(GAP);
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = RectOf(content);
    scroll->viewport = RectOf(view);
    *scrollOut = scroll;
    return content;
}

// Returns the cover, which is the object to show and hide, and gives the box through `boxOut` for
// the caller's own widgets. `boxOut` is written without a check, so it must point to something.
GameObject* PopUpBox(GameObject* screen, const std::string& name, Vector2 size, const std::string& title, GameObject** boxOut,
                     int layer = POP_UP_LAYER) {
    GameObject* cover = ModalCover(name, screen);
    // A layer of its own: drawn and touched above the shop's scrolling lists.
    auto* canvas = cover->AddComponent<engine::Canvas>();
    // A canvas inside another one follows its parent's order unless it overrides it; without this
    // the layer number would have no effect.
    canvas->overrideSorting = true;
    canvas->SetSortingOrder(layer);
    // A nested canvas needs a raycaster of its own, or its buttons would be drawn but get no
    // touches.
    cover->AddComponent<engine::GraphicRaycaster>();
    Fill(cover, Color{0, 0, 0, 0.6f});
    GameObject* box = Panel("Box", cover, {0.5f, 0.5f}, {0, 0}, size);
    Fill(box, BOX_BACK);
    TextAt("Title", box, {0.5f, 1.0f}, {0, -GAP}, {size.x - 2 * GAP, BUTTON_H}, title, FONT);
    *boxOut = box;
    return cover;
}

// Shared by the upgrade and reforge pop-ups, which keep their panels in members with different
// names; the pointer to member tells which list to fill. The pop-up class must also have
// scrollView, scrollContent and ExitUI.
template <class PopUp>
PopUp* BuildPanelPopUp(GameObject* screen, const std::string& name, const std::string& title,
                       std::vector<engine::Ref<ProShopTradeUpgradeReforgePanel>> PopUp::*panels) {
    GameObject* box = nullptr;
    GameObject* cover = PopUpBox(screen, name, POP_UP, title, &box);
    auto* popUp = cover->AddComponent<PopUp>();
    engine::ScrollRect* scroll = nullptr;
    // The column starts below the title at BUTTON_H + 2 * GAP. The height taken off leaves
    // BUTTON_H + 3 * GAP free underneath, which holds the Close button and its margins.
    GameObject* content = PanelColumn(box, BUTTON_H + 2 * GAP, POP_UP.y - 2 * BUTTON_H - 5 * GAP, &scroll);
    popUp->scrollView = scroll;
    popUp->scrollContent = RectOf(content);
    // The four panels are made once and start hidden, so the pop-up shows as many as an item has
    // choices, up to four.
    for (int i = 0; i < 4; ++i) (popUp->*panels).emplace_back(MakeActionPanel(content));
    ButtonAt("Close", box, {0.5f, 0.0f}, {0, GAP}, [popUp] { popUp->ExitUI(); });
    cover->SetActive(false);
    return popUp;
}

/// A yes-or-no box.
GameObject* Confirmation(GameObject* screen, const std::string& name, const std::string& question, std::function<void()> yes,
                         std::function<void()> no) {
    GameObject* box = nullptr;
    GameObject* cover = PopUpBox(screen, name, SMALL_BOX, question, &box, CONFIRM_LAYER);
    // The answers do nothing but run the callbacks. The box does not close by itself, so both
    // `yes` and `no` have to see to hiding it.
    ButtonAt("Yes", box, {0.0f, 0.0f}, {MARGIN, MARGIN}, std::move(yes));
    ButtonAt("No", box, {1.0f, 0.0f}, {-MARGIN, MARGIN}, std::move(no));
    cover->SetActive(false);
    return cover;
}

ProShopRareItemWarning* BuildRareWarning(GameObject* screen) {
    GameObject* box = nullptr;
    GameObject* cover = PopUpBox(screen, "Rare Item Warning", SMALL_BOX, "Scrap a rare item?", &box, CONFIRM_LAYER);
    // The component sits on the cover, the object that is switched on and off, so the warning can
    // close itself through its own object.
    auto* warning = cover->AddComponent<ProShopRareItemWarning>();
    TextAt("Message", box, {0.5f, 0.5f}, {0, 20}, {SMALL_BOX.x - 2 * MARGIN, 120},
           "Legendary, set and mythic items are hard to find again.", SMALL_FONT);
    warning->ScrapButton = ButtonAt("Scrap", box, {0.0f, 0.0f}, {MARGIN, MARGIN}, [warning] { warning->ConfirmScrap(); });
    ButtonAt("Cancel", box, {1.0f, 0.0f}, {-MARGIN, MARGIN}, [warning] { warning->ExitUI(); });
    cover->SetActive(false);
    return warning;
}

// The click handler is left empty because these buttons work by being held: the added component
// gets one callback for the press and one for the release, and counting goes on between the two.
engine::Button* HoldButton(const std::string& text, GameObject* box, float x, std::function<void()> press, std::function<void()> release) {
    engine::Button* button = ButtonAt(text, box, {0.5f, 0.5f}, {x, -40}, [] {}, {110, BUTTON_H});
    auto* hold = button->gameObject()->AddComponent<AddSubtractSingleItemScrap>();
    hold->actionButton = button;
    hold->pressEvent = std::move(press);
    hold->releaseEvent = std::move(release);
    return button;
}

ProShopSingleScrapPopUp* BuildCountPopUp(GameObject* screen, ProShopRareItemWarning* warning) {
    GameObject* box = nullptr;
    GameObject* cover = PopUpBox(screen, "Scrap Count", {760, 560}, "How many to scrap?", &box);
    auto* popUp = cover->AddComponent<ProShopSingleScrapPopUp>();
    GameObject* cell = item_slot::MakeInventoryCell(box);
    // The inventory cell comes with anchors meant for a list, so it is pinned to the box's top
    // centre before it is moved 180 down.
    RectOf(cell)->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    RectOf(cell)->SetAnchoredPosition({0, -180});
    popUp->ItemReference = cell->GetComponent<InventoryUIHolderDynamicScroll>();
    popUp->NumberToDeleteOfItem = TextAt("Count", box, {0.5f, 0.5f}, {0, -40}, {160, BUTTON_H}, "", FONT);
    popUp->DecreaseButton = HoldButton("-", box, -160, [popUp] { popUp->StartDecreasing(); }, [popUp] { popUp->StopDecreasing(); });
    popUp->IncreaseButton = HoldButton("+", box, 160, [popUp] { popUp->StartIncreasing(); }, [popUp] { popUp->StopIncreasing(); });
    popUp->ScrapButton = ButtonAt("Scrap", box, {0.0f, 0.0f}, {MARGIN, MARGIN}, [popUp] { popUp->DecideProperCallback(); });
    ButtonAt("Cancel", box, {1.0f, 0.0f}, {-MARGIN, MARGIN}, [popUp] { popUp->ExitUI(); });
    // Needed for items that call for a second question. The warning is on CONFIRM_LAYER and this
    // pop-up on POP_UP_LAYER, so it appears on top of the count.
    popUp->warningUI = warning;
    cover->SetActive(false);
    return popUp;
}

ChangingRoomItemFilters* BuildFilters(GameObject* panel) {
    GameObject* root = TopLeft("Filters", panel, MARGIN, FILTERS_Y, {INNER_W, FILTER_ROW_H + FILTER_VIEW_H});
    auto* filters = root->AddComponent<ChangingRoomItemFilters>();
    const char* lists[] = {"Types", "Rarities", "Courses"};
    const float w = (INNER_W - 2 * GAP) / 3.0f;
    // Each button passes its index to ChangeFilterList, so the captions in `lists` have to be in
    // the same order as the lists from StandardLists.
    for (int i = 0; i < 3; ++i)
        ButtonAt(lists[i], root, {0.0f, 1.0f}, {static_cast<float>(i) * (w + GAP), 0}, [filters, i] { filters->ChangeFilterList(i); },
                 {w, FILTER_ROW_H - 6});
    GameObject* view = TopLeft("Filter View", root, 0, FILTER_ROW_H, {INNER_W, FILTER_VIEW_H});
    view->AddComponent<engine::RectMask2D>();
    Fill(view, palette::LIST_BACK);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = TopLeft("Buttons", view, 0, 0, {INNER_W, FILTER_VIEW_H});
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    // Four buttons of 236 and three spacings of 12 make 980, which fits the 1000 of the view; a
    // fifth column would not.
    grid->cellSize = {236, 56};
    grid->spacing = {12, 10};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = RectOf(content);
    scroll->viewport = RectOf(view);
    filters->ItemFilters = ChangingRoomItemFilters::StandardLists();
    filters->FilterParent = content;
    // Takes a function that makes a filter button, not a ready-made object to copy.
    filters->FiltlerPrefab = &FilterDataHolder::MakeButton;
    filters->FilterScroll = scroll;
    return filters;
}

GameRecyclingScrollList* BuildGrid(GameObject* panel) {
    GameObject* view = TopLeft("Items", panel, MARGIN, GRID_Y, {INNER_W, GRID_H});
    Fill(view, palette::LIST_BACK);
    view->AddComponent<engine::RectMask2D>();
    auto* grid = view->AddComponent<GameRecyclingScrollList>();
    grid->horizontal = false;
    GameObject* content = TopLeft("Content", view, 0, 0, {INNER_W, GRID_H});
    grid->content = RectOf(content);
    grid->viewport = RectOf(view);
    grid->columnCount = GRID_COLUMNS;
    grid->cellSize = {item_slot::SIZE, item_slot::SIZE};
    grid->spacing = {GRID_SPACING, GRID_SPACING};
    grid->paddingTop = GRID_SPACING;
    grid->cellTemplate = CELL_TEMPLATE;
    // The number of slots in the rows that fit completely; the cast drops a partly visible row. A
    // grid 900 high with slots of 120 has 900 / 136 = 6.6, so 6 rows, and 7 * 6 = 42 slots.
    grid->SizeToStopScroll = GRID_COLUMNS * static_cast<int>(GRID_H / (item_slot::SIZE + GRID_SPACING));
    return grid;
}

ProShopTradeTabManager* BuildTrades(GameObject* panel, GameObject* screen) {
    // Takes the same rectangle as the item grid, so the two must not be shown together; this one
    // therefore starts hidden.
    GameObject* view = TopLeft("Trades", panel, MARGIN, GRID_Y, {INNER_W, GRID_H});
    Fill(view, palette::LIST_BACK);
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    GameObject* content = Panel("Content", view, {0.5f, 1.0f}, {0, 0}, {INNER_W, 0});
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = GAP;
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    column->childAlignment = engine::TextAnchor::UpperCenter;
    column->padding.top = static_cast<int>(GAP);
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = RectOf(content);
    scroll->viewport = RectOf(view);
    auto* trades = view->AddComponent<ProShopTradeTabManager>();
    trades->content = RectOf(content);
    trades->scrollView = scroll;
    trades->tradePanelFactory = [](GameObject* parent) { return MakeActionPanel(parent); };
    // If there is no shared trade content, the list is left as it is and the tab can still be
    // built. This `content` is the trade data and hides the layout object of the same name for the
    // length of the statement.
    if (const ProShopTradeContent* content = ProShopTradeContent::Shared()) trades->AllGameTrades = content->List();
    // Built on the screen rather than in the view, so the question is neither cut off by the
    // list's mask nor hidden along with the trade tab.
    trades->ConfirmationUIPopUp = Confirmation(screen, "Confirm Trade", "Make this trade?", [trades] { trades->PurchaseTrade(); },
                                               [trades] { trades->CancelTrade(); });
    view->SetActive(false);
    return trades;
}

}  // namespace

ProShopManager* BuildProShop(GameObject* screen) {
    GameObject* panel = screen->transform()->Find("Panel")->gameObject();
    RectOf(panel)->SetSizeDelta(PANEL_SIZE);
    item_slot::Register();
    // Templates are kept outside the screen, so the name may still be taken when the shop is built
    // a second time.
    if (!engine::Templates::Has(CELL_TEMPLATE)) engine::Templates::Register(CELL_TEMPLATE, &MakeCell);
    ItemReferenceManager::Instance()->EnsureContent();

    GameObject* tabs = TopLeft("Tabs", panel, MARGIN, TABS_Y, {INNER_W, BUTTON_H});
    const float tabW = (INNER_W - 3 * GAP) / 4.0f;
    // The buttons are kept because their handlers need the manager, which is added further down;
    // until then they have empty ones.
    std::array<engine::Button*, ProShopManager::TAB_COUNT> tabButtons{};
    for (int i = 0; i < ProShopManager::TAB_COUNT; ++i)
        tabButtons[static_cast<size_t>(i)] =
            ButtonAt(TAB_NAMES[i], tabs, {0.0f, 1.0f}, {static_cast<float>(i) * (tabW + GAP), 0}, [] {}, {tabW, BUTTON_H});

    GameObject* wallet = TopLeft("Wallet", panel, MARGIN, WALLET_Y, {INNER_W, WALLET_H});
    auto* walletText = wallet->AddComponent<ProShopWalletText>();
    walletText->goldText = TextAt("Gold", wallet, {0.0f, 0.5f}, {0, 0}, {500, BUTTON_H}, "", FONT);
    GameObject* figure = Panel("Player", wallet, {1.0f, 0.5f}, {-40, 0}, {WALLET_H, WALLET_H});
    // The scale applies to what FriendlySpriteLayeringBuilder later puts inside: a drawing 1000
    // high appears 320 high.
    figure->transform()->SetLocalScale({FIGURE_SCALE, FIGURE_SCALE, 1.0f});

    ChangingRoomItemFilters* filters = BuildFilters(panel);
    GameRecyclingScrollList* grid = BuildGrid(panel);
    ProShopTradeTabManager* trades = BuildTrades(panel, screen);

    GameObject* scrapButtons = Panel("Scrap Buttons", panel, {0.5f, 0.0f}, {0, BOTTOM_ROW}, {INNER_W, BUTTON_H});
    auto* upgradePopUp = BuildPanelPopUp<ProShopUpgradeItemPopUp>(screen, "Upgrade Item", "Upgrade", &ProShopUpgradeItemPopUp::UpgradePanels);
    auto* reforgePopUp = BuildPanelPopUp<ProShopReforgeItemPopUp>(screen, "Reforge Item", "Reforge", &ProShopReforgeItemPopUp::ReforgePanels);
    // Comes before the count pop-up, which takes the warning as an argument; the manager gets the
    // same one, so the shop has a single warning.
    ProShopRareItemWarning* warning = BuildRareWarning(screen);
    ProShopSingleScrapPopUp* countPopUp = BuildCountPopUp(screen, warning);
    ItemDescriptionPanelFiller* tooltip = ItemDescriptionPanelFiller::Build(screen, ItemDescriptionPanelFiller::TOOLTIP_SCALE);

    auto* shop = screen->AddComponent<ProShopManager>();
    // Now that the manager exists, each tab gets its handler. Images are added in tab order, so
    // ButtonImages can be read with the same index that SetUIScreenButton receives.
    for (int i = 0; i < ProShopManager::TAB_COUNT; ++i) {
        engine::Button* tab = tabButtons[static_cast<size_t>(i)];
        tab->onClick.AddListener([shop, i] { shop->SetUIScreenButton(i); });
        shop->ButtonImages.emplace_back(tab->gameObject()->GetComponent<engine::Image>());
    }
    ButtonAt("Mark All", scrapButtons, {0.0f, 0.5f}, {0, 0}, [shop] { shop->SetAllDeletions(true); });
    ButtonAt("Clear Marks", scrapButtons, {0.5f, 0.5f}, {0, 0}, [shop] { shop->SetAllDeletions(false); });
    ButtonAt("Scrap Marked", scrapButtons, {1.0f, 0.5f}, {0, 0}, [shop] { shop->ScrapItems(); });
    // These buttons belong to scrapping, so they stay hidden until the manager shows them through
    // ScrapButtons.
    scrapButtons->SetActive(false);
    shop->ConfirmUpgradePurchaseUI = Confirmation(screen, "Confirm Upgrade", "Upgrade this item?", [shop] { shop->PurchaseUpgrade(); },
                                                  [shop] { shop->CancelPurcahseUpgrade(); });
    shop->ConfirmReforgePurchaseUI = Confirmation(screen, "Confirm Reforge", "Reforge this item?", [shop] { shop->PurchaseReforge(); },
                                                  [shop] { shop->CancelReforge(); });
    shop->itemFilter = filters;
    shop->ScrapButtons = scrapButtons;
    shop->InventoryUI = grid->gameObject();
    shop->TradeUI = trades->gameObject();
    shop->singleItemUI = countPopUp;
    shop->upgradeItemUI = upgradePopUp;
    // Put on the screen's root, so it can fade or block the panel and the pop-ups below it in one
    // go.
    shop->cg = screen->AddComponent<engine::CanvasGroup>();
    shop->reforgeItemUI = reforgePopUp;
    shop->itemDescriptionPopUp = tooltip;
    shop->warningRareUI = warning;
    shop->tradingManager = trades;
    shop->fslOverlay = FriendlySpriteLayeringBuilder::Build(figure, "Player Figure");
    shop->InventoryScroll = grid;
    // The content was set in BuildGrid, so the manager and the grid work on the same object.
    shop->InventoryScrollContent = grid->content;
    return shop;
}

}  // namespace game
