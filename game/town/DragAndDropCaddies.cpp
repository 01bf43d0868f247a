/*
 * Turns raw pointer events on a party card into either a tap or a drop. OnPointerDown starts
 * HoldTimer; if the hold lasts long enough the card is lifted and Update moves it to the last
 * pointer position, otherwise OnPointerUp stops the timer and may report a click. Until the lift,
 * drag events go on to the surrounding scroll view, so a list of cards can still be scrolled.
 * isDragging separates the two phases, and isDisabled keeps an empty card from reacting to
 * presses.
 */
#include "game/town/DragAndDropCaddies.h"

#include "engine/core/Time.h"
#include "game/caddies/CaddieObject.h"
#include "game/caddies/FriendlyStatUIDisplay.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/town/CaddieStats.h"

namespace game {

void DragAndDropCaddies::Awake() {
    originalTransform = transform()->parent();
    // -1 means no index was given; one set through SetIndex before this point is kept.
    if (positionIndex == -1 && transform()->parent()) positionIndex = transform()->parent()->GetSiblingIndex();
}

void DragAndDropCaddies::SetCallbacks(DragBeginCallback drag, DragEndCallback dragend, OnClickCallback onclick) {
    dragCallback = std::move(drag);
    dragendCallback = std::move(dragend);
    onclickCallback = std::move(onclick);
}

void DragAndDropCaddies::SetNewPlayer(FriendlyObject* entity, bool newPlayer) {
    if (!entity) {
        ClearUIData();
        return;
    }
    // Only a card that was empty is enabled again, so replacing one member by another keeps a
    // SetEnabled(false) in force.
    if (!tempObject) EnableUIData();
    tempObject = entity;
    isPlayer = newPlayer;
    if (auto* body = fsl.get()) body->InitFriendlyBody(entity, false, PlayerInventoryManager::Instance()->GetShowCosmetics(), false);
    auto* stats = statDisplay.get();
    if (!stats) return;
    if (isPlayer) {
        stats->SetNewStats(PlayerShownStats(*entity));
    } else if (auto* caddie = dynamic_cast<CaddieObject*>(entity)) {
        // The display already adds the fight's half to health: adding another read one too high.
        stats->SetNewStats(CaddieShownStats(*caddie));
    }
}

void DragAndDropCaddies::ReturnHome() {
    if (!originalTransform) return;
    transform()->SetParent(originalTransform.get(), false);
    transform()->SetSiblingIndex(HOME_SIBLING);
    if (auto* rt = dynamic_cast<engine::RectTransform*>(transform())) rt->SetAnchoredPosition(originOffset);
}

void DragAndDropCaddies::ClearUIData() {
    isPlayer = false;
    tempObject = nullptr;
    if (auto* body = fsl.get()) body->HideCompletely(true);
    if (auto* glow = glowImage.get()) glow->SetActive(false);
    isDisabled = true;
    ReturnHome();
    if (auto* stats = statDisplay.get()) stats->DisableStatNumbers();
}

void DragAndDropCaddies::EnableUIData() {
    if (auto* body = fsl.get()) body->HideCompletely(false);
    if (auto* glow = glowImage.get()) glow->SetActive(true);
    isDisabled = false;
}

void DragAndDropCaddies::ResetAnimation() {
    auto* a = anim.get();
    // Leaves an animator alone while its object is inactive in the hierarchy.
    if (!a || !a->gameObject()->activeInHierarchy()) return;
    a->Play(DEFAULT_STATE, 0, 0.0f);
}

void DragAndDropCaddies::ForceClickCallback() {
    if (onclickCallback) onclickCallback(tempObject, positionIndex);
}

void DragAndDropCaddies::OnPointerDown(engine::PointerEventData& e) {
    if (isDisabled) return;
    clickTimer.Stop();
    isDragging = false;
    isHovering = true;
    pointer_ = e.position;
    clickTimer = StartCoroutine(HoldTimer());
}

engine::Routine DragAndDropCaddies::HoldTimer() {
    float t = 0.0f;
    while (t <= timeBeforeDrag) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    isDragging = true;
    if (draggingTransform) transform()->SetParent(draggingTransform.get(), true);
    if (dragCallback) dragCallback(isPlayer);
    // The scroll view is off while the card is carried, so the list does not move along with it.
    if (auto* scroll = parentScroll.get()) scroll->SetEnabled(false);
}

void DragAndDropCaddies::Update() {
    if (!isDragging) return;
    transform()->SetPosition({pointer_.x, pointer_.y, transform()->position().z});
}

void DragAndDropCaddies::OnPointerUp(engine::PointerEventData& e) {
    // Comes before the disabled check, so a card disabled during a hold still gives the scroll
    // view back.
    if (auto* scroll = parentScroll.get()) scroll->SetEnabled(true);
    if (isDisabled) return;
    if (isDragging) {
        // The card is home and no longer dragging before the owner hears of the drop, so the
        // callback can refill or clear it.
        ReturnHome();
        isDragging = false;
        if (dragendCallback) dragendCallback(e, tempObject, positionIndex);
    } else {
        clickTimer.Stop();
        // A press that left the card or became a drag gesture is no click.
        if (isHovering && !e.dragging && onclickCallback) onclickCallback(tempObject, positionIndex);
    }
    isHovering = false;
}

void DragAndDropCaddies::OnPointerExit(engine::PointerEventData&) {
    // A lifted card ignores the exit; otherwise leaving the card cancels the pending lift.
    if (isDisabled || isDragging) return;
    clickTimer.Stop();
    isHovering = false;
}

void DragAndDropCaddies::OnBeginDrag(engine::PointerEventData& e) {
    pointer_ = e.position;
    if (!isDragging)
        if (auto* scroll = parentScroll.get()) scroll->OnBeginDrag(e);
}

void DragAndDropCaddies::OnDrag(engine::PointerEventData& e) {
    pointer_ = e.position;
    if (!isDragging)
        if (auto* scroll = parentScroll.get()) scroll->OnDrag(e);
}

void DragAndDropCaddies::OnEndDrag(engine::PointerEventData& e) {
    // Passed on even after a lift, because the scroll view may have received the matching begin
    // before the hold ran out.
    if (auto* scroll = parentScroll.get()) scroll->OnEndDrag(e);
}

}  // namespace game
