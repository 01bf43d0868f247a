/*
 * Drives a repeating gust by stretching and shrinking one trigger box, and pushes a ball in flight
 * while that box reports contact. Awake measures the distance to the end marker and derives the
 * time of one leg; MovePieces then steps through four states, with currentElapsedTime restarting
 * at zero in each. BallContact records whether the ball is inside and gives the entry kick, and
 * FixedUpdate turns that flag into a steady force. A save holds just the state and its time,
 * because the box's pose follows from those two.
 */
#include "game/courses/obstacles/WindVentObstacle.h"

#include <cmath>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "game/core/AllGameEvents.h"
#include "game/golf/BallScript.h"

namespace game {

namespace {

using Status = BallScript::GolfBallStatus;

// std::to_string gives six decimals, so the trailing zeros are cut and then a bare point: 0.3 goes
// from "0.300000" to "0.3", and 10 from "10.000000" through "10." to "10". The point stops the
// trimming before it can eat zeros of the whole part.
std::string FloatText(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

void WindVentObstacle::Awake() {
    bs = engine::Object::FindObjectOfType<BallScript>();
    if (!startTrigger || !endTrigger) return;
    engine::Transform* volume = startTrigger->transform();
    scaleX = volume->localScale().x;
    scaleY = volume->localScale().y;
    // Both local positions share the vent as parent, so their z difference is the gust's full
    // length. With the built layout that is 3.5 - 0.2 = 3.3, and at velocity 15 one leg takes 0.22
    // s and the whole gust 2 * 0.22 + 1.5 = 1.94 s.
    distAndScale = std::fabs(volume->localPosition().z - endTrigger->transform()->localPosition().z);
    singleLegDuration = windVelocity > 0.0f ? distAndScale / windVelocity : 0.0f;
    totalTimeOfWind = 2.0f * singleLegDuration + idleTime;
    for (auto* ps : {parentSystem.get(), childSystem.get()}) {
        if (!ps) continue;
        ps->duration = totalTimeOfWind;
        ps->startSpeed = windVelocity;
    }
    if (childSystem) {
        const float shapeZ = childSystem->shapePosition.z;
        // The child emits ahead of the parent by shapeZ, so its particles have less way to go and
        // must die sooner to end at the far end: (3.3 - 0.3) / 15 = 0.2 s. An offset as long as
        // the gust would leave no lifetime, hence the error below.
        if (windVelocity > 0.0f) childSystem->startLifetime = (distAndScale - shapeZ) / windVelocity;
        if (distAndScale <= shapeZ) engine::Debug::LogError(SHORT_VOLUME_ERROR + FloatText(shapeZ));
    }
}

void WindVentObstacle::OnEnable() {
    RestartParticles();
    EventManager::Listen(true, this, {{AllGameEvents::START_TIME_CRUNCH, &WindVentObstacle::PauseParticles}});
}

void WindVentObstacle::OnDisable() { EventManager::Listen(false, this, {{AllGameEvents::START_TIME_CRUNCH, &WindVentObstacle::PauseParticles}}); }

// Clears old particles, runs the system forward to currentElapsedTime and plays on from there,
// children included. Callers must therefore set the time first.
void WindVentObstacle::RestartParticles() {
    if (!parentSystem) return;
    parentSystem->Clear(true);
    parentSystem->Simulate(currentElapsedTime, true, true);
    parentSystem->Play(true);
}

void WindVentObstacle::PauseParticles(const EventPayload&) {
    if (parentSystem) parentSystem->Pause(true);
}

void WindVentObstacle::SetVolumeLength(float z) {
    if (startTrigger) startTrigger->transform()->SetLocalScale({scaleX, scaleY, z});
}

// Lets the same z scale shrink the box from either side. Unflipped, the pivot sits at the vent and
// the box reaches outward; flipped, the pivot sits at the far end and the box reaches back.
// flipped_ makes repeated calls harmless, where a second turn and shift would put the box outside
// the lane.
void WindVentObstacle::FlipVolume(bool toFarEnd) {
    if (!startTrigger || flipped_ == toFarEnd) return;
    flipped_ = toFarEnd;
    engine::Transform* volume = startTrigger->transform();
    volume->Rotate(engine::Vector3::up(), 180.0f, engine::Space::World);
    volume->SetLocalPosition(volume->localPosition() + engine::Vector3{0.0f, 0.0f, toFarEnd ? distAndScale : -distAndScale});
}

void WindVentObstacle::Update() {
    if (IsInActivityWindow()) MovePieces();
}

// Advances the cycle by one frame. A time crunch returns before the clock moves, so the gust
// freezes in place. Each change of state drops the time overshot, and the frame's delta is added
// after the switch, so a new state is already one frame old at its next call.
void WindVentObstacle::MovePieces() {
    if (IsTimeCrunchActive()) return;
    switch (stateIdx) {
        case FRONT_ADVANCING:
            if (currentElapsedTime <= singleLegDuration) {
                SetVolumeLength(engine::Mathf::Lerp(0.0f, distAndScale, currentElapsedTime / singleLegDuration));
            } else {
                SetVolumeLength(distAndScale);
                stateIdx = FULL_WIND;
                currentElapsedTime = 0.0f;
            }
            break;
        case FULL_WIND:
            if (currentElapsedTime > idleTime) {
                currentElapsedTime = 0.0f;
                stateIdx = TAIL_LEAVING;
                // From here the pivot is at the far end, so a shorter box pulls its near edge away
                // from the vent: halfway through the leg, a length of 1.65 covers z 1.85 to 3.5.
                FlipVolume(true);
            }
            break;
        case TAIL_LEAVING:
            if (currentElapsedTime <= singleLegDuration) {
                SetVolumeLength(engine::Mathf::Lerp(distAndScale, 0.0f, currentElapsedTime / singleLegDuration));
            } else {
                currentElapsedTime = 0.0f;
                stateIdx = PAUSE;
                // Ends the push here instead of relying on an exit contact from a box that has
                // shrunk to nothing.
                isBallInWind = false;
                SetVolumeLength(0.0f);
                FlipVolume(false);
            }
            break;
        case PAUSE:
            if (currentElapsedTime > timeBetweenBlow) {
                stateIdx = FRONT_ADVANCING;
                // Must be zeroed before RestartParticles, which would otherwise start the new gust
                // already timeBetweenBlow seconds old.
                currentElapsedTime = 0.0f;
                RestartParticles();
            }
            break;
        default:
            break;
    }
    currentElapsedTime += engine::Time::deltaTime();
}

void WindVentObstacle::BallContact(bool entered) {
    if (!entered) {
        isBallInWind = false;
        return;
    }
    if (stateIdx == PAUSE) return;
    // Set whatever the ball's status, so a ball resting in the wind gets the steady force once it
    // is shot, though without the entry impulse.
    isBallInWind = true;
    if (bs && bs->golfStatusFlag == Status::MID_SHOT && ventObject)
        bs->ApplyOutsideForce(ventObject->transform()->forward() * ENTRY_IMPULSE, engine::ForceMode::Impulse);
}

void WindVentObstacle::Start() {
    BaseObstacleScript::Start();
    // The ball may be made after the course.
    if (!bs) bs = engine::Object::FindObjectOfType<BallScript>();
}

void WindVentObstacle::FixedUpdate() {
    // Also during a time crunch: the gust stands still but still blows.
    if (isBallInWind && bs && bs->golfStatusFlag == Status::MID_SHOT && ventObject)
        bs->ApplyOutsideForce(ventObject->transform()->forward() * windForce, engine::ForceMode::Force);
}

std::optional<ObstacleAndChildrenSaveLoad> WindVentObstacle::SaveObstacleData() {
    ObstacleAndChildrenSaveLoad d;
    d.ObstacleData.emplace_back(stateIdx, currentElapsedTime);
    return d;
}

// Rebuilds flip and length from the state alone, so it works from any earlier pose. Time 0.11 of a
// 0.22 s leg gives f = 0.5 and a length of 1.65 in either moving state. A leg of no duration
// counts as finished: full length when advancing, none when leaving.
void WindVentObstacle::PoseVolumeForState() {
    if (!startTrigger) return;
    const float f = singleLegDuration > 0.0f ? currentElapsedTime / singleLegDuration : 1.0f;
    switch (stateIdx) {
        case FRONT_ADVANCING: FlipVolume(false); SetVolumeLength(engine::Mathf::Lerp(0.0f, distAndScale, f)); break;
        case FULL_WIND: FlipVolume(false); SetVolumeLength(distAndScale); break;
        case TAIL_LEAVING: FlipVolume(true); SetVolumeLength(engine::Mathf::Lerp(distAndScale, 0.0f, f)); break;
        default: FlipVolume(false); SetVolumeLength(0.0f); break;
    }
}

void WindVentObstacle::LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) {
    // With no record the current cycle simply carries on.
    if (!obstacleData || obstacleData->ObstacleData.empty()) return;
    stateIdx = obstacleData->ObstacleData[0].stateIdx;
    currentElapsedTime = obstacleData->ObstacleData[0].timeElapsed;
    // The volume takes the pose of the restored state, so a tail restored mid-way leaves from
    // the far end and turns back at its end like any other.
    PoseVolumeForState();
}

BaseObstacleScript* WindVentObstacle::Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context) {
    using engine::PrimitiveType;
    // The volume starts 0.2 in front of the vent, so 0.2 + 3.3 = 3.5 = 2 * side, which ends the
    // wind level with the vent's mirror position across the lane.
    constexpr float side = 1.75f, reach = 3.3f, height = 0.6f;
    // The vent stands at one side of the lane and blows across it.
    engine::GameObject* vent = MakeObstacleNode("Wind Vent", obj, {-side, 0.0f, 0.0f});
    vent->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    const engine::Color metal(0.55f, 0.58f, 0.62f, 1), dark(0.15f, 0.15f, 0.18f, 1);
    MakeObstaclePart("Vent Housing", PrimitiveType::Cube, metal, vent, {0.0f, 0.7f, -0.1f}, {1.6f, 1.4f, 0.45f});
    MakeObstaclePart("Vent Mouth", PrimitiveType::Cube, dark, vent, {0.0f, 0.6f, 0.13f}, {1.3f, 0.9f, 0.02f});
    for (float y : {0.35f, 0.6f, 0.85f})
        MakeObstaclePart("Vent Slat", PrimitiveType::Cube, ObstacleCourseColor(context.courseNumber), vent, {0.0f, y, 0.15f}, {1.3f, 0.06f, 0.04f});

    // The volume's pivot is at its near face, so scaling its z grows it toward the far end.
    engine::GameObject* volume = MakeObstacleNode("Wind Volume", vent, {0.0f, height * 0.5f, 0.2f});
    // Zero depth means no wind before the first advance. The x and y given here are what Awake
    // stores and SetVolumeLength puts back with each new length.
    volume->transform()->SetLocalScale({1.3f, height, 0.0f});
    auto* box = volume->AddComponent<engine::BoxCollider>();
    box->SetCenter({0.0f, 0.0f, 0.5f});
    box->SetIsTrigger(true);
    auto* contact = volume->AddComponent<ObstaclePlayerDetection>();
    engine::GameObject* end = MakeObstacleNode("Wind End", vent, {0.0f, height * 0.5f, 0.2f + reach});

    engine::GameObject* gust = MakeObstacleNode("Gust", vent, {0.0f, 0.45f, 0.2f});
    auto* parentPs = gust->AddComponent<engine::ParticleSystem>();
    parentPs->shape = engine::ParticleShape::Box;
    parentPs->shapeBoxSize = {1.1f, 0.5f, 0.05f};
    parentPs->startSize = 0.12f;
    parentPs->rateOverTime = 60.0f;
    parentPs->startColor = engine::Color(0.9f, 0.95f, 1.0f, 0.8f);
    engine::GameObject* streaks = MakeObstacleNode("Gust Streaks", gust);
    auto* childPs = streaks->AddComponent<engine::ParticleSystem>();
    // Copy first: the size and offset set below are the child's own and could be overwritten by a
    // later copy.
    childPs->CopySettingsFrom(*parentPs);
    childPs->startSize = 0.05f;
    childPs->shapePosition = {0.0f, 0.0f, 0.3f};

    auto* wind = obj->AddComponent<WindVentObstacle>();
    wind->parentSystem = parentPs;
    wind->childSystem = childPs;
    wind->startTrigger = volume;
    wind->endTrigger = end;
    wind->ventObject = vent;
    contact->SetCallback([wind](bool entered) { wind->BallContact(entered); });
    ReadObstacleParameter(parameters, "windForce", wind->windForce);
    ReadObstacleParameter(parameters, "idleTime", wind->idleTime);
    ReadObstacleParameter(parameters, "timeBetweenBlow", wind->timeBetweenBlow);
    ReadObstacleParameter(parameters, "windVelocity", wind->windVelocity);
    return wind;
}

}  // namespace game
