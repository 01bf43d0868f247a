/*
 * Builds the character creator's screen and returns its controller, wired up but hidden. Build
 * lays out the body, the gender buttons, a tab per body part, the colour and style tabs and the
 * bottom row, and stores the pieces in the creator's fields; presses call back into the creator.
 * The makers of swatches and style tiles are handed over as functions, so the creator can make as
 * many as it needs. Body parts are known by index, so the names, presets, tab places and buttons
 * must keep one order.
 */
#include "game/scenes/CharacterCreatorBuilder.h"

#include <array>
#include <memory>
#include <string>

#include "engine/render/TextureLibrary.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/character/CharacterCreator.h"
#include "game/character/FriendlySpriteLayeringBuilder.h"
#include "game/core/GameColors.h"
#include "game/core/ScreenPalette.h"
#include "game/ui/SceneWidgets.h"
#include "game/ui/ScrollSnap.h"

namespace game::character_creator_screen {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace scene_widgets;

namespace {

constexpr Color BACK{0.12f, 0.18f, 0.26f, 1.0f};
constexpr Color PANEL{0.07f, 0.10f, 0.16f, 1.0f};
constexpr float BODY_SCALE = 1.5f;
constexpr float SWATCH = 150.0f;
constexpr float TILE = 220.0f;
constexpr int PICKER_TEXTURE = 64;

const char* PART_NAMES[COSMETIC_BODY_PART_COUNT] = {"Skin", "Eyes", "Hair", "Beard", "Lips"};

// Takes only well-formed colour strings, as the result of the parse is not checked.
Color Hex(const char* text) {
    Color c;
    Color::TryParseHex(text, c);
    return c;
}

// The preset colours of each body part, in part order.
std::vector<ColorPresets> Presets() {
    auto list = [](std::initializer_list<const char*> hex) {
        ColorPresets p;
        for (const char* h : hex) p.CosmeticColorPresets.push_back(Hex(h));
        return p;
    };
    // Nine colours for each part but the lips, which have six. Hair and beard repeat the same
    // nine, so change both lists to keep a beard matching the hair.
    return {
        list({"#FFE0C4", "#F5C9A0", "#E8B48A", "#D49A6A", "#B97D4B", "#9A6337", "#7A4A28", "#5C361C", "#3F2412"}),
        list({"#3B6FB6", "#5AA0D8", "#3E8E5A", "#7BB661", "#7A5230", "#4A2F1A", "#8A8A8A", "#6A3FA0", "#C0392B"}),
        list({"#1E1A17", "#3B2A1E", "#6B4423", "#A0652E", "#D9A35B", "#F1D18A", "#B03A2E", "#E8E8E8", "#4F7CC9"}),
        list({"#1E1A17", "#3B2A1E", "#6B4423", "#A0652E", "#D9A35B", "#F1D18A", "#B03A2E", "#E8E8E8", "#4F7CC9"}),
        list({"#C9566B", "#E07A8B", "#A8324A", "#8E3B46", "#D98E73", "#7A2E3A"}),
    };
}

// The picker's square shows saturation across and value up over the hue; the strip every hue.
engine::SpriteRef PickerOverlay() {
    auto tex = std::make_shared<engine::Texture2D>(PICKER_TEXTURE, PICKER_TEXTURE);
    for (int y = 0; y < PICKER_TEXTURE; ++y)
        for (int x = 0; x < PICKER_TEXTURE; ++x) {
            // Dividing by 63 and not 64 lets the last column and row reach exactly 1, so fully
            // saturated and fully bright colours are part of the square.
            float s = x / float(PICKER_TEXTURE - 1), v = y / float(PICKER_TEXTURE - 1);
            // The result wanted is hue * s * v + (1 - s) * v. Blending keeps hue * (1 - a) and
            // adds colour * a, so a must be 1 - s * v and the colour grey / a. With s and v at
            // 0.5, grey is 0.25, a is 0.75 and the colour 1/3; over red that gives (0.5, 0.25,
            // 0.25), the same as converting the HSV value.
            float grey = (1.0f - s) * v;
            // Drawn over the pure hue: white fading out to the right, black coming in at the bottom.
            float a = 1.0f - s * v;
            // At full saturation and value a is 0: the pixel is clear, the hue shows through
            // unchanged, and the test avoids a division by zero.
            tex->SetPixel(x, y, Color(a > 0 ? grey / a : 0, a > 0 ? grey / a : 0, a > 0 ? grey / a : 0, a));
        }
    tex->Apply();
    return engine::TextureLibrary::MakeSprite("creator/sv_overlay", tex);
}

// One pixel wide, since the hue changes only with height, and stretched by the image that shows
// it. The bottom row is hue 0 and the top row hue 1, which are both red.
engine::SpriteRef HueStrip() {
    auto tex = std::make_shared<engine::Texture2D>(1, PICKER_TEXTURE);
    for (int y = 0; y < PICKER_TEXTURE; ++y) tex->SetPixel(0, y, Color::HSVToRGB(y / float(PICKER_TEXTURE - 1), 1, 1));
    tex->Apply();
    return engine::TextureLibrary::MakeSprite("creator/hue_strip", tex);
}

// The square is one plain hue under a fixed shade, so another hue needs only another background
// colour and no new texture. The shade and both knobs ignore raycasts, so that a press or drag on
// them reaches the square or strip beneath.
engine::ColorPicker* BuildPicker(GameObject* parent, Vector2 at) {
    GameObject* root = Panel("Color Picker", parent, {0.5f, 0.5f}, at, {420, 360});
    auto* picker = root->AddComponent<engine::ColorPicker>();
    GameObject* sv = Panel("Saturation Value", root, {0.0f, 0.5f}, {0, 0}, {340, 340});
    picker->svArea = RectOf(sv);
    picker->svBackground = Fill(sv, Color(1, 0, 0, 1));
    GameObject* overlay = FullPanel("Shade", sv);
    auto* shade = overlay->AddComponent<engine::Image>();
    shade->SetSprite(PickerOverlay());
    shade->raycastTarget = false;
    GameObject* knob = Panel("Knob", sv, {0.5f, 0.5f}, {0, 0}, {24, 24});
    Fill(knob, Color::white())->raycastTarget = false;
    picker->svKnob = RectOf(knob);
    GameObject* hue = Panel("Hue", root, {1.0f, 0.5f}, {0, 0}, {56, 340});
    hue->AddComponent<engine::Image>()->SetSprite(HueStrip());
    picker->hueArea = RectOf(hue);
    // At 70 units the knob sticks out 7 on either side of the 56-unit strip, so it stays visible
    // over a similar colour.
    GameObject* hueKnob = Panel("Knob", hue, {0.5f, 0.5f}, {0, 0}, {70, 10});
    Fill(hueKnob, Color::white())->raycastTarget = false;
    picker->hueKnob = RectOf(hueKnob);
    return picker;
}

// Stacks its layers from back to front in creation order: shadow, outline, face. The face is 126
// units wide against the outline's 146, which leaves a rim of 10 all round. The face alone takes
// raycasts and carries the button.
CharacterCreatorColorPreset* MakeSwatch(GameObject* parent) {
    GameObject* go = Panel("Swatch", parent, {0.5f, 0.5f}, {0, 0}, {SWATCH, SWATCH});
    auto* swatch = go->AddComponent<CharacterCreatorColorPreset>();
    GameObject* shadow = Panel("Shadow", go, {0.5f, 0.5f}, {6, -6}, {SWATCH - 10, SWATCH - 10});
    Fill(shadow, Color(0, 0, 0, 0.5f))->raycastTarget = false;
    GameObject* outline = Panel("Outline", go, {0.5f, 0.5f}, {0, 0}, {SWATCH - 4, SWATCH - 4});
    Fill(outline, GameColors::BUTTON_SELECTED)->raycastTarget = false;
    GameObject* face = Panel("Colour", go, {0.5f, 0.5f}, {0, 0}, {SWATCH - 24, SWATCH - 24});
    Fill(face, Color::white());
    swatch->btn = face->AddComponent<engine::Button>();
    swatch->shadow = shadow;
    swatch->outline = outline;
    return swatch;
}

CharacterCreatorStyleObject* MakeTile(GameObject* parent) {
    // The tiles are under no layout group and place themselves. The count is taken before this
    // tile is added, so the first lies at 0 and the third at 2 * 220 = 440. The parent must hold
    // nothing but tiles, or the next ones shift.
    const float x = static_cast<float>(parent->transform()->childCount()) * TILE;
    GameObject* go = Panel("Style", parent, {0.0f, 0.5f}, {x, 0}, {TILE - 20, TILE - 20});
    auto* tile = go->AddComponent<CharacterCreatorStyleObject>();
    GameObject* outline = Panel("Outline", go, {0.5f, 0.5f}, {0, 0}, {TILE - 20, TILE - 20});
    Fill(outline, GameColors::BUTTON_SELECTED)->raycastTarget = false;
    GameObject* back = Panel("Back", go, {0.5f, 0.5f}, {0, 0}, {TILE - 36, TILE - 36});
    Fill(back, PANEL)->raycastTarget = false;
    GameObject* pic = Panel("Picture", go, {0.5f, 0.5f}, {0, 0}, {TILE - 50, TILE - 50});
    tile->img = pic->AddComponent<engine::Image>();
    // No image on the tile takes raycasts, so a drag that begins on a picture still reaches the
    // list behind it.
    tile->img->raycastTarget = false;
    tile->outline = outline;
    return tile;
}

ScrollSnap* StyleList(const std::string& name, GameObject* parent, GameObject** content) {
    GameObject* view = Panel(name, parent, {0.5f, 0.5f}, {0, 0}, {1000, 260});
    Fill(view, PANEL);
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    // The content is made one tile wide, and further tiles run on past its edge. Clamped or
    // elastic scrolling would pull it back to those bounds; free movement lets the snap bring the
    // first and the last tile to the centre alike.
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    GameObject* items = Panel("Styles", view, {0.5f, 0.5f}, {-TILE / 2, 0}, {TILE, TILE});
    scroll->content = RectOf(items);
    // A child of the view and not of the scrolling content, so it stays in the middle as a fixed
    // mark while the styles move past.
    GameObject* centre = Panel("Centre", view, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* snap = view->AddComponent<ScrollSnap>();
    snap->scrollPnl = RectOf(items);
    snap->centerPivot = RectOf(centre);
    snap->centerOnImage = true;
    snap->hasNoPadding = true;
    snap->baseCount = 0;
    *content = items;
    return snap;
}

}  // namespace

CharacterCreator* Build(GameObject* parent, bool creating, Controls controls) {
    GameObject* screen = FullPanel("Character Creator", parent);
    // Switched off before the creator is added and left that way, so nothing shows half built. The
    // caller has to activate the screen.
    screen->SetActive(false);
    auto* creator = screen->AddComponent<CharacterCreator>();
    creator->isCreatingCharacter = creating;
    creator->CosmeticColorPresets = Presets();

    GameObject* bodyArea = Panel("Body", screen, {0.5f, 1.0f}, {0, -190}, {FriendlySpriteLayeringBuilder::BODY_WIDTH, FriendlySpriteLayeringBuilder::BODY_HEIGHT});
    creator->fsl = FriendlySpriteLayeringBuilder::Build(bodyArea);
    creator->fsl->transform()->SetLocalScale({BODY_SCALE, BODY_SCALE, 1});

    // Gender, with the unchosen one dimmed.
    engine::Button* male = ButtonAt("Male", screen, {0.5f, 1.0f}, {-150, -900}, [creator] { creator->ChangeGender(true); });
    engine::Button* female = ButtonAt("Female", screen, {0.5f, 1.0f}, {150, -900}, [creator] { creator->ChangeGender(false); });
    // Each grayout is written through a pointer to its field in the creator. It lies over the
    // button but ignores raycasts, so the dimmed gender can still be pressed.
    for (auto [button, out] : {std::pair{male, &creator->MaleGrayout}, std::pair{female, &creator->FemaleGrayout}}) {
        GameObject* dim = FullPanel("Grayout", button->gameObject());
        Fill(dim, palette::GREYED)->raycastTarget = false;
        *out = dim;
    }

    // One tab per body part; beard and lips share a place, as only one shows at a time.
    const std::array<float, COSMETIC_BODY_PART_COUNT> tabX{-330, -110, 110, 330, 330};
    for (int i = 0; i < COSMETIC_BODY_PART_COUNT; ++i) {
        // The tabs are 200 wide and 220 apart, which leaves 20 between neighbours. The action
        // copies i, so each tab keeps its own part's index.
        engine::Button* tab = ButtonAt(PART_NAMES[i], screen, {0.5f, 1.0f}, {tabX[static_cast<size_t>(i)], -1010},
                                       [creator, i] { creator->SetNewCosmeticButton(i); }, {200, 80});
        // Every tab starts as an unselected one looks, so a tab left behind matches those not yet opened.
        CosmeticCreatorButtons& b = creator->CosmeticButtons[static_cast<size_t>(i)];
        b.CosmeticButton = tab->GetComponent<engine::Image>();
        b.CosmeticButton->SetColor(GameColors::BUTTON_UNSELECTED);
        if (engine::Transform* label = tab->transform()->Find("Label")) {
            b.CosmeticText = label->gameObject()->GetComponent<engine::Text>();
            b.CosmeticText->SetColor(GameColors::TEXT_UNSELECTED);
        }
    }

    // A press reads whether the style tab is showing and asks for the opposite, so a switch made
    // elsewhere cannot leave the toggle out of step. From the starting state, with the style tab
    // hidden, the first press gives true. The tab is made further down, which works because it is
    // looked up through the creator at the time of the press.
    auto styleShown = std::make_shared<bool>(false);
    engine::Button* toggle = ButtonAt("Style / Colour", screen, {0.5f, 1.0f}, {0, -1110}, [creator, styleShown] {
        *styleShown = !(creator->StyleTab && creator->StyleTab->activeSelf());
        creator->ToggleStyleTab(*styleShown);
    }, {420, 80});
    creator->StyleColorToggle = toggle->gameObject();

    // The colour tab: preset swatches three to a row, the picker and the colour being edited.
    GameObject* colorTab = Panel("Colour Tab", screen, {0.5f, 0.0f}, {0, 180}, {1040, 560});
    creator->ColorTab = colorTab;
    // Two rows and a bit show at once, so the grid scrolls to the chosen preset.
    GameObject* gridView = Panel("Presets", colorTab, {0.0f, 0.5f}, {0, 40}, {3 * SWATCH + 40, 2.4f * SWATCH});
    Fill(gridView, PANEL);
    gridView->AddComponent<engine::RectMask2D>();
    auto* gridScroll = gridView->AddComponent<engine::ScrollRect>();
    gridScroll->horizontal = false;
    // Starts without height and is grown by the fitter. Nine presets make 3 rows, 450 units
    // against the view's 2.4 * 150 = 360, so they scroll; the six for the lips need 300 and fit.
    GameObject* grid = Panel("Grid", gridView, {0.5f, 1.0f}, {0, 0}, {3 * SWATCH, 0});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = {SWATCH, SWATCH};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = CharacterCreator::PRESETS_PER_ROW;
    grid->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    gridScroll->content = RectOf(grid);
    creator->ColorPresetScroll = gridScroll;
    creator->ColorPresetSpawn = grid;
    creator->ColorPresetPrefab = MakeSwatch;
    creator->colorPickerUI = BuildPicker(colorTab, {230, 40});
    creator->colorPickerUI->onColorChanged.AddListener([creator](Color c) { creator->ColorChanged(c); });
    GameObject* current = Panel("Current Colour", colorTab, {1.0f, 0.0f}, {-40, 10}, {300, 60});
    creator->CurrentColorSelected = Fill(current, Color::white());

    // The style tab: a snapping list of hair shapes and one of beard shapes.
    GameObject* styleTab = Panel("Style Tab", screen, {0.5f, 0.0f}, {0, 180}, {1040, 560});
    creator->StyleTab = styleTab;
    // Both lists are built at the centre of the tab and overlap, so one has to be hidden while the
    // other is in use.
    creator->spHair = StyleList("Hair Styles", styleTab, &creator->rectHair);
    creator->spBeard = StyleList("Beard Styles", styleTab, &creator->rectBeard);
    creator->StylePrefab = MakeTile;
    // Leaves the colour tab as the one first seen. Both tabs take the same rectangle, so they must
    // not show together.
    styleTab->SetActive(false);

    // One row along the bottom; the new-game scene hides Reset and Cancel, leaving the outer two.
    const Vector2 size{BUTTON_W - 2 * GAP, BUTTON_H};
    // Centres four places on the screen: taking 1.5 from slots 0 to 3 gives -1.5, -0.5, 0.5 and
    // 1.5 steps. A step is the button's width plus one gap.
    auto at = [&](int slot) { return Vector2{(static_cast<float>(slot) - 1.5f) * (size.x + GAP), 40}; };
    ButtonAt("Random", screen, {0.5f, 0.0f}, at(0), [creator] { creator->RandomizeData(); }, size);
    creator->ResetButton = ButtonAt("Reset", screen, {0.5f, 0.0f}, at(1), [creator] { creator->ResetCosmetics(); }, size)->gameObject();
    // The callback is copied into the action because `controls` is gone once Build returns. It may
    // be empty, so it is tested first, and it runs after the creator has handled the cancel.
    creator->CancelButton = ButtonAt("Cancel", screen, {0.5f, 0.0f}, at(2), [creator, cancelled = controls.cancelled] {
        creator->CancelCosmetics();
        if (cancelled) cancelled();
    }, size)->gameObject();
    // Confirms what the player sees, then hands on.
    ButtonAt(controls.confirmText, screen, {0.5f, 0.0f}, at(3), [creator, confirmed = controls.confirmed] {
        // Comes before the callback, so the look is already confirmed when the caller moves on.
        creator->ConfirmCosmetics();
        if (confirmed) confirmed();
    }, size);
    return creator;
}

}  // namespace game::character_creator_screen
