/*
 * Places canvases on the screen and works out what they draw and in what order. Parent walks find
 * the root canvas, which sets size and scale, and the nearest layer, which sets the sorting order.
 * Enabled canvases register in a list on the UI module; LayersInDrawOrder sorts it, and
 * GraphicsInDrawOrder gathers one layer's graphics behind a cache. CanvasScaler supplies the
 * scale, and CanvasGroup combines fading and input flags up the hierarchy.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIModule.h"

namespace engine {

Vector2 UIScreenSize() {
    return {static_cast<float>(Application::screenWidth()), static_cast<float>(Application::screenHeight())};
}

// Hands out one shared callback by reference so that other code can assign it. It starts empty, so
// callers test it before the call.
Canvas::CameraScreenRect& Canvas::cameraScreenRect() {
    static CameraScreenRect provider;
    return provider;
}

Canvas::CameraOnScreen& Canvas::cameraOnScreen() {
    static CameraOnScreen provider;
    return provider;
}

// Asks the root, since its mode and camera decide for the nested canvases. Without a camera or a
// callback to ask, the answer is yes.
bool Canvas::drawnOnScreen() const {
    const Canvas* root = rootCanvas();
    if (!root || root->renderMode == RenderMode::ScreenSpaceOverlay || !root->worldCamera || !cameraOnScreen()) return true;
    return cameraOnScreen()(*root->worldCamera);
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Canvas::isRootCanvas() const {
    // A disabled canvas higher up does not count, so disabling a parent canvas can turn its child
    // into a root.
    for (GameObject* g = gameObject()->parent(); g; g = g->parent())
        for (auto* c : g->GetComponents<Canvas>())
            if (c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* top = const_cast<Canvas*>(this);
    // Keeps overwriting the result while climbing, so the outermost enabled canvas wins.
    for (GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) top = c;
    return top;
}

// A nested canvas without overrideSorting takes the order of the layer above it: its own 9 under a
// layer of 5 reads as 5, and as 9 with the override.
int Canvas::sortingOrder() const {
    if (isRootCanvas() || overrideSorting) return sortingOrder_;
    Canvas* l = LayerOf(gameObject()->parent());
    return l ? l->sortingOrder() : sortingOrder_;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return rootCanvas()->scaleFactor();
    return scaleFactor_;
}

void Canvas::SetScaleFactor(float f) {
    if (f <= 0.0f) {
        Debug::LogError("Error: canvas scale factor must be positive");
        return;
    }
    scaleFactor_ = f;
    // On a root canvas with a CanvasScaler that is fitted to the screen, this replaces the value
    // just set with the scaler's own.
    FitToScreen();
}

Canvas* Canvas::Enclosing(const GameObject* go) {
    for (; go; go = go->parent())
        if (auto* c = go->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

Canvas* Canvas::LayerOf(const GameObject* go) {
    for (; go; go = go->parent())
        if (auto* c = go->GetComponent<Canvas>(); c && c->enabled() && c->isLayer()) return c;
    return nullptr;
}

std::vector<Canvas*> Canvas::LayersInDrawOrder() {
    std::vector<Canvas*> out;
    if (!Engine::HasCurrent()) return out;
    auto& list = Engine::Current().GetOrAddModule<UIModule>().canvases;
    // Destroyed canvases go first, because the loop below uses the remaining references without a
    // check.
    std::erase_if(list, [](const Ref<Canvas>& c) { return !c; });
    for (auto& c : list)
        if (c->isActiveAndEnabled() && c->isLayer()) out.push_back(c.get());
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        // With equal order, the canvas enabled later comes later in the list.
        return a->enableSeq_ < b->enableSeq_;
    });
    return out;
}

void Canvas::FitToScreen() {
    // Nested canvases follow their root and world-space ones are placed by the scene, so both keep
    // their own rectangle.
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Vector2 screen = UIScreenSize();
    Rect area{0, 0, screen.x, screen.y};
    // Falls back to the whole screen when no camera, callback or rectangle is available.
    if (renderMode == RenderMode::ScreenSpaceCamera && worldCamera && cameraScreenRect())
        if (auto r = cameraScreenRect()(*worldCamera)) area = *r;
    if (auto* scaler = GetComponent<CanvasScaler>()) scaleFactor_ = scaler->ScaleFor(area.size());
    float s = scaleFactor_;
    rt->SetAnchors(Vector2::zero(), Vector2::zero());
    rt->SetPivot({0.5f, 0.5f});
    // Divided by the scale that is applied below: 1920x1080 at scale 2 becomes 960x540 canvas
    // units, which cover the area again once scaled.
    rt->SetSizeDelta(area.size() / s);
    // Only touch the transform when something changed: every write re-marks the whole tree.
    Vector3 centre{area.center().x, area.center().y, 0.0f};
    if (!(rt->rotation() == Quaternion::identity())) rt->SetRotation(Quaternion::identity());
    if (!(rt->localScale() == Vector3(s, s, s))) rt->SetLocalScale({s, s, s});
    if (!(rt->position() == centre)) rt->SetPosition(centre);
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : LayersInDrawOrder()) c->FitToScreen();
}

void Canvas::OnEnable() {
    static uint64_t seq = 0;
    // Enabling again takes a new number, which moves the canvas behind its equals in the sorted
    // list.
    enableSeq_ = ++seq;
    // A canvas on screen takes touches: the event system runs from now on.
    EventSystem::current();
    auto& list = Engine::Current().GetOrAddModule<UIModule>().canvases;
    if (std::find(list.begin(), list.end(), Ref<Canvas>(this)) == list.end()) list.push_back(this);
    FitToScreen();
    UIModule::MarkLayoutDirty();
}

void Canvas::OnDisable() {
    auto& list = Engine::Current().GetOrAddModule<UIModule>().canvases;
    std::erase(list, Ref<Canvas>(this));
}

namespace {
// Walks depth first, adding an object's graphics before those of its children, so children draw
// over their parents. A nested canvas that is a layer ends the walk there, because it gathers its
// own graphics; one that is not is walked through.
template <class Nested>
void CollectGraphics(const GameObject* go, const Canvas* layer, std::vector<Graphic*>& out, Nested& nested) {
    if (!go->activeInHierarchy()) return;
    if (auto* c = go->GetComponent<Canvas>(); c && c != layer && c->enabled()) {
        // Recorded either way, with the flag's present value, so GraphicsCurrent can notice when
        // it changes.
        nested.push_back({Ref<Canvas>(c), c->overrideSorting});
        if (c->isLayer()) return;
    }
    for (auto* g : go->GetComponents<Graphic>())
        if (g->enabled()) out.push_back(g);
    for (auto& ch : go->children()) CollectGraphics(ch.get(), layer, out, nested);
}
}  // namespace

// The cached list holds while the hierarchy revision, this canvas's active state and the nested
// canvases' sorting flags are what they were when it was built.
bool Canvas::GraphicsCurrent() const {
    if (graphicsRevision_ != HierarchyRevision() || graphicsActive_ != isActiveAndEnabled()) return false;
    for (const NestedCanvas& n : nested_)
        if (!n.canvas || n.canvas->overrideSorting != n.overrideSorting) return false;
    return true;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    if (!GraphicsCurrent()) {
        graphics_.clear();
        nested_.clear();
        graphicsActive_ = isActiveAndEnabled();
        if (graphicsActive_) CollectGraphics(gameObject(), this, graphics_, nested_);
        graphicsRevision_ = HierarchyRevision();
    }
    // Returned as a copy, so a rebuild while the caller loops does not disturb it.
    return graphics_;
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    // The logarithms below need positive sizes.
    if (screen.x <= 0 || screen.y <= 0) return 1.0f;
    float lw = std::log2(screen.x / referenceResolution.x);
    float lh = std::log2(screen.y / referenceResolution.y);
    float m = Mathf::Clamp01(matchWidthOrHeight);
    // Blends the two ratios as powers of two, so opposite changes cancel: twice the reference
    // width and half its height at match 0.5 give 1, where a plain average would give 1.25.
    return std::pow(2.0f, lw + (lh - lw) * m);
}

// Multiplies the enabled groups from the object upwards: 0.5 inside 0.5 gives 0.25. A group that
// ignores its parents ends the climb, but only after the other groups on the same object are
// counted.
float CanvasGroup::AlphaOf(const GameObject* go) {
    float a = 1.0f;
    for (; go; go = go->parent()) {
        bool stop = false;
        for (auto* g : go->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            a *= g->alpha;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    for (; go; go = go->parent()) {
        bool stop = false;
        for (auto* g : go->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            // One refusing group is enough. A group below it that ignores its parents ends the
            // climb first and so stays usable.
            if (!g->interactable) return false;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

// Climbs the same way but reads blocksRaycasts alone, so an object that is not interactable can
// still catch a raycast.
bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    for (; go; go = go->parent()) {
        bool stop = false;
        for (auto* g : go->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->blocksRaycasts) return false;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

}  // namespace engine
