#pragma once
// The tutorial's text box: shown with its exit panel while a step has text, pinned to the top,
// middle or bottom of the screen.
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

    /// Empty text hides the box; an unknown anchor keeps the box where it stands.
    void InitText(const std::string& newText, TutorialTextAnchors newAnchor);
};

}  // namespace game
