/*
 * Fills one achievement row from values the caller has already worked out, choosing between a
 * completion view and a progress view. Each view hides the other's widgets, so a row can be filled
 * again after its state changes. Widgets left unset are skipped.
 */
#include "game/progression/AchievementEntryUI.h"

namespace game {

namespace {

void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

void AchievementEntryUI::InitAchievementUI(int currentProgressIndex, int maxProgressIndex, engine::SpriteRef imageRef,
                                           const std::string& description, const std::string& title, int64_t currentProgress,
                                           int64_t nextTier, const std::string& completionText) {
    if (AchievementImage) AchievementImage->SetSprite(std::move(imageRef));
    if (AchievementTitle) AchievementTitle->SetText(title);
    if (AchievementDesc) AchievementDesc->SetText(description);
    engine::Component* bar = nullptr;
    // The bar is reached through its fill image, so hiding it takes the frame and the fill away
    // together.
    if (ProgressFill && ProgressFill->transform()->parent()) bar = ProgressFill->transform()->parent();
    // Equal values mean nothing is left to reach; 4 of 4 and 0 of 0 both count.
    if (currentProgressIndex == maxProgressIndex) {
        Show(TieredProgress.get(), false);
        Show(AchievementProgress.get(), false);
        Show(bar, false);
        if (AchievementCompletion) {
            AchievementCompletion->SetText(completionText);
            Show(AchievementCompletion.get(), true);
        }
        return;
    }
    if (TieredProgress) {
        TieredProgress->SetText(std::to_string(currentProgressIndex) + "/" + std::to_string(maxProgressIndex));
        Show(TieredProgress.get(), true);
    }
    Show(AchievementCompletion.get(), false);
    if (AchievementProgress) {
        AchievementProgress->SetText(std::to_string(currentProgress) + "/" + std::to_string(nextTier));
        Show(AchievementProgress.get(), true);
    }
    Show(bar, true);
    // 30 of 120 fills 0.25. A next tier of 0 would divide by zero, so it gives an empty bar.
    if (ProgressFill) ProgressFill->SetFillAmount(nextTier > 0 ? static_cast<float>(currentProgress) / static_cast<float>(nextTier) : 0.0f);
}

}  // namespace game
