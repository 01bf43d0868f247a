// Raycasts, overlap queries and collider geometry.
#include "tests/engine/physics/PhysicsTestKit.h"

using namespace engine;
using namespace physics_test;

namespace {

class Queries : public testing_support::EngineTest {};

// The three unit boxes lie along +x, so a ray from the origin meets their near faces in the order
// A, B, C although C was made first.
TEST_F(Queries, RaycastAllIsNearestFirstWithOneHitPerCollider) {
    // Made far to near, so creation order differs from distance order.
    MakeBox("C", {6, 0, 0}, {1, 1, 1});
    MakeBox("A", {2, 0, 0}, {1, 1, 1});
    MakeBox("B", {4, 0, 0}, {1, 1, 1});
    auto hits = Physics::RaycastAll({0, 0, 0}, {1, 0, 0});
    // A fatal check, because the loop below indexes hits 0 to 2 and would read past a shorter
    // result.
    ASSERT_EQ(hits.size(), 3u);
    const char* names[] = {"A", "B", "C"};
    // Distances run to the near face, centre minus half the size: for A, 2 - 0.5 = 1.5.
    const float distances[] = {1.5f, 3.5f, 5.5f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(hits[i].collider->gameObject()->name(), names[i]);
        EXPECT_NEAR(hits[i].distance, distances[i], 1e-3f);
        EXPECT_NEAR(hits[i].point.x, distances[i], 1e-3f);
        EXPECT_NEAR(hits[i].normal.x, -1.0f, 1e-3f);
    }
    // Within 4 units lie the faces at 1.5 and 3.5; the one at 5.5 is too far.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 4.0f).size(), 2u) << "maximum distance";
    RaycastHit hit;
    // The direction has length 2 here, so a caller need not normalise it to get the nearest
    // collider.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {2, 0, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "A");
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {-1, 0, 0}));
}

// One row of the filter table: the arguments of a raycast, the global trigger setting in force
// during it, and the name it should find first.
struct MaskCase {
    int mask;
    QueryTriggerInteraction triggers;
    bool globalHitsTriggers;
    const char* expected;  // first hit, "" for none
};

// The boxes stand in a line with near faces at x = 0.75, 1.75, 2.4 and 2.75, so the name of the
// first hit shows which nearer ones were filtered out. Zone is a trigger; the others are solid, on
// layers 10, 2 and 9.
TEST_F(Queries, RaycastHonoursMasksAndTriggerChoice) {
    MakeBox("Zone", {1, 0, 0}, {0.5f, 1, 1}, 0, true);
    MakeBox("Decal", {2, 0, 0}, {0.5f, 1, 1}, 10);
    MakeBox("Hidden", {2.5f, 0, 0}, {0.2f, 1, 1}, 2);
    MakeBox("Wall", {3, 0, 0}, {0.5f, 1, 1}, 9);
    // An explicit Collide or Ignore wins over the global setting, which counts under UseGlobal.
    // The DefaultRaycastLayers row reaches Wall although Hidden is nearer, so that mask leaves out
    // layer 2. No box is on layer 12, so the last row finds nothing.
    const MaskCase cases[] = {
        {Physics::AllLayers, QueryTriggerInteraction::Collide, true, "Zone"},
        {Physics::AllLayers, QueryTriggerInteraction::Ignore, true, "Decal"},
        {Physics::AllLayers, QueryTriggerInteraction::UseGlobal, true, "Zone"},
        {Physics::AllLayers, QueryTriggerInteraction::UseGlobal, false, "Decal"},
        {Physics::DefaultRaycastLayers & ~(1 << 10), QueryTriggerInteraction::Ignore, true, "Wall"},
        {1 << 2, QueryTriggerInteraction::Ignore, true, "Hidden"},
        {1 << 9, QueryTriggerInteraction::Ignore, true, "Wall"},
        {1 << 12, QueryTriggerInteraction::Collide, true, ""},
    };
    for (const MaskCase& c : cases) {
        // This setting is global and outlives the query, so each row sets it before casting.
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        RaycastHit hit;
        bool any = Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, Physics::Unbounded, c.mask, c.triggers);
        // The hit is read only after a success; a miss becomes an empty string to match the table.
        EXPECT_EQ(any ? hit.collider->gameObject()->name() : std::string(), c.expected) << "mask " << c.mask;
    }
    Physics::SetQueriesHitTriggers(true);
    // Ignore drops Zone even with the global setting on, which leaves Decal, Hidden and Wall.
    auto all = Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 10, Physics::AllLayers, QueryTriggerInteraction::Ignore);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->gameObject()->name(), "Decal");
}

TEST_F(Queries, RaycastHitsMeshFrontFacesAndMovedColliders) {
    MakeMeshFloor(10, 1.0f, 0.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.3f, 5, 0.2f}, Vector3::down(), hit));
    // The floor surface is at y = 0, so a ray starting at y = 5 travels 5.
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({0.3f, -5, 0.2f}, Vector3::up())) << "back faces are not hit";
    // A collider moved by code is where its transform says at the next query.
    GameObject* gate = MakeBox("Gate", {0, 10, 0}, {1, 1, 1});
    // No frame is stepped between this move and the raycast, so the query itself has to pick up
    // the new transform.
    gate->transform()->SetPosition({0.3f, 3, 0.2f});
    ASSERT_TRUE(Physics::Raycast({0.3f, 5, 0.2f}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider->gameObject(), gate);
    // The gate's top face is at 3 + 0.5 = 3.5, and 5 - 3.5 = 1.5, which puts it in front of the
    // floor.
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
}

// One kinematic body on the parent carries colliders on two children. Moving or scaling a child,
// moving the parent and detaching a child must each show in the next raycast, with no frame
// stepped between.
TEST_F(Queries, PartsOfABodyFollowTheirOwnTransforms) {
    GameObject* worm = GameObject::Create("Worm");
    worm->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* head = GameObject::Create("Head", worm);
    head->AddComponent<BoxCollider>();
    GameObject* tail = GameObject::Create("Tail", worm);
    tail->transform()->SetLocalPosition({0, 0, -3});
    tail->AddComponent<BoxCollider>();
    // The head moves after its collider was added, so the shape's offset within the body has to be
    // updated.
    head->transform()->SetLocalPosition({4, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({4, 5, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider->gameObject(), head);
    // The collider belongs to the child, but the hit reports the body found on its parent.
    EXPECT_EQ(hit.rigidbody(), worm->GetComponent<Rigidbody>());
    head->transform()->SetLocalScale({1, 3, 1});
    ASSERT_TRUE(Physics::Raycast({4, 5, 0}, Vector3::down(), hit));
    // A unit box scaled by 3 reaches y = 1.5, so the ray from y = 5 travels 3.5.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f) << "scaled part";
    worm->transform()->SetPosition({0, 0, 10});
    // The tail's local z of -3 under a parent at z = 10 puts it at world z = 7.
    ASSERT_TRUE(Physics::Raycast({0, 5, 7}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider->gameObject(), tail);
    // A part taken off the body becomes a static shape of its own.
    tail->transform()->SetParent(nullptr, true);
    ASSERT_TRUE(Physics::Raycast({0, 5, 7}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider->gameObject(), tail);
    EXPECT_EQ(hit.rigidbody(), nullptr);
}

// Results come in creation order, not by distance: First is listed before Second although Second's
// surface is nearer the sphere's centre (0.05 against 0.25).
TEST_F(Queries, OverlapSphereListsInStableOrderWithMasks) {
    MakeBox("First", {0.5f, 0, 0}, {0.5f, 0.5f, 0.5f}, 9);
    MakeBox("Far", {5, 0, 0}, {0.5f, 0.5f, 0.5f}, 9);
    MakeBox("Second", {-0.3f, 0, 0}, {0.5f, 0.5f, 0.5f}, 15);
    MakeBox("Zone", {0, 0, 0}, {3, 3, 3}, 9, true);
    GameObject* ball = MakeBall({0, 0.4f, 0});
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    // Keeps the order of the colliders, so the comparisons below check order as well as content.
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->gameObject()->name());
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 0.6f)), (V{"First", "Second", "Zone", "Ball"}));
    // Zone is on layer 9, inside the mask, so it is Ignore that removes it; the ball is removed by
    // the mask.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 0.6f, (1 << 9) | (1 << 15), QueryTriggerInteraction::Ignore)),
              (V{"First", "Second"}));
    // The ball is on layer 8.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 0.6f, 1 << 8)), (V{"Ball"}));
    EXPECT_TRUE(Physics::OverlapSphere({20, 0, 0}, 1).empty());
}

TEST_F(Queries, BoundsAndClosestPoints) {
    GameObject* box = MakeBox("Box", {1, 2, 3}, {2, 4, 6});
    box->transform()->SetLocalScale({2, 1, 1});
    auto* bc = box->GetComponent<BoxCollider>();
    // The collider's centre is in local space: world y is 2 + 1 = 3.
    bc->SetCenter({0, 1, 0});
    auto b = bc->bounds();
    EXPECT_NEAR(b.center.y, 3.0f, 1e-4f);
    // Bounds include the scale: size 2 times scale 2 gives 4 along x, from -1 to 3.
    EXPECT_NEAR(b.size().x, 4.0f, 1e-3f);
    EXPECT_NEAR(b.size().z, 6.0f, 1e-3f);
    EXPECT_TRUE(b.Contains({2.5f, 4.5f, 5}));
    Vector3 cp = bc->ClosestPoint({10, 3, 3});
    // The point is clamped to the box's +x face, 1 + 4 / 2 = 3.
    EXPECT_NEAR(cp.x, 3.0f, 1e-4f);
    EXPECT_EQ(bc->ClosestPoint({1, 3, 3}), Vector3(1, 3, 3)) << "inside gives the point itself";

    GameObject* s = GameObject::Create("Sphere");
    s->AddComponent<SphereCollider>()->SetRadius(0.5f);
    Vector3 sp = s->GetComponent<SphereCollider>()->ClosestPoint({0, 3, 0});
    EXPECT_NEAR(sp.y, 0.5f, 1e-5f);

    GameObject* c = GameObject::Create("Capsule");
    auto* cap = c->AddComponent<CapsuleCollider>();
    cap->SetRadius(0.5f);
    cap->SetHeight(3);
    Vector3 top = cap->ClosestPoint({0, 5, 0});
    // Height includes the round caps, so a capsule of height 3 ends at y = 1.5, not at 1.5 plus
    // the radius.
    EXPECT_NEAR(top.y, 1.5f, 1e-5f);
    // At y = 0.5 the point is beside the straight part, which runs from -1 to 1, so the nearest
    // surface is one radius out.
    Vector3 side = cap->ClosestPoint({2, 0.5f, 0});
    EXPECT_NEAR(side.x, 0.5f, 1e-5f);
    EXPECT_NEAR(cap->bounds().size().y, 3.0f, 1e-3f);
}

TEST_F(Queries, MeshColliderRefusesBadIndices) {
    GameObject* go = GameObject::Create("Mesh");
    auto* mesh = go->AddComponent<MeshCollider>();
    // The order of the corners makes the triangle face up, which the downward rays below need
    // because back faces are not hit.
    std::vector<Vector3> tri{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    // Two indices do not make a triangle.
    EXPECT_FALSE(mesh->SetMesh(tri, {0, 1}));
    // Index 3 is past the last of the three vertices.
    EXPECT_FALSE(mesh->SetMesh(tri, {0, 1, 3}));
    // Each refused call logs one error and leaves the mesh empty.
    EXPECT_EQ(log().Count(LogType::Error, "mesh collider"), 2);
    EXPECT_EQ(mesh->triangleCount(), 0);
    EXPECT_FALSE(Physics::Raycast({0.2f, 1, 0.2f}, Vector3::down())) << "an empty mesh collides with nothing";
    // A refused mesh does not block a later valid one on the same component.
    EXPECT_TRUE(mesh->SetMesh(tri, {0, 1, 2}));
    EXPECT_TRUE(Physics::Raycast({0.2f, 1, 0.2f}, Vector3::down()));
    EXPECT_NEAR(mesh->ClosestPoint({0.2f, 1, 0.2f}).y, 0.0f, 1e-5f);
}

}  // namespace
