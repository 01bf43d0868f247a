/*
 * Turns the mesh held by an object's MeshFilter into world bounds and draw items, and builds
 * ready-made objects from simple shapes. Both methods look the filter up on each call, so a
 * changed mesh takes effect at the next one. The items carry raw pointers to mesh and material, so
 * they must be used while the filter and renderer still hold these.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Camera.h"

namespace engine {

namespace {
Matrix4x4 ModelOf(const Transform* t) { return Matrix4x4::TRS(t->position(), t->rotation(), t->lossyScale()); }
}  // namespace

Bounds MeshRenderer::bounds() const {
    auto* filter = gameObject()->GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) return {transform()->position(), {}};
    return TransformBounds(filter->sharedMesh()->bounds(), ModelOf(transform()));
}

void MeshRenderer::Collect(const CameraView& view, std::vector<DrawItem>& out) {
    auto* filter = gameObject()->GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh() || sharedMaterials().empty()) return;
    const Mesh* mesh = filter->sharedMesh().get();
    Matrix4x4 model = ModelOf(transform());
    float depth = Vector3::Distance(view.position, transform()->position());
    const auto& mats = sharedMaterials();
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
        // With three sub-meshes and two materials the slots are 0, 1, 1. The empty check above
        // keeps size() - 1 from wrapping round.
        const auto& m = mats[static_cast<size_t>(s) < mats.size() ? static_cast<size_t>(s) : mats.size() - 1];
        if (!m) continue;
        out.push_back({mesh, s, m.get(), model, depth, sortingOrder});
    }
}

GameObject* CreatePrimitive(PrimitiveType type, Color color, GameObject* parent) {
    // Indexed by the enum's value, so the order must match PrimitiveType.
    const char* names[] = {"Cube", "Sphere", "Plane", "Quad"};
    GameObject* go = GameObject::Create(names[static_cast<int>(type)], parent);
    auto* filter = go->AddComponent<MeshFilter>();
    switch (type) {
        case PrimitiveType::Cube: filter->SetSharedMesh(Mesh::CreateCube()); break;
        case PrimitiveType::Sphere: filter->SetSharedMesh(Mesh::CreateSphere()); break;
        case PrimitiveType::Plane: filter->SetSharedMesh(Mesh::CreatePlane()); break;
        case PrimitiveType::Quad: filter->SetSharedMesh(Mesh::CreateQuad()); break;
    }
    auto mat = std::make_shared<Material>(Shader::Find("Fairlune/Lit"));
    mat->SetColorMain(color);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(mat));
    return go;
}

}  // namespace engine
