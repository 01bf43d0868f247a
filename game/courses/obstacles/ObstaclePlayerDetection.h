/*
 * Turns contact events into a remembered flag and a single callback, which the owning obstacle
 * sets, as LollipopObstacle does in Awake.
 */
#pragma once
// Tells its obstacle when the ball enters and leaves a trigger volume (or touches a solid collider).
#include <functional>

#include "engine/core/Core.h"
#include "engine/render/MeshRenderer.h"
#include "game/golf/CourseLayers.h"

namespace game {

class ObstaclePlayerDetection : public engine::Component {
public:
    using DetectPlayerCallback = std::function<void(bool detected)>;
    static constexpr const char* BALL_TAG = CourseTags::BALL;

    // Holds one callback; setting another replaces it.
    void SetCallback(DetectPlayerCallback callback) { this->callback = std::move(callback); }
    bool IsPlayerDetected() const { return isPlayerDetected; }
    engine::MeshRenderer* GetMesh() const { return mr.get(); }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    // Clears the flag without calling the callback, so the obstacle hears nothing when detection
    // is switched off with the ball inside.
    void OnDisable() override { isPlayerDetected = false; }

    engine::Ref<engine::MeshRenderer> mr;
    // False listens to trigger events only, true to collision events only; it must match the kind
    // of collider on the object.
    bool isACollider = false;
    bool isPlayerDetected = false;
    DetectPlayerCallback callback;

private:
    void Report(bool detected);
};

}  // namespace game
