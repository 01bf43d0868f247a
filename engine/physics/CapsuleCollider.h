#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A capsule along a local axis: `height` is the full length including both caps; a height below
/// twice the radius gives a sphere.
class CapsuleCollider : public Collider {
public:
    /// Axis of the capsule: 0 = x, 1 = y, 2 = z.
    enum Direction { X = 0, Y = 1, Z = 2 };

    float radius() const { return radius_; }
    void SetRadius(float r);
    float height() const { return height_; }
    void SetHeight(float h);
    int direction() const { return direction_; }
    void SetDirection(int axis);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
    Vector3 ClosestPointLocal(Vector3 p, Vector3 scale) const override;

private:
    void ScaledSizes(Vector3 scale, float& radius, float& halfSegment) const;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = Y;
};

}  // namespace engine
