#pragma once
// A simulated body. Its solid colliders (on its object and below it, down to the next body) move
// with it; after every step its pose is written back to its transform.
//
// Each step integrates, for a free body:
//     v <- (v + (F/m + g) h) (1 - h drag),   w <- w (1 - h angularDrag),   then x <- x + v h,
// with contacts solved inside the bracket. Forces and impulses added between steps take effect
// at the next step; velocities read back unchanged until then. Units: kg, m, s, radians.
#include <cstdint>
#include <limits>

#include "engine/core/Object.h"

namespace engine {

struct BodyProxy;

/// How AddForce and AddTorque apply their vector over the next step of length h.
enum class ForceMode {
    Force = 0,           ///< dv = F / m * h (spread over the step, not an impulse)
    Impulse = 1,         ///< dv = J / m
    VelocityChange = 2,  ///< dv = v, mass ignored
    Acceleration = 5,    ///< dv = a * h, mass ignored
};

/// Frozen axes are world axes; a frozen axis keeps its velocity at zero.
enum RigidbodyConstraints : int {
    RB_NONE = 0,
    RB_FREEZE_POSITION_X = 2,
    RB_FREEZE_POSITION_Y = 4,
    RB_FREEZE_POSITION_Z = 8,
    RB_FREEZE_ROTATION_X = 16,
    RB_FREEZE_ROTATION_Y = 32,
    RB_FREEZE_ROTATION_Z = 64,
    RB_FREEZE_POSITION = 14,
    RB_FREEZE_ROTATION = 112,
    RB_FREEZE_ALL = 126,
};

/// Discrete bodies can pass through thin walls when fast; the continuous modes sweep the body
/// along its motion each step (all three behave alike here).
enum class CollisionDetectionMode { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    /// kg, > 0 (other values are refused with an error).
    float mass() const { return mass_; }
    void SetMass(float m);
    /// Linear damping per second, >= 0.
    float drag() const { return drag_; }
    void SetDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    /// A kinematic body is moved by code only (transform or MovePosition) and pushes dynamic
    /// bodies with the velocity of that motion.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool on);
    int constraints() const { return constraints_; }
    void SetConstraints(int flags);
    CollisionDetectionMode collisionDetectionMode() const { return ccdMode_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    /// rad/s; the angular speed is clamped to it at every step. Default 7.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float v);
    /// m/s; caps how fast the solver pushes this body out of an overlap. Default unbounded.
    float maxDepenetrationVelocity() const { return maxDepenetrationVelocity_; }
    void SetMaxDepenetrationVelocity(float v);

    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    /// rad/s, world axes.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 w);

    /// The body's pose is its transform's; setting it teleports (no sweep, velocity kept).
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    /// Moves a kinematic body to the pose at the next step, pushing what is in the way; a dynamic
    /// body is teleported there.
    void MovePosition(Vector3 p);
    void MoveRotation(Quaternion q);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// Torque about world axes through the centre of mass.
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    /// Stops the body and puts it to sleep; contact with a moving body, a force or a velocity
    /// change wakes it.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BulletWorld;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    int constraints_ = RB_NONE;
    CollisionDetectionMode ccdMode_ = CollisionDetectionMode::Discrete;
    float maxAngularVelocity_ = 7.0f;
    float maxDepenetrationVelocity_ = std::numeric_limits<float>::infinity();
    // Kept while the body takes no part, applied when it joins the world.
    Vector3 velocity_;
    Vector3 angularVelocity_;
    BodyProxy* proxy_ = nullptr;
};

}  // namespace engine
