// The clubhouse's caddie details panel and rooms screen.
#include <string>

#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Graphic.h"
#include "game/caddies/FriendlyStatUIDisplay.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/core/ScreenPalette.h"
#include "game/scenes/ClubhouseBuilder.h"
#include "game/progression/XPLoadingBarUI.h"
#include "game/scenes/XPBarBuilder.h"
#include "game/town/CaddieMoreInfoUI.h"
#include "game/town/CaddieRoomScript.h"
#include "game/town/CaddieRoomUI.h"
#include "game/town/CaddieShackScript.h"
#include "game/town/DragAndDropCaddies.h"
#include "game/ui/DynamicCurrencyText.h"
#include "game/ui/SceneWidgets.h"

namespace game::clubhouse {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// Builds two full-screen modal panels, the caddie details and the rooms, as trees of widgets laid
// out by fixed offsets inside a 1000 by 1600 box. Each builder adds a component near the root and
// stores the texts, images and buttons in its fields, so later changes go through the component
// and not through searches by name. The rooms builder also makes a grid of slots, each with a
// draggable card, and a few overlays whose sibling order matters. Both panels are switched off
// before they are returned, so the caller gets a filled but hidden screen.
constexpr float W = 1000.0f;
// Size of the fixed pool of ability rows; they are made once and start hidden, so the details
// panel has six rows to fill and no more are created here.
constexpr int ABILITY_ROWS = 6;
constexpr float ROOM_W = 300.0f, ROOM_H = 400.0f;
// Room pictures: locked, then 0 to 4 stars; occupancy: occupied, free.
constexpr Color ROOM_LOOKS[] = {{0.25f, 0.25f, 0.28f, 1}, {0.45f, 0.38f, 0.3f, 1}, {0.5f, 0.45f, 0.32f, 1},
                                {0.55f, 0.5f, 0.34f, 1},  {0.6f, 0.55f, 0.36f, 1},  {0.7f, 0.62f, 0.38f, 1}};
constexpr Color OCCUPANCY_LOOKS[] = {{0.9f, 0.35f, 0.3f, 1}, {0.35f, 0.85f, 0.4f, 1}};

// Prefers a picture already registered under `id`, so real art replaces the plain colour without a
// change here. If nothing is registered, or its texture isn't a Texture2D, the cast gives null and
// an 8 by 8 texture of colour `c` is made instead.
engine::SpriteRef Swatch(const std::string& id, Color c) {
    if (const auto* e = engine::TextureLibrary::Find(id)) {
        if (auto tex = std::dynamic_pointer_cast<engine::Texture2D>(e->texture)) return engine::TextureLibrary::MakeSprite(id, tex);
    }
    return engine::TextureLibrary::MakeSprite(id, std::make_shared<engine::Texture2D>(8, 8, c));
}

// Reaches the caption through the button's child named "Label". The result of the search is used
// without a check, so the button has to come from ButtonAt or have a child of that name with a
// Text on it.
engine::Text* LabelOf(engine::Button* b) { return b->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>(); }

// The component sits on the label's own panel and gets both the text and that panel's rect. The
// text starts empty, so no price shows until the component is given one.
DynamicCurrencyText* CostLabel(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    GameObject* go = Panel(name, parent, anchor, at, size);
    auto* cost = go->AddComponent<DynamicCurrencyText>();
    cost->costText = Label(go, "", FONT * 0.8f);
    cost->rect = RectOf(go);
    return cost;
}

}  // namespace

// The component goes on the modal root, not on the box, so switching the root off hides the cover
// and the component together. Texts are created empty and only their references are kept; captions
// that don't change, such as "Gold", are created without being stored.
CaddieMoreInfoUI* BuildDetailsPanel(GameObject* panel) {
    GameObject* root = ModalCover("Caddie Details", panel);
    GameObject* box = Panel("Box", root, {0.5f, 0.5f}, {0, 0}, {W, 1600});
    Fill(box, palette::PANEL);
    auto* ui = root->AddComponent<CaddieMoreInfoUI>();
    ui->CaddieName = TextAt("Name", box, {0.5f, 1.0f}, {0, -GAP}, {W - 40, 80}, "", FONT * 1.4f);
    ui->CaddieQuoteText = TextAt("Quote", box, {0.5f, 1.0f}, {0, -100}, {W - 60, 80}, "", FONT * 0.8f);
    GameObject* levelRow = Panel("Level Row", box, {0.0f, 1.0f}, {GAP, -190}, {300, 60});
    ui->CaddieLvl = TextAt("Level", levelRow, {0.5f, 0.5f}, {0, 0}, {300, 60}, "", FONT);
    ui->XPBar = xp_bar::Build(box, {60, -190}, 480, FONT * 0.7f);
    TextAt("Gold Caption", box, {1.0f, 1.0f}, {-GAP - 180, -190}, {100, 60}, "Gold", FONT * 0.8f);
    ui->goldText = TextAt("Gold", box, {1.0f, 1.0f}, {-GAP, -190}, {180, 60}, "", FONT * 0.9f);
    GameObject* outline = Panel("Outline", box, {0.0f, 1.0f}, {40, -280}, {340, 470});
    ui->characterOutline = Fill(outline, {1, 1, 1, 1}, false);
    GameObject* inner = Panel("Inner", outline, {0.5f, 0.5f}, {0, 0}, {324, 454});
    Fill(inner, palette::ROW, false);
    ui->CaddieImage = Body(inner, 0.9f);
    GameObject* statsObj = Panel("Stats", box, {1.0f, 1.0f}, {-40, -300}, {520, 420});
    auto* stats = statsObj->AddComponent<FriendlyStatUIDisplay>();
    const char* names[] = {"Attack", "Health", "Mana", "Mana Regen"};
    // Pointers to the component's fields, paired with `names` by index: entry 2 puts the "Mana"
    // text into ManaText. Reordering one array without the other would show values beside the
    // wrong captions. Rows are 100 apart and 90 high, which leaves a gap of 10.
    engine::Ref<engine::Text>* fields[] = {&stats->AttackText, &stats->HealthText, &stats->ManaText, &stats->ManaRegenText};
    for (int i = 0; i < 4; ++i) {
        const float y = -100.0f * static_cast<float>(i);
        TextAt(std::string(names[i]) + " Name", statsObj, {0.0f, 1.0f}, {0, y}, {300, 90}, names[i]);
        *fields[i] = TextAt(names[i], statsObj, {1.0f, 1.0f}, {0, y}, {200, 90}, "");
    }
    ui->statUI = stats;
    TextAt("Abilities", box, {0.5f, 1.0f}, {0, -770}, {W - 40, 60}, "Weapon abilities (tap to read)", FONT * 0.8f);
    // Row i starts at -820 - 90 * i, so the last one, i = 5, starts at -1270. With a height of 84
    // there are 6 units between rows. A taller row or a larger pool moves the list towards the
    // buttons at the bottom of the box.
    for (int i = 0; i < ABILITY_ROWS; ++i) {
        GameObject* rowObj = Panel("Ability " + std::to_string(i), box, {0.5f, 1.0f}, {0, -820.0f - 90.0f * static_cast<float>(i)}, {W - 60, 84});
        Fill(rowObj, palette::ROW);
        auto* row = rowObj->AddComponent<CaddieMoreInfoAbilityUI>();
        row->AbilityImageRef = Fill(Panel("Icon", rowObj, {0.0f, 0.5f}, {8, 0}, {68, 68}), engine::Color::white(), false);
        // This block and the description block below have the same place and size, so they would
        // overlap if shown together. Pressing the row calls ToggleDescriptionAndName, which is why
        // both are handed to it as whole objects.
        GameObject* nameBlock = Panel("Name And Mana", rowObj, {0.0f, 0.5f}, {90, 0}, {W - 170, 84});
        row->AbilityName = TextAt("Name", nameBlock, {0.0f, 0.5f}, {0, 0}, {520, 84}, "", FONT * 0.8f);
        row->AbilityManaCost = TextAt("Mana", nameBlock, {1.0f, 0.5f}, {0, 0}, {300, 84}, "", FONT * 0.7f);
        GameObject* descBlock = Panel("Description", rowObj, {0.0f, 0.5f}, {90, 0}, {W - 170, 84});
        // Three lines of the longest description fit the row at this size.
        row->AbilityDescription = TextAt("Text", descBlock, {0.5f, 0.5f}, {0, 0}, {W - 170, 84}, "", FONT * 0.65f);
        row->AbilityNameAndMana = nameBlock;
        row->AbilityDesc = descBlock;
        rowObj->AddComponent<engine::Button>()->onClick.AddPersistent([row] { row->ToggleDescriptionAndName(); });
        rowObj->SetActive(false);
        ui->AbilityInfoUI.emplace_back(row);
    }
    // The two action buttons and Close are created with empty handlers, so pressing them does
    // nothing by what is set up here. The captions are placeholders too: their labels are stored
    // so that the text can be changed along with the action.
    engine::Button* left = ButtonAt("Hire Caddie", box, {0.0f, 0.0f}, {40, 160}, [] {}, {440, BUTTON_H});
    engine::Button* right = ButtonAt("Caddie Contract", box, {1.0f, 0.0f}, {-40, 160}, [] {}, {440, BUTTON_H});
    ui->LeftButton = left;
    ui->RightButton = right;
    ui->LeftButtonText = LabelOf(left);
    ui->RightButtonText = LabelOf(right);
    ui->leftText = CostLabel("Left Cost", box, {0.0f, 0.0f}, {40, 100}, {440, 56});
    ui->rightText = CostLabel("Right Cost", box, {1.0f, 0.0f}, {-40, 100}, {440, 56});
    ui->ExitButton = ButtonAt("Close", box, {0.5f, 0.0f}, {0, GAP}, [] {});
    root->SetActive(false);
    return ui;
}

// The component sits on the box and keeps the root separately as roomViewingUI. `shack` is
// captured by the Close handler as a plain pointer, so it must live as long as this screen.
CaddieRoomScript* BuildRoomsScreen(GameObject* panel, TownWallet* wallet, CaddieShackScript* shack) {
    GameObject* root = ModalCover("Rooms", panel);
    GameObject* box = Panel("Box", root, {0.5f, 0.5f}, {0, 0}, {W, 1600});
    Fill(box, palette::PANEL);
    auto* rooms = box->AddComponent<CaddieRoomScript>();
    rooms->roomViewingUI = root;
    rooms->wallet = wallet;
    TextAt("Title", box, {0.5f, 1.0f}, {0, -GAP}, {W, 80}, "Caddie Rooms", FONT * 1.3f);
    TextAt("Gold Caption", box, {0.0f, 1.0f}, {GAP, -90}, {120, 60}, "Gold", FONT * 0.8f);
    rooms->PlayerGold = TextAt("Gold", box, {0.0f, 1.0f}, {GAP + 120, -90}, {280, 60}, "", FONT * 0.9f);
    TextAt("Gems Caption", box, {1.0f, 1.0f}, {-GAP - 280, -90}, {120, 60}, "Gems", FONT * 0.8f);
    rooms->PlayerGems = TextAt("Gems", box, {1.0f, 1.0f}, {-GAP, -90}, {280, 60}, "", FONT * 0.9f);
    // The list index follows ROOM_LOOKS: 0 is locked and a room with s stars is at s + 1, so 4
    // stars use index 5. The count 6 has to match the length of that array, as 2 has to match
    // OCCUPANCY_LOOKS.
    for (int i = 0; i < 6; ++i) rooms->RoomLevelSprites.push_back(Swatch("clubhouse/room" + std::to_string(i), ROOM_LOOKS[i]));
    for (int i = 0; i < 2; ++i) rooms->RoomOccupancySprites.push_back(Swatch("clubhouse/occupancy" + std::to_string(i), OCCUPANCY_LOOKS[i]));
    GameObject* grid = Panel("Grid", box, {0.5f, 1.0f}, {0, -160}, {3 * (ROOM_W + GAP), 3 * (ROOM_H + GAP)});
    // Made before the grid because each card needs its transform while being built. It is moved to
    // the end of the root's children once the other overlays exist.
    GameObject* dragLayer = FullPanel("Dragged Room Card", root);
    for (int r = 0; r < CaddieRoomScript::ROOMS_PER_ROW; ++r) {
        GameObject* row = Panel("Row " + std::to_string(r), grid, {0.5f, 1.0f}, {0, -(ROOM_H + GAP) * static_cast<float>(r)}, {3 * (ROOM_W + GAP), ROOM_H});
        for (int c = 0; c < CaddieRoomScript::ROOMS_PER_ROW; ++c) {
            // Rooms are numbered row by row: with three to a row, r = 1 and c = 2 give idx 5,
            // shown in the name as "Room 6". The card, occupancy and room lists each grow once per
            // pass, so the same idx finds the same room in all three. The grid and row widths are
            // written for three columns and must follow a change of ROOMS_PER_ROW.
            const int idx = c + CaddieRoomScript::ROOMS_PER_ROW * r;
            GameObject* slot = Panel("Room " + std::to_string(idx + 1), row, {0.0f, 0.5f}, {(ROOM_W + GAP) * static_cast<float>(c), 0}, {ROOM_W, ROOM_H});
            slot->SetTag(CaddieRoomScript::SLOT_TAG);
            auto* room = slot->AddComponent<CaddieRoomUI>();
            room->roomBackgroundImage = Fill(slot, ROOM_LOOKS[0]);
            // The card's clear background lets the room picture on the slot show through behind
            // the caddie.
            DragAndDropCaddies* card = Card(slot, {ROOM_W - 40, 220}, 0.42f, false, dragLayer->transform(), palette::CLEAR);
            room->dragUI = card;
            room->CaddieImageRef = card->fsl;
            rooms->roomCaddieUI.emplace_back(card);
            // A child of the card, not of the slot, so the shadow travels with the caddie while it
            // is dragged.
            GameObject* shadow = Panel("Shadow", card->gameObject(), {0.5f, 0.0f}, {0, 4}, {120, 18});
            Fill(shadow, {0, 0, 0, 0.3f}, false);
            room->caddieShadow = shadow;
            GameObject* stars = Panel("Stars", slot, {0.5f, 1.0f}, {0, -6}, {5 * 44.0f, 40});
            for (int s = 0; s < CaddieRoomUI::STAR_IMAGES; ++s)
                room->RoomStars.emplace_back(Fill(Panel("Star " + std::to_string(s), stars, {0.0f, 0.5f}, {44.0f * static_cast<float>(s), 0}, {38, 38}),
                                                  {1, 1, 1, 1}, false));
            GameObject* status = Panel("Occupancy", slot, {1.0f, 1.0f}, {-6, -6}, {30, 30});
            auto* statusImage = status->AddComponent<engine::Image>();
            statusImage->raycastTarget = false;
            // Shown once the room is unlocked.
            statusImage->SetColor(palette::CLEAR);
            rooms->RoomOccupancyStatus.emplace_back(statusImage);
            // Holds the button and its price together, so one switch on the container hides both.
            GameObject* holder = Panel("Buy", slot, {0.5f, 0.0f}, {0, 6}, {ROOM_W - 20, 110});
            engine::Button* buy = ButtonAt("Unlock", holder, {0.5f, 0.0f}, {0, 0}, [] {}, {ROOM_W - 40, 60});
            room->PurchaseUpgrade = buy;
            room->ButtonText = LabelOf(buy);
            room->priceUI = CostLabel("Price", holder, {0.5f, 1.0f}, {0, 0}, {ROOM_W - 40, 44});
            room->ButtonContainer = holder;
            rooms->caddieRoomUIList.emplace_back(room);
        }
    }
    // Marked by its own tag, as the slots are by SLOT_TAG, so a drop here can be told from a drop
    // on a room. The drag hint calls this strip red, so its wording depends on palette::EXIT.
    GameObject* exit = Panel("Move Out", box, {0.5f, 0.0f}, {0, 120}, {W - 40, 80});
    exit->SetTag(CaddieRoomScript::EXIT_TAG);
    Fill(exit, palette::EXIT);
    Label(exit, "Drop a caddie here to move it out", FONT * 0.8f);
    // A second cover under the same root, created after the box so that it lies over the rooms.
    // Both answers go to PurchaseConfirmation, which gets true for Yes and false for No; the
    // prompt doesn't close itself here.
    GameObject* prompt = ModalCover("Room Purchase", root);
    GameObject* promptBox = Panel("Box", prompt, {0.5f, 0.5f}, {0, 0}, {640, 280});
    Fill(promptBox, palette::PANEL);
    TextAt("Question", promptBox, {0.5f, 1.0f}, {0, -GAP}, {620, 100}, "Buy this room upgrade?");
    ButtonAt("Yes", promptBox, {0.0f, 0.0f}, {GAP, GAP}, [rooms] { rooms->PurchaseConfirmation(true); });
    ButtonAt("No", promptBox, {1.0f, 0.0f}, {-GAP, GAP}, [rooms] { rooms->PurchaseConfirmation(false); });
    prompt->SetActive(false);
    rooms->purchasePrompt = prompt;
    // Closes through the shack instead of switching the root off directly, so the shack takes part
    // in the change.
    ButtonAt("Close", box, {0.5f, 0.0f}, {0, GAP}, [shack] { shack->ToggleRoomUI(false); });
    GameObject* blocker = FullPanel("Drag Blocker", root);
    Fill(blocker, palette::CLEAR);
    blocker->SetActive(false);
    rooms->UIBlocker = blocker;
    GameObject* hint = Panel("Drag Hint", root, {0.5f, 1.0f}, {0, -40}, {900, 60});
    Fill(hint, {0, 0, 0, 0.6f}, false);
    Label(hint, "Drop on another room to swap, or on the red strip to move out", FONT * 0.7f);
    hint->SetActive(false);
    rooms->HelperText = hint;
    // The prompt, blocker and hint were added after this layer and would be drawn over it. Moving
    // it last keeps a dragged card in front of them.
    dragLayer->transform()->SetAsLastSibling();
    root->SetActive(false);
    return rooms;
}

}  // namespace game::clubhouse
