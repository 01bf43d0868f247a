/*
 * Assembles item slots from engine objects and registers the builders as named templates. `Fill`
 * does the shared work: it adds the visual children to an object that already carries a
 * `DisplayItemInfo` and stores references to them in that component. The three `Make` functions
 * create a square root, add their own kind of component and then call `Fill`; the equipment cell
 * afterwards changes the picture's anchoring and adds its own markers. Parts that depend on an
 * item start inactive or transparent, to be shown by the slot's own code.
 */
#include "game/items/ui/ItemSlotBuilder.h"

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Canvas.h"
#include "game/core/AllGameConstants.h"
#include "game/core/ScreenPalette.h"
#include "game/items/ui/DisplayItemInfo.h"
#include "game/items/ui/InventoryUIHolder.h"
#include "game/items/ui/InventoryUIHolderDynamicScroll.h"
#include "game/ui/SceneWidgets.h"

namespace game::item_slot {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using scene_widgets::Panel;
using scene_widgets::RectOf;

// The insets nest the layers: in a slot of 120 units the frame shows 6 on each side, the
// background is 108 wide and the picture 84.
constexpr float FRAME = 6.0f;
constexpr float PICTURE_INSET = 18.0f;
constexpr float LABEL_FONT = 30.0f;
constexpr float COUNT_FONT = 26.0f;
constexpr float PIP_SIZE = 12.0f;
constexpr float PIP_GAP = 4.0f;
constexpr float BADGE_SIZE = 30.0f;
constexpr float MARK_SIZE = 26.0f;
constexpr Color COUNT_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color BADGE_COLOR{0.85f, 0.65f, 0.1f, 1.0f};
constexpr Color EMPTY_ICON_COLOR{0.35f, 0.35f, 0.35f, 1.0f};
constexpr Color COSMETIC_MARK_COLOR{0.94f, 0.43f, 0.78f, 1.0f};
constexpr Color CUSTOMISE_COLOR{0.3f, 0.3f, 0.45f, 1.0f};

// Makes a child stretched over its parent with a margin on all sides. Because the anchors span the
// parent, the size delta is the difference from its size: an inset of 18 gives -36, so 84 in a
// parent of 120.
GameObject* Inset(const std::string& name, GameObject* parent, float inset) {
    GameObject* go = GameObject::CreateWith<engine::RectTransform>(name, parent);
    RectOf(go)->SetAnchors({0, 0}, {1, 1});
    RectOf(go)->SetSizeDelta({-2 * inset, -2 * inset});
    return go;
}

// Adds a text that takes no touches, so a press on the words reaches the graphic behind them that
// serves a button.
engine::Text* Words(GameObject* go, const std::string& text, float size, Color color, engine::TextAlignment align) {
    auto* t = go->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(align);
    t->raycastTarget = false;
    return t;
}

}  // namespace

// Call it once per slot: another call would add a second set of children and append more pips to
// `ItemLevelUI`. Children are created from back to front, so later ones draw over the background
// and the picture.
void Fill(DisplayItemInfo& slot) {
    GameObject* root = slot.gameObject();
    // The frame takes the touches for the slot's button.
    auto* outline = root->AddComponent<engine::Image>();
    slot.RarityOutline = outline;
    slot.callbackButton = root->AddComponent<CustomButton>();
    slot.RarityBackground = scene_widgets::Fill(Inset("Background", root, FRAME), Color::white(), false);
    GameObject* picture = Inset("Item", root, PICTURE_INSET);
    slot.Item = scene_widgets::Fill(picture, Color::white(), false);
    slot.ItemLabel = Words(Inset("Label", picture, 0), "", LABEL_FONT, palette::DARK_TEXT, engine::TextAlignment::Center);
    // Pips run from the bottom left with a step of 12 + 4 = 16 units, so they start at x = 8, 24,
    // 40 and so on. They are stored in level order, which lets index k stand for level k + 1.
    for (int k = 0; k < DisplayItemInfo::LEVEL_PIP_COUNT; ++k) {
        GameObject* pip = Panel("Level " + std::to_string(k + 1), root, {0, 0},
                                 {FRAME + 2 + k * (PIP_SIZE + PIP_GAP), FRAME + 2}, {PIP_SIZE, PIP_SIZE});
        slot.ItemLevelUI.push_back(scene_widgets::Fill(pip, DisplayItemInfo::PIP_EMPTY, false));
        pip->SetActive(false);
    }
    // The slot's whole width and one line: a count such as "5.25K" would wrap in half of it.
    GameObject* count = Panel("Count", root, {1, 0}, {-FRAME - 2, FRAME}, {SIZE - 2 * FRAME - 4, COUNT_FONT + 6});
    // The box is 120 - 12 - 4 = 104 units wide and aligned to the right, so long counts extend to
    // the left.
    slot.ItemCountText = Words(count, "", COUNT_FONT, COUNT_COLOR, engine::TextAlignment::BottomRight);
    slot.ItemCountText->SetWordWrapping(false);
    count->SetActive(false);
    GameObject* badge = Panel("Prestige", root, {0, 1}, {FRAME, -FRAME}, {BADGE_SIZE, BADGE_SIZE});
    scene_widgets::Fill(badge, BADGE_COLOR, false);
    slot.PrestigeCount = Words(Inset("Number", badge, 0), "0", COUNT_FONT - 4, palette::DARK_TEXT, engine::TextAlignment::Center);
    badge->SetActive(false);
    GameObject* lock = Panel("Lock", root, {1, 1}, {-FRAME, -FRAME}, {BADGE_SIZE, BADGE_SIZE});
    scene_widgets::MarkPicture(lock, PictureMark::LOCK);
    slot.lockIcon = lock;
    lock->SetActive(false);
    GameObject* mark = Panel("At A Glance", root, {1, 0.5f}, {-FRAME, 0}, {MARK_SIZE, MARK_SIZE});
    slot.atAGlanceInfo = scene_widgets::Fill(mark, Color::white(), false);
    // Unlike the lock and the badge, this mark stays active and is hidden by an alpha of zero; its
    // object also carries the animation component.
    slot.atAGlanceInfo->SetAlpha(0.0f);
    slot.atAGlanceInfo->preserveAspect = true;
    // The order matters to whoever picks by index: 0 is the rise picture and 1 the fall picture.
    slot.AtAGlanceSprites = {ItemPictures::ForMark(PictureMark::RISE), ItemPictures::ForMark(PictureMark::FALL)};
    auto* animation = mark->AddComponent<AtAGlanceAnimation>();
    animation->srcImg = slot.atAGlanceInfo;
    // Read after `Panel` has placed the mark, so the animation knows its resting position.
    animation->orginPos = RectOf(mark)->anchoredPosition();
    slot.atAGlanceAnimation = animation;
}

GameObject* Make(GameObject* parent) {
    GameObject* root = GameObject::CreateWith<engine::RectTransform>("Item Slot", parent);
    RectOf(root)->SetSizeDelta({SIZE, SIZE});
    Fill(*root->AddComponent<DisplayItemInfo>());
    return root;
}

// Builds the cell for worn equipment: the common slot plus a cosmetic marker, an icon for the
// empty state and a separate customise button under the cell.
GameObject* MakeEquipmentCell(GameObject* parent) {
    GameObject* root = GameObject::CreateWith<engine::RectTransform>("Equipment Cell", parent);
    RectOf(root)->SetSizeDelta({SIZE, SIZE});
    auto* cell = root->AddComponent<InventoryUIHolder>();
    cell->isEquippmentSlot = true;
    Fill(*cell);
    // The cell puts its picture at native size and an offset from an anchor: that anchor is the
    // cell's centre (a picture stretched over the cell would be pinned to its corner instead).
    if (engine::RectTransform* picture = cell->Item ? cell->Item->rectTransform() : nullptr) {
        picture->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // A centred anchor no longer takes its size from the parent, so the size is set outright:
        // 120 - 36 = 84, the same as the inset gave.
        picture->SetSizeDelta({SIZE - 2 * PICTURE_INSET, SIZE - 2 * PICTURE_INSET});
        picture->SetAnchoredPosition({0, 0});
    }
    // The cosmetic marker sits at the child position the cell looks it up by.
    GameObject* cosmetic = Panel("Cosmetic", root, {0, 0.5f}, {FRAME, 0}, {MARK_SIZE, MARK_SIZE});
    scene_widgets::Fill(cosmetic, COSMETIC_MARK_COLOR, false);
    Words(Inset("Mark", cosmetic, 0), "C", COUNT_FONT - 6, palette::DARK_TEXT, engine::TextAlignment::Center);
    // Placed before the empty icon and the customise button are added; those are appended behind
    // it and leave its index alone. Adding children ahead of it later would break the lookup by
    // position.
    cosmetic->transform()->SetSiblingIndex(AllGameConstants::HIERARCHY_COSMETIC_ICON_INDEX);
    cosmetic->SetActive(false);
    GameObject* empty = Inset("Empty Icon", root, PICTURE_INSET);
    scene_widgets::Fill(empty, EMPTY_ICON_COLOR, false);
    Words(Inset("Label", empty, 0), "--", LABEL_FONT, palette::DARK_TEXT, engine::TextAlignment::Center);
    cell->emptyIconImage = empty;
    empty->SetActive(false);
    // The offset of -32 and the height of 30 put this strip below the cell's bottom edge with 2
    // units between. It lies outside the 120-unit square, so a layout of these cells must leave
    // room for it.
    GameObject* customise = Panel("Customise", root, {0.5f, 0}, {0, -BADGE_SIZE - 2}, {SIZE, BADGE_SIZE});
    // This image is the button's own touch area, so customising does not go through the slot's
    // `callbackButton`.
    customise->AddComponent<engine::Image>()->SetColor(CUSTOMISE_COLOR);
    cell->cosmeticInspectionCallback = customise->AddComponent<CustomButton>();
    Words(Inset("Icon", customise, 0), "Customise", COUNT_FONT - 8, COUNT_COLOR, engine::TextAlignment::Center);
    return root;
}

// The grid cell has a canvas group on its root, through which the cell and its children can be
// faded as one.
GameObject* MakeInventoryCell(GameObject* parent) {
    GameObject* root = GameObject::CreateWith<engine::RectTransform>("Inventory Cell", parent);
    RectOf(root)->SetSizeDelta({SIZE, SIZE});
    auto* cell = root->AddComponent<InventoryUIHolderDynamicScroll>();
    cell->cg = root->AddComponent<engine::CanvasGroup>();
    Fill(*cell);
    return root;
}

void Register() {
    // The `Has` checks make repeated calls harmless, and a builder already registered under a name
    // is kept.
    if (!engine::Templates::Has(TEMPLATE)) engine::Templates::Register(TEMPLATE, &Make);
    if (!engine::Templates::Has(EQUIPMENT_CELL_TEMPLATE)) engine::Templates::Register(EQUIPMENT_CELL_TEMPLATE, &MakeEquipmentCell);
    if (!engine::Templates::Has(INVENTORY_CELL_TEMPLATE)) engine::Templates::Register(INVENTORY_CELL_TEMPLATE, &MakeInventoryCell);
}

}  // namespace game::item_slot
