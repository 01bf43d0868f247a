/*
 * Writes the chosen effects into a fresh copy of the text's material, then hands that copy back to
 * the text and rebuilds its mesh. Effects that are not chosen are left as the copied material had
 * them, so clearing a flag and applying again does not remove an effect.
 */
#include "game/ui/RuntimeFontEffects.h"

namespace game {

namespace {

engine::Vector4 AsVector(engine::Color32 c) {
    engine::Color f = c.ToColor();
    return {f.r, f.g, f.b, f.a};
}

}  // namespace

void RuntimeFontEffects::ApplyEffects() {
    if (!NewFont) return;
    // Copied so that other texts sharing the material keep their look; a text without one starts
    // from a blank material.
    auto mat = NewFont->material ? NewFont->material->Copy() : std::make_shared<engine::UIMaterial>();
    // The enum's number is the slot in the flag array.
    auto on = [this](FontEffect e) { return FontEffects[static_cast<size_t>(e)]; };
    if (on(FontEffect::GLOW)) {
        mat->SetVector("_GlowColor", AsVector(GlowColor));
        mat->SetFloat("_GlowOffset", GlowOffset);
        mat->SetFloat("_GlowOuter", GlowOuter);
        mat->SetFloat("_GlowPower", GlowPower);
        mat->SetFloat("_GlowInner", GlowInner);
        mat->EnableKeyword("GLOW_ON");
        mat->DisableKeyword("UNDERLAY_INNER");
    }
    if (on(FontEffect::OUTLINE)) {
        mat->SetVector("_OutlineColor", AsVector(OutlineColor));
        mat->SetFloat("_OutlineWidth", OutlineThickness);
        mat->DisableKeyword("UNDERLAY_INNER");
    }
    if (on(FontEffect::DROP_SHADOW)) {
        mat->SetVector("_UnderlayColor", AsVector(DropShadowColor));
        mat->SetFloat("_UnderlayOffsetX", DropShadowXOffset);
        mat->SetFloat("_UnderlayOffsetY", DropShadowYOffset);
        mat->SetFloat("_UnderlayDilate", DropShadowDilation);
        mat->SetFloat("_UnderlaySoftness", DropShadowSoftness);
        mat->EnableKeyword("UNDERLAY_ON");
        mat->DisableKeyword("UNDERLAY_INNER");
    }
    if (on(FontEffect::BEVEL)) {
        mat->SetFloat("_Bevel", BevelAmount);
        mat->SetFloat("_BevelOffset", BevelOffset);
        mat->SetFloat("_BevelWidth", BevelWidth);
        mat->SetFloat("_BevelRoundness", BevelRoundness);
        mat->SetFloat("_BevelClamp", BevelClamp);
        mat->EnableKeyword("BEVEL_ON");
        mat->DisableKeyword("UNDERLAY_INNER");
    }
    // Assigned only once every property is written, and before the mesh update so that the update
    // sees the new material.
    NewFont->material = mat;
    NewFont->ForceMeshUpdate();
}

}  // namespace game
