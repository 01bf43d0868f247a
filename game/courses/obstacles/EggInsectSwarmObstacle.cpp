/*
 * Flies swarms from node to node round a loop and pushes a ball in flight along their heading.
 * SetTargetNodeData turns the swarm toward its target, which also sets the push direction.
 * MovePieces flies on and picks the next node on arrival, while the trigger callbacks keep the
 * touching flag that FixedUpdate reads. The egg's swarm moves once ResetInsectSwarm or
 * LoadInsectState starts it, until ClearAndHideInsects; the standalone one has no such switch and
 * saves its own row.
 */
#include "game/courses/obstacles/EggInsectSwarmObstacle.h"

#include "game/courses/obstacles/ObstacleBall.h"
#include "game/golf/CourseLayers.h"

namespace game {

namespace {

// Fills the time column of a saved row; the loaders here read just the position and the node
// index.
constexpr float SAVED_TIME = -1.0f;

}  // namespace

bool SwarmFlight::BallInFlight() {
    BallScript* ball = SceneBall(bs);
    return ball && ball->golfStatusFlag == BallScript::GolfBallStatus::MID_SHOT;
}

bool SwarmFlight::IsBall(const engine::Collider& other) const { return other.gameObject()->tag() == CourseTags::BALL; }

// An index out of range falls back to 0: ResetInsectSwarm asks for node 1, which a loop of one
// node lacks. With the node itself missing, the speed changes but the old target position stays.
void SwarmFlight::SetTargetNodeData() {
    if (nodePositions.empty()) return;
    if (currentNodeIdx < 0 || currentNodeIdx >= static_cast<int>(nodePositions.size())) currentNodeIdx = 0;
    const SwarmNodeData& target = nodePositions[static_cast<size_t>(currentNodeIdx)];
    currentSpeed = target.speedFromNode;
    if (!target.node) return;
    currentTargetNodePos = target.node->position();
    const engine::Vector3 look = currentTargetNodePos - transform()->position();
    // A look rotation needs a direction, so a swarm already at its target keeps its heading.
    if (look.sqrMagnitude() > 0.0f) transform()->SetRotation(engine::Quaternion::LookRotation(look, transform()->up()));
}

void SwarmFlight::IncreaseNodeIndex() {
    currentNodeIdx = nodePositions.empty() ? 0 : (currentNodeIdx + 1) % static_cast<int>(nodePositions.size());
}

void SwarmFlight::MovePieces() {
    if (IsTimeCrunchActive()) return;
    transform()->SetPosition(engine::Vector3::MoveTowards(transform()->position(), currentTargetNodePos, currentSpeed * engine::Time::deltaTime()));
    if ((transform()->position() - currentTargetNodePos).magnitude() < ARRIVED_DISTANCE) {
        IncreaseNodeIndex();
        SetTargetNodeData();
    }
}

void SwarmFlight::FixedUpdate() {
    BallScript* ball = SceneBall(bs);
    if (isTouchingBall && ball && BallInFlight()) ball->ApplyOutsideForce(transform()->forward() * swarmForce, engine::ForceMode::Force);
}

void SwarmFlight::OnTriggerExit(engine::Collider& other) {
    if (!IsBall(other)) return;
    isTouchingBall = false;
    if (BallScript* ball = SceneBall(bs)) ball->FreeYMovement();
}

void EggInsectSwarmObstacle::Awake() {
    SceneBall(bs);
    currentNodeIdx = 0;
    SetTargetNodeData();
}

void EggInsectSwarmObstacle::Update() {
    if (shouldMove && (!course || IsInActivityWindow())) MovePieces();
}

void EggInsectSwarmObstacle::OnTriggerEnter(engine::Collider& other) {
    if (!IsBall(other)) return;
    isTouchingBall = true;
    BallScript* ball = SceneBall(bs);
    if (ball && BallInFlight()) {
        ball->ZeroOutVelocity();
        ball->ApplyOutsideForce(transform()->forward() * ENTRY_IMPULSE, engine::ForceMode::Impulse);
    }
}

void EggInsectSwarmObstacle::PlayPS() {
    if (bugLoopPS) bugLoopPS->Play();
}

void EggInsectSwarmObstacle::ResetInsectSwarm() {
    if (!nodePositions.empty() && nodePositions[0].node) transform()->SetPosition(nodePositions[0].node->position());
    currentNodeIdx = 1;
    SetTargetNodeData();
    if (sc) sc->SetEnabled(true);
    if (bugExplosionPS) {
        bugExplosionPS->Clear();
        bugExplosionPS->Stop();
    }
    shouldMove = true;
    PlayPS();
    // Cleared after the jump to the first node, so the trail does not streak from where the swarm
    // last was.
    if (tr) tr->Clear();
    hasExploded = false;
}

// The flag lets the burst play once per flight, until ResetInsectSwarm rearms it.
void EggInsectSwarmObstacle::ClearAndHideInsects() {
    if (hasExploded) return;
    hasExploded = true;
    if (bugLoopPS) {
        bugLoopPS->Stop();
        bugLoopPS->Clear();
    }
    if (tr) tr->Clear();
    if (bugExplosionPS) bugExplosionPS->Play();
    if (sc) sc->SetEnabled(false);
    shouldMove = false;
    // Cleared by hand so that FixedUpdate stops pushing without waiting for a trigger exit from
    // the disabled collider.
    isTouchingBall = false;
}

ObstacleSaveData EggInsectSwarmObstacle::SaveInsectData() const { return {transform()->position(), currentNodeIdx, SAVED_TIME}; }

// The position goes in before SetTargetNodeData, which works out the heading from it. The row's
// state index is the target node.
void EggInsectSwarmObstacle::LoadInsectState(const ObstacleSaveData& row) {
    currentNodeIdx = row.stateIdx;
    transform()->SetPosition(row.position());
    if (sc) sc->SetEnabled(true);
    if (bugExplosionPS) {
        bugExplosionPS->Clear();
        bugExplosionPS->Stop();
    }
    shouldMove = true;
    PlayPS();
    SetTargetNodeData();
}

void InsectSwarmObstacle::Awake() {
    SceneBall(bs);
    currentNodeIdx = 0;
    SetTargetNodeData();
}

void InsectSwarmObstacle::Update() {
    if (!course || IsInActivityWindow()) MovePieces();
}

void InsectSwarmObstacle::OnTriggerEnter(engine::Collider& other) {
    if (IsBall(other)) isTouchingBall = true;
}

std::optional<ObstacleAndChildrenSaveLoad> InsectSwarmObstacle::SaveObstacleData() {
    ObstacleAndChildrenSaveLoad data;
    data.ObstacleData.emplace_back(transform()->position(), currentNodeIdx, SAVED_TIME);
    return data;
}

void InsectSwarmObstacle::LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) {
    if (!obstacleData || obstacleData->ObstacleData.empty()) return;
    transform()->SetPosition(obstacleData->ObstacleData[0].position());
    currentNodeIdx = obstacleData->ObstacleData[0].stateIdx;
    SetTargetNodeData();
}

}  // namespace game
