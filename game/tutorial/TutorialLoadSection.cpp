/*
 * Lets the player pick a tutorial section in town and reopen the scene that holds it. Start ties
 * each entry's button to BringUpConfirmationPrompt, which stores the scene name and has UpdateUI
 * store the section and redraw the preview. Those two fields are the state the rest depends on:
 * ConfirmLoading opens the stored scene, and saving, bug reports and printing read both through
 * CurrentRecord. Opening the panel fills them with a default choice, so confirming without
 * pressing an entry still has a scene to load.
 */
#include "game/tutorial/TutorialLoadSection.h"

#include "engine/ui/Layout.h"
#include "game/core/AllGameConstants.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/GameColors.h"
#include "game/persistence/SaveLoad.h"
#include "game/ui/AsyncLoadingScript.h"

namespace game {

namespace {

/// The entry selected when the panel opens.
constexpr int OPENING_ENTRY = static_cast<int>(TutorialSections::LORE);
constexpr int LAYOUT_PASSES = 2;

// The golf tutorial takes name 1 and any other number takes name 0, the town's. A list too short
// for the index makes `at` throw.
const std::string& SceneName(int scene) {
    const auto& names = AllGameConstants::TUTORIAL_SCENE_NAMES();
    return names.at(scene == static_cast<int>(TutorialSceneNames::GOLF_TUTORIAL) ? 1 : 0);
}

}  // namespace

void TutorialSingleSection::InitTutorial(TutorialLoadSection callback) {
    if (ButtonText) ButtonText->SetText(TutorialButtonName);
    if (!tutorialSelectionButton) return;
    const TutorialSections section = tutorialSection;
    const int scene = static_cast<int>(tutorialScene);
    // Section and scene are copied into the listener, so a press does not reach back into the
    // entry. Each call adds a listener, so a second InitTutorial on one entry would report its
    // press twice.
    tutorialSelectionButton->onClick.AddListener([callback = std::move(callback), section, scene] {
        if (callback) callback(section, scene);
    });
}

void TutorialSingleSection::SetButtonColor(engine::Color clr) {
    if (!tutorialSelectionButton) return;
    if (auto* image = tutorialSelectionButton->GetComponent<engine::Image>()) image->SetColor(clr);
}

// Null stands for both an index out of range and an unfilled slot, so callers need one check.
TutorialSingleSection* TutorialLoadSection::Entry(int index) const {
    if (index < 0 || index >= static_cast<int>(TutorialData.size())) return nullptr;
    return TutorialData[static_cast<size_t>(index)].get();
}

void TutorialLoadSection::Awake() {
    for (const auto& entry : TutorialData)
        if (entry) entry->SetButtonColor(GameColors::UNSELECTED_TAB_GRAY);
}

void TutorialLoadSection::Start() {
    // The listeners hold a Ref instead of a bare `this` and ask it for the panel at press time.
    engine::Ref<TutorialLoadSection> self(this);
    for (const auto& entry : TutorialData) {
        if (!entry) continue;
        entry->InitTutorial([self](TutorialSections section, int scene) {
            if (auto* panel = self.get()) panel->BringUpConfirmationPrompt(section, scene);
        });
    }
}

void TutorialLoadSection::ToggleSettingsUI(bool toggle) {
    if (tutorialPanel) tutorialPanel->SetActive(toggle);
    if (!toggle) {
        if (auto* selected = Entry(static_cast<int>(tutorialSectionEnum))) selected->SetButtonColor(GameColors::UNSELECTED_TAB_GRAY);
        return;
    }
    if (tutorialScroll) tutorialScroll->SetVerticalNormalizedPosition(1.0f);
    if (tutorialContent)
        for (int i = 0; i < LAYOUT_PASSES; ++i) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(tutorialContent.get());
    // The scene is set here because UpdateUI changes only the section. UpdateUI then replaces this
    // section with the opening entry.
    tutorialSectionEnum = TutorialSections::GAME_INTRO;
    tutorialScene = SceneName(static_cast<int>(TutorialSceneNames::HOME_TOWN_TUTORIAL));
    UpdateUI(OPENING_ENTRY);
}

void TutorialLoadSection::UpdateUI(int tutorialIdx) {
    // Unmarking comes before marking, so pressing the entry already chosen leaves it marked.
    if (auto* previous = Entry(static_cast<int>(tutorialSectionEnum))) previous->SetButtonColor(GameColors::UNSELECTED_TAB_GRAY);
    TutorialSingleSection* chosen = Entry(tutorialIdx);
    if (!chosen) {
        engine::Debug::LogError("Tutorial replay: no entry " + std::to_string(tutorialIdx));
        return;
    }
    tutorialSectionEnum = static_cast<TutorialSections>(tutorialIdx);
    chosen->SetButtonColor(GameColors::SELECTED_TAB_GRAY);
    if (tutorialPreview) {
        if (const engine::Image* picture = chosen->GetTutorialPicture()) {
            tutorialPreview->SetSprite(picture->sprite());
            tutorialPreview->SetColor(picture->color());
        }
    }
    if (tutorialDesc) tutorialDesc->SetText(chosen->GetTutorialDescription());
    if (tutorialName) tutorialName->SetText(chosen->GetTutorialName());
}

// Stores the choice and redraws; the confirmation panel itself is opened by
// AttemptToLoadTutorialSection.
void TutorialLoadSection::BringUpConfirmationPrompt(TutorialSections tempSection, int tempSceneName) {
    tutorialScene = SceneName(tempSceneName);
    UpdateUI(static_cast<int>(tempSection));
}

void TutorialLoadSection::AttemptToLoadTutorialSection() {
    if (tutorialConfirmPanel) tutorialConfirmPanel->SetActive(true);
}

void TutorialLoadSection::ConfirmLoading(bool confirm) {
    if (tutorialConfirmPanel) tutorialConfirmPanel->SetActive(false);
    if (!confirm) return;
    // Raised before the load begins, so a save made in answer to it records the choice.
    EventManager::TriggerEvent(AllGameEvents::GOLF_SCENE_LOADING);
    AsyncLoadingScript::Instance()->StartLoad(tutorialScene);
}

// Completed is always true here, which is what makes TutorialManagerScript::Load treat the run as
// a replay.
TutorialSaveData TutorialLoadSection::CurrentRecord() const {
    TutorialSaveData record;
    record.lastSection = static_cast<int>(tutorialSectionEnum);
    record.tutorialIsCompleted = true;
    record.tutorialSceneName = tutorialScene;
    return record;
}

void TutorialLoadSection::Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool) {
    // The file alone, on a cloud save too: the choice matters only on this device.
    SaveLoad<TutorialSaveData>::Save(CurrentRecord(), folder, file);
}

// Built from the choice held in memory; the file named by the arguments is not read.
std::optional<ByteBuffer> TutorialLoadSection::GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames) {
    return SaveLoad<TutorialSaveData>::ConfigureBugReportData(CurrentRecord());
}

void TutorialLoadSection::PrintCurrentSaveData() { SaveLoad<TutorialSaveData>::PrintEncryptedData(CurrentRecord()); }

}  // namespace game
