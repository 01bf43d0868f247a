/*
 * Builds the screens for choosing between two copies of a save and wires them to one manager. Each
 * copy is shown in a column whose changing texts, item slots and marks are kept in a CloudSaveUI,
 * the texts left empty. A column's button tells the manager which side was picked, and a second
 * box passes it yes or no. The account warning, the blocker and the busy sign are handed to the
 * same manager. The covers and the busy sign are built hidden.
 */
#include "game/scenes/CloudSaveMergeBuilder.h"

#include <string>

#include "engine/ui/Graphic.h"
#include "game/character/FriendlySpriteLayeringBuilder.h"
#include "game/core/GameColors.h"
#include "game/core/ScreenPalette.h"
#include "game/items/ui/DisplayItemInfo.h"
#include "game/items/ui/ItemSlotBuilder.h"
#include "game/progression/XPLoadingBarUI.h"
#include "game/scenes/XPBarBuilder.h"
#include "game/ui/SceneWidgets.h"
#include "game/startup/CloudSaveMergeUIManager.h"

namespace game::cloud_merge {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace scene_widgets;

constexpr Color SHADE{0, 0, 0, 0.75f};
constexpr Color PANEL{0.08f, 0.11f, 0.18f, 1.0f};
constexpr Color LOOK_MARK{0.95f, 0.55f, 0.95f, 1.0f};
constexpr float SLOT_W = 500.0f;
constexpr float SLOT_H = 1300.0f;
constexpr float SMALL = 30.0f;

engine::Text* TextAt(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 at, Vector2 size, const std::string& text,
                     float font = SMALL) {
    GameObject* go = Panel(name, parent, anchor, at, size);
    engine::Text* t = Label(go, text, font);
    t->SetColor(GameColors::UI_TEXT_COLOR);
    return t;
}

// Relies on ModalCover having put an Image on the object, whose colour is replaced here. The cover
// comes back hidden, and pieces added under it later show and hide with it.
GameObject* Shade(const std::string& name, GameObject* canvas) {
    GameObject* shade = ModalCover(name, canvas);
    shade->GetComponent<engine::Image>()->SetColor(SHADE);
    shade->SetActive(false);
    return shade;
}

// Both columns come from this code and differ only in title, x and the side their button reports.
// The rows hang from the column's top edge by fixed offsets, so a taller body, bar or slot grid
// means moving the rows under it by hand.
CloudSaveUI* Slot(GameObject* parent, const std::string& title, float x, CloudSaveMergeUIManager* manager, MERGE_DATA_SELECTED side) {
    GameObject* root = Panel(title, parent, {0.5f, 0.5f}, {x, 0}, {SLOT_W, SLOT_H});
    root->AddComponent<engine::Image>()->SetColor(PANEL);
    auto* slot = root->AddComponent<CloudSaveUI>();
    TextAt(root, "Title", {0.5f, 1.0f}, {0, -20}, {SLOT_W, 60}, title, SMALL * 1.4f);
    GameObject* bodyArea = Panel("Body", root, {0.5f, 1.0f}, {0, -90}, {FriendlySpriteLayeringBuilder::BODY_WIDTH, FriendlySpriteLayeringBuilder::BODY_HEIGHT});
    slot->fsl = FriendlySpriteLayeringBuilder::Build(bodyArea);
    slot->xpBar = xp_bar::Build(root, {0, -570}, 440, SMALL);
    // The eight equipment slots, four to a row.
    for (int i = 0; i < CloudSaveUI::SLOT_COUNT; ++i) {
        // Columns fall at -180, -60, 60 and 180, and rows at -700 and -830. Slot 5, for example,
        // has 5 % 4 = 1 and 5 / 4 = 1, which puts it at (-60, -830).
        const float cx = -180.0f + 120.0f * static_cast<float>(i % 4);
        const float cy = -700.0f - 130.0f * static_cast<float>(i / 4);
        GameObject* cell = Panel("Slot " + std::to_string(i), root, {0.5f, 1.0f}, {cx, cy}, {item_slot::SIZE, item_slot::SIZE});
        GameObject* made = item_slot::Make(cell);
        slot->InventorySlots[static_cast<size_t>(i)] = made->GetComponent<DisplayItemInfo>();
        GameObject* mark = Panel("Look", cell, {1.0f, 1.0f}, {0, 0}, {26, 26});
        mark->AddComponent<engine::Image>()->SetColor(LOOK_MARK);
        mark->SetActive(false);
        // The mark shares its index with the item slot it sits on, and starts hidden. It is added
        // to the cell after the item, so it draws over the item's corner.
        slot->CosmeticMarks[static_cast<size_t>(i)] = mark;
    }
    slot->TimePlayedTitle = TextAt(root, "Time Played Title", {0.0f, 1.0f}, {20, -950}, {220, 44}, "Time played");
    slot->TimePlayed = TextAt(root, "Time Played", {1.0f, 1.0f}, {-20, -950}, {220, 44}, "");
    slot->LastSavedDataTitle = TextAt(root, "Last Saved Title", {0.0f, 1.0f}, {20, -1000}, {220, 44}, "Last saved");
    slot->LastSavedDate = TextAt(root, "Last Saved", {1.0f, 1.0f}, {-20, -1000}, {260, 44}, "", SMALL * 0.8f);
    TextAt(root, "Gold Title", {0.0f, 1.0f}, {20, -1050}, {220, 44}, "Gold");
    slot->GoldText = TextAt(root, "Gold", {1.0f, 1.0f}, {-20, -1050}, {220, 44}, "");
    TextAt(root, "Gems Title", {0.0f, 1.0f}, {20, -1100}, {220, 44}, "Gems");
    slot->GemText = TextAt(root, "Gems", {1.0f, 1.0f}, {-20, -1100}, {220, 44}, "");
    // Both columns fill this field, the device's one too. What tells them apart is the captured
    // side, not the name of the field.
    slot->remoteButton = ButtonAt("Keep this one", root, {0.5f, 0.0f}, {0, 20}, [manager, side] { manager->SelectSaveOption(side); },
                                  {SLOT_W - 60, 80});
    GameObject* disabled = Panel("Other Version", root, {0.5f, 0.0f}, {0, 105}, {SLOT_W - 20, 50});
    Label(disabled, "Made by another version", SMALL * 0.8f)->SetColor(GameColors::TEXT_UNSELECTED);
    disabled->SetActive(false);
    slot->DisableButtonText = disabled;
    return slot;
}

}  // namespace

Built Build(GameObject* canvas) {
    GameObject* managerObj = GameObject::Create("Cloud Save Merge");
    auto* manager = managerObj->AddComponent<CloudSaveMergeUIManager>();
    // The braces fill Built in the order its fields are declared: manager, then battle-record
    // reader. Both components live on the same object.
    Built built{manager, managerObj->AddComponent<CloudSaveMergeSaveLoad>()};
    // Comes before the Slot calls below, which make their cells with item_slot::Make.
    item_slot::Register();

    GameObject* conflict = Shade("Cloud Conflict", canvas);
    TextAt(conflict, "Question", {0.5f, 1.0f}, {0, -80}, {1000, 90}, "Your saves differ. Which one do you keep?", SMALL * 1.5f);
    // The columns stand 540 apart and are 500 wide, which leaves 40 between them. Widening SLOT_W
    // past 540 would make them overlap.
    manager->localDataUI = Slot(conflict, "This device", -270, manager, MERGE_DATA_SELECTED::LOCAL_DATA);
    manager->remoteDataUI = Slot(conflict, "Cloud", 270, manager, MERGE_DATA_SELECTED::REMOTE_DATA);
    manager->ConflictCanvas = conflict;

    // Added to the canvas after the conflict screen, so the question is drawn over the two columns
    // it asks about.
    GameObject* confirm = Shade("Confirm Choice", canvas);
    GameObject* box = Panel("Box", confirm, {0.5f, 0.5f}, {0, 0}, {800, 400});
    box->AddComponent<engine::Image>()->SetColor(PANEL);
    TextAt(box, "Text", {0.5f, 1.0f}, {0, -40}, {740, 200}, "Keep this save? The other one will be replaced.", SMALL * 1.3f);
    // Both answers go to the same method. The box does not know which side was picked: that
    // reached the manager earlier through SelectSaveOption.
    ButtonAt("Yes", box, {0.0f, 0.0f}, {40, 40}, [manager] { manager->ConfirmSelectedSaveOption(true); });
    ButtonAt("No", box, {1.0f, 0.0f}, {-40, 40}, [manager] { manager->ConfirmSelectedSaveOption(false); });
    manager->ConfirmationUI = confirm;

    GameObject* signIn = Shade("Sign In Issue", canvas);
    GameObject* warn = Panel("Box", signIn, {0.5f, 0.5f}, {0, 0}, {900, 560});
    warn->AddComponent<engine::Image>()->SetColor(PANEL);
    TextAt(warn, "Text", {0.5f, 1.0f}, {0, -40}, {840, 90}, "This save belongs to another account:", SMALL * 1.3f);
    manager->UsernameText = TextAt(warn, "Account", {0.5f, 1.0f}, {0, -140}, {840, 80}, "", SMALL * 1.3f);
    TextAt(warn, "Question", {0.5f, 1.0f}, {0, -230}, {840, 150}, "Sign out, or keep the account signed in now and load its cloud save?");
    // True stands for signing out and false for keeping the account, so swapping the captions
    // without the arguments would reverse the choice.
    ButtonAt("Sign out", warn, {0.0f, 0.0f}, {40, 40}, [manager] { manager->UserAuthIssueDecision(true); }, {380, BUTTON_H});
    ButtonAt("Keep account", warn, {1.0f, 0.0f}, {-40, 40}, [manager] { manager->UserAuthIssueDecision(false); }, {380, BUTTON_H});
    manager->SignInIssue = signIn;

    GameObject* blocker = Shade("Screen Blocker", canvas);
    // Replaces the dark tint that Shade gave it. Coming after the other covers, the blocker lies
    // over all three of them when shown.
    blocker->GetComponent<engine::Image>()->SetColor(palette::TOUCH_CATCHER);
    manager->ScreenBlocker = blocker;
    // Made after the blocker, so the busy sign stays visible above it.
    GameObject* loading = Panel("Cloud Busy", canvas, {1.0f, 1.0f}, {-GAP, -GAP}, {300, 70});
    loading->AddComponent<engine::Image>()->SetColor(PANEL);
    Label(loading, "Saving...", SMALL)->SetColor(GameColors::UI_TEXT_COLOR);
    loading->SetActive(false);
    manager->LoadingUI = loading;
    return built;
}

}  // namespace game::cloud_merge
