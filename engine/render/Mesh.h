#pragma once
// Triangle meshes built at run time: vertices, normals, UVs, colours and sub-meshes.
//
// Index format: 16-bit meshes hold at most 65535 vertices (index 65535 is the last usable one);
// setting more vertices or an index beyond that on a 16-bit mesh is refused with an error, as the
// game's course merge relies on switching to 32-bit above 65535 vertices.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Matrix4x4.h"

namespace engine {

enum class IndexFormat { UInt16, UInt32 };

class Mesh;

/// One source of a combine: a mesh, the sub-mesh to take (-1: all) and its placement.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    int subMeshIndex = -1;
    Matrix4x4 transform;
};

class Mesh {
public:
    Mesh() { Touch(); }
    Mesh(const Mesh& o);
    Mesh& operator=(const Mesh& o);
    static constexpr uint32_t kMaxVertices16 = 65535;

    std::string name;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    /// False (with an error) when a 16-bit mesh would get more than 65535 vertices. Bounds are
    /// recomputed.
    bool SetVertices(std::vector<Vector3> v);
    /// Normals, UVs and colours are either empty or one per vertex; other counts are refused.
    bool SetNormals(std::vector<Vector3> n);
    bool SetUVs(std::vector<Vector2> uv);
    bool SetColors(std::vector<Color> c);

    IndexFormat indexFormat() const { return indexFormat_; }
    /// Switching to 16-bit is refused while the mesh holds more than 65535 vertices.
    bool SetIndexFormat(IndexFormat f);

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    /// Grows or shrinks the sub-mesh list; new sub-meshes are empty.
    void SetSubMeshCount(int count);
    /// Triangle list of one sub-mesh (three indices per triangle). Refused (error, nothing
    /// changed) when the count is not a multiple of 3 or an index is out of range.
    bool SetTriangles(std::vector<uint32_t> indices, int subMesh);
    const std::vector<uint32_t>& GetTriangles(int subMesh) const;
    /// Every sub-mesh's triangles, in order.
    std::vector<uint32_t> triangles() const;

    /// Smooth normals: the area-weighted sum of the faces around each vertex.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    void Clear();

    /// Builds this mesh from several. With mergeSubMeshes every source lands in one sub-mesh;
    /// otherwise each source (or its chosen sub-mesh) becomes a sub-mesh of its own. Sources
    /// without UVs get (0, 0) so UVs stay one per vertex. The index format becomes 32-bit when
    /// the result has more than 65535 vertices, else 16-bit. Normals are carried (and
    /// recomputed where a source has none), bounds recomputed.
    void CombineMeshes(const std::vector<CombineInstance>& sources, bool mergeSubMeshes = true,
                       bool useMatrices = true);

    /// Changes with every edit and is unique across all meshes of the process, so the GPU copy
    /// (kept by address and version) is refreshed exactly when needed.
    uint64_t version() const { return version_; }

    // Placeholder shapes, centred on the origin with unit size.
    static std::shared_ptr<Mesh> CreateCube();
    static std::shared_ptr<Mesh> CreateQuad();
    static std::shared_ptr<Mesh> CreatePlane(int divisions = 10);
    static std::shared_ptr<Mesh> CreateSphere(int segments = 24, int rings = 16);

private:
    bool CheckIndexRange(const std::vector<uint32_t>& indices) const;
    template <class T> bool SetPerVertex(std::vector<T>& target, std::vector<T> values, const char* what);
    void Touch();
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::vector<uint32_t>> subMeshes_ = {{}};
    IndexFormat indexFormat_ = IndexFormat::UInt16;
    Bounds bounds_;
    uint64_t version_ = 0;
};

}  // namespace engine
