/*
 * Tests the shared behaviour of obstacles with health: damage, death, the health bar, the floating
 * hit number and restored health. A small Crate stands in for a real obstacle and a Runner tells
 * it which hole is being played. The fixture registers templates for the bar and the hit number,
 * and the canvas finds them by name. A test builds a crate while inactive, loads a saved row if it
 * needs one, then activates it and steps a frame before it looks at the bar.
 */
#include <gtest/gtest.h>

#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/courses/obstacles/BaseHealthObstacleScript.h"
#include "game/courses/obstacles/HealthObstacleHitTextScript.h"
#include "game/golf/HolePlacementAdjustment.h"
#include "game/golf/HoleScript.h"
#include "tests/support/EngineTest.h"

using namespace game;
using engine::GameObject;

namespace {

// The least course view the obstacles need. Tests change current to move the run to another hole;
// it counts from zero, so 2 means hole 3.
class Runner : public CourseRunView {
public:
    int CurrentHole() const override { return current; }
    bool TimeCrunchActive() const override { return false; }
    int current = 0;
};

// Adds no movement or saving of its own and counts its deaths, which lets a test tell one death
// from a repeated one.
class Crate : public BaseHealthObstacleScript {
public:
    void MovePieces() override {}
    void LoadObstacleData(const ObstacleAndChildrenSaveLoad* d) override {
        // Null or an empty record changes nothing, so the crate then starts like a new one.
        if (!d || d->ObstacleData.empty()) return;
        currentStage = d->ObstacleData[0].stateIdx;
        // This row carries the health in timeElapsed, a float, so it is cut back to a whole
        // number.
        currentHealth = static_cast<int>(d->ObstacleData[0].timeElapsed);
    }
    std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() override { return std::nullopt; }
    void DeathAnimationOrParticles() override { ++deaths; }
    int deaths = 0;
};

class HealthObstacle : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The builder must fill cg and CurrentHealth, because the tests read the alpha and the
        // text through them.
        engine::Templates::Register("Test Bar", [](GameObject* parent) {
            GameObject* bar = GameObject::CreateWith<engine::RectTransform>("Bar", parent);
            auto* ui = bar->AddComponent<HealthObstacleUI>();
            ui->cg = bar->AddComponent<engine::CanvasGroup>();
            ui->CurrentHealth = GameObject::CreateWith<engine::RectTransform>("Text", bar)->AddComponent<engine::Text>();
            return bar;
        });
        engine::Templates::Register("Test Hit", [](GameObject* parent) {
            GameObject* hit = GameObject::CreateWith<engine::RectTransform>("Hit", parent);
            auto* script = hit->AddComponent<HealthObstacleHitTextScript>();
            script->damageText = hit->AddComponent<engine::Text>();
            return hit;
        });
        testing_support::MakeObjectWith<EventManager>("Event Manager");
        runner = testing_support::MakeObjectWith<Runner>("Course");
        runner->current = 2;
        canvasObj = GameObject::CreateWith<engine::RectTransform>("Health Canvas");
        auto* canvas = canvasObj->AddComponent<HealthObstaclesCanvas>();
        // These names must match the registered templates exactly, since they are the link between
        // the canvas and the builders above.
        canvas->healthBarTemplate = "Test Bar";
        canvas->hitTextTemplate = "Test Hit";
    }
    void TearDown() override {
        // Templates are registered outside the scene objects, so they are cleared here to keep one
        // test's builders from reaching the next.
        engine::Templates::Clear();
        EngineTest::TearDown();
    }
    // A crate under hole 3 ("this hole" while the runner is on zero-based hole 2).
    Crate* CrateOnHole3(int maxHealth) {
        GameObject* container = GameObject::Create("Hole 3 Track");
        GameObject* holeObj = GameObject::Create("Hole", GameObject::Create("Holder", container));
        for (int i = 0; i < 3; ++i) GameObject::Create("Spare", container);
        GameObject::Create("Cup", GameObject::Create("Track Set", container))->AddComponent<HolePlacementAdjustment>();
        holeObj->AddComponent<HoleScript>()->holeIndex = 3;
        GameObject* obj = GameObject::Create("Crate", container->GetChild(1));
        // Stays inactive so that maxHealth and a saved row are in place before the crate starts
        // up.
        obj->SetActive(false);
        auto* crate = obj->AddComponent<Crate>();
        crate->maxHealth = maxHealth;
        return crate;
    }
    Runner* runner = nullptr;
    GameObject* canvasObj = nullptr;
};

}  // namespace

TEST_F(HealthObstacle, OverkillRunsTheDeathOnceHidesTheBarAndShowsTheHit) {
    Crate* crate = CrateOnHole3(2);
    crate->gameObject()->SetActive(true);
    Step();
    ASSERT_TRUE(crate->healthUI);
    EXPECT_TRUE(crate->healthUI->gameObject()->activeSelf());
    EXPECT_EQ(crate->healthUI->CurrentHealth->text(), "2/2");
    // 2 - 3 = -1: the health isn't stopped at zero, and the hit number shows the full damage
    // dealt.
    crate->DealDamage(3);
    EXPECT_EQ(crate->currentHealth, -1);
    EXPECT_EQ(crate->deaths, 1);
    EXPECT_FALSE(crate->healthUI->gameObject()->activeSelf());
    auto hits = canvasObj->GetComponentsInChildren<HealthObstacleHitTextScript>(true);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->damageText->text(), "-3");
    crate->DealDamage(1);  // already dead: ignored
    EXPECT_EQ(crate->deaths, 1);
    EXPECT_EQ(crate->currentHealth, -1);
}

TEST_F(HealthObstacle, RestoredStageKeepsItsHealthAndAFreshOneStartsFull) {
    Crate* restored = CrateOnHole3(5);
    ObstacleAndChildrenSaveLoad row;
    // Stage 2 with a health of 1. The maximum is 5, so a start that refilled the health would show
    // up at once.
    row.ObstacleData.emplace_back(2, 1.0f);
    restored->LoadObstacleData(&row);
    Crate* fresh = CrateOnHole3(5);
    restored->gameObject()->SetActive(true);
    fresh->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(restored->currentHealth, 1);
    EXPECT_EQ(fresh->currentHealth, 5);
}

TEST_F(HealthObstacle, JumpPuttPlusMakesBarsTransparentAndSetPlayerPosLeavesTheAlpha) {
    Crate* crate = CrateOnHole3(3);
    crate->gameObject()->SetActive(true);
    Step();
    EventManager::TriggerEvent(AllGameEvents::JUMP_PUTT_PLUS_USED, "True");
    // The bar is made invisible through its alpha while its object stays active, so the two checks
    // must be kept apart.
    EXPECT_FLOAT_EQ(crate->healthUI->cg->alpha, 0.0f);
    EXPECT_TRUE(crate->healthUI->gameObject()->activeSelf());
    EventManager::TriggerEvent(AllGameEvents::GOLF_SET_PLAYER_POS);
    EXPECT_FLOAT_EQ(crate->healthUI->cg->alpha, 0.0f);
    // The end of the preview brings the alpha back; the player position event before it did not.
    EventManager::TriggerEvent(AllGameEvents::GOLF_PREVIEW_COMPLETE, "false");
    EXPECT_FLOAT_EQ(crate->healthUI->cg->alpha, 1.0f);
    // The crate belongs to zero-based hole 2. Once another hole is current, the same event that
    // left the bar alone above switches its object off.
    runner->current = 5;  // another hole is played now
    EventManager::TriggerEvent(AllGameEvents::GOLF_SET_PLAYER_POS);
    EXPECT_FALSE(crate->healthUI->gameObject()->activeSelf());
}
