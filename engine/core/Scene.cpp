/*
 * Switches between registered scenes and builds objects from named templates. LoadScene and
 * LoadSceneAsync only record a request; EndOfFrame picks one and hands it to Activate, which tears
 * down the old scene, then runs the new scene's builder between BeginBuild and EndBuild.
 * LoadSceneNow goes to Activate directly. Templates keep their own registry and run their builders
 * through BuildObject.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void SceneManager::Register(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

std::vector<std::string> SceneManager::Names() const {
    std::vector<std::string> out;
    for (auto& [n, b] : builders_) out.push_back(n);
    return out;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Debug::LogError("Error: no scene named '" + name + "' is registered");
        return;
    }
    // Holds one name, so a later call in the same frame replaces the earlier one.
    pendingDirect_ = name;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    op->startFrame_ = engine_.time().frameCount;
    if (!Has(name)) {
        Debug::LogError("Error: no scene named '" + name + "' is registered");
        // Already done, so a caller polling the operation does not wait for a load that was never
        // queued.
        op->done_ = true;
        return op;
    }
    pendingAsync_.push_back(op);
    return op;
}

void SceneManager::LoadSceneNow(const std::string& name) {
    if (!Has(name)) {
        Debug::LogError("Error: no scene named '" + name + "' is registered");
        return;
    }
    Activate(name);
}

void SceneManager::ForEachRoot(const std::function<void(GameObject*)>& fn) const {
    auto visit = [&](const Scene* s) {
        if (!s) return;
        // Copy: a callback may add roots.
        std::vector<GameObject*> roots;
        for (auto& r : s->roots_)
            if (r->alive()) roots.push_back(r.get());
        for (auto* r : roots) fn(r);
    };
    visit(active_.get());
    visit(engine_.persistentScene());
}

void SceneManager::Activate(const std::string& name) {
    if (active_) {
        std::string old = active_->name();
        engine_.Teardown(*active_);
        engine_.ForEachModule([&](EngineModule& m) { m.SceneUnloaded(old); });
    }
    auto scene = std::make_unique<Scene>(name);
    Scene* raw = scene.get();
    // Objects made before the old scene went away (none, after teardown) are not carried over.
    active_ = std::move(scene);
    // From here active_ and building_ both point to the new scene, so the builder runs with it
    // already active.
    building_ = raw;
    engine_.BeginBuild();
    try {
        builders_[name](*raw);
    } catch (...) {
        // A throwing builder leaves its partial scene active. EndBuild still runs on the roots
        // made so far, to match BeginBuild, and the exception is logged instead of reaching the
        // caller.
        building_ = nullptr;
        std::vector<GameObject*> roots;
        for (auto& r : raw->roots_) roots.push_back(r.get());
        engine_.EndBuild(roots);
        engine_.LogEscaped("Scene build", nullptr, std::current_exception());
        return;
    }
    building_ = nullptr;
    std::vector<GameObject*> roots;
    for (auto& r : raw->roots_) roots.push_back(r.get());
    engine_.EndBuild(roots);
}

void SceneManager::EndOfFrame() {
    // A direct load wins over background loads requested in the same frame.
    if (!pendingDirect_.empty()) {
        std::string name;
        // Emptied before Activate, so a load requested while the new scene is being built waits
        // for the next EndOfFrame instead of being lost.
        name.swap(pendingDirect_);
        pendingAsync_.clear();
        Activate(name);
        return;
    }
    uint64_t frame = engine_.time().frameCount;
    for (size_t i = 0; i < pendingAsync_.size(); ++i) {
        // This copy of the shared pointer keeps the operation alive once the queue is cleared
        // below.
        auto op = pendingAsync_[i];
        if (op->startFrame_ >= frame) continue;  // never in the frame the load began
        if (op->progress_ < 0.9f) {
            ++op->framesLoading_;
            int frames = std::max(1, backgroundLoadFrames);
            // With backgroundLoadFrames at 2, successive passes give 0.45 and 0.9; the pass after
            // that may activate. Progress stays at 0.9 while allowSceneActivation is false.
            op->progress_ = std::min(0.9f, 0.9f * static_cast<float>(op->framesLoading_) / static_cast<float>(frames));
            continue;
        }
        if (!op->allowSceneActivation) continue;
        pendingAsync_.erase(pendingAsync_.begin() + static_cast<long>(i));
        // Only one scene is loaded at a time: the other background loads are dropped with the old scene.
        pendingAsync_.clear();
        Activate(op->scene_);
        // Set after Activate returns, so completed runs with the new scene already built.
        op->progress_ = 1.0f;
        op->done_ = true;
        if (op->completed) op->completed();
        return;
    }
}

// --- templates ---------------------------------------------------------------------------------

namespace {
// A function-local static is constructed on first use, so templates can be registered during
// static initialisation in any order.
std::map<std::string, Templates::Builder>& Registry() {
    static std::map<std::string, Templates::Builder> r;
    return r;
}
}  // namespace

void Templates::Register(const std::string& name, Builder builder) { Registry()[name] = std::move(builder); }
bool Templates::Has(const std::string& name) { return Registry().count(name) != 0; }
void Templates::Clear() { Registry().clear(); }

GameObject* Templates::Instantiate(const std::string& name, GameObject* parent) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Debug::LogError("Error: no template named '" + name + "'");
        return nullptr;
    }
    // A copy, so a builder that re-registers or clears templates does not destroy the function
    // being run.
    auto builder = it->second;
    return BuildObject([&] { return builder(parent); });
}

GameObject* Templates::Instantiate(const std::string& name, Vector3 position, Quaternion rotation, GameObject* parent) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Debug::LogError("Error: no template named '" + name + "'");
        return nullptr;
    }
    auto builder = it->second;
    return BuildObject([&] {
        GameObject* go = builder(parent);
        // Sets the world pose inside the build callback, so it is in place before BuildObject
        // receives the object. A null from the builder passes through.
        if (go) go->transform()->SetPositionAndRotation(position, rotation);
        return go;
    });
}

}  // namespace engine
