/*
 * Drifts an image from its rest position while fading it out, repeating in a coroutine that runs
 * from OnEnable to OnDisable. SetAnimationParams only stores values; the loop reads them each
 * frame, so a change takes effect mid-pass.
 */
#include "game/ui/AtAGlanceAnimation.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace game {

void AtAGlanceAnimation::Awake() {
    if (srcImg && srcImg->rectTransform()) orginPos = srcImg->rectTransform()->anchoredPosition();
}

void AtAGlanceAnimation::SetAnimationParams(float startingAlpha, bool moveUpward) {
    currentOpacity = startingAlpha;
    currentMoveOffset = moveUpward ? moveOffset : -moveOffset;
}

void AtAGlanceAnimation::ResetAnimation() {
    if (!srcImg) return;
    srcImg->SetColor(engine::Color(1, 1, 1, currentOpacity != 0.0f ? 1.0f : 0.0f));
    if (srcImg->rectTransform()) srcImg->rectTransform()->SetAnchoredPosition(orginPos);
}

void AtAGlanceAnimation::OnEnable() {
    // Two loops at once would both move the same image.
    if (loop_) loop_.Stop();
    loop_ = StartCoroutine(Loop());
}

void AtAGlanceAnimation::OnDisable() {
    if (loop_) loop_.Stop();
    loop_ = engine::CoroutineHandle();
}

engine::Routine AtAGlanceAnimation::Loop() {
    float timer = 0.0f;
    while (true) {
        while (timer <= timeToAnimate) {
            // Halfway, at 0.375 of 0.75 s, t is 0.5: an offset of 5 has moved 2.5. A zero duration
            // jumps to the end instead of dividing by zero.
            float t = timeToAnimate > 0.0f ? timer / timeToAnimate : 1.0f;
            if (srcImg) {
                if (auto* rt = srcImg->rectTransform())
                    rt->SetAnchoredPosition({orginPos.x, engine::Mathf::Lerp(orginPos.y, orginPos.y + currentMoveOffset, t)});
                srcImg->SetColor(engine::Color(1, 1, 1, engine::Mathf::Lerp(currentOpacity, 0.0f, t)));
            }
            timer += engine::Time::deltaTime();
            co_await engine::NextFrame{};
        }
        // Frame steps can overshoot before t reaches 1, so full transparency is forced here.
        if (srcImg) srcImg->SetAlpha(0.0f);
        co_await engine::NextFrame{};
        ResetAnimation();
        timer = 0.0f;
    }
}

}  // namespace game
