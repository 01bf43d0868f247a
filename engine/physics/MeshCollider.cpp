/*
 * Checks and keeps a triangle list, builds a Bullet shape from it and finds the closest point on
 * it. SetMesh is the gate: it validates indices before storing them, so BuildShape and
 * ClosestPointLocal look up vertices without further checks. Both get the scale as an argument and
 * apply it per vertex, leaving the stored mesh unscaled. A built shape carries its own scaled
 * copy.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/physics/BulletWorld.h"

namespace engine {

namespace {

// The triangle data Bullet's mesh shape points into; it must outlive the shape.
struct MeshStore {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    btTriangleInfoMap edgeInfo;
};

struct MeshStoreHolder {
    MeshStore store;
    MeshStoreHolder(const std::vector<Vector3>& verts, const std::vector<uint32_t>& idx, Vector3 scale) {
        store.vertices.reserve(verts.size() * 3);
        for (const Vector3& v : verts) {
            store.vertices.push_back(v.x * scale.x);
            store.vertices.push_back(v.y * scale.y);
            store.vertices.push_back(v.z * scale.z);
        }
        // Converts to the int indices Bullet reads by default; SetMesh's vertex limit keeps each
        // index within int.
        store.indices.assign(idx.begin(), idx.end());
        // Strides are in bytes. The array keeps raw pointers into both vectors, so they must not
        // grow after this point.
        store.array = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(idx.size() / 3), store.indices.data(), static_cast<int>(3 * sizeof(int)),
            static_cast<int>(verts.size()), store.vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
    }
};

// The store is a base listed first, because the Bullet base reads the triangles in its constructor
// to build its tree. Destruction runs in reverse, so the shape goes before its data.
class OwnedMeshShape final : private MeshStoreHolder, public btBvhTriangleMeshShape {
public:
    OwnedMeshShape(const std::vector<Vector3>& verts, const std::vector<uint32_t>& idx, Vector3 scale)
        : MeshStoreHolder(verts, idx, scale), btBvhTriangleMeshShape(store.array.get(), true, true) {
        setMargin(physics_tuning::kShapeMargin);
        // Edge info lets contacts at seams between coplanar triangles use the face normal.
        btGenerateInternalEdgeInfo(this, &store.edgeInfo);
    }
};

// Tests corners, then edges, then falls through to the face. With a (0,0,0), b (4,0,0), c (0,4,0)
// and p (1,1,5), vb and vc are 64 and va is 128, so both weights are 0.25 and the result is
// (1,1,0).
Vector3 ClosestOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    Vector3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    Vector3 bp = p - b;
    float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    Vector3 cp = p - c;
    float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

}  // namespace

bool MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> indices) {
    if (indices.size() % 3 != 0) {
        Debug::LogError("Error: mesh collider index count " + std::to_string(indices.size()) +
                        " is not a multiple of 3");
        return false;
    }
    if (vertices.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        Debug::LogError("Error: mesh collider has too many vertices");
        return false;
    }
    for (uint32_t i : indices)
        if (i >= vertices.size()) {
            Debug::LogError("Error: mesh collider index " + std::to_string(i) + " is out of range (" +
                            std::to_string(vertices.size()) + " vertices)");
            return false;
        }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ShapeChanged();
    return true;
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vector3 scale) const {
    // SetMesh accepts an empty list, since 0 is a multiple of 3, so the caller must expect null.
    if (indices_.empty()) return nullptr;
    return std::make_unique<OwnedMeshShape>(vertices_, indices_, scale);
}

Vector3 MeshCollider::ClosestPointLocal(Vector3 p, Vector3 scale) const {
    if (indices_.empty()) return p;
    auto at = [&](uint32_t i) { return Vector3::Scale(vertices_[i], scale); };
    Vector3 best = p;
    float bestD = std::numeric_limits<float>::infinity();
    for (size_t t = 0; t + 2 < indices_.size(); t += 3) {
        Vector3 q = ClosestOnTriangle(p, at(indices_[t]), at(indices_[t + 1]), at(indices_[t + 2]));
        float d = (q - p).sqrMagnitude();
        // Squared distances order the same as distances. The strict test keeps the earlier
        // triangle on a tie.
        if (d < bestD) {
            bestD = d;
            best = q;
        }
    }
    return best;
}

}  // namespace engine
