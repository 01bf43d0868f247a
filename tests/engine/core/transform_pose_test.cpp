// World poses are kept between reads: every change up the chain (position, rotation, scale,
// parent, sibling order) must show in the next read, exactly as a chain never read before gives.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class TransformPose : public EngineTest {};

/// Grandparent, parent, child and a spare root, posed with rotations and non-uniform scales.
struct Chain {
    // The scene owns the objects; a Chain only points at them. Several chains can stand in the
    // same scene, since each keeps its own pointers and does not look objects up by name.
    Transform* grand;
    Transform* parent;
    Transform* child;
    Transform* spare;

    // Two chains built here go through the same calls with the same numbers, which is what lets
    // the tests compare their poses exactly. The turned parents and uneven scales make the child's
    // world pose depend on each link above it, so a stale value at any level can show.
    Chain() {
        GameObject* g = GameObject::Create("Grand");
        GameObject* p = GameObject::Create("Parent", g);
        GameObject* c = GameObject::Create("Child", p);
        GameObject::Create("Sibling", p);
        GameObject* s = GameObject::Create("Spare");
        grand = g->transform();
        parent = p->transform();
        child = c->transform();
        spare = s->transform();
        grand->SetLocalPosition({1, 2, 3});
        grand->SetLocalRotation(Quaternion::Euler({0, 30, 0}));
        grand->SetLocalScale({2, 1, 1});
        parent->SetLocalPosition({0, 1, 0});
        parent->SetLocalRotation(Quaternion::Euler({10, 0, 20}));
        parent->SetLocalScale({1, 3, 1});
        child->SetLocalPosition({1, 0, 1});
        child->SetLocalRotation(Quaternion::Euler({0, 0, 45}));
        spare->SetLocalPosition({-4, 0, 2});
        spare->SetLocalRotation(Quaternion::Euler({0, 90, 0}));
    }
    // Reads the three world values for their side effect alone, so that kept poses exist before a
    // change is made. Without it the cached chain would be as unread as the fresh one and the
    // comparison would prove nothing.
    void Read() const {
        (void)child->position();
        (void)child->rotation();
        (void)child->lossyScale();
    }
};

// Exact float equality is intended: both sides should come from the same arithmetic, and a
// tolerance could hide a small stale difference.
void ExpectSame(Vector3 a, Vector3 b, const char* what, const char* change) {
    EXPECT_EQ(a.x, b.x) << what << " after " << change;
    EXPECT_EQ(a.y, b.y) << what << " after " << change;
    EXPECT_EQ(a.z, b.z) << what << " after " << change;
}

TEST_F(TransformPose, EveryChangeUpTheChainShowsInTheNextRead) {
    struct Case {
        const char* change;
        std::function<void(Chain&)> apply;
    } cases[] = {
        {"grandparent moved", [](Chain& c) { c.grand->SetPosition({5, -1, 0}); }},
        {"grandparent turned", [](Chain& c) { c.grand->Rotate({0, 0, 60}); }},
        {"grandparent scaled", [](Chain& c) { c.grand->SetLocalScale({1, 1, 4}); }},
        {"parent moved locally", [](Chain& c) { c.parent->SetLocalPosition({2, 2, 2}); }},
        {"parent turned", [](Chain& c) { c.parent->SetRotation(Quaternion::Euler({0, 45, 0})); }},
        {"child translated", [](Chain& c) { c.child->Translate({0, 1, 0}); }},
        {"child looked at a point", [](Chain& c) { c.child->LookAt({10, 0, 10}); }},
        {"parent under the spare, world pose kept", [](Chain& c) { c.parent->SetParent(c.spare, true); }},
        {"parent under the spare, local pose kept", [](Chain& c) { c.parent->SetParent(c.spare, false); }},
        {"parent made a root", [](Chain& c) { c.parent->SetParent(nullptr, false); }},
        {"child moved to the spare, then the spare moved",
         [](Chain& c) {
             // The order matters: the spare moves only after the child hangs under it, so the
             // change has to arrive through the new parent. The child keeps its local (1, 0, 1),
             // which the spare's yaw of 90 turns to (1, 0, -1), giving a world position near (1,
             // 7, -1).
             c.child->SetParent(c.spare, false);
             c.spare->SetPosition({0, 7, 0});
         }},
        {"child made first sibling", [](Chain& c) { c.child->SetAsFirstSibling(); }},
    };
    for (auto& k : cases) {
        // One chain is read and then changed; the other is built afterwards and changed without a
        // read by the test. New chains for each case keep one change from leaking into the next.
        Chain cached;
        cached.Read();
        k.apply(cached);
        Chain fresh;
        k.apply(fresh);
        ExpectSame(cached.child->position(), fresh.child->position(), "position", k.change);
        ExpectSame(cached.child->lossyScale(), fresh.child->lossyScale(), "scale", k.change);
        const Quaternion a = cached.child->rotation(), b = fresh.child->rotation();
        // Components are compared rather than an angle, so even a flipped sign or a last-digit
        // difference counts.
        EXPECT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w) << "rotation after " << k.change;
        // A point away from the child's origin also picks up rotation and scale, which the
        // position of the child alone does not.
        ExpectSame(cached.child->TransformPoint({1, 1, 1}), fresh.child->TransformPoint({1, 1, 1}), "a point", k.change);
    }
}

TEST_F(TransformPose, ReadsBetweenChangesDoNotChangeTheResult) {
    Chain c;
    const Vector3 before = c.child->position();
    for (int i = 0; i < 3; ++i) ExpectSame(c.child->position(), before, "position", "repeated reads");
    c.grand->SetLocalPosition({0, 0, 0});
    // The grandparent moves from x = 1 to 0, which shifts the child by -1 in x.
    EXPECT_NE(c.child->position().x, before.x) << "a moved grandparent moves the child";
    c.grand->SetLocalPosition({1, 2, 3});
    // Going back must give the first value bit for bit. A pose kept by adding up the differences
    // of each move could drift by rounding; one worked out again from the local values does not.
    ExpectSame(c.child->position(), before, "position", "moving back");
}

}  // namespace
