#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "game/caddies/CaddieManager.h"
#include "game/caddies/CourseCompletionManager.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

class Caddies : public testing_support::EngineTest {
protected:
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
    for (auto [course, id] : {std::pair{4, 2}, std::pair{4, -1}, std::pair{5, 0}, std::pair{-1, 0}, std::pair{0, 0}})
        EXPECT_EQ(m->FindCaddie(course, id), nullptr) << course << "/" << id;
}

TEST_F(Caddies, AFreshPartyResolvesThePlayerButAPlayerOfTheSceneIsKept) {
    CaddieManager* bare = MakeManager([](CaddieManager&) {});
    ASSERT_NE(bare->PlayerSOReference, nullptr);
    EXPECT_EQ(bare->PlayerSOReference->EntityName, "Player");

    FriendlyObject scenePlayer;
    scenePlayer.EntityName = "Player";
    CaddieManager* authored = MakeManager([&](CaddieManager& c) { c.PlayerSOReference = &scenePlayer; });
    EXPECT_EQ(authored->PlayerSOReference, &scenePlayer);
}

TEST_F(Caddies, MasteryOfAnUnknownCourseIsZero) {
    auto* mastery = testing_support::MakeObjectWith<CourseCompletionManager>("Mastery");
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

}  // namespace
