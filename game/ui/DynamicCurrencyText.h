#pragma once
// A cost label with its currency icon, whose layout is rebuilt whenever the text changes.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace game {

class DynamicCurrencyText : public engine::Component {
public:
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Image> currencyImage;
    engine::Ref<engine::RectTransform> rect;

    void SetCost(const std::string& amt);
    void SetCostAndColor(const std::string& amt, engine::Color clr);
    /// Named colour-gradient preset of the text renderer.
    void SetCostAndGradient(const std::string& amt, const std::string& gradientPreset);
    void SetCostAndGradientString(const std::string& amt, const std::string& gradient);
    void UpdateCurrencyImage(engine::SpriteRef spt);
    void DisableCurrencyUI();
    /// Twice: nested size fitters settle on the second pass.
    void RebuildLayout();

protected:
    void Start() override { RebuildLayout(); }
};

}  // namespace game
