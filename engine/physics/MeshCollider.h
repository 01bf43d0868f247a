#pragma once
// A static triangle mesh, as course assembly builds them from merged world-space meshes.
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// Vertices are in the object's local space (course meshes sit on an object at the origin, so
/// they are world positions); every three indices make one triangle. Triangles collide from both
/// sides; raycasts hit front faces only (counter-clockwise seen from the front, i.e. the side the
/// normal (b - a) x (c - a) points to). A mesh collider never moves with a body: it is static and
/// follows its transform.
class MeshCollider : public Collider {
public:
    /// Replaces the mesh. Refused with an error (keeping the old mesh) when the index count is not
    /// a multiple of three or an index is out of range.
    bool SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> indices);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
    Vector3 ClosestPointLocal(Vector3 p, Vector3 scale) const override;
    bool canAttachToBody() const override { return false; }

private:
    std::vector<Vector3> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace engine
