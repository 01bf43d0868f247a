#pragma once
// Test harness: an engine on the null backends, a temporary data folder, a manual clock and the
// log captured. Derive a test fixture from EngineTest, or use TestWorld directly.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace testing_support {

struct LogEntry {
    std::string message;
    std::string stackTrace;
    engine::LogType type;
};

/// Records every log entry while alive; the engine's stderr echo is off meanwhile.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<LogEntry>& entries() const { return entries_; }
    /// Entries of one kind whose message contains `text` (all of that kind for an empty text).
    int Count(engine::LogType type, const std::string& text = "") const;
    bool Contains(const std::string& text) const;
    void Clear() { entries_.clear(); }

private:
    int hook_;
    std::vector<LogEntry> entries_;
};

/// A fresh folder under the system's temporary folder, removed when done.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// An engine with a scene named "Test" loaded and the clock under the test's control.
class TestWorld {
public:
    TestWorld();
    ~TestWorld();
    engine::Engine& engine() { return *engine_; }
    /// One frame of `dt` unscaled seconds.
    void Step(float dt = 1.0f / 60.0f);
    void StepFrames(int frames, float dt = 1.0f / 60.0f);
    /// Frames of `dt` until `seconds` of unscaled time have passed.
    void StepSeconds(float seconds, float dt = 1.0f / 60.0f);
    const std::filesystem::path& dataDir() const { return data_.path(); }
    LogCapture& log() { return log_; }
    /// Registers a scene (the builder runs on load).
    void AddScene(const std::string& name, engine::SceneBuilder builder);

private:
    TempDir data_;
    LogCapture log_;
    std::unique_ptr<engine::Engine> engine_;
};

/// Makes an object named `name` under `parent` (at the scene root when null) with a component T;
/// on an active object its Awake and OnEnable have run when this returns.
template <class T, class... Args>
T* MakeObjectWith(const std::string& name, engine::GameObject* parent = nullptr, Args&&... args) {
    return engine::GameObject::Create(name, parent)->AddComponent<T>(std::forward<Args>(args)...);
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { world_ = std::make_unique<TestWorld>(); }
    void TearDown() override { world_.reset(); }
    TestWorld& world() { return *world_; }
    engine::Engine& engine() { return world_->engine(); }
    void Step(float dt = 1.0f / 60.0f) { world_->Step(dt); }
    void StepFrames(int n, float dt = 1.0f / 60.0f) { world_->StepFrames(n, dt); }
    LogCapture& log() { return world_->log(); }

private:
    std::unique_ptr<TestWorld> world_;
};

}  // namespace testing_support
