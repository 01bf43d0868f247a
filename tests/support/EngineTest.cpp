/*
 * Gives a test its own engine, clock, log and data folder. The world's constructor sets the data
 * path and headless mode before the engine is made, then loads an empty scene. Time moves on as
 * the step methods tick the engine, while a log hook collects what it reports.
 */
#include "tests/support/EngineTest.h"

#include <atomic>
#include <random>

namespace testing_support {

LogCapture::LogCapture() {
    engine::Debug::SetEcho(std::getenv("FAIRLUNE_TEST_LOG") != nullptr);
    engine::Debug::SetFilter(engine::LogType::Log);
    hook_ = engine::Debug::AddHook([this](const std::string& m, const std::string& st, engine::LogType t) {
        entries_.push_back({m, st, t});
    });
}

LogCapture::~LogCapture() {
    engine::Debug::RemoveHook(hook_);
    engine::Debug::SetEcho(true);
}

int LogCapture::Count(engine::LogType type, const std::string& text) const {
    int n = 0;
    for (auto& e : entries_)
        if (e.type == type && (text.empty() || e.message.find(text) != std::string::npos)) ++n;
    return n;
}

bool LogCapture::Contains(const std::string& text) const {
    for (auto& e : entries_)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("fairlune-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error code overload keeps a folder that can't be removed from throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

TestWorld::TestWorld() {
    engine::Application::SetPersistentDataPath(data_.path().string());
    engine::Application::SetHeadless(true);
    engine_ = std::make_unique<engine::Engine>();
    engine_->scenes().Register("Test", [](engine::Scene&) {});
    engine_->scenes().LoadSceneNow("Test");
}

// The engine goes while the log hook and the data folder still exist.
TestWorld::~TestWorld() { engine_.reset(); }

void TestWorld::Step(float dt) { engine_->Tick(dt); }
void TestWorld::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine_->Tick(dt);
}
void TestWorld::StepSeconds(float seconds, float dt) {
    // The microsecond absorbs rounding, so a sum of frame times just short of the target costs no
    // extra frame. Zero seconds runs none.
    double end = engine_->time().unscaledTime + seconds - 1e-6;
    while (engine_->time().unscaledTime < end) engine_->Tick(dt);
}
void TestWorld::AddScene(const std::string& name, engine::SceneBuilder builder) {
    engine_->scenes().Register(name, std::move(builder));
}

}  // namespace testing_support
