/*
 * Runs a six-stage timed cycle on the cloud's own transform: Update calls MovePieces, which adds
 * frame time to currentTime and switches on currentStage. A new trip goes through
 * SpawnNewPoisonMesh, which draws a pool and a spot, fits the pool to maxBounds and aims the cloud
 * at it. currPos and goalPos serve both the cloud's flight and the ball's fall, so currPos has to
 * stay at the hover point while the ball drops. Build creates the object tree, Start finishes
 * scales and callbacks, and the save and load pair stores enough to resume in the middle of a
 * stage.
 */
#include "game/courses/obstacles/PoisonCloudObstacle.h"

#include "engine/physics/Physics.h"
#include "game/audio/SoundManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/RandomNumber.h"
#include "game/courses/obstacles/ObstacleBall.h"
#include "game/golf/CourseLayers.h"
#include "game/golf/abilities/EnhancedBattleAbilityEvent.h"

namespace game {

namespace {

using engine::Vector3;
using Status = BallScript::GolfBallStatus;

// A missing renderer counts as height 0, so callers then place things by their centre alone.
float HalfHeight(const engine::MeshRenderer* r) { return r ? r->bounds().extents.y : 0.0f; }

}  // namespace

void PoisonCloudObstacle::Awake() { SceneBall(bs); }

void PoisonCloudObstacle::Start() {
    BaseObstacleScript::Start();
    // RandomizePoison lifts a pool by half its rendered height, so the flat scale has to be in
    // place before the first spot is drawn.
    for (const auto& pool : PoisonMeshes)
        if (pool) pool->transform()->SetLocalScale({poisonSize, POOL_HEIGHT_SCALE, poisonSize});
    // Covers a stage loaded before Start ran: LoadObstacleData places the ball for DROPPING but
    // does not touch the cloud's material and mesh.
    if (currentStage == DROPPING) ShowDroppingLook(true);
    // The first flight starts from the built position. In a later stage currPos may hold loaded
    // data and must not be overwritten.
    if (currentStage == INITIAL_DELAY) currPos = Cloud()->position();
    for (const auto& pool : PoisonMeshes)
        if (pool) pool->SetCallback([this](bool hit) { PlayerDetectionCallback(hit); });
    SceneBall(bs);
}

void PoisonCloudObstacle::Update() {
    if (IsThisHole()) MovePieces();
}

// Turns currentUsedMeshIdx into a pool object. An index outside the list or an empty slot gives
// null, and the callers test for that, so a drawn or loaded index is not checked separately.
engine::GameObject* PoisonCloudObstacle::Pool() const {
    if (currentUsedMeshIdx < 0 || currentUsedMeshIdx >= static_cast<int>(PoisonMeshes.size())) return nullptr;
    return PoisonMeshes[static_cast<size_t>(currentUsedMeshIdx)] ? PoisonMeshes[static_cast<size_t>(currentUsedMeshIdx)]->gameObject() : nullptr;
}

void PoisonCloudObstacle::ShowDroppingLook(bool dropping) {
    if (poisonCloudRend) poisonCloudRend->SetSharedMaterial(dropping ? poisoningMaterial : defaultMaterial);
    if (poisonCloudFilter) poisonCloudFilter->SetSharedMesh(dropping ? poisoningMesh : defaultMesh);
}

// Starts the ball at the cloud and reuses goalPos as the landing point, so the cloud and the
// chosen pool must already be in their final positions.
void PoisonCloudObstacle::PlaceBallForDrop() {
    if (poisonBall) {
        poisonBall->SetActive(true);
        poisonBall->transform()->SetPosition(Cloud()->position());
    }
    // The poison ball comes to rest level with the pool's underside.
    const engine::GameObject* pool = Pool();
    const float poolY = pool ? pool->transform()->position().y : 0.0f;
    const float poolHalf = pool ? HalfHeight(pool->GetComponent<engine::MeshRenderer>()) : 0.0f;
    // With a pool centre at y 0.05, a pool half-height of 0.05 and a ball half-height of 0.175,
    // the ball's centre stops at 0.175.
    goalPos = {randomXPos, poolY - poolHalf + HalfHeight(poisonBallMesh.get()), randomZPos};
}

void PoisonCloudObstacle::MovePieces() {
    if (IsTimeCrunchActive()) return;
    BallScript* ball = SceneBall(bs);
    // Returning before the timer advances freezes the fall where it is; it later resumes from the
    // same currentTime. Without a ball in the scene nothing holds the drop.
    if (currentStage == DROPPING && ball && ball->golfStatusFlag == Status::PRE_SHOT && spawnVolume && spawnVolume->IsPlayerDetected()) return;
    currentTime += engine::Time::deltaTime();
    // One call makes at most one stage change. The change resets the timer to 0, so time left over
    // from a stage is dropped and not carried into the next.
    switch (currentStage) {
        case INITIAL_DELAY:
            if (currentTime > InitalTimeDelay) {
                currentStage = MOVING;
                currentTime = 0.0f;
                SpawnNewPoisonMesh();
            }
            break;
        case MOVING:
            // This test also guards the division: with a move time of 0 the first call takes the
            // else branch and lands on goalPos. At 1 s of 4 s the cloud is a quarter of the way.
            if (currentTime < TimeToMoveToNextPoisonSpot) {
                Cloud()->SetPosition(Vector3::Lerp(currPos, goalPos, currentTime / TimeToMoveToNextPoisonSpot));
            } else {
                Cloud()->SetPosition(goalPos);
                // The hover point becomes the start of the ball's fall and, later, of the cloud's
                // next flight.
                currPos = goalPos;
                currentStage = HOVERING;
                currentTime = 0.0f;
            }
            break;
        case HOVERING:
            if (currentTime > TimeBeforeDroppingPoison) {
                currentStage = DROPPING;
                currentTime = 0.0f;
                // Overwrites goalPos, which is fine only now that the cloud has arrived and no
                // longer steers by it.
                PlaceBallForDrop();
                ShowDroppingLook(true);
            }
            break;
        case DROPPING:
            if (currentTime < TimeForPoisonToDrop) {
                if (poisonBall) poisonBall->transform()->SetPosition(Vector3::Lerp(currPos, goalPos, currentTime / TimeForPoisonToDrop));
            } else {
                // Uses the ball's last position, so it comes before the ball is switched off;
                // without a ball the landing point stands in.
                if (auto* sm = SoundManager::Existing()) sm->PlaySoundEffect(SoundEffectID::POISON_SPLAT, poisonBall ? poisonBall->transform()->position() : goalPos);
                if (engine::GameObject* pool = Pool()) pool->SetActive(true);
                if (poisonBall) poisonBall->SetActive(false);
                currentStage = POOL;
                currentTime = 0.0f;
                ShowDroppingLook(false);
            }
            break;
        case POOL:
            if (currentTime > TimeForPoisonToRemain) {
                currentStage = WAITING;
                currentTime = 0.0f;
                // The pool must go off before the next draw: that may change the index, and Pool()
                // would then no longer find this one.
                if (engine::GameObject* pool = Pool()) pool->SetActive(false);
            }
            break;
        case WAITING:
            if (currentTime > TimeBetweenPoisons) {
                currentStage = MOVING;
                currentTime = 0.0f;
                SpawnNewPoisonMesh();
            }
            break;
        default:
            break;
    }
}

// Order matters: the draw sets a spot, the bounds step may shift it, and goalPos is read from the
// shifted values so that the cloud hovers over the pool's real place.
void PoisonCloudObstacle::SpawnNewPoisonMesh() {
    RandomizePoison();
    // RandomizePoison switches the object off when it finds no spot, and then there is no goal to
    // head for.
    if (!gameObject()->activeSelf()) return;
    MoveObjectIntoBounds();
    goalPos = {randomXPos, Cloud()->position().y, randomZPos};
    Vector3 look = goalPos - Cloud()->position();
    look.y = 0.0f;
    // A goal at the cloud's own x and z gives no direction to face, so the old rotation stays.
    if (look.sqrMagnitude() > 0.0f) Cloud()->SetRotation(engine::Quaternion::LookRotation(look));
}

// Picks a pool, then draws x and z up to SPOT_DRAWS times until a ray cast down from the cloud's
// height hits the track. Triggers are ignored, so a pool or the bounds box cannot pass for ground.
void PoisonCloudObstacle::RandomizePoison() {
    RandomNumber* random = RandomNumber::Instance();
    currentUsedMeshIdx = random->GetRandomInt(RANDOM_KEY, 0, static_cast<int>(PoisonMeshes.size()));
    // Without maxBounds the area shrinks to the cloud's own position, so the search looks straight
    // down.
    const engine::Bounds area = maxBounds ? maxBounds->bounds() : engine::Bounds{Cloud()->position(), {}};
    const float height = Cloud()->position().y;
    bool found = false;
    float trackHeight = 0.0f;
    for (int i = 0; i < SPOT_DRAWS && !found; ++i) {
        randomXPos = random->GetRandomFloat(RANDOM_KEY, area.min().x, area.max().x);
        randomZPos = random->GetRandomFloat(RANDOM_KEY, area.min().z, area.max().z);
        engine::RaycastHit hit;
        if (engine::Physics::Raycast({randomXPos, height, randomZPos}, {0, -1, 0}, hit, engine::Physics::Unbounded, trackMask,
                                     engine::QueryTriggerInteraction::Ignore)) {
            found = true;
            trackHeight = hit.point.y;
        }
    }
    // Deactivating the object also tells SpawnNewPoisonMesh to stop. The pool keeps its old
    // position.
    if (!found) {
        engine::Debug::LogWarning(NO_SPOT_WARNING);
        gameObject()->SetActive(false);
        return;
    }
    randomOrientation = random->GetRandomFloat(RANDOM_KEY, 0.0f, FULL_TURN);
    if (engine::GameObject* pool = Pool()) {
        const float half = HalfHeight(pool->GetComponent<engine::MeshRenderer>());
        // Rests the underside on the track: a hit at y 0.2 and a half-height of 0.05 put the
        // centre at 0.25.
        pool->transform()->SetPosition({randomXPos, trackHeight + half, randomZPos});
        pool->transform()->SetRotation(engine::Quaternion::Euler(0.0f, randomOrientation, 0.0f));
    }
}

// Measures the pool after RandomizePoison has turned it, since a turned pool covers a different
// box. Without a renderer or maxBounds the drawn spot stands.
void PoisonCloudObstacle::MoveObjectIntoBounds() {
    engine::GameObject* pool = Pool();
    auto* renderer = pool ? pool->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!renderer || !maxBounds) return;
    const engine::Bounds area = maxBounds->bounds();
    const engine::Bounds b = renderer->bounds();
    const Vector3 lo = b.min();
    Vector3 hi = b.max();
    Vector3 shift{};
    // The closest point minus the corner is the overhang on each axis, zero where the corner is
    // already inside. A low corner at x -1.9 against an edge at -1.6 gives +0.3.
    if (!area.Contains(lo)) {
        const Vector3 d = area.ClosestPoint(lo) - lo;
        shift = shift + d;
        hi = hi + d;
    }
    if (!area.Contains(hi)) {
        const Vector3 e = area.ClosestPoint(hi) - hi;
        shift = shift + e;
        const Vector3 moved = lo + e;
        if (!area.Contains(moved)) shift = shift + (area.ClosestPoint(moved) - moved);
    }
    const Vector3 p = pool->transform()->position();
    // The vertical part of the shift is dropped so the pool stays at track height.
    pool->transform()->SetPosition({p.x + shift.x, p.y, p.z + shift.z});
    // Written back because the cloud's goal and the ball's landing point are both taken from these
    // two fields.
    randomXPos = p.x + shift.x;
    randomZPos = p.z + shift.z;
}

// Handler shared by the pools. It sends the ailment as an event and changes no state here, so each
// reported hit on the current hole sends another one.
void PoisonCloudObstacle::PlayerDetectionCallback(bool hit) {
    if (!hit || !IsThisHole()) return;
    EnhancedBattleAbilityEvent effect;
    effect.eat = BallAbility::EnhancedAbilityType::AILMENT;
    effect.ailemntInfo = AilmentData(AilmentTypes::POISON, ailmentDamagePercentHealth, ailmentDamageOverTurns);
    EventManager::TriggerEvent(AllGameEvents::BATTLE_ENHANCED_ABILITY, effect.ToJson());
}

// Row 0 holds the cloud, row 1 the pool, with the mesh index in the state slot and the orientation
// in the time slot. During a flight currPos is its starting point, and together with the elapsed
// time it gives back the place along the way.
std::optional<ObstacleAndChildrenSaveLoad> PoisonCloudObstacle::SaveObstacleData() {
    ObstacleAndChildrenSaveLoad data;
    data.ObstacleData.emplace_back(currPos, currentStage, currentTime);
    const engine::GameObject* pool = Pool();
    data.ObstacleData.emplace_back(pool ? pool->transform()->position() : Vector3{}, currentUsedMeshIdx, randomOrientation);
    return data;
}

// Needs both rows; with fewer the obstacle keeps its current state.
void PoisonCloudObstacle::LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) {
    if (!obstacleData || obstacleData->ObstacleData.size() < 2) return;
    const ObstacleSaveData& cloud = obstacleData->ObstacleData[0];
    const ObstacleSaveData& pool = obstacleData->ObstacleData[1];
    currentStage = cloud.stateIdx;
    currentTime = cloud.timeElapsed;
    currentUsedMeshIdx = pool.stateIdx;
    randomOrientation = pool.timeElapsed;
    currPos = cloud.position();
    // goalPos is not saved: the pool's x and z at the cloud's height give back the flight's
    // target.
    goalPos = {pool.xPos, Cloud()->position().y, pool.zPos};
    randomXPos = pool.xPos;
    randomZPos = pool.zPos;
    Cloud()->SetPosition(currPos);
    if (engine::GameObject* p = Pool()) {
        p->transform()->SetPosition(pool.position());
        p->transform()->SetRotation(engine::Quaternion::Euler(0.0f, randomOrientation, 0.0f));
    }
    if (currentStage == POOL) {
        if (engine::GameObject* p = Pool()) p->SetActive(true);
        if (poisonBall) poisonBall->SetActive(false);
    } else if (currentStage == DROPPING) {
        // Comes after the cloud and pool have been placed, because it reads both positions to
        // replace goalPos with the landing point.
        PlaceBallForDrop();
    }
}

BaseObstacleScript* PoisonCloudObstacle::Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context) {
    // The placement is the spot on the track; the cloud hangs above it and keeps its own height.
    const float hover = 2.5f;
    const Vector3 area = {3.2f, 4.0f, 3.2f};  // one track tile, less its walls
    // The cloud, bounds, pools and ball are siblings under this holder, so a moving cloud does not
    // drag the others along and switching it off leaves them alone.
    engine::GameObject* holder = MakeObstacleNode("Poison Cloud Area", obj);
    engine::GameObject* cloudObj = MakeObstacleNode("Poison Cloud", holder, {0, hover, 0});
    auto* cloud = cloudObj->AddComponent<PoisonCloudObstacle>();
    ReadObstacleParameter(parameters, "InitalTimeDelay", cloud->InitalTimeDelay);
    ReadObstacleParameter(parameters, "TimeBetweenPoisons", cloud->TimeBetweenPoisons);
    ReadObstacleParameter(parameters, "TimeToMoveToNextPoisonSpot", cloud->TimeToMoveToNextPoisonSpot);
    ReadObstacleParameter(parameters, "TimeBeforeDroppingPoison", cloud->TimeBeforeDroppingPoison);
    ReadObstacleParameter(parameters, "TimeForPoisonToDrop", cloud->TimeForPoisonToDrop);
    ReadObstacleParameter(parameters, "TimeForPoisonToRemain", cloud->TimeForPoisonToRemain);
    ReadObstacleParameter(parameters, "ailmentDamagePercentHealth", cloud->ailmentDamagePercentHealth);
    ReadObstacleParameter(parameters, "ailmentDamageOverTurns", cloud->ailmentDamageOverTurns);
    ReadObstacleParameter(parameters, "poisonSize", cloud->poisonSize);
    cloud->trackMask = 1 << CourseLayers::TRACK;

    // The cloud's look: a puff of the course's colour, darkening and squashing as it drops.
    const engine::Color puff = engine::Color::Lerp(engine::Color(0.55f, 0.25f, 0.70f, 1), ObstacleCourseColor(context.courseNumber), 0.25f);
    engine::GameObject* look = MakeObstaclePart("Cloud Puff", engine::PrimitiveType::Sphere, puff, cloudObj, {}, {1.6f, 0.7f, 1.2f});
    cloud->poisonCloudRend = look->GetComponent<engine::MeshRenderer>();
    cloud->poisonCloudFilter = look->GetComponent<engine::MeshFilter>();
    cloud->defaultMesh = engine::Mesh::CreateSphere();
    cloud->poisoningMesh = engine::Mesh::CreateCube();
    cloud->defaultMaterial = cloud->poisonCloudRend->sharedMaterial();
    // A copy, so that recolouring it leaves the default material unchanged.
    cloud->poisoningMaterial = std::make_shared<engine::Material>(*cloud->defaultMaterial);
    cloud->poisoningMaterial->SetColorMain(engine::Color(0.25f, 0.65f, 0.15f, 1));

    // Pools must lie in this box; it is a trigger on the ignore-raycast layer so the spot search
    // and the ball see through it.
    engine::GameObject* boundsObj = MakeObstacleNode("Poison Bounds", holder, {0, area.y * 0.5f - 0.5f, 0});
    boundsObj->SetLayer(2);
    auto* box = boundsObj->AddComponent<engine::BoxCollider>();
    box->SetSize(area);
    box->SetIsTrigger(true);
    cloud->maxBounds = box;
    cloud->spawnVolume = boundsObj->AddComponent<ObstaclePlayerDetection>();

    const engine::Color poison(0.35f, 0.85f, 0.20f, 1);
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* poolObj = MakeObstacleNode(i == 0 ? "Poison Pool Round" : "Poison Pool Long", holder);
        auto* filter = poolObj->AddComponent<engine::MeshFilter>();
        filter->SetSharedMesh(i == 0 ? engine::Mesh::CreateSphere() : engine::Mesh::CreateCube());
        auto* renderer = poolObj->AddComponent<engine::MeshRenderer>();
        auto mat = std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Lit"));
        mat->SetColorMain(poison);
        renderer->SetSharedMaterial(mat);
        auto* trigger = poolObj->AddComponent<engine::BoxCollider>();
        // The height looks large because Start scales pools to 0.1 in y: 6.0 becomes 0.6, tall
        // enough to meet a ball above the flat pool.
        trigger->SetSize({1.0f, 6.0f, i == 0 ? 1.0f : 0.6f});
        trigger->SetIsTrigger(true);
        auto* detection = poolObj->AddComponent<ObstaclePlayerDetection>();
        detection->mr = renderer;
        if (i == 1) poolObj->transform()->SetLocalScale({1.0f, 1.0f, 0.6f});
        cloud->PoisonMeshes.emplace_back(detection);
        // Stays off until the ball lands and MovePieces enters POOL.
        poolObj->SetActive(false);
    }
    engine::GameObject* drop = MakeObstaclePart("Poison Ball", engine::PrimitiveType::Sphere, poison, holder, {0, hover, 0}, {0.35f, 0.35f, 0.35f});
    cloud->poisonBall = drop;
    cloud->poisonBallMesh = drop->GetComponent<engine::MeshRenderer>();
    drop->SetActive(false);
    return cloud;
}

}  // namespace game
