/*
 * Advances the standalone tweens once per frame and finds them by target. Tweens stay in one list
 * until AfterUpdate removes those that ended or moved into a sequence, so the other methods filter
 * out such entries themselves. Loops that may run callbacks work on a copy of the list.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/Sequence.h"

namespace engine {

TweenManager& TweenManager::Get() { return Engine::Current().GetOrAddModule<TweenManager>(); }

void TweenManager::Add(TweenPtr tween) {
    if (tween && !tween->inSequence()) tweens_.push_back(std::move(tween));
}

void TweenManager::AfterUpdate() {
    Engine& e = Engine::Current();
    float dt = e.time().deltaTime;
    auto playing = tweens_;  // callbacks may add or kill tweens
    for (auto& t : playing) {
        if (!t->IsActive() || t->inSequence()) continue;
        e.SafeCall("Tween", nullptr, [&] { t->Advance(dt); });
    }
    std::erase_if(tweens_, [](const TweenPtr& t) { return !t->IsActive() || t->inSequence(); });
}

int TweenManager::Kill(const void* target, bool complete) {
    // Tweens without a target hold null, so a null key would match them all.
    if (!target) return 0;
    int n = 0;
    auto all = tweens_;
    for (auto& t : all) {
        // Tested on each pass because an earlier tween's completion callback may have ended this
        // one.
        if (!t->IsActive() || t->inSequence()) continue;
        if (auto* s = dynamic_cast<Sequence*>(t.get())) n += s->KillTarget(target);
        if (t->target() == target) {
            t->Kill(complete);
            ++n;
        }
    }
    return n;
}

void TweenManager::KillAll(bool complete) {
    auto all = tweens_;
    for (auto& t : all) t->Kill(complete);
    tweens_.clear();
}

// A target moved only by a tween inside a sequence reports false here.
bool TweenManager::IsTweening(const void* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const TweenPtr& t) {
        return t->IsActive() && !t->inSequence() && t->target() == target;
    });
}

int TweenManager::activeCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const TweenPtr& t) { return t->IsActive() && !t->inSequence(); }));
}

}  // namespace engine
