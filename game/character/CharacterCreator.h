#pragma once
// The character creator: the screen where the body look is chosen (gender, skin, eye, hair, beard
// and lip colours, hair and beard shapes). It makes a new character in the new-game scene, with a
// random look offered first, and restyles the existing one in the town.
//
// The confirmed look and the edited look are shared records: confirming makes the confirmed look
// the edited record itself, so the new-game writer reads what the player last saw.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/items/CosmeticCreatorSaveLoad.h"

namespace game {

class FriendlySpriteLayering;
class PlayerObject;
class ScrollSnap;

/// One body part's tab button.
struct CosmeticCreatorButtons {
    engine::Text* CosmeticText = nullptr;
    engine::Image* CosmeticButton = nullptr;
};

/// A body part's preset colours.
struct ColorPresets {
    std::vector<engine::Color> CosmeticColorPresets;
};

/// A preset swatch: its click reports its index.
class CharacterCreatorColorPreset : public engine::Component {
public:
    engine::Button* btn = nullptr;
    engine::GameObject* shadow = nullptr;
    engine::GameObject* outline = nullptr;
    int idx = -1;

    void InitCallback(int index, std::function<void(int)> callback);
    void UpdateColor(engine::Color color);
    void SetSelected(bool selected);
    bool IsSelected() const { return outline && outline->activeSelf(); }
};

/// A hair or beard style tile.
class CharacterCreatorStyleObject : public engine::Component {
public:
    engine::Image* img = nullptr;
    engine::GameObject* outline = nullptr;
    void SetSelected(bool selected) {
        if (outline) outline->SetActive(selected);
    }
};

class CharacterCreator : public engine::Component {
public:
    static constexpr const char* RANDOM_STREAM = "CharacterCreator";
    static constexpr const char* CLEAR_COLOR_TEXT = "00000000";
    /// Swatches to a row of the preset grid.
    static constexpr int PRESETS_PER_ROW = 3;
    /// Seconds a style list takes to glide to the chosen shape.
    static constexpr float STYLE_GLIDE_SECONDS = 0.1f;

    std::vector<CosmeticCreatorButtons> CosmeticButtons = std::vector<CosmeticCreatorButtons>(COSMETIC_BODY_PART_COUNT);
    std::vector<ColorPresets> CosmeticColorPresets = std::vector<ColorPresets>(COSMETIC_BODY_PART_COUNT);
    engine::GameObject* ColorPresetSpawn = nullptr;
    /// Makes a swatch under the given parent.
    std::function<CharacterCreatorColorPreset*(engine::GameObject* parent)> ColorPresetPrefab;
    engine::ScrollRect* ColorPresetScroll = nullptr;
    ScrollSnap* spHair = nullptr;
    ScrollSnap* spBeard = nullptr;
    engine::GameObject* rectHair = nullptr;
    engine::GameObject* rectBeard = nullptr;
    /// Makes a style tile under the given parent.
    std::function<CharacterCreatorStyleObject*(engine::GameObject* parent)> StylePrefab;
    FriendlySpriteLayering* OverlayFSL = nullptr;
    FriendlySpriteLayering* ChangingRoomFSL = nullptr;
    engine::Image* CurrentColorSelected = nullptr;
    bool isCreatingCharacter = false;
    game::PlayerObject* PlayerObject = nullptr;
    FriendlySpriteLayering* fsl = nullptr;
    engine::GameObject* MaleGrayout = nullptr;
    engine::GameObject* FemaleGrayout = nullptr;
    engine::GameObject* CancelButton = nullptr;
    engine::GameObject* ResetButton = nullptr;
    engine::GameObject* StyleTab = nullptr;
    engine::GameObject* ColorTab = nullptr;
    engine::GameObject* StyleColorToggle = nullptr;
    engine::ColorPicker* colorPickerUI = nullptr;
    int currentCosmeticIdx = -1;
    std::shared_ptr<CosmeticCreatorSaveLoad> cosmeticData = std::make_shared<CosmeticCreatorSaveLoad>();
    std::shared_ptr<CosmeticCreatorSaveLoad> tempCosmeticData = std::make_shared<CosmeticCreatorSaveLoad>();
    std::vector<CharacterCreatorColorPreset*> ColorPresetUI;
    std::vector<CharacterCreatorStyleObject*> HairObjectUI;
    std::vector<CharacterCreatorStyleObject*> BeardObjectUI;
    /// The preset behind the colour change in progress; -1 for a free pick.
    int presetColorIdx = -1;
    bool InitUI = false;

    void SetNewCosmeticButton(int idx);
    void ChangeGender(bool isMale);
    void ColorPresetCallback(int colorIdx);
    void ColorChanged(engine::Color color);
    void ToggleStyleTab(bool toggle);
    /// A style list came to rest: the shape it centres becomes the part's.
    void StyleSnapStopped();
    void RandomizeData();
    void ResetCosmetics();
    void CancelCosmetics();
    void ConfirmCosmetics();
    /// The confirmed look, for the new-game writer.
    const CosmeticCreatorSaveLoad& SaveCharacterData() const { return *cosmeticData; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Initialise();
    void SelectPart(int idx, bool refresh);
    CharacterCosmeticAssets& Part(CosmeticBodyParts part) { return tempCosmeticData->cosmeticData[static_cast<size_t>(part)]; }
    CharacterCosmeticAssets* SelectedPart();
    int PresetCount(CosmeticBodyParts part) const;
    engine::Color PresetColor(CosmeticBodyParts part, int index) const;
    void MarkSwatch(int index, bool selected);
    void ScrollGridTo(int presetIndex, int presetCount);
    void SetStyle(CosmeticBodyParts part, int index);
    void MarkTiles(bool selected);
    void ApplyToPlayer();
    bool hairGliding_ = false;
    bool beardGliding_ = false;
};

}  // namespace game
