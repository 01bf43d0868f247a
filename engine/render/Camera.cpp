/*
 * Builds a camera's view and projection matrices from its transform and public fields, and
 * converts points between world, viewport and screen through them. Nothing is cached: each call
 * works from the current values, so a changed field counts at once. Enabling registers the camera
 * with the Renderer, whose list main() and allCameras() read. Screen conversions go by way of
 * viewport space, where `rect` and the target's size come in. Two hooks set at static
 * initialisation tell Canvas where a camera draws.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace engine {

// With several tagged cameras the earliest in allCameras() wins.
Camera* Camera::main() {
    for (Camera* c : allCameras())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

// Empty while no engine is current or it has no Renderer; asking does not create one.
std::vector<Camera*> Camera::allCameras() {
    if (!Engine::HasCurrent()) return {};
    auto* r = Engine::Current().GetModule<Renderer>();
    return r ? r->cameras() : std::vector<Camera*>{};
}

void Camera::OnEnable() {
    static uint64_t seq = 0;
    // Taken anew at each enabling, so a camera switched off and on goes behind others of equal
    // depth. It is set before Register, so the Renderer never receives the camera with an old
    // number.
    enableSeq_ = ++seq;
    Engine::Current().GetOrAddModule<Renderer>().Register(this);
}

void Camera::OnDisable() {
    // GetModule, not GetOrAddModule: disabling must not bring a Renderer into being.
    if (auto* r = Engine::Current().GetModule<Renderer>()) r->Unregister(this);
}

namespace {
// Camera canvases lay out over the part of the target their camera draws: the screen's pixels,
// or for a camera drawing into a texture the texture's (the UI pass draws them there).
[[maybe_unused]] const bool kCameraRectsForCanvases = [] {
    Canvas::cameraScreenRect() = [](const Component& c) -> std::optional<Rect> {
        auto* cam = dynamic_cast<const Camera*>(&c);
        if (!cam) return std::nullopt;
        // A `rect` of (0.5, 0, 0.5, 1) on a 1920 x 1080 target gives x 960, y 0, width 960, height
        // 1080.
        return Rect(cam->rect.x * static_cast<float>(cam->targetWidth()), cam->rect.y * static_cast<float>(cam->targetHeight()),
                    static_cast<float>(cam->pixelWidth()), static_cast<float>(cam->pixelHeight()));
    };
    Canvas::cameraOnScreen() = [](const Component& c) {
        auto* cam = dynamic_cast<const Camera*>(&c);
        // A component that is not a camera counts as on screen.
        return !cam || !cam->targetTexture;
    };
    return true;
}();
}  // namespace

int Camera::targetWidth() const { return targetTexture ? targetTexture->width() : std::max(Application::screenWidth(), 1); }
int Camera::targetHeight() const { return targetTexture ? targetTexture->height() : std::max(Application::screenHeight(), 1); }
// Rounded to the nearest pixel and at least 1, so a very thin `rect` cannot make aspect() divide
// by zero.
int Camera::pixelWidth() const { return std::max(1, static_cast<int>(std::lround(targetWidth() * rect.width))); }
int Camera::pixelHeight() const { return std::max(1, static_cast<int>(std::lround(targetHeight() * rect.height))); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Our world is left-handed with +z forward; GL's view space looks down -z.
    Matrix4x4 camToWorld = Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one());
    // The scale is left at one so that the object's own scale does not stretch the picture. The
    // inverse must act first: the flip of z belongs to camera space, not to the world.
    return Matrix4x4::Scale({1, 1, -1}) * camToWorld.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        // Size 5 at aspect 2 spans -5 to 5 vertically and -10 to 10 across.
        float h = orthographicSize, w = orthographicSize * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

CameraView Camera::view() const {
    CameraView v;
    v.position = transform()->position();
    v.forward = transform()->forward();
    v.up = transform()->up();
    v.view = worldToCameraMatrix();
    v.projection = projectionMatrix();
    v.pixelWidth = pixelWidth();
    v.pixelHeight = pixelHeight();
    return v;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector4 clip = projectionMatrix() * (worldToCameraMatrix() * Vector4{world.x, world.y, world.z, 1});
    float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    // Measured in world space along forward, not taken from clip depth, so it is in metres and
    // negative behind the camera.
    float dist = Vector3::Dot(world - transform()->position(), transform()->forward());
    if (orthographic) w = 1.0f;
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, dist};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    Ray r = ViewportPointToRay(vp);
    // An orthographic ray starts on the camera's plane and runs along forward, so z is already the
    // distance along it.
    if (orthographic) return r.GetPoint(vp.z);
    // z is the distance along the camera's forward, not along the ray.
    float along = Vector3::Dot(r.direction, transform()->forward());
    // A ray 60 degrees off forward has `along` 0.5, so a depth of 10 lies 20 along the ray.
    return r.GetPoint(along > 1e-6f ? vp.z / along : vp.z);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 vp) const {
    // With `rect` x 0.5 and width 0.5 on a 1920 wide target, viewport x 0.5 lands at (0.5 + 0.25)
    // * 1920 = 1440; ScreenToViewportPoint undoes the same steps in reverse.
    return {(rect.x + vp.x * rect.width) * targetWidth(), (rect.y + vp.y * rect.height) * targetHeight(), vp.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    float w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
    return {(s.x / w - rect.x) / rect.width, (s.y / h - rect.y) / rect.height, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 vp) const {
    // Undoes projection and view together, taking points on the near (z -1) and far (z 1) faces of
    // clip space back to the world.
    Matrix4x4 inv = (projectionMatrix() * worldToCameraMatrix()).inverse();
    float nx = vp.x * 2 - 1, ny = vp.y * 2 - 1;
    Vector3 nearP = inv.MultiplyPoint({nx, ny, -1});
    Vector3 farP = inv.MultiplyPoint({nx, ny, 1});
    if (orthographic) {
        Vector3 f = transform()->forward();
        // Start on the camera's own plane so distances match the perspective case.
        return {nearP - f * nearClipPlane, f};
    }
    // Both points lie on one line through the eye, so their difference gives the direction while
    // the ray starts at the camera, not at the near plane.
    return {transform()->position(), (farP - nearP).normalized()};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
