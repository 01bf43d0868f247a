#pragma once
// What a mesh's shape lets a renderer leave out, found once when the mesh is uploaded: the
// sub-meshes whose lighting is one value per triangle, those that are closed solids (their faces
// turned away from a camera outside are always hidden), and a colour shared by every vertex.
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

namespace engine {

struct SubMeshFacts {
    /// Each triangle's three normals are equal (a mesh without normals counts as all up).
    bool flatNormals = false;
    /// The triangles close up into solids, every edge met once each way, all wound alike round
    /// their inside: +1 counter-clockwise seen from outside ((b - a) x (c - a) points out), -1
    /// clockwise, 0 open, mixed or empty. Touching positions count as one vertex.
    int outsideWinding = 0;
};

struct MeshFacts {
    /// The colour every vertex has (white for a mesh without colours); none when they differ.
    std::optional<Color> uniformColor;
    std::vector<SubMeshFacts> subMeshes;
};

MeshFacts StudyMesh(const Mesh& mesh);

}  // namespace engine
