#pragma once
// Making tweens. Every factory starts the tween playing at once (see Tween.h for timing); keep the
// returned pointer to set ease, loops, delay and callbacks, or to kill it later.
//
// Transform tweens end silently when the transform's object is destroyed; their target (for Kill)
// is the transform. Other modules drive their own properties through To().
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class Tweens {
public:
    using Vector3Tween = std::shared_ptr<ValueTween<Vector3>>;
    using FloatTween = std::shared_ptr<ValueTween<float>>;

    /// World position to `to`.
    static Vector3Tween Move(Transform* t, Vector3 to, float duration);
    static Vector3Tween LocalMove(Transform* t, Vector3 to, float duration);
    /// World / local rotation to the given Euler angles (degrees), the short way round.
    static FloatTween Rotate(Transform* t, Vector3 euler, float duration);
    static FloatTween LocalRotate(Transform* t, Vector3 euler, float duration);
    static FloatTween Rotate(Transform* t, Quaternion to, float duration);
    /// Turns by `degrees` about `axis` (the transform's own axis with Space::Self), so +360 is a
    /// full turn; with LoopType::Incremental every loop continues from the last.
    static FloatTween RotateBy(Transform* t, Vector3 axis, float degrees, float duration, Space space = Space::Self);
    /// Local z angle to `degrees`, the short way round; x and y stay.
    static FloatTween LocalRotateZ(Transform* t, float degrees, float duration);
    static Vector3Tween Scale(Transform* t, Vector3 to, float duration);
    static Vector3Tween Scale(Transform* t, float to, float duration);

    /// Any value through a getter and a setter. `target` is the key for Kill(target); `guard`, when
    /// given, ends the tween silently once destroyed.
    template <class T>
    static std::shared_ptr<ValueTween<T>> To(std::function<T()> get, std::function<void(T)> set, T end, float duration,
                                             const void* target = nullptr, Object* guard = nullptr) {
        auto tw = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration, guard);
        tw->SetTarget(target);
        TweenManager::Get().Add(tw);
        return tw;
    }

    /// An empty sequence, playing (fill it in the same frame).
    static std::shared_ptr<Sequence> NewSequence();

    static int Kill(const void* target, bool complete = false) { return TweenManager::Get().Kill(target, complete); }
    static void KillAll(bool complete = false) { TweenManager::Get().KillAll(complete); }
    static bool IsTweening(const void* target) { return TweenManager::Get().IsTweening(target); }
};

}  // namespace engine
