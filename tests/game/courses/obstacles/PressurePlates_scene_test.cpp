/*
 * Checks a set of three pressure plates that guards the hole with a death sphere. Rolling over
 * every plate, or reaching the stroke cap on this hole, takes the sphere away and gives the statue
 * its second material. SetUpOn has to run first in each test, since it finds the set and starts
 * play on its hole. The other tests cover saving and loading, a cap reached on another hole, and
 * the hardcore colours.
 */
#include <gtest/gtest.h>

#include "game/core/AllGameEvents.h"
#include "game/courses/obstacles/PressurePlateManagerObstacle.h"
#include "tests/game/courses/obstacles/ObstacleHoleFixture.h"

using namespace course_test;
using game::PressurePlateManagerObstacle;

namespace {

constexpr int kPlatesHole = 4;

class PressurePlates : public ObstacleHole {
protected:
    PressurePlateManagerObstacle* set = nullptr;
    void SetUpOn(bool hardcore = false) {
        set = ObstacleOn<PressurePlateManagerObstacle>(kPlatesHole);
        ASSERT_NE(set, nullptr);
        PlayOn(kPlatesHole, Status::MID_SHOT, hardcore);
        Step();
    }
    // One step with the ball on the plate lets the contact register, and one step with it 3 m away
    // from the set ends the contact. Without the second step a repeated roll over the same plate
    // would not be a new entry.
    void RollOver(int plate) {
        PutBall(set->PressurePlates[plate]->transform()->position() + Vector3{0, 0.2f, 0});
        Step();
        PutBall(set->transform()->position() + Vector3{0, 0.2f, -3.0f});
        Step();
    }
    bool SphereUp() const { return set->deathSphere->activeSelf(); }
    bool StatueDone() const { return set->raStatueMr->sharedMaterial() == set->RaStatueMaterials[1]; }
};

}  // namespace

TEST_F(PressurePlates, EveryPlatePressedRemovesTheSphereAndAPressedPlateCountsOnce) {
    SetUpOn();
    ASSERT_EQ(set->PressurePlates.size(), 3u);
    RollOver(0);
    RollOver(1);
    RollOver(1);  // pressed already: nothing
    EXPECT_EQ(set->pressurePlatesActivated, 2);
    EXPECT_TRUE(SphereUp());
    EXPECT_FALSE(StatueDone());
    EXPECT_TRUE(set->PressurePlates[0]->HasBeenActivated());
    // The glow goes out straight away, whereas the beam and the pillars are checked only after the
    // plate has sunk.
    EXPECT_FALSE(set->PressurePlates[0]->glow->activeSelf());

    // A pressed plate sinks over half a second, then its pillars and beam go out.
    StepGame(0.6f);
    const auto* plate = set->PressurePlates[0].get();
    EXPECT_NEAR(plate->transform()->localScale().y, plate->finalYScale, 0.05f);
    EXPECT_FALSE(plate->lr->enabled());
    EXPECT_EQ(plate->crystalPillarRenderers[0]->sharedMaterial(), plate->crystalOffMat);
    EXPECT_TRUE(set->PressurePlates[2]->lr->enabled());

    RollOver(2);
    EXPECT_FALSE(SphereUp());
    EXPECT_TRUE(StatueDone());
}

TEST_F(PressurePlates, TheStrokeCapCompletesTheSetAndARestoreKeepsIt) {
    SetUpOn();
    RollOver(0);
    // Only one plate of three is down here, so the cap alone completes the set.
    game::EventManager::TriggerEvent(game::AllGameEvents::MAX_SHOT_COUNT);
    EXPECT_FALSE(SphereUp());
    EXPECT_TRUE(StatueDone());

    const game::ObstacleAndChildrenSaveLoad saved = *set->SaveObstacleData();
    // Three plates give four rows. Only plate 0 was pressed, yet rows 0 and 1 both hold 1, so row
    // 0 belongs to the set and plate n is found in row n + 1.
    ASSERT_EQ(saved.ObstacleData.size(), 4u);
    EXPECT_EQ(saved.ObstacleData[0].stateIdx, 1);
    EXPECT_EQ(saved.ObstacleData[1].stateIdx, 1);
    EXPECT_EQ(saved.ObstacleData[2].stateIdx, 0);
    EXPECT_EQ(saved.ObstacleData[0].timeElapsed, -1.0f);

    // Restored on a fresh set, twice: the pressed plate counts once, the others stay up.
    set->deathSphere->SetActive(true);
    set->pressurePlatesActivated = 0;
    set->LoadObstacleData(&saved);
    set->LoadObstacleData(&saved);
    // Two loads must leave 1 and not 2. The sphere stays down with one plate of three because the
    // cap flag is restored as well.
    EXPECT_EQ(set->pressurePlatesActivated, 1);
    EXPECT_FALSE(SphereUp());
    EXPECT_TRUE(set->hitMaxShotCount);
    EXPECT_TRUE(set->PressurePlates[0]->HasBeenActivated());
    EXPECT_FALSE(set->PressurePlates[1]->HasBeenActivated());
}

TEST_F(PressurePlates, TheCapOnAnotherHoleLeavesTheSet) {
    SetUpOn();
    // Holes are numbered from one in kPlatesHole but from zero in currentHole, so the same 4 means
    // the hole after this one.
    cs->currentHole = kPlatesHole;  // the next hole is being played
    game::EventManager::TriggerEvent(game::AllGameEvents::MAX_SHOT_COUNT);
    EXPECT_TRUE(SphereUp());
}

TEST_F(PressurePlates, HardcoreTakesTheSecondColoursAndShiftsThePillars) {
    SetUpOn(true);
    const auto* plate = set->PressurePlates[0].get();
    EXPECT_EQ(plate->lr->startColor, set->BeamColors[1]);
    EXPECT_EQ(set->deathSpherePS->material()->GetColor("_EmissionColor"), set->DeathSphereColor[1]);
    EXPECT_EQ(plate->crystalOnMat->GetFloat("_HsvShift"), 180.0f);
    // The off material is looked at once the plate has been pressed and has sunk, the on material
    // before that.
    RollOver(0);
    StepGame(0.6f);
    EXPECT_EQ(plate->crystalOffMat->GetFloat("_HsvShift"), 180.0f);
}
