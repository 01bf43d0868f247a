#pragma once
// The event system: raycasts each pointer through the canvases and delivers pointer, drag and
// scroll events, and keeps the selected object.
//
// Each frame (BeginFrame, after input): for every touch (the held mouse counts as one) and for a
// hovering mouse, the front-most hit is found (higher canvas sorting order first, then later draw
// order inside a canvas). Enter and exit go to every object entered or left up the hierarchy.
// Down, click, potential-drag, begin-drag, drag, end-drag, drop and scroll go to the nearest
// object at or above the hit that handles the kind: a button inside a scroll view takes the
// click, while its drags reach the scroll view. A drag begins once the pointer has moved
// pixelDragThreshold pixels from the press; then the pressed object gets pointer-up and no click.
// A click needs the press and the release on the same handler.
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"

namespace engine {

class Graphic;

/// Hit-tests the graphics of one canvas layer. Put one on every root canvas that takes touches;
/// nested canvases use their own when they have one, else their root canvas's.
class GraphicRaycaster : public Component {
public:
    /// Every hit under the event's position on this canvas, front to back.
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& out);
    /// Same for a given layer (a nested canvas without a raycaster of its own is tested by the
    /// raycaster of its root canvas).
    void RaycastLayer(const Canvas& layer, const PointerEventData& data, std::vector<RaycastResult>& out);
    Canvas* canvas() const { return GetComponent<Canvas>(); }
    /// The raycaster of the canvas layer above an object, or none.
    static GraphicRaycaster* Of(const GameObject* go);
    /// Whether `g` accepts a hit at `screen`: raycast target, its own test, the canvas groups
    /// and the masks above it.
    static bool Accepts(const Graphic& g, Vector2 screen);
};

class EventSystem : public EngineModule {
public:
    static constexpr int ORDER = -900;
    static constexpr int DEFAULT_DRAG_THRESHOLD = 10;
    static constexpr float DOUBLE_CLICK_SECONDS = 0.3f;

    /// The event system of the current engine (made on first use).
    static EventSystem* current();

    int Order() const override { return ORDER; }
    void BeginFrame() override;
    void SceneUnloaded(const std::string&) override;

    /// Processing switch: off, no pointer events are delivered.
    bool processing = true;
    /// Pixels a pressed pointer must move before a drag begins.
    int pixelDragThreshold = DEFAULT_DRAG_THRESHOLD;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    /// Sends deselect to the old and select to the new object.
    void SetSelectedGameObject(GameObject* go);
    /// Every hit at the data's position on every canvas, front to back.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out);
    /// Whether the pointer (mouse: -1; a finger id) is over a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    /// The data of a pointer the system is tracking, or none.
    PointerEventData* GetPointerData(int pointerId);

private:
    void ProcessPointer(int id, Vector2 position, bool pressed, bool released, bool touch);
    void ProcessPress(PointerEventData& d, GameObject* over);
    void ProcessRelease(PointerEventData& d, GameObject* over, bool touch);
    void ProcessDrag(PointerEventData& d);
    void HandleEnterExit(PointerEventData& d, GameObject* newEnter);

    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

/// A list of (event kind, callback) entries on an object; the callbacks get the event's data.
class EventTrigger : public Component,
                     public IPointerEnterHandler, public IPointerExitHandler, public IPointerDownHandler,
                     public IPointerUpHandler, public IPointerClickHandler, public IInitializePotentialDragHandler,
                     public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IDropHandler,
                     public IScrollHandler, public IMoveHandler, public ISelectHandler, public IDeselectHandler,
                     public IUpdateSelectedHandler {
public:
    struct Entry {
        EventTriggerType eventID;
        Event<BaseEventData&> callback;
    };
    std::vector<Entry> triggers;
    /// The entry for a kind, made when missing.
    Event<BaseEventData&>& On(EventTriggerType kind);
    /// True when some entry has this kind.
    bool Has(EventTriggerType kind) const;

    void OnPointerEnter(PointerEventData& e) override { Run(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Run(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Run(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Run(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Run(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Run(EventTriggerType::InitializePotentialDrag, e); }
    void OnBeginDrag(PointerEventData& e) override { Run(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Run(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Run(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Run(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { Run(EventTriggerType::Scroll, e); }
    void OnMove(BaseEventData& e) override { Run(EventTriggerType::Move, e); }
    void OnSelect(BaseEventData& e) override { Run(EventTriggerType::Select, e); }
    void OnDeselect(BaseEventData& e) override { Run(EventTriggerType::Deselect, e); }
    void OnUpdateSelected(BaseEventData& e) override { Run(EventTriggerType::UpdateSelected, e); }

private:
    void Run(EventTriggerType kind, BaseEventData& e);
};

}  // namespace engine
