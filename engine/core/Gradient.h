#pragma once
// Colour gradients over t in [0, 1]: colour keys and alpha keys evaluated separately, so a fade
// can be authored independently of the hue.
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;  // alpha ignored
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

enum class GradientMode {
    Blend,  // linear between neighbouring keys
    Fixed,  // the colour of the first key at or after t (steps)
};

class Gradient {
public:
    /// Opaque white to opaque white.
    Gradient();
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    /// Keys are sorted by time; times are clamped to [0, 1]. An empty list means one key: white
    /// for colour, 1 for alpha.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    GradientMode mode = GradientMode::Blend;

    /// Colour at t (clamped to [0, 1]). Before the first key the first key holds, after the
    /// last the last.
    Color Evaluate(float t) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
