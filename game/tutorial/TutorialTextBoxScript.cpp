/*
 * Shows or hides the box according to whether there is text, then pins it to one row of its
 * parent, fits its height and shifts it off the edge.
 */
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
    // Equal minimum and maximum y leave the height to sizeDelta alone, and a pivot on the same row
    // makes a top box grow downwards.
    AnchorPoints->SetAnchorMin({0.0f, row});
    AnchorPoints->SetAnchorMax({1.0f, row});
    AnchorPoints->SetPivot({0.5f, row});
    // A tall box over a short text would hide what the step is about.
    if (DescriptionText && textPadding >= 0.0f && shown) {
        // Measured after SetText above, so the height belongs to the new text.
        const engine::Vector2 size = AnchorPoints->sizeDelta();
        AnchorPoints->SetSizeDelta({size.x, DescriptionText->preferredHeight() + textPadding});
    }
    // Positive y is up: a topClearance of 40 puts a top box at -40.
    const float shift = newAnchor == TutorialTextAnchors::TOP_ALIGNED      ? -topClearance
                        : newAnchor == TutorialTextAnchors::BOTTOM_ALINGED ? bottomClearance
                                                                           : centreRaise;
    AnchorPoints->SetAnchoredPosition({AnchorPoints->anchoredPosition().x, shift});
}

}  // namespace game
