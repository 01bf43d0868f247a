#pragma once
// Tweens: a value driven from its start to an end over a duration in game seconds (scaled by the
// time scale), with an ease, loops, a delay and a completion callback.
//
// A tween is made by the factories in Tweens.h, captures its start value when it first plays (after
// its delay) and is advanced by the TweenManager after the frame's updates. A tween made during a
// frame first plays in that frame without advancing, so its time counts from the moment it was made.
//
// It ends when it completes (OnComplete runs once), when killed (no completion unless asked), or
// silently, without completing, once its target or its linked object is destroyed.
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,      // every loop runs from the start value again
    Yoyo,         // odd loops run back from the end to the start
    Incremental,  // every loop continues from where the last one ended (relative turns)
};

class Sequence;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    /// Loops for SetLoops that never end.
    static constexpr int kEndless = -1;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    /// Out-quad unless set (a sequence's own timeline is linear).
    Tween& SetEase(Ease ease);
    /// `loops` runs in all (1 = once, 0 counts as 1); kEndless runs until killed. Inside a
    /// sequence an endless tween plays one loop.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Game seconds before the tween starts.
    Tween& SetDelay(float seconds);
    Tween& OnComplete(std::function<void()> callback);
    /// The tween ends silently once `owner` is destroyed.
    Tween& SetLink(GameObject* owner);
    /// Key for Tweens::Kill(target); the factories set it to what they drive.
    Tween& SetTarget(const void* target);

    /// Ends the tween. With complete=true it first jumps to its end value and runs OnComplete.
    /// Killing an ended tween does nothing.
    void Kill(bool complete = false);

    /// Not yet ended (playing, or waiting for its delay).
    bool IsActive() const { return !ended_; }
    bool IsComplete() const { return completed_; }
    /// Seconds of one loop.
    float Duration() const { return duration_; }
    /// Delay plus every loop; infinity for endless loops.
    float FullDuration() const;
    /// Seconds played since the delay ended, loops included.
    float Elapsed() const { return elapsed_; }
    int CompletedLoops() const;
    const void* target() const { return target_; }
    bool inSequence() const { return parent_ != nullptr; }

    /// Advances by `dt` game seconds; called by the manager (or the owning sequence's timeline).
    void Advance(float dt);

protected:
    explicit Tween(float duration);
    /// Captures start values; runs once, when the tween first plays.
    virtual void Startup() {}
    /// Shows the state at `loopTime` seconds into loop `loop` (0-based).
    virtual void Render(int loop, float loopTime) = 0;
    /// False once what the tween drives is gone.
    virtual bool TargetAlive() const { return true; }

    Ease ease_ = Ease::OutQuad;
    LoopType loopType_ = LoopType::Restart;
    int loops_ = 1;
    float duration_;

private:
    friend class Sequence;
    bool LinkAlive() const;
    void Begin();
    void ShowAt(float elapsed);
    void Finish();
    /// Used by a sequence: shows this tween `t` seconds into its span (delay included).
    void SeekInSequence(float t);

    float delay_ = 0.0f;
    float delayLeft_ = 0.0f;
    float elapsed_ = 0.0f;
    bool started_ = false;
    bool ended_ = false;
    bool completed_ = false;
    bool killed_ = false;  // ended by Kill or a dead target; a sequence no longer plays it
    bool hasLink_ = false;
    Ref<GameObject> link_;
    const void* target_ = nullptr;
    std::function<void()> onComplete_;
    Sequence* parent_ = nullptr;
    uint64_t madeInFrame_ = 0;
    bool firstAdvance_ = true;
};

/// Drives any value with + - and scaling through a getter and a setter. `guard`, when given, is
/// the object whose destruction ends the tween silently.
template <class T> class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Lerp = std::function<T(const T& from, const T& to, float t)>;

    ValueTween(Getter get, Setter set, T end, float duration, Object* guard = nullptr)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end), guard_(guard), guarded_(guard) {}

    /// The end value is an offset from the start value.
    ValueTween& SetRelative(bool relative = true) {
        relative_ = relative;
        return *this;
    }
    /// Replaces the straight interpolation (rotations interpolate on the sphere).
    ValueTween& SetInterpolation(Lerp lerp) {
        lerp_ = std::move(lerp);
        return *this;
    }
    /// Starts from `from` instead of the current value.
    ValueTween& From(T from) {
        from_ = from;
        hasFrom_ = true;
        return *this;
    }

protected:
    void Startup() override {
        start_ = hasFrom_ ? from_ : get_();
        change_ = relative_ ? end_ : end_ - start_;
    }
    void Render(int loop, float loopTime) override {
        float u = duration_ > 0.0f ? loopTime / duration_ : 1.0f;
        T base = start_;
        if (loopType_ == LoopType::Yoyo && loop % 2 == 1) u = 1.0f - u;
        if (loopType_ == LoopType::Incremental) base = start_ + change_ * static_cast<float>(loop);
        float e = EaseValue(ease_, u);
        set_(lerp_ ? lerp_(base, base + change_, e) : base + change_ * e);
    }
    bool TargetAlive() const override { return !guarded_ || guard_.get() != nullptr; }

private:
    Getter get_;
    Setter set_;
    Lerp lerp_;
    T end_;
    T start_{};
    T change_{};
    T from_{};
    bool hasFrom_ = false;
    bool relative_ = false;
    Ref<Object> guard_;
    bool guarded_;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
