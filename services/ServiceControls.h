#pragma once
// What a test (or a developer) can do to any stand-in operation: make it fail, hang (withhold its
// answer until released), answer late, and count its calls. Operations are named by the stand-in
// ("open", "read", "signIn", ...). Answers always arrive on the frame loop.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace services {

enum class Outcome { NORMAL, FAIL, HANG };

struct OperationControl {
    Outcome outcome = Outcome::NORMAL;
    /// Unscaled seconds before the answer arrives (0: the next frame).
    double delaySeconds = 0.0;
    /// Only the next call takes `outcome`; later calls are normal again.
    bool once = false;
};

class ServiceControls {
public:
    void Set(const std::string& op, OperationControl control) { controls_[op] = control; }
    void Fail(const std::string& op, bool once = false) { controls_[op] = {Outcome::FAIL, 0.0, once}; }
    void Hang(const std::string& op) { controls_[op] = {Outcome::HANG, 0.0, false}; }
    void Delay(const std::string& op, double seconds) { controls_[op] = {Outcome::NORMAL, seconds, false}; }
    void Reset(const std::string& op) { controls_.erase(op); }
    void ResetAll() { controls_.clear(); }

    int Calls(const std::string& op) const;
    /// Withheld answers of `op`, now delivered as they would have been (on the frame loop).
    int ReleaseHeld(const std::string& op);
    int HeldCount(const std::string& op) const;

    /// Counts the call and schedules `answer(ok)` on the frame loop as the control says; `ok` is
    /// false for a forced failure. A hung answer waits for ReleaseHeld (then ok = true).
    void Deliver(const std::string& op, std::function<void(bool ok)> answer);
    /// Runs `fn` on the frame loop after `delaySeconds`, uncounted; dropped if the stand-in is gone.
    void Post(std::function<void()> fn, double delaySeconds = 0.0);

private:
    std::map<std::string, OperationControl> controls_;
    std::map<std::string, int> calls_;
    std::map<std::string, std::vector<std::function<void(bool)>>> held_;
    // Answers still on their way when the stand-in is destroyed are dropped, not run.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace services
