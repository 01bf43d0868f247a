#include "game/tutorial/TutorialTextBoxScript.h"

namespace game {

void TutorialTextBoxScript::InitText(const std::string& newText, TutorialTextAnchors newAnchor) {
    const bool shown = !newText.empty();
    gameObject()->SetActive(shown);
    if (ExitPanel) ExitPanel->SetActive(shown);
    if (DescriptionText) DescriptionText->SetText(newText);
    float row = 0.0f;
    switch (newAnchor) {
        case TutorialTextAnchors::TOP_ALIGNED: row = 1.0f; break;
        case TutorialTextAnchors::CENTER_ALIGNED: row = 0.5f; break;
        case TutorialTextAnchors::BOTTOM_ALINGED: row = 0.0f; break;
        default: return;
    }
    if (!AnchorPoints) return;
    AnchorPoints->SetAnchorMin({0.0f, row});
    AnchorPoints->SetAnchorMax({1.0f, row});
    AnchorPoints->SetPivot({0.5f, row});
}

}  // namespace game
