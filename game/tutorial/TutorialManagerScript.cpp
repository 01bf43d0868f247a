/*
 * Runs a tutorial scene as sections made of steps, each showing an arrow and a text and waiting
 * for a tap or a numbered signal. Load takes the section and scene from the saved record and has
 * to come before Start, which shows the first step. Taps enter through TutorialOnClickCallback and
 * signals through GoToNextTutorialSectionStep, where both move the same section and step indices.
 * SetNewTutorialData then prepares the expected signal and the raycaster by which the next input
 * is judged. A run can also leave through the exit button or a last press that changes scene.
 */
#include "game/tutorial/TutorialManagerScript.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/audio/SoundManager.h"
#include "game/core/AllGameConstants.h"
#include "game/core/AllGameEvents.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/SaveRecordRow.h"

namespace game {

namespace {

constexpr const char* HOME_TOWN_SCENE_NAME = "HomeTownScene";
constexpr int GOLF_TUTORIAL_SCENE = static_cast<int>(TutorialSceneNames::GOLF_TUTORIAL);
constexpr int TOWN_TUTORIAL_SCENE = static_cast<int>(TutorialSceneNames::HOME_TOWN_TUTORIAL);

// Null means no raycaster was found on the nearest canvas or its root; ClicksProperObject then
// counts every tap as a miss.
engine::GraphicRaycaster* RaycasterAbove(const engine::RectTransform* rect) {
    if (!rect) return nullptr;
    auto* canvas = rect->gameObject()->GetComponentInParent<engine::Canvas>(true);
    if (!canvas) return nullptr;
    // A nested canvas without a raycaster of its own takes touches through its root canvas's.
    if (auto* own = canvas->GetComponent<engine::GraphicRaycaster>()) return own;
    engine::Canvas* root = canvas->rootCanvas();
    return root ? root->GetComponent<engine::GraphicRaycaster>() : nullptr;
}

const std::string& TutorialSceneName(int scene) {
    const auto& names = AllGameConstants::TUTORIAL_SCENE_NAMES();
    return names.at(scene == GOLF_TUTORIAL_SCENE ? 1 : 0);
}

}  // namespace

void TutorialManagerScript::OnEnable() {
    EventManager::Listen(true, this, {{AllGameEvents::TUTORIAL_PROGRESSION_EVENT, &TutorialManagerScript::GoToNextTutorialSectionStep}});
}

void TutorialManagerScript::OnDisable() {
    EventManager::Listen(false, this, {{AllGameEvents::TUTORIAL_PROGRESSION_EVENT, &TutorialManagerScript::GoToNextTutorialSectionStep}});
}

void TutorialManagerScript::Start() {
    if (AllTutorialData.empty()) return;
    if (TutorialCanvas) TutorialCanvas->gameObject()->SetActive(true);
    SetNewTutorialData();
}

// Null when the saved or advanced section number has no entry in this scene. The pointer leads
// into AllTutorialData, so it must not be kept across a change to that vector.
TutorialSectionData* TutorialManagerScript::CurrentSection() {
    if (currentTutorialSection < 0 || currentTutorialSection >= static_cast<int>(AllTutorialData.size())) return nullptr;
    return &AllTutorialData[static_cast<size_t>(currentTutorialSection)];
}

// Describes the run as it stands now, so the section, scene and completed fields have to be
// updated before anything that triggers a save.
TutorialSaveData TutorialManagerScript::CurrentRecord() const {
    TutorialSaveData record;
    record.lastSection = currentTutorialSection;
    record.tutorialIsCompleted = tutorialIsCompleted;
    record.tutorialSceneName = TutorialSceneName(currentTutorialScene);
    return record;
}

void TutorialManagerScript::Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    // With no record to load, the default one is used.
    const TutorialSaveData record = SaveLoad<TutorialSaveData>::Load(folder, file).value_or(TutorialSaveData{});
    currentTutorialSection = record.lastSection;
    tutorialIsCompleted = record.tutorialIsCompleted;
    // Kept apart from tutorialIsCompleted, which also turns true when a first run ends; this one
    // still tells how the run began.
    replay_ = record.tutorialIsCompleted;
    // Only an exact match with the golf scene's name selects golf; an empty or unknown name falls
    // back to the town.
    currentTutorialScene = record.tutorialSceneName == TutorialSceneName(GOLF_TUTORIAL_SCENE) ? GOLF_TUTORIAL_SCENE : TOWN_TUTORIAL_SCENE;
    if (replay_) {
        KeepTheReplayOutOfThePlayersRecords();
        if (currentTutorialScene == GOLF_TUTORIAL_SCENE) FightAtANewGamesLevel();
    }
    if (ExitTutorialButton) ExitTutorialButton->gameObject()->SetActive(tutorialIsCompleted);
    TutorialSectionData* section = CurrentSection();
    if (!section) return;
    // The section's prepared data goes to the scripts last, after a replay's level has been reset.
    for (const TutorialSectionSaveData& snapshot : section->GetSectionSaveData()) {
        if (snapshot.fileToLoad) snapshot.fileToLoad->LoadInTutorialData(snapshot.fileName, snapshot.saveData);
    }
}

void TutorialManagerScript::KeepTheReplayOutOfThePlayersRecords() {
    if (!saveManager) return;
    // Read as ever (the lesson dresses and plays from them), written never: the run files would
    // make the town report and pay out the lesson's fights, and a quit would resume them as a run.
    for (SaveData& row : saveManager->AllSceneSaveLoadData) {
        // This script's own row keeps saving because it records where the tutorial resumes, and
        // settings changed during a replay are kept as well.
        if (row.ScriptToSaveLoadTo.get() == this || row.FileName == SaveLoadFileNames::SETTINGS_SAVE_DATA) continue;
        row.shouldSaveData = false;
        row.shouldSaveToCloud = false;
    }
}

// Changes the level and XP in memory only. It relies on KeepTheReplayOutOfThePlayersRecords having
// run first: with the inventory's row still saving, the fresh level would replace the player's
// own.
void TutorialManagerScript::FightAtANewGamesLevel() {
    if (!PlayerInventoryManager::HasInstance()) return;
    // The lesson's fights are a first run's: from the player's own level they would level the
    // player up, and show it, for a level the replay does not keep.
    const PlayerSaveLoad fresh = PlayerInventoryManager::FreshPlayerRecord();
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    inventory->SetPlayerLevel(fresh.playerLevel);
    inventory->SetPlayerXP(fresh.playerXP);
}

void TutorialManagerScript::Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) {
    SaveRecordRow(CurrentRecord(), folder, file, isCloudSave);
}

std::optional<ByteBuffer> TutorialManagerScript::GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames) {
    return SaveLoad<TutorialSaveData>::ConfigureBugReportData(CurrentRecord());
}

void TutorialManagerScript::PrintCurrentSaveData() { SaveLoad<TutorialSaveData>::PrintEncryptedData(CurrentRecord()); }

void TutorialManagerScript::SetNewTutorialData() {
    TutorialSectionData* section = CurrentSection();
    if (!section || currenTutorialSectionIndex >= section->GetTutorialStepCount()) {
        engine::Debug::LogError("Tutorial: no step " + std::to_string(currenTutorialSectionIndex) + " in section " +
                                std::to_string(currentTutorialSection));
        return;
    }
    TutorialInfo& step = section->GetTutorialStep(currenTutorialSectionIndex);
    if (step.TargetObject) currentObjetCanvas = RaycasterAbove(step.TargetObject.get());
    else if (step.alternateClick) currentObjetCanvas = RaycasterAbove(step.alternateClick.get());
    // Held as a number because signals arrive as text and are compared after parsing.
    expectedTutorialEvent = static_cast<int>(step.tutorialEvent);
    // A step waiting for a signal lets touches through, or the player could never drag the
    // camera, putt or open the screen whose signal it waits for.
    if (CatchAllClicks)
        if (auto* catcher = CatchAllClicks->GetComponent<engine::Graphic>())
            catcher->raycastTarget = step.tutorialEvent == TutorialEventParamaters::NONE;

    // childIndx counts from one, and zero means the target itself: 3 looks for a button in child
    // 2. The button found is written back into the step, so the arrow below and the later tap test
    // both use it. If none is found, the original target stays.
    if (step.childIndx != 0 && step.TargetObject) {
        const int child = step.childIndx - 1;
        engine::Transform* row = child < step.TargetObject->childCount() ? step.TargetObject->GetChild(child) : nullptr;
        auto* button = row ? row->gameObject()->GetComponentInChildren<engine::Button>(true) : nullptr;
        if (button) step.TargetObject = static_cast<engine::RectTransform*>(button->transform());
        else engine::Debug::LogError("Tutorial: the target has no button in child " + std::to_string(child));
    }

    if (arrow) arrow->InitArrow(step.TargetObject.get(), step.arrowAnchor);
    if (text) text->InitText(step.TutorialStepDescription, step.textAnchor);
    MoveExitControlsToCharacter();
}

// Borrows the character's holder to find the position, then moves the controls under the canvas
// keeping their place on screen. They end up where the character is without staying its children.
void TutorialManagerScript::MoveExitControlsToCharacter() {
    if (!exitHolder || !characterHolder) return;
    exitHolder->SetParent(characterHolder.get(), false);
    exitHolder->SetAnchoredPosition({0.0f, 0.0f});
    if (TutorialCanvas) exitHolder->SetParent(TutorialCanvas->transform(), true);
}

void TutorialManagerScript::TutorialOnClickCallback() {
    TutorialSectionData* section = CurrentSection();
    if (!section || currenTutorialSectionIndex >= section->GetTutorialStepCount()) return;
    const TutorialInfo& step = section->GetTutorialStep(currenTutorialSectionIndex);
    // Steps that wait for a signal advance only through the event, so a stray tap cannot skip
    // them.
    if (step.tutorialEvent != TutorialEventParamaters::NONE) return;
    // A control that is not on screen cannot be pressed: its step passes on any tap instead of
    // leaving the player stuck (the town's course report, say, shows only after a finished run).
    const engine::RectTransform* control = step.alternateClick ? step.alternateClick.get() : step.TargetObject.get();
    const bool controlShowing = control && control->gameObject()->activeInHierarchy();
    // ClicksProperObject must stay last: it presses the control as well as testing the tap. The
    // earlier conditions cut it off, so a step marked shouldNotInteractWithButton advances without
    // pressing anything.
    if (!control || !controlShowing || step.shouldNotInteractWithButton || ClicksProperObject()) {
        GoToNextTutorialSectionStep(std::nullopt);
    }
}

// Repeats the tap as a raycast on the target's own canvas and, on a hit, presses the target by
// code. The result says whether the caller should advance, not whether the tap hit: a press that
// changes scene also returns false.
bool TutorialManagerScript::ClicksProperObject() {
    TutorialSectionData* section = CurrentSection();
    if (!section) return false;
    TutorialInfo& step = section->GetTutorialStep(currenTutorialSectionIndex);
    // The arrow was placed at the first target, but only the alternate control's tap counts.
    if (step.alternateClick) {
        step.TargetObject = step.alternateClick;
        currentObjetCanvas = RaycasterAbove(step.alternateClick.get());
    }
    if (!step.TargetObject || !currentObjetCanvas) return false;

    engine::PointerEventData pointer;
    pointer.position = engine::Input::mousePosition();
    pointer.pressPosition = pointer.position;
    std::vector<engine::RaycastResult> hits;
    currentObjetCanvas->Raycast(pointer, hits);
    engine::GameObject* target = step.TargetObject->gameObject();
    for (const engine::RaycastResult& hit : hits) {
        // Only the target object itself counts, not its children. Other hits are passed over
        // instead of ending the search, so a label or panel in front of the target does not spoil
        // the tap.
        if (hit.gameObject.get() != target) continue;
        pointer.pointerCurrentRaycast = hit;
        pointer.pointerPressRaycast = hit;
        pointer.pointerEnter = target;
        pointer.pointerPress = target;
        auto* button = target->GetComponent<engine::Button>();
        // A target without a button gets only the down and up events, and the step still advances.
        if (!button) {
            engine::ExecuteEvents::Execute(target, pointer, engine::EventTriggerType::PointerDown);
            engine::ExecuteEvents::Execute(target, pointer, engine::EventTriggerType::PointerUp);
            return true;
        }
        // A disabled button keeps the player on this step until it can be pressed.
        if (!button->IsInteractable()) return false;
        const bool lastStep = currenTutorialSectionIndex == section->GetTutorialStepCount() - 1;
        const int sceneChange = static_cast<int>(section->GetTutorialSceneChange());
        // The scene change value is also the section to resume at; below 1 there is no change.
        // With five steps, index 4 and a value of 3, the record names section 3 and the other
        // tutorial scene.
        if (lastStep && sceneChange >= 1) {
            // The press starts the scene change, whose save must already name where the run resumes.
            currentTutorialSection = sceneChange;
            currentTutorialScene = currentTutorialScene == GOLF_TUTORIAL_SCENE ? TOWN_TUTORIAL_SCENE : GOLF_TUTORIAL_SCENE;
            if (arrow) arrow->InitArrow(nullptr, step.arrowAnchor);
            button->onClick.Invoke();
            engine::ExecuteEvents::Execute(target, pointer, engine::EventTriggerType::PointerEnter);
            engine::ExecuteEvents::Execute(target, pointer, engine::EventTriggerType::PointerUp);
            // A press that only asks first (Home's "Return to town?") saves on the answer: the
            // hand-over must not mark a first run completed, or the next scene would offer Exit
            // and a quit there would skip the rest of the tutorial.
            const bool completed = tutorialIsCompleted;
            HideTutorialData();
            tutorialIsCompleted = completed;
            // The section number already belongs to the next scene, so the caller must not advance
            // from it.
            return false;
        }
        button->onClick.Invoke();
        engine::ExecuteEvents::Execute(target, pointer, engine::EventTriggerType::PointerEnter);
        engine::ExecuteEvents::Execute(target, pointer, engine::EventTriggerType::PointerDown);
        engine::ExecuteEvents::Execute(target, pointer, engine::EventTriggerType::PointerUp);
        return true;
    }
    return false;
}

void TutorialManagerScript::GoToNextTutorialSectionStep(const EventPayload& eventData) {
    // A missing or empty payload advances unconditionally, which is how taps come in. Otherwise
    // the whole text must be the expected number: while 7 is awaited, "7" passes, but "8", "7x"
    // and a number too large for an int are ignored.
    if (eventData && !eventData->empty()) {
        int signal = 0;
        const char* first = eventData->data();
        const char* last = first + eventData->size();
        const auto [end, error] = std::from_chars(first, last, signal);
        if (error != std::errc{} || end != last || signal != expectedTutorialEvent) return;
    }
    TutorialSectionData* section = CurrentSection();
    if (!section || currenTutorialSectionIndex >= section->GetTutorialStepCount()) return;
    // Copied: a callback may change the step list it came from.
    const std::vector<std::function<void()>> callbacks = section->GetTutorialStep(currenTutorialSectionIndex).CallbacksAfterSection;
    // Callbacks run before the index moves, so they still see the finished step as the current
    // one.
    for (const auto& callback : callbacks) {
        if (callback) callback();
    }

    // This signal's step is not advanced here; the coroutine calls this method again a frame
    // later.
    if (expectedTutorialEvent == initTutorialUIEvent) {
        StartCoroutine(AdvanceAfterScreenSettles());
        return;
    }

    ++currenTutorialSectionIndex;
    if (currenTutorialSectionIndex >= section->GetTutorialStepCount()) {
        currenTutorialSectionIndex = 0;
        const int finished = currentTutorialSection;
        ++currentTutorialSection;
        // The end point is the last section to play. With an end point of 3, finishing section 2
        // gives 3 and the run goes on, while finishing section 3 gives 4 and the run ends.
        if (static_cast<int>(section->GetTutorialEndPoint()) < currentTutorialSection) {
            EndTutorialRun();
            return;
        }
        if (!CurrentSection()) {
            // The designers gave this scene no next section: end the run rather than stall on a
            // catcher that swallows every tap.
            engine::Debug::LogError("Tutorial: section " + std::to_string(finished) + " is followed by no section in this scene");
            EndTutorialRun();
            return;
        }
    }
    SetNewTutorialData();
}

// Waits one frame, then advances as a tap would. The expected signal is cleared first so that the
// second call gets past the branch that started this wait, provided initTutorialUIEvent is not
// NONE itself.
engine::Routine TutorialManagerScript::AdvanceAfterScreenSettles() {
    co_await engine::NextFrame{};
    expectedTutorialEvent = static_cast<int>(TutorialEventParamaters::NONE);
    GoToNextTutorialSectionStep(std::nullopt);
}

// Section and completed flag are set before the event is raised, so a save made in answer to it
// records a finished tutorial starting again from section 0.
void TutorialManagerScript::EndTutorialRun() {
    if (TutorialCanvas) TutorialCanvas->gameObject()->SetActive(false);
    currentTutorialSection = 0;
    tutorialIsCompleted = true;
    EventManager::TriggerEvent(AllGameEvents::GOLF_SCENE_LOADING);
    engine::Engine::Current().scenes().LoadScene(HOME_TOWN_SCENE_NAME);
}

// Besides hiding the overlay, this marks the tutorial completed; a caller that only hands over to
// another scene has to put the flag back. Turning the catcher off lets touches reach the screen
// again, and a null target clears the arrow.
void TutorialManagerScript::HideTutorialData() {
    if (CatchAllClicks) CatchAllClicks->gameObject()->SetActive(false);
    tutorialIsCompleted = true;
    if (arrow) arrow->InitArrow(nullptr, TutorialArrowAnchor::LEFT);
    if (exitPrompt) exitPrompt->SetActive(false);
    if (text) text->gameObject()->SetActive(false);
    if (exitHolder) exitHolder->gameObject()->SetActive(false);
}

// Load shows the exit button only for a record already completed, so the flag set while hiding is
// no change for a player who leaves this way. The music fade is skipped when there is no sound
// manager.
void TutorialManagerScript::ExitTutorial() {
    HideTutorialData();
    if (SoundManager::HasInstance()) SoundManager::Instance()->FadeTrackMusic(true, EXIT_MUSIC_FADE_SECONDS);
    engine::Engine::Current().scenes().LoadScene(HOME_TOWN_SCENE_NAME);
}

}  // namespace game
