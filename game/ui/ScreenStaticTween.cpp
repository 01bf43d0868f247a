/*
 * Each enable starts a fresh coroutine that places the rectangle by elapsed time, after ending any
 * earlier one so that two never move it at once.
 */
#include "game/ui/ScreenStaticTween.h"

#include "engine/core/Time.h"

namespace game {

void ScreenStaticTween::OnEnable() {
    StopMovement();
    loop_ = StartCoroutine(Loop());
}

void ScreenStaticTween::StopMovement() {
    if (loop_) loop_.Stop();
    loop_ = engine::CoroutineHandle();
}

engine::Routine ScreenStaticTween::Loop() {
    float elapsed = 0.0f;
    while (true) {
        while (elapsed <= TimeBetweenPoints) {
            // A zero TimeBetweenPoints would divide by zero, so it goes straight to EndPos.
            float t = TimeBetweenPoints > 0.0f ? elapsed / TimeBetweenPoints : 1.0f;
            if (staticRect) staticRect->SetAnchoredPosition(engine::Vector2::Lerp(StartPos, EndPos, t));
            elapsed += engine::Time::deltaTime();
            co_await engine::NextFrame{};
        }
        // Without this wait, a negative TimeBetweenPoints would skip the inner loop and spin
        // forever within one frame.
        co_await engine::NextFrame{};
        elapsed = 0.0f;
        if (staticRect) staticRect->SetAnchoredPosition(StartPos);
    }
}

}  // namespace game
