#pragma once
// Scenes built by registered builder functions, scene loading (direct and in the background with
// held activation) and templates ("prefabs") instantiated by name.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    bool loaded() const { return loaded_; }

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    friend class SceneManager;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    bool loaded_ = true;
};

/// A scene load in the background. progress rises over frames to 0.9 (loaded, activation held
/// while allowSceneActivation is false), then 1 with isDone once the new scene is active.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return scene_; }
    /// Called once the scene is active.
    std::function<void()> completed;

private:
    friend class SceneManager;
    std::string scene_;
    float progress_ = 0.0f;
    bool done_ = false;
    uint64_t startFrame_ = 0;
    int framesLoading_ = 0;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void Register(const std::string& name, SceneBuilder builder);
    bool Has(const std::string& name) const { return builders_.count(name) != 0; }
    std::vector<std::string> Names() const;

    /// Replaces the loaded scene at the end of the current frame. Unknown names are an error in
    /// the log and change nothing.
    void LoadScene(const std::string& name);
    /// Loads in the background; the new scene never appears in the frame the load began.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    /// Builds and activates a scene at once (start-up and tests; not from inside callbacks).
    void LoadSceneNow(const std::string& name);

    Scene* activeScene() const { return active_.get(); }
    /// The loaded scene's name, "" before any.
    std::string activeSceneName() const { return active_ ? active_->name() : std::string(); }
    /// Frames a background load takes to reach 0.9.
    int backgroundLoadFrames = 3;

    /// Calls fn for every root of the loaded scene, then of the survive-scene-change scene.
    void ForEachRoot(const std::function<void(GameObject*)>& fn) const;

    /// Frame-loop hook: advances background loads and performs a requested change.
    void EndOfFrame();
    /// The scene currently being built, if any (new objects go there).
    Scene* building() const { return building_; }

private:
    friend class Engine;
    void Activate(const std::string& name);
    Engine& engine_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> active_;
    Scene* building_ = nullptr;
    std::string pendingDirect_;
    std::vector<std::shared_ptr<AsyncOperation>> pendingAsync_;
};

/// Templates: builder functions registered by name that make an object tree under a parent.
/// Awake/OnEnable of the new tree run (in execution order) before Instantiate returns; Start waits
/// for the next frame.
class Templates {
public:
    using Builder = std::function<GameObject*(GameObject* parent)>;
    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    /// Null (with an error in the log naming the template) when unknown.
    static GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);
    static GameObject* Instantiate(const std::string& name, Vector3 position, Quaternion rotation,
                                   GameObject* parent = nullptr);
    static void Clear();
};

/// Runs `build` as one creation: objects made inside get their Awake/OnEnable after it returns.
GameObject* BuildObject(const std::function<GameObject*()>& build);

}  // namespace engine
