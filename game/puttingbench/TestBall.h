#pragma once
// The putting test bench's ball: the live ball's phases, rest test, traps, out of bounds and
// cup, without loadouts, stop preventers, cosmetics or billiards, and with the R key putting it
// back where it last became active.
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/EventManager.h"
#include "game/core/HiddenInt.h"
#include "game/golf/BallScript.h"
#include "game/golf/abilities/BallAbility.h"

namespace game {

class TestBall : public engine::Component {
public:
    using GolfBallStatus = BallScript::GolfBallStatus;

    static constexpr float REST_FOV = 50.0f;
    static constexpr float SLOW_MOTION_FOV = 35.0f;
    static constexpr float ZOOM_STEP = 1.0f;
    static constexpr float MAX_ANGULAR_VELOCITY = 100.0f;

    std::vector<std::shared_ptr<BallAbility>> ballAbility;
    std::vector<bool> abilityActiveHole;
    HiddenInt shotCount = 0;
    GolfBallStatus golfStatusFlag = GolfBallStatus::HOLE_PREVIEW;
    engine::Vector3 lastValidPos;
    engine::Vector3 startPos;
    engine::Vector3 ballFocusPosition;
    float ballFocusHeightOffset = 0.0f;
    float slowBall = 1.0f;
    bool moved = false;
    bool autoCamera = false;
    bool abilityCombatDisable = false;
    bool enhancedStealthPutt = false;
    bool lightPuttGravitate = false;
    bool canLook = false;
    bool trackLastPosition = true;
    bool finishedHole = false;
    bool continueSlow = false;
    bool jumping = false;
    bool floating = false;
    bool tryToStop = false;
    bool hitOutOfBounds = false;
    bool isInHole = false;
    int collisionCount = 0;
    /// Where the slow-motion zone entered is, and the closest the ball has come to it since.
    engine::Vector3 nearHole;
    float slowDist = std::numeric_limits<float>::max();
    /// The running zoom sequence; stopped before another starts.
    engine::CoroutineHandle slowmow;
    engine::Ref<engine::Rigidbody> rb;
    /// The aim arrows, nearest first; their common parent is the aim.
    std::vector<engine::Ref<engine::GameObject>> allAimArrows;
    /// The traps it touches; trap slowing runs while there is any.
    std::vector<engine::Ref<engine::Collider>> currentTraps;

    void ZeroOutVelocity();
    /// Back on the spot where the ball last became active, at rest.
    void ResetToStart();

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void ArmStop(const EventPayload&);
    engine::Routine StopBallDelay();
    engine::Routine TestBallStop();
    void StopBall();
    void EnterCup();
    void OutOfBounds();
    void AddTrap(engine::Collider* c);
    void RemoveTrap(engine::Collider* c);
    void EndSlowMotion();
    void StartZoom(bool zoomIn);
    engine::Routine SlowMoZoomIn();
    engine::Routine SlowMoZoomOut();
    static void PlaySound(int sound);

    engine::Ref<engine::SphereCollider> collider_;
};

}  // namespace game
