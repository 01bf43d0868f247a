/*
 * Keeps the tree of game objects and their transforms, and passes lifetime and activation changes
 * on to the Engine. A parent GameObject owns its children, a Scene owns the roots, and each object
 * owns its components; the links back up are raw pointers. Transform setters store local values
 * and mark the whole subtree stale, and the world getters recompute from the parent on demand and
 * cache the result. SetActive and SetParent compare the effective active state before and after,
 * and tell the Engine only when it differs and no build is in progress.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::atomic<uint64_t> gNextInstanceId{1};
std::atomic<uint64_t> gHierarchyRevision{1};
}  // namespace

uint64_t HierarchyRevision() { return gHierarchyRevision.load(std::memory_order_relaxed); }
void NoteHierarchyChanged() { gHierarchyRevision.fetch_add(1, std::memory_order_relaxed); }

Object::Object() : instanceId_(gNextInstanceId++), life_(std::make_shared<LifeToken>()) { life_->object = this; }

Object::~Object() {
    // The token is shared, so a holder can outlast the object; it then finds alive false and a
    // null pointer instead of a dangling one.
    life_->alive = false;
    life_->object = nullptr;
}

void Object::Destroy(Object* obj, float delay) {
    if (!obj || !obj->alive()) return;
    Engine::Current().DestroyLater(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj || !obj->alive()) return;
    Engine::Current().DestroyNow(obj);
}

void Object::DontDestroyOnLoad(GameObject* obj) {
    if (!obj || !obj->alive()) return;
    Engine::Current().MoveToPersistent(obj);
}

// --- Component ---------------------------------------------------------------------------------

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : name_; }
void Component::SetName(std::string n) {
    if (gameObject_) gameObject_->SetName(std::move(n));
}
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

// The flag changes before the Engine is told, so isActiveAndEnabled already gives the new answer
// inside that call. The Engine is called even when the GameObject is inactive; only dead or
// unattached components are left out.
void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    NoteHierarchyChanged();
    if (!alive() || !gameObject_) return;
    if (value)
        Engine::Current().EnableComponent(this);
    else
        Engine::Current().DisableComponent(this);
}

bool Component::isActiveAndEnabled() const {
    return alive() && enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

CoroutineHandle Component::StartCoroutine(Routine routine) { return Engine::Current().StartCoroutine(this, std::move(routine)); }
void Component::StopCoroutine(const CoroutineHandle& handle) {
    if (handle.state() && handle.state()->owner.get() == this) Engine::Current().StopCoroutine(handle.state());
}
void Component::StopAllCoroutines() { Engine::Current().StopCoroutinesOf(this); }

// --- Transform ---------------------------------------------------------------------------------

void Transform::OnTransformChanged() {}

// World values depend on all ancestors, so a change here has to reach every descendant, at a cost
// that grows with the subtree. There is no early exit for a transform that is already stale,
// because hasChanged and changeCount_ have to record each change.
void Transform::MarkChanged() {
    stale_ = kAllStale;
    hasChanged = true;
    ++changeCount_;
    OnTransformChanged();
    if (auto* go = gameObject())
        for (auto& ch : go->children()) ch->transform()->MarkChanged();
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkChanged();
}
void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q.normalized();
    MarkChanged();
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkChanged();
}

Transform* Transform::parent() const {
    auto* go = gameObject();
    return (go && go->parent()) ? go->parent()->transform() : nullptr;
}

// Applies scale, then rotation, then translation, and hands the result up to the parent. With
// position (10,0,0), scale 2 and no rotation or parent, (1,0,0) becomes (12,0,0).
Vector3 Transform::TransformPoint(Vector3 p) const {
    Vector3 local = localPosition_ + localRotation_ * Vector3::Scale(localScale_, p);
    Transform* par = parent();
    return par ? par->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    Transform* par = parent();
    // The outermost ancestor has to be undone first, the reverse of TransformPoint. An axis with
    // scale 0 cannot be inverted and yields 0 instead of a division by zero.
    Vector3 inParent = par ? par->InverseTransformPoint(p) : p;
    Vector3 v = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    auto div = [](float a, float s) { return s != 0.0f ? a / s : 0.0f; };
    return {div(v.x, localScale_.x), div(v.y, localScale_.y), div(v.z, localScale_.z)};
}

Vector3 Transform::TransformVector(Vector3 v) const {
    Vector3 local = localRotation_ * Vector3::Scale(localScale_, v);
    Transform* par = parent();
    return par ? par->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    Transform* par = parent();
    Vector3 inParent = par ? par->InverseTransformVector(v) : v;
    Vector3 r = Quaternion::Inverse(localRotation_) * inParent;
    auto div = [](float a, float s) { return s != 0.0f ? a / s : 0.0f; };
    return {div(r.x, localScale_.x), div(r.y, localScale_.y), div(r.z, localScale_.z)};
}

Vector3 Transform::position() const {
    // Each world value has its own stale bit, so reading the position leaves rotation and scale to
    // be computed when asked for. TransformPoint works from local values, so the result does not
    // depend on the parent's cache.
    if (stale_ & kStalePosition) {
        Transform* par = parent();
        worldPosition_ = par ? par->TransformPoint(localPosition_) : localPosition_;
        stale_ &= static_cast<uint8_t>(~kStalePosition);
    }
    return worldPosition_;
}

Quaternion Transform::rotation() const {
    if (stale_ & kStaleRotation) {
        Transform* par = parent();
        worldRotation_ = par ? par->rotation() * localRotation_ : localRotation_;
        stale_ &= static_cast<uint8_t>(~kStaleRotation);
    }
    return worldRotation_;
}

void Transform::SetPosition(Vector3 p) {
    Transform* par = parent();
    SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quaternion q) {
    Transform* par = parent();
    SetLocalRotation(par ? Quaternion::Inverse(par->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

// Multiplies per axis and ignores rotation, so it is not exact for a child turned inside an
// unevenly scaled parent: under (2,1,1), an unscaled child turned 90 degrees about z still reports
// x as 2, although its x axis now lies along the unstretched y.
Vector3 Transform::lossyScale() const {
    if (stale_ & kStaleScale) {
        Transform* par = parent();
        worldScale_ = par ? Vector3::Scale(par->lossyScale(), localScale_) : localScale_;
        stale_ &= static_cast<uint8_t>(~kStaleScale);
    }
    return worldScale_;
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 dir = worldPoint - position();
    // A target within about 1e-6 gives no usable direction, so the rotation stays as it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

// The side of the product picks the axes: on the right the turn is about the object's own axes, on
// the left about the world's.
void Transform::Rotate(Vector3 eulers, Space space) {
    Quaternion q = Quaternion::Euler(eulers);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
    else
        SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    Vector3 pos = position();
    SetPosition(point + q * (pos - point));
    SetRotation(q * rotation());
}

void Transform::Translate(Vector3 delta, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

Transform* Transform::root() const {
    const GameObject* g = gameObject();
    while (g->parent()) g = g->parent();
    return g->transform();
}

int Transform::childCount() const { return gameObject()->childCount(); }

Transform* Transform::GetChild(int index) const {
    GameObject* c = gameObject()->GetChild(index);
    return c ? c->transform() : nullptr;
}

// Takes the first living match at each level and does not go back: with two children "A" of which
// only the second holds "B", "A/B" gives null. Inactive objects are found too, and an empty path
// gives this transform.
Transform* Transform::Find(std::string_view path) const {
    const GameObject* cur = gameObject();
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& ch : cur->children())
            if (ch->alive() && ch->name() == part) {
                next = ch.get();
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return cur ? cur->transform() : nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

namespace {
std::vector<std::unique_ptr<GameObject>>& SiblingList(GameObject* go);
}

int Transform::GetSiblingIndex() const {
    GameObject* go = gameObject();
    auto& list = SiblingList(go);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == go) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    auto& list = SiblingList(go);
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == go; });
    if (it == list.end()) return;
    auto owned = std::move(*it);
    list.erase(it);
    // Clamping after the removal makes size() the last place: in A, B, C, moving A to 5 clamps to
    // 2 and gives B, C, A. SetAsLastSibling relies on this with its huge index.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(owned));
    NoteHierarchyChanged();
    MarkChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    GameObject* np = newParent ? newParent->gameObject() : nullptr;
    if (np == go->parent() && (np || go->scene_)) return;
    // The walk starts at the new parent itself, so it also refuses an object as its own parent.
    for (GameObject* a = np; a; a = a->parent())
        if (a == go) {
            Debug::LogError("Error: cannot parent an object under its own descendant");
            return;
        }
    // World values are read while the old parent is still linked, because afterwards the local
    // values would be combined with the new one.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    bool wasActive = go->activeInHierarchy();
    NoteHierarchyChanged();

    Scene* oldRootScene = go->parent() ? nullptr : go->scene_;
    // Has to run before parent_ changes, since SiblingList picks the list from the current parent.
    auto& from = SiblingList(go);
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == go; });
    std::unique_ptr<GameObject> owned;
    if (it != from.end()) {
        owned = std::move(*it);
        from.erase(it);
    }
    if (np) {
        go->parent_ = np;
        go->scene_ = nullptr;
        np->children_.push_back(std::move(owned));
    } else {
        // A former child takes its scene from its old root, so parent_ may be cleared only after
        // this walk.
        Scene* target = oldRootScene;
        if (!target) {
            GameObject* r = go->parent_;
            while (r->parent_) r = r->parent_;
            target = r->scene_;
        }
        go->parent_ = nullptr;
        go->scene_ = target;
        target->roots_.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Transform* par = parent();
        Vector3 ps = par ? par->lossyScale() : Vector3::one();
        // Local scale is world scale over the new parent's: 3 under a parent of 2 gives 1.5. On an
        // axis where the parent's scale is 0, the world value is stored undivided.
        auto div = [](float a, float s) { return s != 0.0f ? a / s : a; };
        SetLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
    } else {
        // The getters above left the caches filled with values from the old parent.
        MarkChanged();
    }
    bool nowActive = go->activeInHierarchy();
    if (wasActive != nowActive && !Engine::Current().building()) {
        if (nowActive)
            Engine::Current().ActivateSubtree(go);
        else
            Engine::Current().DeactivateSubtree(go);
    }
}

namespace {
std::vector<std::unique_ptr<GameObject>>& SiblingList(GameObject* go) {
    if (go->parent()) return const_cast<std::vector<std::unique_ptr<GameObject>>&>(go->parent()->children());
    return const_cast<std::vector<std::unique_ptr<GameObject>>&>(go->scene()->roots());
}
}  // namespace

// --- GameObject --------------------------------------------------------------------------------

GameObject::GameObject(std::string name) { name_ = std::move(name); }
// CreateIn puts the transform first in components_, so popping from the back destroys it last;
// clear() would promise no such order.
GameObject::~GameObject() {
    // Children first, then components (the transform last), mirroring construction.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return CreateIn(std::move(name), parent, std::make_unique<Transform>());
}

// The object is linked to its parent or scene before RegisterComponent runs, so its place in the
// tree is already known then. A child copies its parent's layer once; later SetLayer calls on the
// parent do not reach it.
GameObject* GameObject::CreateIn(std::string name, GameObject* parent, std::unique_ptr<Transform> t) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    if (parent) {
        go->parent_ = parent;
        go->layer_ = parent->layer_;
        parent->children_.push_back(std::move(owned));
    } else {
        Scene* s = Engine::Current().targetScene();
        go->scene_ = s;
        s->roots_.push_back(std::move(owned));
    }
    t->gameObject_ = go;
    go->transform_ = t.get();
    go->components_.push_back(std::move(t));
    Engine::Current().RegisterComponent(go->transform_);
    return go;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("Error: layer out of range 0..31: " + std::to_string(layer));
        return;
    }
    layer_ = layer;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return alive();
}

Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g->scene_;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Under an inactive parent only activeSelf_ flips: the effective state stays inactive and the
    // Engine is not told.
    bool was = activeInHierarchy();
    activeSelf_ = value;
    NoteHierarchyChanged();
    bool now = activeInHierarchy();
    if (was == now || Engine::Current().building()) return;
    if (now)
        Engine::Current().ActivateSubtree(this);
    else
        Engine::Current().DeactivateSubtree(this);
}

// gameObject_ is set before the Engine sees the component, so code run from there can reach its
// owner. During a build the object is only noted, and on an inactive object the component is
// registered but not awakened here.
Component* GameObject::AddComponentPtr(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    Engine& e = Engine::Current();
    e.RegisterComponent(raw);
    if (e.building())
        e.NoteBuilt(this);
    else if (activeInHierarchy())
        e.AwakeComponent(raw);
    return raw;
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index].get();
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

// A name with a slash is resolved from the roots, so "/Arm" matches only a root while "Arm"
// matches at any depth.
GameObject* GameObject::Find(std::string_view name) {
    if (name.find('/') != std::string_view::npos) {
        // A path starts at a root; a leading '/' says so explicitly.
        if (name.front() == '/') name.remove_prefix(1);
        auto slash = name.find('/');
        std::string_view first = name.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
        GameObject* hit = nullptr;
        Engine::Current().scenes().ForEachRoot([&](GameObject* root) {
            // Roots with the same name are tried in turn until one holds the rest of the path.
            // Transform::Find ignores activity, so the hit is checked separately.
            if (hit || root->name_ != first || !root->activeSelf_) return;
            Transform* t = rest.empty() ? root->transform() : root->transform()->Find(rest);
            if (t && t->gameObject()->activeInHierarchy()) hit = t->gameObject();
        });
        return hit;
    }
    GameObject* found = nullptr;
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        // The walk goes depth first, parents before children, and an inactive object hides its
        // whole subtree even if something below it has the name.
        if (found || !g->alive() || !g->activeSelf_) return;
        if (g->name_ == name) {
            found = g;
            return;
        }
        for (auto& c : g->children_) walk(c.get());
    };
    Engine::Current().scenes().ForEachRoot(walk);
    return found;
}

// Results come in tree order, each parent before its children, which decides what FindWithTag
// returns when several objects share the tag.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        if (!g->alive() || !g->activeSelf_) return;
        if (g->tag_ == tag) out.push_back(g);
        for (auto& c : g->children_) walk(c.get());
    };
    Engine::Current().scenes().ForEachRoot(walk);
    return out;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
