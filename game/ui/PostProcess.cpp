/*
 * Keeps a camera's post-process material and a pre-render listener in step with this component's
 * enabled state. Attach sets both, OnDisable takes both away, and in between the listener writes
 * the current density and aspect before each draw.
 */
#include "game/ui/PostProcess.h"

#include "engine/core/Application.h"

namespace game {

// A 1080 by 1920 screen gives (0.5625, 1) and 1920 by 1080 gives (1, 0.5625); sizes of zero or
// less count as 1, which avoids dividing by zero.
engine::Vector2 PostProcess::AspectRatioMultiplier(int screenWidth, int screenHeight) {
    float w = static_cast<float>(screenWidth > 0 ? screenWidth : 1);
    float h = static_cast<float>(screenHeight > 0 ? screenHeight : 1);
    return w < h ? engine::Vector2(w / h, 1.0f) : engine::Vector2(1.0f, h / w);
}

void PostProcess::Awake() {
    // A material set beforehand is kept; if the shader is not found it stays empty and
    // OnRenderImage does nothing.
    if (!material) {
        if (auto shader = engine::Shader::Find(PIXELATE_SHADER)) {
            material = std::make_shared<engine::Material>(shader);
            material->name = "Pixelate";
        }
    }
}

void PostProcess::OnEnable() { Attach(); }

void PostProcess::Attach() {
    camera_ = GetComponent<engine::Camera>();
    if (!camera_) return;
    camera_->postProcessMaterial = material;
    engine::Ref<PostProcess> self(this);
    hook_ = camera_->onPreRender.AddListener([self](engine::Camera* cam) {
        if (self && self->isActiveAndEnabled()) self->OnRenderImage(cam);
    });
}

void PostProcess::OnDisable() {
    if (!camera_) return;
    // The listener goes first, since it would put the material back on the camera.
    camera_->onPreRender.RemoveListener(hook_);
    // Off, the camera draws its picture straight to the screen again.
    if (camera_->postProcessMaterial == material) camera_->postProcessMaterial.reset();
    camera_.reset();
    hook_ = 0;
}

void PostProcess::OnRenderImage(engine::Camera* cam) {
    if (!material || !cam) return;
    // The material may have been swapped since the pass was switched on.
    cam->postProcessMaterial = material;
    engine::Vector2 a = AspectRatioMultiplier(engine::Application::screenWidth(), engine::Application::screenHeight());
    material->SetVector("_AspectRatioMultiplier", engine::Vector4(a.x, a.y, 0, 0));
    material->SetFloat("_PixelDensity", static_cast<float>(pixelDensity));
}

void PostProcess::Update() {
    // The camera may have been added after this pass.
    if (!camera_) Attach();
    if (mainCamera) return;
    engine::Camera* main = engine::Camera::main();
    if (!main) return;
    // The main camera's own pass must not copy from itself.
    if (auto* pass = main->GetComponent<PostProcess>(); pass && pass != this) pixelDensity = pass->pixelDensity;
}

}  // namespace game
