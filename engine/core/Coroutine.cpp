/*
 * Runs coroutine sequences on behalf of components. StartCoroutine takes the frame out of a
 * Routine, ties it to a shared CoroutineState and resumes it at once. Each co_await goes through
 * an await_transform overload, which notes in that state what the sequence waits for;
 * ResumeCoroutines, called with a phase, compares the notes with the engine's clock and hands the
 * due sequences to Resume. Finished states stay in coroutines_ until a ResumeCoroutines pass
 * erases them.
 */
#include "engine/core/Coroutine.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

using Awaiter = Routine::promise_type::Awaiter;

namespace {
TimeState& Clock() { return Engine::Current().time(); }
// True while an end-of-frame pass resumes sequences, so that a WaitForEndOfFrame begun there is
// put off to the next frame.
bool gInEndOfFrame = false;
}  // namespace

// Frees the frame held so far before taking the other's; without the self check it would destroy
// the frame it is about to keep.
Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

// Frees the frame of a routine that was never started; after release() the handle is empty and the
// scheduler owns the frame.
Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Awaiter Routine::promise_type::await_transform(NextFrame) {
    state->wait = WaitKind::Frame;
    // The scheduler asks for sinceFrame < frameCount, so the sequence cannot resume in the frame
    // in which it began to wait.
    state->sinceFrame = Clock().frameCount;
    return {};
}
Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    state->wait = WaitKind::EndOfFrame;
    // A wait begun during frame 10 stores 10 and ends in that frame's end pass; one begun inside
    // that pass stores 11.
    state->until = static_cast<double>(Clock().frameCount + (gInEndOfFrame ? 1 : 0));
    return {};
}
Awaiter Routine::promise_type::await_transform(WaitForFixedUpdate) {
    state->wait = WaitKind::FixedUpdate;
    state->sinceStep = Clock().fixedStepCount;
    return {};
}
Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    state->wait = WaitKind::Seconds;
    state->sinceFrame = Clock().frameCount;
    // At game time 2.0 a wait of 0.5 is due from 2.5 on; sinceFrame makes even a wait of 0 last
    // until a later frame.
    state->until = Clock().time + w.seconds;
    return {};
}
Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    state->wait = WaitKind::Realtime;
    state->sinceFrame = Clock().frameCount;
    state->until = Clock().realtimeSinceStartup + w.seconds;
    return {};
}
Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    state->wait = WaitKind::Until;
    state->sinceFrame = Clock().frameCount;
    state->condition = std::move(w.predicate);
    return {};
}
Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    state->wait = WaitKind::Until;
    state->sinceFrame = Clock().frameCount;
    // Stored as the opposite condition, so the scheduler needs only the Until case.
    state->condition = [p = std::move(w.predicate)] { return !p(); };
    return {};
}
Awaiter Routine::promise_type::await_transform(Routine child) {
    Component* owner = state->owner.get();
    // Runs the child up to its first wait right here. A child that has already ended, or could not
    // start, leaves nothing to wait for.
    CoroutineHandle h = owner ? Engine::Current().StartCoroutine(owner, std::move(child)) : CoroutineHandle();
    if (!h.running()) {
        Awaiter a;
        // A ready awaiter lets co_await carry on without suspending, so no wait is recorded.
        a.ready = true;
        return a;
    }
    state->wait = WaitKind::Child;
    state->child = h.state();
    state->ownsChild = true;
    return {};
}
Awaiter Routine::promise_type::await_transform(CoroutineHandle other) {
    if (!other.running()) {
        Awaiter a;
        a.ready = true;
        return a;
    }
    state->wait = WaitKind::Child;
    state->child = other.state();
    state->ownsChild = false;
    return {};
}

bool CoroutineHandle::running() const { return state_ && !state_->finished; }
void CoroutineHandle::Stop() {
    if (state_ && Engine::HasCurrent()) Engine::Current().StopCoroutine(state_);
}

// --- the scheduler, part of the engine -------------------------------------------------------

CoroutineHandle Engine::StartCoroutine(Component* owner, Routine routine) {
    // On refusal the routine parameter is destroyed with its frame, and none of its body runs.
    if (!owner || !owner->alive() || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
        Debug::LogWarning("Coroutine couldn't be started because the game object '" +
                          (owner && owner->gameObject() ? owner->gameObject()->name() : std::string("?")) +
                          "' is inactive!");
        return {};
    }
    auto h = routine.release();
    if (!h) return {};
    auto s = std::make_shared<CoroutineState>();
    s->handle = h;
    s->owner = Ref<Component>(owner);
    // Must be set before the first resume, because await_transform writes through this pointer.
    h.promise().state = s.get();
    // Listed before it runs, so StopCoroutinesOf can find it during its first stretch and a nested
    // child lands behind its parent.
    coroutines_.push_back(s);
    Resume(s);
    return CoroutineHandle(s);
}

// Runs one sequence to its next suspension, then learns from the promise how that went. A missing
// owner or a pending stop ends the sequence instead.
void Engine::Resume(const std::shared_ptr<CoroutineState>& s) {
    if (s->finished || !s->handle) return;
    Component* owner = s->owner.get();
    if (!owner || s->stopRequested) {
        StopCoroutine(s);
        return;
    }
    // The old wait is cleared before resuming, not after, since the body records its next wait in
    // these same fields.
    s->wait = WaitKind::None;
    s->child.reset();
    s->ownsChild = false;
    s->condition = nullptr;
    s->running = true;
    s->handle.resume();
    s->running = false;
    // The body suspends at its end instead of freeing itself, so the promise can still be read
    // here and the frame must be destroyed by hand below.
    auto& promise = s->handle.promise();
    if (promise.exception) {
        auto e = promise.exception;
        promise.exception = nullptr;
        LogEscaped("Coroutine", s->owner.get(), e);
        s->stopRequested = true;
    }
    if (s->handle.done() || s->stopRequested) {
        s->handle.destroy();
        s->handle = {};
        s->finished = true;
    }
}

// Ends a sequence at its current wait: first the child it owns, then its own frame, which runs the
// destructors of its locals. A frame inside resume() must not be destroyed, so that case leaves a
// request for Resume to carry out.
void Engine::StopCoroutine(const std::shared_ptr<CoroutineState>& s) {
    if (!s || s->finished) return;
    if (s->child && s->ownsChild) StopCoroutine(s->child);
    if (s->running) {
        s->stopRequested = true;  // destroyed once it suspends
        return;
    }
    if (s->handle) s->handle.destroy();
    s->handle = {};
    s->finished = true;
}

void Engine::StopCoroutinesOf(const Component* owner) {
    for (size_t i = 0; i < coroutines_.size(); ++i) {
        auto s = coroutines_[i];
        if (!s->finished && s->owner.raw() == owner) StopCoroutine(s);
    }
}

// Finished entries can linger until a later pass, so the list's size would count too many.
size_t Engine::runningCoroutines() const {
    size_t n = 0;
    for (auto& s : coroutines_) n += s->finished ? 0 : 1;
    return n;
}

void Engine::ResumeCoroutines(WaitKind phase) {
    // Most frames of a waiting sequence resume nothing: only copy the list when one may be due
    // (a condition is only asked in the pass itself).
    const bool frameDue = phase == WaitKind::Frame;
    bool anyFinished = false;
    const bool mayBeDue = std::any_of(coroutines_.begin(), coroutines_.end(), [&](const std::shared_ptr<CoroutineState>& s) {
        anyFinished = anyFinished || s->finished;
        if (s->finished || s->running) return false;
        // An entry whose owner is gone has to reach the pass below, which stops it.
        if (!s->owner) return true;
        switch (s->wait) {
            case WaitKind::Frame: return frameDue && s->sinceFrame < time_.frameCount;
            case WaitKind::Seconds: return frameDue && s->sinceFrame < time_.frameCount && time_.time >= s->until;
            case WaitKind::Realtime: return frameDue && s->sinceFrame < time_.frameCount && time_.realtimeSinceStartup >= s->until;
            case WaitKind::Until: return frameDue && s->sinceFrame < time_.frameCount;
            // Not tied to a phase. A nested child is listed behind its parent, so a parent whose
            // child ends in this pass was already visited and resumes in a later one.
            case WaitKind::Child: return !s->child || s->child->finished;
            case WaitKind::EndOfFrame: return phase == WaitKind::EndOfFrame && static_cast<double>(time_.frameCount) >= s->until;
            case WaitKind::FixedUpdate: return phase == WaitKind::FixedUpdate && s->sinceStep < time_.fixedStepCount;
            case WaitKind::None: return false;
        }
        return false;
    });
    if (!mayBeDue) {
        // The scan stopped at nothing, so it saw every finished one.
        if (anyFinished) std::erase_if(coroutines_, [](auto& s) { return s->finished; });
        return;
    }
    gInEndOfFrame = phase == WaitKind::EndOfFrame;
    // Resumed sequences may start others and grow coroutines_, which would invalidate a loop over
    // it; the new ones are left for a later pass.
    auto snapshot = coroutines_;
    for (auto& s : snapshot) {
        // An entry visited earlier in this pass may have stopped this one, so the scan's answer is
        // not enough.
        if (s->finished || s->running) continue;
        if (!s->owner) {
            StopCoroutine(s);
            continue;
        }
        bool due = false;
        switch (s->wait) {
            case WaitKind::Frame: due = phase == WaitKind::Frame && s->sinceFrame < time_.frameCount; break;
            case WaitKind::Seconds:
                due = phase == WaitKind::Frame && s->sinceFrame < time_.frameCount && time_.time >= s->until;
                break;
            case WaitKind::Realtime:
                due = phase == WaitKind::Frame && s->sinceFrame < time_.frameCount &&
                      time_.realtimeSinceStartup >= s->until;
                break;
            case WaitKind::Until:
                if (phase == WaitKind::Frame && s->sinceFrame < time_.frameCount) {
                    try {
                        due = s->condition && s->condition();
                    } catch (...) {
                        // After a throw due is still false, so the sequence is ended and not
                        // resumed.
                        LogEscaped("Coroutine condition", s->owner.get(), std::current_exception());
                        StopCoroutine(s);
                    }
                }
                break;
            case WaitKind::Child: due = !s->child || s->child->finished; break;
            case WaitKind::EndOfFrame:
                due = phase == WaitKind::EndOfFrame && static_cast<double>(time_.frameCount) >= s->until;
                break;
            case WaitKind::FixedUpdate: due = phase == WaitKind::FixedUpdate && s->sinceStep < time_.fixedStepCount; break;
            case WaitKind::None: break;
        }
        // The condition may itself have stopped the sequence, hence the second look at finished.
        if (due && !s->finished) Resume(s);
    }
    gInEndOfFrame = false;
    std::erase_if(coroutines_, [](auto& s) { return s->finished; });
}

}  // namespace engine
