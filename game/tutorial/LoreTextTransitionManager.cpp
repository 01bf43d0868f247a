/*
 * Pages through a list of lore strings beside a boss portrait. SetNewLoreTransition takes the
 * strings, rewinds the index and dresses the portrait; each NextTextObject call then moves one
 * page on until the list runs out, which sets completedLore and deactivates the object.
 * HasCompletedSection stands apart from the paging and just reads the run's flags.
 */
#include "game/tutorial/LoreTextTransitionManager.h"

#include "engine/ui/RectTransform.h"

namespace game {

bool LoreTextTransitionManager::HasCompletedSection(int idx, int bossIdx) const {
    // With no lore data set, or a boss index out of range, the text counts as not yet shown.
    if (!currentCourseLoreData || bossIdx < 0 || bossIdx >= static_cast<int>(currentCourseLoreData->size())) return false;
    const std::vector<bool>& flags = (*currentCourseLoreData)[static_cast<size_t>(bossIdx)].TextCompletion;
    return idx >= 0 && idx < static_cast<int>(flags.size()) && flags[static_cast<size_t>(idx)];
}

void LoreTextTransitionManager::SetNewLoreTransition(const BossLoreTransitionText& loreTransition,
                                                     std::shared_ptr<engine::RuntimeAnimatorController> controller, engine::SpriteRef img,
                                                     engine::Vector3 shifts) {
    if (entityImg && !mat) {
        // The portrait's own copy, so the boss's colours stay on this pop-up.
        mat = entityImg->material ? std::make_shared<engine::UIMaterial>(*entityImg->material) : std::make_shared<engine::UIMaterial>();
        entityImg->material = mat;
    }
    // NextTextObject increments before it reads, so -1 becomes 0 and the first string is the one
    // shown.
    loreTextIdx = -1;
    completedLore = false;
    currentLoreText = loreTransition.TextContent;
    NextTextObject();
    if (entityImg) {
        entityImg->SetSprite(img);
        mat->SetFloat(HSV_SHIFT, shifts.x);
        mat->SetFloat(HSV_SATURATION, shifts.y);
        mat->SetFloat(HSV_BRIGHT, shifts.z);
        if (auto* rect = entityImg->GetComponent<engine::RectTransform>()) {
            rect->SetSizeDelta(loreTransition.sizeDelta);
            rect->SetAnchoredPosition(loreTransition.spriteOffset);
        }
    }
    // Set before the object is activated, so an OnEnable caused by that activation plays the idle
    // state on the new controller.
    if (anim) anim->SetController(loreTransition.overrideStageAnimation ? loreTransition.overrideStageAnimation : controller);
    gameObject()->SetActive(true);
}

void LoreTextTransitionManager::NextTextObject() {
    ++loreTextIdx;
    if (loreTextIdx >= static_cast<int>(currentLoreText.size())) {
        completedLore = true;
        gameObject()->SetActive(false);
        return;
    }
    if (currentMessage) currentMessage->SetText(currentLoreText[static_cast<size_t>(loreTextIdx)]);
}

void LoreTextTransitionManager::OnEnable() {
    if (anim && anim->hasController()) anim->Play(IDLE_STATE, 0);
}

}  // namespace game
