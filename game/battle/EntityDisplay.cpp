// The slot's bars, numbers, target markers and the acting entity's arrow.
#include "game/battle/Entity.h"

namespace game {

namespace {

// The cast keeps the fraction: 30 of 40 gives 0.75, where integer division would give 0. A maximum
// of zero or less gives an empty bar instead of a division by zero.
float Fill(int value, int max) { return max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.0f; }

constexpr engine::Color FULL_NUMBER{1.0f, 0.9216f, 0.0157f, 1.0f};
constexpr engine::Color NUMBER{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void Entity::UpdateHealthUI() {
    if (ShieldFillImage) ShieldFillImage->SetFillAmount(Fill(mCurrentShield, mMaxShield));
    if (HealthFillImage) HealthFillImage->SetFillAmount(Fill(mCurrentHealth, GetMaxHealth()));
    if (HealthValueText) HealthValueText->SetText(HealthText());
}

// One fill value drives both the bar and the number's colour, so they cannot disagree about a full
// bar.
void Entity::UpdateManaUI() {
    const float fill = Fill(mCurrentMana, GetMaxMana());
    if (ManaFillImage) ManaFillImage->SetFillAmount(fill);
    if (ManaValueText) {
        ManaValueText->SetText(ManaText());
        ManaValueText->SetColor(fill >= FULL_BAR ? FULL_NUMBER : NUMBER);
    }
}

// Index 1 is the buff and debuff marker. With set true, isBuffDebuff shows only that one and false
// shows the others; with set false all are hidden.
void Entity::SetHelperUIImage(bool set, bool isBuffDebuff) {
    for (size_t i = 0; i < HelperUIObjects.size(); ++i)
        if (HelperUIObjects[i]) HelperUIObjects[i]->SetActive(set && (i == 1) == isBuffDebuff);
}

void Entity::MoveBouncingArrow(engine::RectTransform* arrow, engine::Vector2 offset) {
    if (!arrow) return;
    arrow->gameObject()->SetActive(true);
    if (!HealthManaPanel) return;
    arrow->SetAnchors(HealthManaPanel->anchorMin(), HealthManaPanel->anchorMax());
    const engine::Vector2 at = HealthManaPanel->anchoredPosition() + offset;
    arrow->SetParent(HealthManaPanel.get(), false);
    arrow->SetAnchoredPosition(at);
}

}  // namespace game
