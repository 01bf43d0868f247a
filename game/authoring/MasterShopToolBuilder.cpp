/*
 * Builds the featured-offer screen in code and hands it to a GenerateMasterShopDataUI component.
 * The component is added first so that button callbacks can capture it; the widgets and the two
 * hidden choice views are then created and stored in its fields. Init comes last, because it fills
 * those views and draws the potion panel through the same fields. The callbacks hold the component
 * as a plain pointer, which relies on it living as long as the widgets under the same screen.
 */
#include "game/authoring/MasterShopToolBuilder.h"

#include "engine/ui/Layout.h"
#include "game/authoring/GenerateMasterShopDataUI.h"
#include "game/core/ScreenPalette.h"
#include "game/items/MasterShopContent.h"
#include "game/ui/SceneWidgets.h"

namespace game::authoring {

namespace {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr int CHOSEN_COLUMNS = 4;
constexpr int CHOICE_COLUMNS = 4;
constexpr float TILE_SPACING = 20.0f;
constexpr Color VIEW_BACK{0.07f, 0.09f, 0.14f, 0.98f};
constexpr Color ADD_BACK{0.2f, 0.45f, 0.3f, 1};

/// A choice view: a cover over the screen with a box of choices in rows and a Close button.
GameObject* ChoiceView(const std::string& name, const std::string& title, GameObject* screen, size_t count, GameObject** content,
                       std::function<void()> close) {
    GameObject* view = ModalCover(name, screen);
    Fill(view, palette::SHADE);
    // Rounds up to whole rows: 9 choices in 4 columns give (9 + 3) / 4 = 3 rows. No choices would
    // give 0, so the minimum of 1 keeps the box from collapsing.
    const int rows = std::max(1, static_cast<int>((count + CHOICE_COLUMNS - 1) / CHOICE_COLUMNS));
    const Vector2 grid{CHOICE_COLUMNS * (CHOICE_SIZE.x + GAP), rows * (CHOICE_SIZE.y + GAP)};
    // The extra 200 units of height make room for the title and the Close button around the grid.
    GameObject* box = Panel("Box", view, {0.5f, 0.5f}, {0, 0}, grid + Vector2{3 * GAP, 200});
    Fill(box, VIEW_BACK);
    TextAt("Title", box, {0.5f, 1.0f}, {0, -GAP}, {grid.x, 60}, title, FONT);
    GameObject* choices = Panel("Choices", box, {0.5f, 1.0f}, {0, -90}, grid);
    auto* layout = choices->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = CHOICE_SIZE;
    layout->spacing = {GAP, GAP};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = CHOICE_COLUMNS;
    ButtonAt("Close", box, {0.5f, 0.0f}, {0, GAP}, std::move(close));
    // The view starts hidden; from then on DrawChoiceViews shows or hides it according to the
    // model's flag.
    view->SetActive(false);
    *content = choices;
    return view;
}

}  // namespace

GenerateMasterShopDataUI* BuildMasterShopTool(GameObject* screen) {
    auto* ui = screen->AddComponent<GenerateMasterShopDataUI>();
    // Both functions must be set before Init, whose loops make no choices when the selection
    // function is empty.
    ui->MasterShopSelectionPrefab = MakeChoiceButton;
    ui->MasterShopPanelPrefab = MakeItemPanel;
    TextAt("Title", screen, {0.5f, 1.0f}, {0, 0}, {1000, 80}, "Master shop: featured offers", FONT * 1.2f);
    ui->dataInput = MakePasteRow(screen, -90, [ui](const std::string& text) { ui->SetCloudData(text); });

    TextAt("Potion Title", screen, {0.5f, 1.0f}, {0, -200}, {1000, 60}, "Colossal potion", FONT);
    GenerateMasterShopItemPanels* potion = MakeItemPanel(screen);
    engine::RectTransform* potionRect = RectOf(potion->gameObject());
    // MakeItemPanel centres its panel in the parent, so this one is moved to the top centre. With
    // the pivot on the top edge, -270 is the distance from the screen's top to the panel's top.
    potionRect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    potionRect->SetPivot({0.5f, 1.0f});
    potionRect->SetAnchoredPosition({-130, -270});
    // The offer always names one potion: its panel changes it instead of removing it.
    potion->removeItemBtn->gameObject()->SetActive(false);
    // The whole panel acts as a button. InitItemPanel is not called for it, so the hidden Remove
    // button keeps its empty handler, and DrawPotionPanel fills the panel through UpdateItem.
    potion->gameObject()->AddComponent<engine::Button>()->onClick.AddPersistent([ui] { ui->ToggleChangePotionUI(true); });
    ui->ColossalPotionPanel = potion;
    ButtonAt("Change potion", screen, {0.5f, 1.0f}, {150, -370}, [ui] { ui->ToggleChangePotionUI(true); }, {300, BUTTON_H});

    TextAt("Chest Title", screen, {0.5f, 1.0f}, {0, -600}, {1000, 60}, "Chests, in the order the shop shows them", FONT);
    const float chosenW = CHOSEN_COLUMNS * (ITEM_PANEL_SIZE.x + TILE_SPACING);
    // The area is sized for two rows of four tiles, which is seven chests and the add tile.
    GameObject* chosen = Panel("Chosen Chests", screen, {0.5f, 1.0f}, {0, -670}, {chosenW, 2 * (ITEM_PANEL_SIZE.y + TILE_SPACING)});
    auto* grid = chosen->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = ITEM_PANEL_SIZE;
    grid->spacing = {TILE_SPACING, TILE_SPACING};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = CHOSEN_COLUMNS;
    ui->ChestPanelContent = chosen;
    // The add tile is a child of the same grid as the chests and has their size. The grid places
    // children in sibling order, which is why the component moves the tile to the end after adding
    // chests.
    GameObject* add = Panel("Add Chest", chosen, {0.5f, 0.5f}, {0, 0}, ITEM_PANEL_SIZE);
    engine::Button* addButton = ButtonAt("+ Add chest", add, {0.5f, 0.5f}, {0, 0}, [ui] { ui->ToggleAttemptToAddChestUI(true); }, ITEM_PANEL_SIZE);
    addButton->gameObject()->GetComponent<engine::Image>()->SetColor(ADD_BACK);
    ui->ChestAdditionMainPanel = add;

    ButtonAt("Generate JSON", screen, {0.5f, 0.0f}, {0, GAP}, [ui] { ui->GenerateJSONData(); }, {460, BUTTON_H});

    const MasterShopContent* shop = MasterShopContent::Shared();
    // These are copies of the catalogue's lists, so moving them into Init later does not empty the
    // shared content. Without shared content both are empty and each view gets the one-row
    // minimum.
    std::vector<MasterShopTradeItemSO*> potions = shop ? shop->AllGameColossalPotionsTrades : std::vector<MasterShopTradeItemSO*>{};
    std::vector<MasterShopTradeItemSO*> chests = shop ? shop->AllGameItemChests : std::vector<MasterShopTradeItemSO*>{};
    GameObject* potionChoices = nullptr;
    GameObject* chestChoices = nullptr;
    ui->PotionAdditionalFlippedPanelUI =
        ChoiceView("Potion Choices", "Feature which colossal potion?", screen, potions.size(), &potionChoices, [ui] { ui->ToggleChangePotionUI(false); });
    ui->ChestAdditionFlippedUI =
        ChoiceView("Chest Choices", "Add which chest?", screen, chests.size(), &chestChoices, [ui] { ui->ToggleAttemptToAddChestUI(false); });
    // Init uses these as the parents of the choices it makes, so they must be set before it. The
    // list sizes were read above, ahead of the moves below.
    ui->ColossalPotionOptionContent = potionChoices;
    ui->ChestOptionContent = chestChoices;
    ui->Init(std::move(potions), std::move(chests));
    return ui;
}

}  // namespace game::authoring
