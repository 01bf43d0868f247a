/*
 * Holds the scene-wide look as static values, with an ambient refresh from the sky, a reset and
 * the linear fog curve.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

bool RenderSettings::fog = false;
FogMode RenderSettings::fogMode = FogMode::Linear;
Color RenderSettings::fogColor = Color(0.5f, 0.5f, 0.5f, 1);
float RenderSettings::fogStartDistance = RenderSettings::kDefaultFogStart;
float RenderSettings::fogEndDistance = RenderSettings::kDefaultFogEnd;
float RenderSettings::fogDensity = 0.01f;
Color RenderSettings::ambientLight = Color(0.21f, 0.23f, 0.26f, 1);
std::shared_ptr<Material> RenderSettings::skybox;
std::shared_ptr<Texture> RenderSettings::customReflection;
Ref<Light> RenderSettings::sun;

void RenderSettings::UpdateEnvironment() {
    if (!skybox) return;
    Color t = skybox->GetColor("_Tint");
    // A tint channel of 0.5 gives 0.3 of ambient.
    ambientLight = Color(t.r * kAmbientFromSky, t.g * kAmbientFromSky, t.b * kAmbientFromSky, 1);
}

// These values repeat the initialisers above, so a changed default must be changed in both places.
void RenderSettings::Reset() {
    fog = false;
    fogMode = FogMode::Linear;
    fogColor = Color(0.5f, 0.5f, 0.5f, 1);
    fogStartDistance = kDefaultFogStart;
    fogEndDistance = kDefaultFogEnd;
    fogDensity = 0.01f;
    ambientLight = Color(0.21f, 0.23f, 0.26f, 1);
    skybox.reset();
    customReflection.reset();
    sun.reset();
}

float RenderSettings::LinearFogAmount(float d) {
    if (!fog) return 0.0f;
    // An empty or reversed range becomes a hard edge at the end distance, which also avoids
    // dividing by zero. With the default 0 to 300, a distance of 75 gives 0.25.
    if (fogEndDistance <= fogStartDistance) return d >= fogEndDistance ? 1.0f : 0.0f;
    return Mathf::Clamp01((d - fogStartDistance) / (fogEndDistance - fogStartDistance));
}

}  // namespace engine
