/*
 * Runs enemy set-up, spawning, rewards and ability choice against the real content folder instead
 * of made-up assets. The fixture loads the content, copies one course and wires a battle manager,
 * an AI manager and the slots of both sides together. Tests then edit holes in that copy, let the
 * manager fill the enemy slots, and read back the slots, the dead count or the events heard.
 * Content path, designer data and seed source are shared by the whole process, so they are put
 * back after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/assets/DataStore.h"
#include "game/battle/AIManager.h"
#include "game/battle/BattleContent.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Enemy.h"
#include "game/battle/EnemyObject.h"
#include "game/battle/EnemyTemplateStatData.h"
#include "game/battle/Friendly.h"
#include "game/core/AllGameEvents.h"
#include "game/core/RandomNumber.h"
#include "game/courses/CourseModelBuilder.h"
#include "game/courses/Courses.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/support/GameTest.h"

using namespace game;
using battle_test::BattleFixture;
using battle_test::Strike;

namespace {

// Built from this source file's own path, three folders up, so it does not hang on the folder the
// tests are started from.
const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path() / "../../../content";

// Keeps each payload in order of arrival, so a test can check both the text and how often an event
// was raised. An event without a payload is kept as an empty string.
class Heard : public engine::Component {
public:
    std::vector<std::string> payloads;
    void On(const EventPayload& p) { payloads.push_back(p.value_or("")); }
};

// Both sides on the real course and enemy content.
class EnemySide : public BattleFixture {
protected:
    engine::GameObject* half = nullptr;
    BattleManager* bm = nullptr;
    AIManager* ai = nullptr;
    std::vector<Friendly*> party;
    std::vector<Enemy*> enemies;
    Courses course;

    // The old content path is saved before it is replaced, and designer data is cleared before the
    // load so that records of an earlier test do not mix in. The battle object is left inactive;
    // tests that need it active switch it on themselves.
    void SetUp() override {
        BattleFixture::SetUp();
        oldContent_ = engine::Application::contentPath();
        engine::Application::SetContentPath(kContent.lexically_normal().string());
        testing_support::ClearDesignerData();
        ASSERT_TRUE(CourseModelBuilder::LoadCourseContent());
        // A copy, so that edits made through Hole() stay in this test. The battle manager is given
        // the address of this member, which is how edits made after SetUp still reach it.
        course = *CourseModelBuilder::FindModel(4)->course;
        half = engine::GameObject::Create("Battle");
        half->SetActive(false);
        bm = half->AddComponent<BattleManager>();
        bm->battleLog = &battleLog;
        ai = half->AddComponent<AIManager>();
        ai->bm = bm;
        bm->aiManager = ai;
        BuildSlots(half, bm, party, enemies);
        bm->SetCourse(&course);
    }
    // The seed source may still hold a test's lambda, so it is reset here along with the designer
    // data and the path, before the base fixture is taken down.
    void TearDown() override {
        RandomNumber::SetSeedSource({});
        testing_support::ClearDesignerData();
        engine::Application::SetContentPath(oldContent_);
        BattleFixture::TearDown();
    }
    HoleData& Hole(int i) { return course.CourseDifficultyInfo[0].CourseHoles[static_cast<size_t>(i)]; }
    const EnemyObject* Find(const std::string& id) { return engine::DataStore::Shared().Find<EnemyObject>(id); }
    int Filled() const {
        int n = 0;
        for (const Enemy* e : enemies) n += e->GetInUse();
        return n;
    }
    std::string oldContent_;
};

// A null weapon ends the test at once, because the next lines read through it. At least one
// ability must cost 0 mana, so that an enemy with no mana left still has a move.
TEST_F(EnemySide, EveryEnemyHasAWeaponWhoseAbilitiesResolve) {
    for (const auto& e : engine::DataStore::Shared().Get<EnemyObject>()->entries()) {
        const EnemyWeapon* w = e.record->GetWeapon();
        ASSERT_NE(w, nullptr) << e.id;
        EXPECT_FALSE(w->Abilities.empty()) << e.id;
        bool free = false;
        for (const auto& a : w->Abilities) free = free || a.Ability->ManaCost == 0;
        EXPECT_TRUE(free) << e.id << " can always act";
        EXPECT_FALSE(e.record->DropTable.empty()) << e.id;
    }
}

// Rewards grow by a fraction per level and are cut to whole numbers: 0.125 x 8 adds exactly 1,
// while the boss's 3.125 at level 20 adds 3. The champion gains nothing even at level 30.
TEST_F(EnemySide, StatsXPAndGoldComeFromTheCourseRowAndTheTemplate) {
    const EnemyObject* tank = Find("rolling_greens_front_Tank");
    ASSERT_NE(tank, nullptr);
    enemies[0]->Init(tank, 0);
    // Level 0: exactly the course-row part, and the base worth.
    EXPECT_EQ(enemies[0]->GetMaxHealth(), static_cast<int>(tank->EntityStats.mMaxHealth * 16.0f));
    EXPECT_EQ(enemies[0]->mXPOnDeath, tank->BaseXP);
    EXPECT_EQ(enemies[0]->mCoinsOnDeath, tank->BaseGold);
    enemies[0]->Init(tank, 8);
    EXPECT_EQ(enemies[0]->mXPOnDeath, tank->BaseXP + 1);  // 0.125 x 8

    EnemyObject enhanced = *Find("forgotten_sands_front_Champion");
    enemies[1]->Init(&enhanced, 30);
    EXPECT_EQ(enemies[1]->mXPOnDeath, enhanced.BaseXP);  // the enhanced column scales by 0
    EnemyObject boss = *Find("forgotten_sands_back_Lord");
    EXPECT_EQ(EnemyTemplateStatData::CourseStats(boss).baseStatTotal, 2880);
    EXPECT_EQ(EnemyTemplateStatData::XPAt(boss, 20), boss.BaseXP + 3);  // 3.125 truncated
}

// Only XP is boosted, so 25 becomes 25 + 2 = 27 and gold stays 10. The second enemy uses the same
// record but is set up as a grunt, so its death must leave the payload count at 1.
TEST_F(EnemySide, ADeathReportsBoostedRewardsOnceAndAGruntReportsNone) {
    auto* gains = testing_support::MakeObjectWith<Heard>("Gains");
    EventManager::StartListening(AllGameEvents::XP_GOLD_GAIN, EventHandler::Of(gains, &Heard::On));
    XPGoldDropBoostManager::Instance()->IncreaseXPPercent(0.1f);
    EnemyObject kind = *Find("rolling_greens_front_Grunt");
    kind.BaseXP = 25;
    kind.BaseGold = 10;
    half->SetActive(true);
    enemies[0]->Init(&kind, 0);
    enemies[0]->VisuallyKillEntity();
    ASSERT_EQ(gains->payloads.size(), 1u);
    EXPECT_EQ(gains->payloads[0], "27|10");  // 2.5 truncated to 2
    enemies[1]->InitGrunt(&kind, 0);
    enemies[1]->VisuallyKillEntity();
    EXPECT_EQ(gains->payloads.size(), 1u);
}

// Enemies fill the slots from the front without gaps. Empty slots are counted as dead from the
// start: with one enemy in four slots the count begins at 3, so a single kill completes it.
TEST_F(EnemySide, SpawnBoundsGiveEveryCountAndTheEmptySlotsCountAsDead) {
    Hole(0).lowerboundEnemySpawn = 1;
    Hole(0).upperboundEnemySpawn = 4;
    std::set<int> counts;
    // Seeds are tried until all four counts have turned up, 59 at most, because std::hash may give
    // different values under another standard library.
    for (uint64_t seed = 1; seed < 60 && counts.size() < 4; ++seed) {
        RandomNumber::SetSeedSource([seed](const std::string& key) { return std::hash<std::string>{}(key) ^ seed; });
        // Stored generators are dropped so that each round draws from the new seed and does not
        // carry on with the old one.
        RandomNumber::Instance()->RandomNumberGenerators.clear();
        bm->InitializeEnemyParty();
        const int n = Filled();
        counts.insert(n);
        EXPECT_EQ(bm->deadEnemies, BattleManager::ENEMY_SLOTS - n);
        for (int i = 0; i < BattleManager::ENEMY_SLOTS; ++i) EXPECT_EQ(enemies[static_cast<size_t>(i)]->GetInUse(), i < n);
    }
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3, 4}));
}

// Equal bounds fix the count at 6, which is cut to the four slots. The dead count must start from
// the enemies placed, not the number asked for: 4 - 6 would give -2, and four deaths would then
// not reach the total.
TEST_F(EnemySide, ACountAboveTheSlotsFillsThemAndTheFightCanStillBeWon) {
    Hole(0).lowerboundEnemySpawn = 6;
    Hole(0).upperboundEnemySpawn = 6;
    bm->InitializeEnemyParty();
    EXPECT_EQ(Filled(), 4);
    EXPECT_EQ(bm->deadEnemies, 0);  // not -2: four kills decide the fight
    auto* earnings = testing_support::MakeObjectWith<Heard>("Earnings");
    EventManager::StartListening(AllGameEvents::DISPLAY_GOLD_XP, EventHandler::Of(earnings, &Heard::On));
    for (size_t i = 0; i < enemies.size(); ++i) bm->EntityDied(std::string("False"));
    EXPECT_TRUE(bm->GetIsGameOver());
    EXPECT_EQ(earnings->payloads.size(), 1u);
}

// An entry's place in the list is its slot, so the blank middle entry leaves slot 1 empty and does
// not pull the third boss forward. Two slots then count as dead: the gap and the fourth, which has
// no entry.
TEST_F(EnemySide, AHoleListWithAGapLeavesThatSlotEmptyAndTheBackNineUsesItsOwnLists) {
    bm->isBossFight = true;
    Hole(2).BossFight = {Hole(8).BossFight[0], BossFightData{}, Hole(8).BossFight[1]};
    bm->SetCurrentHole(2);
    bm->InitializeEnemyParty();
    EXPECT_TRUE(enemies[0]->GetInUse());
    EXPECT_FALSE(enemies[1]->GetInUse());
    EXPECT_TRUE(enemies[2]->GetInUse());
    EXPECT_EQ(bm->deadEnemies, 2);
    EXPECT_EQ(enemies[0]->mCurrentLevel, Hole(8).BossFight[0].EnemyLevel);

    bm->isBossFight = false;
    bm->SetCurrentHole(12);
    bm->InitializeEnemyParty();
    for (const Enemy* e : enemies) {
        if (!e->GetInUse()) continue;
        EXPECT_NE(e->GetEnemyObject()->id.find("_back_"), std::string::npos) << e->GetEnemyObject()->id;
    }
}

// Every enemy record is tried at four mana levels, from nothing to 1000. The pick is an index into
// GetAbilities(), and its cost must not exceed the mana given.
TEST_F(EnemySide, TheAINeverPicksAnAbilityItCannotPayFor) {
    half->SetActive(true);
    for (const auto& e : engine::DataStore::Shared().Get<EnemyObject>()->entries()) {
        enemies[0]->Init(e.record.get(), 5);
        // The rest of the side hurt, so heals and buffs weigh above nothing.
        for (size_t k = 1; k < enemies.size(); ++k) {
            enemies[k]->Init(e.record.get(), 5);
            enemies[k]->TakeDamage(enemies[k]->GetMaxHealth() / 2, false);
        }
        // The dearest first: with nothing weighing above 0 the first ability is the fallback.
        auto& list = enemies[0]->mWeaponAbilities;
        // An entry without an ability sorts as if it cost 0. The strict comparison is needed for a
        // valid ordering, and entries of equal cost keep their places.
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return (a.Ability ? a.Ability->ManaCost : 0) > (b.Ability ? b.Ability->ManaCost : 0);
        });
        const auto& abilities = enemies[0]->GetAbilities();
        for (int mana : {0, 3, 10, 1000}) {
            const int pick = ai->DetermineAbilityToUse(*enemies[0], mana);
            // No choice at all is a valid answer, and an index past the weapon's abilities names
            // nothing in this list, so neither has a cost to check.
            if (pick == AIManager::NO_ABILITY || pick >= static_cast<int>(abilities.size())) continue;
            ASSERT_NE(abilities[static_cast<size_t>(pick)].Ability, nullptr) << e.id;
            EXPECT_LE(abilities[static_cast<size_t>(pick)].Ability->ManaCost, mana) << e.id << " with " << mana << " mana";
        }
    }
}

}  // namespace
