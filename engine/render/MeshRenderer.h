#pragma once
// Draws the MeshFilter's mesh of its object: sub-mesh i with material slot i (the last slot is
// reused when there are more sub-meshes than slots; a slot without a material draws nothing).
#include "engine/render/MeshFilter.h"
#include "engine/render/RendererComponent.h"

namespace engine {

class MeshRenderer : public RendererComponent {
public:
    /// The mesh's bounds under the object's world placement; a point at the object without a mesh.
    Bounds bounds() const override;
    void Collect(const CameraView& view, std::vector<DrawItem>& out) override;
};

/// Placeholder art: an object with a mesh filter and renderer of a simple shape, lit and coloured.
enum class PrimitiveType { Cube, Sphere, Plane, Quad };
GameObject* CreatePrimitive(PrimitiveType type, Color color = Color(1, 1, 1, 1), GameObject* parent = nullptr);

}  // namespace engine
