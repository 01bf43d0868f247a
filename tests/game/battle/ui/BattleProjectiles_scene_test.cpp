// Projectiles in flight and back in their pool, and the orb effect's timing.
#include <cmath>

#include "engine/ui/Graphic.h"
#include "game/battle/ui/ProjectileManager.h"
#include "game/battle/ui/RotationOrbs.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "game/settings/SettingsManager.h"
#include "tests/support/EngineTest.h"

namespace {

using game::BattleProjectile;
using game::ProjectileManager;

// One name serves both the registration in SetUp and the manager's ProjectileTemplate, so the two
// must stay equal.
constexpr const char* PROJECTILE = "Test Projectile";

// Builds the pooled object the way the manager expects its template: a rect transform, the
// projectile script and an image on the same object. The image field is assigned by hand here.
engine::GameObject* MakeProjectile(engine::GameObject* parent) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Projectile", parent);
    auto* p = go->AddComponent<BattleProjectile>();
    p->image = go->AddComponent<engine::Image>();
    return go;
}

class ProjectileTest : public testing_support::EngineTest {
protected:
    ProjectileManager* manager = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // Registration may already have happened in an earlier test of the same process, so the
        // name is looked up before it is registered.
        if (!engine::Templates::Has(PROJECTILE)) engine::Templates::Register(PROJECTILE, &MakeProjectile);
        // The spawn point and the template name are assigned inside the build callback, before the
        // finished object is handed back to BuildObject.
        engine::BuildObject([&] {
            auto* go = engine::GameObject::Create("Slot");
            auto* spawn = engine::GameObject::CreateWith<engine::RectTransform>("Spawn", go);
            manager = go->AddComponent<ProjectileManager>();
            manager->ProjectileSpawnPosition = spawn;
            manager->ProjectileTemplate = PROJECTILE;
            return go;
        });
    }
    // Starts a flight and returns the projectile that stood at the front of the pool beforehand.
    // With an empty pool it returns null although a flight still starts, so a caller that follows
    // the result must launch while the pool holds something.
    BattleProjectile* Launch(engine::Vector3 goal, bool arced, float duration = 0.5f) {
        // The front is read before the launch, because a launched projectile leaves the pool and
        // could no longer be picked out there.
        BattleProjectile* next = manager->ProjectilePool.empty() ? nullptr : manager->ProjectilePool.front();
        manager->InitNewProjectile(nullptr, engine::Color(1, 1, 1, 1), goal, {}, duration, arced, game::ElementalTypes::PHYSICAL,
                                   game::ProjectileElementalAnimationOffset::MIDDLE_MIDDLE, engine::Ease::Linear, false);
        return next;
    }
    // Local position, the same space in which the tests give their goals, so the two can be
    // compared directly.
    static engine::Vector3 At(BattleProjectile* p) { return p->gameObject()->transform()->localPosition(); }
};

// The pool starts with four. Five launches with no frame between them leave no chance for one to
// come back, so the fifth has to be made.
TEST_F(ProjectileTest, AFifthProjectileInFlightIsMadeAndAllFiveReturn) {
    EXPECT_EQ(manager->ProjectileCount(), 4);
    EXPECT_EQ(manager->ProjectilePool.size(), 4u);
    // Launches 0, 2 and 4 are arced and 1 and 3 straight, so both kinds of flight have to find
    // their way back to the pool.
    for (int i = 0; i < 5; ++i) Launch({100.0f * i, 50, 0}, i % 2 == 0);
    EXPECT_EQ(manager->ProjectileCount(), 5);
    EXPECT_TRUE(manager->ProjectilePool.empty());
    // These frames outlast the default flight of 0.5 s.
    StepFrames(45);
    EXPECT_EQ(manager->ProjectilePool.size(), 5u);
    for (auto* p : manager->ProjectilePool) EXPECT_FALSE(p->gameObject()->activeSelf());
    // A sixth launch takes one of the five that returned, so the count stays at five instead of
    // growing to six.
    Launch({10, 10, 0}, false);
    EXPECT_EQ(manager->ProjectileCount(), 5);
}

TEST_F(ProjectileTest, AnArcPeaksAboveTheLineAndEndsExactlyOnTheGoal) {
    const engine::Vector3 goal{400, 100, 0};
    BattleProjectile* p = Launch(goal, true, 1.0f);
    float highestLift = 0.0f;
    // The frame limit ends the loop even if the flight does not, and the IsFlying check after it
    // then fails instead of the test hanging.
    for (int i = 0; i < 70 && p->IsFlying(); ++i) {
        Step();
        const engine::Vector3 at = At(p);
        // Lift is the height above the straight line from the origin to the goal. At x = 200 that
        // line is at 100 * 200 / 400 = 50, so a y of 80 would count as a lift of 30. The division
        // needs a goal whose x is not zero.
        highestLift = std::max(highestLift, at.y - goal.y * at.x / goal.x);
    }
    EXPECT_FALSE(p->IsFlying());
    // Positions are sampled once a frame and can miss the exact peak, hence the wide tolerance.
    EXPECT_NEAR(highestLift, BattleProjectile::ARC_HEIGHT, 5.0f);
    // Compared without a tolerance: the flight must finish on the goal itself, not on a last
    // interpolated point close to it.
    EXPECT_EQ(At(p), goal);
    EXPECT_EQ(manager->ProjectilePool.size(), 4u);
}

TEST_F(ProjectileTest, AnArcStraightUpOrOfNoLengthStillLandsOnItsGoal) {
    struct Case {
        engine::Vector3 goal;
        float duration;
    };
    // Straight up, straight down, no distance at all, and a duration of zero: the inputs where a
    // slope or a progress fraction could divide by zero.
    for (const Case& c : {Case{{0, 300, 0}, 0.5f}, Case{{0, -200, 0}, 0.5f}, Case{{0, 0, 0}, 0.5f}, Case{{120, 40, 0}, 0.0f}}) {
        BattleProjectile* p = Launch(c.goal, true, c.duration);
        for (int i = 0; i < 40 && p->IsFlying(); ++i) {
            Step();
            const engine::Vector3 at = At(p);
            // A NaN would spread through later positions, so the test stops at the first one and
            // prints the goal's y to tell the cases apart.
            ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << c.goal.y;
        }
        EXPECT_FALSE(p->IsFlying());
        EXPECT_EQ(At(p), c.goal);
    }
}

// Builds a full set of orbs around one centre, with a radius of 50, for the tests to start through
// InitOrbs.
class OrbTest : public testing_support::EngineTest {
protected:
    game::RotationOrbs* orbs = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // Both singletons are set for each test, because the tests below change the speed and the
        // animation switch.
        game::XPGoldDropBoostManager::Instance()->currentBattleSpeedMultiplier = 1.0f;
        game::SettingsManager::Instance()->enableBattleAnimations = true;
        engine::BuildObject([&] {
            auto* go = engine::GameObject::Create("Orbs");
            orbs = go->AddComponent<game::RotationOrbs>();
            orbs->centerPoint = go;
            orbs->radius = 50.0f;
            for (int i = 0; i < game::RotationOrbs::ORB_COUNT; ++i) {
                // Handle, parent and image are separate objects. The helpers below read the
                // parent, which carries the image as its child.
                orbs->orbRotations[i] = engine::GameObject::Create("Handle", go);
                orbs->orbParents[i] = engine::GameObject::Create("Orb Parent", go);
                orbs->orbs[i] = engine::GameObject::Create("Orb", orbs->orbParents[i].get())->AddComponent<engine::Image>();
            }
            go->SetActive(false);
            return go;
        });
    }
    // Reads the parent's own flag, so the inactive root from SetUp does not make an orb count as
    // hidden.
    bool OrbShown(int i) const { return orbs->orbParents[i]->activeSelf(); }
    engine::Vector3 OrbAt(int i) const { return orbs->orbParents[i]->transform()->position(); }
};

TEST_F(OrbTest, OrbsSpinThenFlyAndTheWholeEffectHalvesAtDoubleSpeed) {
    // The multiplier scales durations, so 0.5 means twice the speed: the total is 1 s here against
    // 2 s at 1.0.
    game::XPGoldDropBoostManager::Instance()->currentBattleSpeedMultiplier = 0.5f;
    EXPECT_FLOAT_EQ(orbs->GetTotalTimers(), 1.0f);
    // Three goals bring out three orbs, and the fourth stays hidden.
    orbs->InitOrbs(engine::Color(0, 1, 0, 1), {{300, 0, 0}, {0, 300, 0}, {-300, 0, 0}});
    EXPECT_TRUE(OrbShown(0) && OrbShown(1) && OrbShown(2));
    EXPECT_FALSE(OrbShown(3));
    // Three orbs stand 120 degrees apart, the first on top.
    EXPECT_NEAR(OrbAt(0).y, 50.0f, 1e-3f);
    // 120 degrees from the top, x is 50 * sin(120) = 43.30127.
    EXPECT_NEAR(OrbAt(1).x, 43.30127f, 1e-3f);
    EXPECT_EQ(orbs->orbs[0]->color(), engine::Color(0, 1, 0, 1));
    // At two turns in 0.5 s a step of 0.01 s turns 14.4 degrees. Ending one step away from the
    // bottom costs about 1.6 units of height, which the tolerance of 3 below allows.
    world().StepSeconds(0.125f, 0.01f);
    // Two turns in 0.5 s: an eighth of a second is half a turn, so the first orb is at the bottom.
    EXPECT_NEAR(OrbAt(0).y, -50.0f, 3.0f);
    // 0.125 + 0.4 = 0.525 s, just past the spin, so the flight has begun and the orbs are still
    // visible.
    world().StepSeconds(0.4f, 0.01f);
    EXPECT_TRUE(orbs->hasFlug);
    EXPECT_TRUE(OrbShown(0));
    // 1.055 s in total, past the full 1 s. The hidden orb keeps its position, so its arrival can
    // still be read.
    world().StepSeconds(0.53f, 0.01f);
    EXPECT_FALSE(OrbShown(0) || OrbShown(1) || OrbShown(2));
    EXPECT_NEAR(OrbAt(1).y, 300.0f, 1e-3f);
}

// A caller that waits for GetTotalTimers keeps the same rhythm whether or not the orbs are drawn.
TEST_F(OrbTest, WithAnimationsOffTheOrbsStayHiddenButTheWaitIsTheSame) {
    game::SettingsManager::Instance()->enableBattleAnimations = false;
    EXPECT_FLOAT_EQ(orbs->GetTotalTimers(), 2.0f);
    orbs->InitOrbs(engine::Color(1, 0, 0, 1), {{10, 10, 0}, {20, 20, 0}});
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(OrbShown(i));
    // An empty goal list is accepted and resets the count left by the two goals before it.
    orbs->InitOrbs(engine::Color(1, 0, 0, 1), {});
    EXPECT_EQ(orbs->orbCount, 0);
}

}  // namespace
