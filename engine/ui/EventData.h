#pragma once
// Pointer event data and the handler interfaces a component implements to receive UI events.
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GraphicRaycaster;

/// What a raycast hit: the object, the raycaster of its canvas and its place in the order.
struct RaycastResult {
    Ref<GameObject> gameObject;
    GraphicRaycaster* module = nullptr;
    /// Draw index inside its canvas layer (higher is in front).
    int depth = 0;
    int sortingOrder = 0;
    /// Index of the hit object among its siblings.
    int siblingIndex = 0;
    Vector2 screenPosition;
    bool isValid() const { return static_cast<bool>(gameObject); }
};

enum class InputButton { Left, Right, Middle };

/// Shared by every event of one pointer; handlers may read and change it.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    /// Stops further bubbling when a handler sets it (informational; delivery already chose its target).
    bool used = false;
    void Use() { used = true; }
    /// The selected object at the time of the event.
    Ref<GameObject> selectedObject;
};

class PointerEventData : public BaseEventData {
public:
    /// Finger id, or Input::MOUSE_FINGER_ID (-1) for the mouse.
    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    /// The object under the pointer now, and the one that received the press.
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// Objects the pointer is over, innermost first.
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    /// Drags begin only past the event system's threshold unless a handler clears this.
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;
    /// The camera of the canvas that was hit (render module camera component), or none.
    Ref<Component> pressEventCamera;
    Ref<Component> enterEventCamera;
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

// --- handlers ------------------------------------------------------------------------------------
struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
struct IInitializePotentialDragHandler { virtual ~IInitializePotentialDragHandler() = default; virtual void OnInitializePotentialDrag(PointerEventData& e) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
struct IDropHandler { virtual ~IDropHandler() = default; virtual void OnDrop(PointerEventData& e) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData& e) = 0; };
struct IMoveHandler { virtual ~IMoveHandler() = default; virtual void OnMove(BaseEventData& e) = 0; };
struct ISelectHandler { virtual ~ISelectHandler() = default; virtual void OnSelect(BaseEventData& e) = 0; };
struct IDeselectHandler { virtual ~IDeselectHandler() = default; virtual void OnDeselect(BaseEventData& e) = 0; };
struct IUpdateSelectedHandler { virtual ~IUpdateSelectedHandler() = default; virtual void OnUpdateSelected(BaseEventData& e) = 0; };

/// Event kinds, also the keys of an EventTrigger's entries.
enum class EventTriggerType {
    PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Drop, Scroll, UpdateSelected,
    Select, Deselect, Move, InitializePotentialDrag, BeginDrag, EndDrag
};

/// Delivery of events to the handlers on objects.
class ExecuteEvents {
public:
    /// Runs the handlers of `kind` on the active, enabled components of `target`; true when any
    /// ran. Pointer kinds need PointerEventData.
    static bool Execute(GameObject* target, BaseEventData& data, EventTriggerType kind);
    /// Runs the handlers of the nearest object at or above `root` that has one; returns it.
    static GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& data, EventTriggerType kind);
    /// The nearest object at or above `root` with a handler of `kind`, or none.
    static GameObject* GetEventHandler(GameObject* root, EventTriggerType kind);
    static bool CanHandle(const GameObject* go, EventTriggerType kind);
};

}  // namespace engine
