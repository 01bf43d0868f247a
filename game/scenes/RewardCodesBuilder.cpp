/*
 * Builds the reward code screen: a code field, an on-screen keyboard, an error pop-up and an item
 * tooltip. The keys do not edit the text themselves; their handlers call the CodeRewardManager,
 * which holds the text field and the pop-up. The screen starts hidden and is opened through
 * ToggleUI, from a button on the board when there is one. Both boardPanel and time may be null.
 */
#include "game/scenes/RewardCodesBuilder.h"

#include <string>

#include "engine/ui/Graphic.h"
#include "game/core/ScreenPalette.h"
#include "game/items/ui/ItemDescriptionPanelFiller.h"
#include "game/live/CodeRewardManager.h"
#include "game/live/TimeManager.h"
#include "game/scenes/TownBoardBuilder.h"
#include "game/ui/SceneWidgets.h"

namespace game {

namespace {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 SCREEN{900, 1200};
constexpr float KEY = 86.0f;
constexpr float KEY_STEP = 94.0f;
constexpr int KEYS_PER_ROW = 9;
// Codes are published in upper case, so the keyboard offers nothing else.
constexpr const char* KEYS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr Color CODE_BACK{0.15f, 0.18f, 0.26f, 1};

}  // namespace

CodeRewardManager* BuildRewardCodes(GameObject* canvas, GameObject* boardPanel, TimeManager* time, EnergyCourseSource* courses) {
    GameObject* screen = FullPanel("Reward Codes", canvas);
    Fill(screen, palette::SHADE);
    GameObject* panel = Panel("Panel", screen, {0.5f, 0.5f}, {0, 0}, SCREEN);
    Fill(panel, palette::PANEL);
    TextAt("Title", panel, {0.5f, 1.0f}, {0, -GAP}, {SCREEN.x - 2 * GAP, BUTTON_H}, "Reward Codes", FONT * 1.3f);
    // Hidden before the manager is added, so the component is not attached to a visible screen
    // while its fields are still unset.
    screen->SetActive(false);
    auto* codes = screen->AddComponent<CodeRewardManager>();
    codes->csc = courses;

    GameObject* box = Panel("Code", panel, {0.5f, 1.0f}, {0, -130}, {SCREEN.x - 100, BUTTON_H});
    Fill(box, CODE_BACK, false);
    codes->currentCode = Label(box, "", FONT * 1.1f);

    const std::string keys = KEYS;
    // Centres a row without the gap after its last key: (900 - 9 * 94 + 8) / 2 = 31 on either
    // side.
    const float left = (SCREEN.x - KEYS_PER_ROW * KEY_STEP + (KEY_STEP - KEY)) / 2;
    // Five rows: 36 characters at nine a row fill four, and the wide keys take the fifth.
    GameObject* keyboard = Panel("Keyboard", panel, {0.0f, 1.0f}, {0, -260}, {SCREEN.x, 5 * KEY_STEP});
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string key(1, keys[i]);
        // Character 26, the "0", lands in column 26 % 9 = 8 of row 26 / 9 = 2, so at x = 31 + 8 *
        // 94 = 783 and y = -188.
        const int col = static_cast<int>(i) % KEYS_PER_ROW;
        const int row = static_cast<int>(i) / KEYS_PER_ROW;
        ButtonAt(key, keyboard, {0.0f, 1.0f}, {left + KEY_STEP * static_cast<float>(col), -KEY_STEP * static_cast<float>(row)},
                 [codes, key] { codes->AddChar(key); }, {KEY, KEY});
    }
    // Space, Delete and Submit each span three key columns: 3 * 94 - 8 = 274 wide, starting at 31,
    // 313 and 595, so the last ends at 869 like the rows above.
    const float lastRow = -KEY_STEP * 4;
    ButtonAt("Space", keyboard, {0.0f, 1.0f}, {left, lastRow}, [codes] { codes->AddSpace(); }, {3 * KEY_STEP - (KEY_STEP - KEY), KEY});
    ButtonAt("Delete", keyboard, {0.0f, 1.0f}, {left + 3 * KEY_STEP, lastRow}, [codes] { codes->DeleteCharacter(); },
             {3 * KEY_STEP - (KEY_STEP - KEY), KEY});
    ButtonAt("Submit", keyboard, {0.0f, 1.0f}, {left + 6 * KEY_STEP, lastRow}, [codes] { codes->SubmitCode(); },
             {3 * KEY_STEP - (KEY_STEP - KEY), KEY});
    ButtonAt("Close", panel, {0.5f, 0.0f}, {0, GAP}, [codes] { codes->ToggleUI(false); });

    GameObject* error = ModalCover("Error", panel);
    GameObject* errorBox = Panel("Box", error, {0.5f, 0.5f}, {0, 0}, {760, 300});
    Fill(errorBox, palette::PANEL);
    codes->errorPopUpMessage = TextAt("Message", errorBox, {0.5f, 1.0f}, {0, -GAP}, {720, 160}, "", FONT);
    ButtonAt("OK", errorBox, {0.5f, 0.0f}, {0, GAP}, [codes] { codes->HideErrorPopUp(); });
    error->SetActive(false);
    codes->errorPopUp = error;
    codes->itemDescriptionPopUp = ItemDescriptionPanelFiller::Build(screen, ItemDescriptionPanelFiller::TOOLTIP_SCALE);

    // Without a board no opening button is made, and the caller has to open the screen through the
    // returned manager.
    if (boardPanel)
        ButtonAt("Reward codes", boardPanel, {1.0f, 0.0f}, {-GAP, GAP}, [codes] { codes->ToggleUI(true); }, {BOARD_SIDE_BUTTON_W, BUTTON_H});
    if (time) time->crm = codes;
    return codes;
}

}  // namespace game
