/*
 * Drives a game world frame by frame: Tick advances the clocks, then runs starts, physics,
 * updates, rendering and destruction over one flat component list and a sorted module list.
 * Components join that list in RegisterComponent, get Awake and OnEnable once their object is
 * active, and wait in pendingStart_ until RunStarts picks them up. Destruction has two stages:
 * callbacks run and life tokens are cleared first, while the memory stays in graveyard_ until
 * CollectGarbage. Callbacks may create, disable or destroy objects, so component loops walk copied
 * Refs or use indices, and test an entry again before calling it.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <typeinfo>

#include "engine/core/Log.h"

namespace engine {

namespace {
Engine* gCurrent = nullptr;

// Parents come before their children in the result. Holding Refs instead of raw pointers lets the
// caller notice objects that a callback destroyed halfway through the walk.
void CollectSubtree(GameObject* go, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(go);
    for (auto& ch : go->children()) CollectSubtree(ch.get(), out);
}
}  // namespace

Engine::Engine() {
    assert(!gCurrent && "one engine at a time");
    // Set before the scenes are made, so code run by their constructors can already reach
    // Current().
    gCurrent = this;
    scenes_ = std::make_unique<SceneManager>(*this);
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
}

// The order matters: UnloadAll needs the modules alive to tell them about the unloaded scene, and
// gCurrent is cleared last so destroy callbacks can still call Current().
Engine::~Engine() {
    UnloadAll();
    modules_.clear();
    moduleIndex_.clear();
    coroutines_.clear();
    graveyard_.clear();
    if (gCurrent == this) gCurrent = nullptr;
}

Engine& Engine::Current() {
    assert(gCurrent && "no engine");
    return *gCurrent;
}
bool Engine::HasCurrent() { return gCurrent != nullptr; }

Scene* Engine::targetScene() {
    if (Scene* b = scenes_->building()) return b;
    if (Scene* a = scenes_->activeScene()) return a;
    // Objects made before any scene is loaded live in an unnamed scene that the first load replaces.
    scenes_->active_ = std::make_unique<Scene>("");
    return scenes_->active_.get();
}

void Engine::MoveToPersistent(GameObject* obj) {
    GameObject* root = obj;
    while (root->parent_) root = root->parent_;
    Scene* from = root->scene_;
    Scene* to = persistent_.get();
    if (!from || from == to) return;
    auto& roots = from->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == root; });
    if (it == roots.end()) return;
    // Ownership moves to the new list before the erase; by then the old slot holds an empty
    // pointer, so erasing it frees nothing.
    to->roots_.push_back(std::move(*it));
    roots.erase(it);
    root->scene_ = to;
}

void Engine::ForEachModule(const std::function<void(EngineModule&)>& fn) {
    // A module may be made while the phase runs (the event system makes the input module on its
    // first frame): walk a copy, and let the new one join from the next phase. The copy sits on
    // the stack for the usual handful of modules: this runs several times a frame.
    constexpr size_t kInline = 16;
    EngineModule* inlineCopy[kInline];
    std::vector<EngineModule*> heapCopy;
    EngineModule** current = inlineCopy;
    const size_t n = modules_.size();
    if (n > kInline) {
        heapCopy.resize(n);
        current = heapCopy.data();
    }
    // Plain pointers are enough for the copy: adding a module may reallocate or re-sort modules_,
    // but that moves the owning pointers and not the modules themselves.
    for (size_t i = 0; i < n; ++i) current[i] = modules_[i].get();
    for (size_t i = 0; i < n; ++i) fn(*current[i]);
}

void Engine::AddModule(std::type_index type, std::unique_ptr<EngineModule> m) {
    moduleIndex_[type] = m.get();
    modules_.push_back(std::move(m));
    // The stable sort keeps modules of equal Order() in the sequence they were added.
    std::stable_sort(modules_.begin(), modules_.end(), [](auto& a, auto& b) { return a->Order() < b->Order(); });
}

void Engine::LogEscaped(const char* where, const Component* c, std::exception_ptr e) {
    std::string context = where;
    if (c && c->gameObject()) context += " on " + c->gameObject()->path();
    try {
        // Rethrowing is the way to get the exception's real type back from the exception_ptr, so
        // the handlers below can tell a standard exception from anything else.
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Debug::LogException(ex, context);
    } catch (...) {
        Debug::LogException("UnknownException", "a non-standard exception escaped", "  at " + context + "\n" + Debug::StackTrace(2));
    }
}

// --- lifecycle ---------------------------------------------------------------------------------

void Engine::RegisterComponent(Component* c) {
    NoteHierarchyChanged();
    c->order_ = nextSeq_++;
    if (dynamic_cast<Transform*>(c)) return;  // transforms take no lifecycle calls
    // The entry starts with order 0 as a placeholder, which AwakeComponent replaces. The phase
    // bits are copied here, so later changes to phases_ do not reach the update loop.
    components_.push_back({Ref<Component>(c), 0, c->order_, c->phases_});
    componentsDirty_ = true;
}

void Engine::AwakeComponent(Component* c) {
    if (!c->alive() || c->awoken_) return;
    if (dynamic_cast<Transform*>(c)) {
        c->awoken_ = true;
        return;
    }
    // Set ahead of the callback, so an Awake that activates its own object cannot run a second
    // time.
    c->awoken_ = true;
    // The execution order is virtual, so it can only be read once the object is fully built.
    for (auto& e : components_)
        if (e.ref.raw() == c) e.order = c->ExecutionOrder();
    componentsDirty_ = true;
    SafeCall("Awake", c, [&] { c->Awake(); });
    // Queued even when Awake threw or switched the component off; RunStarts keeps an inactive one
    // waiting and drops a dead one.
    pendingStart_.emplace_back(c);
    // Awake may have destroyed or disabled the component. Reading it is still possible because a
    // destroyed object keeps its memory until CollectGarbage.
    if (c->alive() && c->enabled_ && c->gameObject() && c->gameObject()->activeInHierarchy()) EnableComponent(c);
}

void Engine::EnableComponent(Component* c) {
    if (!c->alive() || c->enableCalled_ || !c->enabled_) return;
    if (!c->gameObject()->activeInHierarchy()) return;
    // AwakeComponent calls back into this method with awoken_ already set, so the nesting ends
    // there and OnEnable follows Awake.
    if (!c->awoken_) {
        AwakeComponent(c);
        return;
    }
    c->enableCalled_ = true;
    SafeCall("OnEnable", c, [&] { c->OnEnable(); });
}

void Engine::DisableComponent(Component* c) {
    // enableCalled_ pairs the two callbacks: OnDisable runs only after an OnEnable, and at most
    // once for each.
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    SafeCall("OnDisable", c, [&] { c->OnDisable(); });
}

void Engine::ActivateSubtree(GameObject* root) {
    std::vector<Ref<GameObject>> objs;
    CollectSubtree(root, objs);
    // Creation and enable run in execution order across the whole subtree, ties in tree order.
    std::vector<std::pair<int, Ref<Component>>> comps;
    for (auto& r : objs) {
        GameObject* go = r.get();
        if (!go || !go->activeInHierarchy()) continue;
        // The order is read once, before any callback runs. With orders 10, -5 and 10 in tree
        // order, the second component goes first and the two tens keep their places.
        for (auto& c : go->components()) comps.emplace_back(c->ExecutionOrder(), Ref<Component>(c.get()));
    }
    std::stable_sort(comps.begin(), comps.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [order, c] : comps) {
        Component* comp = c.get();
        // An earlier callback in this loop may have destroyed this component or switched its
        // object off.
        if (!comp || !comp->gameObject()->activeInHierarchy()) continue;
        if (!comp->awoken_)
            AwakeComponent(comp);
        else
            EnableComponent(comp);
    }
}

void Engine::DeactivateSubtree(GameObject* root) {
    std::vector<Ref<GameObject>> objs;
    CollectSubtree(root, objs);
    for (auto& r : objs) {
        GameObject* go = r.get();
        if (!go) continue;
        std::vector<Ref<Component>> comps(go->components().begin(), go->components().end());
        for (auto& c : comps) {
            Component* comp = c.get();
            if (!comp) continue;
            // Sequences stop for components that were disabled already too, since this does not
            // depend on enableCalled_.
            StopCoroutinesOf(comp);
            if (!go->activeInHierarchy()) DisableComponent(comp);
        }
    }
}

void Engine::BeginBuild() { ++buildDepth_; }

void Engine::NoteBuilt(GameObject* go) {
    if (building()) buildRoots_.push_back(go);
}

void Engine::EndBuild(const std::vector<GameObject*>& roots) {
    for (auto* r : roots) buildRoots_.push_back(r);
    // Only the outermost build goes on. With two nested builds the inner call lowers the depth
    // from 2 to 1 and just leaves its roots in buildRoots_; the outer call reaches 0 and wakes
    // both trees together.
    if (--buildDepth_ > 0) return;
    std::vector<GameObject*> built;
    // The list is emptied before callbacks run, so a build started inside an Awake collects its
    // own roots and does not touch this walk.
    built.swap(buildRoots_);
    // Every component of the new trees that is active, in execution order, ties in tree order.
    std::vector<Ref<Component>> comps;
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        if (!g->alive() || !g->activeInHierarchy()) return;
        for (auto& c : g->components())
            if (!c->awoken_) comps.emplace_back(c.get());
        for (auto& ch : g->children()) walk(ch.get());
    };
    for (auto* r : built) walk(r);
    std::vector<std::pair<int, Ref<Component>>> sorted;
    for (auto& c : comps) sorted.emplace_back(c->ExecutionOrder(), c);
    std::stable_sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [order, c] : sorted) {
        Component* comp = c.get();
        // The awoken_ test also covers a component gathered twice, as when a nested build's root
        // sits inside the outer tree.
        if (!comp || comp->awoken_ || !comp->gameObject()->activeInHierarchy()) continue;
        AwakeComponent(comp);
    }
}

GameObject* BuildObject(const std::function<GameObject*()>& build) {
    Engine& e = Engine::Current();
    e.BeginBuild();
    GameObject* root = nullptr;
    try {
        root = build();
    } catch (...) {
        // Keeps the depth balanced when the builder throws; otherwise building() would stay true
        // and later objects would never be woken.
        e.EndBuild({});
        throw;
    }
    e.EndBuild(root ? std::vector<GameObject*>{root} : std::vector<GameObject*>{});
    return root;
}

// --- destruction -------------------------------------------------------------------------------

void Engine::DestroyLater(Object* obj, float delay) {
    // Delays count in scaled time, so they stand still while timeScale is 0. A negative delay
    // counts as none.
    double at = time_.time + (delay > 0.0f ? delay : 0.0f);
    for (auto& p : pendingDestroy_)
        if (p.ref.get() == obj) {
            // A repeated request can only bring the destruction forward. At time 10, a delay of 3
            // gives 13; a second request with delay 1 gives 11, and a later one with delay 5
            // leaves it at 11.
            p.at = std::min(p.at, at);
            return;
        }
    // The value -1 marks a request without delay, which ProcessDestroys treats as due whatever the
    // clock says.
    pendingDestroy_.push_back({Ref<Object>(obj), delay > 0.0f ? at : -1.0});
}

// Works in two passes, so the whole subtree has had its sequences stopped and OnDisable called
// before the first OnDestroy runs. Components are listed afresh in the second pass because the
// first may have changed them. One that was never awoken gets no OnDestroy.
void Engine::CallDestroyCallbacks(GameObject* go) {
    std::vector<Ref<GameObject>> objs;
    CollectSubtree(go, objs);
    for (auto& r : objs)
        if (GameObject* g = r.get())
            for (auto& c : std::vector<Ref<Component>>(g->components().begin(), g->components().end()))
                if (Component* comp = c.get()) {
                    StopCoroutinesOf(comp);
                    DisableComponent(comp);
                }
    for (auto& r : objs)
        if (GameObject* g = r.get())
            for (auto& c : std::vector<Ref<Component>>(g->components().begin(), g->components().end()))
                if (Component* comp = c.get(); comp && comp->awoken_) SafeCall("OnDestroy", comp, [&] { comp->OnDestroy(); });
}

// Flags the whole subtree before callbacks run, which makes DestroyNow return at once when a
// callback asks to destroy an object already on its way out.
void Engine::MarkDestroying(GameObject* go) {
    go->destroying_ = true;
    for (auto& c : go->components()) c->destroying_ = true;
    for (auto& ch : go->children()) MarkDestroying(ch.get());
}

void Engine::MarkDead(GameObject* go) {
    NoteHierarchyChanged();
    for (auto& ch : go->children()) MarkDead(ch.get());
    for (auto& c : go->components()) c->lifeToken()->alive = false;
    go->lifeToken()->alive = false;
}

// Ownership lies with the parent's child list, the scene's root list or the object's component
// list, depending on what is buried. An object found in none of them is left where it is.
void Engine::Bury(Object* obj) {
    NoteHierarchyChanged();
    // Detach the owning pointer now; memory is freed at the end of the frame so a callback that
    // destroyed its own object can still return safely.
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        std::vector<std::unique_ptr<GameObject>>* list = nullptr;
        if (go->parent_)
            list = &go->parent_->children_;
        else if (go->scene_)
            list = &go->scene_->roots_;
        if (!list) return;
        auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == go; });
        if (it != list->end()) {
            graveyard_.push_back(std::move(*it));
            list->erase(it);
        }
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        auto& list = c->gameObject_->components_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
        if (it != list.end()) {
            graveyard_.push_back(std::move(*it));
            list.erase(it);
        }
    }
}

void Engine::DestroyNow(Object* obj) {
    if (!obj || !obj->alive() || obj->destroying_) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        MarkDestroying(go);
        CallDestroyCallbacks(go);
        // A callback may have destroyed a parent, which already marked this object dead and buried
        // the tree that holds it.
        if (!go->alive()) return;
        MarkDead(go);
        Bury(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("Error: a transform cannot be destroyed on its own; destroy the object");
            return;
        }
        c->destroying_ = true;
        StopCoroutinesOf(c);
        DisableComponent(c);
        if (c->awoken_) SafeCall("OnDestroy", c, [&] { c->OnDestroy(); });
        // Cleared after OnDestroy, so the component still counts as alive inside its own last
        // callback.
        c->lifeToken()->alive = false;
        Bury(c);
    }
    componentsDirty_ = true;
}

void Engine::ProcessDestroys() {
    // Destroys requested by OnDestroy callbacks run in the same frame; the bound stops a pair of
    // objects that keep destroying each other's replacements.
    for (int pass = 0; pass < kDestroyPasses && !pendingDestroy_.empty(); ++pass) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& p : pendingDestroy_) {
            if (!p.ref) continue;
            (p.at < 0.0 || p.at <= time_.time ? due : later).push_back(p);
        }
        // Swapped before the destroys run, so requests made by OnDestroy land in the live queue
        // and the next pass sees them. Whatever remains after the last pass waits for the next
        // frame.
        pendingDestroy_.swap(later);
        if (due.empty()) return;
        for (auto& p : due)
            if (Object* o = p.ref.get()) DestroyNow(o);
    }
}

void Engine::CollectGarbage() {
    // Freeing may run destructors that touch nothing of the engine; still move out first.
    auto dead = std::move(graveyard_);
    graveyard_.clear();
    dead.clear();
    // Entries die only where the list is marked dirty; the next update pass sorts it anyway.
    if (componentsDirty_) std::erase_if(components_, [](const Entry& e) { return !e.ref; });
    if (!pendingStart_.empty()) std::erase_if(pendingStart_, [](const Ref<Component>& r) { return !r; });
}

void Engine::Teardown(Scene& scene) {
    scene.loaded_ = false;
    std::vector<Ref<GameObject>> roots;
    // Callbacks can add or remove roots, so they run over a copy of the list.
    for (auto& r : scene.roots_) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (GameObject* go = r.get()) CallDestroyCallbacks(go);
    for (auto& r : scene.roots_) {
        MarkDead(r.get());
        r->scene_ = nullptr;  // the scene may be gone before the memory is freed
    }
    // The dead trees are handed over whole: a root owns its children, so burying the roots keeps
    // the entire hierarchy in memory until CollectGarbage.
    for (auto& r : scene.roots_) graveyard_.push_back(std::move(r));
    scene.roots_.clear();
    componentsDirty_ = true;
}

void Engine::UnloadAll() {
    if (scenes_ && scenes_->active_) {
        // The name is copied first, so the notice to the modules does not depend on the scene
        // after its teardown.
        std::string name = scenes_->active_->name();
        Teardown(*scenes_->active_);
        ForEachModule([&](EngineModule& m) { m.SceneUnloaded(name); });
    }
    if (persistent_) Teardown(*persistent_);
    for (auto& s : coroutines_)
        if (s->handle && !s->running) {
            s->handle.destroy();
            s->handle = {};
            s->finished = true;
        }
    std::erase_if(coroutines_, [](auto& s) { return !s->handle; });
    CollectGarbage();
}

// --- application notices -------------------------------------------------------------------------

namespace {
// Gathers the components first and calls them afterwards, so a callback can change the tree
// without upsetting the walk. An inactive object hides its whole subtree.
template <class F> void ForEachActive(Engine& e, F&& fn) {
    std::vector<Ref<Component>> all;
    e.scenes().ForEachRoot([&](GameObject* root) {
        std::function<void(GameObject*)> walk = [&](GameObject* g) {
            if (!g->activeInHierarchy()) return;
            for (auto& c : g->components())
                if (c->awoken() && c->enabled()) all.emplace_back(c.get());
            for (auto& ch : g->children()) walk(ch.get());
        };
        walk(root);
    });
    for (auto& r : all)
        if (Component* c = r.get()) fn(c);
}
}  // namespace

void Engine::SendApplicationPause(bool paused) {
    ForEachActive(*this, [&](Component* c) { SafeCall("OnApplicationPause", c, [&] { c->OnApplicationPause(paused); }); });
}
void Engine::SendApplicationFocus(bool focused) {
    ForEachActive(*this, [&](Component* c) { SafeCall("OnApplicationFocus", c, [&] { c->OnApplicationFocus(focused); }); });
}
void Engine::SendApplicationQuit() {
    ForEachActive(*this, [&](Component* c) { SafeCall("OnApplicationQuit", c, [&] { c->OnApplicationQuit(); }); });
    // Comes after the quit notices, so those callbacks still find their scenes intact.
    UnloadAll();
}

// --- the frame -----------------------------------------------------------------------------------

void Engine::RunStarts() {
    if (pendingStart_.empty()) return;
    std::vector<Ref<Component>> ready, wait;
    for (auto& r : pendingStart_) {
        Component* c = r.get();
        if (!c || c->started_) continue;
        (c->isActiveAndEnabled() ? ready : wait).push_back(r);
    }
    // Only the waiting ones stay queued before the Start calls begin. A component awoken by one of
    // these calls is appended to the queue and starts in the next RunStarts.
    pendingStart_.swap(wait);
    std::stable_sort(ready.begin(), ready.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        return a->ExecutionOrder() < b->ExecutionOrder();
    });
    for (auto& r : ready) {
        Component* c = r.get();
        if (!c || c->started_ || !c->isActiveAndEnabled()) {
            // Switched off by another component's Start after it was judged ready, so it goes back
            // to wait for its turn.
            if (c && !c->started_) pendingStart_.push_back(r);
            continue;
        }
        c->started_ = true;
        SafeCall("Start", c, [&] { c->Start(); });
    }
}

void Engine::RunUpdates(void (Component::*fn)(), uint8_t phase, const char* name) {
    if (componentsDirty_) {
        std::erase_if(components_, [](const Entry& e) { return !e.ref; });
        std::stable_sort(components_.begin(), components_.end(), [](const Entry& a, const Entry& b) {
            return a.order != b.order ? a.order < b.order : a.seq < b.seq;
        });
        componentsDirty_ = false;
    }
    size_t n = components_.size();  // components added during this pass wait for the next one
    // Uses an index because a callback that creates a component can reallocate the list. The
    // second bound covers a callback that shrinks it, for instance through CollectGarbage.
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        if (!(components_[i].phases & phase)) continue;
        Component* c = components_[i].ref.get();
        // Updates require a finished Start and a delivered OnEnable, so a component never sees
        // Update before either of them.
        if (!c || !c->started_ || !c->enableCalled_ || !c->isActiveAndEnabled()) continue;
        SafeCall(name, c, [&] { (c->*fn)(); });
    }
}

void Engine::RunPhysicsSteps() {
    physicsAccumulator_ += time_.deltaTime;
    int steps = 0;
    // Unused time carries over to the next frame. With a step of 0.02 and an empty accumulator, a
    // frame of 0.05 runs two steps and keeps 0.01.
    while (physicsAccumulator_ >= time_.fixedDeltaTime && steps < maxStepsPerFrame) {
        float h = time_.fixedDeltaTime;  // a step changed inside a callback applies from the next step
        physicsAccumulator_ -= h;
        ++steps;
        time_.inFixedTimeStep = true;
        time_.currentStep = h;
        time_.fixedTime += h;
        ++time_.fixedStepCount;
        RunUpdates(&Component::FixedUpdate, Component::FIXED_UPDATE, "FixedUpdate");
        ForEachModule([&](EngineModule& m) { m.PhysicsStep(h); });
        // Cleared before the sequences resume, so they already read the state as being outside the
        // step.
        time_.inFixedTimeStep = false;
        ResumeCoroutines(WaitKind::FixedUpdate);
    }
    // At the step limit a remaining backlog of more than one step is dropped instead of carried
    // over. A frame of 1/3 second at timeScale 5 adds about 1.67; 64 steps of 0.02 use 1.28, and
    // the other 0.39 is discarded.
    if (steps == maxStepsPerFrame && physicsAccumulator_ > time_.fixedDeltaTime) physicsAccumulator_ = 0.0f;
    // The physics clock never runs ahead of the frame clock.
    time_.fixedTime = std::min(time_.fixedTime, time_.time);
}

void Engine::Tick(float unscaled) {
    if (unscaled < 0.0f) unscaled = 0.0f;
    // Only realtimeSinceStartup gets the unclipped length. For a 2 second hitch with a limit of
    // 1/3 and timeScale 0.5, unscaledTime grows by 0.33, time by 0.17 and realtimeSinceStartup by
    // 2.
    float clipped = std::min(unscaled, maximumDeltaTime);
    ++time_.frameCount;
    time_.unscaledDeltaTime = clipped;
    time_.deltaTime = clipped * time_.timeScale;
    time_.unscaledTime += clipped;
    time_.realtimeSinceStartup += unscaled;
    time_.time += time_.deltaTime;
    // A running average that takes one fifth of the new value each frame: going from 0.02 to a
    // frame of 0.04 gives 0.024.
    time_.smoothDeltaTime = time_.smoothDeltaTime * 0.8f + time_.deltaTime * 0.2f;

    ForEachModule([&](EngineModule& m) { m.BeginFrame(); });
    // Start comes before a component's first physics step as well as its first update; the second
    // pass starts what the physics steps made.
    RunStarts();
    RunPhysicsSteps();
    RunStarts();
    RunUpdates(&Component::Update, Component::UPDATE, "Update");
    ResumeCoroutines(WaitKind::Frame);
    ForEachModule([&](EngineModule& m) { m.AfterUpdate(); });
    RunUpdates(&Component::LateUpdate, Component::LATE_UPDATE, "LateUpdate");
    ForEachModule([&](EngineModule& m) { m.Render(); });
    ResumeCoroutines(WaitKind::EndOfFrame);
    ForEachModule([&](EngineModule& m) { m.EndFrame(); });
    ProcessDestroys();
    scenes_->EndOfFrame();
    // Runs last, when the frame's callbacks have returned, so none of them is still executing
    // inside an object that is freed here.
    CollectGarbage();
}

}  // namespace engine
