#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   engine::Routine Blink() {
//       while (true) {
//           co_await engine::WaitForSeconds{0.5f};   // game seconds (scaled)
//           ...
//       }
//   }
//   handle = StartCoroutine(Blink());
//
// A sequence runs synchronously up to its first wait. Waits resume on the frame loop: next frame
// (after the updates), game seconds, real seconds, the end of the frame, after the next physics
// step, until a condition holds, or until another sequence (co_await a Routine or a handle) ends.
// Sequences end for good when their owner's object is deactivated or destroyed. An exception that
// leaves a sequence is logged as an exception and ends only that sequence.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/Object.h"

namespace engine {

struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

struct CoroutineState;

/// Handle to a started sequence; empty when nothing was started. Stopping a finished one does nothing.
class CoroutineHandle {
public:
    CoroutineHandle() = default;
    explicit CoroutineHandle(std::shared_ptr<CoroutineState> s) : state_(std::move(s)) {}
    bool valid() const { return state_ != nullptr; }
    bool running() const;
    explicit operator bool() const { return running(); }
    void Stop();
    const std::shared_ptr<CoroutineState>& state() const { return state_; }
    bool operator==(const CoroutineHandle& o) const { return state_ == o.state_; }

private:
    std::shared_ptr<CoroutineState> state_;
};

enum class WaitKind { None, Frame, EndOfFrame, FixedUpdate, Seconds, Realtime, Until, Child };

class Routine {
public:
    struct promise_type {
        CoroutineState* state = nullptr;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        struct Awaiter {
            bool ready = false;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(WaitForEndOfFrame);
        Awaiter await_transform(WaitForFixedUpdate);
        Awaiter await_transform(WaitForSeconds w);
        Awaiter await_transform(WaitForSecondsRealtime w);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitWhile w);
        /// Starts the nested sequence on the same owner now and waits for it to end.
        Awaiter await_transform(Routine child);
        Awaiter await_transform(CoroutineHandle other);
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();
    std::coroutine_handle<promise_type> release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }

private:
    std::coroutine_handle<promise_type> handle_;
};

/// Book-keeping of one running sequence; owned by the engine's scheduler.
struct CoroutineState {
    std::coroutine_handle<Routine::promise_type> handle;
    Ref<Component> owner;
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    uint64_t sinceFrame = 0;
    uint64_t sinceStep = 0;
    std::function<bool()> condition;
    std::shared_ptr<CoroutineState> child;
    bool ownsChild = false;  // a nested routine ends with this one; an awaited handle does not
    bool finished = false;
    bool stopRequested = false;
    bool running = false;  // inside resume() right now
};

}  // namespace engine
