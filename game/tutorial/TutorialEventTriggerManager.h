#pragma once
// The golf tutorial's input gate: a full-screen blocker over the golf screen that takes every
// touch and lets through only what the running step allows, camera drags off the shot slider's
// knob and slider touches on it. Steps throw its switches through their callbacks.
#include <memory>

#include "engine/core/Core.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorial/TutorialEventTrigger.h"

namespace game {

class TutorialEventTriggerManager : public engine::Component,
                                    public engine::IBeginDragHandler, public engine::IDragHandler, public engine::IEndDragHandler,
                                    public engine::IInitializePotentialDragHandler, public engine::IPointerClickHandler,
                                    public engine::IPointerDownHandler, public engine::IPointerEnterHandler,
                                    public engine::IPointerExitHandler, public engine::IPointerUpHandler, public engine::IScrollHandler,
                                    public engine::ISelectHandler, public engine::IDeselectHandler,
                                    public engine::IUpdateSelectedHandler, public engine::IMoveHandler {
public:
    /// The golf camera's drag control.
    engine::Ref<engine::Component> playerCameraScript;
    /// The shot power slider.
    engine::Ref<engine::Component> playerSliderScript;
    std::unique_ptr<TutorialEventTrigger> CameraMovementScript;
    std::unique_ptr<TutorialEventTrigger> GolfingScrollScript;
    /// The slider's knob.
    engine::Ref<engine::RectTransform> GolfSlider;
    engine::Ref<engine::GraphicRaycaster> GolfCanvas;
    engine::Ref<engine::Image> BlockAllPlayerInput;
    bool canMoveCamera = false;
    bool canShootGolfBall = false;
    bool tutorialBlockerActive = true;

    void SetMoveCamera(bool moveCamera) { canMoveCamera = moveCamera; }
    void SetCanShootBall(bool moveSlider) { canShootGolfBall = moveSlider; }
    /// Full control lifts the gate: the blocker stops taking touches and the real controls get them.
    void SetCompleteControlOfGame(bool completedControl);

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnInitializePotentialDrag(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnScroll(engine::PointerEventData& e) override;
    void OnSelect(engine::BaseEventData& e) override;
    void OnDeselect(engine::BaseEventData& e) override;
    void OnUpdateSelected(engine::BaseEventData& e) override;
    void OnMove(engine::BaseEventData& e) override;

protected:
    void Awake() override;

private:
    /// Whether the pointer is on the slider's knob now.
    bool PointerOnKnob(const engine::BaseEventData& e) const;
    /// The wrapper a touch goes to by where it is, or none; `selectKnob` marks the knob selected
    /// for a touch that starts on it.
    TutorialEventTrigger* RouteByPosition(engine::BaseEventData& e, bool selectKnob);
    /// The wrapper a touch that ends goes to: the slider when the knob is what was selected.
    TutorialEventTrigger* RouteBySelection(const engine::BaseEventData& e);
    /// Marks the knob selected for the touch.
    void SelectKnob(engine::BaseEventData& e);
    /// Where a drag goes: to the slider for the whole of a touch that went down on the knob,
    /// otherwise by where it is.
    TutorialEventTrigger* RouteDrag(engine::PointerEventData& e);

    /// The touch that went down on the knob and was let through, while it is held.
    int knobPointerId = NO_KNOB_POINTER;
    static constexpr int NO_KNOB_POINTER = -1000;
};

}  // namespace game
