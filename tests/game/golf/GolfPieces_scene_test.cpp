/*
 * Checks three separate golf pieces: the scorecard's cells and totals, the zones that return a
 * ball leaving the track, and the particles that follow the ball. Each has its own fixture, which
 * builds the objects in code and wires their public fields by hand. The zone tests carry the ball
 * into trigger boxes and step frames so that the physics reports the contact; the particle tests
 * switch a setting and raise its event. Results are read from text, colours, positions, counters
 * and logged events.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameColors.h"
#include "game/courses/obstacles/OutOfBoundsZone.h"
#include "game/golf/ScorecardUIScript.h"
#include "tests/game/golf/GolfHoleFixture.h"

using namespace golf_test;

namespace {

// Builds a card with 18 par cells and 18 score cells, where a cell's place in its list is the
// zero-based hole index passed to SetHoleScore.
class Scorecard : public testing_support::EngineTest {
protected:
    game::ScorecardUIScript* card = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        card = testing_support::MakeObjectWith<game::ScorecardUIScript>("Scorecard");
        auto text = [&](const std::string& name) {
            return GameObject::CreateWith<engine::RectTransform>(name, card->gameObject())->AddComponent<engine::Text>();
        };
        for (int i = 0; i < 18; ++i) {
            card->HoleParsText.emplace_back(text("Par " + std::to_string(i)));
            card->HoleScoreText.emplace_back(text("Score " + std::to_string(i)));
            // Stale text, so the later check for empty cells proves that InitScorecard clears
            // them.
            card->HoleScoreText.back()->SetText("old");
        }
        card->TotalParScore = text("Total Par");
        card->TotalPlayerScore = text("Total");
    }
};

TEST_F(Scorecard, ShowsParsThenRunningTotalsColouredAgainstPar) {
    // Eighteen holes of par 3 give the expected par total of 54.
    std::vector<game::HoleData> holes(18);
    for (auto& h : holes) h.holePar = 3;
    card->InitScorecard(holes);
    EXPECT_EQ(card->TotalParScore->text(), "54");
    EXPECT_EQ(card->TotalPlayerScore->text(), "0");
    EXPECT_EQ(card->HoleParsText[4]->text(), "3");
    for (auto& cell : card->HoleScoreText) EXPECT_EQ(cell->text(), "");

    // The arguments are hole index, strokes and par. The strokes 2 + 3 + 5 make the running total
    // of 10.
    card->SetHoleScore(0, 2, 3);
    card->SetHoleScore(1, 3, 3);
    card->SetHoleScore(2, 5, 3);
    EXPECT_EQ(card->TotalPlayerScore->text(), "10");
    const auto& colours = game::GameColors::PAR_COLORS();
    EXPECT_EQ(card->HoleScoreText[0]->color(), colours[2]) << "under par";
    EXPECT_EQ(card->HoleScoreText[1]->color(), colours[0]) << "at par";
    EXPECT_EQ(card->HoleScoreText[2]->color(), colours[1]) << "over par";
    EXPECT_EQ(card->HoleScoreText[2]->text(), "5");

    // Valid indexes run from 0 to 17, so 18 is the first one past the end; it must be logged and
    // leave the total alone.
    card->SetHoleScore(18, 4, 3);
    EXPECT_TRUE(log().Contains("no score cell for hole 18"));
    EXPECT_EQ(card->totalScore, 10) << "a hole outside the card changes nothing";
}

// Zones inside the track remember where the ball passed; the manager's volume beside the track
// sends it back there.
class OutOfBoundsZones : public GolfHole {
protected:
    game::OutOfBoundsZoneManager* manager = nullptr;

    // Builds one area with a trigger volume centred at x and three zones across the track at z =
    // -6, -2 and 2. With x = 3 the volume spans 2.5 to 3.5, clear of the track, which ends at x =
    // 1, so the ball cannot touch a zone and the volume together.
    game::OutOfBoundsZoneManager* BuildArea(GameObject* container, float x) {
        GameObject* area = GameObject::Create("Area", container);
        // The area stays inactive until the zones have their spawn points and the manager has its
        // list, so the components do not wake up half wired.
        area->SetActive(false);
        GameObject* volume = GameObject::Create("Volume", area);
        volume->transform()->SetPosition({x, 0.2f, 0});
        volume->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 20.0f});
        volume->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
        auto* m = volume->AddComponent<game::OutOfBoundsZoneManager>();
        for (int i = 0; i < 3; ++i) {
            GameObject* z = GameObject::Create("Zone " + std::to_string(i), area);
            z->transform()->SetPosition({0, 0.2f, -6.0f + 4.0f * i});
            auto* box = z->AddComponent<engine::BoxCollider>();
            box->SetSize({2.0f, 0.6f, 0.5f});
            box->SetIsTrigger(true);
            auto* zone = z->AddComponent<game::OutOfBoundsZone>();
            GameObject* spawn = GameObject::Create("Spawn", z);
            spawn->transform()->SetPosition({0, 0.3f, -6.0f + 4.0f * i});
            zone->spawnPoint = spawn->transform();
            // List order matters: currentZoneIdx is an index into this list, and entry 0 is used
            // when no zone has been passed.
            m->Zones.emplace_back(zone);
        }
        area->SetActive(true);
        return m;
    }

    void SetUp() override {
        GolfHole::SetUp();
        GameObject* container = GameObject::Create("Hole 1 Track");
        // The area sits under holeIndex 1 while the course reports currentHole 0, and under that
        // pairing the zones respond to the ball.
        GameObject::Create("Holder", container)->AddComponent<game::HoleScript>()->holeIndex = 1;
        manager = BuildArea(container, 3.0f);
        StepFrames(2);
    }

    // Carries the ball straight to p without rolling through what lies between.
    // IncreaseBallPosition takes an offset, so going from z = -8 to z = 5 passes 13. Velocity is
    // cleared so the ball does not drift off, and the two frames let the triggers notice it.
    void MoveBallTo(Vector3 p) {
        ball->IncreaseBallPosition(p - ball->transform()->position());
        ball->ZeroOutVelocity();
        StepFrames(2);
    }
};

TEST_F(OutOfBoundsZones, ReturnToTheLastZonePassedWithAStroke) {
    EventLog* oob = Listen(game::AllGameEvents::GOLF_OUT_OF_BOUNDS);
    // Before any zone: zone 0's spawn point.
    MoveBallTo({3.0f, 0.3f, 5.0f});
    ASSERT_EQ(oob->Count(game::AllGameEvents::GOLF_OUT_OF_BOUNDS), 1);
    EXPECT_NEAR(ball->transform()->position().z, -6.0f, 0.05f);
    // No shot was taken, so this single stroke is the penalty itself.
    EXPECT_EQ(ball->shotCount, 1);

    // Zone 2 is visited before zone 1 to show that the latest zone counts, not the furthest one
    // along the track.
    MoveBallTo({0, 0.3f, 2.0f});   // zone 2
    MoveBallTo({0, 0.3f, -2.0f});  // zone 1
    EXPECT_EQ(manager->currentZoneIdx, 1);
    MoveBallTo({3.0f, 0.3f, 5.0f});
    EXPECT_EQ(oob->Count(game::AllGameEvents::GOLF_OUT_OF_BOUNDS), 2);
    EXPECT_NEAR(ball->transform()->position().z, -2.0f, 0.05f);
    EXPECT_EQ(ball->shotCount, 2);

    // The saved state is a single entry holding the zone index in stateIdx, with -1 as its elapsed
    // time.
    auto saved = manager->SaveObstacleData();
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->ObstacleData.size(), 1u);
    EXPECT_EQ(saved->ObstacleData[0].stateIdx, 1);
    EXPECT_EQ(saved->ObstacleData[0].timeElapsed, -1.0f);
    // Moved off the saved value first, so that only a working load can bring back 1.
    manager->currentZoneIdx = 0;
    manager->LoadObstacleData(&*saved);
    EXPECT_EQ(manager->currentZoneIdx, 1);
}

TEST_F(OutOfBoundsZones, ZonesOfAnotherHoleIgnoreTheBall) {
    // The area now belongs to a hole that is not being played: passing zone 2 must leave the index
    // at 0, and entering the volume must raise no event.
    course->currentHole = 4;
    EventLog* oob = Listen(game::AllGameEvents::GOLF_OUT_OF_BOUNDS);
    MoveBallTo({0, 0.3f, 2.0f});
    EXPECT_EQ(manager->currentZoneIdx, 0);
    MoveBallTo({3.0f, 0.3f, 5.0f});
    EXPECT_EQ(oob->Count(game::AllGameEvents::GOLF_OUT_OF_BOUNDS), 0);
}

}  // namespace

#include "engine/render/ParticleSystem.h"
#include "game/golf/ParticleFollowScript.h"
#include "game/settings/SettingsManager.h"

namespace {

class BallParticles : public testing_support::EngineTest {
protected:
    game::ParticleFollowScript* MakeFollower() {
        GameObject* go = GameObject::Create("Sparkles");
        go->SetActive(false);
        // Already playing before the follower wakes, so a stopped system later shows that the
        // follower applied the setting, and a playing one that it left it alone.
        go->AddComponent<engine::ParticleSystem>()->Play();
        auto* f = go->AddComponent<game::ParticleFollowScript>();
        go->SetActive(true);
        return f;
    }
};

TEST_F(BallParticles, FollowTheBallAndObeyTheSettingOnlyInGolfScenes) {
    game::SettingsManager* settings = nullptr;
    // The callback fills the scene when it is loaded, not here, so settings stays null until
    // LoadSceneNow has run.
    world().AddScene("GolfPrototypeScene", [&](engine::Scene&) {
        testing_support::MakeObjectWith<game::EventManager>("EventManager");
        settings = testing_support::MakeObjectWith<game::SettingsManager>("Settings");
    });
    engine().scenes().LoadSceneNow("GolfPrototypeScene");
    ASSERT_NE(settings, nullptr);
    // Set before the follower is made, because it applies the setting as it becomes active.
    settings->ballEmitterOn = false;
    game::ParticleFollowScript* f = MakeFollower();
    EXPECT_TRUE(f->isGolfing);
    EXPECT_FALSE(f->ps->isPlaying());

    settings->ballEmitterOn = true;
    // The field is changed before the event is raised, so the listener finds the new value and
    // restarts the particles.
    game::EventManager::TriggerEvent(game::AllGameEvents::TOGGLE_SHOW_BALL_EMITTERS);
    EXPECT_TRUE(f->ps->isPlaying());

    GameObject* target = GameObject::Create("Ball");
    target->transform()->SetPosition({1, 2, 3});
    // The offset must be in place before Init, which moves the follower at once: (1, 2, 3) plus
    // 0.5 in y gives (1, 2.5, 3) with no frame stepped. Later moves of the target are picked up by
    // a step.
    f->offset = {0, 0.5f, 0};
    f->Init(target->transform());
    EXPECT_EQ(f->transform()->position(), Vector3(1, 2.5f, 3));
    target->transform()->SetPosition({4, 2, 3});
    Step();
    EXPECT_EQ(f->transform()->position(), Vector3(4, 2.5f, 3));
}

// No golf scene is loaded here, so isGolfing stays false and the switched-off setting must not
// stop the particles.
TEST_F(BallParticles, OutsideGolfScenesTheSettingIsNotApplied) {
    auto* settings = testing_support::MakeObjectWith<game::SettingsManager>("Settings");
    settings->ballEmitterOn = false;
    game::ParticleFollowScript* f = MakeFollower();
    EXPECT_FALSE(f->isGolfing);
    EXPECT_TRUE(f->ps->isPlaying());
}

}  // namespace
