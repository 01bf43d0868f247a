#include <gtest/gtest.h>

#include "game/core/AllGameEvents.h"
#include "game/scenes/GameManager.h"
#include "tests/game/courses/CourseRunFixture.h"

using namespace course_test;
namespace E = game::AllGameEvents;

namespace {

constexpr const char* COURSE_TEMPLATE = "Rolling Greens Course";

/// The golf scene's manager builds the course from its template and resolves golf-only battles.
class GolfOnlyRun : public CourseRun {
protected:
    game::GameManager* gm = nullptr;

    bool BuildsCourseItself() const override { return false; }

    void SetUp() override {
        CourseRun::SetUp();
        engine::Templates::Register(COURSE_TEMPLATE, [](GameObject* parent) {
            return game::CourseModelBuilder::Build(*game::CourseModelBuilder::FindModel(FIRST_COURSE), parent);
        });
        game::CourseTEMPData record = Record();
        record.sessionType = game::TypeOfPlay::JUST_GOLF;
        cs->LoadCourseTempData(record);
        bm->SetCourse(data);
        bm->cs = cs;
        GameObject* gmObj = GameObject::Create("Game Manager");
        gmObj->SetActive(false);
        gm = gmObj->AddComponent<game::GameManager>();
        gm->courseInfo = {{COURSE_TEMPLATE, data}};
        gm->coursePrefab = cs;
        gm->bs = ball;
        gm->BattleManagerRef = bm;
        gmObj->SetActive(true);  // the scene's creation: the course is built here
        PreviewSetting(false);
    }

    void TearDown() override {
        engine::Templates::Clear();
        CourseRun::TearDown();
    }
};

}  // namespace

TEST_F(GolfOnlyRun, RestsAndTheCupResolveAtOnceAndTheHoleIsReviewed) {
    ASSERT_EQ(cs->holes.size(), 18u);
    ASSERT_EQ(cs->courseScriptable, data);
    EventLog* finished = Listen(E::GOLF_FINISH_COURSE);
    Begin();
    EXPECT_EQ(cs->holeUI->text(), "Hole 1");
    EXPECT_EQ(ball->golfStatusFlag, Status::PRE_SHOT);

    // A rest outside the cup: the battle is resolved on the spot and the runner re-initialises.
    ball->moved = true;
    ball->shotCount = 1;
    cs->IncreaseMiscBonus(game::MiscAlterationTypes::XP, 0.5f);
    game::EventManager::TriggerEvent(E::GOLF_BALL_STOP);
    EXPECT_EQ(ball->golfStatusFlag, Status::POST_SHOT_BATTLE);
    EXPECT_FLOAT_EQ(cs->GetMiscBonus(game::MiscAlterationTypes::XP), 0.0f);
    EXPECT_FALSE(cs->continueUI->activeSelf());

    // The drop: the hole battle is resolved and scores the hole, then the review shows.
    ball->shotCount = 2;
    cs->SetHoleText();
    game::EventManager::TriggerEvent(E::GOLF_FINISH_HOLE);
    Step();
    EXPECT_EQ(HoleAt(0)->actualScore, 2);
    EXPECT_EQ(HoleAt(0)->holeParStatusFlag, 1);
    EXPECT_FALSE(bm->isBossFight);
    EXPECT_EQ(ball->golfStatusFlag, Status::POST_HOLE_REVIEW);
    EXPECT_TRUE(cs->continueUI->activeSelf());
    EXPECT_TRUE(card->gameObject()->activeSelf());
    EXPECT_EQ(card->HoleScoreText[0]->text(), "2");
    EXPECT_TRUE(finished->names.empty());

    cs->SetNextHole();  // the continue button
    EXPECT_EQ(cs->currentHole, 1);
    EXPECT_EQ(cs->holeUI->text(), "Hole 2");
    EXPECT_EQ(ball->shotCount, 0);
    EXPECT_EQ(ball->golfStatusFlag, Status::PRE_SHOT);
    EXPECT_FALSE(cs->continueUI->activeSelf());
}
