/*
 * Sets up one option button so that a tap passes its index to the row, and paints it on the row's
 * request.
 */
#include "game/settings/SettingSelectableChoice.h"

#include "game/core/GameColors.h"

namespace game {

void SettingSelectableChoice::InitOptionData(const std::string& option, int callbackIdx, ButtonCallback callback) {
    gameObject()->SetActive(true);
    if (btn) {
        // Buttons are reused, so the previous option's listener has to go before the new one is
        // added.
        btn->onClick.RemoveAllListeners();
        btn->onClick.AddListener([callback = std::move(callback), callbackIdx] {
            if (callback) callback(callbackIdx);
        });
        btn->AddListener();
    }
    if (optionName) optionName->SetText(option);
    UpdateButtonColor(GameColors::UNSELECTED_TAB_GRAY);
}

void SettingSelectableChoice::UpdateButtonColor(engine::Color clr) {
    if (!btn) return;
    // The button's target graphic comes first; its own Image is the fallback.
    if (engine::Graphic* g = btn->targetGraphic.get()) {
        g->SetColor(clr);
    } else if (auto* img = btn->GetComponent<engine::Image>()) {
        img->SetColor(clr);
    }
}

}  // namespace game
