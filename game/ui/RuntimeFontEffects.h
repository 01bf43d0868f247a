/*
 * Holds the settings of four text effects, each behind its own flag, and applies them when the
 * component starts. Values set later take effect only when ApplyEffects is called again.
 */
#pragma once
// Glow, outline, drop shadow and bevel set on a text's own copy of its font material at start.
#include <array>

#include "engine/core/Color32.h"
#include "engine/ui/Text.h"

namespace game {

enum class FontEffect { GLOW = 0, OUTLINE = 1, DROP_SHADOW = 2, BEVEL = 3 };
// Sizes the flag array, so it must stay one above the highest FontEffect number.
inline constexpr int FONT_EFFECT_COUNT = 4;
inline constexpr float FONT_GLOW_OUTER = 1.0f;
inline constexpr float FONT_GLOW_POWER = 1.0f;
inline constexpr float FONT_BEVEL_AMOUNT = 0.5f;

class RuntimeFontEffects : public engine::Component {
public:
    engine::Ref<engine::Text> NewFont;
    // All off by default.
    std::array<bool, FONT_EFFECT_COUNT> FontEffects{};
    engine::Color32 GlowColor{255, 255, 255, 255};
    float GlowOffset = 0.0f;
    float GlowInner = 0.0f;
    float GlowOuter = FONT_GLOW_OUTER;
    float GlowPower = FONT_GLOW_POWER;
    engine::Color32 OutlineColor{255, 255, 255, 255};
    // With the outline flag on, a thickness left at 0 overwrites the copied material's own width.
    float OutlineThickness = 0.0f;
    engine::Color32 DropShadowColor{255, 255, 255, 255};
    float DropShadowXOffset = 0.0f;
    float DropShadowYOffset = 0.0f;
    float DropShadowDilation = 0.0f;
    float DropShadowSoftness = 0.0f;
    float BevelAmount = FONT_BEVEL_AMOUNT;
    float BevelOffset = 0.0f;
    float BevelWidth = 0.0f;
    float BevelRoundness = 0.0f;
    float BevelClamp = 0.0f;

    void ApplyEffects();

protected:
    void Start() override { ApplyEffects(); }
};

}  // namespace game
