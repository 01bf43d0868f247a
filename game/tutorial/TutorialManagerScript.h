#pragma once
// Runs a tutorial scene's sections step by step: shows each step's arrow and text, lets only the
// right tap through the full-screen catcher, waits for the step's numbered signal, and keeps the
// tutorial record (where the run stands and which scene the title opens).
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "game/core/EventManager.h"
#include "game/persistence/RequiresSaveLoad.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/persistence/TutorialSaveData.h"
#include "game/tutorial/TutorialArrowBounceScript.h"
#include "game/tutorial/TutorialSectionData.h"
#include "game/tutorial/TutorialTextBoxScript.h"

namespace game {

class TutorialManagerScript : public RequiresSaveLoad {
public:
    /// Seconds the music fades out over when the player leaves the tutorial.
    static constexpr float EXIT_MUSIC_FADE_SECONDS = 1.25f;
    static constexpr int NO_EXPECTED_EVENT = -1;

    /// Indexed by section number.
    std::vector<TutorialSectionData> AllTutorialData;
    engine::Ref<TutorialArrowBounceScript> arrow;
    engine::Ref<TutorialTextBoxScript> text;
    /// Holder of the exit controls.
    engine::Ref<engine::RectTransform> exitHolder;
    /// Where the exit controls are moved to at each step.
    engine::Ref<engine::Transform> characterHolder;
    engine::Ref<engine::GameObject> exitPrompt;
    /// The full-screen tap catcher; its press calls TutorialOnClickCallback.
    engine::Ref<engine::Button> CatchAllClicks;
    engine::Ref<engine::GraphicRaycaster> TutorialCanvas;
    /// Offered only once the record says the tutorial was completed.
    engine::Ref<engine::Button> ExitTutorialButton;
    engine::Ref<engine::GraphicRaycaster> currentObjetCanvas;
    bool tutorialIsCompleted = false;
    /// Steps waiting for this signal complete one frame after it, once the screen has settled.
    int initTutorialUIEvent = static_cast<int>(TutorialEventParamaters::UI_PROPERLY_INITED);
    int currentTutorialSection = 0;
    /// 0 the town tutorial, 1 the golf tutorial.
    int currentTutorialScene = 0;
    int currenTutorialSectionIndex = 0;
    int expectedTutorialEvent = NO_EXPECTED_EVENT;
    /// The scene's save manager. In a replay (the record says the tutorial was finished before)
    /// its rows write nothing but this record and the settings: the lesson's run, party and
    /// earnings are the tutorial's own, and a replay must bring the player nothing.
    engine::Ref<SaveLoadManager> saveManager;

    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) override;
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void PrintCurrentSaveData() override;
    void LoadInTutorialData(SaveLoadFileNames, const std::string&) override {}

    /// Shows the running step: arrow, text box and the exit controls beside the character.
    void SetNewTutorialData();
    /// The catcher's press: advances the step when the tap is the one it waits for.
    void TutorialOnClickCallback();
    /// Passes the tap to the step's target; true when the step may advance.
    bool ClicksProperObject();
    /// "TutorialProgressByEvent": an empty payload is a tap; a number must be the awaited signal.
    void GoToNextTutorialSectionStep(const EventPayload& eventData);
    void HideTutorialData();
    /// The exit button: leaves for the town without saving.
    void ExitTutorial();

    /// The record as it would be saved now.
    TutorialSaveData CurrentRecord() const;
    /// The section running now, or none when the designers gave this scene no such section.
    TutorialSectionData* CurrentSection();
    /// The scene was opened for a replay of a finished tutorial.
    bool IsReplay() const { return replay_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Routine AdvanceAfterScreenSettles();
    void EndTutorialRun();
    void MoveExitControlsToCharacter();
    void KeepTheReplayOutOfThePlayersRecords();
    /// A replayed golf lesson fights at a new game's level and XP, as the first run did.
    void FightAtANewGamesLevel();
    bool replay_ = false;
};

}  // namespace game
