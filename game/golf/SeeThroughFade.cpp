/*
 * Switches all materials of one renderer between alpha-blended and opaque drawing. Both directions
 * write the same set of properties, so no earlier state is stored and a restore returns to fixed
 * opaque values.
 */
#include "game/golf/SeeThroughFade.h"

#include "engine/render/Material.h"
#include "engine/render/RendererComponent.h"

namespace game {

void SetMaterialsFaded(engine::GameObject* go, bool faded, float blendMode, float fadedAlpha) {
    auto* r = go ? go->GetComponent<engine::RendererComponent>() : nullptr;
    if (!r) return;
    for (auto& m : r->materials()) {
        if (!m) continue;
        m->SetOverrideTag("RenderType", faded ? "Transparent" : "");
        m->SetInt("_SrcBlend", faded ? 5 : 1);
        m->SetInt("_DstBlend", faded ? 10 : 0);
        m->SetInt("_ZWrite", faded ? 0 : 1);
        m->DisableKeyword("_ALPHATEST_ON");
        if (faded) m->EnableKeyword("_ALPHABLEND_ON");
        else m->DisableKeyword("_ALPHABLEND_ON");
        m->DisableKeyword("_ALPHAPREMULTIPLY_ON");
        m->SetRenderQueue(faded ? engine::RenderQueue::kTransparent : engine::RenderQueue::kFromShader);
        m->SetFloat("_Mode", blendMode);
        engine::Color c = m->color();
        // Restoring sets alpha to 1 whatever it was before the fade, so this suits materials that
        // are normally opaque.
        c.a = faded ? fadedAlpha : 1.0f;
        m->SetColor("_Color", c);
    }
}

}  // namespace game
