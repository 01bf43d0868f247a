/*
 * Applies the normal or hardcore look to the scene's lighting, fog, sky and materials.
 * SetUpEnvironment finds the course runner, whose flag IsHardcore reads for each later choice, and
 * passes the scenery materials to SetSingleMat.
 */
#include "game/courses/EnvironmentManager.h"

#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/courses/CourseScript.h"

namespace game {

// Without a runner this is false, which gives the normal look.
bool EnvironmentManager::IsHardcore() const { return cs && cs->isHardcore; }

// An entry without a material is skipped. The vector's x, y and z carry shift, saturation and
// brightness.
void EnvironmentManager::SetSingleMat(const HSVTextureData& data) {
    if (!data.mat) return;
    engine::Vector3 hsv = IsHardcore() ? data.hcHSV : data.normalHSV;
    data.mat->SetFloat("_HsvShift", hsv.x);
    data.mat->SetFloat("_HsvSaturation", hsv.y);
    data.mat->SetFloat("_HsvBright", hsv.z);
}

void EnvironmentManager::SetUpEnvironment() {
    // The lookup must come before the first IsHardcore call, which depends on cs.
    engine::GameObject* course = engine::GameObject::Find(COURSE_OBJECT);
    cs = course ? course->GetComponent<CourseScript>() : nullptr;
    // Without the runner the scene still gets its sky and fog: the normal look.
    if (!cs) engine::Debug::LogWarning("Warning: no course-run runner on \"Course\"; dressing the scene as a normal course");
    bool hardcore = IsHardcore();

    if (SkyboxMat) SkyboxMat->SetColor("_Tint", hardcore ? skyboxSkyTintColorHC : skyboxSkyTintColor);
    if (engine::GameObject* sunGo = engine::GameObject::FindWithTag(SUN_TAG))
        if (auto* sun = sunGo->GetComponent<engine::Light>()) sun->color = hardcore ? hcSunColor : normalSunColor;

    engine::RenderSettings::fogColor = hardcore ? hcFogColor : normalFogColor;
    engine::RenderSettings::skybox = SkyboxMat;
    engine::RenderSettings::customReflection = cubeMap;

    for (const HSVTextureData& data : EnvirornmentHSVData) SetSingleMat(data);

    // This writes into the shared sand material, so everything drawn with it changes together.
    if (baseSandMat && courseSpecificSandMat) {
        baseSandMat->CopyPropertiesFromMaterial(*courseSpecificSandMat);
        baseSandMat->SetColorMain(courseSpecificSandMat->color());
    }

    // Comes last so that the update sees the new sky and reflection settings.
    engine::RenderSettings::UpdateEnvironment();
}

}  // namespace game
