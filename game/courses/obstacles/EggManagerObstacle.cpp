/*
 * Runs a nest of eggs on one shared clock: they grow, settle, shake three times, hatch swarms,
 * then wait and start over. EggManagerObstacle holds the stage and time and passes both to its
 * eggs, which animate within the stage and do its closing work on the frame the time runs out.
 * FLIGHT has no time limit; it lasts until the beetle's detector hits a barrier, clears the swarms
 * through its callback and triggers the event that sends the group to WAIT. A save holds one row
 * for the group and one per egg.
 */
#include "game/courses/obstacles/EggManagerObstacle.h"

#include <cmath>

#include "engine/physics/Collision.h"
#include "game/core/AllGameEvents.h"
#include "game/core/RandomNumber.h"
#include "game/golf/CourseLayers.h"

namespace game {

namespace {

using engine::Vector3;

constexpr int DEFAULT_EGG_COUNT = 3;
constexpr float EGG_SPACING = 0.6f;
constexpr float EGG_SIZE = 0.45f;
constexpr float SWARM_HEIGHT = 0.3f;
constexpr float SWARM_LOOP_RADIUS = 1.0f;
// A nest's swarms circle over its eggs: loops about the lane's middle walled the whole lane off,
// and each swarm kicks a ball in flight back along its own path.
constexpr float NEST_LOOP_RADIUS = 0.5f;
constexpr float NEST_LOOP_STEP = 0.15f;
constexpr float SWARM_SPEED = 2.0f;
constexpr float SWARM_RADIUS = 0.45f;
constexpr int LOOP_NODES = 4;
constexpr float NEST_SIDE = 1.25f;

}  // namespace

// --- one egg -------------------------------------------------------------------------------

void EggInsectObstacle::InitTimes(const std::array<float, 4>& times) {
    // The order is grow, settle, one shake, wait, and UpdateState reads the array by those
    // positions. The rotation taken here is the rest pose that Hatch and LoadCurrentState put
    // back.
    stateTimes = times;
    overScale = {overScaleoverSizeScale, overScaleoverSizeScale, overScaleoverSizeScale};
    if (egg) startingRotation = egg->transform()->rotation();
}

void EggInsectObstacle::SetEggScale(float scale) {
    if (egg) egg->transform()->SetLocalScale({scale, scale, scale});
}

// Prepares one lean to each side, measured from this object's own rotation rather than the body's,
// which may be mid-lean. An amount of 10 gives goals of +10 and -10 degrees about the forward
// axis.
void EggInsectObstacle::GenerateNewShakeRotation() {
    RandomNumber* random = RandomNumber::Instance();
    rotationAmount = random->GetRandomFloat(RANDOM_KEY, minRotation, maxRotation);
    rotationIdx = random->GetRandomInt(RANDOM_KEY, 0, 2) > 0 ? 1 : 0;
    const engine::Quaternion own = transform()->rotation();
    goalRotations[0] = own * engine::Quaternion::AngleAxis(rotationAmount, Vector3::forward());
    goalRotations[1] = own * engine::Quaternion::AngleAxis(-rotationAmount, Vector3::forward());
}

void EggInsectObstacle::CalculateNewRotationGoal() {
    if (egg) currentRotation = egg->transform()->rotation();
    rotationIdx = 1 - rotationIdx;
}

void EggInsectObstacle::PlayPS() {
    if (insects) insects->PlayPS();
}

ObstacleSaveData EggInsectObstacle::SaveObstacleState() const { return insects ? insects->SaveInsectData() : ObstacleSaveData{}; }

void EggInsectObstacle::ResetRbSc(bool on) {
    if (!rbSc) return;
    rbSc->transform()->SetLocalPosition({});
    rbSc->SetEnabled(on);
}

// The egg's object stays through the flight with just its renderer and collider switched off,
// since the same egg grows again after WAIT. Restoring the rotation drops the lean left by the
// last shake.
void EggInsectObstacle::Hatch() {
    if (brokenEgg)
        if (engine::GameObject* shell = brokenEgg(gameObject())) engine::Object::Destroy(shell, BROKEN_SHELL_SECONDS);
    if (mr) mr->SetEnabled(false);
    if (bc) bc->SetEnabled(false);
    ResetRbSc(true);
    if (egg) egg->transform()->SetRotation(startingRotation);
    if (insects) insects->ResetInsectSwarm();
}

// Called before the group tests its own timer against the same elapsed time. Here t <= limit
// animates, and the group moves on at elapsed > limit, so each closing branch runs once, on the
// frame the stage ends. Changing one comparison alone could skip that work or repeat it.
void EggInsectObstacle::UpdateState(int state, float t) {
    const auto time = [this](int i) { return stateTimes[static_cast<size_t>(i)]; };
    // A stage with no length counts as finished, which also avoids dividing by zero.
    const auto frac = [](float t, float total) { return total > 0.0f ? t / total : 1.0f; };
    switch (state) {
        case EggManagerObstacle::GROW:
            if (t <= time(0)) {
                if (egg) egg->transform()->SetLocalScale(Vector3::Lerp(initialScale, overScale, frac(t, time(0))));
            } else {
                SetEggScale(overScaleoverSizeScale);
                if (rbSc) rbSc->SetEnabled(false);
            }
            break;
        case EggManagerObstacle::SETTLE:
            if (t <= time(1)) {
                if (egg) egg->transform()->SetLocalScale(Vector3::Lerp(overScale, Vector3{1, 1, 1}, frac(t, time(1))));
            } else {
                SetEggScale(1.0f);
                GenerateNewShakeRotation();
                CalculateNewRotationGoal();
            }
            break;
        case EggManagerObstacle::SHAKE_1:
        case EggManagerObstacle::SHAKE_2:
        case EggManagerObstacle::SHAKE_3:
            // If the random pick was side 0, the flip at the end of SETTLE makes the shakes go to
            // sides 1, 0 and 1; the last one hatches instead of flipping.
            if (t <= time(2)) {
                if (egg)
                    egg->transform()->SetRotation(
                        engine::Quaternion::Slerp(currentRotation, goalRotations[static_cast<size_t>(rotationIdx)], frac(t, time(2))));
            } else if (state == EggManagerObstacle::SHAKE_3) {
                Hatch();
            } else {
                CalculateNewRotationGoal();
            }
            break;
        case EggManagerObstacle::WAIT:
            // Until the wait is over the egg stays hidden. Shrinking it before the renderer
            // returns keeps the full-size egg from showing.
            if (t > time(3)) {
                SetEggScale(INITIAL_SCALE);
                if (mr) mr->SetEnabled(true);
                if (bc) bc->SetEnabled(true);
                if (rbSc) rbSc->transform()->SetLocalPosition({});
            }
            break;
        default:
            break;
    }
}

// Repeats what the ends of earlier stages would have left behind, since UpdateState does those
// steps only in passing. The range tests rely on the stage numbers rising from GROW to WAIT. Shake
// angles are not saved, so a restored shake draws new ones and swings from the body's present
// rotation.
void EggInsectObstacle::LoadCurrentState(int state, const ObstacleSaveData& swarmRow) {
    if (state <= EggManagerObstacle::SETTLE) {
        if (rbSc) rbSc->SetEnabled(false);
    } else if (state <= EggManagerObstacle::SHAKE_3) {
        if (rbSc) rbSc->SetEnabled(false);
        SetEggScale(1.0f);
        GenerateNewShakeRotation();
        CalculateNewRotationGoal();
    } else if (state == EggManagerObstacle::FLIGHT) {
        if (mr) mr->SetEnabled(false);
        if (bc) bc->SetEnabled(false);
        ResetRbSc(true);
        if (egg) egg->transform()->SetRotation(startingRotation);
        if (insects) insects->LoadInsectState(swarmRow);
    } else if (state == EggManagerObstacle::WAIT) {
        if (mr) mr->SetEnabled(false);
        if (bc) bc->SetEnabled(false);
        if (rbSc) rbSc->SetEnabled(false);
        if (egg) egg->transform()->SetRotation(startingRotation);
    }
}

// --- the detector --------------------------------------------------------------------------

void EggInsectBarrierDetection::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || collision.gameObject->tag() != CourseTags::BARRIER) return;
    // The callback clears the swarms before the event is triggered, so they are already hidden
    // when the group turns to WAIT.
    if (callback) callback();
    transform()->SetLocalPosition({});
    transform()->SetLocalRotation(engine::Quaternion::identity());
    transform()->SetLocalScale({RESET_SCALE, RESET_SCALE, RESET_SCALE});
    if (rb) {
        // The body takes its world position from the transform that was just reset, then loses its
        // motion, so physics does not carry the beetle away from home.
        rb->SetPosition(transform()->position());
        rb->SetVelocity({});
        rb->SetAngularVelocity({});
        rb->Sleep();
    }
    EventManager::TriggerEvent(AllGameEvents::C2_FRONT9_BOSS_INSECT_SPLODE);
}

// --- the group -----------------------------------------------------------------------------

void EggManagerObstacle::Awake() {
    // This order has to match the indexes UpdateState uses. The values are copied, so changing a
    // time later would alter the group's timer but not the eggs'.
    const std::array<float, 4> times = {timeToOversize, timeToCorrectSize, timeToRotate, timeToWaitForExplosion};
    for (const auto& e : Eggs)
        if (e) e->InitTimes(times);
}

void EggManagerObstacle::OnEnable() {
    EventManager::StartListening(AllGameEvents::C2_FRONT9_BOSS_INSECT_SPLODE, EventHandler::Of(this, &EggManagerObstacle::InsectExploded));
    if (stateIdx == FLIGHT)
        for (const auto& e : Eggs)
            if (e) e->PlayPS();
}

void EggManagerObstacle::OnDisable() {
    EventManager::StopListening(AllGameEvents::C2_FRONT9_BOSS_INSECT_SPLODE, EventHandler::Of(this, &EggManagerObstacle::InsectExploded));
}

void EggManagerObstacle::Update() {
    if (IsInActivityWindow()) MovePieces();
}

void EggManagerObstacle::MovePieces() {
    if (IsTimeCrunchActive()) return;
    for (const auto& e : Eggs)
        if (e) e->UpdateState(stateIdx, elapsedTime);
    // Resets the clock, and the end of MovePieces then adds this frame, so the first update of a
    // new timed stage sees one frame's time, such as 0.016, not zero.
    const auto advance = [this](int next) {
        stateIdx = next;
        elapsedTime = 0.0f;
    };
    switch (stateIdx) {
        case GROW:
            if (elapsedTime > timeToOversize) advance(SETTLE);
            break;
        case SETTLE:
            if (elapsedTime > timeToCorrectSize) advance(SHAKE_1);
            break;
        case SHAKE_1:
        case SHAKE_2:
        case SHAKE_3:
            if (elapsedTime > timeToRotate) advance(stateIdx + 1);
            break;
        case FLIGHT:
            return;  // ends only by the explosion, and its timer does not run
        case WAIT:
            if (elapsedTime > timeToWaitForExplosion) advance(GROW);
            break;
        default:
            break;
    }
    elapsedTime += engine::Time::deltaTime();
}

void EggManagerObstacle::InsectExploded(const EventPayload&) {
    // The clock is left alone. Out of FLIGHT it still holds just the frame added when SHAKE_3
    // ended, so the wait runs almost in full. A blast during GROW or WAIT leaves the cycle as it
    // is.
    if (stateIdx != GROW && stateIdx != WAIT) stateIdx = WAIT;
}

std::optional<ObstacleAndChildrenSaveLoad> EggManagerObstacle::SaveObstacleData() {
    ObstacleAndChildrenSaveLoad data;
    data.ObstacleData.emplace_back(stateIdx, elapsedTime);
    // A missing egg still gets a row, so row k belongs to egg k - 1: three eggs make four rows.
    for (const auto& e : Eggs) data.ObstacleData.push_back(e ? e->SaveObstacleState() : ObstacleSaveData{});
    return data;
}

void EggManagerObstacle::LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) {
    if (!obstacleData || obstacleData->ObstacleData.empty()) return;
    stateIdx = obstacleData->ObstacleData[0].stateIdx;
    elapsedTime = obstacleData->ObstacleData[0].timeElapsed;
    // Rows and eggs are matched only as far as both go, so a save from a nest of another size
    // loads what it can.
    for (size_t k = 1; k < obstacleData->ObstacleData.size() && k - 1 < Eggs.size(); ++k)
        if (Eggs[k - 1]) Eggs[k - 1]->LoadCurrentState(stateIdx, obstacleData->ObstacleData[k]);
}

// --- building ------------------------------------------------------------------------------

namespace {

// Looping gives a steady 40 particles a second; otherwise there is one burst of 40 and no rate.
// Playing on awake is off, so a caller has to start the system or turn that on, as
// BuildStandaloneSwarm does.
engine::ParticleSystem* Bugs(engine::GameObject* parent, const char* name, engine::Color color, bool loop) {
    engine::GameObject* go = MakeObstacleNode(name, parent);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = loop;
    ps->duration = loop ? 1.0f : 0.5f;
    ps->startLifetime = loop ? 0.6f : 0.5f;
    ps->startSpeed = loop ? 0.4f : 3.0f;
    ps->startSize = 0.07f;
    ps->startColor = color;
    ps->rateOverTime = loop ? 40.0f : 0.0f;
    if (!loop) ps->bursts.push_back({0.0f, 40});
    ps->shape = engine::ParticleShape::Sphere;
    ps->shapeRadius = SWARM_RADIUS * 0.8f;
    return ps;
}

/// A swarm flying a square loop of `radius` about `centre` (in the parent's space), with a few
/// bodies that read as insects, its trigger, trail and particles.
template <class Swarm>
Swarm* MakeSwarm(engine::GameObject* parent, float radius, engine::Color color, bool startsFlying, Vector3 centre = {}) {
    engine::GameObject* nodes = MakeObstacleNode("Swarm Nodes", parent);
    std::vector<SwarmNodeData> loop;
    for (int i = 0; i < LOOP_NODES; ++i) {
        // Four nodes a quarter turn apart: radius 1 about the origin gives (1, 0.3, 0), (0, 0.3,
        // 1), (-1, 0.3, 0) and (0, 0.3, -1).
        const float a = 6.2831853f * static_cast<float>(i) / LOOP_NODES;
        engine::GameObject* n = MakeObstacleNode("Swarm Node", nodes, centre + Vector3{radius * std::cos(a), SWARM_HEIGHT, radius * std::sin(a)});
        loop.push_back({n->transform(), SWARM_SPEED});
    }
    engine::GameObject* go = MakeObstacleNode("Insect Swarm", parent, loop[0].node->localPosition());
    auto* swarm = go->AddComponent<Swarm>();
    swarm->nodePositions = loop;
    for (int i = 0; i < 5; ++i) {
        const float a = 1.3f * static_cast<float>(i);
        MakeObstaclePart("Insect", engine::PrimitiveType::Sphere, color, go, {0.2f * std::cos(a), 0.08f * static_cast<float>(i % 3), 0.2f * std::sin(a)},
                         {0.09f, 0.06f, 0.12f});
    }
    auto* trigger = go->AddComponent<engine::SphereCollider>();
    trigger->SetRadius(SWARM_RADIUS);
    trigger->SetIsTrigger(true);
    (void)startsFlying;
    return swarm;
}

}  // namespace

BaseObstacleScript* EggManagerObstacle::Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context) {
    int eggCount = DEFAULT_EGG_COUNT;
    ReadObstacleParameter(parameters, "eggCount", eggCount);
    engine::GameObject* groupObj = MakeObstacleNode("Egg Group", obj);
    auto* group = groupObj->AddComponent<EggManagerObstacle>();
    ReadObstacleParameter(parameters, "timeToOversize", group->timeToOversize);
    ReadObstacleParameter(parameters, "timeToCorrectSize", group->timeToCorrectSize);
    ReadObstacleParameter(parameters, "timeToRotate", group->timeToRotate);
    ReadObstacleParameter(parameters, "timeToWaitForExplosion", group->timeToWaitForExplosion);

    const engine::Color shell(0.95f, 0.92f, 0.80f, 1), spots = ObstacleCourseColor(context.courseNumber), bug(0.15f, 0.12f, 0.10f, 1);
    std::vector<EggInsectSwarmObstacle*> swarms;
    // The row is centred on the nest: three eggs sit at z of -0.6, 0 and 0.6, and a single egg at
    // 0.
    for (int i = 0; i < eggCount; ++i) {
        // A row along one side of the lane, so the nest does not wall the lane off.
        const float z = (static_cast<float>(i) - 0.5f * static_cast<float>(eggCount - 1)) * EGG_SPACING;
        engine::GameObject* eggObj = MakeObstacleNode("Egg", groupObj, {NEST_SIDE, 0, z});
        auto* egg = eggObj->AddComponent<EggInsectObstacle>();
        // A separate body takes the scaling and shaking, so the egg's own node keeps a steady
        // rotation to lean from, and the base collider and shell pieces are not shrunk with it.
        engine::GameObject* body = MakeObstacleNode("Egg Body", eggObj);
        engine::GameObject* look = MakeObstaclePart("Egg Shell", engine::PrimitiveType::Sphere, shell, body, {0, EGG_SIZE * 0.65f, 0},
                                                    {EGG_SIZE, EGG_SIZE * 1.3f, EGG_SIZE});
        MakeObstaclePart("Egg Spot", engine::PrimitiveType::Sphere, spots, look, {0.3f, 0.15f, -0.35f}, {0.35f, 0.3f, 0.3f});
        body->transform()->SetLocalScale({EggInsectObstacle::INITIAL_SCALE, EggInsectObstacle::INITIAL_SCALE, EggInsectObstacle::INITIAL_SCALE});
        egg->egg = body;
        egg->mr = look->GetComponent<engine::MeshRenderer>();
        auto* box = body->AddComponent<engine::BoxCollider>();
        box->SetSize({EGG_SIZE, EGG_SIZE * 1.3f, EGG_SIZE});
        box->SetCenter({0, EGG_SIZE * 0.65f, 0});
        egg->bc = box;
        engine::GameObject* base = MakeObstacleNode("Egg Base", eggObj);
        egg->rbSc = base->AddComponent<engine::SphereCollider>();
        egg->rbSc->SetRadius(EGG_SIZE * 0.3f);
        egg->rbSc->SetEnabled(false);
        // The colour is captured by value because the function runs after Build has returned.
        egg->brokenEgg = [shell](engine::GameObject* parent) {
            engine::GameObject* pieces = MakeObstacleNode("Broken Egg", parent);
            for (int k = 0; k < 4; ++k) {
                const float a = 1.57f * static_cast<float>(k);
                MakeObstaclePart("Shell", engine::PrimitiveType::Cube, shell, pieces, {0.15f * std::cos(a), 0.05f, 0.15f * std::sin(a)},
                                 {0.14f, 0.05f, 0.1f});
            }
            return pieces;
        };
        // Each further swarm flies a wider loop: 0.5, 0.65 and 0.8 for three eggs.
        auto* swarm = MakeSwarm<EggInsectSwarmObstacle>(groupObj, NEST_LOOP_RADIUS + NEST_LOOP_STEP * static_cast<float>(i), bug, false,
                                                         {NEST_SIDE, 0, 0});
        swarm->bugLoopPS = Bugs(swarm->gameObject(), "Bug Loop", bug, true);
        swarm->bugExplosionPS = Bugs(swarm->gameObject(), "Bug Explosion", bug, false);
        swarm->sc = swarm->gameObject()->GetComponent<engine::SphereCollider>();
        // Off until Hatch or a restored flight turns it on, so an idle swarm pushes no ball.
        swarm->sc->SetEnabled(false);
        swarm->tr = swarm->gameObject()->AddComponent<engine::TrailRenderer>();
        swarm->tr->time = 0.4f;
        egg->insects = swarm;
        group->Eggs.emplace_back(egg);
        swarms.push_back(swarm);
    }

    // The beetle guarding the nest: knocked into a wall, it scatters the swarms.
    engine::GameObject* home = MakeObstacleNode("Beetle Home", groupObj, {-NEST_SIDE, 0.25f, 0});
    // Home marks the resting place: the beetle hangs from it, so a zero local position in the
    // detector brings it back.
    engine::GameObject* beetle = MakeObstaclePart("Beetle", engine::PrimitiveType::Sphere, spots, home, {}, {0.5f, 0.35f, 0.6f});
    beetle->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    auto* detector = beetle->AddComponent<EggInsectBarrierDetection>();
    detector->rb = beetle->AddComponent<engine::Rigidbody>();
    detector->rb->SetMass(0.3f);
    // Holds plain pointers, so the swarms have to live as long as the detector; they and the
    // beetle hang from the same group.
    detector->callback = [swarms] {
        for (EggInsectSwarmObstacle* s : swarms) s->ClearAndHideInsects();
    };
    beetle->transform()->SetLocalScale({EggInsectBarrierDetection::RESET_SCALE * 0.6f, EggInsectBarrierDetection::RESET_SCALE * 0.45f,
                                        EggInsectBarrierDetection::RESET_SCALE * 0.75f});
    return group;
}

BaseObstacleScript* EggManagerObstacle::BuildStandaloneSwarm(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context) {
    float radius = SWARM_LOOP_RADIUS;
    ReadObstacleParameter(parameters, "loopRadius", radius);
    auto* swarm = MakeSwarm<InsectSwarmObstacle>(obj, radius, engine::Color(0.20f, 0.16f, 0.12f, 1), true);
    ReadObstacleParameter(parameters, "swarmForce", swarm->swarmForce);
    Bugs(swarm->gameObject(), "Bug Loop", engine::Color(0.15f, 0.12f, 0.10f, 1), true)->playOnAwake = true;
    return swarm;
}

}  // namespace game
