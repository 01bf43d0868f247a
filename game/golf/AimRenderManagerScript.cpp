/*
 * Shows and hides two lines in response to golf events, and separately keeps a projected decal
 * above the floor. The line script sits two levels below the ball: one renderer is on its own
 * object, the other on its parent, and the ball is the grandparent. A shot event disables both
 * lines, while a stop event passes through a combat check before they are placed and enabled.
 */
#include "game/golf/AimRenderManagerScript.h"

#include "engine/physics/Physics.h"
#include "game/core/AllGameEvents.h"
#include "game/golf/BallScript.h"

namespace game {

namespace {
// Null when either level is missing, so callers must check the result.
engine::GameObject* Grandparent(const engine::Component* c) {
    engine::GameObject* p = c->gameObject()->parent();
    return p ? p->parent() : nullptr;
}
}  // namespace

void AimRenderManagerScript::Start() {
    lr = GetComponent<engine::LineRenderer>();
    if (auto* p = gameObject()->parent()) overLR = p->GetComponent<engine::LineRenderer>();
}

void AimRenderManagerScript::OnEnable() {
    EventManager::StartListening(AllGameEvents::GOLF_SHOT, EventHandler::Of(this, &AimRenderManagerScript::DiasbleRenderer));
    EventManager::StartListening(AllGameEvents::GOLF_BALL_STOP, EventHandler::Of(this, &AimRenderManagerScript::DebugEnable));
}

void AimRenderManagerScript::OnDisable() {
    EventManager::StopListening(AllGameEvents::GOLF_SHOT, EventHandler::Of(this, &AimRenderManagerScript::DiasbleRenderer));
    EventManager::StopListening(AllGameEvents::GOLF_BALL_STOP, EventHandler::Of(this, &AimRenderManagerScript::DebugEnable));
}

void AimRenderManagerScript::DiasbleRenderer(const EventPayload&) {
    if (lr) lr->SetEnabled(false);
    if (overLR) overLR->SetEnabled(false);
}

void AimRenderManagerScript::DebugEnable(const EventPayload& p) {
    engine::GameObject* holder = Grandparent(this);
    BallScript* ball = holder ? holder->GetComponent<BallScript>() : nullptr;
    if (ball && !ball->combatEnabled) EnableRenderer(p);
}

// Collapses both lines to a point at the ball, or at this object if there is no grandparent, so no
// stale line from the last shot shows. Without lr, the parent's line is left alone too.
void AimRenderManagerScript::EnableRenderer(const EventPayload&) {
    if (!lr) return;
    engine::GameObject* holder = Grandparent(this);
    const engine::Vector3 at = holder ? holder->transform()->position() : transform()->position();
    for (auto* line : {lr.get(), overLR.get()}) {
        if (!line) continue;
        if (line->positionCount() < 2) line->SetPositionCount(2);
        line->SetPosition(0, at);
        line->SetPosition(1, at);
        line->SetEnabled(true);
    }
}

// Probes from above the ball at the decal's own x and z, so a floor somewhat higher than the ball
// is still found. With the ball at y 1, the ray runs from 3.25 down to -6.75; a hit at 0.8 puts
// the decal at 2.3, and a miss uses the ball's height and gives 2.5.
void ProjectorHeightCorrection::FixedUpdate() {
    engine::GameObject* ball = Grandparent(this);
    if (!ball) return;
    const float ballY = ball->transform()->position().y;
    const engine::Vector3 p = transform()->position();
    const engine::Vector3 probe{p.x, ballY + PROBE_HEIGHT, p.z};
    engine::RaycastHit hit;
    const bool found = engine::Physics::Raycast(probe, engine::Vector3::down(), hit, PROBE_LENGTH, layerMask);
    transform()->SetPosition({p.x, (found ? hit.point.y : ballY) + HOVER, p.z});
}

}  // namespace game
