/*
 * Turns presses on one ability button into first-click, second-click and hold events that carry
 * the button's sibling index. Press starts the timer, Update runs it and reports a hold, and
 * Release decides what the press was from the time and the click count. Drags are handed on to the
 * parent scroll view.
 */
#include "game/battle/ui/AbilityUI.h"

#include "engine/core/Time.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/ui/ItemPicture.h"

namespace game {

namespace {

// Sent in place of an index; no sibling index is negative, so it cannot match a button.
constexpr const char* HIDE_DESCRIPTION = "-1";

}  // namespace

void AbilityUI::Awake() {
    // Read once, so later reordering of the siblings does not change the index sent.
    abilityUISiblingIndex = transform()->GetSiblingIndex();
    abilityUISiblingString = std::to_string(abilityUISiblingIndex);
    gameObject()->SetActive(false);
}

void AbilityUI::SetNewData(const std::string& sprite, const std::string& manaText, bool enoughMana) {
    // A press counted for the previous ability must not become half of a second click on the new
    // one.
    numberOfButtonClicks = 0;
    ShowItemPicture(AbilityImage.get(), {sprite, engine::Color::white(), ""}, PictureSlot::WEAPON_ABILITY);
    if (AbilityManaCost) AbilityManaCost->SetText(manaText);
    if (disableImage) disableImage->SetActive(!enoughMana);
    hasEnoughMana = enoughMana;
}

void AbilityUI::ResetButtonInfo() {
    numberOfButtonClicks = 0;
    lastButtonClickTime = 0.0f;
    isHeldDown = false;
}

void AbilityUI::ForceAClickNotAHold() {
    isHeldDown = false;
    // Release will judge this value instead of the time really held.
    lastButtonClickTime = 1.0f;
}

void AbilityUI::TutorialOnClick() {
    Press();
    // Update cannot run between Press and Release here, so the tap's length has to be set by hand.
    lastButtonClickTime = TUTORIAL_TAP_TIME;
    Release();
}

void AbilityUI::Press() {
    isHeldDown = true;
    // The offset lets listeners tell this press from the completed click that Release sends on the
    // same event with the plain index.
    if (numberOfButtonClicks == 0) EventManager::TriggerEvent(AllGameEvents::ABILITY_FIRST_CLICK, std::to_string(abilityUISiblingIndex + PRESS_OFFSET));
    // A button the member cannot pay for never counts presses, so it never reaches a second click.
    if (hasEnoughMana) ++numberOfButtonClicks;
}

void AbilityUI::Update() {
    if (!isHeldDown) return;
    lastButtonClickTime += engine::Time::deltaTime();
    if (lastButtonClickTime < timeForAHold) return;
    // The zeroed timer is how Release recognises that a hold has already fired, and it then hides
    // the description.
    lastButtonClickTime = 0.0f;
    isHeldDown = false;
    EventManager::TriggerEvent(AllGameEvents::ABILITY_HOLD_CLICK, abilityUISiblingString);
}

void AbilityUI::Release() {
    isHeldDown = false;
    if (lastButtonClickTime < NO_PRESS_TIME && (numberOfButtonClicks > 0 || !hasEnoughMana)) {
        EventManager::TriggerEvent(AllGameEvents::ABILITY_HOLD_CLICK, HIDE_DESCRIPTION);
    } else if (lastButtonClickTime > MIN_CLICK_TIME && numberOfButtonClicks == 1) {
        // The hold timer keeps running into the second press.
        EventManager::TriggerEvent(AllGameEvents::ABILITY_FIRST_CLICK, abilityUISiblingString);
    } else {
        lastButtonClickTime = 0.0f;
    }
    if (numberOfButtonClicks >= 2) {
        // Resetting before the event keeps whatever a listener sets on this button from being
        // wiped afterwards.
        ResetButtonInfo();
        EventManager::TriggerEvent(AllGameEvents::ABILITY_SECOND_CLICK, abilityUISiblingString);
    }
}

void AbilityUI::OnPointerDown(engine::PointerEventData&) { Press(); }
void AbilityUI::OnPointerUp(engine::PointerEventData&) { Release(); }

// Leaving the button cancels a running hold but keeps the click count.
void AbilityUI::OnPointerExit(engine::PointerEventData&) {
    lastButtonClickTime = 0.0f;
    isHeldDown = false;
}

// Passed on by hand so that a swipe starting on a button still scrolls the list; StartDrag is
// paired with EndDrag in OnEndDrag.
void AbilityUI::OnBeginDrag(engine::PointerEventData& e) {
    if (ParentRect) ParentRect->OnBeginDrag(e);
    if (ParentScroll) ParentScroll->StartDrag();
}

void AbilityUI::OnDrag(engine::PointerEventData& e) {
    if (ParentRect) ParentRect->OnDrag(e);
}

void AbilityUI::OnEndDrag(engine::PointerEventData& e) {
    if (ParentRect) ParentRect->OnEndDrag(e);
    if (ParentScroll) ParentScroll->EndDrag();
}

}  // namespace game
