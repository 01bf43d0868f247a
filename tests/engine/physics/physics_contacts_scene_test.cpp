// Contact and trigger callbacks: who hears them, when, and when they must stay silent.
#include "tests/engine/physics/PhysicsTestKit.h"

using namespace engine;
using namespace physics_test;

namespace {

// Steps physics at the fixed rate and leaves the scene to each test. The floors are boxes 1 high
// centred at y = -0.5, so their top is at y = 0.
class Contacts : public testing_support::EngineTest {
protected:
    void StepPhysics(int n = 1) {
        for (int i = 0; i < n; ++i) Step(kStep);
    }
    /// A ball resting on a box floor, its recorder attached.
    GameObject* RestingBall(Vector3 at = {0, kBallRadius, 0}) {
        // The floor must be made by the caller. The default height equals the radius, so the
        // lowest point of the ball touches y = 0 and contact starts without a fall.
        GameObject* ball = MakeBall(at);
        ball->AddComponent<Recorder>();
        return ball;
    }
};

TEST_F(Contacts, NormalsPointTowardTheHearerWhicheverColliderCameFirst) {
    // The tracker orders each pair; the pair made the other way round has its normal flipped.
    for (bool floorFirst : {true, false}) {
        SCOPED_TRACE(floorFirst ? "floor made first" : "ball made first");
        GameObject* floor = nullptr;
        GameObject* ball = nullptr;
        if (floorFirst) floor = MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10}, 11);
        ball = MakeBall({0, 1, 0});
        if (!floorFirst) floor = MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10}, 11);
        // Recorders go on after both objects exist, so only the creation order of the colliders
        // differs between the two passes.
        auto* floorLog = floor->AddComponent<Recorder>();
        auto* ballLog = ball->AddComponent<Recorder>();
        StepPhysics(60);
        // These must be ASSERTs: calling front() on an empty log would be undefined.
        ASSERT_GE(ballLog->Count("CollisionEnter"), 1);
        ASSERT_GE(floorLog->Count("CollisionEnter"), 1);
        EXPECT_NEAR(ballLog->log.front().normal.y, 1.0f, 1e-3f);
        EXPECT_NEAR(floorLog->log.front().normal.y, -1.0f, 1e-3f);
        GameObject::Destroy(ball);
        GameObject::Destroy(floor);
        StepPhysics(2);
    }
}

TEST_F(Contacts, CollisionReachesBothObjectsWithTagLayerAndNormals) {
    GameObject* floor = MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10}, 11);
    floor->SetTag("Track");
    auto* floorLog = floor->AddComponent<Recorder>();
    GameObject* ball = MakeBall({0, 1, 0});
    auto* ballLog = ball->AddComponent<Recorder>();
    StepPhysics(60);
    ASSERT_EQ(ballLog->Count("CollisionEnter"), 1);
    EXPECT_EQ(floorLog->Count("CollisionEnter"), 1);
    EXPECT_GT(ballLog->Count("CollisionStay"), 10);
    // This reference holds only until the next callback is logged, so it is read in full before
    // the ball is lifted.
    const auto& enter = ballLog->log.front();
    EXPECT_EQ(enter.other, "Floor");
    EXPECT_EQ(enter.tag, "Track");
    EXPECT_EQ(enter.layer, 11);
    EXPECT_GE(enter.contacts, 1);
    EXPECT_NEAR(enter.normal.y, 1.0f, 1e-3f) << "points from the floor toward the ball";
    // Other minus own: 0 - (-v) = +v for the ball, and -v - 0 = -v for the floor. A drop of 0.83 m
    // at 9.81 m/s2 gives about 4 m/s, so 2 is a loose bound.
    EXPECT_GT(enter.relativeVelocity.y, 2.0f) << "the still floor minus the falling ball";
    EXPECT_LT(floorLog->log.front().relativeVelocity.y, -2.0f);
    EXPECT_EQ(floorLog->log.front().tag, "Ball");
    EXPECT_EQ(floorLog->log.front().layer, 8);
    EXPECT_NEAR(floorLog->log.front().normal.y, -1.0f, 1e-3f);
    // Lifted clear: one exit on each side.
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    // Without gravity or leftover speed the ball stays at y = 3 and cannot touch the floor again
    // during the steps below.
    ball->GetComponent<Rigidbody>()->SetVelocity(Vector3::zero());
    ball->transform()->SetPosition({0, 3, 0});
    StepPhysics(3);
    EXPECT_EQ(ballLog->Count("CollisionExit"), 1);
    EXPECT_EQ(floorLog->Count("CollisionExit"), 1);
}

TEST_F(Contacts, ColliderBelowABodyAlsoTellsTheBodysObject) {
    MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* root = GameObject::Create("Link");
    root->transform()->SetPosition({0, 1, 0});
    auto* rootLog = root->AddComponent<Recorder>();
    // The body exists before the child does, so the collider added later has to find it by looking
    // up the hierarchy.
    root->AddComponent<Rigidbody>();
    GameObject* part = GameObject::Create("Part", root);
    part->transform()->SetLocalPosition({0.3f, 0, 0});
    part->AddComponent<BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
    auto* partLog = part->AddComponent<Recorder>();
    EXPECT_EQ(part->GetComponent<BoxCollider>()->attachedRigidbody(), root->GetComponent<Rigidbody>());
    StepPhysics(60);
    EXPECT_EQ(partLog->Count("CollisionEnter"), 1);
    EXPECT_EQ(rootLog->Count("CollisionEnter"), 1);
    EXPECT_NEAR(part->transform()->position().y, 0.2f, 0.02f) << "the child shape rests on the floor";
}

// A trigger part of a moving body (the worm's mouth) follows it and tells the body's object.
TEST_F(Contacts, TriggerBelowABodyFollowsItAndTellsTheBodysObject) {
    GameObject* worm = GameObject::Create("Worm");
    auto* krb = worm->AddComponent<Rigidbody>();
    krb->SetIsKinematic(true);
    auto* wormLog = worm->AddComponent<Recorder>();
    GameObject* mouth = MakeBox("Mouth", {0, 0, 0}, {1, 1, 1}, 0, true);
    // The collider was made on its own and joins the body only through this change of parent,
    // which the next check confirms.
    mouth->transform()->SetParent(worm->transform(), true);
    EXPECT_EQ(mouth->GetComponent<BoxCollider>()->attachedRigidbody(), krb);
    GameObject* rock = MakeBox("Rock", {4, 0, 0}, {1, 1, 1});
    StepPhysics(2);
    EXPECT_TRUE(wormLog->log.empty());
    // The target is reached during the next step. The rock spans x 3.5 to 4.5, so the mouth goes
    // from well clear to fully overlapping in one step.
    krb->MovePosition({4, 0, 0});
    StepPhysics(1);
    ASSERT_EQ(wormLog->Count("TriggerEnter"), 1) << "a kinematic trigger reports static shapes";
    EXPECT_EQ(wormLog->log.front().other, "Rock");
    (void)rock;
}

TEST_F(Contacts, CapsuleRestsOnItsCap) {
    MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* egg = GameObject::Create("Egg");
    egg->transform()->SetPosition({0, 2, 0});
    auto* cap = egg->AddComponent<CapsuleCollider>();
    cap->SetRadius(0.25f);
    // The height includes both caps, so half of it, 0.75, is where the centre comes to rest; the
    // radius does not add to that.
    cap->SetHeight(1.5f);
    auto* rb = egg->AddComponent<Rigidbody>();
    // Keeps the capsule upright; tipped over, its centre would lie at 0.25 instead.
    rb->SetConstraints(RB_FREEZE_ROTATION);
    auto* log = egg->AddComponent<Recorder>();
    StepPhysics(100);
    EXPECT_NEAR(egg->transform()->position().y, 0.75f, 0.01f);
    EXPECT_EQ(log->Count("CollisionEnter"), 1);
}

TEST_F(Contacts, LayerMatrixRejectsLayersOutOfRange) {
    Physics::IgnoreLayerCollision(8, 32);
    Physics::IgnoreLayerCollision(-1, 3);
    EXPECT_EQ(log().Count(LogType::Error, "layer out of range"), 2);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 32));
    // Pairs 0 with 31, 1 with 30 and so on, so each layer is looked at, and a rejected call that
    // wrote into one of these pairs would show.
    for (int a = 0; a < 32; ++a) EXPECT_FALSE(Physics::GetIgnoreLayerCollision(a, 31 - a));
}

TEST_F(Contacts, TriggerEnterAndExitFireOnceEach) {
    MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 4});
    GameObject* zone = MakeBox("Zone", {0, 0.5f, 0}, {1, 1, 2}, 0, true);
    zone->SetTag("NearHole");
    auto* zoneLog = zone->AddComponent<Recorder>();
    GameObject* ball = RestingBall({-3, kBallRadius, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    // Rolling at 3 m/s on a 0.17 radius takes about 17.6 rad/s, so this limit leaves ample room
    // for it.
    rb->SetMaxAngularVelocity(70);
    rb->SetVelocity({3, 0, 0});
    // Three seconds. The zone spans x -0.5 to 0.5, and the ball has to cross it and leave on the
    // far side to earn its exit.
    StepPhysics(150);
    auto* ballLog = ball->GetComponent<Recorder>();
    EXPECT_EQ(ballLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(ballLog->Count("TriggerExit"), 1);
    EXPECT_GT(ballLog->Count("TriggerStay"), 0);
    EXPECT_EQ(zoneLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(zoneLog->Count("TriggerExit"), 1);
    for (auto& e : ballLog->log) {
        if (e.kind == "TriggerEnter") {
            EXPECT_EQ(e.tag, "NearHole");
        }
    }
    EXPECT_GT(ball->transform()->position().x, 1.0f) << "a trigger does not stop the ball";
}

// Switching off never raises an exit; switching on inside gives a fresh enter.
TEST_F(Contacts, SwitchingOffRaisesNoExit) {
    MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* cup = MakeBox("Cup", {0, 0.2f, 0}, {1, 1, 1}, 0, true);
    auto* cupCollider = cup->GetComponent<BoxCollider>();
    GameObject* ball = RestingBall();
    auto* log = ball->GetComponent<Recorder>();
    StepPhysics(10);
    ASSERT_EQ(log->Count("TriggerEnter"), 1);
    ASSERT_EQ(log->Count("CollisionEnter"), 1);

    cupCollider->SetEnabled(false);
    StepPhysics(5);
    EXPECT_EQ(log->Count("TriggerExit"), 0);
    cupCollider->SetEnabled(true);
    StepPhysics(1);
    // The first enter plus this one. The count keeps adding up through the test: 3 after the
    // ball's collider returns, 4 after its object does.
    EXPECT_EQ(log->Count("TriggerEnter"), 2) << "fresh enter after switching on inside";

    ball->GetComponent<SphereCollider>()->SetEnabled(false);
    // With its collider off nothing holds the ball up, so it is frozen to stay at the same spot on
    // the floor and in the cup.
    ball->GetComponent<Rigidbody>()->SetConstraints(RB_FREEZE_ALL);
    StepPhysics(5);
    EXPECT_EQ(log->Count("CollisionExit"), 0);
    EXPECT_EQ(log->Count("TriggerExit"), 0);

    ball->GetComponent<SphereCollider>()->SetEnabled(true);
    StepPhysics(2);
    EXPECT_EQ(log->Count("CollisionEnter"), 2);
    ball->SetActive(false);
    StepPhysics(3);
    ball->SetActive(true);
    StepPhysics(1);
    EXPECT_EQ(log->Count("CollisionExit"), 0);
    EXPECT_EQ(log->Count("TriggerExit"), 0);
    EXPECT_EQ(log->Count("TriggerEnter"), 4) << "fresh enters after the collider and the object came back";
}

// Volumes that move or grow over a still, frozen or sleeping ball still report it.
TEST_F(Contacts, TriggersSeeRestingAndSleepingBalls) {
    MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* ball = RestingBall();
    auto* rb = ball->GetComponent<Rigidbody>();
    StepPhysics(20);
    rb->Sleep();
    StepPhysics(2);
    ASSERT_TRUE(rb->IsSleeping());
    auto* log = ball->GetComponent<Recorder>();

    GameObject* thwomp = MakeBox("Thwomp", {3, 0.5f, 0}, {1, 1, 1}, 0, true);
    StepPhysics(2);
    EXPECT_EQ(log->Count("TriggerEnter"), 0);
    // Moving the transform of a shape that has no body must refresh its overlaps, even though the
    // ball sleeps.
    thwomp->transform()->SetPosition({0, 0.5f, 0});
    StepPhysics(1);
    EXPECT_EQ(log->Count("TriggerEnter"), 1);
    EXPECT_TRUE(rb->IsSleeping()) << "a trigger does not wake the ball";
    thwomp->transform()->SetPosition({3, 0.5f, 0});
    StepPhysics(1);
    EXPECT_EQ(log->Count("TriggerExit"), 1);

    rb->WakeUp();
    rb->SetConstraints(RB_FREEZE_ALL);
    GameObject* wind = MakeBox("Wind", {0, 0.5f, 1.5f}, {1, 1, 1}, 0, true);
    StepPhysics(1);
    EXPECT_EQ(log->Count("TriggerEnter"), 1);
    // The depth grows from 1 to 4 about z = 1.5, so the near face moves from 1.0 to -0.5 and
    // passes the ball.
    wind->transform()->SetLocalScale({1, 1, 4});  // grows along z over the ball
    StepPhysics(1);
    EXPECT_EQ(log->Count("TriggerEnter"), 2);
}

TEST_F(Contacts, StaticTriggerIgnoresStaticShapes) {
    // Neither object has a body. Compare the kinematic mouth above, which does report a static
    // shape.
    auto* log = MakeBox("Zone", {0, 0, 0}, {2, 2, 2}, 0, true)->AddComponent<Recorder>();
    MakeBox("Wall", {0, 0, 0}, {1, 1, 1});
    StepPhysics(3);
    EXPECT_TRUE(log->log.empty());
}

TEST_F(Contacts, IgnoredLayerPairPassesThroughAndCollidesAfterRestore) {
    // Layer 11 keeps the floor solid while layers 8 and 9 ignore each other.
    MakeBox("Floor", {0, -0.5f, 0}, {30, 1, 4}, 11);
    GameObject* wall = MakeBox("Wall", {2, 0.5f, 0}, {0.2f, 1, 4}, 9);
    auto* wallLog = wall->AddComponent<Recorder>();
    Physics::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped: the setting belongs to the pair, whichever is named first.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    GameObject* ball = RestingBall({0, kBallRadius, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetMaxAngularVelocity(70);
    rb->SetVelocity({4, 0, 0});
    StepPhysics(100);
    EXPECT_GT(ball->transform()->position().x, 3.0f) << "passed through the ignored wall";
    EXPECT_TRUE(wallLog->log.empty());

    // The matrix is global: it outlasts a scene load.
    world().AddScene("Other", [](Scene&) {});
    engine().scenes().LoadSceneNow("Other");
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));

    Physics::IgnoreLayerCollision(8, 9, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    // The new scene needs its own floor, wall and ball; the pointers from before the load are not
    // used again.
    MakeBox("Floor", {0, -0.5f, 0}, {30, 1, 4}, 11);
    GameObject* wall2 = MakeBox("Wall", {2, 0.5f, 0}, {0.2f, 1, 4}, 9);
    auto* wall2Log = wall2->AddComponent<Recorder>();
    GameObject* ball2 = RestingBall({0, kBallRadius, 0});
    ball2->GetComponent<Rigidbody>()->SetVelocity({4, 0, 0});
    StepPhysics(50);
    // The wall's near face is at x = 1.9, so the centre of the ball can get to about 1.73.
    EXPECT_LT(ball2->transform()->position().x, 2.0f);
    EXPECT_EQ(wall2Log->Count("CollisionEnter"), 1);
}

// A callback that removes, adds and switches things must be safe and take effect at once.
class Breaker : public Component {
public:
    int enters = 0;
    void OnCollisionEnter(const Collision& c) override {
        ++enters;
        // The contact's object is gone after this line, so nothing below may touch it.
        Object::DestroyImmediate(c.gameObject);  // the shard breaks
        // Only the first hit makes a piece. Without the check each piece would make another and
        // the count would keep growing.
        if (enters == 1) MakeBall({0, 1, 0})->SetName("Piece");
    }
};

class EnterCounter : public Component {
public:
    // Points to a counter owned by the test, since this component is destroyed with its object
    // before the count is read. It must be set before the first contact, because the callback does
    // not check for null.
    int* count = nullptr;
    void OnCollisionEnter(const Collision&) override { ++*count; }
};

TEST_F(Contacts, AddingAndRemovingInsideACallbackIsSafe) {
    GameObject* floor = MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    auto* breaker = floor->AddComponent<Breaker>();
    GameObject* shard = MakeBall({0, 0.5f, 0});
    int shardEnters = 0;
    shard->AddComponent<EnterCounter>()->count = &shardEnters;
    Ref<GameObject> shardRef(shard);
    StepPhysics(60);
    EXPECT_FALSE(shardRef);
    EXPECT_EQ(breaker->enters, 2) << "the shard, then the piece it made";
    EXPECT_EQ(shardEnters, 0) << "removed before its own side heard of it";
    // A sphere of radius 3 would also find a leftover ball shape, so a size of 1 shows that the
    // removals reached the collision world.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 3).size(), 1u) << "only the floor is left";
}

}  // namespace
