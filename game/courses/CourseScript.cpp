// The runner's life in the scene: the creation step, what it does each time it becomes active,
// the bus handlers, the hole and par texts and the small reads others make of the run.
#include "game/core/Shown.h"
#include "game/courses/CourseScript.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "game/audio/SoundLibrary.h"
#include "game/audio/SoundManager.h"
#include "game/battle/BattleManager.h"
#include "game/core/AllGameEvents.h"
#include "game/courses/obstacles/HoleObstacleManager.h"
#include "game/golf/BallScript.h"
#include "game/golf/ScorecardUIScript.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "game/core/IsTutorial.h"
#include "game/ui/AsyncLoadingScript.h"

namespace game {

namespace {

constexpr const char* TOWN_SCENE = "HomeTownScene";

/// The course's battle-entry effect: its number is the effect's id.
std::shared_ptr<SoundEffects> BattleEntrySound(int id) {
    const auto& all = SoundLibrary::AllSoundEffects();
    // An id outside the library yields null, and the caller then leaves the boss-fight entry sound
    // as it was.
    if (id < 0 || static_cast<size_t>(id) >= all.size()) {
        engine::Debug::LogWarning("Warning: course battle sound " + std::to_string(id) + " is not a sound effect");
        return nullptr;
    }
    return all[static_cast<size_t>(id)];
}

/// The course's four tracks by their ids (the names of their clips).
std::vector<std::shared_ptr<Music>> CourseTracks(const Courses& course) {
    const auto& library = SoundLibrary::CourseMusic();
    std::vector<std::shared_ptr<Music>> out;
    for (size_t i = 0; i < course.courseTracks.size(); ++i) {
        const std::string& id = course.courseTracks[i];
        auto found = std::find_if(library.begin(), library.end(), [&](const std::shared_ptr<Music>& m) {
            // A track is identified by its first clip's name; the checks before it skip null
            // tracks and tracks without a usable clip.
            return m && !m->clips.empty() && m->clips.front() && m->clips.front()->name == id;
        });
        if (found != library.end()) {
            out.push_back(*found);
        } else {
            engine::Debug::LogWarning("Warning: course track \"" + id + "\" is not a course track");
            // Falls back on the library track at the same position, so the later tracks keep their
            // places in the list. The entry is null when the library is shorter than that, so the
            // result can hold nulls.
            out.push_back(i < library.size() ? library[i] : nullptr);
        }
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Lifecycle.

void CourseScript::Awake() {
    // The bonus list is indexed 0 to 3 by every reader.
    BallAbilityMiscBonuses.resize(MISC_BONUS_COUNT, 0.0f);
}

void CourseScript::Start() {
    // The creation step waits for the first frame: by then the save rows are loaded, the course is
    // built and the ball has restored its own pose, which setting up a hole must come after.
    CreationStep();
    // From here on OnEnable does the activation work itself. The call below still sees inited as
    // false, which marks it as the first activation.
    created_ = true;
    BecameActive();
    // A run resumed with the ball rolling, holed or at a fight has no putt to take back.
    SetShown(MulliganButton, MulliganOffered() && !TutorialRunning());
    // Runs after the creation step because that step can move currentHole. Tracks of all the other
    // holes are switched off.
    for (int i = 0; i < static_cast<int>(holes.size()); ++i)
        if (HoleScript* h = Hole(i)) h->SetTrackInteractability(i == currentHole);
}

void CourseScript::OnEnable() {
    // The first activation follows the creation step at the first frame.
    if (created_) BecameActive();
}

// Drops the bus handlers while inactive; BecameActive registers them again on the next activation.
void CourseScript::OnDisable() {
    Listen(false);
    SetShown(finalShotConfirmationText, false);
}

void CourseScript::Listen(bool on) {
    // Makes repeated calls harmless: a second activation cannot register the handlers twice, and a
    // disable that follows a battle-only start has nothing to remove.
    if (on == listening_) return;
    listening_ = on;
    EventManager::Listen(on, this, {{AllGameEvents::GOLF_FINISH_HOLE, &CourseScript::PlayEnterHoleParticles},
                                    {AllGameEvents::GOLF_SHOT, &CourseScript::UpdateHoleUI},
                                    {AllGameEvents::GOLF_BALL_STOP, &CourseScript::StartBattle},
                                    {AllGameEvents::GOLF_MANUAL_MOVE_CAMERA, &CourseScript::DisableLerp},
                                    {AllGameEvents::GOLF_SET_UI, &CourseScript::SetUI},
                                    {AllGameEvents::GOLF_OUT_OF_BOUNDS, &CourseScript::UpdateScoreUI},
                                    {AllGameEvents::GOLF_PAR_DOWN, &CourseScript::UpdateScoreUI}});
}

void CourseScript::BecameActive() {
    // A battle-only session skips the golf setup entirely: no handlers are registered and inited
    // is not set here. A tutorial takes the golf path whatever the session type.
    if (!TutorialRunning() && playerSessionType == TypeOfPlay::JUST_BATTLE) {
        StartCoroutine(JustBattleSequence());
        return;
    }
    Listen(true);
    InitializeCourseScript();
    // Set after the call so that, inside InitializeCourseScript, inited means the runner has been
    // active before and is now coming back.
    inited = true;
}

// ---------------------------------------------------------------------------------------------
// Creation.

void CourseScript::CreationStep() {
    // Sizes the list to one zero per ball ability when it is still empty; counts already present
    // are kept.
    if (holeActivated.empty() && bs)
        holeActivated.assign(bs->ballAbility.size(), 0);
    if (courseScriptable) {
        if (SoundManager* sound = SoundManager::Existing()) {
            if (auto sfx = BattleEntrySound(courseScriptable->battleSoundEffect))
                sound->UpdateSoundEffectSound(sfx, SoundEffectID::ENTER_BOSS_FIGHT);
        }
    }
    if (bm) bm->playerSessionType = playerSessionType;
    XPGoldDropBoostManager* boosts = XPGoldDropBoostManager::Instance();
    boosts->SetDailyBonuses(dailyBonuses);
    boosts->InitBattleSpeedData();
    if (courseScriptable)
        if (SoundManager* sound = SoundManager::Existing()) sound->LoadCourseMusic(CourseTracks(*courseScriptable), isHardcore);

    // Must be set before the first par or course lookup below, since PlayedCourse picks the normal
    // or hardcore list by it.
    useCourseList = isHardcore ? 1 : 0;
    // A debug start reuses the front-nine credit with its own hole count: a value of 4 credits
    // holes 0 to 3 at par, and a run still at hole 0 then begins at index 4.
    if (debugStartHole != -1) {
        skipFrontNine = true;
        holeAdjustment = debugStartHole;
    }
    const bool tutorial = TutorialRunning();
    // Seeds the par sum for a run at its first hole. A skipped front nine is excluded because
    // CreditFrontNine adds hole 0's par itself, which would count it twice.
    if (currentHole == 0 && !skipFrontNine && !tutorial) {
        underParValue = 0;
        currentActualParValue = HolePar(0);
    }
    // holeIndex counts from 1 and is the number shown to the player, while currentHole and the
    // holes list count from 0.
    for (size_t i = 0; i < holes.size(); ++i)
        if (holes[i]) holes[i]->holeIndex = static_cast<int>(i) + 1;

    SetBallColors();
    // The scorecard gets its holes before the restore below writes scores into it.
    if (scoreCardUI) {
        if (const CourseDetails* played = PlayedCourse())
            scoreCardUI->InitScorecard(std::vector<HoleData>(played->CourseHoles.begin(), played->CourseHoles.end()));
    }
    // The course data is shared for the process; its running total belongs to this run.
    if (CourseDetails* played = PlayedCourseMutable()) played->totalScore = 0;
    if (!tutorial) {
        RestoreHoleResults();
    } else {
        // The tutorial plays one hole of the course; the others are unplayed in its run record,
        // not scored 0, or the town would count the course beaten.
        for (int i = 0; i < HOLE_COUNT; ++i)
            if (HoleScript* hole = Hole(i)) {
                hole->actualScore = CourseTEMPSave{}.currentScore;
                hole->holeParStatusFlag = CourseTEMPSave{}.currentParStatusFlag;
            }
    }
    // Comes last because it reads currentHole, which crediting the front nine may have moved.
    RestoreByBallPhase();
}

void CourseScript::RestoreHoleResults() {
    CourseDetails* played = PlayedCourseMutable();
    // How many leading holes are credited at par instead of counted from their stored rows; 0
    // unless the front nine is skipped.
    const int credited = skipFrontNine ? std::clamp(holeAdjustment, 0, HOLE_COUNT) : 0;
    for (int i = 0; i < HOLE_COUNT; ++i) {
        HoleScript* hole = Hole(i);
        if (!hole) continue;
        // A saved list shorter than the course is read as unplayed from its end onwards.
        const CourseTEMPSave row = static_cast<size_t>(i) < tempCourseData.size() ? tempCourseData[static_cast<size_t>(i)]
                                                                                   : CourseTEMPSave{};
        hole->actualScore = row.currentScore;
        hole->holeParStatusFlag = row.currentParStatusFlag;
        // A scored hole stays finished across a restart, or its review offered a putt's mulligan.
        hole->completed = row.currentScore != -1;
        // With the front nine skipped, its scorecard entries are left to CreditFrontNine and just
        // the back nine is filled from stored rows.
        if (row.currentScore != -1 && (i > FRONT_NINE_LAST_INDEX || !skipFrontNine)) {
            if (scoreCardUI) scoreCardUI->SetHoleScore(i, row.currentScore, HolePar(i));
        }
        // Holes played before a restart count in the run's total again; credited ones follow.
        if (row.currentScore != -1 && i >= credited && played) played->totalScore += row.currentScore;
        hole->InitHardModeObstacles(isHardcore);
    }
    if (skipFrontNine) {
        // A resumed run already holds the credit in its stored sums (currentHole is past it then).
        CreditFrontNine(currentHole == 0);
    }
    underParValue = std::max(0, currentActualParValue - currentParScore);
    // Follows the credit because credited holes carry a score and so count as done. The nine shown
    // is chosen last, once currentHole is settled.
    percentComplete = ScoredShare();
    ToggleFrontBackNine();
}

// Scores the leading holes at par without play. Both run sums grow by the same par, so the
// difference between them does not change. With nine holes of par 4, each sum gains 36 and the run
// moves on to index 9, the tenth hole.
void CourseScript::CreditFrontNine(bool addToRunSums) {
    CourseDetails* played = PlayedCourseMutable();
    const int credited = std::clamp(holeAdjustment, 0, HOLE_COUNT);
    for (int i = 0; i < credited; ++i) {
        HoleScript* hole = Hole(i);
        if (!hole) continue;
        const int par = HolePar(i);
        hole->actualScore = par;
        hole->holeParStatusFlag = 2;
        if (scoreCardUI) scoreCardUI->SetHoleScore(i, par, par);
        if (addToRunSums) {
            currentActualParValue = HiddenInt::Increment(currentActualParValue, par);
            currentParScore += par;
        }
        // Added even on a resumed run, because the creation step has just set the shared total to
        // 0 and the restore loop leaves credited holes out.
        if (played) played->totalScore += par;
    }
    // A resumed run past hole 0 keeps its place. The caller has already worked out addToRunSums
    // from the old value, so moving the hole here does not affect it.
    if (currentHole == 0) currentHole = credited;
}

void CourseScript::RestoreByBallPhase() {
    if (!bs) return;
    using S = BallScript::GolfBallStatus;
    // Picks up the scene where the ball's stored phase left it. The preview phase sets the hole up
    // anew, while the others keep the hole as it is and bring back the matching controls and
    // texts.
    switch (bs->golfStatusFlag) {
        case S::HOLE_PREVIEW:
            // A restart during a fly-over sets the same hole up again; its par is in the sum already.
            if (previewingHole) currentParScore -= CurrentHolePar();
            SetNextHole();
            parStatusHole = 1;
            parStatus = 1;
            SetHoleText();
            break;
        case S::PRE_SHOT:
            SharedSaveLoadSettings(false);
            ShowGolfInterfaceGroup();
            break;
        case S::MID_SHOT:
            // Looking at the hole is not offered while the shot is under way, matching what
            // UpdateHoleUI does when a shot starts.
            SetShown(lookAtHoleButton, false);
            SharedSaveLoadSettings(false);
            break;
        case S::POST_SHOT_BATTLE:
        case S::POST_SHOT_BOSS:
            SetShown(lookAtHoleButton, false);
            SharedSaveLoadSettings(false);
            // The battle the restart interrupted starts again.
            if (bs->combatEnabled && !bs->abilityCombatDisable) EventManager::TriggerEvent(AllGameEvents::GAME_TRANSITION);
            break;
        // The hole is already finished, so the continue control and the scorecard come back
        // instead of a shot.
        case S::POST_HOLE_REVIEW:
            ShowGolfInterfaceGroup();
            SharedSaveLoadSettings(true);
            if (scoreCardUI) scoreCardUI->gameObject()->SetActive(true);
            break;
    }
}

void CourseScript::SharedSaveLoadSettings(bool continueShown) {
    // Activates the panel's parent, not the panel itself, which InitializeCourseScript shows once
    // the course is complete.
    if (winnerPanel && winnerPanel->parent()) winnerPanel->parent()->SetActive(true);
    SetShown(blockClickPanel, false);
    SetShown(continueUI, continueShown);
    SetHoleText();
}

void CourseScript::ShowGolfInterfaceGroup() {
    // The controls live under the parent of continueUI. Activating it leaves continueUI's own
    // shown state alone, so callers set that separately.
    if (continueUI && continueUI->parent()) continueUI->parent()->SetActive(true);
}

// ---------------------------------------------------------------------------------------------
// Becoming active.

void CourseScript::InitializeCourseScript() {
    if (inited) ActivateLookAtHole();
    HoleScript* hole = CurrentHoleScript();
    // An exact match, so the warning comes at that one stroke count and not on later ones. A
    // finished hole never gets it.
    if (hole && !hole->completed && bs && bs->shotCount == CurrentHolePar() + FINAL_SHOT_OVER_PAR) WarningShot();
    // Back from a rest's fight the next putt is armed, and with it the mulligan.
    if (inited && hole && !hole->completed) SetShown(MulliganButton, !hasUsedMulligan && !TutorialRunning());
    if (!bm) {
        engine::Debug::LogWarning(NO_BATTLE_MANAGER_WARNING);
    } else if (bm->isBossFight && inited) {
        // Back from the hole battle: the hole was scored meanwhile.
        bm->isBossFight = false;
        ShowHoleReview(hole ? static_cast<int>(hole->actualScore) : 0);
    }
    // Records that the boss fight is over: RestoreByBallPhase treats the boss phase as a fight to
    // start again, but the review phase as a finished hole.
    if (bs && bs->golfStatusFlag == BallScript::GolfBallStatus::POST_SHOT_BOSS && inited)
        bs->golfStatusFlag = BallScript::GolfBallStatus::POST_HOLE_REVIEW;
    // Comparing floats for equality works with ScoredShare, which returns exactly 1.0f once every
    // hole is scored; 17 of 18 gives about 0.944.
    if (percentComplete == 1.0f) {
        if (SoundManager* sound = SoundManager::Existing()) {
            sound->FadeTrackMusic(true, COURSE_END_MUSIC_FADE);
            sound->PlaySoundEffect(SoundEffectID::OVERALL_VICTORY, engine::Vector3{});
        }
        SetShown(winnerPanel, true);
        // With the course complete there is no next hole to continue to, so this also undoes the
        // continue control a hole review may have shown just above.
        SetShown(continueUI, false);
    }
}

void CourseScript::ShowHoleReview(int score) {
    SetShown(continueUI, true);
    SetShown(blockClickPanel, true);
    if (scoreCardUI) {
        // The score is entered before the card is opened, so the card comes up with the finished
        // hole filled in.
        scoreCardUI->SetHoleScore(currentHole, score, CurrentHolePar());
        scoreCardUI->gameObject()->SetActive(true);
    }
}

// ---------------------------------------------------------------------------------------------
// Bus handlers.

void CourseScript::PlayEnterHoleParticles(const EventPayload&) {
    const CourseDetails* played = PlayedCourse();
    const int total = played ? played->totalScore : 0;
    // Compares the whole run: 0 over par, 1 level, 2 under. This numbering differs from
    // parStatusHole, which rates one hole as 1 under, 2 level and 3 over.
    parStatus = total > currentParScore ? 0 : (total == currentParScore ? 1 : 2);
    HoleScript* hole = CurrentHoleScript();
    if (!hole || !bs) return;
    engine::ParticleSystem* effect = inHolePS.get();
    // A hole in one is tested first, since it would otherwise usually match the under-par case.
    // The rest relies on parStatusHole from the latest SetHoleText: 3 strokes on a par 4 give the
    // under-par effect, 4 keep the default one.
    if (bs->shotCount < 2) effect = inHoleHoleInOnePS.get();
    else if (parStatusHole == 1) effect = inHoleUnderPS.get();
    else if (parStatusHole == 3) effect = inHoleOverPS.get();
    PlayCupEffect(effect, hole->GetHolePosition() + engine::Vector3{0.0f, CUP_EFFECT_LIFT, 0.0f});
}

void CourseScript::UpdateHoleUI(const EventPayload&) {
    SetHoleText();
    SetShown(lookAtHoleButton, false);
    // A mulligan is for a ball waiting on the tee's side of a putt, not one rolling or holed.
    SetShown(MulliganButton, false);
    StopLookAtHoleMove();
}

void CourseScript::StartBattle(const EventPayload&) {
    // A visible continue control means the hole is already under review, so a stopping ball must
    // not start a fight then.
    if (continueUI && continueUI->activeSelf()) return;
    // A ball that stops without having moved starts no battle, nor does one whose combat is off or
    // suppressed by an ability.
    if (bs && bs->moved && bs->combatEnabled && !bs->abilityCombatDisable)
        EventManager::TriggerEvent(AllGameEvents::GAME_TRANSITION);
}

void CourseScript::DisableLerp(const EventPayload&) { lerpingCamera = false; }

void CourseScript::SetUI(const EventPayload&) {
    ShowGolfInterfaceGroup();
    // Offers the mulligan again for the next putt unless it has been spent; a tutorial never shows
    // it.
    SetShown(MulliganButton, !hasUsedMulligan && !TutorialRunning());
}

// Rebuilds the text from the current stroke count instead of adjusting it, so handling the same
// event twice does no harm.
void CourseScript::UpdateScoreUI(const EventPayload&) { SetHoleText(); }

// ---------------------------------------------------------------------------------------------
// Texts and the nines.

void CourseScript::SetHoleText() {
    // Besides the texts, this refreshes parStatusHole, which the cup effects depend on, and it
    // does so even when no text object is set. Without a hole or ball the previous texts and
    // status stay.
    HoleScript* hole = CurrentHoleScript();
    if (!hole || !bs) return;
    if (holeUI) holeUI->SetText("Hole " + std::to_string(hole->holeIndex));
    const int strokes = bs->shotCount;
    const int par = CurrentHolePar();
    const char* tag = "<color=white>";
    parStatusHole = 2;
    if (strokes < par) {
        tag = "<color=green>";
        parStatusHole = 1;
    } else if (strokes > par) {
        // For 5 strokes on a par 4 the text reads 5/4 with the 5 in red, and the status becomes 3.
        tag = "<color=red>";
        parStatusHole = 3;
    }
    if (parUI)
        parUI->SetText(std::string("Par: ") + tag + std::to_string(strokes) + "</color>/" + "<size=120%>" +
                       std::to_string(par) + "</size>");
}

void CourseScript::ToggleFrontBackNine() {
    // Goes by the zero-based hole, so the switch to the back nine happens on the first index past
    // the front nine's last.
    const bool back = currentHole > FRONT_NINE_LAST_INDEX;
    SetShown(backNine, back);
    SetShown(frontNine, !back);
}

void CourseScript::DisableWarningTexts() {
    SetShown(finalShotWarningText, false);
    SetShown(finalShotConfirmationText, false);
}

// Loads the town scene and changes none of the run's fields here.
void CourseScript::ResetCourse() { AsyncLoadingScript::Instance()->StartLoad(TOWN_SCENE); }

// ---------------------------------------------------------------------------------------------
// Reads of the run.

HoleScript* CourseScript::Hole(int index) const {
    // Returns null for an index outside the list as well as for an empty slot, so callers need a
    // single null check.
    if (index < 0 || static_cast<size_t>(index) >= holes.size()) return nullptr;
    return holes[static_cast<size_t>(index)].get();
}

const CourseDetails* CourseScript::PlayedCourse() const { return PlayedCourseMutable(); }

CourseDetails* CourseScript::PlayedCourseMutable() const {
    if (!courseScriptable) return nullptr;
    // Points into the shared course data, so a write through it outlasts this runner. The clamp
    // keeps the index on one of the two difficulty lists.
    return &courseScriptable->CourseDifficultyInfo[static_cast<size_t>(std::clamp(useCourseList, 0, 1))];
}

int CourseScript::HolePar(int index) const {
    const CourseDetails* played = PlayedCourse();
    // Returns 0 when no course is set or the index is off the course, so a par of 0 means there is
    // no such hole to rate.
    if (!played || index < 0 || index >= HOLE_COUNT) return 0;
    return played->CourseHoles[static_cast<size_t>(index)].holePar;
}

int CourseScript::CurrentHolePar() const { return HolePar(currentHole); }

HoleScript* CourseScript::CurrentHoleScript() const { return Hole(currentHole); }

float CourseScript::ScoredShare() const {
    int scored = 0;
    // A score of 0 or more counts as scored, so credited holes are included and unplayed ones at
    // -1 are not. Nine of 18 gives 0.5.
    for (int i = 0; i < HOLE_COUNT; ++i)
        if (HoleScript* h = Hole(i); h && h->actualScore >= 0) ++scored;
    return scored >= HOLE_COUNT ? 1.0f : static_cast<float>(scored) / static_cast<float>(HOLE_COUNT);
}

int CourseScript::GetUnderPar() const {
    int64_t under = 0;
    // Covers the holes before the current one and lets strokes over par offset strokes under it:
    // pars 4, 3, 5 played in 3, 4, 3 give 1 - 1 + 2 = 2. A run over par reports 0.
    for (int i = 0; i < currentHole && i < static_cast<int>(holes.size()); ++i) {
        HoleScript* h = Hole(i);
        // An unplayed hole (-1) counts neither par nor strokes.
        if (!h || h->actualScore < 0) continue;
        under += HolePar(i) - static_cast<int>(h->actualScore);
    }
    return static_cast<int>(std::clamp<int64_t>(under, 0, INT_MAX));
}

float CourseScript::GetMiscBonus(MiscAlterationTypes type) const {
    const int i = static_cast<int>(type);
    // A kind outside the list reads as no bonus, which also covers a list that is still empty.
    if (i < 0 || i >= static_cast<int>(BallAbilityMiscBonuses.size())) return 0.0f;
    return BallAbilityMiscBonuses[static_cast<size_t>(i)];
}

void CourseScript::IncreaseMiscBonus(int type, float amount) {
    if (type < 0 || type >= MISC_BONUS_COUNT) {
        engine::Debug::LogError("Error: no run bonus of kind " + std::to_string(type));
        return;
    }
    // Restores the full length in case the list was replaced by a shorter one; existing bonuses
    // stay and new slots start at 0.
    BallAbilityMiscBonuses.resize(MISC_BONUS_COUNT, 0.0f);
    BallAbilityMiscBonuses[static_cast<size_t>(type)] += amount;
}

void CourseScript::ResetMiscBonuses() { BallAbilityMiscBonuses.assign(MISC_BONUS_COUNT, 0.0f); }

int CourseScript::GetNumberOfFrozenObstacles() const {
    HoleScript* hole = CurrentHoleScript();
    return hole && hole->obstacleManager ? hole->obstacleManager->GetNumberOfFrozenObstacles(isHardcore) : 0;
}

bool CourseScript::GetBMBossFight() const { return bm && bm->isBossFight; }

engine::Bounds CourseScript::GetCurrentHoleBounds() const {
    HoleScript* hole = CurrentHoleScript();
    return hole ? hole->GetFloorAverageMaxBounds() : engine::Bounds{};
}

void CourseScript::ShowFinalShotConfirmation() { SetShown(finalShotConfirmationText, true); }

int CourseScript::HoleActivated(int i) const {
    // An index not recorded yet reads as 0, matching the zeros SetHoleActivated fills in when it
    // grows the list.
    if (i < 0 || static_cast<size_t>(i) >= holeActivated.size()) return 0;
    return holeActivated[static_cast<size_t>(i)];
}

void CourseScript::SetHoleActivated(int i, int count) {
    if (i < 0) return;
    // Grows the list to reach the index: setting entry 5 in a list of 3 makes it 6 long, with
    // entries 3 and 4 at 0. Negative indexes were dropped above.
    if (static_cast<size_t>(i) >= holeActivated.size()) holeActivated.resize(static_cast<size_t>(i) + 1, 0);
    holeActivated[static_cast<size_t>(i)] = count;
}

}  // namespace game
