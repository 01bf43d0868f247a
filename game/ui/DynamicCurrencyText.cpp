/*
 * Writes a cost into a label and rebuilds the layout around it. The setters differ in how the text
 * is coloured; each of those for a cost also shows the object again after DisableCurrencyUI.
 */
#include "game/ui/DynamicCurrencyText.h"

#include "engine/ui/Layout.h"

namespace game {

void DynamicCurrencyText::SetCost(const std::string& amt) {
    gameObject()->SetActive(true);
    if (costText) costText->SetText(amt);
    RebuildLayout();
}

void DynamicCurrencyText::SetCostAndColor(const std::string& amt, engine::Color clr) {
    // SetCost comes first, so the object is shown and laid out even when there is no label to
    // colour.
    SetCost(amt);
    if (costText) costText->SetColor(clr);
}

void DynamicCurrencyText::SetCostAndGradient(const std::string& amt, const std::string& gradientPreset) {
    SetCost(amt);
    if (!costText) return;
    // White replaces a colour left by SetCostAndColor, so it does not tint the gradient.
    costText->SetColor(engine::Color(1, 1, 1, 1));
    costText->SetGradientPreset(gradientPreset);
}

void DynamicCurrencyText::SetCostAndGradientString(const std::string& amt, const std::string& gradient) {
    gameObject()->SetActive(true);
    // The gradient travels as a tag inside the text; the label's own colour stays as it was.
    if (costText) costText->SetText("<gradient=" + gradient + ">" + amt + "</gradient>");
    RebuildLayout();
}

void DynamicCurrencyText::UpdateCurrencyImage(engine::SpriteRef spt) {
    if (currencyImage) currencyImage->SetSprite(std::move(spt));
}

void DynamicCurrencyText::DisableCurrencyUI() { gameObject()->SetActive(false); }

void DynamicCurrencyText::RebuildLayout() {
    if (!rect) return;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect.get());
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect.get());
}

}  // namespace game
