/*
 * Drives the character creator, where gender, colours and the hair and beard shapes are chosen.
 * Edits go to tempCosmeticData, a working copy of cosmeticData, and to the preview figure;
 * confirming passes them to the player. One body part is selected at a time, and the swatches,
 * colour picker and style lists act on it. OnEnable and Start both run Initialise, which makes a
 * new working copy. Swatch and tile marks are found through the indices in that copy, so they have
 * to be cleared before an index changes or the copy is replaced.
 */
#include "game/character/CharacterCreator.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "game/caddies/CaddieManager.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/core/GameColors.h"
#include "game/core/RandomNumber.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/PlayerObject.h"
#include "game/ui/ScrollSnap.h"

namespace game {

namespace {

using Parts = CosmeticBodyParts;
constexpr const char* STYLE_WARNING = "Warning: Invalid cosmetic body part has reached a style scroll!";

int Draw(int max) { return RandomNumber::Instance()->GetRandomInt(CharacterCreator::RANDOM_STREAM, 0, max); }

// Anything other than HAIR gets the beard list, so callers must pass just HAIR or BEARD. A part's
// assetIdx is a position in this list.
const std::vector<const FriendlyBodyObject*>& Shapes(Parts part) {
    const ItemReferenceManager& catalogue = *ItemReferenceManager::Instance();
    return part == Parts::HAIR ? catalogue.HairObjects : catalogue.BeardObjects;
}

// Gives null for an index outside the list: with 4 shapes, 0 to 3 are valid, while -1 and 4 give
// null.
const FriendlyBodyObject* ShapeAt(Parts part, int index) {
    const auto& shapes = Shapes(part);
    return index >= 0 && index < static_cast<int>(shapes.size()) ? shapes[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

// Adds a listener and does not replace an earlier one, so a second call would make one click
// report twice. The listener reads idx when clicked and holds this swatch by pointer, so the
// swatch must outlive its button's listener.
void CharacterCreatorColorPreset::InitCallback(int index, std::function<void(int)> callback) {
    idx = index;
    if (!btn) return;
    btn->onClick.AddListener([this, callback = std::move(callback)] { callback(idx); });
}

void CharacterCreatorColorPreset::UpdateColor(engine::Color color) {
    if (btn)
        if (auto* img = btn->GetComponent<engine::Image>()) img->SetColor(color);
}

void CharacterCreatorColorPreset::SetSelected(bool selected) {
    if (shadow) shadow->SetActive(selected);
    if (outline) outline->SetActive(selected);
}

void CharacterCreator::Awake() {
    // A player object that is already set wins; otherwise the caddie manager's is taken. The cast
    // may give null, which is why later uses check for it.
    if (!PlayerObject)
        PlayerObject = dynamic_cast<game::PlayerObject*>(CaddieManager::Instance()->PlayerSOReference);
    // While a character is being created there is no earlier look to go back to, so cancel and
    // reset are hidden.
    if (isCreatingCharacter) {
        if (CancelButton) CancelButton->SetActive(false);
        if (ResetButton) ResetButton->SetActive(false);
    }
    // Builds one tile per shape in catalogue order. A null shape still gets its tile, without a
    // picture, so that tile i, list button i and shape i stay the same thing; SetStyle and
    // MarkTiles rely on that match.
    auto tiles = [this](Parts part, engine::GameObject* rect, ScrollSnap* list, std::vector<CharacterCreatorStyleObject*>& out) {
        if (!StylePrefab || !rect) return;
        for (const FriendlyBodyObject* shape : Shapes(part)) {
            CharacterCreatorStyleObject* tile = StylePrefab(rect);
            if (tile->img && shape) {
                tile->img->SetSprite(shape->ObjectSprite);
                tile->img->preserveAspect = true;
            }
            tile->SetSelected(false);
            out.push_back(tile);
            if (list) list->AddNewButton(tile->gameObject());
        }
    };
    tiles(Parts::HAIR, rectHair, spHair, HairObjectUI);
    tiles(Parts::BEARD, rectBeard, spBeard, BeardObjectUI);
    // The figure is drawn from the player object, so a new character's starting data has to be on
    // it before Initialise runs.
    if (isCreatingCharacter && PlayerObject) PlayerObject->SetPlayerBodyCosmetics(*cosmeticData);
}

void CharacterCreator::Start() {
    // The first set-up forgets the selected part, so its marked swatch is cleared here.
    for (CharacterCreatorColorPreset* swatch : ColorPresetUI) swatch->SetSelected(false);
    currentCosmeticIdx = -1;
    presetColorIdx = -1;
    if (spHair) spHair->Init();
    if (spBeard) spBeard->Init();
    // Until this is set, SelectPart leaves the style and colour tabs alone, so it has to come
    // before Initialise.
    InitUI = true;
    Initialise();
}

void CharacterCreator::OnEnable() { Initialise(); }

// Closing returns to the colour tab, so the style tab is not left open for the next visit.
void CharacterCreator::OnDisable() { ToggleStyleTab(false); }

void CharacterCreator::Update() {
    // A style list reports nothing itself; the end of its glide is when it came to rest.
    auto watch = [this](ScrollSnap* list, bool& wasGliding, Parts part) {
        if (!list) return;
        const bool gliding = list->gliding();
        // Fires once, on the frame where gliding turns from true to false. The part must be
        // selected and the style tab open, so a list that settles out of view does not change the
        // chosen shape.
        if (wasGliding && !gliding && currentCosmeticIdx == static_cast<int>(part) && StyleTab && StyleTab->activeSelf())
            StyleSnapStopped();
        wasGliding = gliding;
    };
    watch(spHair, hairGliding_, Parts::HAIR);
    watch(spBeard, beardGliding_, Parts::BEARD);
}

// Starts an editing session: takes the saved data, copies it for editing, draws the figure and
// selects the skin. A character being created keeps the cosmeticData it was given and gets random
// looks at the end.
void CharacterCreator::Initialise() {
    // The tile marks still belong to the old working copy here; once it is replaced their indices
    // are lost.
    MarkTiles(false);
    if (!isCreatingCharacter && PlayerInventoryManager::HasInstance())
        cosmeticData = std::make_shared<CosmeticCreatorSaveLoad>(PlayerInventoryManager::Instance()->PlayerCosmeticData);
    // A deep copy, so edits leave cosmeticData alone until they are confirmed.
    tempCosmeticData = std::make_shared<CosmeticCreatorSaveLoad>(*cosmeticData);
    if (fsl && PlayerObject) {
        fsl->InitFriendlyBody(PlayerObject, false, false, isCreatingCharacter);
        fsl->HideWeapon();
    }
    const bool male = tempCosmeticData->isMale;
    // ChangeGender returns at once when the gender is unchanged. Storing the opposite first forces
    // a full pass, which sets the lips and beard buttons, the grayouts and the preview colours.
    tempCosmeticData->isMale = !male;
    ChangeGender(male);
    SetNewCosmeticButton(static_cast<int>(Parts::SKIN));
    MarkTiles(true);
    if (isCreatingCharacter) RandomizeData();
}

// Gives the selected part's entry in the working copy, or null before a part has been selected,
// when the index is -1.
CharacterCosmeticAssets* CharacterCreator::SelectedPart() {
    if (currentCosmeticIdx < 0 || currentCosmeticIdx >= COSMETIC_BODY_PART_COUNT) return nullptr;
    return &tempCosmeticData->cosmeticData[static_cast<size_t>(currentCosmeticIdx)];
}

int CharacterCreator::PresetCount(Parts part) const {
    const size_t i = static_cast<size_t>(part);
    return i < CosmeticColorPresets.size() ? static_cast<int>(CosmeticColorPresets[i].CosmeticColorPresets.size()) : 0;
}

// An index outside the list, such as the -1 of a colour without a preset, gives white.
engine::Color CharacterCreator::PresetColor(Parts part, int index) const {
    const auto& list = CosmeticColorPresets[static_cast<size_t>(part)].CosmeticColorPresets;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : engine::Color::white();
}

// Indices out of range are ignored, so callers can pass a part's colorPresetIdx even when it is
// -1.
void CharacterCreator::MarkSwatch(int index, bool selected) {
    if (index >= 0 && index < static_cast<int>(ColorPresetUI.size())) ColorPresetUI[static_cast<size_t>(index)]->SetSelected(selected);
}

// Scrolls the swatch grid towards a preset, where 1 is the top and 0 the bottom. The first row and
// a missing preset go to the top. If a row held 5 swatches, index 7 of 20 would lie in row 2,
// giving 1 - 2 * 5 / 20 = 0.5.
void CharacterCreator::ScrollGridTo(int presetIndex, int presetCount) {
    if (!ColorPresetScroll) return;
    if (presetIndex < 0 || presetIndex < PRESETS_PER_ROW || presetCount <= 0) {
        ColorPresetScroll->SetVerticalNormalizedPosition(1.0f);
        return;
    }
    const float rows = std::ceil((presetIndex + 1) / static_cast<float>(PRESETS_PER_ROW));
    ColorPresetScroll->SetVerticalNormalizedPosition(1.0f - rows * PRESETS_PER_ROW / static_cast<float>(presetCount));
}

void CharacterCreator::SetNewCosmeticButton(int idx) { SelectPart(idx, false); }

// Makes a part the selected one: the old part's button and swatch are unmarked, the grid is
// refilled with the new part's presets, and its swatch, scroll position and picker colour are set.
// Selecting the same part again does nothing unless refresh is true, which callers pass after
// changing the data beneath it.
void CharacterCreator::SelectPart(int idx, bool refresh) {
    if (idx < 0 || idx >= COSMETIC_BODY_PART_COUNT) return;
    if (idx == currentCosmeticIdx && !refresh) return;
    if (CharacterCosmeticAssets* previous = SelectedPart()) {
        CosmeticCreatorButtons& b = CosmeticButtons[static_cast<size_t>(currentCosmeticIdx)];
        if (b.CosmeticButton) b.CosmeticButton->SetColor(GameColors::BUTTON_UNSELECTED);
        if (b.CosmeticText) b.CosmeticText->SetColor(GameColors::TEXT_UNSELECTED);
        MarkSwatch(previous->colorPresetIdx, false);
    }
    currentCosmeticIdx = idx;
    if (InitUI) ToggleStyleTab(false);

    const auto part = static_cast<Parts>(idx);
    const int count = PresetCount(part);
    // Swatches are shared by the parts and only ever added. Going from a part with 12 presets to
    // one with 8 hides the last 4 and recolours the rest; going back shows them again.
    while (static_cast<int>(ColorPresetUI.size()) < count && ColorPresetPrefab && ColorPresetSpawn) {
        CharacterCreatorColorPreset* swatch = ColorPresetPrefab(ColorPresetSpawn);
        swatch->InitCallback(static_cast<int>(ColorPresetUI.size()), [this](int i) { ColorPresetCallback(i); });
        swatch->SetSelected(false);
        ColorPresetUI.push_back(swatch);
    }
    for (size_t i = 0; i < ColorPresetUI.size(); ++i) {
        const bool shown = static_cast<int>(i) < count;
        ColorPresetUI[i]->gameObject()->SetActive(shown);
        if (shown) ColorPresetUI[i]->UpdateColor(PresetColor(part, static_cast<int>(i)));
    }

    CharacterCosmeticAssets& chosen = Part(part);
    // Held while the picker is given the stored colour below, so that a ColorChanged coming from
    // it does not take the part off its preset.
    presetColorIdx = chosen.colorPresetIdx;
    if (presetColorIdx >= 0) {
        MarkSwatch(presetColorIdx, true);
        if (ColorPresetSpawn) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(dynamic_cast<engine::RectTransform*>(ColorPresetSpawn->transform()));
    }
    ScrollGridTo(presetColorIdx, count);

    CosmeticCreatorButtons& b = CosmeticButtons[static_cast<size_t>(idx)];
    if (b.CosmeticButton) b.CosmeticButton->SetColor(GameColors::BUTTON_SELECTED);
    if (b.CosmeticText) b.CosmeticText->SetColor(engine::Color::white());
    // Hair and beard are the parts with shapes to choose from, so the style toggle is offered for
    // them alone.
    if (StyleColorToggle) StyleColorToggle->SetActive(part == Parts::HAIR || part == Parts::BEARD);
    if (colorPickerUI) colorPickerUI->SetColor(chosen.GetCosmeticColor());
}

// Applies a clicked swatch to the selected part. The old mark is cleared while its index is still
// stored, then the new index and colour are written. With a picker the colour is handed on to it;
// without one ColorChanged is called directly.
void CharacterCreator::ColorPresetCallback(int colorIdx) {
    CharacterCosmeticAssets* part = SelectedPart();
    if (!part) return;
    const auto which = static_cast<Parts>(currentCosmeticIdx);
    MarkSwatch(part->colorPresetIdx, false);
    const engine::Color color = PresetColor(which, colorIdx);
    part->colorPresetIdx = colorIdx;
    part->userChosenColor = color.ToHexRGBA();
    presetColorIdx = colorIdx;
    MarkSwatch(colorIdx, true);
    if (colorPickerUI)
        colorPickerUI->SetColor(color);
    else
        ColorChanged(color);
}

// Applies a colour to the selected part and its preview. presetColorIdx tells where it came from:
// after a click on swatch 3 it holds 3, so the part stays on preset 3 and the marker drops to -1.
// A further change then finds -1, counts as a free colour, clears the mark on swatch 3 and sets
// colorPresetIdx to -1.
void CharacterCreator::ColorChanged(engine::Color color) {
    if (CurrentColorSelected) CurrentColorSelected->SetColor(color);
    CharacterCosmeticAssets* part = SelectedPart();
    if (!part) return;
    if (fsl) fsl->SetCosmeticPreviewColor(static_cast<Parts>(currentCosmeticIdx), color);
    part->userChosenColor = color.ToHexRGBA();
    if (presetColorIdx == -1) {
        MarkSwatch(part->colorPresetIdx, false);
        part->colorPresetIdx = -1;
    }
    presetColorIdx = -1;
}

// Switches the gender in the working copy and on the figure. Lips show for female and beard for
// male; the other one is only made transparent in the preview, so its stored colour is still there
// when the gender is switched back.
void CharacterCreator::ChangeGender(bool isMale) {
    if (tempCosmeticData->isMale == isMale) return;
    tempCosmeticData->isMale = isMale;
    const engine::Color clear(0, 0, 0, 0);
    if (fsl) {
        fsl->SetCosmeticPreviewColor(Parts::LIPS, isMale ? clear : Part(Parts::LIPS).GetCosmeticColor());
        fsl->SetCosmeticPreviewColor(Parts::BEARD, isMale ? Part(Parts::BEARD).GetCosmeticColor() : clear);
        fsl->SetGender(isMale);
    }
    auto show = [](engine::Image* button, bool shown) {
        if (button) button->gameObject()->SetActive(shown);
    };
    show(CosmeticButtons[static_cast<size_t>(Parts::LIPS)].CosmeticButton, !isMale);
    show(CosmeticButtons[static_cast<size_t>(Parts::BEARD)].CosmeticButton, isMale);
    if (FemaleGrayout) FemaleGrayout->SetActive(isMale);
    if (MaleGrayout) MaleGrayout->SetActive(!isMale);
    // The selected part may be the lips or beard whose button was just hidden, so the selection
    // goes to the skin, which both genders have.
    SelectPart(static_cast<int>(Parts::SKIN), true);
}

// Swaps the colour and style tabs. Opening the style tab shows the list of the selected part and
// glides it to the stored shape. For a part other than hair or beard the tab opens with both lists
// hidden and a warning is logged.
void CharacterCreator::ToggleStyleTab(bool toggle) {
    if (StyleTab) StyleTab->SetActive(toggle);
    if (ColorTab) ColorTab->SetActive(!toggle);
    if (!toggle) return;
    auto showList = [](ScrollSnap* list, bool shown) {
        if (list) list->gameObject()->SetActive(shown);
    };
    if (currentCosmeticIdx == static_cast<int>(Parts::HAIR) || currentCosmeticIdx == static_cast<int>(Parts::BEARD)) {
        const bool hair = currentCosmeticIdx == static_cast<int>(Parts::HAIR);
        showList(spHair, hair);
        showList(spBeard, !hair);
        if (ScrollSnap* list = hair ? spHair : spBeard) list->MoveToSpecificIndex(SelectedPart()->assetIdx, STYLE_GLIDE_SECONDS);
        return;
    }
    engine::Debug::LogWarning(STYLE_WARNING);
    showList(spHair, false);
    showList(spBeard, false);
}

// Takes the tile a list came to rest on as the chosen shape of the selected part. Update calls it
// at the end of a glide.
void CharacterCreator::StyleSnapStopped() {
    if (currentCosmeticIdx == static_cast<int>(Parts::HAIR) && spHair)
        SetStyle(Parts::HAIR, spHair->GetCurrentLookedAtButton());
    else if (currentCosmeticIdx == static_cast<int>(Parts::BEARD) && spBeard)
        SetStyle(Parts::BEARD, spBeard->GetCurrentLookedAtButton());
    else
        engine::Debug::LogWarning(STYLE_WARNING);
}

void CharacterCreator::SetStyle(Parts part, int index) {
    // An index without a shape leaves the current choice and its mark as they are.
    if (!ShapeAt(part, index)) return;
    auto& tiles = part == Parts::HAIR ? HairObjectUI : BeardObjectUI;
    auto mark = [&tiles](int i, bool on) {
        if (i >= 0 && i < static_cast<int>(tiles.size())) tiles[static_cast<size_t>(i)]->SetSelected(on);
    };
    // The old tile is unmarked before assetIdx is overwritten, as that index is the only record of
    // which tile is marked.
    mark(Part(part).assetIdx, false);
    Part(part).assetIdx = index;
    if (fsl) fsl->SetCosmeticAsset(part, ShapeAt(part, index));
    mark(index, true);
}

void CharacterCreator::MarkTiles(bool selected) {
    auto mark = [](std::vector<CharacterCreatorStyleObject*>& tiles, int i, bool on) {
        if (i >= 0 && i < static_cast<int>(tiles.size())) tiles[static_cast<size_t>(i)]->SetSelected(on);
    };
    mark(HairObjectUI, Part(Parts::HAIR).assetIdx, selected);
    mark(BeardObjectUI, Part(Parts::BEARD).assetIdx, selected);
}

// Draws new hair, eyes, skin and, by gender, beard or lips; the gender itself is kept. The data is
// drawn first, then the swatches and tiles are refreshed, and at the end the figure receives the
// shapes and colours.
void CharacterCreator::RandomizeData() {
    // The selected part's preset may be redrawn below, after which its old swatch could not be
    // found. The skin is left out because its index is unchanged until ColorPresetCallback clears
    // that mark itself.
    if (CharacterCosmeticAssets* part = SelectedPart(); part && currentCosmeticIdx != static_cast<int>(Parts::SKIN))
        MarkSwatch(part->colorPresetIdx, false);
    // The shapes change below: their tiles' outlines move with them.
    MarkTiles(false);
    auto presetDraw = [this](Parts part) {
        const int preset = Draw(PresetCount(part));
        Part(part).colorPresetIdx = preset;
        Part(part).userChosenColor = PresetColor(part, preset).ToHexRGBA();
    };
    // The part the gender does not show gets the clear colour and no preset.
    auto clearPart = [this](Parts part) {
        Part(part).userChosenColor = CLEAR_COLOR_TEXT;
        Part(part).colorPresetIdx = -1;
    };
    const bool male = tempCosmeticData->isMale;
    if (male) {
        Part(Parts::BEARD).assetIdx = Draw(static_cast<int>(Shapes(Parts::BEARD).size()));
        presetDraw(Parts::BEARD);
        clearPart(Parts::LIPS);
    } else {
        presetDraw(Parts::LIPS);
        clearPart(Parts::BEARD);
    }
    Part(Parts::HAIR).assetIdx = Draw(static_cast<int>(Shapes(Parts::HAIR).size()));
    presetDraw(Parts::HAIR);
    presetDraw(Parts::EYES);
    MarkTiles(true);
    // ColorPresetCallback works on the selected part, so the skin has to be selected before its
    // colour is drawn.
    SelectPart(static_cast<int>(Parts::SKIN), true);
    ColorPresetCallback(Draw(PresetCount(Parts::SKIN)));

    if (fsl) {
        fsl->SetCosmeticAsset(Parts::HAIR, ShapeAt(Parts::HAIR, Part(Parts::HAIR).assetIdx));
        fsl->SetCosmeticPreviewColor(Parts::HAIR, Part(Parts::HAIR).GetCosmeticColor());
        if (male) {
            fsl->SetCosmeticAsset(Parts::BEARD, ShapeAt(Parts::BEARD, Part(Parts::BEARD).assetIdx));
            fsl->SetCosmeticPreviewColor(Parts::BEARD, Part(Parts::BEARD).GetCosmeticColor());
        } else {
            fsl->SetCosmeticPreviewColor(Parts::LIPS, Part(Parts::LIPS).GetCosmeticColor());
        }
        fsl->SetCosmeticPreviewColor(Parts::SKIN, Part(Parts::SKIN).GetCosmeticColor());
        fsl->SetCosmeticPreviewColor(Parts::EYES, Part(Parts::EYES).GetCosmeticColor());
    }
    if (ColorPresetSpawn) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(dynamic_cast<engine::RectTransform*>(ColorPresetSpawn->transform()));
    // ColorChanged may already have put presetColorIdx back to -1, in which case the index stored
    // with the skin tells where to scroll.
    ScrollGridTo(presetColorIdx >= 0 ? presetColorIdx : Part(Parts::SKIN).colorPresetIdx, PresetCount(Parts::SKIN));
    if (fsl) fsl->HideWeapon();
}

void CharacterCreator::ApplyToPlayer() {
    if (PlayerObject) PlayerObject->SetPlayerBodyCosmetics(*tempCosmeticData);
}

// Goes back to the inventory's saved looks, or to cosmeticData when there is no inventory, and
// puts them on the player and the figure.
void CharacterCreator::ResetCosmetics() {
    const CosmeticCreatorSaveLoad saved =
        PlayerInventoryManager::HasInstance() ? PlayerInventoryManager::Instance()->PlayerCosmeticData : *cosmeticData;
    // Has to run while the old working copy is in place: after the swap the genders would already
    // match, and ChangeGender would return without updating the buttons and grayouts.
    ChangeGender(saved.isMale);
    // These marks belong to the copy being replaced, so they are cleared before the new one comes
    // in.
    if (CharacterCosmeticAssets* part = SelectedPart()) MarkSwatch(part->colorPresetIdx, false);
    MarkTiles(false);
    tempCosmeticData = std::make_shared<CosmeticCreatorSaveLoad>(saved);
    ApplyToPlayer();
    if (fsl && PlayerObject) {
        fsl->InitFriendlyBody(PlayerObject, false, false, false);
        fsl->HideWeapon();
    }
    MarkTiles(true);
    SelectPart(static_cast<int>(Parts::SKIN), true);
}

// Edits live in the working copy and the preview, so closing is enough to drop them; the next
// OnEnable makes a new copy.
void CharacterCreator::CancelCosmetics() { gameObject()->SetActive(false); }

void CharacterCreator::ConfirmCosmetics() {
    // Both pointers now share one object, until Initialise or ResetCosmetics makes a separate
    // working copy again.
    cosmeticData = tempCosmeticData;
    ApplyToPlayer();
    // A character being created stops here: its looks are on the player object, and neither the
    // inventory nor the changing room is touched.
    if (isCreatingCharacter) return;
    if (!PlayerInventoryManager::HasInstance()) return;
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    inventory->PlayerCosmeticData = *cosmeticData;
    // The changing room's figures are drawn from the player, so they are redrawn once
    // ApplyToPlayer has passed the new looks on.
    for (FriendlySpriteLayering* body : {OverlayFSL, ChangingRoomFSL})
        if (body && PlayerObject) body->InitFriendlyBody(PlayerObject, false, inventory->GetShowCosmetics(), false);
}

}  // namespace game
