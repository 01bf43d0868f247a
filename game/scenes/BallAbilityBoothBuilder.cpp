/*
 * Builds the ball ability booth inside a screen's existing panel: a loadout preview, a view for
 * fitting a new alteration and one for upgrading, with their yes / no prompts. The customization
 * manager is added first and gets the alteration catalogue and callbacks into the player's
 * inventory and caddies. Each builder then creates its widgets, stores them in its view's fields
 * and links the buttons to the view or the manager by captured pointers. Both alteration views
 * share the snapping row and the choice texts, and both start hidden, leaving the preview in
 * sight.
 */
#include "game/scenes/BallAbilityBoothBuilder.h"

#include <string>
#include <vector>

#include "engine/assets/DataLoader.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/caddies/CaddieManager.h"
#include "game/core/GameColors.h"
#include "game/core/ScreenPalette.h"
#include "game/courses/CourseSelectionScript.h"
#include "game/golf/abilities/BallAbilityNewAlterationUI.h"
#include "game/golf/abilities/BallAbilitySlotPreviewUI.h"
#include "game/golf/abilities/BallAbilityUpgradeAlterationUI.h"
#include "game/items/Consumable.h"
#include "game/items/ItemDataHolder.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/town/BallAbilityCustomizationManager.h"
#include "game/ui/AtAGlanceAnimation.h"
#include "game/ui/SceneWidgets.h"

namespace game {

namespace {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr float AREA_W = 860.0f;
// Upper edge of the views' content, 110 below the panel's top. Lower parts of the alteration views
// are written as offsets from it, so changing it moves them together, but the diagram's positions
// are absolute and stay put.
constexpr float TOP = -110.0f;
constexpr float ICON = 130.0f;
constexpr float SMALL = FONT * 0.8f;
constexpr float TINY = FONT * 0.65f;
// The views' own buttons sit above the screen's Close button.
constexpr float BUTTON_ROW = GAP + BUTTON_H + GAP;
constexpr Color COVER{0.0f, 0.0f, 0.0f, 0.65f};
constexpr Color REASON{1.0f, 0.45f, 0.45f, 1.0f};
constexpr const char* CATALOGUE_ID = "ball_alterations";
constexpr const char* EMPTY_ICON = "slot_Empty";
// The heading icon of each slot kind in the candidates' view.
const std::vector<std::string> kKindIcons = {"kind_Ability", "kind_Battle", "kind_Misc", "kind_Misc", "kind_Upgrade", "kind_Upgrade"};
// The diagram: the ability in the middle, the battle slot above, misc to the sides, upgrades below.
const Vector2 kDiagramAt[] = {{0, -485}, {0, -320}, {-230, -485}, {230, -485}, {-130, -650}, {130, -650}};
constexpr float DIAGRAM_ICON = 110.0f;
// Same order as the positions above: 0 is the ability, 1 battle, 2 and 3 misc, 4 and 5 upgrades.
// BuildPreview walks both tables with one index, so DIAGRAM_SLOTS may not exceed six.
const char* const kDiagramNames[] = {"Ability", "Battle", "Misc 1", "Misc 2", "Upgrade 1", "Upgrade 2"};

// Changes the given text and returns it, so a call can wrap TextAt inside an assignment.
engine::Text* Left(engine::Text* t) {
    t->SetAlignment(engine::TextAlignment::Left);
    t->SetWordWrapping(true);
    t->SetRichText(true);
    return t;
}

/// An icon: a flat image with its name on it.
engine::Image* Icon(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 at, float size) {
    GameObject* go = Panel(name, parent, anchor, at, {size, size});
    engine::Image* image = Fill(go, Color::white(), false);
    Label(go, "", TINY)->SetWordWrapping(true);
    return image;
}

/// A button whose amount is a currency text.
engine::Button* CostButton(const std::string& text, GameObject* parent, Vector2 anchor, Vector2 at, std::function<void()> action,
                           DynamicCurrencyText** amount) {
    // The currency text goes out through `amount`, which is written without a check and so must
    // point at a variable.
    engine::Button* button = ButtonAt(text, parent, anchor, at, std::move(action), {BUTTON_W + 60, BUTTON_H});
    // Moves the caption into the upper half: the label loses half the button's height and rises by
    // a quarter of it, so it spans from the middle to the top. A button with no text child skips
    // this.
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true)) {
        RectOf(label->gameObject())->SetSizeDelta({0, -BUTTON_H / 2});
        RectOf(label->gameObject())->SetAnchoredPosition({0, BUTTON_H / 4});
    }
    // Four units up and four units shorter than half the button, so its top edge meets the
    // caption's lower edge at the middle.
    GameObject* amountObj = Panel("Amount", button->gameObject(), {0.5f, 0.0f}, {0, 4}, {BUTTON_W, BUTTON_H / 2 - 4});
    auto* currency = amountObj->AddComponent<DynamicCurrencyText>();
    currency->costText = Label(amountObj, "", TINY);
    currency->rect = RectOf(amountObj);
    *amount = currency;
    return button;
}

/// A yes / no confirmation over the whole screen panel.
GameObject* Confirmation(const std::string& name, GameObject* parent, const std::string& question, std::function<void(bool)> answer) {
    GameObject* cover = ModalCover(name, parent);
    // Relies on ModalCover having put an image on its object, since the result is used unchecked.
    cover->GetComponent<engine::Image>()->SetColor(COVER);
    GameObject* box = Panel("Box", cover, {0.5f, 0.5f}, {0, 0}, {2 * BUTTON_W + 3 * GAP, 2 * BUTTON_H + 4 * GAP});
    Fill(box, palette::INSET);
    TextAt("Question", box, {0.5f, 1.0f}, {0, -GAP}, {2 * BUTTON_W, BUTTON_H}, question, SMALL);
    // Each button keeps its own copy of `answer`. Neither hides the cover itself, so the callback
    // has to see to that for both yes and no.
    ButtonAt("Yes", box, {0.0f, 0.0f}, {GAP, GAP}, [answer] { answer(true); });
    ButtonAt("No", box, {1.0f, 0.0f}, {-GAP, GAP}, [answer] { answer(false); });
    cover->SetActive(false);
    return cover;
}

/// A snapping row of icons: a spacer at each end lets the first and last icon reach the centre.
SnapListParts SnapRow(GameObject* parent, float y, std::function<void()> stopped) {
    SnapListParts parts;
    GameObject* view = Panel("Choices", parent, {0.5f, 1.0f}, {0, y}, {AREA_W, ICON + 20});
    Fill(view, Color{1, 1, 1, 0.04f}, true);
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    // Dragging may carry the row beyond its ends, and without inertia it stops on release, which
    // leaves the resting place to the snap.
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    scroll->inertia = false;
    GameObject* content = GameObject::CreateWith<engine::RectTransform>("List", view);
    engine::RectTransform* rect = RectOf(content);
    // Anchored at the view's centre with the pivot on the list's left end, so the list grows to
    // the right as the size fitter widens it and its start does not move.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.0f, 0.5f});
    rect->SetSizeDelta({0, ICON});
    auto* layout = content->AddComponent<engine::HorizontalLayoutGroup>();
    // Without this the layout would hand spare space to the children, and the icons and spacers
    // would lose the sizes the centring depends on.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    content->AddComponent<engine::ContentSizeFitter>()->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = rect;
    scroll->viewport = RectOf(view);
    // The marker of the centred choice.
    Fill(Panel("Centre", view, {0.5f, 0.0f}, {0, 2}, {ICON, 6}), GameColors::GAIN_CURRENCY, false);
    auto* snap = view->AddComponent<ScrollSnap>();
    snap->scrollPnl = rect;
    snap->centerPivot = RectOf(Panel("Pivot", view, {0.5f, 0.5f}, {0, 0}, {4, 4}));
    snap->centerOnImage = true;
    snap->baseCount = 0;
    scroll->onEndDrag.AddPersistent([stopped](engine::PointerEventData&) { stopped(); });
    auto spacer = [content](const char* name) {
        GameObject* go = GameObject::CreateWith<engine::RectTransform>(name, content);
        // Half of what one icon leaves free in the view: (860 - 130) / 2 = 365. With the list's
        // left end on the view's left edge, the first icon's centre is at 365 + 65 = 430, the
        // middle of the 860 wide view.
        const float w = (AREA_W - ICON) / 2.0f;
        RectOf(go)->SetSizeDelta({w, ICON});
        auto* element = go->AddComponent<engine::LayoutElement>();
        element->preferredWidth = w;
        element->preferredHeight = ICON;
        return go;
    };
    parts.sp = snap;
    parts.contentParent = content;
    parts.frontBuffer = spacer("Front");
    // Makes one 130 wide choice with a 120 wide icon, which leaves 10 units between neighbouring
    // pictures.
    parts.entryTemplate = [](GameObject* parent) {
        GameObject* entry = GameObject::CreateWith<engine::RectTransform>("Choice", parent);
        RectOf(entry)->SetSizeDelta({ICON, ICON});
        auto* element = entry->AddComponent<engine::LayoutElement>();
        element->preferredWidth = ICON;
        element->preferredHeight = ICON;
        Icon("Icon", entry, {0.5f, 0.5f}, {0, 0}, ICON - 10);
        return entry;
    };
    // Entries created later become children after this spacer, so it has to be moved to the end
    // again once the row is filled, or the last icon cannot be centred.
    parts.backBuffer = spacer("Back");
    return parts;
}

BallAbilitySlotPreviewUI* BuildPreview(GameObject* panel, BallAbilityCustomizationManager* m) {
    GameObject* root = FullPanel("Preview", panel);
    auto* preview = root->AddComponent<BallAbilitySlotPreviewUI>();
    preview->EmptySlotIcon = EMPTY_ICON;
    // Three tabs and the two gaps between them fill AREA_W exactly.
    const float tabW = (AREA_W - 2 * GAP) / 3.0f;
    for (int i = 0; i < 3; ++i) {
        // Created without a caption or an action. The button and its text are handed to the
        // preview in loadout order, index 0 for loadout 1, and the object is named by hand because
        // the empty caption gives it no useful name.
        engine::Button* tab = ButtonAt("", root, {0.0f, 1.0f}, {20 + (tabW + GAP) * static_cast<float>(i), TOP}, [] {}, {tabW, BUTTON_H});
        tab->gameObject()->SetName("Loadout " + std::to_string(i + 1));
        if (auto* image = tab->gameObject()->GetComponent<engine::Image>()) image->SetColor(GameColors::UNSELECTED_TAB_GRAY);
        preview->SlotButtons.emplace_back(tab);
        engine::Text* label = tab->gameObject()->GetComponentInChildren<engine::Text>(true);
        label->SetFontSize(SMALL);
        preview->SlotText.emplace_back(label);
    }
    const char* const sums[] = {"Free tokens", "Spent", "Cooldown", "Resets"};
    // Matched by index with `sums`: each entry is the address of the field that receives the value
    // text under that caption. The columns are 860 / 4 = 215 wide, so they start at x = 20, 235,
    // 450 and 665.
    engine::Ref<engine::Text>* values[] = {&preview->TotalTokens, &preview->TokensSpent, &preview->AbilityTotalCooldown, &preview->ResetTokens};
    const float sumW = AREA_W / 4.0f;
    for (int i = 0; i < 4; ++i) {
        const float x = 20 + sumW * static_cast<float>(i);
        TextAt(std::string(sums[i]) + " Label", root, {0.0f, 1.0f}, {x, TOP - BUTTON_H - GAP}, {sumW, 40}, sums[i], TINY);
        *values[i] = TextAt(sums[i], root, {0.0f, 1.0f}, {x, TOP - BUTTON_H - GAP - 40}, {sumW, 50}, "0", SMALL);
    }
    for (int j = 0; j < BallAbilitySlotPreviewUI::DIAGRAM_SLOTS; ++j) {
        GameObject* slot = Panel(kDiagramNames[j], root, {0.5f, 1.0f}, kDiagramAt[j], {DIAGRAM_ICON + 60, DIAGRAM_ICON + 45});
        auto* button = slot->AddComponent<engine::Button>();
        Fill(slot, Color{1, 1, 1, 0.06f});
        preview->DiagramButtons.emplace_back(button);
        preview->DiagramIcons.emplace_back(Icon("Icon", slot, {0.5f, 1.0f}, {0, -5}, DIAGRAM_ICON));
        TextAt("Name", slot, {0.5f, 0.0f}, {0, 0}, {DIAGRAM_ICON + 60, 40}, kDiagramNames[j], TINY);
        // Added after the icon and the name, so it is drawn over both.
        GameObject* cover = FullPanel("Cover", slot);
        Fill(cover, COVER, false);
        // The ability slot is never covered.
        cover->SetActive(j != 0);
        // The ability slot's cover is stored too, although inactive, so index j means the same
        // slot in the buttons, icons and covers.
        preview->DiagramDisablers.emplace_back(cover);
    }
    DynamicCurrencyText* refund = nullptr;
    engine::Button* reset = CostButton("Reset loadout", root, {0.5f, 1.0f}, {0, -830}, [m] { m->ResetBallAbilitySlot(); }, &refund);
    preview->resetButtonText = refund;
    m->resetButton = reset;
    // Parented to the panel and not to the preview, so hiding the preview does not hide it. The
    // views are added to the panel later, which is why the booth's builder raises it again at the
    // end.
    m->resetAbilityPrompt = Confirmation("Reset Prompt", panel, "Use a reset item?", [m](bool yes) { m->ResetBallAbilityDecision(yes); });
    return preview;
}

/// The texts both views show about the shown choice.
struct ChoiceTexts {
    engine::Text *name, *description, *reason;
};

// Lays out the three texts for either view. Both pass y = TOP - 250 = -360, so the description
// runs from -420 to -510, where the upgrade view's column heads begin. The reason line ignores y
// and hangs one gap above the button row, so it keeps its place at the bottom.
ChoiceTexts Texts(GameObject* root, float y) {
    ChoiceTexts t;
    t.name = TextAt("Name", root, {0.5f, 1.0f}, {0, y}, {AREA_W, 56}, "", FONT);
    t.description = Left(TextAt("Description", root, {0.5f, 1.0f}, {0, y - 60}, {AREA_W, 90}, "", TINY));
    t.reason = TextAt("Reason", root, {0.5f, 0.0f}, {0, BUTTON_ROW + BUTTON_H + GAP}, {AREA_W, 44}, "", TINY);
    t.reason->SetColor(REASON);
    return t;
}

BallAbilityNewAlterationUI* BuildNewAlterationView(GameObject* panel, BallAbilityCustomizationManager* m) {
    GameObject* root = FullPanel("New Alteration", panel);
    auto* view = root->AddComponent<BallAbilityNewAlterationUI>();
    view->AlterationTypeSprites = kKindIcons;
    view->AlterationIcon = Icon("Kind", root, {0.0f, 1.0f}, {20, TOP}, 80);
    TextAt("Heading", root, {0.5f, 1.0f}, {50, TOP}, {AREA_W - 120, 80}, "Choose an alteration", SMALL);
    // The row is 130 + 20 = 150 tall and runs from -200 to -350, ten units above the name text.
    // The view is told each time a drag ends.
    view->list = SnapRow(root, TOP - 90, [view] { view->ScrollSnapStopScrolling(); });
    const ChoiceTexts t = Texts(root, TOP - 250);
    view->AbilityName = t.name;
    view->AbilityDescription = t.description;
    view->ReasonToNotEquip = t.reason;
    TextAt("Cooldown Label", root, {0.0f, 1.0f}, {20, TOP - 410}, {200, 44}, "Cooldown", TINY);
    view->AbilityShotCooldown = TextAt("Cooldown", root, {0.0f, 1.0f}, {220, TOP - 410}, {200, 44}, "", SMALL);
    TextAt("Cost Label", root, {0.0f, 1.0f}, {440, TOP - 410}, {200, 44}, "Token cost", TINY);
    view->AbilityTokenCost = TextAt("Cost", root, {0.0f, 1.0f}, {640, TOP - 410}, {200, 44}, "", SMALL);
    GameObject* upgrades = Panel("Upgrades", root, {0.5f, 1.0f}, {0, TOP - 460}, {AREA_W, 3 * 70.0f + 10});
    Fill(upgrades, Color{1, 1, 1, 0.03f}, false);
    // Rows start at -5, -75 and -145 and are 66 tall, so the last ends at -211 inside the 220 tall
    // box. They start hidden and are stored in order for the view to fill.
    for (int i = 0; i < 3; ++i) {
        GameObject* rowObj = Panel("Upgrade " + std::to_string(i), upgrades, {0.5f, 1.0f}, {0, -5 - 70.0f * static_cast<float>(i)}, {AREA_W - 10, 66});
        auto* row = rowObj->AddComponent<BallAbilityUpgradeUIObject>();
        row->UpgradeImg = Icon("Icon", rowObj, {0.0f, 0.5f}, {0, 0}, 60);
        row->UpgradeName = Left(TextAt("Name", rowObj, {0.0f, 0.5f}, {70, 0}, {200, 60}, "", SMALL));
        row->UpgradeDescription = Left(TextAt("Description", rowObj, {0.0f, 0.5f}, {280, 0}, {AREA_W - 300, 60}, "", TINY));
        rowObj->SetActive(false);
        view->UpgradeListObjects.emplace_back(row);
    }
    view->EmptyUpgradeObject = TextAt("No Upgrades", upgrades, {0.5f, 0.5f}, {0, 0}, {AREA_W, 60}, "No upgrades", SMALL)->gameObject()->parent();
    // CostButton fills this before it returns, so it can be stored right after the call.
    DynamicCurrencyText* amount = nullptr;
    view->equipButton = CostButton("Equip", root, {0.0f, 0.0f}, {20, BUTTON_ROW}, [view] { view->AttempAlterationEquip(); }, &amount);
    view->equipTokenText = amount;
    ButtonAt("Back", root, {1.0f, 0.0f}, {-20, BUTTON_ROW}, [m] { m->CloseExternalUI(); });
    // Parented to this view, so it disappears with it, and created last, so it covers the view's
    // other widgets.
    view->ConfirmEquipUI = Confirmation("Confirm Equip", root, "Equip this?", [view](bool yes) { view->ConfirmEquip(yes); });
    root->SetActive(false);
    return view;
}

// Builds one line of the now / next table. The value columns at x = 250 and 440 match the "Now"
// and "Next" heads in BuildUpgradeView, so they must be moved together. The change ends at 770,
// and the arrow, placed from the right edge, takes 810 to 850.
AlterationUpgradePanelUI* ComparisonRow(GameObject* parent, const char* name, float y) {
    GameObject* rowObj = Panel(name, parent, {0.5f, 1.0f}, {0, y}, {AREA_W, 56});
    auto* row = rowObj->AddComponent<AlterationUpgradePanelUI>();
    TextAt("Label", rowObj, {0.0f, 0.5f}, {0, 0}, {240, 56}, name, TINY);
    row->currentValue = TextAt("Current", rowObj, {0.0f, 0.5f}, {250, 0}, {180, 56}, "", SMALL);
    row->currentValue->SetRichText(true);
    row->newValue = TextAt("New", rowObj, {0.0f, 0.5f}, {440, 0}, {180, 56}, "", SMALL);
    row->changeInValue = TextAt("Change", rowObj, {0.0f, 0.5f}, {630, 0}, {140, 56}, "", SMALL);
    row->changeInValue->SetColor(GameColors::GAIN_CURRENCY);
    GameObject* arrowObj = Panel("Arrow", rowObj, {1.0f, 0.5f}, {-10, 0}, {40, 40});
    auto* arrow = arrowObj->AddComponent<AtAGlanceAnimation>();
    arrow->srcImg = MarkPicture(arrowObj, PictureMark::RISE);
    row->upArrow = arrow;
    return row;
}

BallAbilityUpgradeAlterationUI* BuildUpgradeView(GameObject* panel, BallAbilityCustomizationManager* m) {
    GameObject* root = FullPanel("Upgrade Alteration", panel);
    auto* view = root->AddComponent<BallAbilityUpgradeAlterationUI>();
    view->alterationUpgradeBase = Icon("Main", root, {0.0f, 1.0f}, {20, TOP}, 80);
    TextAt("Heading", root, {0.5f, 1.0f}, {50, TOP}, {AREA_W - 120, 80}, "Upgrade an alteration", SMALL);
    view->list = SnapRow(root, TOP - 90, [view] { view->ScrollSnapStopScrolling(); });
    const ChoiceTexts t = Texts(root, TOP - 250);
    view->alterationUpgradeName = t.name;
    view->alterationUpgradeDesc = t.description;
    view->canNotUpgradeReason = t.reason;
    GameObject* header = Panel("Columns", root, {0.5f, 1.0f}, {0, TOP - 400}, {AREA_W, 40});
    TextAt("Now", header, {0.0f, 0.5f}, {250, 0}, {180, 40}, "Now", TINY);
    TextAt("Next", header, {0.0f, 0.5f}, {440, 0}, {180, 40}, "Next", TINY);
    // Four 56 tall rows in steps of 60, from -550 down to -730, with the last ending at -786.
    view->upgradeLevel = ComparisonRow(root, "Level", TOP - 440);
    view->upgradeTokenCost = ComparisonRow(root, "Token cost", TOP - 500);
    view->upgradeCooldownCost = ComparisonRow(root, "Shot cooldown", TOP - 560);
    view->upgradeEffectiveness = ComparisonRow(root, "Effectiveness", TOP - 620);
    DynamicCurrencyText* amount = nullptr;
    view->upgradeAlterationButton = CostButton("Upgrade", root, {0.0f, 0.0f}, {20, BUTTON_ROW}, [view] { view->AttempAlterationUpgrade(); }, &amount);
    view->upgradeCostButtonText = amount;
    ButtonAt("Back", root, {1.0f, 0.0f}, {-20, BUTTON_ROW}, [m] { m->CloseExternalUI(); });
    view->confirmUpgradeUI = Confirmation("Confirm Upgrade", root, "Buy the next level?", [view](bool yes) { view->ConfirmUpgrade(yes); });
    root->SetActive(false);
    return view;
}

// Reads each catalogue only when the shared store lacks it, so building the booth again does not
// load it twice. A failed load is logged and does not stop the build; without the alteration
// record the result is null. The pointer leads into the store's record, and the caller copies from
// it.
const BallAlterationCatalogue* LoadAlterations() {
    auto& store = engine::DataStore::Shared();
    if (!store.Get<BallAbility>() && !engine::LoadCatalogue<BallAbility>("abilities/ball_abilities.json"))
        engine::Debug::LogError("Error: the ball abilities could not be loaded");
    if (!store.Get<BallAlterationCatalogueRecord>() && !engine::LoadCatalogue<BallAlterationCatalogueRecord>("abilities/alterations.json"))
        engine::Debug::LogError("Error: the ball alterations could not be loaded");
    const auto* record = store.Find<BallAlterationCatalogueRecord>(CATALOGUE_ID);
    return record ? &record->catalogue : nullptr;
}

/// The reset item's definition: the consumable that resets ability tokens.
Item* ResetItem() {
    // The first match wins. A null entry is passed over, because dynamic_cast of a null pointer
    // gives null. The list is searched on each call, so the answer follows its current contents.
    for (Item* item : ItemReferenceManager::Instance()->AllGameConsumables)
        if (const auto* c = dynamic_cast<const Consumable*>(item); c && c->consumableType == ConsumableType::RESET_ABILITY_TOKENS) return item;
    return nullptr;
}

// Describes a stack of one reset item. It does not check that the item exists, so callers test
// ResetItem() first, as the two callbacks below do.
ItemDataHolder ResetStack() { return ItemDataHolder(ResetItem(), 1, false, 0, ItemBuildPaths::HEALTH_MAIN, 0, true); }

}  // namespace

BallAbilityCustomizationManager* BuildBallAbilityBooth(GameObject* screen, CourseSelectionScript* map) {
    // The screen must already have a child named "Panel", since the result of Find is used
    // unchecked.
    GameObject* panel = screen->transform()->Find("Panel")->gameObject();
    auto* m = screen->AddComponent<BallAbilityCustomizationManager>();
    // The catalogue is copied into the manager; when none could be loaded, the manager keeps the
    // one it was constructed with.
    if (const BallAlterationCatalogue* catalogue = LoadAlterations()) m->catalogue = *catalogue;
    m->csc = map;
    // These callbacks look up the singletons when they are called, so no instance pointer is kept
    // that could go stale. This one returns the address of the inventory's own data, so edits made
    // through it change the player's loadouts directly.
    m->playerLoadouts = [] { return &PlayerInventoryManager::Instance()->ballAbilityData; };
    m->GetAbilityTokens = [] { return PlayerInventoryManager::Instance()->GetAbilityTokens(); };
    m->GetBallAbilityTokensFromCaddies = [](int course) { return CaddieManager::Instance()->GetBallAbilityTokensFromCaddies(course); };
    // A game without a reset item counts as owning none, and the removal below then does nothing.
    m->GetResetItemCount = [] { return ResetItem() ? PlayerInventoryManager::Instance()->GetItemCount(ResetStack()) : 0; };
    m->RemoveResetItem = [] {
        if (ResetItem()) PlayerInventoryManager::Instance()->RemoveItem(ResetStack());
    };
    // BuildPreview also creates the reset prompt used a few lines down, so it must run before
    // that. The two views built after it are later siblings and lie over the preview when shown.
    m->slotPreviewUI = BuildPreview(panel, m);
    m->newAlterationUI = BuildNewAlterationView(panel, m);
    m->upgradeAlterationUI = BuildUpgradeView(panel, m);
    // Above the views, so it covers whichever shows.
    m->resetAbilityPrompt->transform()->SetAsLastSibling();
    // A null map is accepted: this hook is then skipped and the manager's `csc` stays null.
    if (map) map->serializeBallAbilityData = [m] { return m->SerializeBallAbilityData(); };
    return m;
}

}  // namespace game
