#pragma once
// Scene objects, components, transforms and weak handles.
//
// Sections: Object and Ref (lifetime) - Component (lifecycle callbacks) - Transform - GameObject.
//
// Lifecycle, as callers rely on it:
//  * Awake then OnEnable run inside the call that makes a component live: AddComponent on an active
//    object, SetActive(true), Instantiate, or the end of a scene build (then in execution order).
//    A component on an inactive object is not awoken until the object becomes active.
//  * Start runs once, in the first frame the component is active and enabled, before its first
//    Update; never inside AddComponent, Instantiate or SetActive.
//  * Deactivating an object runs OnDisable on its subtree and ends the subtree's timed sequences for
//    good; re-activation runs OnEnable only. Disabling a single component runs OnDisable and stops
//    its updates but leaves its sequences running.
//  * Destroy is deferred to the end of the frame (or a delay in game seconds); DestroyImmediate runs
//    OnDisable/OnDestroy and detaches at once. A Ref to a destroyed object reads as none.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Object;
class GameObject;
class Component;
class Transform;
class Scene;
class Engine;
class Collider;
struct Collision;
class CoroutineHandle;
class Routine;

/// Counts changes to the shape of the object tree and what in it is live: objects and components
/// made or destroyed, reparented, reordered, switched on or off. Lists built by walking the tree
/// keep the count they were built at and walk again only when it moved.
uint64_t HierarchyRevision();
void NoteHierarchyChanged();

/// Shared between an object and every handle to it; outlives the object.
struct LifeToken {
    Object* object = nullptr;
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    virtual void SetName(std::string n) { name_ = std::move(n); }
    /// Unique per process, never reused.
    uint64_t GetInstanceID() const { return instanceId_; }
    /// False once destroyed (DestroyImmediate, or the deferred destroy has run).
    bool alive() const { return life_->alive; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

    /// Destroys a GameObject (with its children) or a Component at the end of the frame, or after
    /// `delay` game seconds.
    static void Destroy(Object* obj, float delay = 0.0f);
    /// Destroys now: callbacks run and the object is detached within this call.
    static void DestroyImmediate(Object* obj);
    /// Keeps a root object (and its subtree) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* obj);

    /// The first live component of type T in the loaded scenes (active objects only unless asked).
    template <class T> static T* FindObjectOfType(bool includeInactive = false);
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

protected:
    std::string name_;

private:
    friend class Engine;
    uint64_t instanceId_;
    std::shared_ptr<LifeToken> life_;
    bool destroying_ = false;  // destroy callbacks under way; a nested destroy of it does nothing
};

/// Weak handle: reads as none once the object is destroyed ("destroyed counts as none").
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : life_(p ? p->lifeToken() : nullptr), ptr_(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : life_(o.token()), ptr_(o.raw()) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const std::unique_ptr<U>& p) : Ref(static_cast<T*>(p.get())) {}

    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    /// Handles compare by identity; a dead handle equals none.
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { life_.reset(); ptr_ = nullptr; }

    const std::shared_ptr<LifeToken>& token() const { return life_; }
    T* raw() const { return ptr_; }

private:
    std::shared_ptr<LifeToken> life_;
    T* ptr_ = nullptr;
};

// ---------------------------------------------------------------------------------------------

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    void SetName(std::string n) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    /// Behaviour switch, separate from the object's activity.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    /// Starts a timed sequence owned by this component. It runs synchronously up to its first wait.
    /// On an inactive object nothing starts and the handle is empty.
    CoroutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const CoroutineHandle& handle);
    void StopAllCoroutines();

    /// Lower values run first for creation, enable, start and the per-frame calls; ties keep
    /// scene order.
    virtual int ExecutionOrder() const { return 0; }

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

    /// The per-frame calls a kind of component defines; the frame calls only those.
    enum Phase : uint8_t { UPDATE = 1, LATE_UPDATE = 2, FIXED_UPDATE = 4, ALL_PHASES = 7 };
    /// The phases T or one of its bases defines. A definition this cannot see (a private or
    /// protected one in T) counts as defined, so nothing is skipped on a guess.
    template <class T> static constexpr uint8_t PhasesOf() {
        using Base = void (Component::*)();
        uint8_t m = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Base>; }) m |= UPDATE;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Base>; }) m |= LATE_UPDATE;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Base>; }) m |= FIXED_UPDATE;
        return m;
    }

protected:
    friend class Engine;
    friend class GameObject;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

public:
    // Contact callbacks; the physics layer calls these after each step.
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}

private:
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    uint8_t phases_ = ALL_PHASES;
    uint64_t order_ = 0;         // creation sequence, breaks execution-order ties
};

// ---------------------------------------------------------------------------------------------

enum class Space { World, Self };

/// Position, rotation and scale relative to the parent. Hierarchy queries live here and on
/// GameObject alike.
class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalPosition(Vector3 p);
    void SetLocalRotation(Quaternion q);
    void SetLocalScale(Vector3 s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    Quaternion rotation() const;
    void SetPosition(Vector3 p);
    void SetRotation(Quaternion q);
    void SetPositionAndRotation(Vector3 p, Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    /// Product of the scales up the chain (exact without rotated non-uniform parents).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    /// Direction with scale applied.
    Vector3 TransformVector(Vector3 v) const;
    Vector3 InverseTransformVector(Vector3 v) const;

    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
    void Rotate(Vector3 eulers, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void Translate(Vector3 delta, Space space = Space::Self);

    Transform* parent() const;
    /// Reparents; with worldPositionStays the world pose is kept, else the local values.
    /// A null parent moves the object to its scene's root.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    /// Direct child by name, or a path "a/b/c" below this transform.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    /// Set when this transform or an ancestor moved; cleared by whoever consumes it.
    bool hasChanged = true;
    /// Counts every change of this transform or an ancestor; never cleared, so several consumers
    /// (physics, rendering) can each tell whether it moved since they last looked.
    uint32_t changeCount() const { return changeCount_; }

protected:
    virtual void OnTransformChanged();

private:
    void MarkChanged();
    uint32_t changeCount_ = 0;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    // The world pose, read far more often than it changes: each part is worked out again on the
    // first read after this transform or one above it changed (MarkChanged reaches them all).
    enum : uint8_t { kStalePosition = 1, kStaleRotation = 2, kStaleScale = 4, kAllStale = 7 };
    mutable uint8_t stale_ = kAllStale;
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable Vector3 worldScale_ = Vector3::one();
};

// ---------------------------------------------------------------------------------------------

class GameObject final : public Object {
public:
    /// Makes an object under `parent`, or at the root of the scene being built / the active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    /// Same, with a transform of a derived type (the UI's rect transform).
    template <class TTransform> static GameObject* CreateWith(std::string name, GameObject* parent = nullptr);

    ~GameObject() override;

    Transform* transform() const { return transform_; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    /// 0..31.
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    Scene* scene() const;

    /// Adds a component. On an active object its Awake and OnEnable run before this returns.
    template <class T, class... Args> T* AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    GameObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    /// Path of names from the scene root ("Canvas/Panel/Button").
    std::string path() const;

    /// First active object with this name in the loaded scenes, or at a path of names from a root
    /// ("Canvas/Panel/Button").
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Transform;
    friend class Scene;
    friend class Engine;
    friend class Component;
    explicit GameObject(std::string name);
    static GameObject* CreateIn(std::string name, GameObject* parent, std::unique_ptr<Transform> t);
    Component* AddComponentPtr(std::unique_ptr<Component> c);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // owning scene for roots; children ask their root
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
};

// ---------------------------------------------------------------------------------------------
// Template definitions.

template <class T, class... Args> T* GameObject::AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    static_cast<Component*>(c.get())->phases_ = Component::PhasesOf<T>();
    return static_cast<T*>(AddComponentPtr(std::move(c)));
}

template <class T> T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (c->alive())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (c->alive())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!alive() || (!includeInactive && !activeInHierarchy())) return;
    for (auto& c : components_) {
        if (!c->alive()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (auto& ch : children_) {
        ch->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* g = this; g; g = g->parent_) {
        if (!includeInactive && !g->activeInHierarchy()) continue;
        if (auto* t = g->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const { return gameObject_->GetComponentInChildren<T>(inc); }
template <class T> T* Component::GetComponentInParent(bool inc) const { return gameObject_->GetComponentInParent<T>(inc); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
    return gameObject_->GetComponentsInChildren<T>(inc);
}

template <class TTransform> GameObject* GameObject::CreateWith(std::string name, GameObject* parent) {
    return CreateIn(std::move(name), parent, std::make_unique<TTransform>());
}

}  // namespace engine
