/*
 * Shows one caddie as a clickable figure that can stroll about inside its parent's rectangle.
 * Enabling it finds that rectangle, places the figure at random and starts an endless walk made of
 * short legs; disabling it stops the walk. The walk handle is shared by OnEnable, OnDisable and
 * ClampCurrentPosition, which stop the old walk before starting another, so two never move the
 * figure at once.
 */
#include "game/town/CaddieShackCaddies.h"

#include "engine/core/Time.h"
#include "game/caddies/CaddieObject.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/HelperFunctions.h"
#include "game/core/IsTutorial.h"
#include "game/core/RandomNumber.h"
#include "game/core/StaticRandomNumber.h"
#include "game/items/PlayerInventoryManager.h"

namespace game {

// Falls back to the object's own transform; the result is null if that is not a RectTransform, so
// callers test it.
engine::RectTransform* CaddieShackCaddies::Rect() const {
    if (entityRectTransform) return entityRectTransform.get();
    return dynamic_cast<engine::RectTransform*>(transform());
}

void CaddieShackCaddies::Place(engine::Vector2 at) {
    if (engine::RectTransform* rt = Rect()) rt->SetAnchoredPosition(at);
}

void CaddieShackCaddies::Init(CaddieObject* objectRef, CaddieInfoCallBack callbackFunction) {
    if (auto* mask = PlayerFootMask.get()) mask->SetEnabled(false);
    objDataRef = objectRef;
    if (auto* body = sourceImageRef.get()) {
        body->InitFriendlyBody(objectRef, false, PlayerInventoryManager::Instance()->GetShowCosmetics(), false);
        body->HideWeapon();
    }
    if (auto* hit = buttonImage.get()) {
        hit->SetNativeSize();
        // Pixels with less alpha than this do not take the pointer, so clicks follow the drawn
        // figure rather than its whole rectangle.
        hit->alphaHitTestMinimumThreshold = HIT_ALPHA;
    }
    if (auto* button = entityButton.get()) {
        button->onClick.RemoveAllListeners();
        // The caddie is read from objDataRef at the click, not captured here, so the listener
        // reports whichever one the figure holds by then.
        button->onClick.AddListener([this, callbackFunction] {
            if (callbackFunction) callbackFunction(this, objDataRef);
        });
    }
}

// Besides picking a target this turns the figure to face it, so call it just for a move that will
// be made. The facing follows the drawn dx, before the target is pulled back into bounds.
engine::Vector2 CaddieShackCaddies::GetNewRandomPosition(engine::Vector2 currentPos, float min, float max) {
    const float dx = StaticRandomNumber::GetRandomFloat(min, max);
    const float dy = RandomNumber::Instance()->GetRandomFloat(RANDOM_STREAM, min, max);
    engine::Vector2 target = currentPos + engine::Vector2{dx, dy};
    if (engine::RectTransform* rt = Rect(); rt && boundArea) target = HelperFunctions::KeepInRect(*rt, *boundArea, target);
    if (auto* mirror = AnimationAnchor.get()) mirror->SetLocalScale({dx < 0 ? -1.0f : 1.0f, 1, 1});
    return target;
}

bool CaddieShackCaddies::IsUnderPointer() const {
    const engine::Button* button = entityButton.get();
    return button && (button->isPointerInside() || button->isPointerDown());
}

engine::Routine CaddieShackCaddies::StartNewAnimation() {
    while (true) {
        // The start point is read after two frames, so a position set in the meantime, such as by
        // a later PlaceAnywhere, becomes the start of the leg.
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
        engine::RectTransform* rt = Rect();
        if (!rt) co_return;
        const engine::Vector2 from = rt->anchoredPosition();
        const engine::Vector2 to = GetNewRandomPosition(from, -LEG_REACH, LEG_REACH);
        // The time for a leg is drawn apart from its length, so the walking speed varies from leg
        // to leg.
        const float d = RandomNumber::Instance()->GetRandomFloat(RANDOM_STREAM, minResponseTime, maxResponseTime);
        float t = 0.0f;
        while (t <= d) {
            // A player aiming at a figure would chase it: it stands while under the pointer.
            if (IsUnderPointer()) {
                // Time does not advance during the pause, so the leg resumes where it stopped
                // instead of jumping ahead. The wait is essential: without it this loop would spin
                // forever within one frame.
                co_await engine::NextFrame{};
                continue;
            }
            t += engine::Time::deltaTime();
            // Share of the leg covered: after 1 second of a 4 second leg k is 0.25. It is capped
            // at 1 so a long frame cannot overshoot, and a zero duration goes straight to the
            // target.
            const float k = d > 0.0f ? std::min(t / d, 1.0f) : 1.0f;
            rt->SetAnchoredPosition(from + (to - from) * k);
            co_await engine::NextFrame{};
        }
        rt->SetAnchoredPosition(to);
    }
}

void CaddieShackCaddies::OnEnable() {
    if (engine::GameObject* parent = gameObject()->parent()) boundArea = dynamic_cast<engine::RectTransform*>(parent->transform());
    if (auto* a = anim.get()) a->SetEnabled(shouldIdle);
    if (shouldAnimated) {
        if (TutorialRunning()) {
            // Clearing the flag, not just skipping the walk, also keeps Start and
            // ClampCurrentPosition from moving the figure, and hides the shadow below.
            shouldAnimated = false;
        } else {
            PlaceAnywhere();
            walk_.Stop();
            walk_ = StartCoroutine(StartNewAnimation());
        }
    }
    if (auto* shadow = caddieShadow.get()) shadow->SetActive(shouldAnimated);
}

void CaddieShackCaddies::Start() {
    if (TutorialRunning()) EventManager::TriggerEvent(AllGameEvents::TUTORIAL_PROGRESSION_EVENT, std::string(TOWN_START_STEP));
    if (shouldAnimated) PlaceAnywhere();
}

void CaddieShackCaddies::PlaceAnywhere() {
    // Our pen is far smaller than the reach: drawn over the whole of it, most figures would pile
    // up in its corners, one over the other.
    float reach = FIRST_PLACE_REACH;
    // The offset runs both ways from the centre, so half the width is enough: a pen 600 wide gives
    // a reach of at most 300. Height is not considered here; KeepInRect corrects the target for
    // that.
    if (boundArea) reach = std::min(reach, boundArea->rect().width / 2.0f);
    Place(GetNewRandomPosition({0, 0}, -reach, reach));
}

void CaddieShackCaddies::OnDisable() { walk_.Stop(); }

// Brings the figure back inside its bounds where it stands. The walk is stopped first because its
// current leg holds old end points and would overwrite the corrected position; the new walk starts
// from there. An inactive figure is left still, as OnEnable starts its walk.
void CaddieShackCaddies::ClampCurrentPosition() {
    if (!boundArea)
        if (engine::GameObject* parent = gameObject()->parent()) boundArea = dynamic_cast<engine::RectTransform*>(parent->transform());
    walk_.Stop();
    if (engine::RectTransform* rt = Rect(); rt && boundArea) rt->SetAnchoredPosition(HelperFunctions::KeepInRect(*rt, *boundArea, rt->anchoredPosition()));
    if (shouldAnimated && gameObject()->activeInHierarchy()) walk_ = StartCoroutine(StartNewAnimation());
}

}  // namespace game
