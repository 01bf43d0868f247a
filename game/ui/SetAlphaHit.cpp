/*
 * Sets the buttons' alpha hit threshold once, then switches the group through its canvas group or,
 * without one, button by button.
 */
#include "game/ui/SetAlphaHit.h"

#include "game/core/IsTutorial.h"

namespace game {

void SetAlphaHit::Awake() {
    for (auto& b : AlphaHitSet) {
        if (!b) continue;
        // The target graphic comes first, then the button's own; anything but an image is skipped.
        engine::Graphic* g = b->targetGraphic ? b->targetGraphic.get() : b->GetComponent<engine::Graphic>();
        if (auto* img = dynamic_cast<engine::Image*>(g)) img->alphaHitTestMinimumThreshold = AlphaHitValue;
    }
}

void SetAlphaHit::SetButtonInteractable(bool shouldInteract) {
    if (TutorialRunning()) return;
    // The buttons' own interactable flags stay untouched on this path.
    if (cg) {
        cg->interactable = shouldInteract;
        cg->blocksRaycasts = shouldInteract;
        cg->alpha = shouldInteract ? 1.0f : ALPHA_HIT_DISABLED_ALPHA;
        return;
    }
    for (auto& b : AlphaHitSet)
        if (b) b->SetInteractable(shouldInteract);
}

}  // namespace game
