#pragma once
// Dresses a golf scene for the course being played, normal or hardcore: sky tint, sun colour,
// fog, reflections, the hue shifts of the scenery materials and the course's own sand.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Core.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace game {

class CourseScript;

/// A scenery material and its hue shift, saturation and brightness on each kind of course.
struct HSVTextureData {
    std::shared_ptr<engine::Material> mat;
    engine::Vector3 normalHSV{0.0f, 1.0f, 1.5f};
    engine::Vector3 hcHSV{180.0f, 1.0f, 1.5f};
};

class EnvironmentManager : public engine::Component {
public:
    static constexpr const char* COURSE_OBJECT = "Course";
    static constexpr const char* SUN_TAG = "Sun";

    std::shared_ptr<engine::Material> courseSpecificSandMat;
    std::vector<HSVTextureData> EnvirornmentHSVData;
    std::shared_ptr<engine::Material> SkyboxMat;
    std::shared_ptr<engine::Texture> cubeMap;
    engine::Color skyboxSkyTintColor{0.0f, 1.0f, 1.0f, 1.0f};
    engine::Color skyboxSkyTintColorHC{1.0f, 0.0f, 1.0f, 1.0f};
    engine::Color normalFogColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color hcFogColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color normalSunColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color hcSunColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// The shared sand every sand obstacle draws with.
    std::shared_ptr<engine::Material> baseSandMat;
    /// The course-run runner, found when the scene starts.
    engine::Ref<CourseScript> cs;

    /// Applies one material's hue shift for the course being played.
    void SetSingleMat(const HSVTextureData& data);
    /// The whole dressing; runs when the scene starts.
    void SetUpEnvironment();
    bool IsHardcore() const;

    /// After the course-run runner has its run.
    int ExecutionOrder() const override { return 60; }

protected:
    void Start() override { SetUpEnvironment(); }
};

}  // namespace game
