/*
 * Looks up a scroll view once on waking and forwards the four drag events to it unchanged; with
 * none found the component switches itself off.
 */
#include "game/ui/PassScrollEventsToParent.h"

namespace game {

void PassScrollEventsToParent::Awake() {
    engine::GameObject* parent = gameObject()->parent();
    // The search starts at the parent, so a scroll view on this very object is passed over.
    scroll = parent ? parent->GetComponentInParent<engine::ScrollRect>(true) : nullptr;
    if (!scroll) SetEnabled(false);
}

void PassScrollEventsToParent::OnInitializePotentialDrag(engine::PointerEventData& e) {
    if (enabled() && scroll) scroll->OnInitializePotentialDrag(e);
}
void PassScrollEventsToParent::OnBeginDrag(engine::PointerEventData& e) {
    if (enabled() && scroll) scroll->OnBeginDrag(e);
}
void PassScrollEventsToParent::OnDrag(engine::PointerEventData& e) {
    if (enabled() && scroll) scroll->OnDrag(e);
}
void PassScrollEventsToParent::OnEndDrag(engine::PointerEventData& e) {
    if (enabled() && scroll) scroll->OnEndDrag(e);
}

}  // namespace game
