/*
 * Assembles the popups that the changing room shows around using a consumable and ties them to one
 * ConsumablesUIManager. Build makes a host panel with the manager on it, then three helpers each
 * build a dialog under that host, and the results go into the manager's fields. Clicks travel back
 * through pointers captured by the button actions: to the manager, to the potion component or to
 * the stat panel. The manager therefore has to exist before the helpers that capture it run.
 */
#include "game/scenes/ConsumablesBuilder.h"

#include <string>

#include "engine/ui/Graphic.h"
#include "game/character/ChangingRoomManager.h"
#include "game/character/CharacterCreator.h"
#include "game/core/GameColors.h"
#include "game/core/ScreenPalette.h"
#include "game/scenes/CharacterCreatorBuilder.h"
#include "game/scenes/StatRowBuilder.h"
#include "game/town/ConsumablesPotionUI.h"
#include "game/town/ConsumablesUIManager.h"
#include "game/town/TownStatAllocationManager.h"
#include "game/ui/SceneWidgets.h"

namespace game::consumable_dialogs {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace scene_widgets;

constexpr Vector2 CENTRE{0.5f, 0.5f};
constexpr Color CREATOR_BACK{0.12f, 0.18f, 0.26f, 1.0f};
constexpr Vector2 MESSAGE_BOX{860.0f, 420.0f};
constexpr Vector2 STAT_BOX{900.0f, 960.0f};

constexpr const char* NO_INTERNET_TEXT = "Potions need the server's time. Connect to the internet and try again.";
constexpr const char* ALREADY_USED_TEXT = "A potion of this kind is already running. Use it again once it has ended.";
constexpr const char* ARE_YOU_SURE_TEXT = "Use this potion now?";

// The colour goes on the Image that ModalCover has already put on the object; a cover without one
// would crash here.
GameObject* Cover(const std::string& name, GameObject* parent) {
    GameObject* cover = ModalCover(name, parent);
    cover->GetComponent<engine::Image>()->SetColor(palette::SHADE);
    return cover;
}

// A box over its own cover with a message; its buttons go along the bottom.
GameObject* MessageBox(const std::string& name, GameObject* parent, const std::string& message) {
    GameObject* cover = Cover(name, parent);
    // The name matters: BuildPotionCheck finds this box with Find("Box") to add the buttons, so a
    // rename has to be made in both places.
    GameObject* box = Panel("Box", cover, CENTRE, {}, MESSAGE_BOX);
    Fill(box, palette::PANEL);
    // The text is 860 - 80 = 780 wide, which leaves 40 free on each side of the box.
    TextAt("Message", box, {0.5f, 1.0f}, {0, -40}, {MESSAGE_BOX.x - 80, 220}, message);
    cover->SetActive(false);
    return cover;
}

// The root and the cover of each box start inactive separately. A box is visible only when both
// are on, so opening one means activating the root as well as that box's cover.
ConsumablesPotionUI* BuildPotionCheck(GameObject* host, ConsumablesUIManager* dialogs) {
    GameObject* root = FullPanel("Potion Check", host);
    auto* potions = root->AddComponent<ConsumablesPotionUI>();
    auto okBox = [&](const std::string& name, const char* message) {
        GameObject* cover = MessageBox(name, root, message);
        GameObject* box = cover->transform()->Find("Box")->gameObject();
        // The action copies the pointer instead of using the outer reference capture, because the
        // click comes long after this function has returned and its locals are gone.
        ButtonAt("OK", box, {0.5f, 0.0f}, {0, 40}, [dialogs] { dialogs->CloseAllUI(); });
        return cover;
    };
    potions->NoInternetPopup = okBox("No Internet", NO_INTERNET_TEXT);
    potions->AlreadyUsedBoostPopup = okBox("Already Used", ALREADY_USED_TEXT);
    GameObject* sure = MessageBox("Are You Sure", root, ARE_YOU_SURE_TEXT);
    GameObject* sureBox = sure->transform()->Find("Box")->gameObject();
    // Both answers go through one method, with true for Yes and false for No, so the component
    // hears about a refusal too.
    ButtonAt("Yes", sureBox, {0.5f, 0.0f}, {-150, 40}, [potions] { potions->PotionConfirmationResponse(true); });
    ButtonAt("No", sureBox, {0.5f, 0.0f}, {150, 40}, [potions] { potions->PotionConfirmationResponse(false); });
    potions->AreYouSurePopup = sure;
    root->SetActive(false);
    return potions;
}

// The component sits on the cover itself, so hiding the cover hides the component's own object
// with it. The header and the points line start empty and are left for the component to fill.
TownStatAllocationManager* BuildStatPanel(GameObject* host) {
    GameObject* cover = Cover("Stat Points", host);
    auto* panel = cover->AddComponent<TownStatAllocationManager>();
    GameObject* box = Panel("Box", cover, CENTRE, {}, STAT_BOX);
    Fill(box, palette::PANEL);
    panel->HeaderText = TextAt("Header", box, {0.5f, 1.0f}, {0, -30}, {820, 100}, "", 60.0f);
    panel->HeaderText->SetColor(GameColors::BUTTON_SELECTED);
    // The rows are 140 apart, at -170, -310 and -450, and the points line follows at -600. Another
    // row would need the lower part of the box moved down.
    panel->AttackPanel = stat_row::Build(box, "Attack", -170.0f);
    panel->HealthPanal = stat_row::Build(box, "Health", -310.0f);
    panel->ManaPanel = stat_row::Build(box, "Mana", -450.0f);
    panel->SubheaderText = TextAt("Points Left", box, {0.5f, 1.0f}, {0, -600}, {820, 80}, "", 38.0f);
    panel->SubheaderText->SetRichText(true);
    const float y = 40.0f;
    ButtonAt("Cancel", box, {0.5f, 0.0f}, {-(BUTTON_W + GAP * 2), y}, [panel] { panel->CancelAllocation(); });
    // Reset and Confirm get empty actions here and are handed to the component as buttons, while
    // Cancel calls the component directly.
    panel->ResetButton = ButtonAt("Reset", box, {0.5f, 0.0f}, {0, y}, [] {});
    panel->ConfirmButton = ButtonAt("Confirm", box, {0.5f, 0.0f}, {BUTTON_W + GAP * 2, y}, [] {});
    cover->SetActive(false);
    return panel;
}

CharacterCreator* BuildCreator(GameObject* host, ConsumablesUIManager* dialogs, ChangingRoomManager* room) {
    // Both closing actions end in the same callback and differ only in the argument: 1 for
    // Confirm, -1 for the other.
    CharacterCreator* creator = character_creator_screen::Build(
        host, false,
        {"Confirm", [dialogs] { dialogs->StatCallbackCharacterCosmetics(1); }, [dialogs] { dialogs->StatCallbackCharacterCosmetics(-1); }});
    GameObject* screen = creator->gameObject();
    // Over the room as a screen of its own, so nothing behind it answers.
    Fill(screen, CREATOR_BACK);
    TextAt("Heading", screen, {0.5f, 1.0f}, {0, -40}, {1000, 100}, "Change your look", FONT * 1.6f)->SetColor(GameColors::BUTTON_SELECTED);
    // These are plain pointers borrowed from the room and read once, so the room must have both
    // objects before Build runs and keep them while the creator uses them.
    creator->ChangingRoomFSL = room->fsl.get();
    creator->OverlayFSL = room->fslOverlay.get();
    return creator;
}

}  // namespace

ConsumablesUIManager* Build(GameObject* screen, ChangingRoomManager* room) {
    // The host itself draws nothing and takes no touches: each dialog brings its own cover, so a
    // host left shown (after ball-ability tokens) blocks nothing.
    GameObject* host = FullPanel("Consumables", screen);
    auto* dialogs = host->AddComponent<ConsumablesUIManager>();
    dialogs->PotionUI = BuildPotionCheck(host, dialogs);
    dialogs->StatAllocation = BuildStatPanel(host);
    dialogs->CharacterCreator = BuildCreator(host, dialogs, room);
    host->SetActive(false);
    // The link goes both ways: the room gets the manager here, and the creator inside the dialogs
    // already points at the room's objects.
    room->ConsumablePopUpManager = dialogs;
    return dialogs;
}

}  // namespace game::consumable_dialogs
