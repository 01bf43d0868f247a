/*
 * Runs a cannon with two stages. A ball touching it on the hole being played moves it from EMPTY
 * to BALL_IN_CANNON: the ball is parked at the muzzle, the camera is placed and the timing bar is
 * shown. The bar calls back into FireCannon with a fraction along it, which becomes a landing
 * position, a launch impulse and the return to EMPTY. Saving packs stage, bar clock, bar direction
 * and ball drag into one row, and loading repeats the catch from it. Build assembles the nodes and
 * wires the references.
 */
#include "game/courses/obstacles/CannonObstacle.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/audio/SoundManager.h"
#include "game/core/HelperFunctions.h"
#include "game/courses/obstacles/ObstacleBall.h"
#include "game/golf/CourseLayers.h"

namespace game {

namespace {

using engine::Vector3;

constexpr float LANDING_LIFT = 0.2f;

Vector3 OffsetParameter(const nlohmann::json& parameters, const char* name, Vector3 fallback) {
    std::vector<float> xyz;
    ReadObstacleParameter(parameters, name, xyz);
    return xyz.size() == 3 ? Vector3{xyz[0], xyz[1], xyz[2]} : fallback;
}

float Distance(const engine::Ref<engine::Transform>& a, const engine::Ref<engine::Transform>& b) {
    return a && b ? (a->position() - b->position()).magnitude() : 0.0f;
}

}  // namespace

// Expresses the inner regions as fractions of the worst stretch, measured from worstMin. With the
// default landing from 4 to 8 units the length is 4: average starts 1 unit in and is 2 long,
// giving 0.25 and 0.5, and best gives 0.4 and 0.15. Distances carry no sign, so the points must
// lie in order along one line. A zero length, which a missing point also gives, leaves the
// fractions unchanged.
void CannonObstacle::CalculateUIBounds() {
    const float length = Distance(worstMin, worstMax);
    if (length <= 0.0f) return;
    averageStartPercent = Distance(worstMin, averageMin) / length;
    averageRangePercent = Distance(averageMin, averageMax) / length;
    bestStartPercent = Distance(worstMin, bestMin) / length;
    bestRangePercent = Distance(bestMin, bestMax) / length;
}

// Can run twice, from LoadObstacleData and again from Start, so its steps set or look up values
// rather than add to them.
void CannonObstacle::InitializeObstacle() {
    inited = true;
    CalculateUIBounds();
    cannonUI = engine::Object::FindObjectOfType<CannonObstacleUI>(true);
    SceneBall(bs);
    if (!course) {
        engine::GameObject* runner = engine::GameObject::Find(COURSE_OBJECT_NAME);
        course = runner ? runner->GetComponent<CourseRunView>() : nullptr;
    }
    // The barrel is built along its local Y axis, so the tilt is taken from the vertical: an
    // elevation of 60 degrees becomes a turn of 30.
    if (cannonBarrel) cannonBarrel->SetLocalRotation(engine::Quaternion::Euler(RIGHT_ANGLE - static_cast<float>(cannonAngle), 0.0f, 0.0f));
    if (worstMin) {
        Vector3 look = worstMin->position() - transform()->position();
        // Dropping the height keeps the cannon level. A landing point straight above or below then
        // leaves no direction, and the rotation stays.
        look.y = 0.0f;
        if (look.sqrMagnitude() > 0.0f) transform()->SetRotation(engine::Quaternion::LookRotation(look));
    }
}

void CannonObstacle::Start() {
    BaseObstacleScript::Start();
    InitializeObstacle();
    if (currentStage == BALL_IN_CANNON) cameraDelay_ = RESTORED_CAMERA_DELAY;
}

// A negative delay means nothing is pending. Going below zero moves the camera once and closes the
// early return behind it.
void CannonObstacle::Update() {
    if (cameraDelay_ < 0.0f) return;
    cameraDelay_ -= engine::Time::deltaTime();
    if (cameraDelay_ < 0.0f) RepositionCamera();
}

void CannonObstacle::RepositionCamera() {
    if (course) course->SetObstacleMoveCamera(true);
    engine::Camera* cam = engine::Camera::main();
    if (cam && cameraAnchor) {
        cam->transform()->SetPosition(cameraAnchor->position());
        cam->transform()->SetRotation(cameraAnchor->rotation());
    }
}

void CannonObstacle::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || collision.gameObject->tag() != CourseTags::BALL) return;
    if (currentStage != EMPTY || !IsThisHole()) return;
    currentStage = BALL_IN_CANNON;
    BallInCannon();
    ShowBar(0.0f, true);
}

void CannonObstacle::ShowBar(float startTime, bool movingUp) {
    if (!cannonUI) return;
    cannonUI->DisplayUI([this](float fraction) { FireCannon(fraction); }, averageStartPercent, averageRangePercent, bestStartPercent,
                        bestRangePercent, timeForArrowMovement, startTime, movingUp);
}

// Used by a fresh catch and a restored one. The ball hangs at the muzzle because gravity is off
// and its velocity cleared; the stop prevention registered under this object lasts until
// FireCannon removes it under the same key.
void CannonObstacle::BallInCannon() {
    if (cannonFusePS) {
        cannonFusePS->gameObject()->SetActive(true);
        cannonFusePS->Play();
    }
    BallScript* ball = SceneBall(bs);
    if (ball) {
        ball->AddBallStopPrevention(gameObject());
        const Vector3 muzzle = cannonFirePoint ? cannonFirePoint->position() : transform()->position();
        ball->transform()->SetPosition(muzzle);
        if (ball->rb) ball->rb->SetPosition(muzzle);
        ball->ToggleGravity(false);
        ball->ZeroOutVelocity();
    }
    RepositionCamera();
}

// Turns a place on the whole bar into a place inside one region: fraction 0.475 in a region
// starting at 0.4 with range 0.15 gives t = 0.5, the midpoint. An empty range gives the zone's
// start.
Vector3 CannonObstacle::CalculateGoalPosition(float fraction, Vector3 zoneStart, Vector3 zoneEnd, float zoneStartFraction, float zoneRange) const {
    const float t = zoneRange > 0.0f ? (fraction - zoneStartFraction) / zoneRange : 0.0f;
    return Vector3::Lerp(zoneStart, zoneEnd, t);
}

void CannonObstacle::FireCannon(float fraction) {
    if (course) course->SetObstacleMoveCamera(false);
    if (auto* sm = SoundManager::Existing()) sm->PlaySoundEffect(SoundEffectID::CANNON_FIRE, transform()->position());
    if (cannonFusePS) {
        cannonFusePS->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        cannonFusePS->gameObject()->SetActive(false);
    }
    if (fireCannonPS) fireCannonPS->Play();
    BallScript* ball = SceneBall(bs);
    if (ball && ball->rb) ball->rb->SetDrag(0.0f);

    // Best is tested first; both ends of a region count as inside it.
    Vector3 goal;
    // With the default landing, fraction 0.5 falls in best: t is about 0.67 between 5.6 and 6.2,
    // so the goal lies 6 units along. The points from Build share one line, so the other branches
    // would give the same place; they differ when the points are laid out otherwise. A region with
    // a missing end falls through to the next.
    if (fraction >= bestStartPercent && fraction <= bestStartPercent + bestRangePercent && bestMin && bestMax)
        goal = CalculateGoalPosition(fraction, bestMin->position(), bestMax->position(), bestStartPercent, bestRangePercent);
    else if (fraction >= averageStartPercent && fraction <= averageStartPercent + averageRangePercent && averageMin && averageMax)
        goal = CalculateGoalPosition(fraction, averageMin->position(), averageMax->position(), averageStartPercent, averageRangePercent);
    else
        goal = CalculateGoalPosition(fraction, worstMin ? worstMin->position() : Vector3{}, worstMax ? worstMax->position() : Vector3{}, 0.0f, 1.0f);

    const Vector3 start = cannonFirePoint ? cannonFirePoint->position() : transform()->position();
    const Vector3 launch = HelperFunctions::CalculateProjectileMotionForce(goal, start, static_cast<float>(cannonAngle));
    if (ball) {
        ball->ToggleGravity(true);
        // An impulse is mass times change of velocity, so multiplying by the mass makes the launch
        // speed independent of how heavy the ball is.
        ball->ApplyOutsideForce(launch * (ball->rb ? ball->rb->mass() : 1.0f), engine::ForceMode::Impulse);
        ball->RemoveBallStopPrevention(gameObject());
    }
    currentStage = EMPTY;
}

// The position field carries flags: x is 1 when the ball has drag, y is 1 when the arrow moves
// down. The time slot holds the bar's clock, so 0.3 seconds into a downward sweep is stored as y =
// 1 with time 0.3.
std::optional<ObstacleAndChildrenSaveLoad> CannonObstacle::SaveObstacleData() {
    BallScript* ball = SceneBall(bs);
    const float drag = ball && ball->rb && ball->rb->drag() > 0.0f ? 1.0f : 0.0f;
    const bool down = cannonUI && !cannonUI->GetIsMovingUp();
    ObstacleAndChildrenSaveLoad data;
    data.ObstacleData.emplace_back(Vector3{drag, down ? 1.0f : 0.0f, 0.0f}, currentStage, cannonUI ? cannonUI->GetCurrentTime() : 0.0f);
    return data;
}

void CannonObstacle::LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) {
    if (!obstacleData || obstacleData->ObstacleData.empty()) return;
    // A load may come before Start, when the bar reference and the region fractions that ShowBar
    // passes on are not yet set.
    if (!inited) InitializeObstacle();
    const ObstacleSaveData& row = obstacleData->ObstacleData[0];
    currentStage = row.stateIdx;
    // The row holds 1 for a ball with its drag and 0 for one just fired without it; each comes
    // back as it was saved.
    BallScript* ball = SceneBall(bs);
    if (ball && ball->rb) {
        if (row.xPos == 0.0f) ball->rb->SetDrag(0.0f);
        else if (ball->rb->drag() <= 0.0f) ball->rb->SetDrag(BallScript::CONTACT_DRAG);
    }
    if (currentStage == EMPTY) return;
    BallInCannon();
    ShowBar(row.timeElapsed, row.yPos == 0.0f);
}

BaseObstacleScript* CannonObstacle::Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context) {
    // The landing stretch, as offsets from the placement: worst is all of it, average and best
    // nested inside. The points keep their places while the cannon turns.
    const Vector3 from = OffsetParameter(parameters, "landingStart", {0, 0, 4.0f});
    const Vector3 to = OffsetParameter(parameters, "landingEnd", {0, 0, 8.0f});
    engine::GameObject* zones = MakeObstacleNode("Cannon Landing", obj);
    const Vector3 base = obj->transform()->position() + Vector3{0, LANDING_LIFT, 0};
    auto point = [&](const char* name, float along) {
        engine::Transform* t = MakeObstacleNode(name, zones)->transform();
        t->SetPosition(base + Vector3::Lerp(from, to, along));
        return t;
    };
    // The cannon is a sibling of the landing nodes, not their parent; otherwise the turn in
    // InitializeObstacle would carry along the points it aims at.
    engine::GameObject* cannonObj = MakeObstacleNode("Cannon", obj);
    auto* cannon = cannonObj->AddComponent<CannonObstacle>();
    ReadObstacleParameter(parameters, "cannonAngle", cannon->cannonAngle);
    ReadObstacleParameter(parameters, "timeForArrowMovement", cannon->timeForArrowMovement);
    cannon->worstMin = point("Worst Min", 0.0f);
    cannon->worstMax = point("Worst Max", 1.0f);
    cannon->averageMin = point("Average Min", 0.25f);
    cannon->averageMax = point("Average Max", 0.75f);
    cannon->bestMin = point("Best Min", 0.4f);
    cannon->bestMax = point("Best Max", 0.55f);

    const engine::Color iron(0.18f, 0.18f, 0.22f, 1), wood(0.50f, 0.32f, 0.15f, 1);
    MakeObstaclePart("Cannon Base", engine::PrimitiveType::Cube, wood, cannonObj, {0, 0.25f, 0}, {1.0f, 0.5f, 1.1f});
    for (float side : {-0.55f, 0.55f})
        MakeObstaclePart("Cannon Wheel", engine::PrimitiveType::Sphere, ObstacleCourseColor(context.courseNumber), cannonObj, {side, 0.25f, 0},
                         {0.12f, 0.6f, 0.6f});
    engine::GameObject* barrel = MakeObstacleNode("Cannon Barrel", cannonObj, {0, 0.55f, 0});
    MakeObstaclePart("Barrel", engine::PrimitiveType::Cube, iron, barrel, {0, 0.6f, 0}, {0.45f, 1.2f, 0.45f});
    cannon->cannonBarrel = barrel->transform();
    cannon->cannonFirePoint = MakeObstacleNode("Cannon Fire Point", barrel, {0, 1.45f, 0})->transform();
    // Hangs from the cannon rather than the barrel, so the camera place follows the turn but not
    // the tilt.
    cannon->cameraAnchor = MakeObstacleNode("Cannon Camera", cannonObj, {0, 2.5f, -3.5f})->transform();
    cannon->cameraAnchor->SetLocalRotation(engine::Quaternion::Euler(20.0f, 0.0f, 0.0f));

    auto particles = [&](const char* name, engine::Transform* at, engine::Color color, bool loop) {
        engine::GameObject* go = MakeObstacleNode(name, at->gameObject());
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        ps->playOnAwake = false;
        ps->loop = loop;
        ps->duration = loop ? 1.0f : 0.4f;
        ps->startLifetime = 0.4f;
        ps->startSize = loop ? 0.06f : 0.3f;
        ps->startColor = color;
        ps->rateOverTime = loop ? 20.0f : 0.0f;
        if (!loop) ps->bursts.push_back({0.0f, 25});
        return ps;
    };
    cannon->fireCannonPS = particles("Cannon Blast", cannon->cannonFirePoint.get(), engine::Color(0.9f, 0.9f, 0.85f, 1), false);
    cannon->cannonFusePS = particles("Cannon Fuse", barrel->transform(), engine::Color(1.0f, 0.6f, 0.1f, 1), true);
    cannon->cannonFusePS->gameObject()->SetActive(false);

    auto* box = cannonObj->AddComponent<engine::BoxCollider>();
    box->SetSize({1.2f, 1.0f, 1.2f});
    box->SetCenter({0, 0.5f, 0});
    return cannon;
}

}  // namespace game
