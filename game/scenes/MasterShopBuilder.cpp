/*
 * Puts the master shop together as a tree of panels under an existing building screen and returns
 * the manager that runs it. BuildMasterShop lays the currency icons, featured carousel, tabs,
 * offer grid and wallet on the screen's "Panel", then the offer pop-up and the tooltip on the
 * screen itself. MakeTile serves two places: the grid, with names and prices, and the carousel,
 * with pictures alone. Carousel, pop-up and manager receive template functions, so tiles and
 * reward rows can be made later, when there are offers to show. The manager is added last, once
 * the parts it points to exist.
 */
#include "game/scenes/MasterShopBuilder.h"

#include <string>

#include "engine/ui/EndlessScrollRow.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/HelperFunctions.h"
#include "game/core/ScreenPalette.h"
#include "game/courses/CourseSelectionScript.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/MasterShopContent.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/ItemDescriptionPanelFiller.h"
#include "game/items/ui/ItemSlotBuilder.h"
#include "game/shops/MasterShopFeaturedItems.h"
#include "game/shops/MasterShopManager.h"
#include "game/shops/MasterShopOfferPopUp.h"
#include "game/shops/MasterShopWaveManager.h"
#include "game/ui/SceneWidgets.h"
#include "game/ui/ScrollSnap.h"

namespace game {

namespace {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 PANEL_SIZE{1040, 1600};
constexpr Vector2 TILE{300, 330};
constexpr float PICTURE = 150.0f;
constexpr float WAVE_ICON = 52.0f;
constexpr float CAROUSEL_H = 330.0f;
constexpr float CAROUSEL_TOP = -110.0f;
// Offsets from the panel's top are negative. The carousel block starts at -110 and is 440 high
// (330 of view and 110 for dots, name and time), so it ends at -550; the tabs start at -110 - 330
// - 130 = -570, 20 below it.
constexpr float TABS_TOP = CAROUSEL_TOP - CAROUSEL_H - 130.0f;
constexpr float LIST_TOP = TABS_TOP - BUTTON_H - GAP;
constexpr float LIST_BOTTOM = GAP + BUTTON_H + GAP;
constexpr Color PRICE_BACK{0.1f, 0.1f, 0.14f, 0.9f};
constexpr Color SALE_TEXT{0.55f, 1.0f, 0.4f, 1.0f};
// Read by tab index up to MasterShopManager::TAB_COUNT, so another tab needs a name here and a new
// divisor for tabW in BuildMasterShop.
constexpr const char* TAB_NAMES[] = {"Items", "Consumables", "Currencies", "Other"};
constexpr int MULTIPLIERS[] = {1, 5, 10, 25};

// Gold comes first and gems second; BuildWaves relies on that order to put gold on the left. A
// currency whose reference item is not set keeps its coloured letter picture, so the result has
// two entries either way. EnsureContent has to run before the references are read.
std::vector<ItemSpriteData> CurrencyIcons() {
    ItemReferenceManager* refs = ItemReferenceManager::Instance();
    refs->EnsureContent();
    ItemSpriteData gold{"gold", Color{1.0f, 0.84f, 0.0f, 1}, "G"}, gems{"gems", Color{0.25f, 0.88f, 1.0f, 1}, "GE"};
    if (refs->GoldReference) gold = refs->GoldReference->ItemSprite;
    if (refs->HardCurrencyReference) gems = refs->HardCurrencyReference->ItemSprite;
    return {gold, gems};
}

/// A tile: rarity outline and background, the picture with its label, the name (tab tiles only),
/// the price with its currency icon and sale price, and the banner in the top corner.
MasterShopItem* MakeTile(GameObject* parent, bool named) {
    // A tile with `named` false is 300 by 300, and its name, price and currency fields are not set
    // here, so code that fills a featured tile can't count on them.
    GameObject* root = Panel(named ? "Offer" : "Featured Offer", parent, {0.5f, 0.5f}, {0, 0}, named ? TILE : Vector2{PICTURE * 2, PICTURE * 2});
    auto* tile = root->AddComponent<MasterShopItem>();
    // The carousel's row is a layout group that asks its children for their size, so a featured
    // tile has to state one. Named tiles get theirs from the grid's cellSize instead.
    if (!named) {
        auto* size = root->AddComponent<engine::LayoutElement>();
        size->preferredWidth = size->minWidth = PICTURE * 2;
        size->preferredHeight = size->minHeight = PICTURE * 2;
    }
    tile->OutlineRarity = Fill(root, Color::white());
    // Being 12 smaller both ways and centred, the background leaves a 6-unit rim of the rarity
    // outline showing: a 300 by 330 tile gets a 288 by 318 background.
    GameObject* back = Panel("Background", root, {0.5f, 0.5f}, {0, 0}, RectOf(root)->sizeDelta() - Vector2{12, 12});
    tile->BackgroundRarity = Fill(back, Color::white(), false);
    // On a featured tile the picture starts 75 down: 150 of picture in a height of 300 leaves 75
    // above and 75 below. A named tile starts it at 30 to keep room for the name and price
    // underneath.
    GameObject* picture = Panel("Picture", root, {0.5f, 1.0f}, {0, named ? -30.0f : -PICTURE / 2}, {PICTURE, PICTURE});
    tile->ItemImageRef = Fill(picture, Color::white(), false);
    tile->ItemImageLabel = Readable(Label(picture, "", FONT * 1.2f));
    tile->CallbackButton = root->AddComponent<engine::Button>();
    if (named) {
        tile->ItemName = Readable(TextAt("Name", root, {0.5f, 1.0f}, {0, -30 - PICTURE - 4}, {TILE.x - 20, 48}, "", FONT * 0.75f));
        GameObject* price = Panel("Price", root, {0.5f, 0.0f}, {0, 10}, {TILE.x - 24, 80});
        Fill(price, PRICE_BACK, false);
        GameObject* icon = Panel("Currency", price, {0.0f, 0.5f}, {8, 0}, {52, 52});
        tile->CurrencyImage = Fill(icon, Color::white(), false);
        tile->CurrencyLabel = Readable(Label(icon, "", FONT * 0.55f));
        tile->ItemPrice = TextAt("Item Price", price, {0.0f, 0.5f}, {66, 0}, {110, 70}, "", FONT * 0.8f);
        tile->SalePrice = TextAt("Sale Price", price, {1.0f, 0.5f}, {-6, 0}, {100, 70}, "", FONT * 0.8f);
        tile->SalePrice->SetColor(SALE_TEXT);
        // Hidden from the start, so a tile without a sale shows just its normal price.
        tile->SalePrice->gameObject()->SetActive(false);
        tile->CurrencySprites = CurrencyIcons();
    }
    GameObject* banner = Panel("Banner", root, {1.0f, 1.0f}, {-4, -4}, {150, 40});
    tile->SpecialBanner = Fill(banner, Color::white(), false);
    tile->SpecialBannerMessage = Readable(Label(banner, "", FONT * 0.6f));
    banner->SetActive(false);
    return tile;
}

MasterShopFeaturedItems* BuildCarousel(GameObject* panel) {
    GameObject* root = Panel("Featured", panel, {0.5f, 1.0f}, {0, CAROUSEL_TOP}, {PANEL_SIZE.x - 2 * GAP, CAROUSEL_H + 110});
    auto* carousel = root->AddComponent<MasterShopFeaturedItems>();
    GameObject* view = Panel("Featured View", root, {0.5f, 1.0f}, {0, 0}, {PANEL_SIZE.x - 2 * GAP, CAROUSEL_H});
    Fill(view, palette::LIST_BACK);
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    // The endless row has to travel past both ends of its content; a clamped or elastic list would
    // stop it or pull it back there.
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    GameObject* content = Panel("Featured Tiles", view, {0.5f, 0.5f}, {0, 0}, {0, PICTURE * 2});
    // One tile in view at a time, the first centred when the row is scrolled to its start.
    const float viewW = PANEL_SIZE.x - 2 * GAP, tileW = PICTURE * 2;
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    // Tile plus spacing is exactly one view width, so moving one tile on moves the row by one
    // whole view. For a view 1000 wide the spacing is 700 and the padding 350: the first tile
    // covers 350 to 650, the middle of the view, and the second starts at 1350, the same place one
    // view further on.
    row->spacing = viewW - tileW;
    row->padding.left = row->padding.right = static_cast<int>((viewW - tileW) / 2);
    row->childAlignment = engine::TextAnchor::MiddleLeft;
    auto* fit = content->AddComponent<engine::ContentSizeFitter>();
    fit->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = RectOf(content);
    scroll->viewport = RectOf(view);
    // Has no graphic and draws nothing; it marks the point the snap brings tiles to. It is a child
    // of the view, not of the content, so it stays still while the row moves.
    GameObject* centre = Panel("Centre", view, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* snap = root->AddComponent<ScrollSnap>();
    snap->scrollPnl = RectOf(content);
    snap->centerPivot = RectOf(centre);
    snap->centerOnImage = true;
    snap->isInfiniteScroll = true;
    // Every tile counts, however few the server sends.
    snap->baseCount = 0;
    carousel->sp = snap;
    carousel->endlessScroll = view->AddComponent<engine::EndlessScrollRow>();
    carousel->itemParent = content;
    // Wrapped in a lambda because the template takes a parent alone, while MakeTile also needs to
    // know which kind of tile to make.
    carousel->itemTemplate = [](GameObject* parent) { return MakeTile(parent, false); };
    GameObject* dots = Panel("Index Dots", root, {0.5f, 1.0f}, {0, -CAROUSEL_H - 8}, {600, 24});
    auto* dotRow = dots->AddComponent<engine::HorizontalLayoutGroup>();
    // Seventeen dots fill the 600-wide row exactly: 17 * 24 + 16 * 12 = 600. With more, the row
    // grows wider than its panel.
    dotRow->spacing = 12;
    dotRow->childAlignment = engine::TextAnchor::MiddleCenter;
    carousel->indexParent = dots;
    carousel->indexTemplate = [](GameObject* parent) {
        GameObject* dot = Panel("Dot", parent, {0.5f, 0.5f}, {0, 0}, {24, 24});
        auto* size = dot->AddComponent<engine::LayoutElement>();
        size->preferredWidth = 24;
        size->preferredHeight = 24;
        // The dot's image is returned rather than its object, so the carousel can change the look
        // of a dot directly.
        return Fill(dot, Color::white(), false);
    };
    carousel->offerName = Readable(TextAt("Offer Name", root, {0.5f, 1.0f}, {0, -CAROUSEL_H - 36}, {900, 44}, "", FONT * 0.9f));
    carousel->offerTime = TextAt("Offer Time", root, {0.5f, 1.0f}, {0, -CAROUSEL_H - 78}, {900, 36}, "", FONT * 0.7f);
    // Made after the view, dots and texts, so as the last sibling it is drawn over them. It spans
    // the whole carousel block and stays hidden until the carousel turns it on through
    // errorLoadingObject.
    GameObject* offline = FullPanel("No Connection", root);
    Fill(offline, Color{0.05f, 0.05f, 0.08f, 0.95f});
    Label(offline, "No connection: limited offers will show when the server answers.", FONT * 0.75f)->SetWordWrapping(true);
    offline->SetActive(false);
    carousel->errorLoadingObject = offline;
    // The drag happens on the view's scroll, but the carousel sits on the parent object and would
    // not hear of it, so both ends of the drag are passed on.
    scroll->onBeginDrag.AddPersistent(carousel, [carousel](engine::PointerEventData&) { carousel->StartDragEvent(); });
    scroll->onEndDrag.AddPersistent(carousel, [carousel](engine::PointerEventData&) { carousel->EndDragEvent(); });
    return carousel;
}

void BuildWaves(GameObject* panel) {
    GameObject* row = Panel("Waves", panel, {0.5f, 1.0f}, {0, -20}, {PANEL_SIZE.x - 40, 60});
    auto* waves = row->AddComponent<MasterShopWaveManager>();
    waves->IconOffset = 14.0f;
    waves->WaveSpeed = 20.0f;
    // The shop's two currencies, gold on the left and gems on the right.
    const std::vector<ItemSpriteData> currencies = CurrencyIcons();
    for (size_t i = 0; i < currencies.size(); ++i) {
        // The first icon goes 20 in from the left edge and any other goes 20 in from the right, so
        // a third currency would land on top of the second.
        GameObject* icon = Panel("Wave Icon", row, {i == 0 ? 0.0f : 1.0f, 0.5f}, {i == 0 ? 20.0f : -20.0f, 0}, {WAVE_ICON, WAVE_ICON});
        ShowItemPicture(Fill(icon, Color::white(), false), currencies[i], PictureSlot::CURRENCY);
        auto* wave = icon->AddComponent<MasterShopWaveIcon>();
        wave->IconRectTransform = RectOf(icon);
        waves->WaveIcons.emplace_back(wave);
    }
}

MasterShopOfferItem* MakeRewardRow(GameObject* parent) {
    // The root is what the pop-up's layout group measures and places. The component that is
    // returned sits on the slot one level below, so its own object is not the whole row: the
    // chance label is the slot's sibling.
    GameObject* root = GameObject::CreateWith<engine::RectTransform>("Reward", parent);
    RectOf(root)->SetSizeDelta({item_slot::SIZE + 40, item_slot::SIZE + 60});
    auto* size = root->AddComponent<engine::LayoutElement>();
    size->preferredWidth = item_slot::SIZE + 40;
    size->preferredHeight = item_slot::SIZE + 60;
    GameObject* slot = Panel("Slot", root, {0.5f, 1.0f}, {0, 0}, {item_slot::SIZE, item_slot::SIZE});
    auto* row = slot->AddComponent<MasterShopOfferItem>();
    item_slot::Fill(*row);
    row->ImageParentTransform = RectOf(slot);
    // The slot filler supplies the picture and the button, and both are checked before use, so a
    // slot without one of them still gives a usable row.
    if (row->Item) row->ImageTransform = row->Item->rectTransform();
    if (row->callbackButton) row->callbackButton->onClick.AddListener([row] { row->MoreInfoOnClick(); });
    GameObject* chance = Panel("Chance", root, {0.5f, 0.0f}, {0, 0}, {item_slot::SIZE + 40, 52});
    Fill(chance, PRICE_BACK, false);
    row->percentChanceAmt = Label(chance, "", FONT * 0.7f);
    chance->SetActive(false);
    row->percentChanceUI = chance;
    return row;
}

MasterShopOfferPopUp* BuildOfferPopUp(GameObject* screen, CourseSelectionScript* map) {
    GameObject* cover = ModalCover("Offer Pop-Up", screen);
    Fill(cover, Color{0, 0, 0, 0.6f});
    auto* popUp = cover->AddComponent<MasterShopOfferPopUp>();
    GameObject* box = Panel("Offer Box", cover, {0.5f, 0.5f}, {0, 0}, {960, 1100});
    Fill(box, palette::PANEL);
    popUp->OfferName = Readable(TextAt("Offer Name", box, {0.5f, 1.0f}, {0, -GAP}, {920, 70}, "", FONT * 1.2f));
    engine::Text* description = TextAt("Offer Description", box, {0.5f, 1.0f}, {0, -90}, {920, 110}, "", FONT * 0.8f);
    description->SetWordWrapping(true);
    popUp->OfferDescription = description;

    GameObject* view = Panel("Rewards View", box, {0.5f, 1.0f}, {0, -210}, {920, item_slot::SIZE + 80});
    Fill(view, palette::LIST_BACK);
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    GameObject* rows = Panel("Rewards", view, {0.0f, 0.5f}, {0, 0}, {0, item_slot::SIZE + 60});
    // With the pivot on the left edge, the content grows to the right as the size fitter widens it
    // from zero, and the first reward stays at the start of the list.
    RectOf(rows)->SetPivot({0.0f, 0.5f});
    auto* layout = rows->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = GAP;
    layout->padding.left = static_cast<int>(GAP);
    layout->childAlignment = engine::TextAnchor::MiddleLeft;
    rows->AddComponent<engine::ContentSizeFitter>()->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = RectOf(rows);
    scroll->viewport = RectOf(view);
    popUp->rowParent = rows;
    // MakeRewardRow already takes just a parent, so it serves as the template without a wrapper.
    popUp->rowTemplate = &MakeRewardRow;

    GameObject* chances = ButtonAt("Chances", box, {0.5f, 1.0f}, {0, -210 - item_slot::SIZE - 100}, [popUp] { popUp->TogglePercentChanceToWin(); })
                              ->gameObject();
    popUp->DisplayItemPercentChance = chances;

    // The handler reads PriceMultiplierOptionMenu, which is assigned further down; that works
    // because it runs on a press, after the pop-up is complete. Asking for the opposite of the
    // menu's current state makes one button both open and close it.
    GameObject* multiplier = ButtonAt("1X", box, {0.0f, 0.0f}, {GAP, 2 * GAP + BUTTON_H}, [popUp] {
                                 popUp->TogglePriceMultiplierMenu(!popUp->PriceMultiplierOptionMenu->activeSelf());
                             })->gameObject();
    multiplier->SetName("Multiplier");
    popUp->PriceMultiplierObject = multiplier;
    // The button must have a child named "Label" with a Text on it, since the result of Find is
    // used unchecked.
    popUp->PriceMultiplier = multiplier->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
    const float menuH = static_cast<float>(std::size(MULTIPLIERS)) * (BUTTON_H + GAP);
    // The menu's offset is one button height and one gap more than the multiplier button's, so it
    // opens directly above that button and clears it by GAP. Its height holds one step of BUTTON_H
    // + GAP per entry of MULTIPLIERS, so a new entry makes it taller by itself.
    GameObject* menu = Panel("Multiplier Options", box, {0.0f, 0.0f}, {GAP, 3 * GAP + 2 * BUTTON_H}, {BUTTON_W, menuH});
    Fill(menu, PRICE_BACK);
    auto* menuScroll = menu->AddComponent<engine::ScrollRect>();
    menuScroll->horizontal = false;
    GameObject* options = FullPanel("Options", menu);
    menuScroll->content = RectOf(options);
    for (size_t i = 0; i < std::size(MULTIPLIERS); ++i) {
        // Copied so that each handler keeps its own value. The option at index 2, for instance,
        // sits two steps down, reads "10X" and calls SetItemMultiplier(10).
        const int m = MULTIPLIERS[i];
        ButtonAt(std::to_string(m) + "X", options, {0.5f, 1.0f}, {0, -static_cast<float>(i) * (BUTTON_H + GAP)},
                 [popUp, m] { popUp->SetItemMultiplier(m); });
    }
    menu->SetActive(false);
    popUp->PriceMultiplierOptionMenu = menu;
    popUp->MultiplierScrollRect = menuScroll;

    GameObject* price = Panel("Price", box, {0.5f, 0.0f}, {0, 2 * GAP + BUTTON_H}, {360, BUTTON_H});
    Fill(price, PRICE_BACK, false);
    GameObject* icon = Panel("Currency", price, {0.0f, 0.5f}, {10, 0}, {64, 64});
    popUp->OfferCurrencyImage = Fill(icon, Color::white(), false);
    popUp->OfferCurrencyLabel = Readable(Label(icon, "", FONT * 0.6f));
    popUp->OfferPrice = TextAt("Offer Price", price, {1.0f, 0.5f}, {-10, 0}, {270, BUTTON_H}, "", FONT);
    popUp->CurrencySprites = CurrencyIcons();
    popUp->BuyItemButton = ButtonAt("Buy", box, {1.0f, 0.0f}, {-GAP, 2 * GAP + BUTTON_H}, [] {});
    ButtonAt("Close", box, {0.5f, 0.0f}, {0, GAP}, [popUp] { popUp->CloseOffer(); });
    popUp->csc = map;
    // Hidden once everything is wired, so the shop opens without it.
    cover->SetActive(false);
    return popUp;
}

/// The player's gold and gems beside the shop's Close button, so a price can be weighed against them.
class MasterShopWallet : public engine::Component {
public:
    // Has to be set before the first Update, which remembers the amounts even when there is no
    // text to write them to; a text assigned later would stay empty until gold or gems changed.
    engine::Ref<engine::Text> text;

protected:
    void Update() override {
        PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
        const int64_t gold = inventory->GetGold(), gems = inventory->GetPlayerHardCurrency();
        // Runs every frame, so the string is formatted again just when one of the two amounts has
        // changed.
        if (gold == shownGold_ && gems == shownGems_) return;
        shownGold_ = gold;
        shownGems_ = gems;
        if (text) text->SetText("Gold " + HelperFunctions::FormatNumber(gold) + "   Gems " + HelperFunctions::FormatNumber(gems));
    }

private:
    // An amount of -1 differs from an empty purse, so a player with 0 gold and 0 gems still gets
    // the line written on the first frame.
    int64_t shownGold_ = -1, shownGems_ = -1;
};

}  // namespace

MasterShopManager* BuildMasterShop(GameObject* screen, CourseSelectionScript* map) {
    // The screen must already have a child named "Panel"; the lookup is not checked.
    GameObject* panel = screen->transform()->Find("Panel")->gameObject();
    RectOf(panel)->SetSizeDelta(PANEL_SIZE);
    item_slot::Register();
    BuildWaves(panel);
    MasterShopFeaturedItems* carousel = BuildCarousel(panel);

    GameObject* tabs = Panel("Tabs", panel, {0.5f, 1.0f}, {0, TABS_TOP}, {PANEL_SIZE.x - 2 * GAP, BUTTON_H});
    // Collected here and handed over further down, because the manager does not exist yet when the
    // tabs are made.
    std::array<engine::Ref<engine::Image>, MasterShopManager::TAB_COUNT> tabImages;
    // Four tabs and the three gaps between them fill the row. With a GAP of 20, tabW is (1040 - 40
    // - 60) / 4 = 235, and 4 * 235 + 3 * 20 gives back the row's 1000.
    const float tabW = (PANEL_SIZE.x - 2 * GAP - 3 * GAP) / 4.0f;
    for (int i = 0; i < MasterShopManager::TAB_COUNT; ++i) {
        engine::Button* tab = ButtonAt(TAB_NAMES[i], tabs, {0.0f, 0.5f}, {static_cast<float>(i) * (tabW + GAP), 0}, [] {}, {tabW, BUTTON_H});
        tabImages[static_cast<size_t>(i)] = tab->gameObject()->GetComponent<engine::Image>();
    }

    // LIST_TOP is negative, so adding it takes the header off the panel's height; LIST_BOTTOM then
    // keeps the strip with the wallet free.
    GameObject* view = Panel("Offers View", panel, {0.5f, 1.0f}, {0, LIST_TOP}, {PANEL_SIZE.x - 2 * GAP, PANEL_SIZE.y + LIST_TOP - LIST_BOTTOM});
    Fill(view, palette::LIST_BACK);
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    GameObject* content = Panel("Offers", view, {0.5f, 1.0f}, {0, 0}, {PANEL_SIZE.x - 2 * GAP, 0});
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = TILE;
    // A row of three tiles takes 900 plus two spacings and the left padding, 6 * GAP in total.
    // Changes to TILE, GAP or the column count should keep that sum within the content's width of
    // 1040 - 2 * GAP.
    grid->spacing = {GAP * 2, GAP * 2};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->padding.top = static_cast<int>(GAP);
    grid->padding.left = static_cast<int>(GAP * 2);
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = RectOf(content);
    scroll->viewport = RectOf(view);

    auto* wallet = panel->AddComponent<MasterShopWallet>();
    wallet->text = TextAt("Wallet", panel, {0.0f, 0.0f}, {GAP, GAP}, {330, BUTTON_H}, "", FONT * 0.75f);

    // The pop-up and tooltip are children of the screen and are made after the panel, so they are
    // drawn over the shop's lists and not cut off by the list masks.
    MasterShopOfferPopUp* popUp = BuildOfferPopUp(screen, map);
    ItemDescriptionPanelFiller* tooltip = ItemDescriptionPanelFiller::Build(screen, ItemDescriptionPanelFiller::TOOLTIP_SCALE);

    auto* shop = screen->AddComponent<MasterShopManager>();
    shop->TabButtonImages = tabImages;
    // Without shared content the shop simply gets no permanent items. Inside this block `content`
    // is the shared data; the tile parent assigned below is the outer `content`, the grid's
    // object.
    if (const MasterShopContent* content = MasterShopContent::Shared()) {
        shop->permanentShopItems = content->permanentShopItems;
        ItemReferenceManager* refs = ItemReferenceManager::Instance();
        // Chests and potion trades are filled in just when the reference manager has none, so
        // lists that are already there are not replaced.
        if (refs->AllGameItemChests.empty()) refs->AllGameItemChests = content->AllGameItemChests;
        if (refs->AllGameColossalPotionsTrades.empty()) refs->AllGameColossalPotionsTrades = content->AllGameColossalPotionsTrades;
    }
    shop->tileTemplate = [](GameObject* parent) { return MakeTile(parent, true); };
    shop->tileParent = content;
    shop->tileScroll = scroll;
    shop->csc = map;
    shop->itemDescriptionUI = tooltip;
    shop->ViewOfferPopup = popUp;
    shop->FeaturedItemUI = carousel;
    return shop;
}

}  // namespace game
