/*
 * Turns logged exceptions into entries of an on-screen list and reports the first of them. The log
 * hook leads through HandleException to SpawnNewErrorMessage, which adds an entry each time, while
 * inited and bugReported let the button and the report coroutine start once. Errors can arrive
 * before Start, so Start and ActivateErrors share the job of launching the bounce.
 */
#include "game/persistence/DebuggerManager.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/persistence/ErrorReportForm.h"
#include "game/persistence/SaveLoadManager.h"

namespace game {

namespace {

engine::RectTransform* RectOf(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}

}  // namespace

void DebuggerManager::OnEnable() {
    logHook_ = engine::Debug::AddHook(
        [this](const std::string& message, const std::string& stack, engine::LogType type) { HandleException(message, stack, type); });
}

// The hook's lambda holds a raw this, so it must be removed before the component goes; -1 marks
// that no hook is held.
void DebuggerManager::OnDisable() {
    if (logHook_ >= 0) engine::Debug::RemoveHook(logHook_);
    logHook_ = -1;
}

void DebuggerManager::Start() {
    if (auto* rect = RectOf(BouncingError.get())) {
        StartPosition = rect->anchoredPosition();
        EndPosition = StartPosition + engine::Vector2{0, BouncingOffset};
    }
    // A failure while the scene was being created started the bounce before the ends were known.
    if (inited) StartCoroutine(MoveButton());
}

// Log text and stack trace change places in the call below; both are strings, so the compiler
// would not notice a mix-up.
void DebuggerManager::HandleException(const std::string& logString, const std::string& stackTrace, engine::LogType type) {
    if (type != engine::LogType::Exception) return;
    SpawnNewErrorMessage(stackTrace, logString);
}

void DebuggerManager::SpawnNewErrorMessage(const std::string& stackTrace, const std::string& logString) {
    if (!inited) {
        inited = true;
        ActivateErrors();
    }
    AddEntry("<color=red>Error: " + logString + "</color> " + stackTrace);
    if (!bugReported && !waitingForDebugScript.running()) {
        bugReported = true;
        waitingForDebugScript = StartCoroutine(WaitingForDebugToInit(stackTrace, logString));
    }
}

// Before Start the bounce ends are not yet measured, so only the button is shown and Start
// launches the coroutine once it sees inited.
void DebuggerManager::ActivateErrors() {
    if (auto* button = DebugErrorButton.get()) button->SetActive(true);
    if (started()) StartCoroutine(MoveButton());
}

// The count rises even when no label can be made, so entryCount() tells of errors the list could
// not show.
void DebuggerManager::AddEntry(const std::string& text) {
    ++entryCount_;
    engine::GameObject* spawn = DebugSpawnPoint.get();
    if (!spawn || !DebugErrorMessagePanel) return;
    engine::Text* label = DebugErrorMessagePanel(spawn);
    if (!label) return;
    label->SetText(text);
    if (auto* rect = RectOf(spawn)) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

engine::Routine DebuggerManager::MoveButton() {
    while (true) {
        if (auto* rect = RectOf(BouncingError.get())) {
            // Maps the sine from -1..1 to 0..1: -1 gives StartPosition, 0 the midpoint (50 units
            // along y for an offset of 100), 1 EndPosition.
            float t = (std::sin(BounceSpeed * engine::Time::time()) + 1.0f) * 0.5f;
            rect->SetAnchoredPosition(StartPosition + (EndPosition - StartPosition) * t);
        }
        co_await engine::NextFrame{};
    }
}

// The texts are taken by value because the coroutine outlives the log callback that supplied them.
engine::Routine DebuggerManager::WaitingForDebugToInit(std::string stackTrace, std::string logString) {
    ErrorReportForm* form = reportingScript.get();
    const float waitEnds = engine::Time::realtimeSinceStartup() + FATAL_SCREEN_LATEST_SECONDS;
    while ((!form || !form->IsConfigured()) && engine::Time::realtimeSinceStartup() < waitEnds) {
        co_await engine::NextFrame{};
        form = reportingScript.get();
    }
    if (auto* fatal = FatalErrorUI.get()) fatal->SetActive(true);
    // This second wait has no time limit, so a late service still gets the report; it ends without
    // one when the form reference is empty.
    while (!form || !form->IsConfigured()) {
        co_await engine::NextFrame{};
        form = reportingScript.get();
        if (!reportingScript) co_return;
    }
    std::vector<ErrorReportingSaveData> attachments;
    if (auto* manager = saveManager.get()) attachments = manager->ReportBuggedSaveData();
    form->SubmitError(attachments, stackTrace, engine::Engine::Current().scenes().activeSceneName() + ": " + logString);
}

void DebuggerManager::ToggleErrorPanel() {
    engine::GameObject* panel = DebugPanel.get();
    if (!panel) return;
    bool show = !panel->activeSelf();
    panel->SetActive(show);
    // Input blocking follows the panel's new state, so closing the panel gives input back.
    if (auto* block = BlockAllInputPanel.get()) block->SetActive(show);
}

void DebuggerManager::AddAndroidDebugMessage(const std::string& msg) { AddEntry("DEBUG: " + msg); }

void DebuggerManager::OpenDiscord() {
    if (!discordInvite.empty()) engine::Application::OpenURL(discordInvite);
}

}  // namespace game
