#pragma once
// The loading screen: loads the next scene in the background behind a full-screen overlay with a
// bar paced by frame time, a percentage and an animated "Loading" text, and keeps the overlay up
// at least half a second after the new scene was allowed to appear. Its first child is the
// overlay; a loader without one refuses to load.
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"

namespace game {

/// The bar fills by frame time up to this, then waits for the real load.
inline constexpr float LOADING_BAR_PACED_FILL = 0.95f;
/// The engine's load progress once everything is loaded and only the activation is held.
inline constexpr float LOADING_READY_PROGRESS = 0.9f;
/// The least time the overlay stays after the activation was allowed (seconds).
inline constexpr float LOADING_FINAL_HOLD = 0.5f;
/// Time between two steps of the "Loading" dots (seconds).
inline constexpr float LOADING_DOT_INTERVAL = 0.3f;
inline constexpr int LOADING_MAX_DOTS = 3;

class AsyncLoadingScript : public Singleton<AsyncLoadingScript> {
public:
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::Text> loadingText;
    engine::Ref<engine::Text> loadingPercentText;
    int dotCount = 1;
    float maxWaitTime = 0.0f;
    bool isLoading = false;

    void StartLoad(const std::string& sceneName);
    /// By build index (the order of the game's scene list); no percentage, overlay hidden at the end.
    void StartLoad(int sceneIndex);

    /// The background load in progress, if any.
    const std::shared_ptr<engine::AsyncOperation>& operation() const { return operation_; }

private:
    bool BeginLoad();
    engine::Routine LoadScene(std::string sceneName, bool byIndex);
    engine::Routine TempDotUpdate();
    void SetPercent(const std::string& text);
    float Fill() const;
    void SetFill(float v);
    void EndLoad();

    std::shared_ptr<engine::AsyncOperation> operation_;
    engine::CoroutineHandle dots_;
    float fill_ = 0.0f;  // the bar without an image
};

}  // namespace game
