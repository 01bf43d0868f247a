/*
 * Keeps posted functions in a locked list and runs those that are due when the engine begins a
 * frame. BeginFrame drains by unscaled time, and RunOnFrameLoop turns a delay into a due time with
 * the same clock, so the two must stay on one clock.
 */
#include "services/FrameLoopDispatch.h"

#include <exception>

#include "engine/core/Log.h"

namespace services {

void FrameLoopInbox::Post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    // A due time of 0 has already passed at the next drain.
    items_.push_back({0.0, std::move(fn)});
}

void FrameLoopInbox::PostAt(double at, std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    items_.push_back({at, std::move(fn)});
}

size_t FrameLoopInbox::pending() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

void FrameLoopInbox::Drain(double now) {
    // Due entries are moved out under the lock and run after it is released, so a callback may
    // post again without deadlock. With `now` at 3, entries for 0, 5 and 2 split into 0 and 2, run
    // in posting order, and 5, kept for later.
    std::vector<Item> due;
    {
        std::lock_guard lock(mutex_);
        std::vector<Item> later;
        for (auto& item : items_) (item.at <= now ? due : later).push_back(std::move(item));
        items_ = std::move(later);
    }
    for (auto& item : due) {
        // A failing callback must not take the other results of this frame with it.
        try {
            item.fn();
        } catch (const std::exception& e) {
            engine::Debug::LogException(e, "service callback");
        } catch (...) {
            engine::Debug::LogException("unknown", "service callback threw", engine::Debug::StackTrace());
        }
    }
}

FrameLoopDispatch::FrameLoopDispatch() : inbox_(std::make_shared<FrameLoopInbox>()) {}

void FrameLoopDispatch::BeginFrame() { inbox_->Drain(engine::Engine::Current().time().unscaledTime); }

std::shared_ptr<FrameLoopInbox> CurrentInbox() {
    return engine::Engine::Current().GetOrAddModule<FrameLoopDispatch>().inbox();
}

void RunOnFrameLoop(std::function<void()> fn, double delaySeconds) {
    auto& eng = engine::Engine::Current();
    auto inbox = eng.GetOrAddModule<FrameLoopDispatch>().inbox();
    if (delaySeconds <= 0.0)
        inbox->Post(std::move(fn));
    else
        inbox->PostAt(eng.time().unscaledTime + delaySeconds, std::move(fn));
}

}  // namespace services
