#pragma once
// Merges the meshes of several objects into one object's mesh in world coordinates, one sub-mesh
// per distinct material in order of first appearance.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class MeshCombine {
public:
    /// Merges every source with both a mesh renderer and a mesh filter (others are skipped) into
    /// `newObject`'s filter and renderer, which must exist.
    void CombineMeshes(engine::GameObject* newObject, const std::vector<engine::GameObject*>& objectsToMerge);
    /// The material's position in `materials`; 0 when absent.
    int GetTriangleIndex(const engine::Material* material) const;

    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Vector3> normals;
    std::vector<std::vector<uint32_t>> triangles;
    std::vector<std::shared_ptr<engine::Material>> materials;
    int vertCount = 0;
    bool debugging = false;
    engine::MeshRenderer* mR = nullptr;
    engine::MeshFilter* mF = nullptr;
    int meshCount = 0;
    int subMeshCount = 0;
};

}  // namespace game
