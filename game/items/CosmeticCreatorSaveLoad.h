#pragma once
// The player's body look as the player record stores it: per body part a shape, a colour preset and
// a colour text (hexadecimal RGB or RGBA without "#"), and the gender.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/persistence/JsonRecord.h"

namespace game {

enum class CosmeticBodyParts : int { SKIN = 0, EYES = 1, HAIR = 2, BEARD = 3, LIPS = 4 };
inline constexpr int COSMETIC_BODY_PART_COUNT = 5;

struct CharacterCosmeticAssets {
    CharacterCosmeticAssets() = default;
    CharacterCosmeticAssets(int asset, int preset, std::string color)
        : assetIdx(asset), colorPresetIdx(preset), userChosenColor(std::move(color)) {}
    int assetIdx = 0;
    /// -1 when the colour was picked freely.
    int colorPresetIdx = -1;
    std::string userChosenColor = "FFFFFF";

    /// The colour text read as "#" + text; opaque white when it is not a colour.
    engine::Color GetCosmeticColor() const {
        engine::Color c = engine::Color::white();
        engine::Color::TryParseHex("#" + userChosenColor, c);
        return c;
    }
};
SAVE_RECORD_JSON(CharacterCosmeticAssets, assetIdx, colorPresetIdx, userChosenColor)

struct CosmeticCreatorSaveLoad {
    std::vector<CharacterCosmeticAssets> cosmeticData = std::vector<CharacterCosmeticAssets>(COSMETIC_BODY_PART_COUNT);
    bool isMale = true;
};
SAVE_RECORD_JSON(CosmeticCreatorSaveLoad, cosmeticData, isMale)

}  // namespace game
