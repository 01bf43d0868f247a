/*
 * Turns touches and the mouse into UI events. Each frame BeginFrame feeds the pointers to
 * ProcessPointer, which raycasts the layers front to back, takes the first hit and runs
 * enter/exit, press, drag and release against the PointerEventData kept for that pointer between
 * frames. Delivery climbs from the hit object to the nearest one able to handle the event kind.
 * Handlers can change the tree at any step, so objects are held as Ref handles and fetched again
 * after each delivery.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIModule.h"

namespace engine {

// --- delivery ----------------------------------------------------------------------------------

namespace {

// The first cast asks whether the component implements the interface, the second whether the data
// has the type the handler wants. A pointer event sent with plain BaseEventData therefore reaches
// nobody and returns false.
template <class H, class D> bool Call(Component* c, BaseEventData& data, void (H::*fn)(D&)) {
    auto* h = dynamic_cast<H*>(c);
    if (!h) return false;
    D* d = dynamic_cast<D*>(&data);
    if (!d) return false;
    Engine::Current().SafeCall("UI event", c, [&] { (h->*fn)(*d); });
    return true;
}

bool Dispatch(Component* c, BaseEventData& d, EventTriggerType k) {
    using K = EventTriggerType;
    switch (k) {
    case K::PointerEnter: return Call(c, d, &IPointerEnterHandler::OnPointerEnter);
    case K::PointerExit: return Call(c, d, &IPointerExitHandler::OnPointerExit);
    case K::PointerDown: return Call(c, d, &IPointerDownHandler::OnPointerDown);
    case K::PointerUp: return Call(c, d, &IPointerUpHandler::OnPointerUp);
    case K::PointerClick: return Call(c, d, &IPointerClickHandler::OnPointerClick);
    case K::InitializePotentialDrag: return Call(c, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    case K::BeginDrag: return Call(c, d, &IBeginDragHandler::OnBeginDrag);
    case K::Drag: return Call(c, d, &IDragHandler::OnDrag);
    case K::EndDrag: return Call(c, d, &IEndDragHandler::OnEndDrag);
    case K::Drop: return Call(c, d, &IDropHandler::OnDrop);
    case K::Scroll: return Call(c, d, &IScrollHandler::OnScroll);
    case K::Move: return Call(c, d, &IMoveHandler::OnMove);
    case K::Select: return Call(c, d, &ISelectHandler::OnSelect);
    case K::Deselect: return Call(c, d, &IDeselectHandler::OnDeselect);
    case K::UpdateSelected: return Call(c, d, &IUpdateSelectedHandler::OnUpdateSelected);
    }
    return false;
}

// Answers by interface alone, before any data exists, so the search for a target runs no handler.
// Its cases must match those of Dispatch: a kind missing here is never found as a target.
bool Implements(const Component* c, EventTriggerType k) {
    using K = EventTriggerType;
    switch (k) {
    case K::PointerEnter: return dynamic_cast<const IPointerEnterHandler*>(c);
    case K::PointerExit: return dynamic_cast<const IPointerExitHandler*>(c);
    case K::PointerDown: return dynamic_cast<const IPointerDownHandler*>(c);
    case K::PointerUp: return dynamic_cast<const IPointerUpHandler*>(c);
    case K::PointerClick: return dynamic_cast<const IPointerClickHandler*>(c);
    case K::InitializePotentialDrag: return dynamic_cast<const IInitializePotentialDragHandler*>(c);
    case K::BeginDrag: return dynamic_cast<const IBeginDragHandler*>(c);
    case K::Drag: return dynamic_cast<const IDragHandler*>(c);
    case K::EndDrag: return dynamic_cast<const IEndDragHandler*>(c);
    case K::Drop: return dynamic_cast<const IDropHandler*>(c);
    case K::Scroll: return dynamic_cast<const IScrollHandler*>(c);
    case K::Move: return dynamic_cast<const IMoveHandler*>(c);
    case K::Select: return dynamic_cast<const ISelectHandler*>(c);
    case K::Deselect: return dynamic_cast<const IDeselectHandler*>(c);
    case K::UpdateSelected: return dynamic_cast<const IUpdateSelectedHandler*>(c);
    }
    return false;
}

}  // namespace

// Inactive objects and disabled components don't count, so a search upwards passes over them to
// the next parent.
bool ExecuteEvents::CanHandle(const GameObject* go, EventTriggerType kind) {
    if (!go || !go->alive() || !go->activeInHierarchy()) return false;
    for (auto& c : go->components())
        if (c->alive() && c->enabled() && Implements(c.get(), kind)) return true;
    return false;
}

bool ExecuteEvents::Execute(GameObject* target, BaseEventData& data, EventTriggerType kind) {
    if (!target || !target->alive() || !target->activeInHierarchy()) return false;
    // Handlers may add or remove components: work on a snapshot of handles.
    std::vector<Ref<Component>> list;
    for (auto& c : target->components())
        if (c->alive() && Implements(c.get(), kind)) list.emplace_back(c.get());
    bool any = false;
    // Each handle is checked again because an earlier handler may have destroyed or disabled a
    // later component. Dispatch stands left of the || so that it still runs once any is true.
    for (auto& r : list)
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) any = Dispatch(c, data, kind) || any;
    return any;
}

GameObject* ExecuteEvents::GetEventHandler(GameObject* root, EventTriggerType kind) {
    for (GameObject* g = root; g; g = g->parent())
        if (CanHandle(g, kind)) return g;
    return nullptr;
}

GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* root, BaseEventData& data, EventTriggerType kind) {
    GameObject* h = GetEventHandler(root, kind);
    if (h) Execute(h, data, kind);
    return h;
}

// --- raycasting --------------------------------------------------------------------------------

bool GraphicRaycaster::Accepts(const Graphic& g, Vector2 screen) {
    if (!g.raycastTarget || !g.isActiveAndEnabled() || !g.HitTest(screen)) return false;
    const GameObject* go = g.gameObject();
    if (!CanvasGroup::AllowsRaycasts(go)) return false;
    // Each mask between the graphic and its layer canvas must contain the point, judged by its
    // rectangle. The walk stops after the layer canvas's own object, so masks further up do not
    // clip a nested layer.
    for (const GameObject* a = go; a; a = a->parent()) {
        for (auto* m : a->GetComponents<RectMask2D>())
            if (m->enabled() && !RectTransform::RectangleContainsScreenPoint(m->rectTransform(), screen)) return false;
        for (auto* m : a->GetComponents<Mask>())
            if (m->enabled() && !RectTransform::RectangleContainsScreenPoint(m->rectTransform(), screen)) return false;
        if (auto* c = a->GetComponent<Canvas>(); c && c->enabled() && c->isLayer()) break;
    }
    return true;
}

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& out) {
    if (Canvas* c = canvas()) RaycastLayer(*c, data, out);
}

void GraphicRaycaster::RaycastLayer(const Canvas& c, const PointerEventData& data, std::vector<RaycastResult>& out) {
    if (!isActiveAndEnabled() || !c.isActiveAndEnabled()) return;
    std::vector<Graphic*> gs = c.GraphicsInDrawOrder();
    int order = c.sortingOrder();
    // Walks the draw order backwards so the front graphic is reported first: three accepted
    // graphics come out with depths 2, 1 and 0.
    for (int i = static_cast<int>(gs.size()) - 1; i >= 0; --i) {
        Graphic* g = gs[i];
        if (!Accepts(*g, data.position)) continue;
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.module = this;
        r.depth = i;
        r.sortingOrder = order;
        r.siblingIndex = g->transform()->GetSiblingIndex();
        r.screenPosition = data.position;
        out.push_back(r);
    }
}

GraphicRaycaster* GraphicRaycaster::Of(const GameObject* go) {
    Canvas* layer = Canvas::LayerOf(go);
    return layer ? layer->GetComponent<GraphicRaycaster>() : nullptr;
}

// --- the event system --------------------------------------------------------------------------

EventSystem* EventSystem::current() {
    return Engine::HasCurrent() ? &Engine::Current().GetOrAddModule<EventSystem>() : nullptr;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out) {
    out.clear();
    std::vector<Canvas*> layers = Canvas::LayersInDrawOrder();
    // Front to back: the last drawn layer first.
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        if (!(*it)->drawnOnScreen()) continue;
        GraphicRaycaster* rc = (*it)->GetComponent<GraphicRaycaster>();
        // A nested layer without a raycaster of its own borrows the root canvas's, which then also
        // appears as the result's module. With neither, the layer cannot be hit.
        if (!rc && !(*it)->isRootCanvas()) rc = (*it)->rootCanvas()->GetComponent<GraphicRaycaster>();
        if (rc) rc->RaycastLayer(**it, data, out);
    }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && static_cast<bool>(it->second.pointerEnter);
}

PointerEventData* EventSystem::GetPointerData(int pointerId) {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // While a change is under way, a Select or Deselect handler that calls this again is ignored,
    // which keeps the two events from nesting.
    if (selecting_ || selected_.get() == go) return;
    selecting_ = true;
    BaseEventData d;
    // Deselect carries the old object, and Select the new one, set further down.
    d.selectedObject = selected_;
    if (GameObject* old = selected_.get()) ExecuteEvents::Execute(old, d, EventTriggerType::Deselect);
    selected_ = go;
    d.selectedObject = selected_;
    if (go) ExecuteEvents::Execute(go, d, EventTriggerType::Select);
    selecting_ = false;
}

// Drops all pointer and selection state without sending exit, up or deselect events.
void EventSystem::SceneUnloaded(const std::string&) {
    pointers_.clear();
    selected_.reset();
}

void EventSystem::BeginFrame() {
    // Stands before the processing check, so the UI is updated even while event processing is off.
    UIModule::UpdateNow();
    if (!processing) return;
    std::vector<int> seen;
    for (const Touch& t : Input::touches()) {
        bool pressed = t.phase == TouchPhase::Began;
        bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        ProcessPointer(t.fingerId, t.position, pressed, released, t.fingerId != Input::MOUSE_FINGER_ID);
        seen.push_back(t.fingerId);
    }
    // A hovering mouse still gets enter and exit (and scroll).
    if (Input::mousePresent() && std::find(seen.begin(), seen.end(), Input::MOUSE_FINGER_ID) == seen.end() &&
        Input::touchCount() == 0)
        ProcessPointer(Input::MOUSE_FINGER_ID, Input::mousePosition(), false, false, false);
    // Fingers that vanished without an end (a reset) let go of what they held.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        bool alive = std::find(seen.begin(), seen.end(), it->first) != seen.end() || it->first == Input::MOUSE_FINGER_ID;
        if (!alive) {
            // With no object under it, this release can give neither click nor drop, but PointerUp
            // and EndDrag still reach their objects, and the hovered ones get their exit.
            ProcessRelease(it->second, nullptr, true);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
    if (GameObject* sel = selected_.get()) {
        BaseEventData d;
        d.selectedObject = selected_;
        ExecuteEvents::Execute(sel, d, EventTriggerType::UpdateSelected);
    }
}

void EventSystem::ProcessPointer(int id, Vector2 position, bool pressed, bool released, bool touch) {
    // Creates the entry on first sight; afterwards hover, press and click state carry over from
    // the last frame.
    PointerEventData& d = pointers_[id];
    d.pointerId = id;
    // A new press starts with no movement, or the distance from the pointer's previous place would
    // count as a drag.
    d.delta = pressed ? Vector2::zero() : position - d.position;
    d.position = position;
    d.used = false;
    d.selectedObject = selected_;
    std::vector<RaycastResult> hits;
    RaycastAll(d, hits);
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    Ref<GameObject> hit = d.pointerCurrentRaycast.gameObject;
    GameObject* over = hit.get();
    if (over) {
        Canvas* layer = Canvas::LayerOf(over);
        d.enterEventCamera = layer ? layer->worldCamera : Ref<Component>();
    }

    if (pressed) {
        HandleEnterExit(d, hit.get());
        ProcessPress(d, hit.get());
    }
    // Skipped only when press and release fall in the same frame, so such a tap never starts a
    // drag. A fresh press had its enter/exit above and is not given it twice.
    if (!pressed || !released) {
        // Movement (also a press that was held): enter/exit, then drags.
        if (!pressed) HandleEnterExit(d, hit.get());
        ProcessDrag(d);
    }
    if (released) ProcessRelease(d, hit.get(), touch);

    if (id == Input::MOUSE_FINGER_ID) {
        Vector2 scroll = Input::mouseScrollDelta();
        if (scroll.sqrMagnitude() > 0.0f) {
            d.scrollDelta = scroll;
            ExecuteEvents::ExecuteHierarchy(hit.get(), d, EventTriggerType::Scroll);
        }
    }
}

void EventSystem::ProcessPress(PointerEventData& d, GameObject* over) {
    d.eligibleForClick = true;
    d.delta = Vector2::zero();
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    // Kept for the whole press, so drag handlers go on converting points with the pressed canvas's
    // camera when the pointer wanders over another.
    d.pressEventCamera = d.enterEventCamera;
    // A press elsewhere drops the selection unless it lands on what is selected.
    if (ExecuteEvents::GetEventHandler(over, EventTriggerType::Select) != selected_.get()) SetSelectedGameObject(nullptr);

    Ref<GameObject> hit = over;
    // The nearest PointerDown handler takes the press; if there is none, the nearest click handler
    // does. A click at release needs this same object to be the click handler found there.
    Ref<GameObject> pressed = ExecuteEvents::ExecuteHierarchy(hit.get(), d, EventTriggerType::PointerDown);
    // Handlers may destroy what was hit: only handles are trusted from here on.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler(hit.get(), EventTriggerType::PointerClick);
    // The time runs from the previous press, not the first: quick presses on one object count 1,
    // 2, 3, and a slow one or another object starts again at 1. Unscaled time keeps this
    // independent of the game's time scale.
    float now = Time::unscaledTime();
    if (pressed && pressed == d.lastPress && now - d.clickTime < DOUBLE_CLICK_SECONDS)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = hit;
    d.lastPress = pressed;
    // Searched for separately from the press, so a button inside a scroll view can hold the press
    // while the view holds the drag. The handler told here may clear useDragThreshold, which was
    // set again above for this press.
    d.pointerDrag = ExecuteEvents::GetEventHandler(hit.get(), EventTriggerType::Drag);
    if (GameObject* drag = d.pointerDrag.get()) ExecuteEvents::Execute(drag, d, EventTriggerType::InitializePotentialDrag);
}

void EventSystem::ProcessDrag(PointerEventData& d) {
    GameObject* drag = d.pointerDrag.get();
    if (!drag) return;
    if (!d.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        // Squares are compared to spare a root: with a threshold of 10, a move of (6, 8) gives 100
        // >= 100 and is far enough.
        bool far = (d.pressPosition - d.position).sqrMagnitude() >= threshold * threshold;
        if (d.useDragThreshold && !far) return;
        // With the threshold cleared, neither test applies and BeginDrag comes in the frame of the
        // press, before any movement. Drag itself still waits for the pointer to move.
        if (!d.IsPointerMoving() && d.useDragThreshold) return;
        ExecuteEvents::Execute(drag, d, EventTriggerType::BeginDrag);
        d.dragging = true;
    }
    // An object that holds both press and drag keeps its press below, so it can still be clicked
    // on release after being dragged.
    if (!d.dragging || !d.IsPointerMoving()) return;
    // The press becomes a drag: the pressed object lets go without a click.
    if (d.pointerPress.get() != drag) {
        if (GameObject* p = d.pointerPress.get()) ExecuteEvents::Execute(p, d, EventTriggerType::PointerUp);
        d.eligibleForClick = false;
        d.pointerPress.reset();
        d.rawPointerPress.reset();
    }
    if (GameObject* g = d.pointerDrag.get()) ExecuteEvents::Execute(g, d, EventTriggerType::Drag);
}

// The order is PointerUp, then either click or drop, then EndDrag. A drop handler thus still finds
// dragging and pointerDrag set and can see what was dropped; they are cleared only after EndDrag.
void EventSystem::ProcessRelease(PointerEventData& d, GameObject* over, bool touch) {
    Ref<GameObject> hit = over;
    if (GameObject* p = d.pointerPress.get()) ExecuteEvents::Execute(p, d, EventTriggerType::PointerUp);
    GameObject* upHandler = ExecuteEvents::GetEventHandler(hit.get(), EventTriggerType::PointerClick);
    // Fetched again, since the PointerUp handler may have destroyed the object.
    GameObject* p = d.pointerPress.get();
    if (p && p == upHandler && d.eligibleForClick)
        ExecuteEvents::Execute(p, d, EventTriggerType::PointerClick);
    else if (d.pointerDrag && d.dragging)
        ExecuteEvents::ExecuteHierarchy(hit.get(), d, EventTriggerType::Drop);
    d.eligibleForClick = false;
    d.pointerPress.reset();
    d.rawPointerPress.reset();
    if (GameObject* drag = d.pointerDrag.get(); drag && d.dragging) ExecuteEvents::Execute(drag, d, EventTriggerType::EndDrag);
    d.dragging = false;
    d.pointerDrag.reset();
    // A lifted finger is no longer over anything; the mouse still is.
    if (touch) HandleEnterExit(d, nullptr);
}

void EventSystem::HandleEnterExit(PointerEventData& d, GameObject* newEnter) {
    // Two nulls do not count as unchanged: if the object under the pointer was destroyed, its
    // surviving parents in hovered still need their exit.
    if (newEnter == d.pointerEnter.get() && newEnter) return;
    if (!newEnter) {
        // Works on a copy with the list already emptied, so exit handlers see a pointer that is
        // over nothing.
        auto old = d.hovered;
        d.hovered.clear();
        for (auto& h : old)
            if (GameObject* g = h.get()) ExecuteEvents::Execute(g, d, EventTriggerType::PointerExit);
        d.pointerEnter.reset();
        return;
    }
    // Leave everything not above the new target, then enter the new chain up to the shared part.
    std::vector<Ref<GameObject>> chain;
    // Moving from A to its sibling B under one panel gives the chain B, panel and up: A gets an
    // exit, B an enter, and the panel, being in both chains, gets neither.
    for (GameObject* g = newEnter; g; g = g->parent()) chain.emplace_back(g);
    std::vector<Ref<GameObject>> keep;
    auto old = d.hovered;
    for (auto& h : old) {
        if (!h) continue;
        if (std::find(chain.begin(), chain.end(), h) == chain.end())
            ExecuteEvents::Execute(h.get(), d, EventTriggerType::PointerExit);
        else
            keep.push_back(h);
    }
    d.pointerEnter = newEnter;
    std::vector<Ref<GameObject>> hovered;
    for (auto& g : chain) {
        // An exit or enter handler may have destroyed part of the chain; those objects are left
        // out of the new list.
        if (!g) continue;
        bool was = std::find(keep.begin(), keep.end(), g) != keep.end();
        if (!was) ExecuteEvents::Execute(g.get(), d, EventTriggerType::PointerEnter);
        hovered.push_back(g);
    }
    // Replaced only at the end, so handlers called above still see the previous list.
    d.hovered = std::move(hovered);
}

// --- event trigger -----------------------------------------------------------------------------

Event<BaseEventData&>& EventTrigger::On(EventTriggerType kind) {
    // A kind already present shares its callback, so repeated calls add listeners to one entry.
    // Asking for a new kind adds an entry, after which Has is true even with no listener.
    for (auto& e : triggers)
        if (e.eventID == kind) return e.callback;
    triggers.push_back({kind, {}});
    return triggers.back().callback;
}

bool EventTrigger::Has(EventTriggerType kind) const {
    return std::any_of(triggers.begin(), triggers.end(), [&](const Entry& e) { return e.eventID == kind; });
}

void EventTrigger::Run(EventTriggerType kind, BaseEventData& e) {
    // Runs every entry of the kind in list order, not just the first one that On would return.
    for (auto& entry : triggers)
        if (entry.eventID == kind) entry.callback.Invoke(e);
}

}  // namespace engine
