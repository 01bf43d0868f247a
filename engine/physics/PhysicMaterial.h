#pragma once
// Surface properties of a collider: friction and bounciness, and how two surfaces combine them.
#include <memory>

namespace engine {

/// How the values of two touching surfaces combine. When the two surfaces ask for different
/// rules, the later one in this list wins (Maximum over Multiply over Minimum over Average).
enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

/// Shared by reference: colliders holding the same material see a change to it at the next step.
struct PhysicMaterial {
    /// Friction while sliding; the simulation uses one coefficient per contact, this one.
    float dynamicFriction = 0.6f;
    /// Friction at rest; kept for designer data, the simulation's single coefficient is dynamic.
    float staticFriction = 0.6f;
    /// 0 = no bounce, 1 = no energy lost. Bounces only happen above the bounce threshold speed.
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    /// The combined value of two surfaces under the winning rule of `a` and `b`.
    static float Combine(float x, PhysicMaterialCombine a, float y, PhysicMaterialCombine b);
};

using PhysicMaterialRef = std::shared_ptr<PhysicMaterial>;

}  // namespace engine
