/*
 * Runs the town from the title screen to the departure for a course. Start shows either the title
 * or the usable town, and the title's two animation events lead from one to the other. Buildings
 * are reached by a glide, a coroutine that blocks input, moves the scroll view and then opens the
 * screen through a callback. A departure goes through GoToGolf, which may wait for a connection
 * first, and ends in PlayGolf, which marks the session, pays and fades out. The session flag is
 * the one piece of state that is loaded and saved here.
 */
#include "game/town/TownManagerScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "engine/core/Time.h"
#include "game/core/AllGameConstants.h"
#include "game/core/AllGameEvents.h"
#include "game/live/EnergyManager.h"
#include "game/live/PotionBonusManager.h"
#include "game/persistence/SaveLoad.h"
#include "game/core/IsTutorial.h"
#include "game/settings/SettingsManager.h"
#include "game/ui/AsyncLoadingScript.h"
#include "game/ui/FlavorStartScript.h"
#include "game/ui/PostProcess.h"
#include "services/Services.h"

namespace game {

namespace {

constexpr const char* GOLF_SCENE_NAME = "GolfPrototypeScene";
constexpr const char* GOLF_TUTORIAL_SCENE_NAME = "GolfTutorialScene";
constexpr const char* SPLASH_SCENE_NAME = "SplashScreen";

// Takes the first pass that has a main camera. The result is null when there is none, so callers
// must check it.
PostProcess* MainPass() {
    for (PostProcess* p : engine::Object::FindObjectsOfType<PostProcess>())
        if (p->mainCamera) return p;
    return nullptr;
}

}  // namespace

// --- activation and the title -------------------------------------------------------------------

void TownManagerScript::OnEnable() {
    EventManager::Listen(true, this, {{AllGameEvents::TITLE_START_ANIM, &TownManagerScript::StartGame},
                                      {AllGameEvents::TITLE_END_ANIM, &TownManagerScript::EnableTownUsage}});
}

void TownManagerScript::OnDisable() {
    EventManager::Listen(false, this, {{AllGameEvents::TITLE_START_ANIM, &TownManagerScript::StartGame},
                                       {AllGameEvents::TITLE_END_ANIM, &TownManagerScript::EnableTownUsage}});
}

void TownManagerScript::Start() {
    if (TownScrollObject) TownScrollObject->SetHorizontalNormalizedPosition(-1.0f);
    if (TownScrollContent)
        for (int i = 0; i < 2; ++i) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(TownScrollContent.get());
    const bool tutorial = TutorialRunning();
    // The title is skipped during the tutorial and when the after-action screen is already open.
    // The pulse then never starts, and the quick-scroll panel is shown here instead of in
    // EnableTownUsage.
    if (tutorial || (AfteractionUI && AfteractionUI->activeSelf())) {
        if (titleScreenPanel) titleScreenPanel->SetActive(false);
        if (QuickScrollPanel) QuickScrollPanel->SetActive(true);
    } else {
        pulseCoroutine = StartCoroutine(Pulse());
    }
    if (tutorial) TutorialStep(TOWN_START_STEP);
    // The density must start at its full value, because FadeOut counts down from whatever is set
    // here.
    if (PostProcess* pass = MainPass()) pass->pixelDensity = FULL_PICTURE_DENSITY;
}

// Alpha falls from 1 to 0.4 at 0.5 a second, which takes 1.2 seconds, and then climbs back. It
// runs until StartGame or a glide stops it.
engine::Routine TownManagerScript::Pulse() {
    float direction = -1.0f;
    while (true) {
        if (tapAnywhereText) {
            engine::Color c = tapAnywhereText->color();
            c.a += direction * PULSE_SPEED * engine::Time::deltaTime();
            tapAnywhereText->SetColor(c);
            // The direction is set rather than flipped. If a long frame carries alpha to 0.35, it
            // stays upward until 1 is reached, where a flip on each frame below 0.4 could leave
            // the text stuck there.
            if (c.a >= 1.0f)
                direction = -1.0f;
            else if (c.a <= PULSE_LOW)
                direction = 1.0f;
        }
        co_await engine::NextFrame{};
    }
}

// Input stays blocked from here until EnableTownUsage, so nothing in the town can be pressed while
// the title animation plays.
void TownManagerScript::StartGame(const EventPayload&) {
    StopCoroutine(pulseCoroutine);
    if (BlockAllIncomingInput) BlockAllIncomingInput->SetActive(true);
    if (titleScreenButton) titleScreenButton->SetInteractable(false);
}

void TownManagerScript::EnableTownUsage(const EventPayload&) {
    if (titleScreenPanel) titleScreenPanel->SetActive(false);
    if (QuickScrollPanel) QuickScrollPanel->SetActive(true);
    if (BlockAllIncomingInput) BlockAllIncomingInput->SetActive(false);
}

// --- buildings ----------------------------------------------------------------------------------

void TownManagerScript::TutorialStep(const char* step) const {
    // The tutorial check sits here, so callers can report a step at any time and nothing is sent
    // in normal play.
    if (TutorialRunning()) EventManager::TriggerEvent(AllGameEvents::TUTORIAL_PROGRESSION_EVENT, step);
}

void TownManagerScript::ToggleScreen(engine::GameObject* screen, bool toggle, bool tutorialStep) {
    if (screen) screen->SetActive(toggle);
    // The step is reported on closing as well as on opening.
    if (tutorialStep) TutorialStep(BUILDING_STEP);
}

void TownManagerScript::ToggleClubHouse(bool toggle) {
    // Without its own toggle the clubhouse falls back to a plain screen. With one, ToggleScreen is
    // bypassed, so the tutorial step has to be reported by hand.
    if (!clubHouseToggle) return ToggleScreen(CaddieShackUI.get(), toggle, true);
    clubHouseToggle(toggle);
    TutorialStep(BUILDING_STEP);
}
void TownManagerScript::ToggleChangingRoomUI(bool toggle) { ToggleScreen(ChangingRoomUI.get(), toggle, true); }
void TownManagerScript::ToggleProShopUI(bool toggle) { ToggleScreen(ProShopUI.get(), toggle, true); }
void TownManagerScript::ToggleCourseSelectionUI(bool toggle) { ToggleScreen(CourseSelectionUI.get(), toggle, true); }
void TownManagerScript::ToggleMasterShopUI(bool toggle) { ToggleScreen(MasterShopUI.get(), toggle, false); }
void TownManagerScript::ToggleBallBoothUI(bool toggle) { ToggleScreen(BallAbilityBoothUI.get(), toggle, true); }
void TownManagerScript::ToggleTownBoardUI(bool toggle) { ToggleScreen(TownBoardUI.get(), toggle, false); }
void TownManagerScript::ToggleLeaderboardAchievementUI(bool toggle) {
    ToggleScreen(LeaderboardAchievementUI.get(), toggle, false);
}

void TownManagerScript::ScrollToClubHouse() { StartGlide(ClubHouseRect.get(), [this](bool t) { ToggleClubHouse(t); }); }
void TownManagerScript::ScrollToChangingRoom() {
    StartGlide(ChangingRoomRect.get(), [this](bool t) { ToggleChangingRoomUI(t); });
}
void TownManagerScript::ScrollToProShop() { StartGlide(ProShopRect.get(), [this](bool t) { ToggleProShopUI(t); }); }
void TownManagerScript::ScrollToGolfCart() { StartGlide(GolfCartRect.get(), [this](bool t) { ToggleCourseSelectionUI(t); }); }
void TownManagerScript::ScrollToMasterShop() { StartGlide(MasterShopRect.get(), [this](bool t) { ToggleMasterShopUI(t); }); }
void TownManagerScript::ScrollToBallBooth() {
    StartGlide(BallAbilityBoothRect.get(), [this](bool t) { ToggleBallBoothUI(t); });
}
// An empty callback makes this a glide that opens nothing.
void TownManagerScript::ScrollToRect(engine::RectTransform* rect) { StartGlide(rect, {}); }

void TownManagerScript::StartGlide(engine::RectTransform* rect, OpenUI toOpen) {
    // One glide at a time: a new one stops everything the hub has running.
    StopAllCoroutines();
    // A glide stopped halfway never reaches its own unblocking line, so its blocker is removed
    // here before the new glide sets it again.
    if (BlockAllIncomingInput) BlockAllIncomingInput->SetActive(false);
    StartCoroutine(ScrollToObject(engine::Ref<engine::RectTransform>(rect), std::move(toOpen)));
}

// Works out the scroll position that brings the target to the middle of the mask, or of the frame
// when there is no mask. If the target or the frame is missing, the current position comes back
// and the view stays where it is.
engine::Vector2 TownManagerScript::GlideGoal(engine::RectTransform* target) const {
    engine::ScrollRect* view = TownScrollObject.get();
    engine::RectTransform* frame = mScrollTransform.get();
    engine::RectTransform* window = maskTransform ? maskTransform.get() : frame;
    if (!target || !view || !frame || !window) return view ? view->normalizedPosition() : engine::Vector2::zero();
    // Both points are converted into the frame's local space, so that their difference is in the
    // same units as the widths below.
    const engine::Vector3 item =
        FlavorStartScript::GetWorldPointInWidget(*frame, FlavorStartScript::GetWidgetWorldPoint(*target));
    const engine::Vector3 centre =
        FlavorStartScript::GetWorldPointInWidget(*frame, FlavorStartScript::GetWidgetWorldPoint(*window));
    const float scrollable = (TownScrollContent ? TownScrollContent->rect().width : 0.0f) - frame->rect().width;
    // Normalized scrolling spans the content width minus the frame width. With content 3000 wide
    // and a frame of 1000 that is 2000, so a target 500 to the right of the centre gives -0.25 and
    // moves the goal up by 0.25. When both widths are nearly equal there is nothing to scroll, and
    // the division is avoided.
    const float offset = std::fabs(scrollable) > 1e-4f ? (centre.x - item.x) / scrollable : 0.0f;
    engine::Vector2 goal = view->normalizedPosition() - engine::Vector2(offset, 0.0f);
    // A building near the edge cannot be centred: a goal of 1.15 becomes 1. Without the clamp the
    // glide would aim at a place that a restricted view does not keep.
    if (view->movementType != engine::ScrollRect::MovementType::Unrestricted)
        goal = {std::clamp(goal.x, 0.0f, 1.0f), std::clamp(goal.y, 0.0f, 1.0f)};
    return goal;
}

engine::Routine TownManagerScript::ScrollToObject(engine::Ref<engine::RectTransform> objectPosition, OpenUI toOpen) {
    if (BlockAllIncomingInput) BlockAllIncomingInput->SetActive(true);
    engine::ScrollRect* view = TownScrollObject.get();
    if (view) {
        const engine::Vector2 goal = GlideGoal(objectPosition.get());
        const engine::Vector2 start = view->normalizedPosition();
        // Despite its name, ScrollToUISpeed is a time in seconds, so a larger value makes a slower
        // glide. The lower bound prevents a division by zero.
        const float duration = std::max(ScrollToUISpeed, 1e-4f);
        float t = 0.0f;
        while (t <= duration) {
            view->SetNormalizedPosition(engine::Vector2::Lerp(start, goal, t / duration));
            t += engine::Time::deltaTime();
            // Being within 0.01 of the goal counts as arrived. Adding the whole duration ends the
            // loop early, and the exact goal is set after it.
            if (std::fabs(view->horizontalNormalizedPosition() - goal.x) <= GLIDE_ARRIVED_WITHIN) t += duration;
            co_await engine::NextFrame{};
        }
        view->SetNormalizedPosition(goal);
    }
    co_await engine::WaitForSeconds{GLIDE_SETTLE};
    // Input is released before the callback runs, so the screen that opens can be used at once.
    if (BlockAllIncomingInput) BlockAllIncomingInput->SetActive(false);
    if (toOpen) toOpen(true);
    // This step is reported for a glide that opens nothing too, and comes on top of the one that a
    // toggle such as ToggleProShopUI reports itself.
    TutorialStep(BUILDING_STEP);
}

engine::Vector3 TownManagerScript::GetWidgetWorldPoint(const engine::RectTransform& target) {
    return FlavorStartScript::GetWidgetWorldPoint(target);
}

engine::Vector3 TownManagerScript::GetWorldPointInWidget(const engine::RectTransform& target, engine::Vector3 worldPoint) {
    return FlavorStartScript::GetWorldPointInWidget(target, worldPoint);
}

// --- a course run -------------------------------------------------------------------------------

void TownManagerScript::GoToGolf() {
    // The tutorial needs no connection. Otherwise inactive bonuses bring up the error panels, and
    // the player's answer arrives in NoInternetConnectionResponse.
    if (TutorialRunning() || PotionBonusManager::Instance()->BonusesActive()) {
        PlayGolf();
        return;
    }
    if (ErrorCanvas) ErrorCanvas->SetActive(true);
    if (NoInternetError) NoInternetError->SetActive(true);
}

void TownManagerScript::NoInternetConnectionResponse(bool reconnect) {
    // Declining to reconnect still starts the run, without waiting for the bonuses.
    if (!reconnect) {
        PlayGolf();
        return;
    }
    // Only one wait may run at a time. A second press would otherwise start another routine, and
    // both would end in PlayGolf and use energy twice.
    if (!reconnectingToInternetUI.running()) reconnectingToInternetUI = StartCoroutine(WaitForConnection());
}

// There is no time limit: the wait lasts until the bonuses become active, or until CancelReconnect
// or a new glide stops it.
engine::Routine TownManagerScript::WaitForConnection() {
    if (ReconnectingUI) ReconnectingUI->SetActive(true);
    while (!PotionBonusManager::Instance()->BonusesActive()) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{RECONNECT_SETTLE};
    // From here on CancelReconnect has no handle with which to stop the departure.
    reconnectingToInternetUI = {};
    PlayGolf();
}

void TownManagerScript::CancelReconnect() {
    if (reconnectingToInternetUI.running()) reconnectingToInternetUI.Stop();
    reconnectingToInternetUI = {};
    if (ErrorCanvas) ErrorCanvas->SetActive(false);
    if (NoInternetError) NoInternetError->SetActive(false);
    if (ReconnectingUI) ReconnectingUI->SetActive(false);
}

void TownManagerScript::PlayGolf() {
    // Set before the event below, so that a save made in answer to it records a session under way.
    hasActiveSession = true;
    if (!TutorialRunning()) EnergyManager::Instance()->UseEnergy();
    EventManager::TriggerEvent(AllGameEvents::GOLF_SCENE_LOADING);
    StartCoroutine(FadeOut());
}

engine::Routine TownManagerScript::FadeOut() {
    // The load starts before the fade, so it also happens when there is no pass to fade.
    AsyncLoadingScript::Instance()->StartLoad(TutorialRunning() ? GOLF_TUTORIAL_SCENE_NAME : GOLF_SCENE_NAME);
    PostProcess* pass = MainPass();
    if (!pass) co_return;
    // The fade has a fast and a slow part. With frames of 20 ms the fast part takes off about 120
    // each time and brings 2500 below 200 in about 20 frames; the slow part then takes off about 6
    // a frame down to 74.
    while (pass->pixelDensity >= FADE_FAST_UNTIL) {
        pass->pixelDensity -= static_cast<int>(std::floor(engine::Time::deltaTime() * FADE_FAST_RATE));
        co_await engine::NextFrame{};
    }
    while (pass->pixelDensity > FADE_SLOW_UNTIL) {
        // At least a step a frame, so the fade ends at any frame rate.
        pass->pixelDensity -= std::max(1, static_cast<int>(std::floor(engine::Time::deltaTime() * FADE_SLOW_RATE)));
        co_await engine::NextFrame{};
    }
}

// --- reset and review ---------------------------------------------------------------------------

void TownManagerScript::ResetAllPlayerData() {
    SaveLoad<GameManagerSaveLoad>::DeleteAllSaveDataInFolder(SaveLoadFolderNames::TEMP_DATA_FOLDER);
    // The listed files survive the deletion; the hook below can then rewrite records among them.
    SaveLoad<GameManagerSaveLoad>::DeleteAllFilesExceptParams(
        SaveLoadFolderNames::PERSISTENT_DATA_FOLDER,
        {SaveLoadFileNames::ACHIEVEMENT_DATA, SaveLoadFileNames::PLAYER_PROGRESS_DATA,
         SaveLoadFileNames::TUTORIAL_PROGRESS_DATA, SaveLoadFileNames::SETTINGS_SAVE_DATA});
    // This must come after the deletions, or they could remove what it writes, and before the
    // scene change.
    if (rewriteRecordsOnReset) rewriteRecordsOnReset();
    engine::Engine::Current().scenes().LoadScene(SPLASH_SCENE_NAME);
}

void TownManagerScript::DisplayRateAppToPlayer() {
    if (!SettingsManager::Instance()->showRateAppPopUp) return;
    services::StoreReview& review = services::Services::Review();
    // The review takes two steps: a flow is requested and then launched. An error or an empty flow
    // ends it silently, and the outcome of the launch is ignored. The service is captured by
    // reference, so it must outlive the request.
    review.RequestReviewFlow([&review](const std::string& error, std::shared_ptr<services::ReviewFlow> flow) {
        if (!error.empty() || !flow) return;
        review.LaunchReviewFlow(flow, [](const std::string&) {});
    });
}

// --- the in-session record ----------------------------------------------------------------------

void TownManagerScript::Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    LoadGameManagerData(SaveLoad<GameManagerSaveLoad>::Load(folder, file));
}

void TownManagerScript::LoadGameManagerData(const std::optional<GameManagerSaveLoad>& loadedData) {
    // No record: no run under way, and the party's caddies leave when the clubhouse next applies
    // its record.
    const GameManagerSaveLoad record = loadedData.value_or(GameManagerSaveLoad{});
    hasActiveSession = record.hasActiveSession;
}

// The cloud flag is ignored: a cloud save gets the same record as a local one.
void TownManagerScript::Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool) {
    SaveLoad<GameManagerSaveLoad>::Save(SaveGameManager(), folder, file);
}

GameManagerSaveLoad TownManagerScript::SaveGameManager() const {
    return GameManagerSaveLoad{hasActiveSession, AllGameConstants::VERSION_NUMBER};
}

std::optional<ByteBuffer> TownManagerScript::GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames) {
    // The report is built from the state in memory, not from the file that failed to load.
    return SaveLoad<GameManagerSaveLoad>::ConfigureBugReportData(SaveGameManager());
}

void TownManagerScript::PrintCurrentSaveData() { SaveLoad<GameManagerSaveLoad>::PrintEncryptedData(SaveGameManager()); }

void TownManagerScript::LoadInTutorialData(SaveLoadFileNames, const std::string& data) {
    // Tutorial data takes the same path as a normal load, so a missing record also means no
    // session.
    LoadGameManagerData(SaveLoad<GameManagerSaveLoad>::LoadTutorialData(data));
}

}  // namespace game
