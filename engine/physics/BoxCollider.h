#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A box of `size` (full lengths, local units) around `center`.
class BoxCollider : public Collider {
public:
    Vector3 size() const { return size_; }
    void SetSize(Vector3 s);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
    Vector3 ClosestPointLocal(Vector3 p, Vector3 scale) const override;

private:
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
