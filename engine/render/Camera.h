#pragma once
// Cameras: projection, clearing, draw order and world/viewport/screen conversions.
//
// Coordinates: viewport (0, 0) is the bottom-left of the camera's picture and (1, 1) the top
// right; screen points are pixels from the bottom-left of the screen (or of the target texture);
// the z of a viewport or screen point is the distance in metres in front of the camera.
// Cameras draw in ascending `depth`; ties keep the order they were enabled in.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/Texture.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// What a renderer needs of the camera it is drawn for.
struct CameraView {
    Vector3 position;
    Vector3 forward;
    Vector3 up;
    Matrix4x4 view;
    Matrix4x4 projection;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

class Camera : public Component {
public:
    static constexpr float kDefaultFieldOfView = 60.0f;
    static constexpr float kDefaultNear = 0.3f;
    static constexpr float kDefaultFar = 1000.0f;

    /// The first enabled camera, on an active object, tagged "MainCamera"; none without one.
    static Camera* main();
    /// Every enabled camera in draw order.
    static std::vector<Camera*> allCameras();

    /// Vertical field of view in degrees.
    float fieldOfView = kDefaultFieldOfView;
    float nearClipPlane = kDefaultNear;
    float farClipPlane = kDefaultFar;
    bool orthographic = false;
    /// Half the vertical size of the view in metres (orthographic cameras).
    float orthographicSize = 5.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color(0.19f, 0.30f, 0.47f, 1.0f);
    /// Draw order; higher draws later (on top).
    float depth = 0.0f;
    /// Layers drawn (bit per layer).
    uint32_t cullingMask = 0xFFFFFFFFu;
    /// Part of the target the picture covers, in viewport units.
    Rect rect{0, 0, 1, 1};
    /// Draw into this texture instead of the screen (the small 3D previews). The camera's own
    /// canvases are laid out over the texture and drawn into it, not on the screen.
    std::shared_ptr<RenderTexture> targetTexture;
    /// When set, the camera's picture is copied to its target through this material each frame
    /// (the pixelation pass).
    std::shared_ptr<Material> postProcessMaterial;
    /// Runs just before this camera draws, every frame (the per-camera render hook).
    Event<Camera*> onPreRender;

    /// Size of the target in pixels: the target texture, else the screen.
    int targetWidth() const;
    int targetHeight() const;
    /// Size of the picture in pixels (target size times `rect`).
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    CameraView view() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    /// Order among cameras of equal depth.
    uint64_t enableSequence() const { return enableSeq_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t enableSeq_ = 0;
};

}  // namespace engine
