/*
 * Checks the caddie manager and the course mastery built on it: tokens earned from caddie levels,
 * lookup by course and position, the choice of the player, and the mastery record with its
 * thresholds. Tests fill the manager's course lists with caddies the fixture owns, and the manager
 * wakes after that. The mastery code is never handed a manager, so one must be awake before
 * percentages or rewards are asked for. Most cases sit right at a limit, such as a level, a list's
 * end or a share of the course's levels.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "game/caddies/CaddieManager.h"
#include "game/caddies/CourseCompletionManager.h"
#include "game/town/AfterActionReportScript.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"

using namespace game;

namespace {

class Caddies : public testing_support::EngineTest {
protected:
    // The fixture keeps ownership and hands out a plain pointer. It stays valid when owned_ grows,
    // because the vector moves the unique_ptrs and not the caddies.
    CaddieObject* Caddie(int level) {
        owned_.push_back(std::make_unique<CaddieObject>());
        owned_.back()->caddieLevel = level;
        return owned_.back().get();
    }
    // A manager whose scene data is set before it wakes, as the scene builds it.
    CaddieManager* MakeManager(const std::function<void(CaddieManager&)>& setUp) {
        engine::GameObject* go = engine::GameObject::Create("Caddies");
        go->SetActive(false);
        auto* m = go->AddComponent<CaddieManager>();
        setUp(*m);
        go->SetActive(true);
        return m;
    }
    std::vector<std::unique_ptr<CaddieObject>> owned_;
};

// A caddie is worth 1 token below level 35 and 3 from there on. Argument 0 counts the lists up to
// index 4, and 2 up to index 6. The list at 1 adds nothing, as its level 40 would show as 3 more.
// The lists at 2 and 3 together add 1, not 2. So argument 2 gives 1 + (3 + 1) + 1 + 1 = 7, plus 3
// for the special caddies: 10.
TEST_F(Caddies, TokensCountTheCourseListsUpToTheHighestOpenCourseAndTheSpecialCaddies) {
    CaddieManager* m = MakeManager([&](CaddieManager& c) {
        c.CaddieList.resize(7);
        c.CaddieList[1].ListOfCaddiesOnThisCourse = {Caddie(40)};  // the special caddies' own list
        c.CaddieList[2].ListOfCaddiesOnThisCourse = {Caddie(1)};
        c.CaddieList[3].ListOfCaddiesOnThisCourse = {Caddie(1)};
        c.CaddieList[4].ListOfCaddiesOnThisCourse = {Caddie(35), Caddie(2)};
        c.CaddieList[5].ListOfCaddiesOnThisCourse = {Caddie(34)};
        c.CaddieList[6].ListOfCaddiesOnThisCourse = {Caddie(3)};
        c.ScottSOReference = Caddie(1);
        c.AlbaSOReference = Caddie(10);
        c.DuffySOReference = Caddie(34);
    });
    EXPECT_EQ(m->GetBallAbilityTokensFromCaddies(2), 4 * 1 + 3 + 3 * 1);
    EXPECT_EQ(m->GetBallAbilityTokensFromCaddies(0), 1 + 3 + 1 + 3);
    // An index past the catalogue counts what there is.
    EXPECT_EQ(m->GetBallAbilityTokensFromCaddies(9), m->GetBallAbilityTokensFromCaddies(2));
    // Going from 34 to 35 turns 1 token into 3, so 10 becomes 12.
    m->DuffySOReference->caddieLevel = 35;
    EXPECT_EQ(m->GetBallAbilityTokensFromCaddies(2), 12);
}

TEST_F(Caddies, FindCaddieNamesOnlyPositionsOfTheLists) {
    CaddieObject* second = Caddie(1);
    CaddieManager* m = MakeManager([&](CaddieManager& c) {
        c.CaddieList.resize(5);
        c.CaddieList[4].ListOfCaddiesOnThisCourse = {Caddie(1), second};
    });
    EXPECT_EQ(m->FindCaddie(4, 1), second);
    // In turn: past the list's end, a negative position, past the last course, a negative course,
    // and a course without caddies.
    for (auto [course, id] : {std::pair{4, 2}, std::pair{4, -1}, std::pair{5, 0}, std::pair{-1, 0}, std::pair{0, 0}})
        EXPECT_EQ(m->FindCaddie(course, id), nullptr) << course << "/" << id;
}

TEST_F(Caddies, AFreshPartyResolvesThePlayerButAPlayerOfTheSceneIsKept) {
    // With the catalogue at hand, whose own player must not replace the scene's.
    testing_support::GameSetup shipped({.shippedContent = true});
    CaddieManager* bare = MakeManager([](CaddieManager&) {});
    ASSERT_NE(bare->PlayerSOReference, nullptr);
    EXPECT_EQ(bare->PlayerSOReference->EntityName, "Player");

    FriendlyObject scenePlayer;
    // Has the same name as the player found above, so the check below compares addresses.
    scenePlayer.EntityName = "Player";
    CaddieManager* authored = MakeManager([&](CaddieManager& c) { c.PlayerSOReference = &scenePlayer; });
    EXPECT_EQ(authored->PlayerSOReference, &scenePlayer);
}

TEST_F(Caddies, MasteryOfAnUnknownCourseIsZero) {
    auto* mastery = testing_support::MakeObjectWith<CourseCompletionManager>("Mastery");
    // Six entries make 5 the last valid index and 6 the first one past the end.
    mastery->IndividualCourseCompletion = {0, 0, 0, 0, 3, 5};
    EXPECT_EQ(mastery->GetSpecificCourseUpgradeData(4), 3);
    EXPECT_EQ(mastery->GetSpecificCourseUpgradeData(5), 5);
    EXPECT_EQ(mastery->GetSpecificCourseUpgradeData(6), 0);
    EXPECT_EQ(mastery->GetSpecificCourseUpgradeData(-1), 0);
}

TEST_F(Caddies, MasteryRecordPadsShortListsAndCountsEachCourseMasteredOnce) {
    auto* mastery = testing_support::MakeObjectWith<CourseCompletionManager>("Mastery");
    mastery->LoadCourseCompletion({{0, 0, 0, 0, 2}, 1});
    EXPECT_EQ(mastery->GetAllCourseCompletions(), (std::vector<int>{0, 0, 0, 0, 2, 0, 0}));
    // Loading replaces the global count as well: the 1 from the first load is gone, so the 1
    // expected further down comes from mastering course 5.
    mastery->LoadCourseCompletion({{0, 0, 0, 0, 1, 2, 3, 4}, 0});
    EXPECT_EQ(mastery->GetAllCourseCompletions().size(), 8u) << "a longer list keeps every entry";

    mastery->IncreaseCourseCounter(5, 5);
    mastery->IncreaseCourseCounter(5, 5);
    EXPECT_EQ(mastery->GetGlobalCourseUpgradeCount(), 1) << "mastered again: no second global bonus";
    mastery->IncreaseCourseCounter(5, 4);
    EXPECT_EQ(mastery->GetSpecificCourseUpgradeData(5), 4) << "stored as passed, also when lower";
    const CourseCompletionSaveLoadData saved = mastery->SaveCourseCompletion();
    EXPECT_EQ(saved.IndividualCourseCompletion[5], 4);
    EXPECT_EQ(saved.TotalCourseCompletion, 1);
}

TEST_F(Caddies, MasteryCountsOnlyContractedLevelsOfTheCoursesList) {
    CaddieObject* a = Caddie(40);
    CaddieObject* b = Caddie(20);
    CaddieObject* c = Caddie(0);
    a->isPermPurchased = b->isPermPurchased = true;
    // The rewards call gets just a caddie, so the course must follow from it; this location goes
    // with the list at 4.
    for (CaddieObject* x : {a, b, c}) x->CourseUnlockLocation = CourseDropLocation::ROLLING_GREENS;
    c->caddieLevel = 30;  // without a contract its levels count nothing
    MakeManager([&](CaddieManager& m) {
        m.CaddieList.resize(7);
        m.CaddieList[4].ListOfCaddiesOnThisCourse = {a, b, c};
    });
    auto* mastery = testing_support::MakeObjectWith<CourseCompletionManager>("Mastery");
    // The whole is 40 levels for each of the three caddies, contracted or not: 40 + 20 of 120.
    EXPECT_FLOAT_EQ(mastery->GetSpecificCoursePercentageCompletion(4), 0.5f) << "60 of 120";
    EXPECT_FLOAT_EQ(mastery->GetSpecificCoursePercentageCompletion(5), 0.0f) << "an empty list";
    EXPECT_EQ(mastery->LevelsNeededForLevelUp(5), 0);

    // The level a run hands over, and what is still needed for the next one.
    struct Case {
        int levelA, levelB, mastery, stored, needed;
    };
    // A mastery level takes a fifth of the 120 levels, so the steps are 24, 48, 72, 96 and 120.
    // The needed levels count from the stored mastery, not the computed one: 40 + 39 = 79 is worth
    // 3, but with 4 stored the goal is 120 and 41 are missing. At 5 nothing is left to reach.
    const Case cases[] = {
        {23, 0, 0, 0, 1}, {24, 0, 1, 1, 24}, {40, 10, 2, 2, 22}, {40, 40, 3, 3, 16}, {40, 39, 3, 4, 41}, {40, 40, 3, 5, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.levelA << "+" << k.levelB << " at " << k.stored);
        a->caddieLevel = k.levelA;
        b->caddieLevel = k.levelB;
        EXPECT_EQ(AfterActionReportScript::CalculateNewCaddieRewards(*a), k.mastery);
        mastery->IndividualCourseCompletion[4] = k.stored;
        EXPECT_EQ(mastery->LevelsNeededForLevelUp(4), k.needed);
    }
    // With a contract c counts too, and the last step needs the full 120: 118 and 119 stay at 4.
    c->isPermPurchased = true;
    for (auto [levelC, expected] : {std::pair{38, 4}, std::pair{39, 4}, std::pair{40, 5}}) {
        a->caddieLevel = b->caddieLevel = 40;
        c->caddieLevel = levelC;
        EXPECT_EQ(AfterActionReportScript::CalculateNewCaddieRewards(*c), expected) << 80 + levelC;
    }
}

}  // namespace
