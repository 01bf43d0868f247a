/*
 * Simulates rewarded adverts: Initialize, Load and Show lead to a timed view, with the listener's
 * notices passed through controls_. Initialisation must have succeeded and the placement be loaded
 * before Show can start a view, and that start uses up the load. A view ends by its countdown, by
 * CloseView or AbortView, or right after its start when SetNextEnd asked for that. viewSerial_
 * changes at the start and end of a view, so a timer or close request meant for an earlier view is
 * ignored.
 */
#include "services/LocalAdverts.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/FrameLoopDispatch.h"

namespace services {

namespace {
double Now() { return engine::Engine::Current().time().unscaledTime; }
}  // namespace

LocalAdverts::LocalAdverts(double advertSeconds) : advertSeconds_(advertSeconds) {}

void LocalAdverts::SetMetaData(const std::string& category, const std::string& key, const std::string& value) {
    metadata_[category + "." + key] = value;
    engine::Debug::Log("Adverts: metadata " + category + "." + key + " = " + value);
}

void LocalAdverts::Initialize(const std::string& gameId, bool testMode, AdvertListener listener) {
    listener_ = std::move(listener);
    gameId_ = gameId;
    testMode_ = testMode;
    engine::Debug::Log("Adverts: initialising for game " + gameId + (testMode ? " (test mode)" : ""));
    controls_.Deliver("initialize", [this](bool ok) {
        if (!ok) {
            if (listener_.initializationFailed) listener_.initializationFailed("INTERNAL_ERROR", "The local advert service failed to start");
            return;
        }
        initialized_ = true;
        if (listener_.initializationComplete) listener_.initializationComplete();
    });
}

void LocalAdverts::Load(const std::string& placement) {
    engine::Debug::Log("Adverts: loading " + placement);
    controls_.Deliver("load", [this, placement](bool ok) {
        // Checked on delivery, not at the call: a Load made before initialisation is over can
        // still succeed if that finishes first.
        if (!initialized_ || !ok) {
            if (listener_.failedToLoad)
                listener_.failedToLoad(placement, initialized_ ? "NO_FILL" : "NOT_INITIALIZED",
                                       initialized_ ? "No advert is available" : "The advert service is not initialised");
            return;
        }
        loaded_[placement] = true;
        if (listener_.loaded) listener_.loaded(placement);
    });
}

void LocalAdverts::Show(const std::string& placement) {
    // The ending and the readiness are fixed at the call. The ending is used up even by a Show
    // that is not ready.
    End end = nextEnd_;
    nextEnd_ = End::NATURAL;
    bool ready = initialized_ && loaded_[placement] && !view_;
    controls_.Post([this, placement, end, ready] {
        if (!ready || end == End::SHOW_FAILURE) {
            std::string error = ready ? "VIDEO_PLAYER_ERROR" : "NOT_READY";
            std::string message = ready ? "The advert could not be played" : "No advert of this placement is loaded";
            engine::Debug::Log("Adverts: show of " + placement + " failed (" + error + ")");
            if (listener_.showFailed) listener_.showFailed(placement, error, message);
            return;
        }
        loaded_[placement] = false;
        view_ = View{placement, advertSeconds_};
        viewEndsAt_ = Now() + advertSeconds_;
        // If this view gets serial 1, its timer holds 1; closing it moves the serial to 2 and the
        // next view gets 3, so the old timer finds no match.
        int serial = ++viewSerial_;
        engine::Debug::Log("Adverts: showing " + placement);
        if (listener_.showStarted) listener_.showStarted(placement);
        if (end == End::SKIPPED) return EndView(ShowCompletionState::SKIPPED);
        if (end == End::UNKNOWN) return EndView(ShowCompletionState::UNKNOWN);
        controls_.Post(
            [this, serial] {
                if (view_ && serial == viewSerial_) EndView(ShowCompletionState::COMPLETED);
            },
            advertSeconds_);
    });
}

std::optional<LocalAdverts::View> LocalAdverts::CurrentView() const {
    if (!view_) return std::nullopt;
    View v = *view_;
    // Clamped because the timer may run a little after the end: with the end at 40, a clock of
    // 12.5 leaves 27.5 and one of 40.1 leaves 0.
    v.secondsLeft = std::max(0.0, viewEndsAt_ - Now());
    return v;
}

void LocalAdverts::CloseView() {
    if (!view_) return;
    int serial = viewSerial_;
    controls_.Post([this, serial] {
        if (view_ && serial == viewSerial_) EndView(ShowCompletionState::SKIPPED);
    });
}

void LocalAdverts::ClickView() {
    if (!view_) return;
    // Copied now, since the view may be gone when the notice runs; the click is reported even
    // then.
    std::string placement = view_->placement;
    controls_.Post([this, placement] {
        if (listener_.showClicked) listener_.showClicked(placement);
    });
}

void LocalAdverts::AbortView() {
    if (!view_) return;
    int serial = viewSerial_;
    controls_.Post([this, serial] {
        if (!view_ || serial != viewSerial_) return;
        std::string placement = view_->placement;
        // This bypasses EndView, so a placement set for the next completion is kept for a later
        // view.
        view_.reset();
        ++viewSerial_;
        engine::Debug::Log("Adverts: view of " + placement + " stopped playing");
        if (listener_.showFailed) listener_.showFailed(placement, "VIDEO_PLAYER_ERROR", "The advert stopped playing");
    });
}

void LocalAdverts::EndView(ShowCompletionState state) {
    // view_ must be set: the argument of value_or is evaluated even when an override exists. The
    // name is copied before the view is cleared, and the view is cleared before the listener runs,
    // so the listener may ask for the next advert.
    std::string placement = completionPlacement_.value_or(view_->placement);
    completionPlacement_.reset();
    view_.reset();
    ++viewSerial_;
    // Indexed by the value of ShowCompletionState, so the order must follow that enum.
    static const char* names[] = {"completed", "skipped", "unknown"};
    engine::Debug::Log("Adverts: view of " + placement + " ended " + names[static_cast<int>(state)]);
    if (listener_.showComplete) listener_.showComplete(placement, state);
}

}  // namespace services
