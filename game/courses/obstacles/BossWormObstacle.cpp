/*
 * Runs the worm as a stage machine and builds its scene objects. Build() lays out the paths, head,
 * bones and blocker; Start() then creates the links and seeds their pose queues, which must happen
 * before any movement because the queues carry the followers. A ball touch sets HIT through
 * PlayerHitWorm(), the next FixedUpdate() turns that into Leap() and IN_AIR, and landings counted
 * by HitNewNode(), or a time-out, lead to Land(), which re-lays the body for CRAWLING or ends in
 * GONE. Shots, stops, hits and landings all flip the same ball-to-worm layer switch, so it has to
 * stay in step with the stage.
 */
#include "game/courses/obstacles/BossWormObstacle.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/audio/SoundManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/HelperFunctions.h"
#include "game/core/RandomNumber.h"
#include "game/courses/obstacles/ObstacleBall.h"
#include "game/golf/CourseLayers.h"

namespace game {

namespace {

using engine::Quaternion;
using engine::Vector3;
using Status = BallScript::GolfBallStatus;

constexpr const char* ALT_TRACK_TAG = "AltTrack";
// Also the fallback in CreateBodyParts() when the head has no capsule, so link spacing and
// collider size agree by default.
constexpr float LINK_RADIUS = 0.22f;
constexpr float HEAD_MASS = 50.0f;

bool IsTrack(const engine::GameObject* go) { return go && (go->tag() == CourseTags::TRACK || go->tag() == ALT_TRACK_TAG); }

}  // namespace

// --- links ---------------------------------------------------------------------------------

void BossWormBarrierDetectionObstacle::AddRigidbody() {
    // A link may still carry a body from earlier; leaving here keeps it at one body and makes
    // repeated calls harmless.
    if (gameObject()->GetComponent<engine::Rigidbody>()) return;
    auto* body = gameObject()->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetConstraints(engine::RB_FREEZE_POSITION_Z | engine::RB_FREEZE_ROTATION_X);
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
}

// Contacts with anything but track are ignored, so links brushing other objects do not count as
// landings. A follower drops its body at the first touch, which ends its part in the leap; the
// head keeps its own because Build() gives it the body that Leap() launches.
void BossWormBarrierDetectionObstacle::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsTrack(collision.gameObject)) return;
    if (DestroyRigidbodyOnCollision)
        if (auto* body = gameObject()->GetComponent<engine::Rigidbody>()) engine::Object::Destroy(body);
    if (c) c();
}

void BossWormPartObstacle::UpdateMarkerList() { mQueue.push_back({transform()->position(), transform()->rotation()}); }

std::optional<Marker> BossWormPartObstacle::Dequeue() {
    if (mQueue.empty()) return std::nullopt;
    Marker m = mQueue.front();
    mQueue.pop_front();
    return m;
}

std::optional<Marker> BossWormPartObstacle::Peek() const {
    if (mQueue.empty()) return std::nullopt;
    return mQueue.front();
}

void BossWormPartObstacle::ClearMarkers() {
    mQueue.clear();
    UpdateMarkerList();
}

void BossWormPartObstacle::InitializeDetectionCallback(ObstaclePlayerDetection::DetectPlayerCallback ball, BossWormBarrierDetectionObstacle::Callback landing) {
    // Either detector may be missing; its callback is then dropped without effect.
    if (playerDetection) playerDetection->SetCallback(std::move(ball));
    if (barrierDetection) barrierDetection->SetCallback(std::move(landing));
}

void BossWormPartObstacle::AddRigidbody() {
    if (barrierDetection) barrierDetection->AddRigidbody();
}

// --- the worm ------------------------------------------------------------------------------

int BossWormObstacle::PathForHealth(int health, int currentPath, int drawnMiddlePath) {
    switch (health) {
        case 1: return 3;
        case 2: return currentPath == 1 ? 2 : 1;
        case 3: return drawnMiddlePath;
        default: return FINAL_PATH;
    }
}

int BossWormObstacle::NodeCount(int path) const {
    // An index outside the list counts as an empty path, so callers can pass a loaded index
    // without checking it first.
    return path >= 0 && path < static_cast<int>(WormPaths.size()) ? static_cast<int>(WormPaths[static_cast<size_t>(path)].Path.size()) : 0;
}

// Wraps the index both ways: with 8 nodes, 8 gives node 0 and -1 gives node 7. The second modulo
// is needed because % keeps the sign of a negative operand. An empty path or a missing node yields
// the worm's own position, so callers need no null test.
Vector3 BossWormObstacle::Node(int path, int node) const {
    const int n = NodeCount(path);
    if (n == 0) return transform()->position();
    const auto& t = WormPaths[static_cast<size_t>(path)].Path[static_cast<size_t>(((node % n) + n) % n)];
    return t ? t->position() : transform()->position();
}

// Steps back around the loop: with 8 nodes, node 0 leads to 7. On an empty path the result is held
// at 0 instead of -1.
int BossWormObstacle::PrevNode(int node) const { return node > 0 ? node - 1 : std::max(NodeCount(currentPathIdx) - 1, 0); }

// Height is dropped so that links and camera turn about the vertical axis alone. Two points that
// differ in height alone leave no direction to look along, hence the identity result.
Quaternion BossWormObstacle::Facing(Vector3 from, Vector3 to) const {
    Vector3 d = to - from;
    d.y = 0.0f;
    return d.sqrMagnitude() > 0.0f ? Quaternion::LookRotation(d) : Quaternion::identity();
}

void BossWormObstacle::Awake() {
    BaseHealthObstacleScript::Awake();
    // Cleared first so that gathering again cannot list a bone twice; AttachBone() uses up this
    // list as links are made.
    meshBones.clear();
    if (meshParent)
        for (engine::Transform* t : meshParent->GetComponentsInChildren<engine::Transform>(true))
            if (t->gameObject()->tag() != CourseTags::OBSTACLE) meshBones.emplace_back(t->gameObject());
    // LoadObstacleData() tests the same flag, so this step runs once whichever of the two comes
    // first.
    if (!inited) {
        inited = true;
        SceneBall(bs);
    }
}

void BossWormObstacle::OnEnable() {
    BaseHealthObstacleScript::OnEnable();
    // A listener added here needs its match in OnDisable(); otherwise an event could still reach a
    // worm that has been switched off.
    EventManager::StartListening(AllGameEvents::GOLF_BALL_STOP, EventHandler::Of(this, &BossWormObstacle::BallStop));
    EventManager::StartListening(AllGameEvents::GOLF_SHOT, EventHandler::Of(this, &BossWormObstacle::BallShot));
    EventManager::StartListening(AllGameEvents::MAX_SHOT_COUNT, EventHandler::Of(this, &BossWormObstacle::HitMaxShotCount));
}

void BossWormObstacle::OnDisable() {
    BaseHealthObstacleScript::OnDisable();
    EventManager::StopListening(AllGameEvents::GOLF_BALL_STOP, EventHandler::Of(this, &BossWormObstacle::BallStop));
    EventManager::StopListening(AllGameEvents::GOLF_SHOT, EventHandler::Of(this, &BossWormObstacle::BallShot));
    EventManager::StopListening(AllGameEvents::MAX_SHOT_COUNT, EventHandler::Of(this, &BossWormObstacle::HitMaxShotCount));
    // Gone while holding the ball: the ball must still be able to come to rest.
    if (BallScript* ball = SceneBall(bs)) ball->RemoveBallStopPrevention(gameObject());
}

void BossWormObstacle::Start() {
    BaseHealthObstacleScript::Start();
    // A save loaded before this step can already have set GONE. Leaving here means no body is
    // built for a worm that is not to be seen.
    if (currentStage == GONE) {
        if (healthUI) healthUI->ToggleUI(false);
        gameObject()->SetActive(false);
        return;
    }
    CreateBodyParts(currentPathNodeIdx);
    // Nothing takes poses out of the queues while the worm rests. Links that went on recording
    // would lengthen them at each physics step, and the followers would trail further behind once
    // the worm moved.
    if (currentStage == RESTING) ToggleWormTracking(false);
    // The links overlap one another by design; they must not push each other apart.
    engine::Physics::IgnoreLayerCollision(WORM_LAYER, WORM_LAYER, true);
    BallScript* ball = SceneBall(bs);
    // The pair collides only if the ball is already in flight at this point; otherwise BallShot()
    // opens it when the next shot is made.
    engine::Physics::IgnoreLayerCollision(CourseLayers::BALL, WORM_LAYER, !(ball && ball->golfStatusFlag == Status::MID_SHOT));
}

// Takes the next bone off the back of meshBones, so the order of calls decides which link wears
// which bone: the head must come first. Once the bones run out, a link just stays without one.
void BossWormObstacle::AttachBone(engine::GameObject* link) {
    if (meshBones.empty() || !link) return;
    engine::GameObject* bone = meshBones.back().get();
    meshBones.pop_back();
    if (!bone) return;
    bone->transform()->SetParent(link->transform(), false);
    bone->transform()->SetLocalPosition({});
    bone->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
}

// Lays one link at the point and fills its queue by walking back along the path in steps of
// distanceBetweenMarkers. The pose it returns is where the next link belongs. prev is the node
// behind the walk and is passed by reference, so the following link carries on from the right
// segment.
Marker BossWormObstacle::SimulateWormMarkers(Vector3 point, BossWormPartObstacle* link, int& prev) {
    Quaternion rotation = Facing(Node(currentPathIdx, prev), point);
    link->transform()->SetPosition(point);
    link->transform()->SetRotation(rotation);
    link->AddMarker({point, rotation});
    float remaining = (point - Node(currentPathIdx, prev)).magnitude();
    Vector3 step = (point - Node(currentPathIdx, prev)).normalized() * distanceBetweenMarkers;
    Marker last{point, rotation};
    for (int i = 1; i <= numberOfSimulationPoints; ++i) {
        // remaining is the distance left to the node behind. If 0.05 is left and the step is
        // 0.0825, it becomes -0.0325: the walk has passed the node by 0.0325, and that overshoot
        // is laid off along the earlier segment so the spacing holds round the corner. One step
        // crosses one node at most, so segments should be longer than a step.
        remaining -= distanceBetweenMarkers;
        if (remaining < 0.0f) {
            // The walk passed the node behind: carry on along the segment before it.
            const Vector3 a = Node(currentPathIdx, prev);
            prev = PrevNode(prev);
            const Vector3 d = (a - Node(currentPathIdx, prev)).normalized();
            point = a - d * (-remaining);
            step = d * distanceBetweenMarkers;
            remaining = (point - Node(currentPathIdx, prev)).magnitude();
            rotation = Facing(Node(currentPathIdx, prev), point);
        } else {
            point = point - step;
        }
        last = {point, rotation};
        // The last pose is returned, not queued, because the next link starts there and queues it
        // as its own first pose. With 4 points each queue holds 4 poses.
        if (i < numberOfSimulationPoints) link->AddMarker(last);
    }
    return last;
}

// Builds the chain from the head backwards, each link starting at the pose the previous walk
// returned. WormObstacles keeps that order, head first and tail last, and the other methods rely
// on it: index 0 is the head and the last entry is skipped wherever contacts or recording matter.
void BossWormObstacle::CreateBodyParts(int node) {
    if (!mainObject) return;
    rb = mainObject->GetComponent<engine::Rigidbody>();
    auto* head = mainObject->GetComponent<BossWormPartObstacle>();
    AttachBone(mainObject.get());
    WormObstacles.clear();
    WormObstacles.emplace_back(head);
    // The links share these two callbacks, so the worm learns that some link was touched or has
    // landed, but not which one. They capture this, and the links are made as children of the
    // worm's object.
    auto ballHit = [this](bool hit) { PlayerHitWorm(hit); };
    auto landed = [this] { HitNewNode(); };
    head->InitializeDetectionCallback(ballHit, landed);
    auto* capsule = mainObject->GetComponent<engine::CapsuleCollider>();
    // Spreads the gap between two links over the simulation points: a radius of 0.22 gives 0.22 *
    // 1.5 / 4 = 0.0825 per marker, or 0.33 from link to link.
    distanceBetweenMarkers = (capsule ? capsule->radius() : LINK_RADIUS) * LINK_SPACING_IN_RADII / static_cast<float>(numberOfSimulationPoints);

    int prev = PrevNode(node);
    Marker marker = SimulateWormMarkers(Node(currentPathIdx, node), head, prev);
    // Read once, after the head has taken its bone, because AttachBone() shrinks the list during
    // the loop. With 6 bones left, links 1 to 5 are full links and link 6 is the tail, which makes
    // 7 entries with the head. With none left, the first link is already the tail.
    const int n = static_cast<int>(meshBones.size());
    // Without a template the loop does not run and the worm is a head alone.
    for (int link = 1; linkTemplate; ++link) {
        engine::GameObject* go = linkTemplate(gameObject());
        go->transform()->SetPosition(marker.position);
        go->transform()->SetRotation(marker.rotation);
        auto* part = go->GetComponent<BossWormPartObstacle>();
        if (link >= n) {
            // The tail: no contacts of its own.
            WormObstacles.emplace_back(part);
            if (auto* c = go->GetComponent<engine::CapsuleCollider>()) engine::Object::Destroy(c);
            // A disabled part runs no FixedUpdate(), so the tail does not fill a queue that nobody
            // empties.
            part->SetEnabled(false);
            AttachBone(go);
            break;
        }
        WormObstacles.emplace_back(part);
        part->InitializeDetectionCallback(ballHit, landed);
        marker = SimulateWormMarkers(marker.position, part, prev);
        AttachBone(go);
    }
}

// Moves the existing links onto the path at the given node, using the same walk as
// CreateBodyParts(). currentPathIdx has to be set beforehand. It leaves tracking switched on, so a
// caller that wants a resting worm must switch it off afterwards.
void BossWormObstacle::UpdateBodyParts(int node) {
    int prev = PrevNode(node);
    // Emptied without the present pose: that is where the link lay before the re-lay, and a
    // follower sent back there would touch down again and count as a landing of the next leap.
    for (const auto& l : WormObstacles)
        if (l) l->mQueue.clear();
    if (WormObstacles.empty()) return;
    Marker marker = SimulateWormMarkers(Node(currentPathIdx, node), WormObstacles[0].get(), prev);
    // Written as i + 1 < size() because the size is unsigned. The tail is left out: it needs a
    // pose but no queue, and receives the last marker below.
    for (size_t i = 1; i + 1 < WormObstacles.size(); ++i)
        if (WormObstacles[i]) marker = SimulateWormMarkers(marker.position, WormObstacles[i].get(), prev);
    if (WormObstacles.size() > 1 && WormObstacles.back()) {
        WormObstacles.back()->transform()->SetPosition(marker.position);
        WormObstacles.back()->transform()->SetRotation(marker.rotation);
    }
    ToggleWormTracking(true);
}

// Enabling a part is what makes it record a pose at each physics step, so this starts or stops the
// feeding of the queues that WormMovement() empties.
void BossWormObstacle::ToggleWormTracking(bool on) {
    for (size_t i = 0; i < WormObstacles.size(); ++i)
        // The tail records nothing: nothing follows it.
        if (WormObstacles[i] && i + 1 < WormObstacles.size()) WormObstacles[i]->SetEnabled(on);
}

void BossWormObstacle::FixedUpdate() {
    if (IsThisHole()) MovePieces();
}

void BossWormObstacle::MovePieces() {
    // The hit only marks the stage; the leap itself starts here, in the physics step, and not
    // inside the collision callback.
    if (currentStage == HIT) {
        Leap();
    } else if (currentStage == IN_AIR) {
        WormMovement();
        airTime_ += engine::Time::fixedDeltaTime();
        // Counts fixed time since Leap(). If one link misses the track, the landing count is never
        // reached, and this is what ends the leap.
        if (airTime_ > LANDING_TIME_OUT) Land();
    } else if (currentStage == CRAWLING) {
        if (IsTimeCrunchActive()) return;
        WormMovement();
    }
    if (currentHealth > 0) UpdateUIPosition();
}

void BossWormObstacle::Leap() {
    // Drawn on each leap although only a remaining health of 3 uses it, so the number of draws
    // under this key does not depend on health.
    const int drawn = RandomNumber::Instance()->GetRandomInt(RANDOM_KEY, 1, 3);
    // The path has to be chosen first: the camera goal and the launch target below both read node
    // 0 of the new path.
    currentPathIdx = PathForHealth(currentHealth, currentPathIdx, drawn);
    if (BallScript* ball = SceneBall(bs)) {
        // The ball is stopped and barred from coming to rest, which holds it for the length of the
        // leap. Land() lifts the bar, and so does OnDisable() if the worm is switched off before
        // that.
        ball->ZeroOutVelocity();
        ball->AddBallStopPrevention(gameObject());
    }
    BeginCameraTurn();
    const Vector3 target = Node(currentPathIdx, 0);
    if (rb) {
        rb->SetUseGravity(true);
        const Vector3 launch = HelperFunctions::CalculateProjectileMotionForce(target, rb->position(), LEAP_ANGLE);
        // An impulse is divided by the mass, so multiplying by it first makes the change in
        // velocity equal to launch, whatever the head weighs.
        rb->AddForce(launch * rb->mass(), engine::ForceMode::Impulse);
    }
    mainObject->transform()->SetRotation(Facing(mainObject->transform()->position(), target));
    // The links between head and tail get bodies so that their touches on the track are reported.
    // The head has one already, and the tail has no collider to touch with.
    for (size_t i = 1; i + 1 < WormObstacles.size(); ++i)
        if (WormObstacles[i]) WormObstacles[i]->AddRigidbody();
    numberOfNodesHit = 0;
    airTime_ = 0.0f;
    currentStage = IN_AIR;
}

void BossWormObstacle::WormMovement() {
    // The head is steered here only while crawling. In the air physics moves it, and this method
    // just passes the recorded poses down the chain.
    if (currentStage == CRAWLING && mainObject) {
        engine::Transform* head = mainObject->transform();
        const Vector3 node = Node(currentPathIdx, currentPathNodeIdx);
        // The target takes the head's own height, so the head moves level and a height difference
        // cannot keep it from reaching the node.
        const Vector3 flat{node.x, head->position().y, node.z};
        const Vector3 p = Vector3::MoveTowards(head->position(), flat, speed * engine::Time::fixedDeltaTime());
        head->SetPosition(p);
        // The body is moved along with the transform so that physics does not hold a different
        // position for the head.
        if (rb) rb->SetPosition(p);
        if ((p - flat).magnitude() < NODE_REACHED) {
            // Wraps at the end of the loop: with 8 nodes, 7 is followed by 0. The head turns once
            // here, towards the new node, and keeps that heading along the whole segment.
            currentPathNodeIdx = NodeCount(currentPathIdx) > 0 ? (currentPathNodeIdx + 1) % NodeCount(currentPathIdx) : 0;
            head->SetRotation(Facing(p, Node(currentPathIdx, currentPathNodeIdx)));
        }
    }
    for (size_t i = 1; i < WormObstacles.size(); ++i) {
        if (!WormObstacles[i] || !WormObstacles[i - 1]) continue;
        // Each follower takes one pose per step from the link ahead, so the poses queued between
        // them are its delay. When the queue is empty the link stays where it is. The loop
        // includes the tail, which reads a queue but fills none.
        if (std::optional<Marker> m = WormObstacles[i - 1]->Dequeue()) {
            WormObstacles[i]->transform()->SetPosition(m->position);
            WormObstacles[i]->transform()->SetRotation(m->rotation);
        }
    }
}

void BossWormObstacle::BeginCameraTurn() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    cameraStart_ = cam->transform()->rotation();
    // Because Facing() ignores height, the camera turns towards a level view of the landing node.
    cameraGoal_ = Facing(cam->transform()->position(), Node(currentPathIdx, 0));
    if (course) course->SetObstacleMoveCamera(true);
    cameraElapsed_ = 0.0f;
    turningCamera_ = true;
}

void BossWormObstacle::Update() {
    if (!turningCamera_) return;
    engine::Camera* cam = engine::Camera::main();
    // Tested before the division below, so a rotation time of 0 ends the turn at once and never
    // divides by zero. Land() clears the course's flag, which also stops a turn that is still
    // running.
    if (!cam || cameraElapsed_ >= cameraRotationTime || !(course && course->ObstacleMoveCamera())) {
        turningCamera_ = false;
        return;
    }
    // The share is taken before the time is advanced, so the first frame shows the starting
    // rotation. At 0.5 s and frames of 0.125 s the shares are 0, 0.25, 0.5 and 0.75.
    cam->transform()->SetRotation(Quaternion::Slerp(cameraStart_, cameraGoal_, cameraElapsed_ / cameraRotationTime));
    cameraElapsed_ += engine::Time::deltaTime();
}

void BossWormObstacle::PlayerHitWorm(bool hit) {
    BallScript* ball = SceneBall(bs);
    // Several links can report the same touch. The first one sets HIT, so the others are turned
    // away here and one strike costs 1 health.
    if (!hit || !IsThisHole() || currentStage == HIT || currentStage == IN_AIR) return;
    if (!ball || ball->golfStatusFlag != Status::MID_SHOT) return;
    if (auto* sm = SoundManager::Existing()) sm->PlaySoundEffect(SoundEffectID::WORM_HIT, transform()->position());
    engine::Physics::IgnoreLayerCollision(CourseLayers::BALL, WORM_LAYER, true);
    DealDamage(1);
    // Set after DealDamage() so that a GONE written by DeathAnimationOrParticles() during that
    // call is replaced and the last leap still takes place.
    currentStage = HIT;
    ToggleWormTracking(true);
}

void BossWormObstacle::HitNewNode() {
    // The first touch ends the flight of the whole worm: gravity and speed are taken from the head
    // so it stays where it came down while the followers catch up along the recorded arc.
    if (numberOfNodesHit == 0) {
        if (rb) {
            rb->SetUseGravity(false);
            rb->SetVelocity({});
            rb->SetAngularVelocity({});
        }
        if (currentPathIdx == FINAL_PATH) BreakBlocker();
    }
    if (currentStage != IN_AIR) return;
    ++numberOfNodesHit;
    // The tail reports nothing, so one less than the number of links is enough. With 7 entries the
    // sixth landing completes the leap.
    if (numberOfNodesHit < static_cast<int>(WormObstacles.size()) - 1) return;
    Land();
}

void BossWormObstacle::BreakBlocker() {
    // Both the first touch and Land() can get here on the final path; the exploded flag keeps the
    // second call from repeating the blast and its sound.
    if (!holeBlocker || holeBlocker->exploded) return;
    holeBlocker->SetObjectActive(false);
    holeBlocker->BlowUpObject();
    if (auto* sm = SoundManager::Existing()) sm->PlaySoundEffect(SoundEffectID::C3_H9_Hole_Explosion, holeBlocker->transform()->position());
}

void BossWormObstacle::Land() {
    // A leap landed by the time-out may never have touched down by the blocker.
    if (currentPathIdx == FINAL_PATH) BreakBlocker();
    if (course) course->SetObstacleMoveCamera(false);
    if (BallScript* ball = SceneBall(bs)) ball->RemoveBallStopPrevention(gameObject());
    engine::Physics::IgnoreLayerCollision(CourseLayers::BALL, WORM_LAYER, false);
    numberOfNodesHit = 0;
    // Followers normally lose their body on touching down. After a time-out some may still have
    // one, and it would act on links that are now placed by recorded poses.
    for (size_t i = 1; i + 1 < WormObstacles.size(); ++i)
        if (WormObstacles[i])
            if (auto* body = WormObstacles[i]->GetComponent<engine::Rigidbody>()) engine::Object::Destroy(body);
    // The ball hold, the camera flag and the layer switch have been restored above, before the
    // worm is switched off and this path returns.
    if (currentPathIdx == FINAL_PATH) {
        currentStage = GONE;
        gameObject()->SetActive(false);
        return;
    }
    ToggleWormTracking(false);
    currentPathNodeIdx = 0;
    UpdateBodyParts(0);
    if (rb) {
        rb->SetUseGravity(false);
        rb->SetVelocity({});
        rb->SetAngularVelocity({});
    }
    currentStage = CRAWLING;
    // Comes after UpdateBodyParts(), which leaves the head facing along the segment into node 0.
    // The crawl sets off towards node 1, so the heading is replaced.
    mainObject->transform()->SetRotation(Facing(Node(currentPathIdx, 0), Node(currentPathIdx, 1)));
}

void BossWormObstacle::BallShot(const EventPayload&) {
    // During a hit or a leap the pair stays off until Land() restores it, so the moving links
    // cannot strike the held ball.
    if (IsThisHole() && currentStage != HIT && currentStage != IN_AIR) engine::Physics::IgnoreLayerCollision(CourseLayers::BALL, WORM_LAYER, false);
}

void BossWormObstacle::BallStop(const EventPayload&) {
    if (IsThisHole()) engine::Physics::IgnoreLayerCollision(CourseLayers::BALL, WORM_LAYER, true);
}

void BossWormObstacle::HitMaxShotCount(const EventPayload&) {
    if (!IsThisHole()) return;
    if (holeBlocker) holeBlocker->gameObject()->SetActive(false);
    currentStage = GONE;
    // Removed with health left: its bar would otherwise stay on screen, and a switched-off worm
    // no longer hears the hole change that hides it.
    if (healthUI) healthUI->ToggleUI(false);
    gameObject()->SetActive(false);
}

// Packs the state into two records: head position, stage and health, then node and path, with
// health and path stored in the float field. LoadObstacleData() reads them back in this order, so
// both must change together. A worm in the air with 2 health is saved as crawling at node 0 of the
// path it was leaping to.
std::optional<ObstacleAndChildrenSaveLoad> BossWormObstacle::SaveObstacleData() {
    int stage = currentStage;
    int node = currentPathNodeIdx;
    if (currentStage == IN_AIR) {
        // Mid-leap: resumed crawling from the start of the new path, or gone after the last leap.
        stage = currentHealth > 0 ? CRAWLING : GONE;
        node = 0;
    }
    const Vector3 head = mainObject ? mainObject->transform()->position() : transform()->position();
    ObstacleAndChildrenSaveLoad data;
    data.ObstacleData.emplace_back(head, stage, static_cast<float>(currentHealth));
    data.ObstacleData.emplace_back(Vector3{}, node, static_cast<float>(currentPathIdx));
    return data;
}

void BossWormObstacle::LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) {
    if (!obstacleData || obstacleData->ObstacleData.size() < 2) return;
    if (!inited) {
        inited = true;
        SceneBall(bs);
    }
    const ObstacleSaveData& r0 = obstacleData->ObstacleData[0];
    const ObstacleSaveData& r1 = obstacleData->ObstacleData[1];
    currentStage = r0.stateIdx;
    currentHealth = static_cast<int>(r0.timeElapsed);
    // Lasts only until the body is laid, because SimulateWormMarkers() puts the head on the saved
    // node.
    if (mainObject) mainObject->transform()->SetPosition(r0.position());
    currentPathIdx = static_cast<int>(r1.timeElapsed);
    // A saved node of 9 on an 8-node path becomes 7. The empty path is handled separately because
    // std::clamp needs its lower bound not to exceed its upper one.
    currentPathNodeIdx = NodeCount(currentPathIdx) > 0 ? std::clamp(r1.stateIdx, 0, NodeCount(currentPathIdx) - 1) : 0;
    if (currentStage == HIT) {
        engine::Physics::IgnoreLayerCollision(CourseLayers::BALL, WORM_LAYER, true);
    } else if (currentStage == GONE) {
        // A dead worm's blocker is gone for good, collider and all.
        if (holeBlocker) holeBlocker->gameObject()->SetActive(false);
    }
    // Restored after the start step: the body is already built, so lay it again at the saved node.
    if (!WormObstacles.empty()) {
        if (currentStage == GONE) {
            if (healthUI) healthUI->ToggleUI(false);
            gameObject()->SetActive(false);
            return;
        }
        // The load may arrive in mid-leap, and leftover speed or gravity would carry the head off
        // the node it is about to be placed on.
        if (rb) {
            rb->SetUseGravity(false);
            rb->SetVelocity({});
            rb->SetAngularVelocity({});
        }
        ToggleWormTracking(false);
        UpdateBodyParts(currentPathNodeIdx);
        // UpdateBodyParts() has just switched recording on again, and a resting worm must not fill
        // its queues.
        if (currentStage == RESTING) ToggleWormTracking(false);
    }
}

}  // namespace game

namespace game {

namespace {

// With a link radius of 0.22, the underside of a crawling link is 0.08 above the obstacle's
// origin.
constexpr float HEAD_HEIGHT = 0.3f;
constexpr int BONES = 7;

// Reads entry index from a list of [x, y, z] triples and falls back if the list, the entry or its
// length does not fit. The blocker uses this too, so its value must be nested, as in [[0, 0,
// 1.7]]; a bare triple gives the fallback.
Vector3 Offset(const nlohmann::json& parameters, const char* name, size_t index, Vector3 fallback) {
    auto it = parameters.find(name);
    if (it == parameters.end() || !it->is_array() || index >= it->size() || !(*it)[index].is_array() || (*it)[index].size() != 3) return fallback;
    const auto& p = (*it)[index];
    return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
}

void WormLink(engine::GameObject* go, bool head) {
    go->SetLayer(BossWormObstacle::WORM_LAYER);
    auto* capsule = go->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(LINK_RADIUS);
    // Gives 0.55 from end to end, more than the 0.33 between links, so neighbouring capsules
    // overlap and leave no gap for the ball.
    capsule->SetHeight(LINK_RADIUS * 2.5f);
    capsule->SetDirection(2);
    auto* part = go->AddComponent<BossWormPartObstacle>();
    auto* detection = go->AddComponent<ObstaclePlayerDetection>();
    detection->isACollider = true;
    part->playerDetection = detection;
    auto* landing = go->AddComponent<BossWormBarrierDetectionObstacle>();
    landing->DestroyRigidbodyOnCollision = !head;
    part->barrierDetection = landing;
}

/// A look part of the worm: tagged so the bone search passes over it.
engine::GameObject* WormLook(engine::PrimitiveType shape, engine::Color color, engine::GameObject* parent) {
    engine::GameObject* go = engine::CreatePrimitive(shape, color, parent);
    go->SetTag(CourseTags::OBSTACLE);
    return go;
}

}  // namespace

BaseObstacleScript* BossWormObstacle::Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context) {
    engine::GameObject* pathsObj = MakeObstacleNode("Worm Paths", obj);
    engine::GameObject* wormObj = MakeObstacleNode("Boss Worm", obj);
    auto* worm = wormObj->AddComponent<BossWormObstacle>();
    worm->maxHealth = 4;
    ReadObstacleParameter(parameters, "maxHealth", worm->maxHealth);
    ReadObstacleParameter(parameters, "speed", worm->speed);
    ReadObstacleParameter(parameters, "cameraRotationTime", worm->cameraRotationTime);
    worm->HealthOffset = {0, 1.0f, 0};

    // Five loops, in the obstacle's own frame (forward is toward the cup): where it starts, two
    // beside it for the middle leaps, one ahead after the hit that leaves 1 health, and the last
    // beside the blocker.
    float radius = 0.6f;
    int perQuadrant = 2;
    ReadObstacleParameter(parameters, "circleRadius", radius);
    ReadObstacleParameter(parameters, "numberOfNodesPerQuadrant", perQuadrant);
    // At least 4 nodes result even from a zero or negative setting, so node 0 of each path exists
    // when the head is placed on it below.
    const int nodes = std::max(perQuadrant, 1) * 4;
    const Vector3 defaults[PATH_COUNT] = {{0, 0, -0.4f}, {-0.7f, 0, 0.1f}, {0.7f, 0, 0.1f}, {0, 0, 0.4f}, {0.6f, 0, 0.85f}};
    for (int p = 0; p < PATH_COUNT; ++p) {
        const Vector3 centre = Offset(parameters, "paths", static_cast<size_t>(p), defaults[p]);
        WormPath path;
        for (int i = 0; i < nodes; ++i) {
            // Spaces the nodes evenly round the circle: 8 nodes are 45 degrees apart. At radius
            // 0.6, node 0 lies 0.6 along x from the centre and node 2 lies 0.6 along z.
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(nodes);
            engine::GameObject* n = MakeObstacleNode("Worm Node", pathsObj, centre + Vector3{radius * std::cos(a), HEAD_HEIGHT, radius * std::sin(a)});
            path.Path.emplace_back(n->transform());
        }
        worm->WormPaths.push_back(std::move(path));
    }

    engine::GameObject* head = MakeObstacleNode("Worm Head", wormObj);
    head->transform()->SetPosition(worm->WormPaths[0].Path[0]->position());
    WormLink(head, true);
    auto* body = head->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetMass(HEAD_MASS);
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    worm->mainObject = head;

    // The bones: the head's with eyes, then rings in two shades of the course's colour.
    const engine::Color skin = ObstacleCourseColor(context.courseNumber);
    const engine::Color ring(skin.r * 0.7f, skin.g * 0.7f, skin.b * 0.7f, 1);
    engine::GameObject* mesh = MakeObstacleNode("Worm Mesh", wormObj);
    // Counts down so that the head's bone is created last and stands at the back of meshBones,
    // where AttachBone() takes it first.
    for (int i = BONES - 1; i >= 0; --i) {
        engine::GameObject* bone = engine::GameObject::Create(i == 0 ? "Head Bone" : "Bone", mesh);
        // Tapers the body: bone 1 is 0.45 wide and bone 6 is 0.30.
        const float size = i == 0 ? 0.55f : 0.48f - 0.03f * static_cast<float>(i);
        engine::GameObject* look = WormLook(engine::PrimitiveType::Sphere, i % 2 ? ring : skin, bone);
        look->transform()->SetLocalScale({size, size * 0.9f, size});
        if (i == 0)
            for (float side : {-0.28f, 0.28f}) {
                engine::GameObject* eye = WormLook(engine::PrimitiveType::Sphere, engine::Color(0.05f, 0.05f, 0.05f, 1), look);
                eye->transform()->SetLocalPosition({0.42f, 0.2f, side});
                eye->transform()->SetLocalScale({0.2f, 0.2f, 0.2f});
            }
    }
    worm->meshParent = mesh;
    // Links made here have no Rigidbody; Leap() adds one for the flight.
    worm->linkTemplate = [](engine::GameObject* parent) {
        engine::GameObject* go = MakeObstacleNode("Worm Link", parent);
        WormLink(go, false);
        return go;
    };

    // The blocker: a wall across the lane between the worm and the cup. It stands beside the worm
    // (not under it), so it stays when the worm is switched off.
    const Vector3 blockerAt = Offset(parameters, "blocker", 0, {0, 0, 1.7f});
    engine::GameObject* blockerObj = MakeObstacleNode("Hole Blocker", obj, blockerAt);
    auto* blocker = blockerObj->AddComponent<DestructibleObjectScript>();
    const engine::Color stone(0.55f, 0.50f, 0.45f, 1);
    constexpr float WIDTH = 3.8f, HEIGHT = 0.9f, DEPTH = 0.35f;
    blocker->wholeMeshReference = MakeObstaclePart("Blocker Wall", engine::PrimitiveType::Cube, stone, blockerObj, {0, HEIGHT * 0.5f, 0}, {WIDTH, HEIGHT, DEPTH});
    auto* box = blockerObj->AddComponent<engine::BoxCollider>();
    box->SetSize({WIDTH, HEIGHT, DEPTH});
    box->SetCenter({0, HEIGHT * 0.5f, 0});
    blocker->cldr = box;
    engine::GameObject* pieces = MakeObstacleNode("Blocker Pieces", blockerObj);
    for (int i = 0; i < 8; ++i) {
        // Fills the wall with 4 columns and 2 rows. The columns are centred at x = -1.425, -0.475,
        // 0.475 and 1.425, and a piece is 0.912 wide in a cell of 0.95, so neighbours start out
        // without touching.
        engine::GameObject* piece = MakeObstaclePart("Blocker Piece", engine::PrimitiveType::Cube, stone, pieces,
                                                     {-WIDTH * 0.375f + WIDTH * 0.25f * static_cast<float>(i % 4), HEIGHT * 0.25f + HEIGHT * 0.5f * static_cast<float>(i / 4), 0},
                                                     {WIDTH * 0.24f, HEIGHT * 0.48f, DEPTH * 0.95f});
        piece->AddComponent<engine::BoxCollider>();
        blocker->BreakablePieces.emplace_back(piece->AddComponent<engine::Rigidbody>());
    }
    // While inactive the pieces neither fall nor collide, and the single box stands for the whole
    // wall.
    pieces->SetActive(false);
    blocker->breakableParent = pieces;
    // Blown outward from the worm's side of the wall.
    blocker->explosionCollisionPoint = MakeObstacleNode("Blocker Blast Point", blockerObj, {0, 0.2f, -0.6f});
    worm->holeBlocker = blocker;
    worm->targetForHealthAnchor = head;
    return worm;
}

}  // namespace game
