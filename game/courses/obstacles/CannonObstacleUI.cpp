/*
 * Sweeps an arrow along a bar and turns its place at the press into a fraction from 0 to 1.
 * DisplayUI stores the callback, sizes the regions and starts the sweep. Update moves the arrow
 * and turns it round at each end, and FireCannon stops it, hides the bar and reports.
 */
#include "game/courses/obstacles/CannonObstacleUI.h"

namespace game {

namespace {

engine::RectTransform* RectOf(engine::Component* c) { return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr; }

}  // namespace

float CannonObstacleUI::BarWidth() const {
    engine::RectTransform* r = RectOf(worstImage.get());
    return r ? r->sizeDelta().x : 0.0f;
}

// A bar 400 wide with an arrow 40 high gives limits of -20 and 380 and an offset of 20, so in
// FireCannon a place of 180 becomes 200 / 400 = 0.5.
void CannonObstacleUI::InitializeUI() {
    if (inited || !movingArrow) return;
    inited = true;
    const float h = movingArrow->sizeDelta().y;
    arrowOffset = h * 0.5f;
    minArrowPosition = -h * 0.5f;
    maxArrowPosition = BarWidth() - arrowOffset;
}

void CannonObstacleUI::PlaceRegion(engine::Image* region, float start, float range) const {
    engine::RectTransform* r = RectOf(region);
    if (!r) return;
    const float w = BarWidth();
    r->SetSizeDelta({w * range, r->sizeDelta().y});
    r->SetAnchoredPosition({w * start, r->anchoredPosition().y});
}

void CannonObstacleUI::DisplayUI(FireCannonCallback cb, float averageStart, float averageRange, float bestStart, float bestRange, float sweepTime,
                                 float startTime, bool movingUp) {
    callback = std::move(cb);
    ToggleUI(true);
    InitializeUI();
    PlaceRegion(averageImage.get(), averageStart, averageRange);
    PlaceRegion(bestImage.get(), bestStart, bestRange);
    isMovingUp = movingUp;
    currentTime = startTime;
    MoveArrow(sweepTime);
}

void CannonObstacleUI::MoveArrow(float sweepTime) {
    sweepTime_ = sweepTime;
    stillFiring = true;
    sweeping_ = true;
    currentPos = isMovingUp ? minArrowPosition : maxArrowPosition;
    goalPos = isMovingUp ? maxArrowPosition : minArrowPosition;
}

void CannonObstacleUI::Update() {
    if (!sweeping_ || !stillFiring || !movingArrow) return;
    if (currentTime >= sweepTime_) {
        // The sweep turns round and the next one starts in this frame.
        std::swap(currentPos, goalPos);
        isMovingUp = !isMovingUp;
        currentTime = 0.0f;
    }
    // Read before the move, so a press is judged by the place the arrow had one step earlier.
    prevLocation = movingArrow->anchoredPosition().x;
    const float t = sweepTime_ > 0.0f ? currentTime / sweepTime_ : 1.0f;
    movingArrow->SetAnchoredPosition({currentPos + (goalPos - currentPos) * t, movingArrow->anchoredPosition().y});
    currentTime += engine::Time::deltaTime();
}

void CannonObstacleUI::FireCannon() {
    const float fraction = (arrowOffset + prevLocation) / (arrowOffset + maxArrowPosition);
    // The copy stays valid if the callback shows the bar again and replaces the stored one.
    FireCannonCallback cb = callback;
    stillFiring = false;
    sweeping_ = false;
    ToggleUI(false);
    if (cb) cb(fraction);
}

}  // namespace game
