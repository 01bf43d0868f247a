/*
 * Fills the XP bar from empty to the XP reached while the number counts down to what is still
 * needed. A last level or a zero step is shown at once; otherwise a new call replaces the running
 * animation.
 */
#include "game/progression/XPLoadingBarUI.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Layout.h"

namespace game {

void XPLoadingBarUI::StartXPMovementAnimation(int currentLevel, int64_t XP, int64_t maxXP, bool isMaxLevel) {
    if (auto* level = CurrentLevel.get()) level->SetText("Lv. " + std::to_string(currentLevel));
    if (auto* caption = XPLeftToLevelText.get()) caption->SetActive(!isMaxLevel);
    if (isMaxLevel) {
        if (auto* bar = XPBar.get()) bar->SetFillAmount(1.0f);
        if (auto* text = XPText.get()) text->SetText("Max level");
        return;
    }
    // Animate divides by maxXP, so a zero step is handled here with an empty bar and no number.
    if (maxXP == 0) {
        if (auto* bar = XPBar.get()) bar->SetFillAmount(0.0f);
        if (auto* text = XPText.get()) text->SetText("");
        return;
    }
    animation_.Stop();
    Show(0.0f, maxXP);
    animation_ = StartCoroutine(Animate(XP, maxXP));
}

engine::Routine XPLoadingBarUI::Animate(int64_t xp, int64_t maxXP) {
    RebuildTextLayout();
    const float target = static_cast<float>(xp) / static_cast<float>(maxXP);
    float elapsed = 0.0f;
    while (xp > 0 && elapsed < XPBarAnimationTime) {
        float t = elapsed / XPBarAnimationTime;
        // Halfway through 30 XP of 100 the fill is 0.15 and the number is 85.
        Show(target * t, maxXP - static_cast<int64_t>(static_cast<double>(xp) * t));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // The loop ends without showing the full value, and is skipped at zero XP, so the exact final
    // state is set here.
    Show(target, maxXP - xp);
    RebuildTextLayout();
}

void XPLoadingBarUI::Show(float fill, int64_t needed) {
    if (auto* bar = XPBar.get()) bar->SetFillAmount(fill);
    if (auto* text = XPText.get()) text->SetText(std::to_string(needed));
}

void XPLoadingBarUI::RebuildTextLayout() {
    if (auto* rect = XPTextRect.get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

}  // namespace game
