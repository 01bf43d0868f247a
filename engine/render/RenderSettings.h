#pragma once
// Scene-wide look: fog, ambient light, the sky material and reflections. Process-wide values;
// scene builders set them when a scene loads.
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

namespace engine {

class Light;

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
    static constexpr float kDefaultFogStart = 0.0f;
    static constexpr float kDefaultFogEnd = 300.0f;
    /// How much of the sky colour the ambient light takes when recomputed from the sky.
    static constexpr float kAmbientFromSky = 0.6f;

    static bool fog;
    static FogMode fogMode;
    static Color fogColor;
    /// Linear fog: no fog nearer than start (metres), full fog from end on.
    static float fogStartDistance;
    static float fogEndDistance;
    static float fogDensity;
    static Color ambientLight;
    static std::shared_ptr<Material> skybox;
    /// The cube map for reflections; kept for the game, drawn as the sky's colour.
    static std::shared_ptr<Texture> customReflection;
    static Ref<Light> sun;

    /// Ambient from the sky material's "_Tint" (the engine's ambient refresh after a sky change).
    static void UpdateEnvironment();
    /// Back to the defaults (between tests and on a fresh start).
    static void Reset();
    /// Linear fog factor at a distance: 0 no fog, 1 full fog.
    static float LinearFogAmount(float distance);
};

}  // namespace engine
