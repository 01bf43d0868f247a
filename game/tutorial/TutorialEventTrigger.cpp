/*
 * Stands in front of one component and hands UI events on to it. The constructor finds which
 * handler interfaces the component implements and the EventTrigger that sits beside it. Each drag,
 * pointer and scroll method then calls the matching interface, if there is one, and afterwards
 * RunOtherCallback for the same kind of event. Either target may be absent without affecting the
 * other.
 */
#include "game/tutorial/TutorialEventTrigger.h"

namespace game {

TutorialEventTrigger::TutorialEventTrigger(engine::Component* behaviour) {
    if (!behaviour) return;
    // The handler interfaces are separate from Component, so only a run-time cast can tell whether
    // this object implements them. It gives null for one it does not, and the null checks in the
    // methods below rely on that.
    dragBegin = dynamic_cast<engine::IBeginDragHandler*>(behaviour);
    dragEnd = dynamic_cast<engine::IEndDragHandler*>(behaviour);
    drag = dynamic_cast<engine::IDragHandler*>(behaviour);
    pointerDown = dynamic_cast<engine::IPointerDownHandler*>(behaviour);
    pointerUp = dynamic_cast<engine::IPointerUpHandler*>(behaviour);
    pointerClick = dynamic_cast<engine::IPointerClickHandler*>(behaviour);
    dragInit = dynamic_cast<engine::IInitializePotentialDragHandler*>(behaviour);
    pointerEnter = dynamic_cast<engine::IPointerEnterHandler*>(behaviour);
    pointerExit = dynamic_cast<engine::IPointerExitHandler*>(behaviour);
    pointerScroll = dynamic_cast<engine::IScrollHandler*>(behaviour);
    updateSelected = dynamic_cast<engine::IUpdateSelectedHandler*>(behaviour);
    pointerSelect = dynamic_cast<engine::ISelectHandler*>(behaviour);
    pointerDeselect = dynamic_cast<engine::IDeselectHandler*>(behaviour);
    pointerMove = dynamic_cast<engine::IMoveHandler*>(behaviour);
    // Looked up once, so an EventTrigger added to the object later is not noticed by the methods
    // below.
    otherEventCallbacks = behaviour->GetComponent<engine::EventTrigger>();
}

// Runs the first entry registered for `kind` and stops; further entries of the same kind are not
// called. Without an EventTrigger it does nothing.
void TutorialEventTrigger::RunOtherCallback(engine::EventTriggerType kind, engine::BaseEventData& e) {
    if (!otherEventCallbacks) return;
    for (auto& entry : otherEventCallbacks->triggers) {
        if (entry.eventID != kind) continue;
        entry.callback.Invoke(e);
        // Leaving straight after the call also means the loop does not step on through a list the
        // callback may have changed.
        return;
    }
}

void TutorialEventTrigger::OnBeginDrag(engine::PointerEventData& e) {
    // The component goes first and the trigger second, with the same event object, so the
    // trigger's callback sees whatever the component changed in it. The other pointer methods keep
    // this order.
    if (dragBegin) dragBegin->OnBeginDrag(e);
    RunOtherCallback(engine::EventTriggerType::BeginDrag, e);
}

void TutorialEventTrigger::OnDrag(engine::PointerEventData& e) {
    if (drag) drag->OnDrag(e);
    RunOtherCallback(engine::EventTriggerType::Drag, e);
}

void TutorialEventTrigger::OnEndDrag(engine::PointerEventData& e) {
    if (dragEnd) dragEnd->OnEndDrag(e);
    RunOtherCallback(engine::EventTriggerType::EndDrag, e);
}

void TutorialEventTrigger::OnInitializePotentialDrag(engine::PointerEventData& e) {
    if (dragInit) dragInit->OnInitializePotentialDrag(e);
    RunOtherCallback(engine::EventTriggerType::InitializePotentialDrag, e);
}

void TutorialEventTrigger::OnPointerClick(engine::PointerEventData& e) {
    if (pointerClick) pointerClick->OnPointerClick(e);
    RunOtherCallback(engine::EventTriggerType::PointerClick, e);
}

void TutorialEventTrigger::OnPointerDown(engine::PointerEventData& e) {
    if (pointerDown) pointerDown->OnPointerDown(e);
    RunOtherCallback(engine::EventTriggerType::PointerDown, e);
}

void TutorialEventTrigger::OnPointerEnter(engine::PointerEventData& e) {
    if (pointerEnter) pointerEnter->OnPointerEnter(e);
    RunOtherCallback(engine::EventTriggerType::PointerEnter, e);
}

void TutorialEventTrigger::OnPointerExit(engine::PointerEventData& e) {
    if (pointerExit) pointerExit->OnPointerExit(e);
    RunOtherCallback(engine::EventTriggerType::PointerExit, e);
}

void TutorialEventTrigger::OnPointerUp(engine::PointerEventData& e) {
    if (pointerUp) pointerUp->OnPointerUp(e);
    RunOtherCallback(engine::EventTriggerType::PointerUp, e);
}

void TutorialEventTrigger::OnScroll(engine::PointerEventData& e) {
    if (pointerScroll) pointerScroll->OnScroll(e);
    RunOtherCallback(engine::EventTriggerType::Scroll, e);
}

// Select, deselect, update-selected and move events go to the component's interface alone; unlike
// the pointer events, they are not passed to the EventTrigger.
void TutorialEventTrigger::OnSelect(engine::BaseEventData& e) {
    if (pointerSelect) pointerSelect->OnSelect(e);
}

void TutorialEventTrigger::OnDeselect(engine::BaseEventData& e) {
    if (pointerDeselect) pointerDeselect->OnDeselect(e);
}

void TutorialEventTrigger::OnUpdateSelected(engine::BaseEventData& e) {
    if (updateSelected) updateSelected->OnUpdateSelected(e);
}

void TutorialEventTrigger::OnMove(engine::BaseEventData& e) {
    if (pointerMove) pointerMove->OnMove(e);
}

}  // namespace game
