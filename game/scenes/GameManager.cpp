/*
 * Runs a golf scene made of two halves, golf and battle, of which one is shown at a time. Awake
 * places the course model and works out which half the run is in; after that, events ask for
 * swaps, and a swap is a pair of coroutines that fade the old half out, switch the roots and fade
 * the new half in. Requests made during a fade are counted and run one after another. The same
 * class passes loaded records on to the ball, the course and the battle, and keeps the session
 * flag and lore marks that events change.
 */
#include "game/scenes/GameManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "game/audio/SoundManager.h"
#include "game/battle/BattleEarnings.h"
#include "game/battle/BattleManager.h"
#include "game/caddies/CaddieManager.h"
#include "game/caddies/CourseCompletionManager.h"
#include "game/core/AllGameConstants.h"
#include "game/core/AllGameEvents.h"
#include "game/core/CourseDropLocation.h"
#include "game/courses/CourseScript.h"
#include "game/courses/HoleReferenceHolderScript.h"
#include "game/golf/BallScript.h"
#include "game/golf/PuttingScript.h"
#include "game/persistence/SaveLoad.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/ItemDescriptionPanelFiller.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "game/core/IsTutorial.h"
#include "game/tutorial/LoreCompletionEvent.h"
#include "game/ui/AsyncLoadingScript.h"
#include "game/ui/PostProcess.h"

namespace game {

namespace {

using Status = BallScript::GolfBallStatus;
using F = SaveLoadFileNames;

// Reports a tutorial step and does nothing in a normal run, so callers need no check of their own.
void TutorialProgress(const char* step) {
    if (TutorialRunning()) EventManager::TriggerEvent(AllGameEvents::TUTORIAL_PROGRESSION_EVENT, step);
}

// Gives null both for a missing camera and for a camera without the effect; callers test the
// result before they use it.
PostProcess* PassOf(engine::Camera* cam) { return cam ? cam->GetComponent<PostProcess>() : nullptr; }

}  // namespace

const char* TownSceneName() { return TutorialRunning() ? "HomeTownTutorial" : "HomeTownScene"; }

// --- save operations ---------------------------------------------------------------------------

void GameManager::Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    // A missing party or run record is replaced by a default one, so state from an earlier load
    // does not stay behind. The course record is skipped when there is no course object, and the
    // player's own file is not read here: LoadRunEarnings copies what the inventory manager holds
    // at that moment.
    switch (file) {
        case F::IN_SESSIONS_DATA: LoadTutorialData(SaveLoad<GameManagerSaveLoad>::Load(folder, file)); break;
        case F::PLAYER_PARTY: {
            std::optional<CaddiePartySaveLoad> party = SaveLoad<CaddiePartySaveLoad>::Load(folder, file);
            LoadPlayerParty(party ? *party : CaddiePartySaveLoad{});
            break;
        }
        case F::COURSE_SAVE_TEMP:
            if (coursePrefab) {
                std::optional<CourseTEMPData> run = SaveLoad<CourseTEMPData>::Load(folder, file);
                LoadCourseTempData(run ? *run : CourseTEMPData{});
            }
            break;
        case F::PLAYER_SAVE_DATA: LoadRunEarnings(); break;
        default: break;
    }
}

void GameManager::Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool) {
    // The run's active flag is local state only; the cloud flag does not apply.
    if (file == F::IN_SESSIONS_DATA) SaveLoad<GameManagerSaveLoad>::Save(SaveGameManager(), folder, F::IN_SESSIONS_DATA);
}

// The report is built from the live state, not from the stored bytes, and only for the session
// record; other files give no data.
std::optional<ByteBuffer> GameManager::GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames file) {
    if (file != F::IN_SESSIONS_DATA) return std::nullopt;
    return SaveLoad<GameManagerSaveLoad>::ConfigureBugReportData(SaveGameManager());
}

void GameManager::PrintCurrentSaveData() { SaveLoad<GameManagerSaveLoad>::PrintEncryptedData(SaveGameManager()); }

// Follows the same routes as Load but reads each record from text. A party or run that cannot be
// read is skipped here, which leaves the present state in place, where Load would put a default
// record.
void GameManager::LoadInTutorialData(SaveLoadFileNames file, const std::string& data) {
    switch (file) {
        case F::IN_SESSIONS_DATA: LoadTutorialData(SaveLoad<GameManagerSaveLoad>::LoadTutorialData(data)); break;
        case F::PLAYER_PARTY:
            if (auto party = SaveLoad<CaddiePartySaveLoad>::LoadTutorialData(data)) LoadPlayerParty(*party);
            break;
        case F::COURSE_SAVE_TEMP:
            if (coursePrefab)
                if (auto run = SaveLoad<CourseTEMPData>::LoadTutorialData(data)) LoadCourseTempData(*run);
            break;
        case F::PLAYER_SAVE_DATA: LoadRunEarnings(); break;
        default: break;
    }
}

// Without a record the session flag keeps its present value and only the error is logged.
void GameManager::LoadTutorialData(const std::optional<GameManagerSaveLoad>& record) {
    if (!record) {
        engine::Debug::LogError("Error: Got to Golf scene improperly!");
        return;
    }
    hasActiveSession = record->hasActiveSession;
}

// Builds a full set of empty slots and fills them by position, so gaps are kept: rows of EMPTY,
// PLAYER leave slot 0 null and put the player in slot 1. Rows beyond PARTY_SLOTS are ignored, and
// slots without a row stay null.
void GameManager::LoadPlayerParty(const CaddiePartySaveLoad& record) {
    std::vector<FriendlyObject*> party(BattleManager::PARTY_SLOTS, nullptr);
    // The former party's abilities go first, else they would stay on the ball beside the new
    // party's.
    if (bs) bs->ballAbility.clear();
    // The tutorial's ball keeps its ability whichever party it plays with (its snapshot of the
    // party is read after the run record).
    CarryTutorialAbility();
    // The manager is made ready before the player reference and the caddies are looked up in it.
    CaddieManager* caddies = CaddieManager::Instance();
    caddies->EnsureReady();
    const size_t slots = std::min(record.CaddieParty.size(), party.size());
    for (size_t i = 0; i < slots; ++i) {
        const CaddiePartyList& entry = record.CaddieParty[i];
        if (entry.courseIndex == CaddiePartyList::EMPTY) continue;
        if (entry.courseIndex == CaddiePartyList::PLAYER) {
            party[i] = caddies->PlayerSOReference;
            continue;
        }
        CaddieObject* caddie = caddies->FindCaddie(entry.courseIndex, entry.hiddenId);
        if (!caddie) {
            // A party row naming a caddie the catalogue does not hold leaves the slot empty.
            engine::Debug::LogWarning("Party slot " + std::to_string(i) + " names an unknown caddie (" +
                                      std::to_string(entry.courseIndex) + ", " + std::to_string(entry.hiddenId) + ")");
            continue;
        }
        // The level and tree are set on the object the manager returned, not on a copy, so other
        // holders of that caddie see them too.
        caddie->caddieLevel = entry.caddieLevel;
        caddie->LoadCaddieTreeData();
        party[i] = caddie;
    }
    if (BattleManagerRef) BattleManagerRef->PlayerPartySO = party;
}

// The lore marks are kept even when there is no battle manager, since MarkLoreAsComplete works on
// this member. A course index outside the list leaves the battle's course as it was.
void GameManager::LoadCourseTempData(const CourseTEMPData& record) {
    currentLoreCompletion = record.LoreSpeechCompletion;
    if (!BattleManagerRef) return;
    BattleManagerRef->SetBattleLoreCourseData(currentLoreCompletion);
    if (record.activeCourse >= 0 && static_cast<size_t>(record.activeCourse) < courseInfo.size())
        BattleManagerRef->SetCourse(courseInfo[static_cast<size_t>(record.activeCourse)].scriptableCourse);
}

// Starts the battle's running totals from the player's present gold, XP and level. The inventory
// manager must therefore be loaded before this runs.
void GameManager::LoadRunEarnings() {
    BattleEarnings* earnings = BattleManagerRef ? BattleManagerRef->goldXpManager.get() : nullptr;
    if (!earnings) return;
    const PlayerInventoryManager* player = PlayerInventoryManager::Instance();
    earnings->SetTotalGold(player->GetGold());
    earnings->SetTotalXP(player->GetPlayerXP());
    earnings->SetPlayerLevel(player->GetPlayerLevel());
}

GameManagerSaveLoad GameManager::SaveGameManager() const {
    return GameManagerSaveLoad{hasActiveSession, AllGameConstants::VERSION_NUMBER};
}

// --- creation ----------------------------------------------------------------------------------

void GameManager::Awake() {
    // Without a course object the index falls back to 0, and LoadPhysicalCourse then returns at
    // once.
    const int course = coursePrefab ? coursePrefab->activeCourse : 0;
    if (TutorialRunning()) {
        if (PostProcess* pass = PassOf(engine::Camera::main())) pass->pixelDensity = FULL_PICTURE_DENSITY;
        LoadPhysicalCourse(course);
    } else {
        LoadPhysicalCourse(course);
        // Mastery boosts belong to normal runs; the tutorial branch adds none.
        AddMasteryBoosts();
    }
    if (bs) {
        // The golf half is recognised by a range test, so it depends on the order of the status
        // values: each status declared from HOLE_PREVIEW to POST_HOLE_REVIEW counts as golfing.
        // Without a ball, IsGolfing keeps its earlier value.
        const int status = static_cast<int>(bs->golfStatusFlag);
        IsGolfing = status >= static_cast<int>(Status::HOLE_PREVIEW) && status <= static_cast<int>(Status::POST_HOLE_REVIEW);
    }
}

// Creates the chosen course's model under the course object and fills in the references the course
// needs. On a bad index or a template that yields nothing, it leaves the course untouched.
void GameManager::LoadPhysicalCourse(int courseIndex) {
    if (!coursePrefab) return;
    if (courseIndex < 0 || static_cast<size_t>(courseIndex) >= courseInfo.size()) {
        engine::Debug::LogError("No course model for course " + std::to_string(courseIndex));
        return;
    }
    const CourseInfo& info = courseInfo[static_cast<size_t>(courseIndex)];
    engine::GameObject* model = engine::Templates::Instantiate(info.physicalCourse, coursePrefab->gameObject());
    if (!model) return;
    CourseScript* cs = coursePrefab.get();
    // The nines are found by child order, so the model must have the front nine first and the back
    // nine second; a model with one child leaves the back nine null.
    cs->frontNine = model->childCount() > 0 ? model->GetChild(0) : nullptr;
    cs->backNine = model->childCount() > 1 ? model->GetChild(1) : nullptr;
    cs->courseScriptable = info.scriptableCourse;
    // The holes are handed over before the obstacles are loaded, because that call works on the
    // course just filled in.
    if (auto* holder = model->GetComponent<HoleReferenceHolderScript>()) cs->holes = holder->holes;
    cs->LoadHoleObstacles();
}

// Adds the active course's own bonuses and then those for the number of mastered courses. At level
// 3 with two courses mastered, gold and XP each get 0.5 and then 0.25, battle speed gets 0.5, and
// extra rolls and rarity get 0.
void GameManager::AddMasteryBoosts() const {
    const int course = coursePrefab ? coursePrefab->activeCourse : 0;
    CourseCompletionManager* mastery = CourseCompletionManager::Instance();
    // Courses count from 0 here, while the mastery data is asked for by drop location, hence the
    // offset.
    const int level = mastery->GetSpecificCourseUpgradeData(course + FIRST_COURSE_DROP_LOCATION);
    XPGoldDropBoostManager* boosts = XPGoldDropBoostManager::Instance();
    // Thresholds follow the individual bonus order: gold 1, XP 2, battle speed 3, drops 4, rarity 5.
    boosts->IncreaseAdditionalRoll(level >= 4 ? 0.25f : 0.0f);
    boosts->IncreaseGoldPercent(level >= 1 ? 0.5f : 0.0f);
    boosts->IncreaseRareDrops(level >= 5 ? 0.25f : 0.0f);
    boosts->IncreaseXPPercent(level >= 2 ? 0.5f : 0.0f);
    boosts->IncreaseBattleSpeed(level >= 3 ? 0.5f : 0.0f);
    // The global bonuses: XP25, GOLD25, BATTLESPEED50; more mastered courses add nothing more.
    for (int i = 1; i <= mastery->TotalCourseCompletion; ++i) {
        if (i == 1) boosts->IncreaseXPPercent(0.25f);
        else if (i == 2) boosts->IncreaseGoldPercent(0.25f);
        else if (i == 3) boosts->IncreaseBattleSpeed(0.5f);
    }
}

void GameManager::OnEnable() { Listen(true); }
void GameManager::OnDisable() { Listen(false); }

// One table serves both adding and removing the listeners, so a handler added here is also taken
// off when the component is disabled. A lost fight and a finished course share SetSession, as both
// end the run.
void GameManager::Listen(bool on) {
    namespace E = AllGameEvents;
    EventManager::Listen(on, this,
                         {{E::GAME_TRANSITION, &GameManager::SwapStates},
                          {E::GOLF_FINISH_HOLE, &GameManager::EnterBossFight},
                          {E::SHOW_ITEM_DESCRIPTION, &GameManager::DisplayItemDescription},
                          {E::PLAYER_LOSES, &GameManager::SetSession},
                          {E::GOLF_FINISH_COURSE, &GameManager::SetSession},
                          {E::BATTLE_ENHANCED_ABILITY, &GameManager::PassBattleAbilityData},
                          {E::PLAYER_REVIVED, &GameManager::PlayerRevived},
                          {E::BOSS_LORE_COMPLETED, &GameManager::MarkLoreAsComplete},
                          {E::CLEANSE_USED, &GameManager::PlayerUsedCleanse}});
}

// --- the swap ----------------------------------------------------------------------------------

void GameManager::SwapStates(const EventPayload&) {
    if (!coursePrefab || !BattleManagerRef) return;
    CourseScript* cs = coursePrefab.get();
    BattleManager* bm = BattleManagerRef.get();
    // A golf-only run never opens the battle half. The fight is simulated on the spot, the ball's
    // status is set as if it had just been fought, and the course is set up again without a fade.
    if (cs->playerSessionType == TypeOfPlay::JUST_GOLF) {
        bm->JustGolfModeBattleSimulation();
        cs->ResetMiscBonuses();
        if (bs) bs->golfStatusFlag = bm->isBossFight ? Status::POST_HOLE_REVIEW : Status::POST_SHOT_BATTLE;
        if (bm->isBossFight) cs->DisableWarningTexts();
        else if (ps) ps->InitializePuttScript();
        cs->InitializeCourseScript();
        return;
    }
    if (swapping_) {
        // A second request while the halves are fading waits for the running fade to end.
        ++queuedSwaps_;
        return;
    }
    BeginSwap();
    TutorialProgress("12");
    SoundManager* sound = SoundManager::Instance();
    // In a battle-only run the music is left alone unless the first track is playing. The fade
    // itself has already begun, so this return skips only the sound.
    if (cs->playerSessionType == TypeOfPlay::JUST_BATTLE && !sound->IsPlayingFirstTrack()) return;
    // IsGolfing is flipped by FadeIn, after the fade out, so here it still names the half being
    // left; the sound belongs to the way from golf into a boss fight.
    if (bm->isBossFight && IsGolfing) sound->PlaySoundEffect(SoundEffectID::ENTER_BOSS_FIGHT, engine::Vector3::zero());
    sound->FadeTrackMusic(false, MUSIC_FADE_SECONDS);
}

// The flag is set before the coroutine starts, so a request that arrives during its first step is
// already queued.
void GameManager::BeginSwap() {
    swapping_ = true;
    StartCoroutine(FadeOut());
}

// Picks the effect of the half now shown. The fades ask again at each step, and since FadeIn flips
// IsGolfing, the same call then gives the other camera's effect.
PostProcess* GameManager::FadingPass() const {
    return IsGolfing ? PassOf(engine::Camera::main()) : PassOf(battleCamera.get());
}

void GameManager::StepDensity(PostProcess* pass, float rate) {
    // The fade moves by elapsed time, so whole-number steps never stall it at high frame rates.
    density_ += rate * engine::Time::deltaTime();
    // The fraction stays in density_ and only the picture gets the whole number. With steps of 0.4
    // from 10, the values 9.6, 9.2 and 8.8 show as 9, 9 and 8; reading the whole number back would
    // lose the fraction. A missing effect does not stop the count, so the swap still completes.
    if (pass) pass->pixelDensity = static_cast<int>(density_);
}

engine::Routine GameManager::FadeOut() {
    PostProcess* pass = FadingPass();
    // The fade starts from the density on screen, so the picture does not jump when it is not at
    // full density.
    density_ = pass ? static_cast<float>(pass->pixelDensity) : static_cast<float>(FULL_PICTURE_DENSITY);
    while (density_ >= FADE_FAST_UNTIL) {
        StepDensity(FadingPass(), -FADE_FAST_RATE);
        co_await engine::WaitForEndOfFrame{};
    }
    // The second stretch goes slower, because at low density each whole step changes the picture
    // more.
    while (density_ >= FADE_SLOW_UNTIL) {
        StepDensity(FadingPass(), -FADE_SLOW_RATE);
        co_await engine::WaitForEndOfFrame{};
    }
    // The swapping flag stays set from here through FadeIn, so both fades count as one swap.
    StartCoroutine(FadeIn());
}

engine::Routine GameManager::FadeIn() {
    // Flipped first, because the root switching, the choice of camera and the tutorial step below
    // all read the new value.
    IsGolfing = !IsGolfing;
    // The fight starts as its half opens, so it must know its hole first (else the hole battle of
    // the ninth is drawn from the hole before it).
    if (!IsGolfing && BattleManagerRef && coursePrefab) BattleManagerRef->SetCurrentHole(coursePrefab->currentHole);
    if (GolfScene) GolfScene->SetActive(IsGolfing);
    if (BattleUI) BattleUI->SetActive(!IsGolfing);
    // Going back to golf clears the course's temporary bonuses, as the golf-only path does.
    if (IsGolfing && coursePrefab) {
        coursePrefab->ResetMiscBonuses();
    }
    density_ = static_cast<float>(FADE_START_DENSITY);
    if (PostProcess* pass = FadingPass()) pass->pixelDensity = FADE_START_DENSITY;
    // The fade out in reverse: slow while the picture is coarse, then fast up to full density.
    while (density_ <= FADE_SLOW_UNTIL) {
        StepDensity(FadingPass(), FADE_SLOW_RATE);
        co_await engine::WaitForEndOfFrame{};
    }
    while (density_ < FULL_PICTURE_DENSITY) {
        StepDensity(FadingPass(), FADE_FAST_RATE);
        co_await engine::WaitForEndOfFrame{};
    }
    // The last step can overshoot by part of a frame's movement, so the end value is set exactly.
    density_ = static_cast<float>(FULL_PICTURE_DENSITY);
    if (PostProcess* pass = FadingPass()) pass->pixelDensity = FULL_PICTURE_DENSITY;
    // The tutorial step depends on the half just opened: 3 for golf, 5 for a boss fight and 4 for
    // an ordinary one.
    if (IsGolfing) TutorialProgress("3");
    else TutorialProgress(BattleManagerRef && BattleManagerRef->isBossFight ? "5" : "4");
    // Cleared before the queued request runs, or SwapStates would only count it again. Each
    // finished fade takes one request: two made during a fade leave 1 waiting while the next swap
    // runs, then 0.
    swapping_ = false;
    if (queuedSwaps_ > 0) {
        --queuedSwaps_;
        SwapStates(std::nullopt);
    }
}

// A finished hole leads to the boss only while the ball's combat is enabled and no ability has
// switched it off.
void GameManager::EnterBossFight(const EventPayload&) {
    if (!bs || !bs->combatEnabled || bs->abilityCombatDisable) return;
    StartCoroutine(BossTransition());
}

engine::Routine GameManager::BossTransition() {
    // Marked before the wait, so the swap that follows already treats the fight as a boss fight in
    // its sound, status and tutorial step.
    if (BattleManagerRef) BattleManagerRef->isBossFight = true;
    // The pause is skipped in golf-only play, where the swap is a simulation with no fade.
    if (!coursePrefab || coursePrefab->playerSessionType != TypeOfPlay::JUST_GOLF)
        co_await engine::WaitForSeconds{BOSS_TRANSITION_DELAY};
    SwapStates(std::nullopt);
}

// --- the run's state ---------------------------------------------------------------------------

void GameManager::DisplayItemDescription(const EventPayload& payload) {
    ItemDescriptionPanelFiller* panel = itemDescriptionPanel.get();
    if (!panel) return;
    const std::optional<ShowItemDescriptionEvent> e = ItemDescriptionPanelFiller::ReadEvent(payload.value_or(""));
    // An event that cannot be read, or that lacks its rectangle or item, closes the panel, so an
    // event without a payload is enough to hide it.
    if (!e || !e->rectReference || !e->itemReference) {
        panel->gameObject()->SetActive(false);
        return;
    }
    panel->gameObject()->SetActive(true);
    panel->SetPanelData(e->rectReference, e->itemReference, "-1", ItemBuildPaths::HEALTH_MAIN, 0, 0, false);
}

void GameManager::SetSession(const EventPayload&) { hasActiveSession = false; }

// Undoes what SetSession did when the player lost, so the run is saved as active again.
void GameManager::PlayerRevived(const EventPayload&) {
    hasActiveSession = true;
    if (coursePrefab) coursePrefab->SetBallColors();
}

void GameManager::PassBattleAbilityData(const EventPayload& payload) {
    EnhancedBattleAbilityEvent effect;
    if (!payload || !EnhancedBattleAbilityEvent::FromJson(*payload, effect)) {
        engine::Debug::LogWarning("A battle effect from golf could not be read and is dropped");
        return;
    }
    if (BattleManagerRef) BattleManagerRef->ApplyBallAbilityBattleData(effect);
}

void GameManager::MarkLoreAsComplete(const EventPayload& payload) {
    LoreCompletionEvent mark;
    try {
        // An empty payload becomes an empty string, which the parser rejects by throwing, so it
        // ends in the same warning as malformed text.
        mark = nlohmann::ordered_json::parse(payload.value_or("")).get<LoreCompletionEvent>();
    } catch (const std::exception&) {
        engine::Debug::LogWarning("A lore mark could not be read and is dropped");
        return;
    }
    if (mark.bossIndex < 0 || static_cast<size_t>(mark.bossIndex) >= currentLoreCompletion.size()) {
        engine::Debug::LogWarning("A lore mark names boss " + std::to_string(mark.bossIndex) + ", which the course does not have");
        return;
    }
    std::vector<bool>& texts = currentLoreCompletion[static_cast<size_t>(mark.bossIndex)].TextCompletion;
    // Each boss stage has two texts, and the list grows to fit but never shrinks. With 3 stages
    // and 2 marks held, 2 * 3 - 2 = 4 unread marks are added, after which text 5 is accepted and
    // text 6 refused.
    const int grow = 2 * mark.bossStageCount - static_cast<int>(texts.size());
    if (grow > 0) texts.insert(texts.end(), static_cast<size_t>(grow), false);
    if (mark.loreIndex < 0 || static_cast<size_t>(mark.loreIndex) >= texts.size()) {
        engine::Debug::LogWarning("A lore mark names text " + std::to_string(mark.loreIndex) + ", past the boss's texts");
        return;
    }
    texts[static_cast<size_t>(mark.loreIndex)] = true;
}

// The payload is kept as text for the battle to read; an event without one stores an empty string.
void GameManager::PlayerUsedCleanse(const EventPayload& payload) {
    if (BattleManagerRef) BattleManagerRef->cleanseData = payload.value_or("");
}

// Gives up the current hole: its score is taken back out of the course total, its par mark is
// cleared, and the run ends with a return to town.
void GameManager::SetFailConditional() {
    if (coursePrefab && coursePrefab->courseScriptable) {
        CourseScript* cs = coursePrefab.get();
        CourseDetails& details = cs->courseScriptable->CourseDifficultyInfo[static_cast<size_t>(cs->useCourseList)];
        const int hole = cs->currentHole;
        HoleScript* holeScript = cs->CurrentHoleScript();
        // This must come before the hole's score is overwritten with -1 below. A total of 30 with
        // 7 on this hole becomes 23.
        if (holeScript) details.totalScore -= static_cast<int>(holeScript->actualScore);
        if (hole >= 0 && static_cast<size_t>(hole) < details.CourseHoles.size()) details.CourseHoles[static_cast<size_t>(hole)].parStatusFlag = 0;
        if (holeScript) {
            holeScript->actualScore = -1;
            holeScript->holeParStatusFlag = 0;
        }
    }
    SessionEndLoad();
}

// The flag is cleared before the loading event and the scene change, so a record saved from either
// holds the run as ended.
void GameManager::SessionEndLoad() {
    hasActiveSession = false;
    EventManager::TriggerEvent(AllGameEvents::GOLF_SCENE_LOADING);
    AsyncLoadingScript::Instance()->StartLoad(TownSceneName());
}

CourseScript* GameManager::GetActiveCourse() const { return coursePrefab.get(); }

const BallAbilitySerializeData& GameManager::GetBallAbilityData() const {
    // The function returns a reference, so the empty answer has to outlive the call; one shared
    // static object serves whenever there is no ball.
    static const BallAbilitySerializeData kNone{};
    return bs ? bs->ballAbilityData : kNone;
}

void GameManager::SetBallAbilityData(const BallAbilitySerializeData& data) {
    if (!bs) return;
    bs->ballAbilityData = data;
    // A tutorial ability takes the place of the party's, so the references are not rebuilt from
    // the data in that case.
    if (tutorialBallAbility) {
        CarryTutorialAbility();
        return;
    }
    // A result of 0 means no ability reference was set, and the putting script is told so.
    if (bs->SetBallAbilityReferences() == 0 && ps) ps->NoCaddiesOnTeam(false);
}

// A shared pointer made from an empty one has no owner count, so dropping it never deletes the
// ability. The asset must stay alive for as long as the ball carries it.
void GameManager::CarryTutorialAbility() {
    // Shared as the catalogue's abilities are: the tutorial's party owns its asset.
    if (bs && tutorialBallAbility) bs->CarryOnly(std::shared_ptr<BallAbility>(std::shared_ptr<BallAbility>{}, tutorialBallAbility));
}

void GameManager::ResetBallAbilities() {
    if (coursePrefab) coursePrefab->ResetMiscBonuses();
}

// --- return home -------------------------------------------------------------------------------

void ReturnHomeScript::ToggleReturnHome() {
    if (returnHomePanel) returnHomePanel->SetActive(!returnHomePanel->activeSelf());
}

// The first event reaches GameManager's SetSession, which clears the session flag; raising it
// after the load had begun could let an active run be saved.
void ReturnHomeScript::LoadTownScene() {
    // The run ends first, so the files written on the scene change hold it as inactive.
    EventManager::TriggerEvent(AllGameEvents::GOLF_FINISH_COURSE);
    EventManager::TriggerEvent(AllGameEvents::GOLF_SCENE_LOADING);
    AsyncLoadingScript::Instance()->StartLoad(TownSceneName());
}

}  // namespace game
