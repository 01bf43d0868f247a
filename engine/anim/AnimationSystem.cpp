/*
 * Holds one entry per registered animator and ticks them in registration order after the frame's
 * updates; Animator's OnEnable and OnDisable add and remove those entries.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/UiBindings.h"

namespace engine {

AnimationSystem::AnimationSystem() { RegisterUiAnimationBindings(); }

void AnimationSystem::Register(Animator* a) {
    for (auto& r : animators_)
        if (r.get() == a) return;
    animators_.emplace_back(a);
}

void AnimationSystem::Unregister(Animator* a) {
    // Also sweeps out refs that no longer hold an animator.
    std::erase_if(animators_, [a](const Ref<Animator>& r) { return !r || r.get() == a; });
}

void AnimationSystem::AfterUpdate() {
    // A copy: end-of-clip callbacks may enable, disable or destroy animators.
    auto list = animators_;
    for (auto& r : list)
        if (Animator* a = r.get()) a->Tick();
}

}  // namespace engine
