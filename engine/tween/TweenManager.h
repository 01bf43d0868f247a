#pragma once
// Plays every tween after the frame's updates (the AfterUpdate phase), by the scaled frame time.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenManager final : public EngineModule {
public:
    /// The manager of the current engine, made on first use.
    static TweenManager& Get();

    void AfterUpdate() override;

    /// Starts playing `tween` (the factories do this).
    void Add(TweenPtr tween);
    /// Kills every tween of `target`; returns how many. Tweens inside sequences end too (without
    /// completing) while their sequence plays on.
    int Kill(const void* target, bool complete = false);
    void KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    /// Tweens playing on their own (not counting those inside sequences).
    int activeCount() const;

private:
    std::vector<TweenPtr> tweens_;
};

}  // namespace engine
