#pragma once
// The full-screen pixelation pass of a camera: each frame the camera's picture is copied to the
// screen through `material`, in square blocks of `pixelDensity` per screen height (or width, on a
// landscape screen). The scene fades change the density every frame; a pass off the main camera
// follows the main camera's, so both halves of the golf scene fade alike.
#include <memory>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace game {

class PostProcess : public engine::Component {
public:
    static constexpr int DEFAULT_PIXEL_DENSITY = 64;
    /// Fine enough that no block shows on any screen.
    static constexpr int FULL_PICTURE_DENSITY = 2500;
    static constexpr const char* PIXELATE_SHADER = "Fairlune/Pixelate";

    /// The pixelation material; one on "Fairlune/Pixelate" is made when none is set.
    std::shared_ptr<engine::Material> material;
    /// Higher is finer.
    int pixelDensity = DEFAULT_PIXEL_DENSITY;
    /// This pass sits on the main camera.
    bool mainCamera = false;

    /// Stretches the blocks to squares: (w / h, 1) on a portrait screen, else (1, h / w).
    static engine::Vector2 AspectRatioMultiplier(int screenWidth, int screenHeight);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Attach();
    /// Hands the density and the screen's aspect to the material as the camera draws.
    void OnRenderImage(engine::Camera* cam);
    engine::Ref<engine::Camera> camera_;
    int hook_ = 0;
};

}  // namespace game
