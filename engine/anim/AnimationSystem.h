#pragma once
// The animation module: advances every enabled animator after the frame's updates.
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Animator;

class AnimationSystem final : public EngineModule {
public:
    static constexpr int kOrder = 100;
    /// Registers the UI properties clips can animate.
    AnimationSystem();
    int Order() const override { return kOrder; }
    void AfterUpdate() override;
    void Register(Animator* a);
    void Unregister(Animator* a);

private:
    std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
