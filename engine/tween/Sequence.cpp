/*
 * Plays a list of child tweens and callbacks, sorted by start time, as a single tween. The
 * building calls adopt children and stretch duration_; Render then turns the loop and loop time
 * into a timeline position and moves there from lastTime_, forward or backward. Both directions
 * seek the children the step touches, including those it jumps over, so a long frame still leaves
 * them at their proper end or start.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

Sequence::Sequence() : Tween(0.0f) { ease_ = Ease::Linear; }

// Time the tween takes up on the timeline: a 0.5 s delay and three loops of 1 s make 3.5 s. An
// endless tween counts as one loop, which keeps the timeline finite.
float Sequence::Span(const Tween& t) {
    int loops = t.loops_ < 0 ? 1 : t.loops_;
    return t.delay_ + t.duration_ * static_cast<float>(loops);
}

bool Sequence::Adopt(const TweenPtr& tween) {
    if (!tween || tween.get() == this) return false;
    if (tween->parent_ || tween->started_ || tween->ended_) {
        Debug::LogError("Error: a tween that is already playing or in a sequence cannot be added to a sequence");
        return false;
    }
    // From here on the manager skips this tween and drops it from its list, so it is not advanced
    // twice.
    tween->parent_ = this;
    return true;
}

void Sequence::Place(float at, TweenPtr tween) {
    if (!Adopt(tween)) return;
    at = std::max(0.0f, at);
    duration_ = std::max(duration_, at + Span(*tween));
    lastStart_ = at;
    // Kept in start order so a later tween of the same target captures its start after an earlier one ended.
    auto pos = std::upper_bound(items_.begin(), items_.end(), at, [](float a, const Item& i) { return a < i.at; });
    // upper_bound puts the new item after those with the same start, so joined items run in the
    // order they were added.
    items_.insert(pos, Item{at, std::move(tween), nullptr});
}

Sequence& Sequence::Append(TweenPtr tween) {
    Place(duration_, std::move(tween));
    return *this;
}
Sequence& Sequence::Join(TweenPtr tween) {
    Place(lastStart_, std::move(tween));
    return *this;
}
Sequence& Sequence::Insert(float at, TweenPtr tween) {
    Place(at, std::move(tween));
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    // Taken before the timeline grows: after a 1 s interval added at 2 s, Join starts at 2 s and
    // Append at 3 s.
    lastStart_ = duration_;
    duration_ += std::max(0.0f, seconds);
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) { return InsertCallback(duration_, std::move(callback)); }
Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    at = std::max(0.0f, at);
    lastStart_ = at;
    duration_ = std::max(duration_, at);
    auto pos = std::upper_bound(items_.begin(), items_.end(), at, [](float a, const Item& i) { return a < i.at; });
    items_.insert(pos, Item{at, nullptr, std::move(callback)});
    return *this;
}

// Marks the children ended without completing them and leaves their slots in place, so later items
// keep their times. A child that has finished but was not killed still counts, because another
// loop could play it again.
int Sequence::KillTarget(const void* target) {
    int n = 0;
    for (auto& i : items_) {
        if (!i.tween || i.tween->killed_) continue;
        if (auto* nested = dynamic_cast<Sequence*>(i.tween.get())) n += nested->KillTarget(target);
        if (i.tween->target() == target) {
            i.tween->ended_ = i.tween->killed_ = true;
            ++n;
        }
    }
    return n;
}

void Sequence::Startup() {
    // Children may have been given delays or loops after they were added.
    for (auto& i : items_)
        if (i.tween) duration_ = std::max(duration_, i.at + Span(*i.tween));
}

void Sequence::ForwardTo(float t) {
    float from = lastTime_;
    lastTime_ = t;
    for (size_t k = 0; k < items_.size() && !killed_; ++k) {
        Item& i = items_[k];
        if (i.callback) {
            // The start of the step is excluded and its end included, so two adjoining steps do
            // not both run a callback on their border.
            if (from < i.at && i.at <= t) {
                // Copied first because the callback may add items to this sequence, which can move
                // the vector's storage.
                auto cb = i.callback;
                cb();
            }
            continue;
        }
        float span = Span(*i.tween);
        // A step from 0.9 to 1.2 first seeks a tween spanning 0 to 1 to its end, then one starting
        // at 1 to 0.2.
        if (t >= i.at && from < i.at + span) i.tween->SeekInSequence(std::min(t - i.at, span));
    }
}

void Sequence::BackwardTo(float t) {
    float from = lastTime_;
    lastTime_ = t;
    // Runs from the last item to the first, so when several tweens drive the same target the
    // earliest one writes last and its start value stays. Callbacks do not run on the way back.
    for (size_t k = items_.size(); k-- > 0 && !killed_;) {
        Item& i = items_[k];
        if (!i.tween) continue;
        float span = Span(*i.tween);
        if (from > i.at && t < i.at + span) i.tween->SeekInSequence(std::max(t - i.at, 0.0f));
    }
}

void Sequence::Render(int loop, float loopTime) {
    if (loop != lastLoop_) {
        if (lastLoop_ >= 0) {
            if (loopType_ == LoopType::Yoyo) {
                // An even yoyo loop ends at the end of the timeline and an odd one at its start;
                // the loop just left is taken there first.
                if (lastLoop_ % 2 == 0)
                    ForwardTo(duration_);
                else
                    BackwardTo(0.0f);
            } else {
                ForwardTo(duration_);
                BackwardTo(0.0f);
                // Below zero again, so callbacks at time 0 run in the new loop too.
                lastTime_ = -1.0f;
            }
        }
        lastLoop_ = loop;
    }
    float u = duration_ > 0.0f ? loopTime / duration_ : 1.0f;
    // On a linear 4 s timeline, 1 s into loop 1 gives u = 0.75, which is position 3 on the way
    // back.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) u = 1.0f - u;
    float t = EaseValue(ease_, u) * duration_;
    if (t >= lastTime_)
        ForwardTo(t);
    else
        BackwardTo(t);
}

}  // namespace engine
