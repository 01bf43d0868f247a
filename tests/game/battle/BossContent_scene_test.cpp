// The bosses of the content folder: every boss hole's hole battle, on both nines, difficulties and
// courses, lists a boss fought in stages, and a boss naming what does not exist fails the load.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/DataLoader.h"
#include "game/battle/BossAbility.h"
#include "game/battle/BossContent.h"
#include "game/battle/BossObject.h"
#include "game/courses/CourseModelBuilder.h"
#include "game/courses/Courses.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"

using namespace game;

namespace {

const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path() / "../../../content";

class BossContentTest : public testing_support::EngineTest {
protected:
    // Loads no courses, so each test that needs bound content calls LoadCourseContent itself; the
    // record-reading test works from JSON alone.
    void SetUp() override {
        EngineTest::SetUp();
        oldContent_ = engine::Application::contentPath();
        engine::Application::SetContentPath(kContent.lexically_normal().string());
        testing_support::ClearDesignerData();
    }
    void TearDown() override {
        testing_support::ClearDesignerData();
        engine::Application::SetContentPath(oldContent_);
        EngineTest::TearDown();
    }
    std::string oldContent_;
};

TEST_F(BossContentTest, EveryBossHoleBattleHoldsABossWithBoundStages) {
    ASSERT_TRUE(CourseModelBuilder::LoadCourseContent());
    auto* courses = engine::DataStore::Shared().Get<Courses>();
    ASSERT_NE(courses, nullptr);
    // Counted so that an empty course store cannot pass by skipping the loops. Each course adds
    // two difficulties times two holes, 4 bosses, so 12 means three courses.
    int bossesSeen = 0;
    for (auto& e : courses->entries())
        for (int difficulty = 0; difficulty < 2; ++difficulty)
            for (int hole : {8, 17}) {
                const HoleData& h = e.record->CourseDifficultyInfo[static_cast<size_t>(difficulty)].CourseHoles[static_cast<size_t>(hole)];
                // An ASSERT and not an EXPECT, because the next line indexes the first entry and
                // would read out of bounds on an empty list.
                ASSERT_FALSE(h.BossFight.empty()) << e.id << " hole " << hole;
                // The cast gives null for an ordinary enemy, so this checks the record's real type
                // and not just that an enemy is bound.
                const auto* boss = dynamic_cast<const BossObject*>(h.BossFight[0].EnemyRef.get());
                ASSERT_NE(boss, nullptr) << e.id << " hole " << hole << " opens with a boss";
                ASSERT_GE(boss->StageCount(), 2) << boss->id;
                // Gathered over the stages: one hard threshold anywhere in the boss is enough.
                bool hard = false;
                for (const BossStages& s : boss->BossesStages) {
                    EXPECT_NE(s.NormalStageAbilities, nullptr) << boss->id;
                    EXPECT_NE(s.EntryAbility, nullptr) << boss->id << " every stage opens with an ability";
                    // Equal sizes mean that each passive id in the record produced one bound
                    // entry.
                    EXPECT_EQ(s.StagePassives.size(), s.passiveIds.size()) << boss->id;
                    hard = hard || s.isHardThreshold;
                }
                EXPECT_TRUE(hard) << boss->id << " has a hard threshold";
                // The last stage has to run down to zero health; a higher value would leave a
                // threshold with no stage to follow it.
                EXPECT_EQ(boss->BossesStages.back().ThresholdToChangeStage, 0.0f) << boss->id << " ends at no health";
                ++bossesSeen;
            }
    EXPECT_EQ(bossesSeen, 12);
    const auto* summon = dynamic_cast<const GruntSummoningBossAbility*>(BossContent::FindBossAbility("rolling_greens_front_summon"));
    // Null here means either that the ability is missing or that it is of another kind.
    ASSERT_NE(summon, nullptr);
    EXPECT_FALSE(summon->GruntsToSpawn[1].EnemyLocationChanges.empty()) << "grunt kinds resolve to enemies";
}

TEST_F(BossContentTest, AStageNamingAMissingRecordFailsNamingFileAndBoss) {
    // The content is loaded first so that the deliberately wrong name is the one that cannot be
    // found.
    ASSERT_TRUE(CourseModelBuilder::LoadCourseContent());
    struct Case { const char* field; const char* value; };
    for (const Case& c : {Case{"weapon", "no_such_weapon"}, Case{"entry", "no_such_ability"}, Case{"passive", "no_such_passive"}}) {
        BossObject boss;
        boss.id = "test_lord";
        BossStages s;
        // A good weapon is set by default, so the entry and passive cases get past the weapon and
        // fail on their own field.
        s.weaponId = "enemy_greatsword";
        if (std::string(c.field) == "weapon") s.weaponId = c.value;
        if (std::string(c.field) == "entry") s.entryAbilityId = c.value;
        if (std::string(c.field) == "passive") s.passiveIds = {c.value};
        boss.BossesStages.push_back(s);
        // The path is passed just as text for the message; BindBoss works on the boss built here.
        const engine::LoadResult r = BossContent::BindBoss(boss, "enemies/test.json");
        EXPECT_FALSE(r) << c.field;
        EXPECT_EQ(r.recordId, "test_lord");
        // The message has to carry the bad name as well as the file, so a content author can find
        // the mistake from the error alone.
        EXPECT_NE(r.message.find(c.value), std::string::npos) << r.message;
        EXPECT_NE(r.message.find("enemies/test.json"), std::string::npos) << r.message;
    }
}

TEST_F(BossContentTest, ABossRecordReadsAsABossWithItsStages) {
    // The ability name "w" belongs to no record, yet reading succeeds: names are kept as text here
    // and looked up later, when the boss is bound.
    const nlohmann::json j = nlohmann::json::parse(R"({"id": "x", "rank": 1, "enemyCoureLocation": 4,
        "BossesStages": [{"ThresholdToChangeStage": 0.4, "isHardThreshold": true, "NormalStageAbilities": "w",
                          "EntryTransitionText": {"TextContent": ["a", "b"]}}, {"ThresholdToChangeStage": 0, "NormalStageAbilities": "w"}]})");
    // MakeRecord chooses the type from the JSON, and the stage list in this record makes it a
    // BossObject behind an EnemyObject pointer.
    const std::unique_ptr<EnemyObject> read = EnemyObject::MakeRecord(j);
    const auto* boss = dynamic_cast<const BossObject*>(read.get());
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(boss->StageCount(), 2);
    EXPECT_TRUE(boss->BossesStages[0].isHardThreshold);
    ASSERT_TRUE(boss->BossesStages[0].EntryTransitionText.has_value());
    EXPECT_EQ(boss->BossesStages[0].EntryTransitionText->TextContent.size(), 2u);
    // A stage without the key has no text at all, which differs from a text with no pages.
    EXPECT_FALSE(boss->BossesStages[1].EntryTransitionText.has_value());
    // Without a stage list the record is an ordinary enemy, so the cast gives null. The temporary
    // owner lives until the end of the statement, which keeps get() valid for the cast.
    EXPECT_EQ(dynamic_cast<const BossObject*>(EnemyObject::MakeRecord(nlohmann::json{{"id", "y"}, {"enemyCoureLocation", 4}}).get()), nullptr);
    // A record with an empty stage list must throw and not come back as a boss without stages.
    EXPECT_THROW(EnemyObject::MakeRecord(nlohmann::json::parse(R"({"id": "z", "rank": 0, "enemyCoureLocation": 4, "BossesStages": []})")),
                 std::exception);
}

}  // namespace
