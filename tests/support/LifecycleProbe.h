#pragma once
// A component that writes every lifecycle call it gets into a shared journal as "<id>.<Callback>",
// so tests can check the order of calls across objects.
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace testing_support {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class LifecycleProbe : public engine::Component {
public:
    explicit LifecycleProbe(std::string id = "probe", int executionOrder = 0) : id_(std::move(id)), order_(executionOrder) {}
    int ExecutionOrder() const override { return order_; }
    const std::string& id() const { return id_; }
    /// Also journal the per-frame calls (off by default to keep journals short).
    bool journalFrames = false;
    int updates = 0;
    int fixedUpdates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        if (journalFrames) Note("Update");
    }
    void LateUpdate() override {
        if (journalFrames) Note("LateUpdate");
    }
    void FixedUpdate() override {
        ++fixedUpdates;
        if (journalFrames) Note("FixedUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) { Journal().push_back(id_ + "." + what); }
    std::string id_;
    int order_;
};

}  // namespace testing_support
