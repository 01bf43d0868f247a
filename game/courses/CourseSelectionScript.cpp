/*
 * Runs the course selection screen: which course, difficulty, holes and kind of play are chosen,
 * and what the widgets show for them. The choices live in a few shared fields, chiefly
 * currentCourseIndex and isHardcore with its twin currentDifficultyIndex; a handler changes those
 * first and then calls the update methods, which redraw from them. Start places the scroll list on
 * the loaded course and sets initedSaveData, and from then on Update follows the list to whichever
 * course it rests on. LoadCourse marks the run as chosen, which lets Save write it.
 */
#include "game/courses/CourseSelectionScript.h"

#include "game/core/AllGameEvents.h"
#include "game/core/GameColors.h"
#include "game/core/IsTutorial.h"
#include "game/courses/AfterActionGolfMilestones.h"
#include "game/courses/CourseMilestoneLists.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/progression/PlayerStatManager.h"
#include "game/ui/ScrollSnap.h"

namespace game {

namespace {

// This and the two helpers below skip widgets that are not assigned, so the update methods can run
// on a screen that lacks some of them.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->SetText(s);
}

void SetInteractable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->SetInteractable(on);
}

/// A toggle's look: the chosen one white on the selected colour, the others faded.
void ToggleLook(const engine::Ref<engine::Button>& toggle, const engine::Ref<engine::Text>& text, bool selected) {
    if (text) text->SetColor(selected ? engine::Color::white() : GameColors::TOGGLE_NOT_SELECTED_TEXT);
    if (toggle)
        if (auto* image = toggle->gameObject()->GetComponent<engine::Image>())
            image->SetColor(selected ? GameColors::TOGGLE_SELECTED_BUTTON : GameColors::UNSELECTED_OVERLAY_BONUS);
}

// Flag 0 is a hole without a result and is also used for locked courses. Flag 1 is under par and 2
// is par, the two that keep a streak going in SetNewCourseScore; any other flag is shown in red.
engine::Color HoleColor(int flag) {
    switch (flag) {
        case 0: return GameColors::UNSELECTED_TAB_GRAY;
        case 1: return GameColors::IMPROVED_COLOR;
        case 2: return engine::Color::white();
        default: return engine::Color{1.0f, 0.25f, 0.25f, 1.0f};
    }
}

// NO_BEST_SCORE is a marker, not a total, and must not be shown as a number.
std::string ScoreText(int value) { return value == NO_BEST_SCORE ? "N/A" : std::to_string(value); }

}  // namespace

// Paints the course pictures from the unlock level held at this moment, so the saved level has to
// be loaded by then for the locks to be right.
void CourseSelectionScript::Awake() {
    for (size_t i = 0; i < CourseScrollImages.size(); ++i) {
        engine::Image* picture = CourseScrollImages[i].get();
        if (!picture) continue;
        // Indices up to the unlock level are open: at level 1, courses 0 and 1 are white and
        // course 2 is black with its lock shown.
        const bool locked = static_cast<int>(i) > currentMaxCourseUnlocked;
        picture->SetColor(locked ? engine::Color::black() : engine::Color::white());
        // The lock is found by position, so it must stay the picture's first child.
        if (engine::GameObject* lock = picture->gameObject()->GetChild(0)) lock->SetActive(locked);
    }
    UpdateCourseData();
}

// Brings the screen back to the course list and refreshes it. CheckPlayerStats comes before
// UpdateCourseData because the latter reads enoughStats and then has the last word on the play
// button.
void CourseSelectionScript::OnEnable() {
    EventManager::Listen(true, this, {{AllGameEvents::SHOW_ITEM_DESCRIPTION, &CourseSelectionScript::ShowItemDescriptionUI}});
    SetActive(CourseSelectWindow, true);
    SetActive(CourseMoreInfoWindow, false);
    CheckPlayerStats();
    UpdateCourseData();
    UpdateHardcoreToggleUI();
    UpdateHardcoreLockIcon();
    UpdateCourseSplashAndBackgroundHue();
}

void CourseSelectionScript::OnDisable() {
    // The same event and handler as in OnEnable, so each enabling is paired with one removal.
    EventManager::Listen(false, this, {{AllGameEvents::SHOW_ITEM_DESCRIPTION, &CourseSelectionScript::ShowItemDescriptionUI}});
}

void CourseSelectionScript::ShowItemDescriptionUI(const EventPayload& payload) {
    // An event without text still opens the pop-up, with an empty description.
    if (itemDescriptionPopUp) itemDescriptionPopUp(payload.value_or(""));
}

void CourseSelectionScript::Start() {
    UpdateCourseSplashAndBackgroundHue();
    // The list counts one leading spacer item.
    if (sp) sp->MoveToSpecificIndex(currentCourseIndex + 1, 0.0f);
    // Set after the list has been moved. Earlier, Update could take the list's starting position
    // for a choice by the player and replace the loaded course; UpdateToggleButtons would also
    // drop the loaded run's settings.
    initedSaveData = true;
}

void CourseSelectionScript::Update() {
    // The list has come to rest on another course.
    if (!initedSaveData || !sp || sp->gliding()) return;
    // This index counts courses without the spacer, so it compares directly with
    // currentCourseIndex.
    const int looked = sp->GetCurrentLookedAtButton();
    if (looked != currentCourseIndex && looked >= 0 && static_cast<size_t>(looked) < ListOfAllCourses.size()) ChangeActiveCourse();
}

// Decides whether the equipped stats allow a run. One warning is shown at a time, in the order of
// the tests: with damage and health both at 0, the damage text appears first.
void CourseSelectionScript::CheckPlayerStats() {
    // Without a stats source each value is 1, which passes all the tests and leaves the play
    // button usable.
    const Stats total = playerTotalStats ? playerTotalStats() : Stats{1, 1, 1, 1};
    std::string warning;
    if (total.mDamage <= 0)
        warning = "Warning: Your damage is equal to or below 0. Please fix this before heading out!";
    else if (total.mMaxHealth <= 0)
        warning = "Warning: Your health is equal to or below 0. Please fix this before heading out!";
    else if (total.mMaxMana <= 0)
        warning = "Warning: Your mana is equal to or below 0. Please fix this before heading out!";
    else if (total.mRegenMana <= 0)
        warning = "Warning: Your mana regen is equal to or below 0. Please fix this before heading out!";
    SetText(WarningText, warning);
    // Kept for UpdateCourseData, which combines it with the energy check whenever the button is
    // refreshed.
    enoughStats = warning.empty();
    SetInteractable(PlayGolfButton, enoughStats);
}

// Redraws the panel for the selected course. Besides drawing, it can reset the player's choice of
// holes and session through UpdateToggleButtons, so code that sets those must not call this
// afterwards and expect them to stay.
void CourseSelectionScript::UpdateCourseData() {
    const bool locked = currentMaxCourseUnlocked < currentCourseIndex;
    const CourseDetails* details = ShownDetails();
    const Courses* course = currentCourseIndex >= 0 && static_cast<size_t>(currentCourseIndex) < ListOfAllCourses.size()
                                ? ListOfAllCourses[static_cast<size_t>(currentCourseIndex)]
                                : nullptr;
    const std::string number = "Course " + std::to_string(currentCourseIndex + 1);
    // A missing course is shown just like a locked one, which keeps the other branch free to use
    // both pointers.
    if (locked || !details || !course) {
        if (buttoncg) buttoncg->interactable = false;
        SetActive(courseInfoSelectLock, true);
        if (CourseSplashBackground) CourseSplashBackground->SetColor(engine::Color{0, 0, 0, 0});
        SetText(CourseName, "???");
        SetText(CoursePar, number + " - Par ?");
        SetText(PlayEnergyPrice, "?");
        SetInteractable(PlayGolfButton, false);
    } else {
        if (buttoncg) buttoncg->interactable = true;
        if (CourseSplashBackground) {
            CourseSplashBackground->SetColor(engine::Color{1, 1, 1, BACKDROP_ALPHA});
            // The list of blurred pictures may be shorter than the course list; the backdrop then
            // keeps its present picture.
            if (static_cast<size_t>(currentCourseIndex) < BlurredCourseImages.size())
                CourseSplashBackground->SetSprite(BlurredCourseImages[static_cast<size_t>(currentCourseIndex)]);
        }
        SetText(CourseName, course->CourseName);
        SetText(CourseNameMoreInfo, course->CourseName);
        const std::string par = number + " - Par " + std::to_string(details->totalPar);
        SetText(CoursePar, par);
        SetText(CourseParMoreInfo, par);
        // A tutorial run takes no energy, so it neither shows a price nor waits for energy.
        EnergyManager* energy = EnergyManager::Instance();
        const bool free = TutorialRunning();
        // Stats and energy must both allow the run. Price and check take the same two inputs,
        // difficulty and the under-par record, so the number shown matches the condition tested.
        SetInteractable(PlayGolfButton, enoughStats && (free || energy->HasEnoughEnergy(isHardcore, UnderParredCurrentCourse())));
        SetText(PlayEnergyPrice, std::to_string(free ? 0 : energy->GetEnergyCost(isHardcore, UnderParredCurrentCourse())));
        SetActive(courseInfoSelectLock, false);
        UpdateToggleButtons();
    }
    // Stops at the shorter of the widget list and the course's holes. A locked course passes flag
    // 0 for each hole, so the squares give no result away.
    for (size_t h = 0; h < ListOfCoursePars.size() && h < HOLES_PER_COURSE; ++h)
        if (ListOfCoursePars[h])
            ListOfCoursePars[h]->SetColor(HoleColor(locked || !details ? 0 : details->CourseHoles[h].parStatusFlag));
}

void CourseSelectionScript::UpdateToggleButtons() {
    // After the first frame each refresh starts the choice over; before it the loaded one stays.
    if (initedSaveData) {
        // Going back to all holes and the full session keeps a choice from carrying over to a
        // course or difficulty where it is still locked.
        shouldSkipFront9 = false;
        sessionType = TypeOfPlay::GOLF_AND_BATTLE;
    }
    const CourseDetails* details = ShownDetails();
    // Both conditions come from the shown difficulty: beating the front nine on normal does not
    // open the back nine on hardcore.
    const bool back9 = details && details->hasBeatenHole9;
    const bool beaten = details && details->hasBeatenCourse;
    SetInteractable(Back9Toggle, back9);
    SetActive(Back9Lock, !back9);
    SetInteractable(JustBattleToggle, beaten);
    SetInteractable(JustGolfToggle, beaten);
    SetActive(JustBattleLock, !beaten);
    SetActive(JustGolfLock, !beaten);
    UpdatePlayAll18UI();
    UpdateGolfSessionTypeUI();
}

void CourseSelectionScript::UpdatePlayAll18UI() {
    ToggleLook(All18Toggle, All18Text, !shouldSkipFront9);
    ToggleLook(Back9Toggle, Back9Text, shouldSkipFront9);
}

void CourseSelectionScript::UpdateGolfSessionTypeUI() {
    ToggleLook(GolfBattleToggle, GolfBattleText, sessionType == TypeOfPlay::GOLF_AND_BATTLE);
    ToggleLook(JustBattleToggle, JustBattleText, sessionType == TypeOfPlay::JUST_BATTLE);
    ToggleLook(JustGolfToggle, JustGolfText, sessionType == TypeOfPlay::JUST_GOLF);
}

// The stored field has the opposite sense of the argument: true here means the front nine is not
// skipped.
void CourseSelectionScript::SetPlayAll18Holes(bool playAll18) {
    shouldSkipFront9 = !playAll18;
    UpdatePlayAll18UI();
}

void CourseSelectionScript::SetPlaySessionType(int typeOfPlay) {
    // The value arrives as a plain number from the toggle, so it is checked before the cast; one
    // outside the range leaves the current choice in place.
    if (typeOfPlay < 0 || typeOfPlay > static_cast<int>(TypeOfPlay::JUST_BATTLE)) return;
    sessionType = static_cast<TypeOfPlay>(typeOfPlay);
    UpdateGolfSessionTypeUI();
}

void CourseSelectionScript::UpdateHardcoreToggleUI() {
    if (HardcoreToggle)
        if (auto* image = HardcoreToggle->gameObject()->GetComponent<engine::Image>())
            image->SetColor(isHardcore ? GameColors::HARDCORE : GameColors::NORMAL);
    // The icon is a picture of its own: the difficulty's colour goes on the toggle, not over it.
    if (DifficultyIcon) {
        // The sprite is set before SetNativeSize so that the size is taken from the new icon.
        DifficultyIcon->SetSprite(DifficultyIcons[isHardcore ? 1 : 0]);
        DifficultyIcon->SetColor(engine::Color::white());
        DifficultyIcon->SetNativeSize();
    }
}

// Hardcore opens per course once that course is beaten on normal. Courses past
// LAST_HARDCORE_COURSE and courses still locked keep the toggle closed whatever their record says.
void CourseSelectionScript::UpdateHardcoreLockIcon() {
    if (currentCourseIndex > LAST_HARDCORE_COURSE || currentMaxCourseUnlocked < currentCourseIndex) {
        SetInteractable(HardcoreToggle, false);
        SetActive(difficultyToggleLock, true);
        return;
    }
    // Asks for difficulty 0 explicitly, since the shown details may be the hardcore ones.
    const CourseDetails* normal = DetailsOf(currentCourseIndex, 0);
    const bool open = normal && normal->hasBeatenCourse;
    SetInteractable(HardcoreToggle, open);
    SetActive(difficultyToggleLock, !open);
}

void CourseSelectionScript::ToggleHardcore() {
    isHardcore = !isHardcore;
    // The flag and the index state the same choice and have to change together: colours and energy
    // use the flag, while scores and milestones use the index.
    currentDifficultyIndex = isHardcore ? 1 : 0;
    UpdateHardcoreToggleUI();
    UpdateCourseData();
    UpdateCourseSplashAndBackgroundHue();
    // The info window is refilled only while open; ToggleCourseInfoUI fills it whenever it is
    // opened.
    if (CourseMoreInfoWindow && CourseMoreInfoWindow->activeSelf()) UpdateMoreInfoUI();
}

// Gives each course picture its own material, so a hue shift on one does not colour the others. It
// can be called repeatedly: existing materials are kept, and only pictures without one get a new
// one.
void CourseSelectionScript::InitCachedMaterials() {
    for (size_t i = 0; i < CourseScrollImages.size(); ++i) {
        if (CourseSplashMaterials.count(static_cast<int>(i))) continue;
        auto mat = std::make_shared<engine::UIMaterial>();
        mat->SetFloat(HSV_SHIFT, NO_HUE_SHIFT);
        CourseSplashMaterials[static_cast<int>(i)] = mat;
        if (CourseScrollImages[i]) CourseScrollImages[i]->material = mat;
    }
    if (!backgroundMat) {
        backgroundMat = std::make_shared<engine::UIMaterial>();
        backgroundMat->SetFloat(HSV_SHIFT, NO_HUE_SHIFT);
        if (CourseSplashBackground) CourseSplashBackground->material = backgroundMat;
    }
}

void CourseSelectionScript::SetShaderShift(engine::Image* image, const std::shared_ptr<engine::UIMaterial>& mat, float shift) {
    if (!mat) return;
    mat->SetFloat(HSV_SHIFT, shift);
    // Switched off and on so the picture is drawn again with the new value.
    if (image) {
        image->SetEnabled(false);
        image->SetEnabled(true);
    }
}

// Shifts the hue of the backdrop and the selected course's picture for hardcore, or returns both
// to neutral. The materials are made sure of first, as SetShaderShift does nothing without one.
void CourseSelectionScript::UpdateCourseSplashAndBackgroundHue() {
    InitCachedMaterials();
    const float shift = isHardcore ? GetHCHSVValue(currentCourseIndex) : NO_HUE_SHIFT;
    SetShaderShift(CourseSplashBackground.get(), backgroundMat, shift);
    if (currentCourseIndex >= 0 && static_cast<size_t>(currentCourseIndex) < CourseScrollImages.size())
        SetShaderShift(CourseScrollImages[static_cast<size_t>(currentCourseIndex)].get(), CourseSplashMaterials[currentCourseIndex], shift);
}

void CourseSelectionScript::UpdateCourseButton() { UpdateCourseData(); }

// Moves the selection to the course the list rests on and redraws everything that depends on it.
// Until Start has finished it does nothing, which protects the loaded index.
void CourseSelectionScript::ChangeActiveCourse() {
    if (!initedSaveData || !sp) return;
    const int looked = sp->GetCurrentLookedAtButton();
    if (looked < 0 || static_cast<size_t>(looked) >= ListOfAllCourses.size()) return;
    if (looked != currentCourseIndex) {
        // The picture being left is reset while currentCourseIndex still points to it; after the
        // assignment below its hardcore hue would remain.
        if (currentCourseIndex >= 0 && static_cast<size_t>(currentCourseIndex) < CourseScrollImages.size())
            SetShaderShift(CourseScrollImages[static_cast<size_t>(currentCourseIndex)].get(), CourseSplashMaterials[currentCourseIndex], NO_HUE_SHIFT);
        currentCourseIndex = looked;
    }
    // A newly selected course starts on normal, because hardcore may not be open there. Both
    // fields are set before the updates that read them.
    currentDifficultyIndex = 0;
    isHardcore = false;
    UpdateHardcoreLockIcon();
    UpdateCourseData();
    UpdateHardcoreToggleUI();
    UpdateCourseSplashAndBackgroundHue();
}

void CourseSelectionScript::ToggleCourseInfoUI() {
    // The window's own state decides the direction, so no separate flag can fall out of step with
    // it.
    const bool showInfo = !(CourseMoreInfoWindow && CourseMoreInfoWindow->activeSelf());
    SetActive(CourseMoreInfoWindow, showInfo);
    SetActive(CourseSelectWindow, !showInfo);
    // The label names the view the button leads to, not the one being shown.
    SetText(courseInfoSelectToggle, showInfo ? "Course Select" : "Course Info");
    if (showInfo) UpdateMoreInfoUI();
}

// Fills the info window for the shown course and difficulty. Without details it returns early and
// the texts keep their previous values.
void CourseSelectionScript::UpdateMoreInfoUI() {
    const CourseDetails* details = ShownDetails();
    if (!details) return;
    SetText(BestOverallPar, ScoreText(details->bestPar));
    SetText(BestSuccessivePar, ScoreText(details->bestParSingleRun));
    for (size_t h = 0; h < HOLES_PER_COURSE; ++h) {
        // Each widget list is checked separately, as either may hold fewer entries than the course
        // has holes.
        if (h < CoursePars.size()) SetText(CoursePars[h], std::to_string(details->CourseHoles[h].holePar));
        if (h < CourseBestScores.size()) {
            const int best = details->CourseHoles[h].bestScore;
            // A best score of -1 means the hole has no score yet, so a dash is shown instead of
            // the number.
            SetText(CourseBestScores[h], best == -1 ? "-" : std::to_string(best));
        }
    }
    UpdateCourseMilestoneUI();
    UpdateElementalChart();
}

void CourseSelectionScript::UpdateCourseMilestoneUI() {
    const CourseDetails* details = ShownDetails();
    if (!details) return;
    // The next course must both exist in the list and lie within the hardcore range; for the last
    // listed course this is false.
    const bool hasNext = currentCourseIndex + 1 <= LAST_HARDCORE_COURSE &&
                         static_cast<size_t>(currentCourseIndex + 1) < ListOfAllCourses.size();
    const CourseMilestoneLists lists =
        BuildCourseMilestoneLists(currentCourseIndex, currentDifficultyIndex == 1, hasNext, details->CourseRewards);
    // Each panel pairs a reward list with the flag RewardPlayer sets for it: front nine, whole
    // course, and all holes under par in one run.
    if (CourseMilestones[0]) CourseMilestones[0]->UpdateMilestoneUI(lists.holeNine, details->hasBeatenHole9);
    if (CourseMilestones[1]) CourseMilestones[1]->UpdateMilestoneUI(lists.course, details->hasBeatenCourse);
    if (CourseMilestones[2])
        CourseMilestones[2]->UpdateMilestoneUI(lists.underPar, details->hasUnderParredEveryHoleSuccessively);
}

void CourseSelectionScript::UpdateElementalChart() {
    const CourseDetails* details = ShownDetails();
    if (!details) return;
    // Icons and element flags are matched by position, up to the shorter list. An element the
    // course lacks is dimmed to ELEMENT_OFF_ALPHA.
    for (size_t e = 0; e < ElementalImages.size() && e < details->CourseElementalTypes.size(); ++e)
        if (ElementalImages[e]) ElementalImages[e]->alpha = details->CourseElementalTypes[e] ? 1.0f : ELEMENT_OFF_ALPHA;
}

void CourseSelectionScript::LoadCourse() {
    PlayerStatManager::Instance()->GetPlayerTotalStats(PlayerInventoryManager::Instance()->GetEquipmentStatTotals());
    // These two flags together open the run branch of Save. Nothing is written here, so the run
    // record is stored by the next local save of that file.
    newGolfSession = false;
    playChosen = true;
}

}  // namespace game
