#pragma once
// One tutorial section as the designers author it: its steps, where the run ends, whether it hands
// over to the other tutorial scene, and the state snapshots its scene starts from.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/persistence/RequiresSaveLoad.h"
#include "game/tutorial/TutorialEnums.h"

namespace game {

/// One step: an arrow at a control, a text box, and the tap or signal that completes it.
struct TutorialInfo {
    /// The control the arrow points at and the tap must hit; none for a text-only step.
    engine::Ref<engine::RectTransform> TargetObject;
    /// Empty hides the text box.
    std::string TutorialStepDescription;
    TutorialArrowAnchor arrowAnchor = TutorialArrowAnchor::LEFT;
    TutorialTextAnchors textAnchor = TutorialTextAnchors::TOP_ALIGNED;
    /// Any tap advances; the target is not pressed.
    bool shouldNotInteractWithButton = false;
    /// Another control whose tap counts instead of the target's.
    engine::Ref<engine::RectTransform> alternateClick;
    /// When not 0, the real target is the button inside child childIndx - 1 of the target (rows
    /// made at run time).
    int childIndx = 0;
    /// NONE waits for a tap; anything else waits for that signal.
    TutorialEventParamaters tutorialEvent = TutorialEventParamaters::NONE;
    /// Run when the step completes.
    std::vector<std::function<void()>> CallbacksAfterSection;
};

/// A state snapshot the section's scene starts from instead of the player's own.
struct TutorialSectionSaveData {
    SaveLoadFileNames fileName = SaveLoadFileNames::TUTORIAL_PROGRESS_DATA;
    RequiresSaveLoad* fileToLoad = nullptr;
    /// An encrypted record text in the save-file format.
    std::string saveData;
};

struct TutorialSectionData {
    /// The run ends when a section numbered at least this finishes.
    TutorialSections tutorialSectionEndPoint = TutorialSections::TOWN_INTRO;
    /// When at least 1, the section ends by moving to the other tutorial scene, resuming there here.
    TutorialSections tutorialSectionSceneChange = TutorialSections::GAME_INTRO;
    /// Descriptive only.
    TutorialSceneNames tutorialScene = TutorialSceneNames::HOME_TOWN_TUTORIAL;
    std::vector<TutorialSectionSaveData> SectionSaveData;
    /// A new section holds one empty step.
    std::vector<TutorialInfo> Action{TutorialInfo{}};

    TutorialInfo& GetTutorialStep(int index) { return Action.at(static_cast<size_t>(index)); }
    int GetTutorialStepCount() const { return static_cast<int>(Action.size()); }
    const std::vector<TutorialSectionSaveData>& GetSectionSaveData() const { return SectionSaveData; }
    TutorialSections GetTutorialEndPoint() const { return tutorialSectionEndPoint; }
    TutorialSections GetTutorialSceneChange() const { return tutorialSectionSceneChange; }
    TutorialSceneNames GetTutorialScene() const { return tutorialScene; }
};

}  // namespace game
