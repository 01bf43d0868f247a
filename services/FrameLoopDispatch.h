#pragma once
// Hands service results to the game on the frame loop, between frames, never on another thread.
//
// Worker threads post into an inbox they hold by shared pointer; the engine module drains it at the
// start of every frame (before input and physics), in posting order. Posts with a delay are held
// until that many unscaled seconds of engine time have passed. An inbox whose engine is gone keeps
// its entries and nobody runs them, so a late worker can never call into a dead game.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Engine.h"

namespace services {

class FrameLoopInbox {
public:
    /// Safe from any thread; runs on the frame loop at the next drain.
    void Post(std::function<void()> fn);
    /// Main thread only: runs once `at` (engine unscaled seconds) has been reached.
    void PostAt(double at, std::function<void()> fn);
    /// Runs every entry that is due at `now`; entries posted while draining wait for the next drain.
    void Drain(double now);
    size_t pending() const;

private:
    struct Item {
        double at;
        std::function<void()> fn;
    };
    mutable std::mutex mutex_;
    std::vector<Item> items_;
};

class FrameLoopDispatch : public engine::EngineModule {
public:
    FrameLoopDispatch();
    int Order() const override { return -1000; }
    void BeginFrame() override;
    const std::shared_ptr<FrameLoopInbox>& inbox() const { return inbox_; }

private:
    std::shared_ptr<FrameLoopInbox> inbox_;
};

/// The inbox of the current engine (main thread only; made on first use).
std::shared_ptr<FrameLoopInbox> CurrentInbox();
/// Runs `fn` on the frame loop after `delaySeconds` unscaled seconds (0: the next frame). Main thread.
void RunOnFrameLoop(std::function<void()> fn, double delaySeconds = 0.0);

}  // namespace services
