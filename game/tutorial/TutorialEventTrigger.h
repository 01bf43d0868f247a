/*
 * A plain object rather than a component: it keeps one pointer per handler interface, plus a
 * reference to an event trigger. TutorialEventTriggerManager holds two of these, one for the
 * camera control and one for the slider, picks one for an incoming event and calls the method
 * matching that event. The choice of target is made before the call, so nothing declared here
 * holds the tutorial's switches.
 */
#pragma once
// Hands the events the golf tutorial's gate lets through to one wrapped behaviour: to each of its
// handlers, and for pointer, drag and scroll events also to the event trigger on its object.
#include "engine/core/Core.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"

namespace game {

class TutorialEventTrigger {
public:
    TutorialEventTrigger() = default;
    explicit TutorialEventTrigger(engine::Component* behaviour);

    // These are raw pointers, null until set, and they do not keep the behaviour alive: it has to
    // outlive every call made through them.
    engine::IBeginDragHandler* dragBegin = nullptr;
    engine::IEndDragHandler* dragEnd = nullptr;
    engine::IDragHandler* drag = nullptr;
    engine::IPointerDownHandler* pointerDown = nullptr;
    engine::IPointerUpHandler* pointerUp = nullptr;
    engine::IPointerClickHandler* pointerClick = nullptr;
    engine::IInitializePotentialDragHandler* dragInit = nullptr;
    engine::IPointerEnterHandler* pointerEnter = nullptr;
    engine::IPointerExitHandler* pointerExit = nullptr;
    engine::IScrollHandler* pointerScroll = nullptr;
    engine::IUpdateSelectedHandler* updateSelected = nullptr;
    engine::ISelectHandler* pointerSelect = nullptr;
    engine::IDeselectHandler* pointerDeselect = nullptr;
    engine::IMoveHandler* pointerMove = nullptr;
    engine::Ref<engine::EventTrigger> otherEventCallbacks;

    void OnBeginDrag(engine::PointerEventData& e);
    void OnDrag(engine::PointerEventData& e);
    void OnEndDrag(engine::PointerEventData& e);
    void OnInitializePotentialDrag(engine::PointerEventData& e);
    void OnPointerClick(engine::PointerEventData& e);
    void OnPointerDown(engine::PointerEventData& e);
    void OnPointerEnter(engine::PointerEventData& e);
    void OnPointerExit(engine::PointerEventData& e);
    void OnPointerUp(engine::PointerEventData& e);
    void OnScroll(engine::PointerEventData& e);
    // The four methods from here take the base event type, so a receiver cannot count on a pointer
    // position.
    void OnSelect(engine::BaseEventData& e);
    void OnDeselect(engine::BaseEventData& e);
    void OnUpdateSelected(engine::BaseEventData& e);
    void OnMove(engine::BaseEventData& e);

private:
    void RunOtherCallback(engine::EventTriggerType kind, engine::BaseEventData& e);
};

}  // namespace game
