#pragma once
// The engine context: scenes, the frame loop, time, timed sequences, destruction and modules.
//
// Frame order (Tick):
//   1. modules' BeginFrame (input, events from the window)
//   2. pending Start calls, so Start comes before a component's first physics step
//   3. physics steps counted from scaled time: FixedUpdate, modules' PhysicsStep (simulate and
//      contacts), sequences waiting for the physics step
//   4. Start of what the physics steps made, then Update
//   5. sequences waiting a frame, seconds or a condition
//   6. modules' AfterUpdate (tweens, animation)
//   7. LateUpdate
//   8. modules' Render
//   9. sequences waiting for the end of the frame
//  10. pending destroys, then a requested scene change
// Exceptions escaping any callback are logged as exceptions and the loop goes on.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

/// A part of the engine that takes part in the frame (physics, tweens, UI, rendering, audio).
class EngineModule {
public:
    virtual ~EngineModule() = default;
    /// Modules run in ascending order within each phase.
    virtual int Order() const { return 0; }
    virtual void BeginFrame() {}
    virtual void PhysicsStep(float step) {}
    virtual void AfterUpdate() {}
    virtual void Render() {}
    virtual void EndFrame() {}
    /// The loaded scene has been torn down (its objects are dead).
    virtual void SceneUnloaded(const std::string& name) {}
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine of this process; there is at most one at a time.
    static Engine& Current();
    static bool HasCurrent();

    // --- the frame loop ---------------------------------------------------------------------
    /// Runs one frame whose unscaled length is `unscaledDeltaTime` seconds.
    void Tick(float unscaledDeltaTime);
    /// Upper bound of physics steps in one frame, so a long frame cannot spiral.
    int maxStepsPerFrame = 64;
    /// Frame times longer than this are clipped (seconds, unscaled).
    float maximumDeltaTime = 1.0f / 3.0f;

    TimeState& time() { return time_; }

    // --- scenes -------------------------------------------------------------------------------
    SceneManager& scenes() { return *scenes_; }
    /// The scene new objects go into (the one being built, else the loaded one).
    Scene* targetScene();
    Scene* persistentScene() { return persistent_.get(); }
    /// Moves the root of `obj` into the scene that survives scene changes.
    void MoveToPersistent(GameObject* obj);

    // --- modules ------------------------------------------------------------------------------
    template <class T> T* GetModule() {
        auto it = moduleIndex_.find(std::type_index(typeid(T)));
        return it == moduleIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }
    /// The module of type T, made on first use.
    template <class T> T& GetOrAddModule() {
        if (T* m = GetModule<T>()) return *m;
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        AddModule(std::type_index(typeid(T)), std::move(owned));
        return *raw;
    }

    // --- application notices -----------------------------------------------------------------
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    /// Quit notice to active components, then teardown of every scene.
    void SendApplicationQuit();
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    /// Runs `fn` guarded: an escaping exception is logged (with `where`) and swallowed.
    template <class F> void SafeCall(const char* where, const Component* c, F&& fn);

    // --- used by the object model -------------------------------------------------------------
    void RegisterComponent(Component* c);
    void AwakeComponent(Component* c);
    void ActivateSubtree(GameObject* root);
    void DeactivateSubtree(GameObject* root);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void DestroyLater(Object* obj, float delay);
    void DestroyNow(Object* obj);
    bool building() const { return buildDepth_ > 0; }
    /// Brackets object creation whose Awake/OnEnable must wait for the whole tree (scene builds,
    /// template instantiation). The outermost End runs them in execution order.
    void BeginBuild();
    void EndBuild(const std::vector<GameObject*>& roots);
    /// A component was added during a build to an object outside the trees being built; it is
    /// created with them.
    void NoteBuilt(GameObject* go);

    // --- timed sequences ----------------------------------------------------------------------
    CoroutineHandle StartCoroutine(Component* owner, Routine routine);
    void StopCoroutine(const std::shared_ptr<CoroutineState>& s);
    void StopCoroutinesOf(const Component* owner);
    size_t runningCoroutines() const;

    /// Tears down every scene (quit, or the end of a test).
    void UnloadAll();
    /// Frees objects whose destruction has already run.
    void CollectGarbage();

private:
    friend class SceneManager;
    void AddModule(std::type_index type, std::unique_ptr<EngineModule> m);
    void ForEachModule(const std::function<void(EngineModule&)>& fn);
    void RunPhysicsSteps();
    void RunStarts();
    void RunUpdates(void (Component::*fn)(), uint8_t phase, const char* name);
    void ResumeCoroutines(WaitKind phase);
    void Resume(const std::shared_ptr<CoroutineState>& s);
    void ProcessDestroys();
    void Teardown(Scene& scene);
    void CallDestroyCallbacks(GameObject* go);
    void MarkDestroying(GameObject* go);
    void MarkDead(GameObject* go);
    void LogEscaped(const char* where, const Component* c, std::exception_ptr e);
    void Bury(Object* obj);

    static constexpr int kDestroyPasses = 8;
    TimeState time_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::map<std::type_index, EngineModule*> moduleIndex_;

    struct Entry {
        Ref<Component> ref;
        int order;
        uint64_t seq;
        uint8_t phases;  // Component::Phase bits, read without touching the component
    };
    std::vector<Entry> components_;  // sorted by (execution order, creation sequence)
    bool componentsDirty_ = false;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<std::shared_ptr<CoroutineState>> coroutines_;
    struct PendingDestroy {
        Ref<Object> ref;
        double at;
    };
    std::vector<PendingDestroy> pendingDestroy_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<GameObject*> buildRoots_;
    int buildDepth_ = 0;
    uint64_t nextSeq_ = 1;
    bool quitRequested_ = false;
    float physicsAccumulator_ = 0.0f;
};

template <class F> void Engine::SafeCall(const char* where, const Component* c, F&& fn) {
    try {
        fn();
    } catch (...) {
        LogEscaped(where, c, std::current_exception());
    }
}

// Find-by-type over the loaded scenes.
template <class T> std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    Engine::Current().scenes().ForEachRoot([&](GameObject* root) {
        auto found = root->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), found.begin(), found.end());
    });
    return out;
}

template <class T> T* Object::FindObjectOfType(bool includeInactive) {
    T* result = nullptr;
    Engine::Current().scenes().ForEachRoot([&](GameObject* root) {
        if (!result) result = root->GetComponentInChildren<T>(includeInactive);
    });
    return result;
}

}  // namespace engine
