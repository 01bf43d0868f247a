#pragma once
// Hands every drag it receives to the nearest scroll view above, so a nested scrollable or
// clickable element does not block the outer list.
#include "engine/ui/ScrollRect.h"

namespace game {

class PassScrollEventsToParent : public engine::Component, public engine::IInitializePotentialDragHandler,
                                 public engine::IBeginDragHandler, public engine::IDragHandler,
                                 public engine::IEndDragHandler {
public:
    engine::Ref<engine::ScrollRect> scroll;

    void OnInitializePotentialDrag(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

protected:
    void Awake() override;
};

}  // namespace game
