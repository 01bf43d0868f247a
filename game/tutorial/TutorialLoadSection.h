#pragma once
// The town settings' tutorial replay: a list of every section, a preview, name and description of
// the chosen one, and a confirmation that saves the choice into the tutorial record and opens the
// tutorial scene holding that section.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/persistence/RequiresSaveLoad.h"
#include "game/persistence/TutorialSaveData.h"
#include "game/tutorial/TutorialEnums.h"

namespace game {

/// One entry of the replay list.
class TutorialSingleSection : public engine::Component {
public:
    /// What a pressed entry asks for: its section and its scene's index.
    using TutorialLoadSection = std::function<void(TutorialSections, int)>;

    TutorialSceneNames tutorialScene = TutorialSceneNames::GOLF_TUTORIAL;
    TutorialSections tutorialSection = TutorialSections::GAME_INTRO;
    std::string TutorialButtonName;
    std::string tutorialDescription;
    /// The entry's picture, copied into the panel's preview.
    engine::Ref<engine::Image> tutorialPreview;
    engine::Ref<engine::Text> ButtonText;
    engine::Ref<engine::Button> tutorialSelectionButton;

    /// The button calls `callback` with this entry's section and scene, and shows the entry's name.
    void InitTutorial(TutorialLoadSection callback);
    void SetButtonColor(engine::Color clr);
    engine::Image* GetTutorialPicture() const { return tutorialPreview.get(); }
    const std::string& GetTutorialName() const { return TutorialButtonName; }
    const std::string& GetTutorialDescription() const { return tutorialDescription; }
};

class TutorialLoadSection : public RequiresSaveLoad {
public:
    engine::Ref<engine::GameObject> tutorialPanel;
    engine::Ref<engine::GameObject> tutorialConfirmPanel;
    engine::Ref<engine::ScrollRect> tutorialScroll;
    engine::Ref<engine::RectTransform> tutorialContent;
    engine::Ref<engine::Image> tutorialPreview;
    engine::Ref<engine::Text> tutorialName;
    engine::Ref<engine::Text> tutorialDesc;
    /// Indexed by section number.
    std::vector<engine::Ref<TutorialSingleSection>> TutorialData;
    /// The chosen scene's name; empty before any choice.
    std::string tutorialScene;
    TutorialSections tutorialSectionEnum = TutorialSections::GAME_INTRO;

    /// Opening starts at the town tutorial with the lore entry selected; closing unmarks the entry.
    void ToggleSettingsUI(bool toggle);
    void UpdateUI(int tutorialIdx);
    void BringUpConfirmationPrompt(TutorialSections tempSection, int tempSceneName);
    void AttemptToLoadTutorialSection();
    /// Confirmed: every town row saves (this one writing the choice) and the chosen scene loads.
    void ConfirmLoading(bool confirm);

    /// The record a town save writes: the choice, as completed.
    TutorialSaveData CurrentRecord() const;

    void Load(SaveLoadFolderNames, SaveLoadFileNames) override {}
    void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) override;
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void PrintCurrentSaveData() override;
    void LoadInTutorialData(SaveLoadFileNames, const std::string&) override {}

protected:
    void Awake() override;
    void Start() override;

private:
    TutorialSingleSection* Entry(int index) const;
};

}  // namespace game
