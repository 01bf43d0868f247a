/*
 * Tests the small parts that obstacles are built from: a volume that nudges slow balls, a detector
 * with a callback, a volume that carries the ball to a recovery point, and an object that breaks
 * into pieces. The scenes are made by hand without a course, and frames are stepped before results
 * are read because contacts and pushes take effect through physics.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/courses/obstacles/DestructibleObjectScript.h"
#include "game/courses/obstacles/ObstaclePlayerDetection.h"
#include "game/courses/obstacles/ObstacleUnstuckScript.h"
#include "game/courses/obstacles/ReturnToCourseScript.h"
#include "tests/support/EngineTest.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

class ObstacleHelpers : public testing_support::EngineTest {
protected:
    engine::Rigidbody* Ball(Vector3 at, Vector3 velocity) {
        GameObject* ball = GameObject::Create("Ball");
        ball->SetTag("Ball");
        ball->transform()->SetPosition(at);
        ball->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
        auto* body = ball->AddComponent<engine::Rigidbody>();
        // Without gravity the ball stays in its volume, and a change of velocity comes from the
        // script under test.
        body->SetUseGravity(false);
        body->SetVelocity(velocity);
        return body;
    }
    GameObject* Volume(const std::string& name, Vector3 size) {
        GameObject* v = GameObject::Create(name);
        auto* box = v->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        // As a trigger the box reports the ball without blocking it.
        box->SetIsTrigger(true);
        return v;
    }
};

}  // namespace

TEST_F(ObstacleHelpers, UnstuckVolumePushesOnlySlowBallsAlongItsRight) {
    Volume("Unstuck", {10, 10, 10})->AddComponent<ObstacleUnstuckScript>();
    engine::Rigidbody* slow = Ball({0, 0, 0}, {0, 0, 0});
    // Travels along z, so a push along the unrotated volume's right would show in x, which starts
    // at 0. One unit apart, the two balls of radius 0.1 do not touch.
    engine::Rigidbody* fast = Ball({0, 0, 1}, {0, 0, 12});
    StepFrames(10);
    EXPECT_GT(slow->velocity().x, 0.01f);
    EXPECT_NEAR(fast->velocity().x, 0.0f, 1e-4);
}

TEST_F(ObstacleHelpers, DetectionReportsTheBallAndReturnVolumeMovesIt) {
    GameObject* zone = Volume("Detect", {2, 2, 2});
    auto* detect = zone->AddComponent<ObstaclePlayerDetection>();
    std::vector<bool> calls;
    detect->SetCallback([&](bool d) { calls.push_back(d); });
    GameObject* recovery = GameObject::Create("Recovery");
    recovery->transform()->SetPosition({50, 1, 0});
    GameObject* back = Volume("Return", {2, 2, 2});
    back->transform()->SetPosition({20, 0, 0});
    back->AddComponent<ReturnToCourseScript>()->recoveryPoint = recovery;
    engine::Rigidbody* ball = Ball({0, 0, 0}, {0, 0, 0});
    StepFrames(3);
    EXPECT_TRUE(detect->IsPlayerDetected());
    // Three frames inside give a single true: the callback runs on a change, not once a frame.
    ASSERT_EQ(calls, (std::vector<bool>{true}));
    // The detector spans x from -1 to 1 and the return volume from 19 to 21, so this one jump
    // leaves the first and enters the second.
    ball->transform()->SetPosition({20, 0, 0});
    StepFrames(3);
    EXPECT_FALSE(detect->IsPlayerDetected());
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
    EXPECT_NEAR(ball->transform()->position().x, 50.0f, 0.5f);
    zone->SetActive(false);
    EXPECT_FALSE(detect->IsPlayerDetected());
}

TEST_F(ObstacleHelpers, BlowUpBreaksOnceAndRemovesThePiecesLater) {
    GameObject* obj = GameObject::Create("Pot");
    auto* d = obj->AddComponent<DestructibleObjectScript>();
    d->cldr = obj->AddComponent<engine::BoxCollider>();
    // Held through a Ref so that the last check can see the object destroyed; a raw pointer could
    // not tell.
    engine::Ref<GameObject> pieces = GameObject::Create("Pieces", obj);
    pieces->SetActive(false);
    GameObject* shard = GameObject::Create("Shard", pieces.get());
    // The pot stays at the origin, so a blast away from it gives the shard a positive x velocity.
    shard->transform()->SetPosition({1, 0, 0});
    shard->AddComponent<engine::SphereCollider>();
    auto* body = shard->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    d->BreakablePieces = {body};
    d->breakableParent = pieces.get();
    d->BlowUpObject();
    EXPECT_TRUE(d->exploded);
    EXPECT_TRUE(pieces->activeSelf());
    EXPECT_FALSE(d->cldr->enabled());
    StepFrames(2);
    const float speed = body->velocity().magnitude();
    EXPECT_GT(body->velocity().x, 0.0f);
    // With gravity off the shard keeps its speed, so a second push from this call would show as a
    // difference.
    d->BlowUpObject();
    StepFrames(2);
    EXPECT_NEAR(body->velocity().magnitude(), speed, 1e-3);
    testing_support::TestWorld& w = world();
    w.StepSeconds(2.6f);
    EXPECT_FALSE(pieces);
}
