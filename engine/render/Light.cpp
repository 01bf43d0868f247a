/*
 * Chooses the directional light that acts as the sun, and keeps enabled lights registered with the
 * renderer module.
 */
#include "engine/render/Light.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace engine {

Light* Light::Sun() {
    if (Light* s = RenderSettings::sun.get(); s && s->isActiveAndEnabled() && s->type == LightType::Directional) return s;
    if (!Engine::HasCurrent()) return nullptr;
    auto* r = Engine::Current().GetModule<Renderer>();
    if (!r) return nullptr;
    Light* best = nullptr;
    // The comparison is strict, so of equally bright lights the first in the list wins.
    for (Light* l : r->lights())
        if (l->type == LightType::Directional && (!best || l->intensity > best->intensity)) best = l;
    return best;
}

void Light::OnEnable() { Engine::Current().GetOrAddModule<Renderer>().Register(this); }
void Light::OnDisable() {
    // Unlike OnEnable, this does not create a missing renderer.
    if (auto* r = Engine::Current().GetModule<Renderer>()) r->Unregister(this);
}

}  // namespace engine
