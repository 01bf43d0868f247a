/*
 * Runs one scene load at a time as a coroutine behind the overlay. Both StartLoad overloads pass
 * through BeginLoad, which claims isLoading and shows the overlay. LoadScene then paces the bar,
 * waits for the engine, releases the activation and holds the overlay briefly; a failed load
 * leaves through EndLoad, which frees the loader for another try.
 */
#include "game/ui/AsyncLoadingScript.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/SceneNames.h"

namespace game {

void AsyncLoadingScript::StartLoad(const std::string& sceneName) {
    if (!BeginLoad()) return;
    StartCoroutine(LoadScene(sceneName, false));
}

void AsyncLoadingScript::StartLoad(int sceneIndex) {
    const auto& names = SceneNames();
    // Checked before BeginLoad, so a bad index never raises the overlay.
    if (sceneIndex < 0 || sceneIndex >= static_cast<int>(names.size())) {
        engine::Debug::LogError("AsyncLoad: no scene with build index " + std::to_string(sceneIndex));
        return;
    }
    if (!BeginLoad()) return;
    StartCoroutine(LoadScene(names[static_cast<size_t>(sceneIndex)], true));
}

// Both refusals come before any change, so a rejected call leaves a running load untouched.
bool AsyncLoadingScript::BeginLoad() {
    if (isLoading) {
        engine::Debug::LogWarning("AsyncLoad: an instance of a load is already in progress");
        return false;
    }
    if (transform()->childCount() == 0) {
        engine::Debug::LogWarning("AsyncLoad: Instance not inited through proper means");
        return false;
    }
    isLoading = true;
    transform()->GetChild(0)->gameObject()->SetActive(true);
    return true;
}

// Without an image fill_ holds the value, so the pacing loop in LoadScene still reaches its end.
float AsyncLoadingScript::Fill() const { return progressBar ? progressBar->fillAmount() : fill_; }

void AsyncLoadingScript::SetFill(float v) {
    fill_ = v;
    if (progressBar) progressBar->SetFillAmount(v);
}

void AsyncLoadingScript::SetPercent(const std::string& text) {
    if (loadingPercentText) loadingPercentText->SetText(text);
}

engine::Routine AsyncLoadingScript::LoadScene(std::string sceneName, bool byIndex) {
    operation_ = engine::Engine::Current().scenes().LoadSceneAsync(sceneName);
    // Holds the new scene back until the bar has been paced and the load is known to be ready.
    operation_->allowSceneActivation = false;
    if (!dots_) dots_ = StartCoroutine(TempDotUpdate());

    while (Fill() < LOADING_BAR_PACED_FILL) {
        // One full bar per second of frame time, so an empty bar takes about 0.95 s here even when
        // the load is quicker.
        SetFill(Fill() + engine::Time::deltaTime());
        if (!byIndex) SetPercent(std::to_string(static_cast<int>(std::floor(Fill() * 100.0f))) + "%");
        co_await engine::WaitForEndOfFrame{};
    }
    while (operation_->progress() < LOADING_READY_PROGRESS && !operation_->isDone()) co_await engine::WaitForEndOfFrame{};
    // Still below the threshold means the wait above ended through isDone, without the scene
    // becoming ready.
    if (operation_->progress() < LOADING_READY_PROGRESS) {
        // The scene could not be loaded (the engine has logged why): give the player the screen back
        // instead of leaving the overlay up for good.
        engine::Debug::LogError("AsyncLoad: loading " + sceneName + " failed");
        EndLoad();
        co_return;
    }
    operation_->allowSceneActivation = true;
    while (operation_->progress() < 1.0f) {
        maxWaitTime += engine::Time::deltaTime();
        co_await engine::WaitForEndOfFrame{};
    }
    SetFill(1.0f);
    if (!byIndex) SetPercent("100%");
    // A maxWaitTime of 0.2 leaves 0.3 s to wait; 0.8 is capped to 0.5 and leaves none, so the wait
    // never turns negative.
    if (maxWaitTime > LOADING_FINAL_HOLD) maxWaitTime = LOADING_FINAL_HOLD;
    co_await engine::WaitForSeconds{LOADING_FINAL_HOLD - maxWaitTime};
    if (byIndex) {
        transform()->GetChild(0)->gameObject()->SetActive(false);
        SetFill(0.0f);
    }
    if (engine::Object::FindObjectsOfType<AsyncLoadingScript>(true).size() > 1) engine::Object::Destroy(gameObject());
    isLoading = false;
}

void AsyncLoadingScript::EndLoad() {
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
    SetFill(0.0f);
    isLoading = false;
}

engine::Routine AsyncLoadingScript::TempDotUpdate() {
    while (true) {
        if (loadingText) loadingText->SetText("Loading" + std::string(static_cast<size_t>(dotCount), '.'));
        co_await engine::WaitForSeconds{LOADING_DOT_INTERVAL};
        // Counts 1, 2, 3 and back to 1, so the text always has a dot.
        dotCount = dotCount >= LOADING_MAX_DOTS ? 1 : dotCount + 1;
    }
}

}  // namespace game
