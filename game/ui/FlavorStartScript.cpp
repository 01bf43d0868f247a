/*
 * Swings a scroll view between two targets by chaining coroutines: ScrollToObject moves the view
 * to the position PanTarget works out, then PanEnded starts the next pan. The handle in looping is
 * the running pan; StartMovement tests it and StartGameScroll stops it. Setting endLoop breaks the
 * chain, after which the current pan is the last.
 */
#include "game/ui/FlavorStartScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace game {

engine::Vector3 FlavorStartScript::GetWidgetWorldPoint(const engine::RectTransform& target) {
    engine::Rect r = target.rect();
    engine::Vector2 pivot = target.pivot();
    // localPosition is where the pivot sits, so the centre is offset from it: with pivot x 0 and
    // width 200 it lies 100 to the right.
    engine::Vector3 centre = target.localPosition() +
                             engine::Vector3((0.5f - pivot.x) * r.width, (0.5f - pivot.y) * r.height, 0.0f);
    const engine::Transform* parent = target.parent();
    return parent ? parent->TransformPoint(centre) : centre;
}

engine::Vector3 FlavorStartScript::GetWorldPointInWidget(const engine::RectTransform& target, engine::Vector3 worldPoint) {
    return target.InverseTransformPoint(worldPoint);
}

engine::RectTransform* FlavorStartScript::ScrollFrame() const {
    if (mScrollTransform) return mScrollTransform.get();
    return TownScrollObject ? dynamic_cast<engine::RectTransform*>(TownScrollObject->transform()) : nullptr;
}

engine::Vector2 FlavorStartScript::PanTarget(engine::RectTransform* target) const {
    engine::ScrollRect* view = TownScrollObject.get();
    engine::RectTransform* frame = ScrollFrame();
    engine::RectTransform* window = maskTransform ? maskTransform.get() : frame;
    // Without the rectangles to measure by, the goal is the picture's start.
    if (!target || !view || !frame || !window) return engine::Vector2::zero();
    engine::Vector3 item = GetWorldPointInWidget(*frame, GetWidgetWorldPoint(*target));
    engine::Vector3 centre = GetWorldPointInWidget(*frame, GetWidgetWorldPoint(*window));
    engine::RectTransform* content = TownScrollContent ? TownScrollContent.get() : view->content.get();
    // The distance the content can travel, which is what normalised 0 to 1 spans.
    float scrollable = content ? content->rect().width - frame->rect().width : 0.0f;
    // A picture no wider than the view cannot scroll: the pan stays where it is.
    float d = std::fabs(scrollable) > 1e-4f ? (centre.x - item.x) / scrollable : 0.0f;
    // With 1000 units to scroll, an item 200 right of the window's centre gives d = -0.2, so a
    // view at 0.3 goes to 0.5.
    engine::Vector2 goal = view->normalizedPosition() - engine::Vector2(d, 0.0f);
    // An item near the picture's edge cannot be centred, so the goal stops at the edge unless
    // movement is unrestricted.
    if (view->movementType != engine::ScrollRect::MovementType::Unrestricted)
        goal = {std::clamp(goal.x, 0.0f, 1.0f), std::clamp(goal.y, 0.0f, 1.0f)};
    return goal;
}

engine::Routine FlavorStartScript::ScrollToObject(engine::Ref<engine::RectTransform> target) {
    engine::Ref<engine::ScrollRect> view = TownScrollObject;
    // Nothing to pan: no swing either.
    if (!view) co_return;
    engine::Vector2 goal = target ? PanTarget(target.get()) : engine::Vector2::zero();
    engine::Vector2 from = view->normalizedPosition();
    float t = 0.0f;
    bool stepped = false;
    // Also done once the blend has arrived, should the view be unable to reach the goal.
    while (view && std::fabs(view->horizontalNormalizedPosition() - goal.x) > ARRIVED_WITHIN && t < 1.0f) {
        // Adds the frame's share of the pan: at 0.65 seconds per pan, a frame of 0.065 adds 0.1. A
        // speed of zero or less arrives in one step.
        t = ScrollToUISpeed > 0.0f ? std::min(1.0f, t + engine::Time::deltaTime() / ScrollToUISpeed) : 1.0f;
        engine::Vector2 at = from + (goal - from) * t;
        // A view that does not scroll vertically keeps its vertical place.
        if (view->vertical) view->SetNormalizedPosition(at);
        else view->SetHorizontalNormalizedPosition(at.x);
        stepped = true;
        co_await engine::NextFrame{};
    }
    // A pan already at its goal still takes a frame, so two such pans cannot chain forever.
    if (!stepped) co_await engine::NextFrame{};
    PanEnded();
}

void FlavorStartScript::PanEnded() {
    // The value before the flip picks the next target: true goes to the golf cart, false to the
    // clubhouse.
    bool wasFromStart = fromStart;
    fromStart = !fromStart;
    if (!endLoop) looping = StartPan(wasFromStart ? GolfCartRect.get() : ClubHouseRect.get());
}

engine::CoroutineHandle FlavorStartScript::StartPan(engine::RectTransform* target) {
    return StartCoroutine(ScrollToObject(target));
}

void FlavorStartScript::StartMovement() {
    if (looping.running() || !gameObject()->activeInHierarchy()) return;
    looping = StartPan(GolfCartRect.get());
}

void FlavorStartScript::StartGameScroll() {
    // The old pan must stop first, or two coroutines would move the view at once.
    StopCoroutine(looping);
    fromStart = false;
    // Set before the last pan starts, so PanEnded does not chain another after it.
    endLoop = true;
    ScrollToUISpeed = GAME_SCROLL_SPEED;
    looping = StartPan(nullptr);
}

void FlavorStartScript::Start() { StartCoroutine(StartAfterDelay()); }

engine::Routine FlavorStartScript::StartAfterDelay() {
    co_await engine::WaitForSeconds{START_DELAY};
    StartMovement();
}

}  // namespace game
