/*
 * Runs the boss-fight rules as plain functions, with no battle set up. The first half feeds a
 * stage list, a starting progress and the health left after a hit, then compares the outcome and
 * the changed progress. The second half checks when a self-heal changes health and when a
 * charge-up is worth its time.
 */
#include <gtest/gtest.h>

#include "game/battle/BossStageThresholds.h"

using namespace game;

namespace {

constexpr float MAX = 1000.0f;

struct Case {
    const char* name;
    std::vector<BossStageThreshold> stages;
    BossStageProgress before;
    int healthAfterHit;
    int health;
    int actualStage;
    bool event;
    bool pinnedFlag;
};

// Between soft stages one hit may pass several thresholds: 100 of 1000 is below 0.5 and 0.2, so it
// lands in stage 2. When the stage left or the stage entered is hard, health stops at the
// threshold just passed: a hit to 100 is held at 0.5 x 1000 = 500, in stage 1.
TEST(BossStageThresholds, SoftAndHardThresholdsMoveTheStageAndPinHealth) {
    const std::vector<BossStageThreshold> soft{{0.5f, false}, {0.2f, false}, {0.0f, false}};
    const std::vector<BossStageThreshold> softThenHard{{0.5f, false}, {0.2f, true}, {0.0f, false}};
    const std::vector<BossStageThreshold> hardFirst{{0.5f, true}, {0.0f, false}};
    const Case cases[] = {
        {"no threshold", soft, {}, 600, 600, 0, false, false},
        {"soft to 40 %", soft, {}, 400, 400, 1, false, false},
        {"one hit past two soft stages", soft, {}, 100, 100, 2, false, false},
        {"soft into hard, to 40 %", softThenHard, {}, 400, 500, 1, true, true},
        {"soft into hard, to 10 %", softThenHard, {}, 100, 500, 1, true, true},
        {"hard stage 0", hardFirst, {}, 100, 500, 1, true, true},
        {"after a hard threshold health holds", hardFirst, {0, 1, true}, 300, 500, 1, false, true},
        {"a pinned threshold of 0 keeps 1 health", {{0.0f, true}, {0.0f, false}}, {0, 1, true}, -40, 1, 1, false, true},
        {"the last stage's threshold passed: dead", {{0.5f, false}, {0.1f, false}}, {1, 1, false}, 50, 0, 2, false, false},
        {"the last stage at no health", soft, {2, 2, false}, -5, -5, 2, true, false},
    };
    for (const Case& c : cases) {
        BossStageProgress p = c.before;
        const BossDamageOutcome out = ApplyBossStageThresholds(c.stages, p, c.healthAfterHit, MAX);
        EXPECT_EQ(out.health, c.health) << c.name;
        EXPECT_EQ(p.actualBossStage, c.actualStage) << c.name;
        EXPECT_EQ(out.raiseExitTransition, c.event) << c.name;
        EXPECT_EQ(p.justTransitionedHardThreshold, c.pinnedFlag) << c.name;
        // Only the actual stage may move here; the current stage must come out as it went in.
        EXPECT_EQ(p.currentBossStage, c.before.currentBossStage) << c.name;
    }
}

}  // namespace

#include "game/battle/BossAbility.h"

namespace {

TEST(BossAbilityRules, HealSelfSetsTheShareButNeverLowersHealth) {
    EXPECT_EQ(HealSelfHealth(100, 1000.0f, 0.5f), 500);
    EXPECT_EQ(HealSelfHealth(800, 1000.0f, 0.5f), 800);
}

// A band runs from the previous threshold, or full health for stage 0, down to the stage's own.
// Stage 1 spans 500 to 200, so its middle, 350, still counts and 349 does not. Stage 7 has no
// threshold and gives false.
TEST(BossAbilityRules, AChargeUpIsWorthItInTheUpperHalfOfTheStageBand) {
    const std::vector<float> t{0.5f, 0.2f, 0.0f};
    struct Case { int health; int stage; bool worth; };
    for (const Case& c : {Case{1000, 0, true}, Case{750, 0, true}, Case{749, 0, false}, Case{350, 1, true}, Case{349, 1, false},
                          Case{100, 2, true}, Case{99, 2, false}, Case{500, 7, false}})
        EXPECT_EQ(ChargeUpWorthIt(c.health, 1000.0f, t, c.stage), c.worth) << c.health << " " << c.stage;
}

}  // namespace
