/*
 * Moves a gate between two marker points with a wait at each end, and holds it while a ball is in
 * the volume under its edge. MovePieces is a state machine in which startTime has two meanings: in
 * the waits it counts seconds upward, in the glides it is the game time at which the glide began.
 * Whatever changes state has to set startTime to suit, and saving and loading convert it.
 * GateEmergencyStopScript acts on the gate through its move flag and its solid colliders.
 */
#include "game/courses/obstacles/GateObstacleScript.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "game/golf/CourseLayers.h"

namespace game {

void GateObstacleScript::Start() {
    BaseObstacleScript::Start();
    // A load that came first has already set the state, so the restored position is kept.
    // Otherwise the gate goes to the end it will leave from.
    if (state == NOT_PLACED && gate) {
        engine::GameObject* at = moveDown ? topTransform.get() : bottomTransform.get();
        if (at) gate->transform()->SetPosition(at->transform()->position());
        state = FIRST_WAIT;
    }
    if (topTransform && bottomTransform)
        journeyLength = (topTransform->transform()->position() - bottomTransform->transform()->position()).magnitude();
}

void GateObstacleScript::Update() {
    // Without a course there is no activity window to respect, and the gate always runs.
    if (course && !IsInActivityWindow()) return;
    if (IsTimeCrunchActive()) {
        // A glide resumes from where it stood; a wait keeps counting.
        startTime += engine::Time::deltaTime();
        return;
    }
    MovePieces();
}

// Switches startTime from a wait counter to a point on the game clock, so it has to be set
// together with the state.
void GateObstacleScript::StartGlide(int glideState) {
    startTime = engine::Time::time();
    move = true;
    state = glideState;
}

void GateObstacleScript::MovePieces() {
    if (!gate || !topTransform || !bottomTransform) return;
    const engine::Vector3 top = topTransform->transform()->position();
    const engine::Vector3 bottom = bottomTransform->transform()->position();
    switch (state) {
        case FIRST_WAIT:
            if (startTime < waitToMoveTime) startTime += engine::Time::deltaTime();
            else StartGlide(moveDown ? GLIDING_DOWN : GLIDING_UP);
            break;
        case GLIDING_DOWN:
        case GLIDING_UP: {
            if (!move) {
                // Held by the stop volume: the glide's clock is pushed on so it resumes in place.
                startTime += engine::Time::deltaTime();
                break;
            }
            const engine::Vector3 from = state == GLIDING_DOWN ? top : bottom;
            const engine::Vector3 to = state == GLIDING_DOWN ? bottom : top;
            // Distance covered over distance to go: at length 1.6 and speed 0.8, one second gives
            // 0.5. If both ends coincide, the fraction is 1 and the gate arrives at once, without
            // a division by zero.
            const float fraction = journeyLength > 0.0f ? (engine::Time::time() - startTime) * moveSpeed / journeyLength : 1.0f;
            gate->transform()->SetPosition(engine::Vector3::Lerp(from, to, std::clamp(fraction, 0.0f, 1.0f)));
            if ((gate->transform()->position() - to).magnitude() <= ARRIVAL_DISTANCE) {
                move = false;
                state = WAITING_AT_END;
                // Back to counting from zero; a leftover clock value would be compared with
                // waitToMoveTime and could end the wait at once.
                startTime = 0.0f;
            }
            break;
        }
        case WAITING_AT_END:
            if (startTime < waitToMoveTime) {
                startTime += engine::Time::deltaTime();
            } else {
                const float y = gate->transform()->position().y;
                // Heads for the farther end, so no direction has to be remembered or saved. With
                // the ends at y 0.5 and 2.1, a gate at 2.1 is 1.6 from the bottom and 0 from the
                // top, and goes down.
                StartGlide(std::fabs(y - bottom.y) > std::fabs(y - top.y) ? GLIDING_DOWN : GLIDING_UP);
            }
            break;
        default:
            break;
    }
}

std::optional<ObstacleAndChildrenSaveLoad> GateObstacleScript::SaveObstacleData() {
    const bool gliding = state == GLIDING_DOWN || state == GLIDING_UP;
    ObstacleAndChildrenSaveLoad d;
    // The game clock may differ on loading, so a glide is stored as minus its elapsed time. Begun
    // at 40 and saved at 42, it stores -2; loaded at 10, it gets a start of 8 and is again two
    // seconds in.
    d.ObstacleData.emplace_back(gate ? gate->transform()->position() : engine::Vector3{}, state,
                                gliding ? startTime - engine::Time::time() : startTime);
    return d;
}

void GateObstacleScript::LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) {
    if (!obstacleData || obstacleData->ObstacleData.empty()) return;
    const ObstacleSaveData& row = obstacleData->ObstacleData[0];
    if (gate) gate->transform()->SetPosition(row.position());
    state = row.stateIdx;
    startTime = row.timeElapsed;
    if (state == GLIDING_DOWN || state == GLIDING_UP) {
        // The flag is not part of the saved row, so a restored glide starts out free to move.
        move = true;
        startTime = engine::Time::time() + row.timeElapsed;
    }
}

void GateEmergencyStopScript::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(CourseTags::BALL)) SetBallInside(true);
}

void GateEmergencyStopScript::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag(CourseTags::BALL)) SetBallInside(false);
}

// While the ball is inside, the glide is held and the gate's solid colliders are off, so the ball
// can pass through; leaving reverses both. Trigger colliders are spared, as the exit event depends
// on them. Setting move during a wait has no effect, since only the glide states read it.
void GateEmergencyStopScript::SetBallInside(bool inside) {
    if (auto* gateScript = GetComponentInParent<GateObstacleScript>()) gateScript->move = !inside;
    engine::GameObject* holder = gameObject()->parent();
    if (!holder) return;
    for (auto* c : holder->GetComponents<engine::Collider>())
        if (!c->isTrigger()) c->SetEnabled(!inside);
}

BaseObstacleScript* GateObstacleScript::Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context) {
    using engine::PrimitiveType;
    constexpr float width = 3.8f, height = 1.0f, thickness = 0.3f, lift = 1.6f;
    const engine::Color frame(0.40f, 0.40f, 0.45f, 1);
    for (float side : {-2.0f, 2.0f}) MakeObstaclePart("Gate Post", PrimitiveType::Cube, frame, obj, {side, 1.4f, 0.0f}, {0.3f, 2.8f, 0.5f});
    MakeObstaclePart("Gate Lintel", PrimitiveType::Cube, frame, obj, {0.0f, 2.85f, 0.0f}, {4.3f, 0.3f, 0.5f});
    engine::GameObject* bottom = MakeObstacleNode("Gate Bottom", obj, {0.0f, height * 0.5f, 0.0f});
    // The gate is 1 high and centred on its marker, so it rests on the floor when down. Raised,
    // its top is at 2.6, just under the lintel's lower face at 2.7.
    engine::GameObject* top = MakeObstacleNode("Gate Top", obj, {0.0f, height * 0.5f + lift, 0.0f});

    // The gate carries the solid collider; the stop volume below it reaches under its edge and
    // a little to either side, so a ball nearing the closing gate halts it first.
    engine::GameObject* door = MakeObstacleNode("Gate", obj, top->transform()->localPosition());
    door->AddComponent<engine::BoxCollider>()->SetSize({width, height, thickness});
    MakeObstaclePart("Gate Panel", PrimitiveType::Cube, ObstacleCourseColor(context.courseNumber), door, {}, {width, height, thickness});
    // A child of the gate, so it travels along. It spans 0.4 to 1.2 below the gate's centre,
    // overlapping the lower edge at 0.5 by 0.1 and reaching 0.7 beneath it.
    engine::GameObject* stop = MakeObstacleTrigger("Gate Emergency Stop", door, {0.0f, -height * 0.5f - 0.3f, 0.0f}, {width, 0.8f, 1.0f});
    stop->AddComponent<GateEmergencyStopScript>();

    auto* script = obj->AddComponent<GateObstacleScript>();
    script->gate = door;
    script->topTransform = top;
    script->bottomTransform = bottom;
    ReadObstacleParameter(parameters, "moveDown", script->moveDown);
    ReadObstacleParameter(parameters, "moveSpeed", script->moveSpeed);
    ReadObstacleParameter(parameters, "waitToMoveTime", script->waitToMoveTime);
    return script;
}

}  // namespace game
