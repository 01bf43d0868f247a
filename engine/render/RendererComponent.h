#pragma once
// The base of everything a camera draws: materials, the enabled switch and world bounds.
//
// Material slots: `sharedMaterials()` are the materials as assigned (shared objects). `material()`
// and `materials()` give per-renderer copies, made once on first ask and kept; after that the
// shared list of this renderer holds the copies. A disabled renderer, or one on an inactive
// object, draws nothing.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/Mesh.h"

namespace engine {

struct CameraView;

/// One thing to draw: a sub-mesh with a material and a placement.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    Matrix4x4 model;
    /// Sort key for transparent items: distance from the camera.
    float depth = 0.0f;
    int sortingOrder = 0;
};

class RendererComponent : public Component {
public:
    const std::shared_ptr<Material>& sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> ms);
    /// This renderer's own copy of its first material (made on first ask).
    std::shared_ptr<Material> material();
    /// Replaces the first slot (the copy is dropped: the new one is used as given).
    void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }
    /// Own copies of every slot.
    const std::vector<std::shared_ptr<Material>>& materials();

    /// World-space box around what this renderer draws.
    virtual Bounds bounds() const { return {transform()->position(), {}}; }
    /// Enabled on an active object: drawn by every camera whose culling mask has its layer.
    bool isVisible() const { return isActiveAndEnabled(); }
    int sortingOrder = 0;

    /// Adds what this renderer draws for one camera.
    virtual void Collect(const CameraView& view, std::vector<DrawItem>& out) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;  // per slot: the slot holds this renderer's own copy
};

}  // namespace engine
