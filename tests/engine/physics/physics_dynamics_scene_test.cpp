// Integration, force modes, damping, constraints, rolling on meshes, tunnelling and determinism.
#include <cmath>

#include "tests/engine/physics/PhysicsTestKit.h"

using namespace engine;
using namespace physics_test;

namespace {

// Runs fixed steps of 0.02 s; tests set gravity, limits or time scale for themselves.
class Dynamics : public testing_support::EngineTest {
protected:
    void StepPhysics(int n = 1) {
        for (int i = 0; i < n; ++i) Step(kStep);
    }
};

struct ForceCase {
    ForceMode mode;
    Vector3 input;
    Vector3 expected;  // velocity after one step, mass 2
};

TEST_F(Dynamics, ForceModesGiveTheVelocitiesPhysicsSays) {
    // With mass 2 and a 0.02 s step: a force of 10 gives 10 / 2 * 0.02 = 0.1, an acceleration of 4
    // gives 0.08, an impulse of 10 gives 10 / 2 = 5, and a velocity change is taken as it is.
    const ForceCase cases[] = {
        {ForceMode::Force, {10, 0, 0}, {10.0f / 2 * kStep, 0, 0}},
        {ForceMode::Acceleration, {4, 0, 0}, {4 * kStep, 0, 0}},
        {ForceMode::Impulse, {10, 0, 0}, {5, 0, 0}},
        {ForceMode::VelocityChange, {3, 0, -1}, {3, 0, -1}},
    };
    Physics::SetGravity(Vector3::zero());
    for (const ForceCase& c : cases) {
        GameObject* go = MakeBall({0, 10, 0});
        auto* rb = go->GetComponent<Rigidbody>();
        rb->SetMass(2);
        rb->AddForce(c.input, c.mode);
        EXPECT_EQ(rb->velocity(), Vector3::zero()) << "takes effect at the next step";
        StepPhysics();
        Vector3 v = rb->velocity();
        EXPECT_NEAR(v.x, c.expected.x, 1e-5f) << static_cast<int>(c.mode);
        EXPECT_NEAR(v.z, c.expected.z, 1e-5f) << static_cast<int>(c.mode);
        // A second step with no new force shows that the first was used up; a force that lingered
        // would double the speed.
        StepPhysics();
        EXPECT_NEAR(rb->velocity().x, c.expected.x, 1e-5f) << "applies to one step only";
        Object::DestroyImmediate(go);
    }
}

TEST_F(Dynamics, TorqueModesUseTheSphereInertia) {
    Physics::SetGravity(Vector3::zero());
    auto* rb = MakeBall({0, 5, 0}, 0.5f)->GetComponent<Rigidbody>();
    rb->SetMass(2);
    rb->SetAngularDrag(0);
    const float inertia = 0.4f * 2 * 0.25f;  // 2/5 m r^2
    rb->AddTorque({0, 1, 0}, ForceMode::Impulse);
    StepPhysics();
    // The inertia is 0.4 * 2 * 0.25 = 0.2, so an impulse of 1 gives 5 rad/s. The acceleration
    // below skips the inertia and adds 2 * 0.02 = 0.04.
    EXPECT_NEAR(rb->angularVelocity().y, 1 / inertia, 1e-4f);
    rb->AddTorque({0, 2, 0}, ForceMode::Acceleration);
    StepPhysics();
    EXPECT_NEAR(rb->angularVelocity().y, 1 / inertia + 2 * kStep, 1e-4f);
}

// The jump-putt preview integrates v <- (v + (F/m + g) h)(1 - h drag), x <- x + v h; the body
// must follow the very same path.
TEST_F(Dynamics, FreeFlightMatchesThePreviewIntegrator) {
    GameObject* go = MakeBall({0, 20, 0});
    auto* rb = go->GetComponent<Rigidbody>();
    rb->SetMass(0.5f);
    rb->SetDrag(0.8f);
    rb->SetVelocity({3, 6, -2});
    const Vector3 force{1.5f, 0, 0.5f};
    Vector3 v{3, 6, -2}, x{0, 20, 0};
    const Vector3 g = Physics::gravity();
    for (int i = 0; i < 60; ++i) {
        // A force lasts one step, so it is added again before each one.
        rb->AddForce(force, ForceMode::Force);
        StepPhysics();
        // Damping comes after force and gravity, and the position then uses the new speed. First
        // step along x: (3 + 1.5 / 0.5 * 0.02) * (1 - 0.016) = 3.06 * 0.984 = 3.011. Another order
        // would drift from the body's path.
        v = (v + (force / 0.5f + g) * kStep) * (1 - kStep * 0.8f);
        x = x + v * kStep;
        ASSERT_NEAR(rb->velocity().x, v.x, 1e-4f) << "step " << i;
        ASSERT_NEAR(rb->velocity().y, v.y, 1e-4f) << "step " << i;
        ASSERT_NEAR(go->transform()->position().y, x.y, 1e-3f) << "step " << i;
        ASSERT_NEAR(go->transform()->position().z, x.z, 1e-3f) << "step " << i;
    }
}

TEST_F(Dynamics, LimitsAndConstraints) {
    Physics::SetGravity({0, -9.81f, 0});
    // The four balls hang 5 m apart, too far to touch, so each tests its own limit.
    auto* spin = MakeBall({0, 50, 0})->GetComponent<Rigidbody>();
    spin->SetMaxAngularVelocity(70);
    spin->SetAngularVelocity({0, 200, 0});
    auto* flat = MakeBall({5, 50, 0})->GetComponent<Rigidbody>();
    flat->SetConstraints(RB_FREEZE_POSITION_Y);
    flat->SetVelocity({1, 3, 0});
    auto* frozen = MakeBall({10, 50, 0})->GetComponent<Rigidbody>();
    frozen->SetConstraints(RB_FREEZE_ALL);
    frozen->SetVelocity({1, 1, 1});
    auto* floating = MakeBall({15, 50, 0})->GetComponent<Rigidbody>();
    floating->SetUseGravity(false);
    StepPhysics(1);
    EXPECT_NEAR(spin->angularVelocity().magnitude(), 70, 1e-3f);
    // Ten steps in all, 0.2 s: at 1 m/s the flat ball reaches about x = 5.2, while its upward
    // speed of 3 has no effect.
    StepPhysics(9);
    EXPECT_NEAR(flat->position().y, 50, 1e-5f);
    EXPECT_GT(flat->position().x, 5.1f) << "only the frozen axis stops";
    EXPECT_EQ(frozen->position(), Vector3(10, 50, 0));
    EXPECT_EQ(floating->position(), Vector3(15, 50, 0));
    // Clearing only the vertical freeze lets gravity act again.
    flat->SetConstraints(flat->constraints() & ~RB_FREEZE_POSITION_Y);
    StepPhysics(5);
    EXPECT_LT(flat->position().y, 50.0f);
}

TEST_F(Dynamics, DepenetrationSpeedIsCapped) {
    MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 4});
    // Both balls start 0.12 deep in the floor, with the centre at 0.05 instead of 0.17.
    GameObject* capped = MakeBall({-3, kBallRadius - 0.12f, 0});
    GameObject* free = MakeBall({3, kBallRadius - 0.12f, 0});
    capped->GetComponent<Rigidbody>()->SetMaxDepenetrationVelocity(0.5f);
    StepPhysics();
    float cappedRise = capped->transform()->position().y - (kBallRadius - 0.12f);
    float freeRise = free->transform()->position().y - (kBallRadius - 0.12f);
    // At 0.5 m/s one step may lift the ball by 0.01 at most, plus a small tolerance; the free ball
    // must rise more than twice that.
    EXPECT_LE(cappedRise, 0.5f * kStep + 1e-4f);
    EXPECT_GT(freeRise, 2 * 0.5f * kStep) << "without a cap the push is faster";
    EXPECT_LT(free->GetComponent<Rigidbody>()->velocity().y, 0.5f) << "pushing out adds no launch speed";
    StepPhysics(100);
    EXPECT_NEAR(capped->transform()->position().y, kBallRadius, 0.01f) << "out of the floor in the end";
}

// The rule is set on the floor's material only. A drop counts as a bounce when the ball rises
// above y = 1 again after falling from 2.
struct BounceCase {
    float ball, floor;
    PhysicMaterialCombine rule;
    bool bounces;
};

TEST_F(Dynamics, MaterialsCombineFrictionAndBounciness) {
    // When the two rules differ, one outranks the other: these lines show Minimum over Average,
    // Multiply over Minimum and Maximum over Average. The results are (0.2 + 0.6) / 2 = 0.4, the
    // smaller 0.2, the product 0.12 and the larger 0.6.
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, PhysicMaterialCombine::Average, 0.6f, PhysicMaterialCombine::Average), 0.4f);
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, PhysicMaterialCombine::Minimum, 0.6f, PhysicMaterialCombine::Average), 0.2f);
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, PhysicMaterialCombine::Multiply, 0.6f, PhysicMaterialCombine::Minimum), 0.12f);
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, PhysicMaterialCombine::Average, 0.6f, PhysicMaterialCombine::Maximum), 0.6f);
    const BounceCase cases[] = {
        {0.0f, 0.0f, PhysicMaterialCombine::Average, false},
        {0.0f, 0.9f, PhysicMaterialCombine::Maximum, true},
        {0.0f, 0.9f, PhysicMaterialCombine::Minimum, false},
        {0.9f, 0.9f, PhysicMaterialCombine::Average, true},
    };
    for (const BounceCase& c : cases) {
        GameObject* floor = MakeBox("Floor", {0, -0.5f, 0}, {4, 1, 4});
        auto mat = std::make_shared<PhysicMaterial>();
        mat->bounciness = c.floor;
        mat->bounceCombine = c.rule;
        floor->GetComponent<BoxCollider>()->sharedMaterial = mat;
        GameObject* ball = MakeBall({0, 2, 0});
        ball->GetComponent<SphereCollider>()->material().bounciness = c.ball;
        // The lowest value starts above the drop height, so the way down only lowers it; peakAfter
        // begins to grow once the ball is higher than its lowest point.
        float lowest = 10, peakAfter = 0;
        for (int i = 0; i < 60; ++i) {
            StepPhysics();
            float y = ball->transform()->position().y;
            if (y < lowest) lowest = y;
            else peakAfter = std::max(peakAfter, y);
        }
        // With a combined 0.9 the ball falls 1.83 m and regains 0.81 of it, so the centre peaks
        // near 0.17 + 1.48 = 1.65. With 0 it stays near 0.17.
        EXPECT_EQ(peakAfter > 1.0f, c.bounces) << c.ball << " " << c.floor << " peak " << peakAfter;
        Object::DestroyImmediate(ball);
        Object::DestroyImmediate(floor);
    }
    // A rougher floor stops a sliding ball sooner.
    auto slide = [&](float friction) {
        GameObject* floor = MakeBox("Floor", {0, -0.5f, 0}, {40, 1, 4});
        floor->GetComponent<BoxCollider>()->material().dynamicFriction = friction;
        GameObject* ball = MakeBall({-15, kBallRadius, 0});
        auto* rb = ball->GetComponent<Rigidbody>();
        rb->SetMaxAngularVelocity(70);
        rb->SetVelocity({8, 0, 0});
        // Read after 0.06 s, while the ball still slips. Left longer, both balls would settle into
        // rolling and the speeds would draw together.
        StepPhysics(3);
        float v = rb->velocity().x;
        Object::DestroyImmediate(ball);
        Object::DestroyImmediate(floor);
        return v;
    };
    EXPECT_LT(slide(1.0f), slide(0.05f));
}

// A rolling ball over a floor of many triangles: straight, no hops at the seams, and slowing as a
// rolling sphere with linear drag d does: dv/dt = -(5/7) d v.
TEST_F(Dynamics, BallRollsStraightAndSmoothlyOverATriangleMesh) {
    MakeMeshFloor(60, 0.5f);
    const float headings[] = {0.0f, 30.0f, 45.0f};
    for (float heading : headings) {
        float rad = heading * Mathf::Deg2Rad;
        Vector3 dir{std::cos(rad), 0, std::sin(rad)};
        // The small offset moves the path off the grid lines and quad diagonals, which headings 0
        // and 45 would otherwise follow exactly.
        Vector3 start = Vector3{-10, kBallRadius, -10} + Vector3{0.13f, 0, 0.07f};
        GameObject* ball = MakeBall(start);
        auto* rb = ball->GetComponent<Rigidbody>();
        const float drag = 0.3f, v0 = 4.0f;
        rb->SetDrag(drag);
        rb->SetAngularDrag(0);
        rb->SetMaxAngularVelocity(70);
        rb->SetVelocity(dir * v0);
        // Starts in pure rolling, at 4 / 0.17 = 23.5 rad/s, so friction has no slip to remove and
        // the speed follows the formula from the first step.
        rb->SetAngularVelocity(Vector3::Cross(Vector3::up(), dir) * (v0 / kBallRadius));
        float maxUp = 0, maxOffLine = 0, worstRatio = 0;
        for (int i = 1; i <= 150; ++i) {
            StepPhysics();
            Vector3 p = ball->transform()->position();
            Vector3 v = rb->velocity();
            maxUp = std::max(maxUp, v.y);
            Vector3 off = Vector3::ProjectOnPlane(p - start, dir);
            maxOffLine = std::max(maxOffLine, std::fabs(off.x) + std::fabs(off.z));
            // Drag acts on the linear motion while friction slows the spin along with it, hence
            // 5/7. After 150 steps, 3 s, this gives 4 * exp(-0.643), about 2.1 m/s.
            float theory = v0 * std::exp(-5.0f / 7.0f * drag * i * kStep);
            worstRatio = std::max(worstRatio, std::fabs(v.magnitude() / theory - 1));
        }
        EXPECT_LT(maxUp, 0.01f) << "heading " << heading;
        EXPECT_LT(maxOffLine, 0.005f) << "heading " << heading;
        EXPECT_LT(worstRatio, 0.02f) << "heading " << heading;
        EXPECT_FALSE(rb->IsSleeping()) << "a slow roll is for the game's stop test to end";
        Object::DestroyImmediate(ball);
    }
}

TEST_F(Dynamics, SlowRollDoesNotFallAsleep) {
    MakeMeshFloor(20, 0.5f);
    auto* rb = MakeBall({-4, kBallRadius, 0.1f})->GetComponent<Rigidbody>();
    rb->SetAngularDrag(0);
    rb->SetVelocity({0.05f, 0, 0});
    // Matches the speed, about 0.29 rad/s, so the ball rolls from the start and loses nothing to
    // slipping.
    rb->SetAngularVelocity({0, 0, -0.05f / kBallRadius});
    StepPhysics(250);
    EXPECT_FALSE(rb->IsSleeping());
    EXPECT_GT(rb->velocity().x, 0.04f);
}

// Ball on a mesh track against a 1 cm wall (a box, or a mesh as course assembly makes them),
// at every putt speed up to the game's cap.
TEST_F(Dynamics, FastBallNeverPassesThroughAThinWall) {
    MakeMeshFloor(40, 1.0f);
    // The near face is at x = 2.995, so a ball in contact has its centre near 2.825; the mesh wall
    // is a flat sheet at x = 3, which gives 2.83. Hence the bounds of 2.8 and 3.0 below.
    GameObject* boxWall = MakeBox("Wall", {3, 0.5f, 0}, {0.01f, 1, 10});
    GameObject* meshWall = GameObject::Create("MeshWall");
    meshWall->AddComponent<MeshCollider>()->SetMesh({{3, 0, -5}, {3, 1, -5}, {3, 1, 5}, {3, 0, 5}}, {0, 1, 2, 0, 2, 3});
    std::vector<float> speeds;
    // From 0.5 to 30 in steps of 0.5, then two far higher speeds: at 100 m/s the ball moves 2 m a
    // step, many times the wall's thickness.
    for (float s = 0.5f; s <= 30.0f; s += 0.5f) speeds.push_back(s);
    speeds.push_back(60.0f);
    speeds.push_back(100.0f);
    for (GameObject* wall : {boxWall, meshWall}) {
        boxWall->SetActive(wall == boxWall);
        meshWall->SetActive(wall == meshWall);
        for (float speed : speeds) {
            GameObject* ball = MakeBall({0, kBallRadius, 0.3f});
            auto* log = ball->AddComponent<Recorder>();
            auto* rb = ball->GetComponent<Rigidbody>();
            rb->SetMaxAngularVelocity(70);
            rb->SetVelocity({speed, 0, 0});
            // Rolling spin, held to the limit set above: at 30 m/s pure rolling would need about
            // 176 rad/s.
            rb->SetAngularVelocity({0, 0, -std::min(speed / kBallRadius, 70.0f)});
            float maxX = 0;
            // Time to cover 8 m, more than the 2.8 m to the wall, plus 30 steps. At 0.5 m/s that
            // is about 830 steps, at 100 m/s about 34.
            int steps = static_cast<int>(8.0f / speed / kStep) + 30;
            for (int i = 0; i < steps; ++i) {
                StepPhysics();
                maxX = std::max(maxX, ball->transform()->position().x);
            }
            EXPECT_LT(maxX, 3.0f) << wall->name() << ": passed through at " << speed << " m/s";
            EXPECT_GT(maxX, 2.8f) << wall->name() << ": never reached the wall at " << speed << " m/s";
            int wallHits = 0;
            // A ball may touch the wall more than once, and the floor is logged too, so only
            // enters that name this wall are counted.
            for (auto& e : log->log) wallHits += e.kind == "CollisionEnter" && e.other == wall->name();
            EXPECT_GE(wallHits, 1) << wall->name() << ": no contact reported at " << speed << " m/s";
            Object::DestroyImmediate(ball);
        }
    }
}

TEST_F(Dynamics, MovingAStaticShapeWakesASleepingBall) {
    GameObject* floor = MakeBox("Floor", {0, -0.5f, 0}, {4, 1, 4});
    auto* rb = MakeBall({0, kBallRadius, 0})->GetComponent<Rigidbody>();
    StepPhysics(10);
    rb->Sleep();
    StepPhysics(2);
    ASSERT_TRUE(rb->IsSleeping());
    floor->transform()->SetPosition({0, -0.6f, 0});
    // The floor drops 0.1, so the ball should settle at 0.07, under the limit of 0.12. A ball left
    // asleep would hang at 0.17.
    StepPhysics(10);
    EXPECT_FALSE(rb->IsSleeping());
    EXPECT_LT(rb->position().y, kBallRadius - 0.05f) << "the ball follows the floor down";
}

TEST_F(Dynamics, KinematicBoxPushesTheBall) {
    MakeMeshFloor(20, 1.0f);
    GameObject* pusher = MakeBox("Pusher", {-1, 0.3f, 0}, {0.2f, 0.6f, 1});
    auto* krb = pusher->AddComponent<Rigidbody>();
    krb->SetIsKinematic(true);
    GameObject* ball = MakeBall({0, kBallRadius, 0});
    StepPhysics(5);
    for (int i = 0; i < 100; ++i) {
        // Each target is 0.02 ahead of where the box now is, which makes 1 m/s; 100 steps take it
        // from -1 to 1.
        krb->MovePosition(pusher->transform()->position() + Vector3{1.0f * kStep, 0, 0});
        StepPhysics();
    }
    EXPECT_NEAR(pusher->transform()->position().x, 1.0f, 1e-3f);
    EXPECT_GT(ball->transform()->position().x, 1.1f) << "the ball is ahead of the box";
    EXPECT_GT(ball->GetComponent<Rigidbody>()->velocity().x, 0.5f);
}

TEST_F(Dynamics, SleepEndsOnForceOrContact) {
    MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 4});
    auto* rb = MakeBall({0, kBallRadius, 0})->GetComponent<Rigidbody>();
    StepPhysics(5);
    rb->SetVelocity({1, 0, 0});
    rb->Sleep();
    EXPECT_EQ(rb->velocity(), Vector3::zero());
    StepPhysics(5);
    EXPECT_TRUE(rb->IsSleeping());
    rb->AddForce({2, 0, 0}, ForceMode::VelocityChange);
    StepPhysics();
    EXPECT_FALSE(rb->IsSleeping());
    EXPECT_GT(rb->velocity().x, 1.5f);

    rb->Sleep();
    GameObject* other = MakeBall({-3, kBallRadius, 0});
    other->GetComponent<Rigidbody>()->SetVelocity({6, 0, 0});
    StepPhysics(80);
    EXPECT_FALSE(rb->IsSleeping()) << "hit by a moving ball";
    EXPECT_GT(rb->position().x, 0.4f) << "and pushed along";
}

TEST_F(Dynamics, TurningKinematicArmSweepsTheBall) {
    MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* hub = GameObject::Create("Windmill");
    auto* arm = MakeBox("Arm", {1.5f, 0.3f, 0}, {3, 0.6f, 0.2f});
    arm->transform()->SetParent(hub->transform(), true);
    auto* krb = hub->AddComponent<Rigidbody>();
    krb->SetIsKinematic(true);
    // The ball is about 2.24 from the hub, within the arm's reach of 3, and some 27 degrees round
    // from the arm's start, so the arm meets it early in the turn.
    GameObject* ball = MakeBall({2, kBallRadius, 1.0f});
    float angle = 0;
    for (int i = 0; i < 50; ++i) {
        angle -= 90.0f * kStep;  // a quarter turn a second, toward the ball
        krb->MoveRotation(Quaternion::Euler(0, angle, 0));
        StepPhysics();
    }
    // Angles read back in 0 to 360, so -90 shows as 270.
    EXPECT_NEAR(hub->transform()->eulerAngles().y, 270, 0.1f);
    EXPECT_GT(ball->transform()->position().z, 1.2f) << "swept along by the arm";
}

// Slow motion near the cup: time scale 0.25 with a 0.0004 s step, about ten steps a frame. The
// roll over the same scaled time matches the normal rate.
TEST_F(Dynamics, SlowMotionStepsKeepTheRoll) {
    MakeMeshFloor(40, 0.5f);
    // Rolls one ball for 0.5 s of game time in frames of 1/60 s, reports the steps taken and
    // returns the final x. It puts the time scale and step back, so that the next call starts
    // alike.
    auto roll = [&](float scale, float step, uint64_t& steps) {
        GameObject* ball = MakeBall({-8, kBallRadius, 0.1f});
        auto* rb = ball->GetComponent<Rigidbody>();
        rb->SetMaxAngularVelocity(70);
        rb->SetDrag(0.5f);
        rb->SetVelocity({3, 0, 0});
        rb->SetAngularVelocity({0, 0, -3 / kBallRadius});
        Time::SetTimeScale(scale);
        Time::SetFixedDeltaTime(step);
        uint64_t before = engine().time().fixedStepCount;
        double start = engine().time().time;
        while (engine().time().time - start < 0.5) Step(1.0f / 60.0f);
        steps = engine().time().fixedStepCount - before;
        float x = ball->transform()->position().x;
        Object::DestroyImmediate(ball);
        Time::SetTimeScale(1);
        Time::SetFixedDeltaTime(kStep);
        return x;
    };
    uint64_t normalSteps = 0, slowSteps = 0;
    float normal = roll(1.0f, kStep, normalSteps);
    float slow = roll(0.25f, kStep * 0.02f, slowSteps);
    EXPECT_NEAR(slow, normal, 0.02f);
    EXPECT_GT(slowSteps, 1000u) << "0.5 s of game time in 0.0004 s steps";
    // Half a second at a quarter rate is 2 s of frames, 0.5 * 4 * 60 = 120 of them; 1250 steps
    // over 120 frames is 10.4.
    EXPECT_NEAR(static_cast<double>(slowSteps) / (0.5 * 4 * 60), 10.4, 0.3) << "steps per frame";
}

TEST_F(Dynamics, TeleportKeepsVelocityWithoutSweeping) {
    Physics::SetGravity(Vector3::zero());
    auto* wallLog = MakeBox("Wall", {2, 0, 0}, {0.2f, 2, 2})->AddComponent<Recorder>();
    GameObject* ball = MakeBall({0, 0, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetVelocity({5, 0, 0});
    StepPhysics();
    // The wall spans 1.9 to 2.1, between the ball at 0.1 and its new place. Sweeping across the
    // jump would hit it.
    ball->transform()->SetPosition({4, 0, 0});
    StepPhysics();
    EXPECT_NEAR(ball->transform()->position().x, 4 + 5 * kStep, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 5, 1e-4f);
    EXPECT_TRUE(wallLog->log.empty());
}

// Two fresh worlds fed the same inputs follow the same path, bit for bit.
TEST(DynamicsDeterminism, SameInputsGiveTheSamePath) {
    auto run = [] {
        // Lives inside the lambda, so the first world is gone before the second is built.
        testing_support::TestWorld w;
        MakeMeshFloor(20, 0.5f);
        MakeBox("Wall", {3, 0.5f, 0}, {0.2f, 1, 10});
        GameObject* ball = MakeBall({0, 0.5f, 0.2f});
        auto* rb = ball->GetComponent<Rigidbody>();
        rb->SetDrag(0.2f);
        rb->AddForce({250, 0, 40}, ForceMode::Force);
        std::vector<Vector3> path;
        for (int i = 0; i < 200; ++i) {
            w.Step(kStep);
            path.push_back(ball->transform()->position());
        }
        return path;
    };
    std::vector<Vector3> first = run();
    std::vector<Vector3> second = run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "step " << i;
    // Without this, two balls that never moved would pass as identical.
    EXPECT_GT(first.back().x, 1.0f) << "the ball moved and hit the wall";
}

}  // namespace
