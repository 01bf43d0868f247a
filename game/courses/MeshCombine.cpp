/*
 * Bakes many meshes into one. Each source's vertices are moved to world space and appended, its
 * indices are shifted to match, and its triangles are filed under their material; the finished
 * lists then become one mesh. The buffers are members and are not cleared, so a second call on the
 * same instance merges the earlier sources in again. `materials` and `triangles` run in parallel:
 * entry i of one belongs to entry i of the other.
 */
#include "game/courses/MeshCombine.h"

#include <algorithm>

namespace game {

int MeshCombine::GetTriangleIndex(const engine::Material* material) const {
    for (size_t i = 0; i < materials.size(); ++i)
        if (materials[i].get() == material) return static_cast<int>(i);
    // This fallback puts triangles without a material into the first sub-mesh instead of dropping
    // them.
    return 0;
}

void MeshCombine::CombineMeshes(engine::GameObject* newObject, const std::vector<engine::GameObject*>& objectsToMerge) {
    mR = newObject->GetComponent<engine::MeshRenderer>();
    mF = newObject->GetComponent<engine::MeshFilter>();
    for (engine::GameObject* source : objectsToMerge) {
        if (!source) continue;
        auto* renderer = source->GetComponent<engine::MeshRenderer>();
        auto* filter = source->GetComponent<engine::MeshFilter>();
        if (!renderer || !filter || !filter->sharedMesh()) continue;
        const engine::Mesh& mesh = *filter->sharedMesh();
        const auto& shared = renderer->sharedMaterials();
        for (const auto& m : shared)
            if (m && std::find(materials.begin(), materials.end(), m) == materials.end()) {
                materials.push_back(m);
                triangles.emplace_back();
            }
        const engine::Transform* t = source->transform();
        for (const engine::Vector3& v : mesh.vertices()) vertices.push_back(t->TransformPoint(v));
        for (int s = 0; s < mesh.subMeshCount(); ++s) {
            // A renderer reuses its last slot for extra sub-meshes.
            const engine::Material* m = shared.empty() ? nullptr : shared[std::min<size_t>(static_cast<size_t>(s), shared.size() - 1)].get();
            // True only while no real material has been seen; the null slot gives the lookup below
            // a list to return.
            if (triangles.empty()) {
                materials.push_back(nullptr);
                triangles.emplace_back();
            }
            auto& list = triangles[static_cast<size_t>(GetTriangleIndex(m))];
            // vertCount still holds the total from before this source: after a first mesh of 24
            // vertices, index 5 of the second becomes 29.
            for (uint32_t index : mesh.GetTriangles(s)) list.push_back(index + static_cast<uint32_t>(vertCount));
        }
        // Keep one UV per vertex even for sources without UVs.
        if (mesh.uv().size() == mesh.vertices().size())
            uvs.insert(uvs.end(), mesh.uv().begin(), mesh.uv().end());
        else
            uvs.resize(vertices.size(), engine::Vector2{});
        vertCount = static_cast<int>(vertices.size());
        ++meshCount;
    }

    auto merged = std::make_shared<engine::Mesh>();
    merged->name = newObject->name();
    // The merged total decides the width, since it can outgrow 16-bit indices even when each
    // source fits.
    merged->SetIndexFormat(vertices.size() > engine::Mesh::kMaxVertices16 ? engine::IndexFormat::UInt32 : engine::IndexFormat::UInt16);
    merged->SetVertices(vertices);
    merged->SetUVs(uvs);
    // With nothing merged, the mesh still gets one empty sub-mesh.
    merged->SetSubMeshCount(std::max<int>(1, static_cast<int>(triangles.size())));
    for (size_t i = 0; i < triangles.size(); ++i) merged->SetTriangles(triangles[i], static_cast<int>(i));
    subMeshCount = merged->subMeshCount();
    merged->RecalculateNormals();
    merged->RecalculateBounds();
    normals = merged->normals();
    if (mR) mR->SetSharedMaterials(materials);
    if (mF) mF->SetSharedMesh(merged);
}

}  // namespace game
