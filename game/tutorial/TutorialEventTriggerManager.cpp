#include "game/tutorial/TutorialEventTriggerManager.h"

#include <vector>

#include "engine/input/Input.h"

namespace game {

void TutorialEventTriggerManager::Awake() {
    if (!playerCameraScript || !playerSliderScript) {
        SetEnabled(false);
        return;
    }
    CameraMovementScript = std::make_unique<TutorialEventTrigger>(playerCameraScript.get());
    GolfingScrollScript = std::make_unique<TutorialEventTrigger>(playerSliderScript.get());
}

void TutorialEventTriggerManager::SetCompleteControlOfGame(bool completedControl) {
    tutorialBlockerActive = !completedControl;
    if (BlockAllPlayerInput) BlockAllPlayerInput->raycastTarget = tutorialBlockerActive;
}

bool TutorialEventTriggerManager::PointerOnKnob(const engine::BaseEventData& e) const {
    if (!GolfCanvas || !GolfSlider) return false;
    engine::PointerEventData probe;
    // Pointer events carry where the pointer is now; selection events fall back to the mouse.
    auto* pointer = dynamic_cast<const engine::PointerEventData*>(&e);
    probe.position = pointer ? pointer->position : engine::Input::mousePosition();
    std::vector<engine::RaycastResult> hits;
    GolfCanvas->Raycast(probe, hits);
    for (const auto& hit : hits)
        if (hit.gameObject.get() == GolfSlider->gameObject()) return true;
    return false;
}

void TutorialEventTriggerManager::SelectKnob(engine::BaseEventData& e) {
    // Selected through the event system, so the touch's later events carry the knob too (the
    // slider selects itself when pressed).
    engine::EventSystem::current()->SetSelectedGameObject(GolfSlider->gameObject());
    e.selectedObject = GolfSlider->gameObject();
}

TutorialEventTrigger* TutorialEventTriggerManager::RouteByPosition(engine::BaseEventData& e, bool selectKnob) {
    if (!tutorialBlockerActive || !isActiveAndEnabled()) return nullptr;
    if (PointerOnKnob(e)) {
        // A touch on the knob never moves the camera, even when camera moves are allowed.
        if (!canShootGolfBall) return nullptr;
        if (selectKnob) SelectKnob(e);
        return GolfingScrollScript.get();
    }
    return canMoveCamera ? CameraMovementScript.get() : nullptr;
}

TutorialEventTrigger* TutorialEventTriggerManager::RouteBySelection(const engine::BaseEventData& e) {
    if (!tutorialBlockerActive || !isActiveAndEnabled()) return nullptr;
    if (canShootGolfBall && GolfSlider && e.selectedObject.get() == GolfSlider->gameObject()) return GolfingScrollScript.get();
    return canMoveCamera ? CameraMovementScript.get() : nullptr;
}

TutorialEventTrigger* TutorialEventTriggerManager::RouteDrag(engine::PointerEventData& e) {
    // A quick finger runs ahead of the knob before the slider moves it; judged by where the finger
    // is, the rest of the drag would fall off the slider and the knob would stop short.
    if (e.pointerId == knobPointerId && canShootGolfBall && tutorialBlockerActive && isActiveAndEnabled() && GolfSlider) {
        SelectKnob(e);
        return GolfingScrollScript.get();
    }
    return RouteByPosition(e, true);
}

void TutorialEventTriggerManager::OnBeginDrag(engine::PointerEventData& e) {
    if (auto* to = RouteDrag(e)) to->OnBeginDrag(e);
}
void TutorialEventTriggerManager::OnDrag(engine::PointerEventData& e) {
    if (auto* to = RouteDrag(e)) to->OnDrag(e);
}
void TutorialEventTriggerManager::OnPointerClick(engine::PointerEventData& e) {
    if (auto* to = RouteByPosition(e, true)) to->OnPointerClick(e);
}
void TutorialEventTriggerManager::OnPointerDown(engine::PointerEventData& e) {
    auto* to = RouteByPosition(e, true);
    // A second finger going down (to steer the camera) leaves the knob's touch alone.
    if (to && to == GolfingScrollScript.get()) knobPointerId = e.pointerId;
    else if (e.pointerId == knobPointerId) knobPointerId = NO_KNOB_POINTER;
    if (to) to->OnPointerDown(e);
}
void TutorialEventTriggerManager::OnPointerEnter(engine::PointerEventData& e) {
    if (auto* to = RouteByPosition(e, true)) to->OnPointerEnter(e);
}
void TutorialEventTriggerManager::OnSelect(engine::BaseEventData& e) {
    if (auto* to = RouteByPosition(e, true)) to->OnSelect(e);
}

void TutorialEventTriggerManager::OnInitializePotentialDrag(engine::PointerEventData& e) {
    if (auto* to = RouteByPosition(e, false)) to->OnInitializePotentialDrag(e);
}
void TutorialEventTriggerManager::OnUpdateSelected(engine::BaseEventData& e) {
    if (auto* to = RouteByPosition(e, false)) to->OnUpdateSelected(e);
}
void TutorialEventTriggerManager::OnScroll(engine::PointerEventData& e) {
    if (auto* to = RouteByPosition(e, false)) to->OnScroll(e);
}
void TutorialEventTriggerManager::OnMove(engine::BaseEventData& e) {
    if (auto* to = RouteByPosition(e, false)) to->OnMove(e);
}

void TutorialEventTriggerManager::OnEndDrag(engine::PointerEventData& e) {
    if (auto* to = RouteBySelection(e)) to->OnEndDrag(e);
}
void TutorialEventTriggerManager::OnPointerExit(engine::PointerEventData& e) {
    if (auto* to = RouteBySelection(e)) to->OnPointerExit(e);
}
void TutorialEventTriggerManager::OnPointerUp(engine::PointerEventData& e) {
    if (e.pointerId == knobPointerId) knobPointerId = NO_KNOB_POINTER;
    if (auto* to = RouteBySelection(e)) to->OnPointerUp(e);
}
void TutorialEventTriggerManager::OnDeselect(engine::BaseEventData& e) {
    if (auto* to = RouteBySelection(e)) to->OnDeselect(e);
}

}  // namespace game
