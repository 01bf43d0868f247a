#pragma once
// Screen-wide colour grading from post-processing volumes (global volumes only: every enabled
// volume on an active object counts, whatever the camera's position).
//
// Each frame the volume of highest weight whose profile has colour grading switched on grades
// every camera's picture, blended with the ungraded picture by its weight (0 none, 1 fully).
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace engine {

struct ColorGrading {
    bool enabled = true;
    /// 1 keeps the colours, 0 is grey, above 1 more vivid.
    float saturation = 1.0f;
    /// 1 keeps the contrast, around mid grey.
    float contrast = 1.0f;
    /// Multiplies the picture.
    Color colorFilter = Color(1, 1, 1, 1);
};

/// A set of effect settings shared by volumes; only colour grading is drawn.
class PostProcessProfile {
public:
    /// None when the profile has no colour grading.
    ColorGrading* colorGrading() { return colorGrading_ ? colorGrading_.get() : nullptr; }
    ColorGrading& AddColorGrading();
    void RemoveColorGrading() { colorGrading_.reset(); }

private:
    std::unique_ptr<ColorGrading> colorGrading_;
};

class PostProcessVolume : public Component {
public:
    /// 0..1.
    float weight = 1.0f;
    bool isGlobal = true;
    std::shared_ptr<PostProcessProfile> profile;

    /// The grading to draw this frame and its weight; false when nothing grades.
    static bool ActiveGrading(ColorGrading& out, float& weight);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
