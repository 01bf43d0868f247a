/*
 * Runs a timed cycle that stretches and shrinks the worm by its y scale, and carries a caught ball
 * along. MovePieces advances currentStage and currentTime and sets the height; LateUpdate then
 * turns the change in height since lastYScale into a shift of the ball. A collision in mid-shot
 * catches the ball through IsTouchingBall, and Release undoes the hold when the ball leaves or the
 * worm has withdrawn. Stage, time and the hold are what a save keeps; the height is worked out
 * again from them.
 */
#include "game/courses/obstacles/SmallWormObstacle.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "game/audio/SoundManager.h"
#include "game/courses/obstacles/ObstacleBall.h"
#include "game/golf/CourseLayers.h"

namespace game {

namespace {

using engine::Vector3;
using Status = BallScript::GolfBallStatus;

constexpr float WORM_WIDTH = 0.45f;
// Height of the body at a y scale of 1; the real height is this times the current scale.
constexpr float WORM_MESH_HEIGHT = 2.5f;

}  // namespace

void SmallWormObstacle::Start() {
    BaseObstacleScript::Start();
    if (wormCollider) wormCollider->SetEnabled(currentStage == RISING || currentStage == AT_PEAK || currentStage == FALLING);
    if (!initedPS) InitPS();
}

void SmallWormObstacle::InitPS() {
    initedPS = true;
    SceneBall(bs);
    lastYScale = HeightScale();
    // A wall worm stretches to its modelled length whatever WormMaxHeight was set to.
    // LoadObstacleData therefore calls this before it works out a height.
    if (!isVerticalWorm) WormMaxHeight = 1.0f;
}

float SmallWormObstacle::HeightScale() const { return transform()->localScale().y; }

void SmallWormObstacle::SetHeightScale(float scale) {
    // HeightScale reads this component's own object, so wormScaler has to be that same object, as
    // Build sets it, for the carry in LateUpdate to see the change.
    engine::Transform* t = wormScaler ? wormScaler->transform() : transform();
    const Vector3 s = t->localScale();
    t->SetLocalScale({s.x, std::max(scale, MIN_HEIGHT_SCALE), s.z});
}

void SmallWormObstacle::Update() {
    if (!course || IsInActivityWindow()) MovePieces();
}

void SmallWormObstacle::MovePieces() {
    if (IsTimeCrunchActive()) return;
    const bool ballOnSpot = playerDetection && playerDetection->IsPlayerDetected();
    // Returning before the clock is advanced freezes the stage, so its remaining time still has to
    // pass once the ball has gone. A worm that is already out carries on.
    if (ballOnSpot && (currentStage == WARNING || currentStage == WAITING)) return;
    // Taken before the height changes, so LateUpdate can measure this frame's growth.
    lastYScale = HeightScale();
    currentTime += engine::Time::deltaTime();
    // Each stage counts from zero, and time beyond the end of the last one is dropped. With the
    // default times a cycle from warning to warning takes about 0.8 + 0.5 + 1 + 0.5 + 1 = 3.8 s.
    auto next = [this](int stage) {
        currentStage = stage;
        currentTime = 0.0f;
    };
    switch (currentStage) {
        case INITIAL_DELAY:
            if (currentTime >= InitialStartDelay) next(WARNING);
            break;
        case WARNING:
            // Repeated on each tick of the stage, so a worm loaded in the middle of its warning
            // shows the mark too.
            if (warningMark) warningMark->SetActive(true);
            if (currentTime >= TimeIndicatingMovement) {
                next(RISING);
                if (warningMark) warningMark->SetActive(false);
                // This also makes the worm solid again after a catch, which had switched the
                // collider off.
                if (wormCollider) wormCollider->SetEnabled(true);
            }
            break;
        case RISING:
            // The test keeps the division sound: it fails for a time of zero, and the worm then
            // goes straight to its peak.
            if (currentTime < TimeToOrFromPeak) {
                SetHeightScale(engine::Mathf::Lerp(0.0f, WormMaxHeight, currentTime / TimeToOrFromPeak));
            } else {
                SetHeightScale(WormMaxHeight);
                next(AT_PEAK);
            }
            break;
        case AT_PEAK:
            if (currentTime >= TimeAtPeek) next(FALLING);
            break;
        case FALLING:
            if (currentTime < TimeToOrFromPeak) {
                SetHeightScale(engine::Mathf::Lerp(WormMaxHeight, 0.0f, currentTime / TimeToOrFromPeak));
            } else {
                SetHeightScale(0.0f);
                next(WAITING);
                // The ball gets its gravity back before the flag is dropped; once the flag is
                // false, neither OnCollisionExit nor OnDisable would let go of it.
                if (isTouchingBall) Release();
                isTouchingBall = false;
                if (wormCollider) wormCollider->SetEnabled(false);
            }
            break;
        case WAITING:
            if (currentTime >= TimeBetweenMovement) next(WARNING);
            break;
        default:
            break;
    }
}

void SmallWormObstacle::LateUpdate() {
    BallScript* ball = SceneBall(bs);
    if (!isTouchingBall || !ball) return;
    float g = HeightScale() - lastYScale;
    const Vector3 up = transform()->up();
    if (isVerticalWorm) {
        // Stops the downward carry while the ball is still above the ground. For a ball size of
        // 0.2, that is once it is 0.3 or less above the worm's base.
        if (currentStage == FALLING && transform()->position().y >= ball->transform()->position().y - LOWEST_CARRY_IN_BALLS * ball->BallDimension)
            g = 0.0f;
    } else if (currentStage != AT_PEAK) {
        // Never push the held ball into a wall.
        const Vector3 d = currentStage == RISING ? up : -up;
        // The ray starts one ball size ahead of the centre and is one long, so it finds a barrier
        // between one and two ball sizes away in the direction of travel.
        if (engine::Physics::Raycast(ball->transform()->position() + d * ball->BallDimension, d, ball->BallDimension, WallMask,
                                     engine::QueryTriggerInteraction::Ignore))
            g = 0.0f;
    }
    // For a wall worm, whose full height is 1, a growth of 0.04 in a frame moves the ball by 0.04
    // * 1 * 4 = 0.16.
    ball->IncreaseBallPosition(up * (g * WormMaxHeight * CARRY_FACTOR));
    // Brought up to date here as well, so a frame in which MovePieces returns early gives no
    // growth and the ball stays put.
    lastYScale = HeightScale();
}

bool SmallWormObstacle::IsBall(const engine::GameObject* other) const { return other && other->tag() == CourseTags::BALL; }

void SmallWormObstacle::OnCollisionEnter(const engine::Collision& collision) {
    BallScript* ball = SceneBall(bs);
    if (!IsBall(collision.gameObject) || !ball || ball->golfStatusFlag != Status::MID_SHOT || !IsThisHole()) return;
    if (auto* sm = SoundManager::Existing()) sm->PlaySoundEffect(SoundEffectID::WORM_HIT, transform()->position());
    IsTouchingBall();
}

void SmallWormObstacle::OnCollisionExit(const engine::Collision& collision) {
    if (!IsBall(collision.gameObject) || !IsThisHole() || !isTouchingBall) return;
    Release();
    isTouchingBall = false;
}

void SmallWormObstacle::IsTouchingBall() {
    BallScript* ball = SceneBall(bs);
    if (!ball) return;
    // The ball is held still without gravity, so it must be kept from counting as stopped. Release
    // takes this entry out under the same object.
    ball->AddBallStopPrevention(gameObject());
    ball->ZeroOutVelocity();
    ball->ToggleGravity(false);
    // With the collider off, the growing worm does not push the ball; from here on LateUpdate
    // alone moves it along.
    if (wormCollider) wormCollider->SetEnabled(false);
    isTouchingBall = true;
}

void SmallWormObstacle::Release() {
    BallScript* ball = SceneBall(bs);
    if (!ball) return;
    ball->RemoveBallStopPrevention(gameObject());
    ball->ToggleGravity(true);
    ball->FreeYMovement();
}

void SmallWormObstacle::OnDisable() {
    // A worm switched off (its hole hidden, the course left) must not keep the ball from resting.
    if (isTouchingBall)
        if (BallScript* ball = SceneBall(bs)) ball->RemoveBallStopPrevention(gameObject());
    isTouchingBall = false;
}

std::optional<ObstacleAndChildrenSaveLoad> SmallWormObstacle::SaveObstacleData() {
    ObstacleAndChildrenSaveLoad data;
    // The first coordinate is not a position: it holds 1 for a caught ball and 0 otherwise, which
    // LoadObstacleData reads back.
    data.ObstacleData.emplace_back(Vector3{isTouchingBall ? 1.0f : 0.0f, 0, 0}, currentStage, currentTime);
    return data;
}

void SmallWormObstacle::LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) {
    if (!obstacleData || obstacleData->ObstacleData.empty()) return;
    const ObstacleSaveData& row = obstacleData->ObstacleData[0];
    currentStage = row.stateIdx;
    currentTime = row.timeElapsed;
    InitPS();
    if (row.xPos == 1.0f) IsTouchingBall();
    const float t = TimeToOrFromPeak > 0.0f ? currentTime / TimeToOrFromPeak : 1.0f;
    // A worm saved 0.25 s into a 0.5 s rise comes back at half its height.
    if (currentStage == RISING) SetHeightScale(engine::Mathf::Lerp(0.0f, WormMaxHeight, t));
    else if (currentStage == AT_PEAK) SetHeightScale(WormMaxHeight);
    else if (currentStage == FALLING) SetHeightScale(engine::Mathf::Lerp(WormMaxHeight, 0.0f, t));
    if (wormCollider && (currentStage == RISING || currentStage == AT_PEAK || currentStage == FALLING)) wormCollider->SetEnabled(!isTouchingBall);
    // Must come last, or the jump from the built height to the loaded one would be carried over to
    // a held ball as growth.
    lastYScale = HeightScale();
}

BaseObstacleScript* SmallWormObstacle::Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context) {
    bool vertical = true;
    ReadObstacleParameter(parameters, "isVerticalWorm", vertical);
    // A wall worm lies on its side, coming out along the placement's forward.
    engine::GameObject* wormObj = MakeObstacleNode("Small Worm", obj);
    if (!vertical) wormObj->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    auto* worm = wormObj->AddComponent<SmallWormObstacle>();
    worm->isVerticalWorm = vertical;
    ReadObstacleParameter(parameters, "InitialStartDelay", worm->InitialStartDelay);
    ReadObstacleParameter(parameters, "TimeToOrFromPeak", worm->TimeToOrFromPeak);
    ReadObstacleParameter(parameters, "TimeAtPeek", worm->TimeAtPeek);
    ReadObstacleParameter(parameters, "TimeBetweenMovement", worm->TimeBetweenMovement);
    ReadObstacleParameter(parameters, "TimeIndicatingMovement", worm->TimeIndicatingMovement);
    ReadObstacleParameter(parameters, "WormMaxHeight", worm->WormMaxHeight);
    worm->wormScaler = wormObj;
    worm->WallMask = 1 << CourseLayers::BARRIER;
    worm->TrackMask = 1 << CourseLayers::TRACK;
    // Starts almost flat. The body is modelled upwards from the node's origin, so scaling y makes
    // it grow out of the ground instead of both ways.
    wormObj->transform()->SetLocalScale({1.0f, MIN_HEIGHT_SCALE, 1.0f});

    // Segments of the body in two shades, the head in the course's colour.
    const engine::Color body(0.85f, 0.55f, 0.55f, 1), ring(0.70f, 0.40f, 0.45f, 1);
    constexpr int SEGMENTS = 5;
    for (int i = 0; i < SEGMENTS; ++i) {
        const float h = WORM_MESH_HEIGHT / SEGMENTS;
        MakeObstaclePart("Worm Segment", engine::PrimitiveType::Cube, i % 2 ? ring : body, wormObj, {0, h * (static_cast<float>(i) + 0.5f), 0},
                         {WORM_WIDTH, h, WORM_WIDTH});
    }
    MakeObstaclePart("Worm Head", engine::PrimitiveType::Sphere, ObstacleCourseColor(context.courseNumber), wormObj, {0, WORM_MESH_HEIGHT, 0},
                     {WORM_WIDTH * 1.2f, WORM_WIDTH * 0.6f, WORM_WIDTH * 1.2f});
    auto* box = wormObj->AddComponent<engine::BoxCollider>();
    box->SetSize({WORM_WIDTH, WORM_MESH_HEIGHT, WORM_WIDTH});
    box->SetCenter({0, WORM_MESH_HEIGHT * 0.5f, 0});
    box->SetEnabled(false);
    worm->wormCollider = box;

    // The mark and the spot below hang on the parent object, so they keep their size while the
    // worm is stretched.
    engine::GameObject* mark = MakeObstaclePart("Worm Warning", engine::PrimitiveType::Sphere, engine::Color(0.45f, 0.30f, 0.15f, 1), obj, {},
                                                {WORM_WIDTH * 2.0f, 0.12f, WORM_WIDTH * 2.0f});
    mark->SetActive(false);
    worm->warningMark = mark;

    engine::GameObject* spot = MakeObstacleTrigger("Worm Spot", obj, {0, 0.5f, 0}, {WORM_WIDTH * 2.0f, 1.0f, WORM_WIDTH * 2.0f});
    worm->playerDetection = spot->AddComponent<ObstaclePlayerDetection>();
    return worm;
}

}  // namespace game
