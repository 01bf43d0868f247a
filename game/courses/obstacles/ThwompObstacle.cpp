/*
 * Drives a block that rises, waits, drops and rests, and flattens a ball caught beneath it during
 * a shot. MovePieces runs the stages on currentStage and currentTime, while the crushing volume
 * reports to SquishCallback, which starts the SquishBall coroutine. The two run side by side and
 * meet at the top, where the block waits for the squish and for the popped ball.
 * InitializeObstacle must run once, before the block has moved, because it takes the current
 * height as the floor position.
 */
#include "game/courses/obstacles/ThwompObstacle.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "game/audio/SoundManager.h"
#include "game/golf/BallScript.h"

namespace game {

namespace {

using Status = BallScript::GolfBallStatus;

void PlayAt(SoundEffectID sound, engine::Vector3 where) {
    if (SoundManager* s = SoundManager::Existing()) s->PlaySoundEffect(sound, where);
}

}  // namespace

// Sets x and z to zero, so the block has to be centred on its parent, as Build places it.
void ThwompObstacle::SetHeight(float y) { transform()->SetLocalPosition({0.0f, y, 0.0f}); }

void ThwompObstacle::InitializeObstacle() {
    inited = true;
    // Read before the switch below moves the block. A second run would take a raised height for
    // the floor, which the inited flag prevents when a load comes before Start.
    startYPos = movingUpStart = transform()->localPosition().y;
    bs = engine::Object::FindObjectOfType<BallScript>();
    // Puts the block where its stage and time say it should be. A load fills in both first:
    // halfway through the rise time, it appears midway between the floor and the top.
    switch (currentStage) {
        case RISING: SetHeight(engine::Mathf::Lerp(movingUpStart, thwompMaxHeight, currentTime / thwompTimeToRise)); break;
        case AT_TOP: SetHeight(thwompMaxHeight); break;
        case DROPPING: SetHeight(engine::Mathf::Lerp(thwompMaxHeight, startYPos, currentTime / thwompTimeToDrop)); break;
        case AT_BOTTOM: SetHeight(startYPos); break;
        default:
            if (startThwompOnTop) SetHeight(thwompMaxHeight);
            break;
    }
}

void ThwompObstacle::Start() {
    BaseObstacleScript::Start();
    if (!inited) InitializeObstacle();
    if (bs) ballPositionOffsetAfterScale = bs->BallDimension * ballYScaleSquished;
    if (CrushingPlayerDetection) CrushingPlayerDetection->SetCallback([this](bool squished) { SquishCallback(squished); });
    if (thwompCollider) thwompCollider->SetEnabled(true);
    // A loaded squish waits until here because the coroutine needs the offset worked out above.
    if (resumeSquish_) {
        resumeSquish_ = false;
        SquishCallback(true);
    }
}

void ThwompObstacle::OnDisable() {
    // A squish cut short must not leave the ball flat or held.
    if (!IsSquishing() || !bs) return;
    // Stopped first, so no later step of the coroutine can move the ball. Its own removal of the
    // stop prevention is then never reached, hence the one below.
    SquishingBall.Stop();
    bs->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    bs->RemoveBallStopPrevention(gameObject());
}

void ThwompObstacle::Update() {
    if (IsInActivityWindow()) MovePieces();
}

bool ThwompObstacle::BallInPlay() const {
    // False without a ball, so a caller that gets true may use bs without checking it again.
    return bs && bs->golfStatusFlag != Status::PRE_SHOT && bs->golfStatusFlag != Status::POST_SHOT_BATTLE;
}

bool ThwompObstacle::BallRestsUnder() const {
    // The test of bs is needed because BallInPlay is also false when there is no ball.
    return bs && BallUnderThwompDetection && BallUnderThwompDetection->IsPlayerDetected() && !BallInPlay();
}

bool ThwompObstacle::BallOverFootprint() const {
    if (!bs || !BallUnderThwompDetection) return false;
    const auto* volume = BallUnderThwompDetection->GetComponent<engine::Collider>();
    if (!volume) return BallUnderThwompDetection->IsPlayerDetected();
    // Seen from above, so a ball still in the air after the pop counts as well.
    const engine::Bounds area = volume->bounds();
    const engine::Vector3 at = bs->transform()->position();
    // The edges count as inside. With the volume made by Build, 1.8 wide and not turned, a ball
    // 0.9 off the centre is still over it and one at 1.0 is not.
    return std::fabs(at.x - area.center.x) <= area.extents.x && std::fabs(at.z - area.center.z) <= area.extents.z;
}

void ThwompObstacle::MovePieces() {
    if (IsTimeCrunchActive()) return;
    // The block waits over a ball lying under it, and at the top while it squishes one.
    if ((currentStage == AT_TOP || currentStage == DROPPING) && BallRestsUnder()) return;
    if (currentStage == AT_TOP && IsSquishing()) return;
    // The pop sends the ball straight up, so it lands under the block again: dropping on it then
    // would squish it on every landing and the shot would never end. The block waits until that
    // ball has rolled out from under it or come to rest (and then waits over it as above).
    if (currentStage == AT_TOP && waitForPoppedBall_) {
        if (BallInPlay() && BallOverFootprint()) return;
        waitForPoppedBall_ = false;
    }
    currentTime += engine::Time::deltaTime();
    switch (currentStage) {
        case INITIAL_DELAY:
            if (currentTime >= thwompInitialDelay) {
                // A block that starts on top was already placed there by InitializeObstacle, so it
                // skips the rise.
                currentStage = startThwompOnTop ? AT_TOP : RISING;
                currentTime = 0.0f;
            }
            break;
        case RISING:
            if (currentTime < thwompTimeToRise) {
                SetHeight(engine::Mathf::Lerp(movingUpStart, thwompMaxHeight, currentTime / thwompTimeToRise));
            } else {
                SetHeight(thwompMaxHeight);
                currentStage = AT_TOP;
                currentTime = 0.0f;
            }
            break;
        case AT_TOP:
            if (currentTime >= thwompTimeToWaitAtPeak) {
                currentStage = DROPPING;
                currentTime = 0.0f;
            }
            break;
        case DROPPING:
            if (currentTime < thwompTimeToDrop) {
                SetHeight(engine::Mathf::Lerp(thwompMaxHeight, startYPos, currentTime / thwompTimeToDrop));
            } else {
                PlayAt(SoundEffectID::THWOMP_CRUSH, transform()->position());
                // Sets the exact floor height, since the last interpolated step falls short of it.
                SetHeight(startYPos);
                currentStage = AT_BOTTOM;
                currentTime = 0.0f;
            }
            break;
        case AT_BOTTOM:
            if (currentTime >= thwompTimeToWaitAtBottom) {
                currentStage = RISING;
                currentTime = 0.0f;
                // From the second cycle on, each rise starts at the floor.
                movingUpStart = startYPos;
            }
            break;
        default:
            break;
    }
}

void ThwompObstacle::SquishCallback(bool squished) {
    if (!IsThisHole() || !BallInPlay()) return;
    // Off while the ball is squished, so the block can come down over it without pushing it away;
    // a report of false makes it solid again.
    if (thwompCollider) thwompCollider->SetEnabled(!squished);
    // A second report during a running squish is ignored, so the stop prevention is added once for
    // each coroutine.
    if (squished && !IsSquishing()) {
        bs->AddBallStopPrevention(gameObject());
        SquishingBall = StartCoroutine(SquishBall());
    }
}

engine::Routine ThwompObstacle::SquishBall() {
    engine::Transform* ball = bs->transform();
    ball->SetLocalScale({1.0f, ballYScaleSquished, 1.0f});
    bs->ZeroOutVelocity();
    // A flattened ball is lower, so its centre is brought down. A ball size of 0.2 and a squish
    // scale of 0.25 lower it by 0.05.
    bs->IncreaseBallPosition({0.0f, -ballPositionOffsetAfterScale, 0.0f});
    // The squash works along the ball's own y axis, which points anywhere after rolling. Turning
    // that axis upright makes the ball flat against the ground.
    ball->SetRotation(engine::Quaternion::FromToRotation(ball->up(), engine::Vector3::up()) * ball->rotation());
    // Lasts as long as the block rests at the bottom; the squished time below is added to it. With
    // 1 s and 0.5 s, the ball pops after about 1.5 s.
    co_await engine::WaitForSeconds{thwompTimeToWaitAtBottom};
    float timer = 0.0f;
    while (timer <= timeToStaySquished) {
        timer += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    timer = 0.0f;
    const engine::Vector3 start = ball->position();
    const engine::Vector3 goal = start + engine::Vector3{0.0f, bounceDistanceUpward, 0.0f};
    ball->SetLocalScale({1.0f, 1.0f, 1.0f});
    PlayAt(SoundEffectID::THWOMP_POP, start);
    while (timer <= timeToUnsquishAndBounce) {
        timer += engine::Time::deltaTime();
        ball->SetPosition(engine::Vector3::Lerp(start, goal, timer / timeToUnsquishAndBounce));
        co_await engine::NextFrame{};
    }
    // The loop ends on a frame's time rather than exactly at the goal, so the end point is set
    // here.
    ball->SetPosition(goal);
    bs->FreeYMovement();
    // Set while the coroutine is still running, so at the top the wait for the squish passes
    // straight into the wait for the popped ball, with no tick between them in which the block
    // could drop.
    waitForPoppedBall_ = true;
    // Gives the ball a frame to start falling before it may count as stopped.
    co_await engine::NextFrame{};
    bs->RemoveBallStopPrevention(gameObject());
}

std::optional<ObstacleAndChildrenSaveLoad> ThwompObstacle::SaveObstacleData() {
    ObstacleAndChildrenSaveLoad d;
    // Holds 1 during a squish and 0 otherwise. How far the squish had got is not kept, so a loaded
    // one starts from the beginning.
    d.ObstacleData.emplace_back(engine::Vector3{IsSquishing() ? 1.0f : 0.0f, 0.0f, 0.0f}, currentStage, currentTime);
    return d;
}

void ThwompObstacle::LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) {
    if (!obstacleData || obstacleData->ObstacleData.empty()) return;
    const ObstacleSaveData& row = obstacleData->ObstacleData[0];
    currentTime = row.timeElapsed;
    currentStage = row.stateIdx;
    // Has to follow the two lines above, since it places the block by the stage and time just
    // loaded.
    if (!inited) InitializeObstacle();
    engine::GameObject* runner = engine::GameObject::Find(COURSE_OBJECT_NAME);
    course = runner ? runner->GetComponent<CourseRunView>() : nullptr;
    resumeSquish_ = row.xPos != 0.0f;
}

BaseObstacleScript* ThwompObstacle::Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context) {
    using engine::PrimitiveType;
    constexpr float size = 1.8f, height = 1.2f;
    const engine::Color stone(0.45f, 0.48f, 0.55f, 1), eyes(0.1f, 0.1f, 0.1f, 1);
    // The block moves on its own object; the volume under it stays on the floor.
    engine::GameObject* block = MakeObstacleNode("Thwomp", obj, {0.0f, height * 0.5f, 0.0f});
    auto* collider = block->AddComponent<engine::BoxCollider>();
    collider->SetSize({size, height, size});
    MakeObstaclePart("Thwomp Body", PrimitiveType::Cube, stone, block, {}, {size, height, size});
    MakeObstaclePart("Thwomp Brow", PrimitiveType::Cube, ObstacleCourseColor(context.courseNumber), block, {0.0f, 0.35f, -size * 0.5f - 0.02f}, {size * 0.8f, 0.15f, 0.05f});
    for (float x : {-0.4f, 0.4f}) MakeObstaclePart("Thwomp Eye", PrimitiveType::Cube, eyes, block, {x, 0.1f, -size * 0.5f - 0.02f}, {0.25f, 0.25f, 0.05f});
    // Moves with the block and reaches 0.425 below its underside. It is narrower than the block,
    // 1.62 against 1.8, so a ball just under the rim is not caught.
    engine::GameObject* crush = MakeObstacleTrigger("Thwomp Crushing Volume", block, {0.0f, -height * 0.5f - 0.2f, 0.0f}, {size * 0.9f, 0.45f, size * 0.9f});
    engine::GameObject* under = MakeObstacleTrigger("Ball Under Thwomp", obj, {0.0f, 0.3f, 0.0f}, {size, 0.6f, size});

    auto* thwomp = block->AddComponent<ThwompObstacle>();
    thwomp->CrushingPlayerDetection = crush->AddComponent<ObstaclePlayerDetection>();
    thwomp->BallUnderThwompDetection = under->AddComponent<ObstaclePlayerDetection>();
    thwomp->thwompCollider = collider;
    // The entries must share one type, so the start-on-top flag is read separately after the loop.
    for (auto [name, field] : {std::pair{"thwompMaxHeight", &thwomp->thwompMaxHeight}, {"thwompInitialDelay", &thwomp->thwompInitialDelay},
                               {"thwompTimeToRise", &thwomp->thwompTimeToRise}, {"thwompTimeToWaitAtPeak", &thwomp->thwompTimeToWaitAtPeak},
                               {"thwompTimeToDrop", &thwomp->thwompTimeToDrop}, {"thwompTimeToWaitAtBottom", &thwomp->thwompTimeToWaitAtBottom},
                               {"ballYScaleSquished", &thwomp->ballYScaleSquished}, {"timeToStaySquished", &thwomp->timeToStaySquished},
                               {"timeToUnsquishAndBounce", &thwomp->timeToUnsquishAndBounce}, {"bounceDistanceUpward", &thwomp->bounceDistanceUpward}})
        ReadObstacleParameter(parameters, name, *field);
    ReadObstacleParameter(parameters, "startThwompOnTop", thwomp->startThwompOnTop);
    return thwomp;
}

}  // namespace game
