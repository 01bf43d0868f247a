#pragma once
// The top-down pan camera: active exactly while the pan mode is on. It takes over the main
// camera, looks straight down from a zoom height over the floor, pans with the on-screen
// joystick inside the hole's bounds and rolls while a roll button is held.
#include <vector>
#include "engine/core/Bounds.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"

namespace game {

class GolfCourseView;

class GolfCameraPan : public engine::Component {
public:
    static constexpr float ROLL_STEP = 5.0f;

    engine::Ref<engine::Slider> sldr;
    engine::Ref<engine::GameObject> ball;
    engine::Ref<engine::Camera> mainCam;
    int trackFloorMask = (1 << 10) | (1 << 11);
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<engine::CanvasGroup> lookAtHoleGroup;
    engine::Ref<GolfCourseView> cs;
    engine::Quaternion oldRotation = engine::Quaternion::identity();
    engine::Vector3 oldPosition;
    std::vector<float> zoomValues{1.0f, 2.0f, 3.5f, 5.0f};
    std::vector<float> camSpeeds{0.25f, 0.4f, 0.8f, 1.5f};
    float yBaseOffset = 4.5f;
    engine::Bounds currentHoleBounds;
    engine::CoroutineHandle rotationCoroutine;
    float lastYIntersection = 0.0f;
    int currentRotation = -1;

    void ZoomChanged() { UpdateCameraY(); }
    void ClickRotation(int idx);
    void LiftRotation(int idx);
    void ClearRotationCoroutine();
    void UpdateCameraY();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Routine RotateCamera();
    size_t ZoomLevel() const;
};

}  // namespace game
