#pragma once
// The tutorial's text box: shown with its exit panel while a step has text, pinned to the top,
// middle or bottom of the screen, as tall as its text needs, and clear of the rows the scene keeps
// along the screen's top and bottom edges.
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/tutorial/TutorialEnums.h"

namespace game {

class TutorialTextBoxScript : public engine::Component {
public:
    engine::Ref<engine::Text> DescriptionText;
    engine::Ref<engine::RectTransform> AnchorPoints;
    engine::Ref<engine::GameObject> ExitPanel;
    /// Canvas units kept free above a box at the top and below one at the bottom.
    float topClearance = 0.0f;
    float bottomClearance = 0.0f;
    /// Canvas units a box in the middle stands above the screen's centre.
    float centreRaise = 0.0f;
    /// Canvas units the box adds to its text's height; below 0 the box keeps its height.
    float textPadding = -1.0f;

    /// Empty text hides the box; an unknown anchor keeps the box where it stands.
    void InitText(const std::string& newText, TutorialTextAnchors newAnchor);
};

}  // namespace game
