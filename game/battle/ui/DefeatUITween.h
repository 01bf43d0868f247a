#pragma once
// The defeat screen's opening: the whole screen fades in, then its fade image settles and pulses
// forever between two colours while the give-up text breathes. Presentation only.
#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace game {

class DefeatUITween : public engine::Component {
public:
    static constexpr float CONTINUE_TEXT_MIN_ALPHA = 0.5f;
    static constexpr engine::Color CONTINUE_TEXT_GREY{0.5f, 0.5f, 0.5f, 1.0f};

    engine::Ref<engine::Image> fadeImage;
    float fadeTime = 0.5f;
    engine::Color endFadeColor = engine::Color::white();
    engine::Color startFadeColor = engine::Color::white();
    engine::Ref<engine::CanvasGroup> groupCanvas;
    float entireObjectFadeTime = 0.5f;
    engine::Ref<engine::Text> continueText;
    engine::Color continueTextColor = engine::Color::white();

    /// Bound to a control of the defeat screen.
    void HideDefeatScreen();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StopAll();
};

}  // namespace game
