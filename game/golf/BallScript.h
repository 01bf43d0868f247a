#pragma once
// The golf ball: the stroke count and hole phase, the per-physics-step upkeep, the contact rules,
// coming to rest (with the mercy rule), the physics operations obstacles call, the equipped
// abilities and the ball's part of the golf save.
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/EventManager.h"
#include "game/core/HiddenInt.h"
#include "game/golf/BallCosmeticData.h"
#include "game/golf/BallSave.h"
#include "game/golf/abilities/BallAbility.h"
#include "game/golf/abilities/BallAbilityData.h"
#include "game/golf/abilities/BallAbilitySerializeData.h"

namespace game {

class GolfCourseView;

class BallScript : public engine::Component {
public:
    enum class GolfBallStatus : int {
        HOLE_PREVIEW = 0,
        PRE_SHOT = 1,
        MID_SHOT = 2,
        POST_SHOT_BATTLE = 3,
        POST_SHOT_BOSS = 4,
        POST_HOLE_REVIEW = 5,
    };
    using BilliardsCallback = std::function<void()>;

    // Tuning.
    static constexpr float STOP_ARM_DELAY = 0.5f;           // after "BallShot", scaled seconds
    static constexpr float STOP_TEST_DELAY = 0.25f;         // each rest test's wait
    static constexpr float STOP_TEST_START_SQR_SPEED = 0.25f;
    static constexpr float STOP_SQR_SPEED = 0.05f;
    static constexpr float FLOAT_MARKER_DRAG = 1.25f;       // the test bench's float-timer marker
    static constexpr float CONTACT_DRAG = 1.0f;
    static constexpr float WALL_SOUND_SQR_SPEED = 0.5f;
    static constexpr float LAST_VALID_LIFT = 0.75f;
    /// Metres below the hole's tee past every out-of-bounds volume: a ball this low has missed them.
    static constexpr float FALL_LIMIT = 12.0f;
    static constexpr float MAX_SPEED = 100.0f;
    static constexpr float SLOW_MOTION_TIME_SCALE = 0.25f;
    static constexpr float SLOW_MOTION_STEP_FACTOR = 0.02f;
    static constexpr float NORMAL_FIXED_STEP = 0.02f;
    static constexpr float SLOW_MOTION_LEAVE_DISTANCE = 0.5f;
    static constexpr float SLOW_MOTION_END_SPEED = 1.5f;
    static constexpr float ZOOM_IN_FOV = 45.0f;
    static constexpr float NORMAL_FOV = 60.0f;
    static constexpr float BALL_RADIUS = 0.17f;
    static constexpr float LIFT_FIRST_QUERY_RADIUS = 0.1f;
    static constexpr int MAX_LIFT_PASSES = 4;
    static constexpr float MERCY_DROP_HEIGHT = 1.5f;
    static constexpr float MAX_ANGULAR_VELOCITY = 70.0f;
    static constexpr float MAX_DEPENETRATION_VELOCITY = 5.0f;
    static constexpr float DEFAULT_BILLIARDS_FORCE = 5.0f;
    static constexpr int MAX_EQUIPPED_ABILITIES = 3;
    static constexpr int GHOST_PUTT_LAYERS[] = {9, 15};

    // Designer and shared state (see each rule for who sets what).
    std::vector<std::shared_ptr<BallAbility>> BallAbilities;
    engine::Vector3 pos;
    engine::Vector3 dir;
    engine::Vector3 vel;
    engine::Vector3 angVel;
    HiddenInt shotCount = 0;
    engine::Vector3 lastValidPos;
    std::vector<bool> abilityActiveHole;
    bool moved = false;
    bool autoCamera = false;
    bool abilityCombatDisable = false;
    bool trapBall = false;
    bool canLook = false;
    bool trackLastPosition = true;
    bool finishedHole = false;
    bool continueSlow = false;
    std::vector<bool> ballAbilityReady;
    float billiardsForceMultiplier = DEFAULT_BILLIARDS_FORCE;
    GolfBallStatus golfStatusFlag = GolfBallStatus::HOLE_PREVIEW;
    int collisionCount = 0;
    float slowDist = std::numeric_limits<float>::max();
    std::vector<bool> ballAbilityActive;
    bool billiardsActive = false;
    bool combatEnabled = true;
    BilliardsCallback billiardCallback;
    engine::Vector3 previousPosition;
    std::vector<engine::Ref<engine::GameObject>> ObjectsPreventingStop;
    float slowBall = 1.0f;
    float ballFocusHeightOffset = 0.0f;
    std::vector<std::shared_ptr<BallAbility>> ballAbility;
    float BallDimension = 0.0f;
    engine::Ref<engine::GameObject> ballTrail;
    engine::Vector3 ballFocusPosition;
    engine::Ref<engine::Rigidbody> rb;
    bool jumping = false;
    bool floating = false;
    std::vector<engine::Ref<engine::GameObject>> allAimArrows;
    bool tryToStop = false;
    bool hitOutOfBounds = false;
    bool skipOverSandTraps = false;
    bool isInHole = false;
    engine::Vector3 nearHole;
    engine::CoroutineHandle slowmow;
    engine::Ref<GolfCourseView> course;
    BallAbilitySerializeData ballAbilityData;
    std::vector<int> UIBallAbilityMapToBackend{0, 1, 2};
    std::vector<BallCosmeticRotations> ballCosmeticRotationData;
    engine::Ref<engine::TrailRenderer> bt;
    engine::Ref<engine::MeshRenderer> ms;
    engine::Ref<engine::GameObject> currentPS;
    /// The cosmetic data of the empty ball item: the plain look.
    std::shared_ptr<BallCosmeticData> plainLook;

    // Operations.
    BallSave SaveBallStuff();
    void LoadBallStuff(const BallSave& ballSave);
    void SharedSaveLoadSettings(bool alwaysAimActive);
    void SetCallback(BilliardsCallback c) { billiardCallback = std::move(c); }
    void SetBallCosmeticData(const BallCosmeticData& data, Rarities ballRarity);
    void ResetBallCosmeticData();
    void SetStartingPosition();
    void FreeYMovement();
    void ToggleAttemptStop(const EventPayload& jsonPassed);
    void StopBallStuff();
    void SlowVelocityByFactor(float slowFactor);
    void ApplyOutsideForce(engine::Vector3 force, engine::ForceMode forceType);
    void ZeroOutVelocity();
    void ToggleGravity(bool gravity);
    void FlipVelocity();
    void PredeterminedOutOfBounds(engine::Vector3 outOfBoundsPos);
    void AddBallStopPrevention(engine::GameObject* obj);
    void RemoveBallStopPrevention(engine::GameObject* obj);
    void IncreaseBallPosition(engine::Vector3 change);
    float GetBallDimensions() const { return BallDimension; }
    const BallAbilitySerializeData& GetBallAbilityData() const { return ballAbilityData; }
    void SetBallAbilityData(const BallAbilitySerializeData& data) { ballAbilityData = data; }
    void SetSkipTraps(bool skipTraps);
    int SetBallAbilityReferences();
    /// Equips `ability` alone, without alterations and at its own base cooldown, in place of
    /// the run's loadouts, which stay as they are (and are what is saved with the run).
    void CarryOnly(std::shared_ptr<BallAbility> ability);
    int GetBallAbilityShotCooldown(int idx) const;
    int GetBallAbilityAlterationIndex(int ballAbilityIndex, BallAlterationSlots alterationType) const;
    BallAlterationSerializedData GetSpecificAlterationSlotData(int ballAbilityIndex,
                                                               BallAlterationSlots alterationType) const;

    /// Whether an object holds the ball (the set is not empty).
    bool StopPrevented() const;
    /// The par + 4 stroke cap of the hole being played.
    int MaxShotCount() const;

    // Contacts.
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    engine::Routine StopBallDelay();
    engine::Routine TestBallStop();
    engine::Routine SlowMoZoomIn();
    engine::Routine SlowMoZoomOut();
    void StartZoom(bool zoomIn);
    void EndSlowMotion();
    void LiftOutOfWalls();
    void OutOfBounds();
    /// Moves the ball to `at` at rest, as out of bounds and the tee reset carry it.
    void PutBallAt(engine::Vector3 at);
    /// The ball has fallen past the hole's out-of-bounds volumes without touching one.
    bool FellPastTheHole(engine::Vector3 at) const;
    /// The out-of-bounds and back-to-tee rules of touching a collider on `layer`.
    void BoundsContact(int layer);
    void ResetToTee();
    void EnterCup();
    void PlaySound(int sound) const;
    void SetTrailShown(bool shown);
    void HideOrShowFirstAimArrow(bool shown);
    void RestoreByStatus();
    bool JustGolf() const;
    /// The loadouts the equipped abilities are looked up in: the carried one, else the run's.
    const BallAbilitySerializeData& EquippedLoadouts() const { return carriedLoadout_ ? *carriedLoadout_ : ballAbilityData; }
    int MappedSlot(int equippedIndex) const;

    engine::Ref<engine::SphereCollider> collider_;
    std::optional<BallAbilitySerializeData> carriedLoadout_;
};

}  // namespace game
