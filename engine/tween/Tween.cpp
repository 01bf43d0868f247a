/*
 * Holds the clock and life cycle shared by the tweens. A tween is driven either by Advance, which
 * adds frame time, or by SeekInSequence, which jumps to a time its sequence chose. Both call Begin
 * once the delay is over and then ShowAt, which splits the elapsed time into a loop number and a
 * time within it for the virtual Render. An ended tween ignores Advance, but a sequence can rewind
 * and replay one that was not killed.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"

namespace engine {

Tween::Tween(float duration) : duration_(duration > 0.0f ? duration : 0.0f) {
    if (Engine::HasCurrent()) madeInFrame_ = Engine::Current().time().frameCount;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? kEndless : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds > 0.0f ? seconds : 0.0f;
    // Once the tween has started, a new delay no longer holds back Advance, though FullDuration
    // and a sequence's seeks still use it.
    if (!started_) delayLeft_ = delay_;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::SetLink(GameObject* owner) {
    link_ = Ref<GameObject>(owner);
    hasLink_ = owner != nullptr;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    target_ = target;
    return *this;
}

float Tween::FullDuration() const {
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return delay_ + duration_ * static_cast<float>(loops_);
}

int Tween::CompletedLoops() const {
    if (duration_ <= 0.0f) return completed_ ? 1 : 0;
    int n = static_cast<int>(std::floor(elapsed_ / duration_));
    return loops_ < 0 ? n : std::min(n, loops_);
}

bool Tween::LinkAlive() const { return !hasLink_ || link_.get() != nullptr; }

void Tween::Begin() {
    if (started_) return;
    // Set before Startup so the start values are captured once, however many loops or rewinds
    // follow.
    started_ = true;
    Startup();
}

void Tween::Finish() {
    // The flags are set before the callback, so a Kill called from inside it returns at once.
    completed_ = true;
    ended_ = true;
    if (onComplete_) {
        auto cb = onComplete_;  // the callback may replace or drop this tween's settings
        cb();
    }
}

void Tween::ShowAt(float elapsed) {
    // A sequence's children play their loops once each inside the sequence, endless ones included.
    int loops = (loops_ < 0 && parent_) ? 1 : loops_;
    if (loops >= 0 && elapsed >= duration_ * static_cast<float>(loops)) {
        // Shows the exact end, not the overshoot: with three loops of 2 s, 6.1 s renders loop 2 at
        // 2 s. A seek at or past the end may come here again, so completed_ keeps OnComplete from
        // repeating.
        Render(loops - 1, duration_);
        if (!completed_) Finish();
        return;
    }
    if (duration_ <= 0.0f) {
        // An endless tween of no length has nothing to show but its end.
        Render(0, 0.0f);
        return;
    }
    int loop = static_cast<int>(std::floor(elapsed / duration_));
    Render(loop, elapsed - duration_ * static_cast<float>(loop));
}

void Tween::Advance(float dt) {
    if (ended_) return;
    if (!TargetAlive() || !LinkAlive()) {
        ended_ = true;
        killed_ = true;
        return;
    }
    if (firstAdvance_) {
        firstAdvance_ = false;
        // The frame's time had partly passed before the tween was made, so the first step counts
        // as zero and shows the start.
        if (Engine::HasCurrent() && Engine::Current().time().frameCount == madeInFrame_) dt = 0.0f;
    }
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return;
        // Time left over from the delay is played: with 0.1 s to wait and a 0.25 s step, the tween
        // moves on by 0.15 s.
        dt = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    // Must come before the end is worked out, since a sequence's Startup can lengthen duration_.
    Begin();
    elapsed_ += dt;
    ShowAt(elapsed_);
}

void Tween::SeekInSequence(float t) {
    if (killed_) return;
    if (!TargetAlive() || !LinkAlive()) {
        ended_ = true;
        killed_ = true;
        return;
    }
    float inner = t - delay_;
    if (inner < 0.0f) {
        // Rewound to before this tween: show its start again.
        if (started_) {
            elapsed_ = 0.0f;
            completed_ = ended_ = false;
            Render(0, 0.0f);
        }
        return;
    }
    Begin();
    int loops = loops_ < 0 ? 1 : loops_;
    // Back before the end, the tween counts as running again, so OnComplete runs anew when it next
    // finishes.
    if (inner < duration_ * static_cast<float>(loops)) completed_ = ended_ = false;
    elapsed_ = inner;
    ShowAt(inner);
}

void Tween::Kill(bool complete) {
    if (ended_) return;
    if (complete && TargetAlive() && LinkAlive()) {
        // A tween still waiting for its delay has no start value yet, so it is captured before the
        // end is shown.
        Begin();
        delayLeft_ = 0.0f;
        if (loops_ < 0) {
            // An endless tween has no last loop, so it completes at the end of its first one.
            Render(0, duration_);
            Finish();
        } else {
            elapsed_ = duration_ * static_cast<float>(loops_);
            ShowAt(elapsed_);
        }
    }
    ended_ = true;
    killed_ = true;
}

}  // namespace engine
