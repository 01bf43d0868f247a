/*
 * Keeps a renderer's material slots and enters it in the Renderer module while it is enabled.
 * Setters store shared materials and clear the ownership flags; the per-renderer getters replace a
 * shared material with a copy and raise its flag. The two vectors run in parallel and must stay
 * the same length.
 */
#include "engine/render/RendererComponent.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
const std::shared_ptr<Material> kNoMaterial;
}

const std::shared_ptr<Material>& RendererComponent::sharedMaterial() const {
    return materials_.empty() ? kNoMaterial : materials_.front();
}

void RendererComponent::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
        owned_.push_back(false);
    } else {
        materials_[0] = std::move(m);
        // A flag left set would make material() hand out the new shared object uncopied.
        owned_[0] = false;
    }
}

void RendererComponent::SetSharedMaterials(std::vector<std::shared_ptr<Material>> ms) {
    materials_ = std::move(ms);
    owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> RendererComponent::material() {
    if (materials_.empty()) return nullptr;
    if (!owned_[0] && materials_[0]) {
        materials_[0] = Material::CopyOf(*materials_[0]);
        owned_[0] = true;
    }
    return materials_[0];
}

const std::vector<std::shared_ptr<Material>>& RendererComponent::materials() {
    for (size_t i = 0; i < materials_.size(); ++i)
        if (!owned_[i] && materials_[i]) {
            materials_[i] = Material::CopyOf(*materials_[i]);
            owned_[i] = true;
        }
    return materials_;
}

void RendererComponent::OnEnable() { Engine::Current().GetOrAddModule<Renderer>().Register(this); }
void RendererComponent::OnDisable() {
    // This lookup creates nothing: without a Renderer module there is no registration to undo.
    if (auto* r = Engine::Current().GetModule<Renderer>()) r->Unregister(this);
}

}  // namespace engine
