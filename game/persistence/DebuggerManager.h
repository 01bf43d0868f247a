#pragma once
// The scene's error catcher. It listens to the log: every escaping exception adds an entry to the
// error list; the first one of the scene shows the bouncing error button, opens the fatal-error
// screen and sends one error report with the failing scene, the log text, the stack trace and the
// save files. It is created before the save manager, so a record that fails to load at the
// scene's start is caught too.
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Core.h"
#include "engine/core/Log.h"

namespace engine {
class Text;
}

namespace game {

class SaveLoadManager;
class ErrorReportForm;

class DebuggerManager : public engine::Component {
public:
    static constexpr int EXECUTION_ORDER = -10001;
    int ExecutionOrder() const override { return EXECUTION_ORDER; }

    /// The fatal-error screen opens at the latest this long after the first failure, even when the
    /// report service never finishes configuring; the report follows once it has.
    static constexpr float FATAL_SCREEN_LATEST_SECONDS = 10.0f;

    engine::Ref<SaveLoadManager> saveManager;
    engine::Ref<ErrorReportForm> reportingScript;
    engine::Ref<engine::GameObject> DebugPanel;
    engine::Ref<engine::GameObject> DebugSpawnPoint;
    engine::Ref<engine::GameObject> BlockAllInputPanel;
    /// Makes one message entry under the given parent and returns its label.
    std::function<engine::Text*(engine::GameObject* parent)> DebugErrorMessagePanel;
    engine::Ref<engine::GameObject> DebugErrorButton;
    engine::Ref<engine::GameObject> BouncingError;
    engine::Ref<engine::GameObject> FatalErrorUI;
    float BouncingOffset = 100.0f;
    float BounceSpeed = 20.0f;
    engine::Vector2 StartPosition{0, 0};
    engine::Vector2 EndPosition{0, 0};
    /// The players' chat server, opened from the error screen.
    std::string discordInvite;

    bool bugReported = false;
    bool inited = false;
    engine::CoroutineHandle waitingForDebugScript;

    void HandleException(const std::string& logString, const std::string& stackTrace, engine::LogType type);
    void SpawnNewErrorMessage(const std::string& stackTrace, const std::string& logString);
    void ActivateErrors();
    void ToggleErrorPanel();
    void AddAndroidDebugMessage(const std::string& msg);
    void OpenDiscord();

    int entryCount() const { return entryCount_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Routine MoveButton();
    engine::Routine WaitingForDebugToInit(std::string stackTrace, std::string logString);
    void AddEntry(const std::string& text);

    int logHook_ = -1;
    int entryCount_ = 0;
};

}  // namespace game
