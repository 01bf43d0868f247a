/*
 * Checks how BattleManager picks its enemies and gathers golf effects, using the real course
 * content and no running fight. The fixture loads the courses, copies one and gives each test an
 * inactive battle object that points at that copy. Most tests edit a hole, select it with
 * SetCurrentHole, call JustGolfModeBattleSimulation and read lastResolvedEnemies. Selection is
 * random, so some tests repeat the draw many times and another fixes the seed. Content path,
 * designer data and seed source are shared state and are put back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

#include "engine/assets/DataStore.h"
#include "game/battle/BattleManager.h"
#include "game/battle/EnemyObject.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/RandomNumber.h"
#include "game/courses/CourseModelBuilder.h"
#include "game/courses/HoleLayout.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"

using namespace game;

namespace {

// Built from this source file's own place, three folders below the root, so moving the file to
// another depth breaks every content load here.
const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path() / "../../../content";

// Counts "Change Scene" as the golf-scene manager would hear it.
class ChangeSceneCounter : public engine::Component {
public:
    int heard = 0;
    bool lastHadPayload = false;
    void Heard(const EventPayload& payload) {
        ++heard;
        lastHadPayload = payload.has_value();
    }

protected:
    // The same event and handler are passed both ways, with the bool choosing between adding and
    // removing. A change to one list has to be made in the other too.
    void OnEnable() override { EventManager::Listen(true, this, {{AllGameEvents::GAME_TRANSITION, &ChangeSceneCounter::Heard}}); }
    void OnDisable() override { EventManager::Listen(false, this, {{AllGameEvents::GAME_TRANSITION, &ChangeSceneCounter::Heard}}); }
};

// Compares addresses, so an equal copy of an enemy held elsewhere does not count as a match.
bool Holds(const std::vector<EnemyObject*>& list, const EnemyObject* e) { return std::find(list.begin(), list.end(), e) != list.end(); }

class BattleLineUp : public testing_support::EngineTest {
protected:
    // The old content path is saved before it is replaced, and designer data is cleared before
    // loading so that records from an earlier test cannot mix in. The ASSERTs stop a test before
    // it could dereference a missing course.
    void SetUp() override {
        EngineTest::SetUp();
        oldContent_ = engine::Application::contentPath();
        engine::Application::SetContentPath(kContent.lexically_normal().string());
        testing_support::ClearDesignerData();
        ASSERT_TRUE(CourseModelBuilder::LoadCourseContent());
        const CourseModelData* model = CourseModelBuilder::FindModel(4);
        ASSERT_NE(model, nullptr);
        // A copy, so a test may change holes without touching the shared course.
        course = *model->course;
        // The event bus has to exist before the counter, which subscribes as soon as it is
        // enabled.
        engine::GameObject::Create("Bus")->AddComponent<EventManager>();
        counter = testing_support::MakeObjectWith<ChangeSceneCounter>("GameManager");
    }
    void TearDown() override {
        testing_support::ClearDesignerData();
        engine::Application::SetContentPath(oldContent_);
        EngineTest::TearDown();
    }
    // The battle half, inactive as the golf scene starts it.
    BattleManager* MakeBattle(TypeOfPlay play) {
        battleHalf = engine::GameObject::Create("Battle");
        // Switched off before the component is added, so adding BattleManager does not start a
        // battle.
        battleHalf->SetActive(false);
        auto* bm = battleHalf->AddComponent<BattleManager>();
        bm->playerSessionType = play;
        // The manager gets the address of the fixture's copy, so edits made later through Hole()
        // reach it without another SetCourse.
        bm->SetCourse(&course);
        return bm;
    }
    // Gives a live reference into difficulty 0. The index counts from zero and is not checked, so
    // it must be a real hole.
    HoleData& Hole(int index) { return course.CourseDifficultyInfo[0].CourseHoles[static_cast<size_t>(index)]; }
    // Every resolved enemy is one of the given nine's enemies of its type.
    void ExpectFromNine(const std::vector<EnemyObject*>& enemies, int nine) {
        for (const EnemyObject* e : enemies) {
            ASSERT_NE(e, nullptr);
            const auto& mine = course.CourseEnemies[static_cast<size_t>(nine)].EnemiesByType[static_cast<size_t>(e->enemyType)].enemies;
            const auto& other = course.CourseEnemies[static_cast<size_t>(1 - nine)].EnemiesByType[static_cast<size_t>(e->enemyType)].enemies;
            EXPECT_TRUE(Holds(mine, e)) << e->EntityName;
            EXPECT_FALSE(Holds(other, e)) << e->EntityName;
        }
    }

    Courses course;
    ChangeSceneCounter* counter = nullptr;
    engine::GameObject* battleHalf = nullptr;
    std::string oldContent_;
};

TEST_F(BattleLineUp, AnOrdinaryBattleDrawsItsCountBetweenTheHoleBoundsBothIncluded) {
    // The bounds go into the hole and counts is the exact set of line-up sizes that may appear, so
    // a missing size fails as surely as an extra one.
    struct Case {
        int lower, upper;
        std::set<int> counts;
    };
    // Above the four enemy slots every slot is filled.
    for (const Case& c : {Case{3, 3, {3}}, Case{1, 4, {1, 2, 3, 4}}, Case{5, 6, {4}}}) {
        SCOPED_TRACE(testing::Message() << c.lower << ".." << c.upper);
        BattleManager* bm = MakeBattle(TypeOfPlay::JUST_GOLF);
        Hole(2).lowerboundEnemySpawn = c.lower;
        Hole(2).upperboundEnemySpawn = c.upper;
        bm->SetCurrentHole(2);
        // With even draws over 1 to 4, the chance that 300 of them miss a given size is 0.75 to
        // the power 300, below 1e-37, so a missing size means a wrong range and not bad luck.
        std::set<int> seen;
        for (int i = 0; i < 300; ++i) {
            bm->JustGolfModeBattleSimulation();
            seen.insert(static_cast<int>(bm->lastResolvedEnemies.size()));
            // Hole index 2 lies in the first nine, hence 0.
            ExpectFromNine(bm->lastResolvedEnemies, 0);
        }
        EXPECT_EQ(seen, c.counts);
    }
}

TEST_F(BattleLineUp, TheCountIsTheFirstDrawOfTheBattleStream) {
    BattleManager* bm = MakeBattle(TypeOfPlay::JUST_GOLF);
    Hole(5).lowerboundEnemySpawn = 1;
    Hole(5).upperboundEnemySpawn = 4;
    bm->SetCurrentHole(5);
    RandomNumber* streams = RandomNumber::Instance();
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        // Every stream gets the same seed whatever its key, so a recreated stream repeats the same
        // numbers.
        RandomNumber::SetSeedSource([seed](const std::string&) { return seed; });
        streams->RandomNumberGenerators.clear();
        bm->JustGolfModeBattleSimulation();
        // Dropping the streams a second time makes the next GetRandomInt start the battle stream
        // afresh. Its first number then equals the battle's own first number, which holds as long
        // as the battle draws the count before anything else from that stream.
        streams->RandomNumberGenerators.clear();
        // The upper argument is exclusive: the hole's bounds 1 and 4 become 1 and 5.
        EXPECT_EQ(static_cast<int>(bm->lastResolvedEnemies.size()), streams->GetRandomInt(BattleManager::RANDOM_STREAM, 1, 5)) << seed;
    }
    // The seed source is static and the fixture's TearDown leaves it alone, so the test resets it
    // for those that follow.
    RandomNumber::SetSeedSource({});
}

TEST_F(BattleLineUp, FromHoleIndexNineTheEnemiesComeFromTheSecondNine) {
    BattleManager* bm = MakeBattle(TypeOfPlay::JUST_GOLF);
    // Holes 8 and 9 sit on either side of the change of nine, and 17 is the last hole.
    for (auto [hole, nine] : {std::pair{8, 0}, std::pair{9, 1}, std::pair{17, 1}}) {
        SCOPED_TRACE(hole);
        bm->SetCurrentHole(hole);
        for (int i = 0; i < 50; ++i) {
            bm->JustGolfModeBattleSimulation();
            EXPECT_FALSE(bm->lastResolvedEnemies.empty());
            ExpectFromNine(bm->lastResolvedEnemies, nine);
        }
        for (int pos = 0; pos < BattleManager::ENEMY_SLOTS; ++pos) {
            EnemyTypes type = EnemyTypes::TANK;
            EnemyObject* e = bm->GetRandomEnityAtPosition(pos, type);
            ASSERT_NE(e, nullptr);
            // After the call, type has to agree with the returned enemy's own type, whichever slot
            // was asked for.
            EXPECT_EQ(e->enemyType, type);
            ExpectFromNine({e}, nine);
        }
    }
}

TEST_F(BattleLineUp, AHoleBattleTakesTheListedEnemiesAndLeavesAnEntryWithoutEnemyEmpty) {
    BattleManager* bm = MakeBattle(TypeOfPlay::JUST_GOLF);
    EnemyObject* first = Hole(8).BossFight[0].EnemyRef.get();
    EnemyObject* third = Hole(0).BossFight[0].EnemyRef.get();
    ASSERT_TRUE(first && third);
    // The blank entry sits between two filled ones. It has to be skipped, not kept as a null, so
    // three entries resolve to two enemies in their listed order.
    Hole(4).BossFight.resize(3);
    Hole(4).BossFight[0].EnemyRef.Bind(first);
    Hole(4).BossFight[1].EnemyRef = {};
    Hole(4).BossFight[2].EnemyRef.Bind(third);
    bm->SetCurrentHole(4);
    bm->isBossFight = true;
    bm->JustGolfModeBattleSimulation();
    EXPECT_EQ(bm->lastResolvedEnemies, (std::vector<EnemyObject*>{first, third}));
    // A boss hole's own list, whole.
    bm->SetCurrentHole(8);
    bm->JustGolfModeBattleSimulation();
    std::vector<EnemyObject*> listed;
    for (const auto& b : Hole(8).BossFight) listed.push_back(b.EnemyRef.get());
    // The expected list is cut to the number of slots; a shorter list keeps its length.
    listed.resize(std::min<size_t>(listed.size(), BattleManager::ENEMY_SLOTS));
    EXPECT_EQ(bm->lastResolvedEnemies, listed);
    EXPECT_EQ(counter->heard, 0);  // golf-only play raises nothing
}

TEST_F(BattleLineUp, EnemiesAreFoundByTypeIndexAndNineOrNotAtAll) {
    BattleManager* bm = MakeBattle(TypeOfPlay::JUST_GOLF);
    const auto& ground = course.CourseEnemies[1].EnemiesByType[static_cast<size_t>(EnemyTypes::GROUND)].enemies;
    ASSERT_FALSE(ground.empty());
    // The last valid index is size - 1. One step further, or a third nine, must give null and not
    // read past the end.
    EXPECT_EQ(bm->GrabSpecificEnemy(EnemyTypes::GROUND, static_cast<int>(ground.size()) - 1, 1), ground.back());
    EXPECT_EQ(bm->GrabSpecificEnemy(EnemyTypes::GROUND, static_cast<int>(ground.size()), 1), nullptr);
    EXPECT_EQ(bm->GrabSpecificEnemy(EnemyTypes::GROUND, 0, 2), nullptr);
    EXPECT_TRUE(Holds(ground, bm->GrabRandomEnemy(EnemyTypes::GROUND, 1)));
    // Emptying the first nine's flying list leaves the ground reference above valid, since that
    // belongs to the second nine.
    course.CourseEnemies[0].EnemiesByType[static_cast<size_t>(EnemyTypes::FLYING)].enemies.clear();
    EXPECT_EQ(bm->GrabRandomEnemy(EnemyTypes::FLYING, 0), nullptr);
}

TEST_F(BattleLineUp, TheHoleRecordFollowsTheCourseAndHole) {
    BattleManager* bm = MakeBattle(TypeOfPlay::GOLF_AND_BATTLE);
    bm->SetCurrentHole(17);
    EXPECT_EQ(bm->CurrentHoleData(), &Hole(17));
    // Holes run from 0 to 17, so 18 is the first index without a record.
    bm->SetCurrentHole(18);
    EXPECT_EQ(bm->CurrentHoleData(), nullptr);
    bm->SetCourse(nullptr);
    bm->SetCurrentHole(0);
    EXPECT_EQ(bm->CurrentHoleData(), nullptr);
    bm->JustGolfModeBattleSimulation();  // no course: logged, nothing chosen
    EXPECT_TRUE(bm->lastResolvedEnemies.empty());

    std::array<LoreSpeechBubbleCompletion, 2> lore{};
    bm->SetBattleLoreCourseData(lore);
    // Written after the array was handed over: the manager keeps a pointer, so the change shows
    // through it. The array must therefore outlive its use by the manager.
    lore[1].TextCompletion = {true, false};
    ASSERT_EQ(bm->loreCompletion, &lore);
    EXPECT_EQ((*bm->loreCompletion)[1].TextCompletion.size(), 2u);
}

TEST_F(BattleLineUp, GolfEffectsAreGatheredByKindExceptInGolfOnlyPlay) {
    using Kind = BallAbility::EnhancedAbilityType;
    // Every payload is filled whatever the kind, so the kind alone decides which one the manager
    // takes.
    auto effect = [](Kind k) {
        EnhancedBattleAbilityEvent e;
        e.eat = k;
        e.healInfo = 2.5f;
        e.buffDebuffInfo = BuffDebuffInfo(3, HiddenStatData(HiddenStat::EVASION, 0.1f));
        e.ailemntInfo = AilmentData(AilmentTypes::BURN, 4, 2);
        return e;
    };
    BattleManager* golfOnly = MakeBattle(TypeOfPlay::JUST_GOLF);
    for (Kind k : {Kind::BUFF, Kind::DEBUFF, Kind::HEAL, Kind::MANA_HEAL, Kind::AILMENT}) golfOnly->ApplyBallAbilityBattleData(effect(k));
    EXPECT_TRUE(golfOnly->GlobalFriendlyBuff.empty() && golfOnly->GlobalEnemyDebuffs.empty() && golfOnly->GlobalFriendlyAilments.empty());
    EXPECT_EQ(golfOnly->GlobalHealing + golfOnly->GlobalManaHealing, 0.0f);

    BattleManager* bm = MakeBattle(TypeOfPlay::GOLF_AND_BATTLE);
    // Two heals add up to 2.5 + 2.5 = 5.0 while the single mana heal stays at 2.5. The two equal
    // debuffs are kept as two entries and not merged.
    for (Kind k : {Kind::BUFF, Kind::DEBUFF, Kind::DEBUFF, Kind::HEAL, Kind::HEAL, Kind::MANA_HEAL, Kind::AILMENT}) bm->ApplyBallAbilityBattleData(effect(k));
    ASSERT_EQ(bm->GlobalFriendlyBuff.size(), 1u);
    EXPECT_EQ(bm->GlobalFriendlyBuff[0].TurnDuration, 3);
    EXPECT_EQ(bm->GlobalEnemyDebuffs.size(), 2u);
    EXPECT_FLOAT_EQ(bm->GlobalHealing, 5.0f);
    EXPECT_FLOAT_EQ(bm->GlobalManaHealing, 2.5f);
    ASSERT_EQ(bm->GlobalFriendlyAilments.size(), 1u);
    EXPECT_EQ(bm->GlobalFriendlyAilments[0].ailment, AilmentTypes::BURN);
}

}  // namespace
