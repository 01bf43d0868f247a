/*
 * Runs the course script through whole stretches of play: new runs, runs from the back nine,
 * restarts in each phase, scoring, battles, the tutorial, run bonuses and sounds. A test loads a
 * run record with LoadCourseTempData and, for a restart, a save with LoadCourseStuff, and only
 * then calls Begin with the phase to resume. From there it sets strokes on the ball, raises golf
 * events or switches the course object off and on as a battle would. Holes are counted from 0 in
 * code and from 1 on screen, so currentHole 9 reads "Hole 10".
 */
#include <gtest/gtest.h>

#include "game/audio/SoundLibrary.h"
#include "game/audio/SoundManager.h"
#include "game/core/AllGameEvents.h"
#include "game/progression/PlayerProgressData.h"
#include "game/core/IsTutorial.h"
#include "game/ui/AsyncLoadingScript.h"
#include "tests/game/courses/CourseRunFixture.h"

using namespace course_test;
namespace E = game::AllGameEvents;
using game::PlayerProgressDataTypes;

namespace {

// The counters belong to a singleton, so a test sees everything counted since that instance was
// set up. The cast lets the result be compared with plain int literals.
int Progress(PlayerProgressDataTypes kind) {
    return static_cast<int>(game::PlayerProgressData::Instance()->GetIndividualProgrssData(kind));
}

}  // namespace

TEST_F(CourseRun, NewRunStartsAtHoleOneWithTheGreenParText) {
    PreviewSetting(false);
    // The total sits in the course data, which outlives a single run, so starting a run has to
    // clear it.
    data->CourseDifficultyInfo[0].totalScore = 99;  // left by an earlier run of this process
    cs->LoadCourseTempData(Record());
    EventLog* playerPos = Listen(E::GOLF_SET_PLAYER_POS);
    EventLog* preview = Listen(E::GOLF_PREVIEW_COMPLETE);
    EventLog* newHole = Listen(E::GOLF_NEXT_HOLE);
    Begin();

    EXPECT_EQ(cs->currentHole, 0);
    EXPECT_EQ(ball->shotCount, 0);
    EXPECT_EQ(ball->golfStatusFlag, Status::PRE_SHOT);
    EXPECT_EQ(cs->holeUI->text(), "Hole 1");
    EXPECT_EQ(cs->parUI->text(), "Par: <color=green>0</color>/<size=120%>3</size>");
    // No strokes against par 3 already counts as under par, which is why the text starts out
    // green.
    EXPECT_EQ(cs->parStatusHole, 1);
    EXPECT_EQ(cs->currentActualParValue, 3);
    EXPECT_EQ(cs->currentParScore, 3);
    EXPECT_EQ(data->CourseDifficultyInfo[0].totalScore, 0);
    EXPECT_FLOAT_EQ(cs->percentComplete, 0.0f);
    EXPECT_TRUE(cs->frontNine->activeSelf());
    EXPECT_FALSE(cs->backNine->activeSelf());
    const Vector3 spawn = HoleAt(0)->ballSpawn->position();
    // The tolerance leaves room for the ball to settle on the tee during the first frames.
    EXPECT_NEAR((ball->transform()->position() - spawn).magnitude(), 0.0f, 0.2f);
    EXPECT_EQ(playerPos->Count("SetPlayerPos"), 1);
    ASSERT_EQ(preview->payloads.size(), 1u);
    EXPECT_EQ(preview->payloads[0], "false");
    EXPECT_EQ(newHole->names.size(), 1u);
    EXPECT_FALSE(cs->firstHole);
    EXPECT_TRUE(cs->inited);
    EXPECT_TRUE(cs->Listening());
    EXPECT_TRUE(cs->MulliganButton->activeSelf());
    for (int i = 0; i < 18; ++i) EXPECT_EQ(HoleAt(i)->holeIndex, i + 1);
    // Only the hole being played has live track colliders.
    ASSERT_FALSE(HoleAt(0)->floorMesh.empty());
    // Both lists are checked for content first, because indexing an empty vector below would be
    // undefined.
    ASSERT_FALSE(HoleAt(1)->floorMesh.empty());
    EXPECT_TRUE(HoleAt(0)->floorMesh[0]->enabled());
    EXPECT_FALSE(HoleAt(1)->floorMesh[0]->enabled());
    EXPECT_EQ(card->HoleParsText[6]->text(), "4");
}

// Skipping the front nine must leave the run as if those holes had been played at exactly par: a
// score on each hole and on the card, level standing, and a total equal to the sum of the pars.
// The player gains and loses nothing by the skip, so GetUnderPar is 0.
TEST_F(CourseRun, BackNineRunCreditsTheFrontNineAtParAndStartsOnHoleTen) {
    PreviewSetting(false);
    game::CourseTEMPData record = Record();
    record.skipFrontNine = true;
    cs->LoadCourseTempData(record);
    Begin();

    int frontPars = 0;
    for (int i = 0; i < 9; ++i) {
        frontPars += Par(i);
        EXPECT_EQ(HoleAt(i)->actualScore, Par(i)) << i;
        EXPECT_EQ(HoleAt(i)->holeParStatusFlag, 2) << i;
        EXPECT_EQ(card->HoleScoreText[static_cast<size_t>(i)]->text(), std::to_string(Par(i)));
    }
    EXPECT_EQ(cs->currentHole, 9);
    EXPECT_EQ(cs->holeUI->text(), "Hole 10");
    EXPECT_FLOAT_EQ(cs->percentComplete, 0.5f);
    EXPECT_TRUE(cs->backNine->activeSelf());
    EXPECT_FALSE(cs->frontNine->activeSelf());
    EXPECT_EQ(cs->currentActualParValue, frontPars);
    // Here currentParScore already includes the hole about to be played, while
    // currentActualParValue stops at the nine credited holes.
    EXPECT_EQ(cs->currentParScore, frontPars + Par(9));
    EXPECT_EQ(data->CourseDifficultyInfo[0].totalScore, frontPars);
    EXPECT_EQ(cs->GetUnderPar(), 0);
}

// The record still carries skipFrontNine when the run is resumed, so Begin has to recognise that
// the credit was given. Adding nine more holes would take the progress from 10/18 to 19/18, past
// the end of the course, hence the check that the winner panel stays hidden.
TEST_F(CourseRun, ResumingABackNineRunDoesNotCreditTheFrontNineTwice) {
    PreviewSetting(false);
    int frontPars = 0;
    for (int i = 0; i < 9; ++i) frontPars += Par(i);
    // Saved on the review of hole 10, played in 3 strokes.
    std::vector<int> scores;
    for (int i = 0; i < 9; ++i) scores.push_back(Par(i));
    scores.push_back(3);
    game::CourseTEMPData record = Record(scores);
    record.skipFrontNine = true;
    cs->LoadCourseTempData(record);
    game::CourseSave save;
    save.currentHole = 9;
    save.currentParScore = frontPars + Par(9);
    save.currentActualParValue = frontPars;
    save.percentComplete = 10.0f / 18.0f;
    save.firstHole = false;
    cs->LoadCourseStuff(save);
    Begin(Status::POST_HOLE_REVIEW);

    EXPECT_EQ(cs->currentParScore, frontPars + Par(9));
    EXPECT_EQ(cs->currentActualParValue, frontPars);
    EXPECT_FLOAT_EQ(cs->percentComplete, 10.0f / 18.0f);
    EXPECT_FALSE(cs->winnerPanel->activeSelf());
    // The total isn't part of the save set up above; it is rebuilt from the scores in the record,
    // nine pars plus the 3 strokes on hole 10.
    EXPECT_EQ(data->CourseDifficultyInfo[0].totalScore, frontPars + 3);
    EXPECT_TRUE(cs->continueUI->activeSelf());
    EXPECT_TRUE(card->gameObject()->activeSelf());
    EXPECT_EQ(card->HoleScoreText[9]->text(), "3");

    cs->SetNextHole();  // the continue button
    EXPECT_EQ(cs->currentHole, 10);
    // Moving on adds the par of hole 11 just once, on top of the restored sum.
    EXPECT_EQ(cs->currentParScore, frontPars + Par(9) + Par(10));
    EXPECT_FALSE(cs->continueUI->activeSelf());
}

TEST_F(CourseRun, RestartRestoresTheHolePhase) {
    struct Case {
        Status phase;
        bool combat;
        int battles;
        bool continueShown;
        bool cardShown;
    };
    // A battle phase asks for its battle again, but not when combat is off. The review brings back
    // the card and the continue button. The putting phases do neither, and the player simply goes
    // on with the hole.
    const Case cases[] = {
        {Status::PRE_SHOT, true, 0, false, false},         {Status::MID_SHOT, true, 0, false, false},
        {Status::POST_SHOT_BATTLE, true, 1, false, false}, {Status::POST_SHOT_BOSS, true, 1, false, false},
        {Status::POST_SHOT_BATTLE, false, 0, false, false}, {Status::POST_HOLE_REVIEW, true, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.phase));
        TearDown();
        SetUp();
        PreviewSetting(false);
        cs->LoadCourseTempData(Record({4}));
        game::CourseSave save;
        save.currentHole = 1;
        cs->LoadCourseStuff(save);
        ball->combatEnabled = c.combat;
        // The button is switched on first so that finding it hidden later proves the restart did
        // it.
        cs->lookAtHoleButton->SetActive(true);
        // The log has to exist before Begin, since a resumed battle phase raises its event from
        // there.
        EventLog* battles = Listen(E::GAME_TRANSITION);
        Begin(c.phase);
        EXPECT_EQ(static_cast<int>(battles->names.size()), c.battles);
        EXPECT_EQ(cs->continueUI->activeSelf(), c.continueShown);
        EXPECT_EQ(card->gameObject()->activeSelf(), c.cardShown);
        EXPECT_EQ(cs->holeUI->text(), "Hole 2");
        EXPECT_TRUE(winnerGroup->activeSelf());
        EXPECT_EQ(card->HoleScoreText[0]->text(), "4");
        // The golf controls belong to the phases in which the player can act. In mid shot and in
        // both battle phases they stay hidden, together with the look-at button.
        const bool groupShown = c.phase == Status::PRE_SHOT || c.phase == Status::POST_HOLE_REVIEW;
        EXPECT_EQ(golfUi->activeSelf(), groupShown);
        if (!groupShown) {
            EXPECT_FALSE(cs->lookAtHoleButton->activeSelf());
        }
    }
}

// The saved sums already contain the par of the interrupted hole. Setting a hole up normally adds
// its par, so doing that again on the restart would count it twice. The fly-over itself does start
// over, as the single "true" shows.
TEST_F(CourseRun, RestartDuringAFlyOverSetsTheSameHoleUpAgainWithoutCountingItTwice) {
    cs->LoadCourseTempData(Record({3}));
    game::CourseSave save;
    save.currentHole = 1;
    save.currentParScore = Par(0) + Par(1);
    save.currentActualParValue = Par(0) + Par(1);
    save.previewingHole = true;
    cs->LoadCourseStuff(save);
    EventLog* preview = Listen(E::GOLF_PREVIEW_COMPLETE);
    Begin(Status::HOLE_PREVIEW);
    EXPECT_EQ(cs->currentHole, 1);
    EXPECT_EQ(cs->currentParScore, Par(0) + Par(1));
    EXPECT_EQ(cs->currentActualParValue, Par(0) + Par(1));
    EXPECT_EQ(preview->payloads, std::vector<std::string>{"true"});
    EXPECT_TRUE(cs->previewingHole);
}

TEST_F(CourseRun, HoleBattleWonShowsTheReviewWhenTheRunnerReturns) {
    PreviewSetting(false);
    cs->LoadCourseTempData(Record());
    Begin();
    auto jump = std::make_shared<game::BallAbility>();
    auto smash = std::make_shared<game::BallAbility>();
    // The first ability is active on this hole and the second is not, which makes the two halves
    // of the check below differ.
    ball->ballAbility = {jump, smash};
    ball->abilityActiveHole = {true, false};
    cs->holeActivated = {0, 0};

    ball->shotCount = 2;
    cs->SetHoleText();  // the last shot's text: under par
    ball->golfStatusFlag = Status::POST_SHOT_BOSS;
    bm->isBossFight = true;
    // Switching the course object off removes its event listeners, yet UpdateComplete is called
    // directly and must still score the hole. Nothing of the review may show until the object is
    // active again.
    courseObj->SetActive(false);  // the battle half is up
    EXPECT_FALSE(cs->Listening());
    cs->UpdateComplete();  // the battle is won
    EXPECT_FALSE(cs->continueUI->activeSelf());
    // Only the ability that was not active on this hole has its counter raised, from 0 to 1. After
    // that the active flags of both are cleared for the next hole.
    EXPECT_EQ(cs->holeActivated, (std::vector<int>{0, 1}));
    EXPECT_EQ(ball->abilityActiveHole, (std::vector<bool>{false, false}));

    // Becoming active is what opens the review: it resubscribes the listeners, clears the boss
    // flag and shows the card and button. The scoring must be done by then, as the card is read
    // straight away.
    courseObj->SetActive(true);
    EXPECT_TRUE(cs->Listening());
    EXPECT_FALSE(bm->isBossFight);
    EXPECT_EQ(ball->golfStatusFlag, Status::POST_HOLE_REVIEW);
    EXPECT_TRUE(cs->continueUI->activeSelf());
    EXPECT_TRUE(cs->blockClickPanel->activeSelf());
    EXPECT_TRUE(card->gameObject()->activeSelf());
    EXPECT_EQ(card->HoleScoreText[0]->text(), "2");
    EXPECT_EQ(HoleAt(0)->holeParStatusFlag, 1);
    EXPECT_TRUE(HoleAt(0)->completed);
    EXPECT_EQ(Progress(PlayerProgressDataTypes::COMPLETED_HOLES), 1);
    EXPECT_EQ(Progress(PlayerProgressDataTypes::COMPLETED_HOLES_UNDER_PAR), 1);
    EXPECT_EQ(Progress(PlayerProgressDataTypes::HOLE_IN_ONES), 0);
    // One finished hole is worth 1/18 of the course.
    EXPECT_NEAR(cs->percentComplete, 1.0f / 18.0f, 1e-6);
    EXPECT_EQ(data->CourseDifficultyInfo[0].totalScore, 2);
}

TEST_F(CourseRun, ReturningWithOneShotLeftShowsTheFinalShotWarning) {
    struct Case {
        int strokesOverPar;
        bool completed;
        bool warned;
    };
    // On this par 3 hole, three over means 6 strokes with one left, so the warning shows. At 5
    // strokes more than one is left, and on a completed hole there is no further shot to warn
    // about.
    for (const Case c : {Case{3, false, true}, Case{2, false, false}, Case{3, true, false}}) {
        SCOPED_TRACE(c.strokesOverPar);
        TearDown();
        SetUp();
        PreviewSetting(false);
        Begin();
        ball->shotCount = Par(0) + c.strokesOverPar;
        HoleAt(0)->completed = c.completed;
        AroundBattle();
        EXPECT_EQ(cs->finalShotWarningText->activeSelf(), c.warned);
        // The warning has to take itself down without any input. For the cases that never showed
        // it, this also rules out a late appearance.
        world().StepSeconds(2.6f);
        EXPECT_FALSE(cs->finalShotWarningText->activeSelf());
    }
}

// Two rules with different limits meet here. The hole-in-one counter accepts 1 stroke or fewer,
// whereas the achievement wants exactly 1 on three holes running.
TEST_F(CourseRun, HolesInOneCountAndThreeInARowGiveHoleTrick) {
    PreviewSetting(false);
    Begin();
    auto* achievements = game::AchievementManager::Instance();
    PlayHole(1);
    PlayHole(0);  // an ability took the count below one
    EXPECT_FALSE(achievements->IsComplete(game::PlayerAchievementTypes::HOLE_TRICK));
    // The strokes so far are 1, 0, 1. The counter reaches 3, but the 0 breaks the row, so the row
    // starts again with this hole and is complete only after two more.
    PlayHole(1);
    EXPECT_EQ(Progress(PlayerProgressDataTypes::HOLE_IN_ONES), 3);
    EXPECT_FALSE(achievements->IsComplete(game::PlayerAchievementTypes::HOLE_TRICK));  // the 0 is not exactly 1
    PlayHole(1);
    EXPECT_FALSE(achievements->IsComplete(game::PlayerAchievementTypes::HOLE_TRICK));
    PlayHole(1);
    EXPECT_TRUE(achievements->IsComplete(game::PlayerAchievementTypes::HOLE_TRICK));
    EXPECT_EQ(Progress(PlayerProgressDataTypes::COMPLETED_HOLES), 5);
    // Each of the five holes, including the one finished in 0, counts as completed and under par.
    EXPECT_EQ(Progress(PlayerProgressDataTypes::COMPLETED_HOLES_UNDER_PAR), 5);
}

TEST_F(CourseRun, ScoringShowsTheReviewWhenCombatIsOffAndFinishesTheCourseOnTheLastHole) {
    PreviewSetting(false);
    // Seventeen finished holes and currentHole 17 put the run on the eighteenth, so one more
    // result takes the progress from 17/18 to exactly 1.
    std::vector<int> scores(17, 3);
    cs->LoadCourseTempData(Record(scores));
    game::CourseSave save;
    save.currentHole = 17;
    save.percentComplete = 17.0f / 18.0f;
    cs->LoadCourseStuff(save);
    EventLog* finished = Listen(E::GOLF_FINISH_COURSE);
    Begin(Status::PRE_SHOT);
    EXPECT_FALSE(cs->winnerPanel->activeSelf());

    ball->shotCount = 5;
    cs->SetHoleText();
    ball->golfStatusFlag = Status::POST_SHOT_BOSS;
    bm->isBossFight = true;
    cs->UpdateComplete();
    // The course is reported finished as soon as the last hole is scored. The winner panel waits
    // until the runner is back from the battle.
    EXPECT_EQ(finished->names.size(), 1u);
    EXPECT_FLOAT_EQ(cs->percentComplete, 1.0f);
    EXPECT_EQ(HoleAt(17)->holeParStatusFlag, 3);
    AroundBattle();
    EXPECT_TRUE(cs->winnerPanel->activeSelf());
    // There is no next hole, so the continue button must stay away; the winner panel takes its
    // place.
    EXPECT_FALSE(cs->continueUI->activeSelf());
}

TEST_F(CourseRun, BallAtRestAsksForABattleOnlyWhenItMovedWithCombatOn) {
    struct Case {
        bool moved, combat, abilityOff, continueShown;
        int battles;
    };
    // The first row meets all conditions and each later row breaks exactly one: the ball didn't
    // move, combat is off, an ability disabled combat, or the review is already showing.
    const Case cases[] = {{true, true, false, false, 1},
                          {false, true, false, false, 0},
                          {true, false, false, false, 0},
                          {true, true, true, false, 0},
                          {true, true, false, true, 0}};
    PreviewSetting(false);
    Begin();
    EventLog* battles = Listen(E::GAME_TRANSITION);
    // The cases share one run and one log, so the expected count is a running sum. It reaches 1
    // with the first case and must stay there.
    int expected = 0;
    for (const Case& c : cases) {
        ball->moved = c.moved;
        ball->combatEnabled = c.combat;
        ball->abilityCombatDisable = c.abilityOff;
        cs->continueUI->SetActive(c.continueShown);
        game::EventManager::TriggerEvent(E::GOLF_BALL_STOP);
        expected += c.battles;
        EXPECT_EQ(static_cast<int>(battles->names.size()), expected);
    }
}

// Without golf, a hole is turned into as many battles as its par. Par 4 gives three ordinary
// battles and then the hole battle, and each battle counts as one stroke, which leaves shotCount
// at 4.
TEST_F(CourseRun, BattlesOnlyRunFightsParMinusOneBattlesThenTheHoleBattle) {
    game::CourseTEMPData record = Record({3, 3, 3, 3, 3, 3});
    record.sessionType = game::TypeOfPlay::JUST_BATTLE;
    PreviewSetting(false);
    cs->LoadCourseTempData(record);
    game::CourseSave save;
    save.currentHole = 6;  // a par-4 hole
    cs->LoadCourseStuff(save);
    ASSERT_EQ(Par(6), 4);
    EventLog* battles = Listen(E::GAME_TRANSITION);
    Begin(Status::PRE_SHOT);
    EXPECT_TRUE(cs->blockEveryInput->activeSelf());
    // In this mode the course doesn't listen to golf events at all; the sequence alone moves the
    // run forward.
    EXPECT_FALSE(cs->Listening());
    Step();  // the sequence waits one frame
    EXPECT_EQ(battles->names.size(), 1u);
    EXPECT_FALSE(bm->isBossFight);
    // Each return from a battle starts the next one. The second and third transitions are still
    // ordinary, and only the fourth comes with isBossFight set.
    AroundBattle();
    EXPECT_EQ(battles->names.size(), 2u);
    AroundBattle();
    EXPECT_EQ(battles->names.size(), 3u);
    EXPECT_FALSE(bm->isBossFight);
    AroundBattle();
    EXPECT_EQ(battles->names.size(), 4u);
    EXPECT_TRUE(bm->isBossFight);
    EXPECT_EQ(ball->shotCount, 4);

    cs->UpdateComplete();  // the hole battle is won
    // Four battles are stored as 4 strokes, level with par. No golf was played, so the player's
    // count of completed holes must not move.
    EXPECT_EQ(HoleAt(6)->actualScore, 4);
    EXPECT_EQ(HoleAt(6)->holeParStatusFlag, 2);
    EXPECT_EQ(Progress(PlayerProgressDataTypes::COMPLETED_HOLES), 0);
    AroundBattle();
    EXPECT_FALSE(bm->isBossFight);
    EXPECT_EQ(cs->currentHole, 7);
    EXPECT_EQ(ball->shotCount, 0);
    // The fifth transition is already the first battle of the next hole: in this mode there is no
    // review and no button to press in between.
    EXPECT_EQ(battles->names.size(), 5u);
    EXPECT_FALSE(cs->Listening());
}

TEST_F(CourseRun, BattlesOnlyRunGoesHomeAfterTheLastHoleBattle) {
    // The loading overlay must exist before the run ends, because leaving the course goes through
    // it. Its child starts inactive.
    GameObject* loaderObj = GameObject::Create("Loading Overlay");
    auto* loader = loaderObj->AddComponent<game::AsyncLoadingScript>();
    GameObject::Create("Overlay", loaderObj)->SetActive(false);
    game::CourseTEMPData record = Record(std::vector<int>(17, 3));
    record.sessionType = game::TypeOfPlay::JUST_BATTLE;
    PreviewSetting(false);
    cs->LoadCourseTempData(record);
    game::CourseSave save;
    save.currentHole = 17;
    cs->LoadCourseStuff(save);
    EventLog* finished = Listen(E::GOLF_FINISH_COURSE);
    EventLog* saving = Listen(E::GOLF_SCENE_LOADING);
    Begin(Status::PRE_SHOT);
    Step();
    // Setting the flag by hand skips the ordinary battles, so the next return counts as coming
    // back from the last hole battle.
    bm->isBossFight = true;
    AroundBattle();
    EXPECT_EQ(finished->names.size(), 1u);
    // The scene-loading event is raised once and the loader is then busy, which shows that the run
    // really leaves the course and doesn't look for a nineteenth hole.
    EXPECT_EQ(saving->names.size(), 1u);
    EXPECT_TRUE(loader->isLoading);
}

TEST_F(CourseRun, TutorialIgnoresStoredScoresAndOneHoleCompletesTheCourse) {
    // The tutorial is recognised by an object in the scene, so that object has to be there before
    // Begin.
    testing_support::MakeObjectWith<game::IsTutorial>("Tutorial");
    cs->LoadCourseTempData(Record({5}));
    EventLog* preview = Listen(E::GOLF_PREVIEW_COMPLETE);
    EventLog* finished = Listen(E::GOLF_FINISH_COURSE);
    Begin();
    EXPECT_NE(HoleAt(0)->actualScore, 5);
    EXPECT_EQ(card->HoleScoreText[0]->text(), "");
    // No fly-over in the tutorial, whatever the setting and the hole's points.
    ASSERT_EQ(preview->payloads.size(), 1u);
    EXPECT_EQ(preview->payloads[0], "false");
    EXPECT_FALSE(cs->MulliganButton->activeSelf());
    PlayHole(3, false);
    // One hole counts as the whole course here, so the progress jumps to 1 instead of 1/18, and
    // the finish is reported although 17 holes are unplayed. None of it goes into the player's
    // progress.
    EXPECT_FLOAT_EQ(cs->percentComplete, 1.0f);
    EXPECT_EQ(finished->names.size(), 1u);
    EXPECT_EQ(Progress(PlayerProgressDataTypes::COMPLETED_HOLES), 0);
    // The run record the town scores holds the one hole played; the rest stay unplayed, so the
    // tutorial does not hand the town a course beaten in 0 strokes a hole.
    const game::CourseTEMPData record = cs->SaveTempCourseData();
    ASSERT_EQ(record.courseTempHoleData.size(), 18u);
    EXPECT_EQ(record.courseTempHoleData[0].currentScore, 3);
    for (size_t i = 1; i < record.courseTempHoleData.size(); ++i) {
        EXPECT_EQ(record.courseTempHoleData[i].currentScore, -1) << "hole " << i + 1;
        EXPECT_EQ(record.courseTempHoleData[i].currentParStatusFlag, 0) << "hole " << i + 1;
    }
}

TEST_F(CourseRun, UnderParCountsTheHolesBeforeTheCurrentOneAndNeverGoesNegative) {
    struct Case {
        std::vector<int> scores;
        int underPar;
    };
    // The first three holes are par 3. Scores of 2 and 2 make 4 against 6, so 2 under; 6 and 3
    // make 9 against 6, which is cut off at 0; 1, 5 and 3 come out level at 9; 1, 2 and 3 make 6
    // against 9, so 3 under.
    const Case cases[] = {{{2, 2}, 2}, {{6, 3}, 0}, {{1, 5, 3}, 0}, {{1, 2, 3}, 3}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        PreviewSetting(false);
        cs->LoadCourseTempData(Record(c.scores));
        game::CourseSave save;
        // The current hole is the first one without a score, so all the given scores lie before
        // it.
        save.currentHole = static_cast<int>(c.scores.size());
        cs->LoadCourseStuff(save);
        Begin(Status::PRE_SHOT);
        ball->shotCount = 9;  // the hole in play does not count
        EXPECT_EQ(cs->GetUnderPar(), c.underPar);
    }
}

TEST_F(CourseRun, RunBonusesHoldFourEntriesAndReset) {
    cs->IncreaseMiscBonus(game::MiscAlterationTypes::GOLD, 0.25f);
    // A kind can also be given as a plain number: 2 is the slot that ITEM_FIND reads below.
    cs->IncreaseMiscBonus(2, 0.5f);
    // Kind 4 lies just past the four slots 0 to 3. It has to be logged and dropped, without
    // growing the list or touching a neighbouring entry.
    cs->IncreaseMiscBonus(game::MiscAlterationTypes::PAR_DOWN, 1.0f);  // not a run bonus
    EXPECT_FLOAT_EQ(cs->GetMiscBonus(game::MiscAlterationTypes::GOLD), 0.25f);
    EXPECT_FLOAT_EQ(cs->GetMiscBonus(game::MiscAlterationTypes::ITEM_FIND), 0.5f);
    EXPECT_EQ(cs->BallAbilityMiscBonuses.size(), 4u);
    EXPECT_TRUE(log().Contains("no run bonus of kind 4"));
    cs->ResetMiscBonuses();
    EXPECT_EQ(cs->BallAbilityMiscBonuses, std::vector<float>(4, 0.0f));
}

// A run without a battle manager reports the gap in the log and still reaches PRE_SHOT, so putting
// works even when the reference isn't set.
TEST_F(CourseRun, MissingBattleManagerIsReportedAndTheRunGoesOn) {
    PreviewSetting(false);
    cs->bm = nullptr;
    Begin();
    EXPECT_TRUE(log().Contains("No BattleManager reference in inspector!"));
    EXPECT_EQ(ball->golfStatusFlag, Status::PRE_SHOT);
}

TEST_F(CourseRun, CourseSoundsComeFromTheCourseDataByDifficulty) {
    for (bool hardcore : {false, true}) {
        SCOPED_TRACE(hardcore);
        TearDown();
        SetUp();
        // The sound manager has to exist before Begin, because starting the course is what fills
        // in its effect and music.
        auto* sound = testing_support::MakeObjectWith<game::SoundManager>("Sound");
        game::CourseTEMPData record = Record();
        record.isHardcore = hardcore;
        cs->LoadCourseTempData(record);
        PreviewSetting(false);
        Begin();
        EXPECT_EQ(sound->SceneSoundEffects[game::SoundEffectID::ENTER_BOSS_FIGHT],
                  game::SoundLibrary::AllSoundEffects().at(static_cast<size_t>(data->battleSoundEffect)));
        // The track list holds the normal pair first and the hardcore pair after it, so music
        // slots 0 and 1 take tracks 0 and 1 or tracks 2 and 3. The boss sound is the same for both
        // difficulties.
        const size_t first = hardcore ? 2 : 0;
        for (size_t i = 0; i < 2; ++i) {
            ASSERT_TRUE(sound->SceneMusic[i] && sound->SceneMusic[i]->aSrc && sound->SceneMusic[i]->aSrc->clip);
            EXPECT_EQ(sound->SceneMusic[i]->aSrc->clip->name, data->courseTracks[first + i]);
        }
    }
}
