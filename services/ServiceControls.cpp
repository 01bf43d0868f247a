#include "services/ServiceControls.h"

#include "services/FrameLoopDispatch.h"

namespace services {

int ServiceControls::Calls(const std::string& op) const {
    auto it = calls_.find(op);
    return it == calls_.end() ? 0 : it->second;
}

int ServiceControls::HeldCount(const std::string& op) const {
    auto it = held_.find(op);
    return it == held_.end() ? 0 : static_cast<int>(it->second.size());
}

int ServiceControls::ReleaseHeld(const std::string& op) {
    auto it = held_.find(op);
    if (it == held_.end()) return 0;
    auto answers = std::move(it->second);
    // The entry goes before the answers are scheduled, so an operation hung again from within an
    // answer starts a new list.
    held_.erase(it);
    std::weak_ptr<int> life = life_;
    for (auto& a : answers)
        RunOnFrameLoop([a, life] {
            if (!life.expired()) a(true);
        });
    return static_cast<int>(answers.size());
}

void ServiceControls::Deliver(const std::string& op, std::function<void(bool ok)> answer) {
    // Counted before the outcome is looked at, so failed and hung calls count too.
    ++calls_[op];
    OperationControl control;
    if (auto it = controls_.find(op); it != controls_.end()) {
        // Copied because erase invalidates the iterator. After Fail("open", true) the first call
        // gets false; the second finds no entry and gets true.
        control = it->second;
        if (control.once) controls_.erase(it);
    }
    if (control.outcome == Outcome::HANG) {
        held_[op].push_back(std::move(answer));
        return;
    }
    bool ok = control.outcome != Outcome::FAIL;
    std::weak_ptr<int> life = life_;
    RunOnFrameLoop(
        [answer = std::move(answer), ok, life] {
            if (!life.expired()) answer(ok);
        },
        control.delaySeconds);
}

}  // namespace services

namespace services {

void ServiceControls::Post(std::function<void()> fn, double delaySeconds) {
    std::weak_ptr<int> life = life_;
    RunOnFrameLoop(
        [fn = std::move(fn), life] {
            if (!life.expired()) fn();
        },
        delaySeconds);
}

}  // namespace services
