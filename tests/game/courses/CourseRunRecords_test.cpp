/*
 * Pins down the saved form of a course run: the order of the JSON keys, enumerations stored as
 * numbers, and the values a reader gets for fields that a document lacks. One filled record serves
 * both run tests, first inspected as text and then parsed back, while the course save goes through
 * both steps in a single test. Keys are read with ordered_json because nlohmann's plain json sorts
 * them and would hide a wrong order.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/courses/CourseRunRecords.h"
#include "game/persistence/SaveLoad.h"

using namespace game;

namespace {

// Gives the top-level keys in the order they stand in the text. For a nested object the callers
// dump it and pass the result in, which works because ordered_json keeps its order through the
// dump.
std::vector<std::string> Keys(const std::string& text) {
    std::vector<std::string> out;
    const auto j = nlohmann::ordered_json::parse(text);
    for (auto it = j.begin(); it != j.end(); ++it) out.push_back(it.key());
    return out;
}

// Values are chosen to differ from fresh ones, such as a hole index of 4 against 0 and isHardcore
// true against false, so a field lost on the way cannot pass as read back.
CourseTEMPData FullRecord() {
    CourseTEMPData d;
    // Each row is currentScore and then currentParStatusFlag, so {3, 2} is a score of 3 with flag
    // 2. The last row takes a negative score through the text.
    d.courseTempHoleData = {{3, 2}, {1, 1}, {-1, 0}};
    d.activeCourse = 2;
    d.isHardcore = true;
    d.skipFrontNine = true;
    d.hasTakenShot = true;
    d.sessionType = TypeOfPlay::JUST_BATTLE;
    d.DailyBonuses.Events = {{DailyEventTypes::GOLD_EVENT, 0.25f}};
    d.holeObstacle = HoleObstacleSaveLoad(4, true);
    d.holeObstacle.HoleObstacleData.push_back({{ObstacleSaveData({1, 2, 3}, 2, 0.5f)}});
    // Entry 1 is filled and entry 0 left alone, so a list that came back shifted would show. The
    // alterations below follow the same pattern.
    d.LoreSpeechCompletion[1].TextCompletion = {true, false};
    d.BallAbilityData.BallAbilities[0].ballAbilityCooldown = 3;
    d.BallAbilityData.BallAbilities[0].BallAlterations[1] = BallAlterationSerializedData(105, {0.1f, 0.2f});
    return d;
}

}  // namespace

TEST(CourseRunRecords, RunRecordIsWrittenInFieldOrderWithNumbersForEnumerations) {
    const std::string text = SaveLoad<CourseTEMPData>::ToJson(FullRecord());
    EXPECT_EQ(Keys(text), (std::vector<std::string>{"courseTempHoleData", "activeCourse", "isHardcore", "skipFrontNine",
                                                    "hasTakenShot", "sessionType", "DailyBonuses", "holeObstacle",
                                                    "LoreSpeechCompletion", "BallAbilityData"}));
    const auto j = nlohmann::ordered_json::parse(text);
    // The saved number is the contract: renumbering the enumeration would give existing saves
    // another meaning. JUST_BATTLE is 2 here and JUST_GOLF is read from 1 in the next test.
    EXPECT_EQ(j["sessionType"], 2);
    EXPECT_EQ(j["DailyBonuses"]["Events"][0]["eventType"], 1);
    EXPECT_EQ(Keys(j["courseTempHoleData"][0].dump()), (std::vector<std::string>{"currentScore", "currentParStatusFlag"}));
    // The flags have to come out as JSON booleans, not as 0 and 1.
    EXPECT_EQ(j["LoreSpeechCompletion"][1]["TextCompletion"], nlohmann::ordered_json::parse("[true,false]"));
    // The nested records keep their field order too.
    EXPECT_EQ(Keys(j["holeObstacle"].dump()), (std::vector<std::string>{"currentHoleIdx", "isHardcore", "HoleObstacleData"}));
    EXPECT_EQ(Keys(j["holeObstacle"]["HoleObstacleData"][0]["ObstacleData"][0].dump()),
              (std::vector<std::string>{"xPos", "yPos", "zPos", "stateIdx", "timeElapsed"}));
    EXPECT_EQ(Keys(j["BallAbilityData"]["BallAbilities"][0].dump()), (std::vector<std::string>{"ballAbilityCooldown", "BallAlterations"}));
    EXPECT_EQ(Keys(j["BallAbilityData"]["BallAbilities"][0]["BallAlterations"][1].dump()),
              (std::vector<std::string>{"alterationIdx", "alterationUpgradeEffectiveness"}));
}

TEST(CourseRunRecords, RunRecordRoundTripsAndMissingFieldsKeepFreshValues) {
    const CourseTEMPData in = FullRecord();
    const CourseTEMPData out = *SaveLoad<CourseTEMPData>::Parse(SaveLoad<CourseTEMPData>::ToJson(in));
    ASSERT_EQ(out.courseTempHoleData.size(), 3u);
    EXPECT_EQ(out.courseTempHoleData[1].currentScore, 1);
    EXPECT_EQ(out.courseTempHoleData[1].currentParStatusFlag, 1);
    EXPECT_EQ(out.courseTempHoleData[2].currentScore, -1);
    EXPECT_EQ(out.activeCourse, 2);
    EXPECT_TRUE(out.isHardcore && out.skipFrontNine && out.hasTakenShot);
    EXPECT_EQ(out.sessionType, TypeOfPlay::JUST_BATTLE);
    // Fatal, so that the element access below is not reached with an empty list.
    ASSERT_EQ(out.DailyBonuses.Events.size(), 1u);
    EXPECT_EQ(out.DailyBonuses.Events[0].eventType, DailyEventTypes::GOLD_EVENT);
    EXPECT_FLOAT_EQ(out.DailyBonuses.Events[0].eventEffectiveness, 0.25f);
    EXPECT_EQ(out.holeObstacle.currentHoleIdx, 4);
    EXPECT_TRUE(out.holeObstacle.isHardcore);
    ASSERT_EQ(out.holeObstacle.HoleObstacleData.size(), 1u);
    EXPECT_EQ(out.holeObstacle.HoleObstacleData[0].ObstacleData.at(0).stateIdx, 2);
    EXPECT_TRUE(out.LoreSpeechCompletion[0].TextCompletion.empty());
    EXPECT_EQ(out.LoreSpeechCompletion[1].TextCompletion, (std::vector<bool>{true, false}));
    EXPECT_EQ(out.BallAbilityData.BallAbilities[0].ballAbilityCooldown, 3);
    EXPECT_EQ(out.BallAbilityData.BallAbilities[0].BallAlterations[1].alterationIdx, 105);

    // What the town writes when a run starts: no hole rows, no obstacles.
    const CourseTEMPData town = *SaveLoad<CourseTEMPData>::Parse(R"({"activeCourse": 1, "sessionType": 1})");
    EXPECT_TRUE(town.courseTempHoleData.empty());
    EXPECT_EQ(town.activeCourse, 1);
    EXPECT_EQ(town.sessionType, TypeOfPlay::JUST_GOLF);
    EXPECT_FALSE(town.isHardcore);
    EXPECT_EQ(town.holeObstacle.currentHoleIdx, 0);
    EXPECT_TRUE(town.DailyBonuses.Events.empty());
    // The fresh cooldown is -1, so an absent ability record must not read as a cooldown of 0.
    EXPECT_EQ(town.BallAbilityData.BallAbilities[2].ballAbilityCooldown, -1);
}

TEST(CourseRunRecords, CourseSaveIsWrittenInFieldOrderAndRoundTrips) {
    CourseSave s;
    // These two fresh values are neither false nor empty, so a reader that merely zeroed absent
    // fields would be caught by the last lines of this test.
    EXPECT_TRUE(s.firstHole);
    EXPECT_EQ(s.BallAbilityMiscBonuses, std::vector<float>(4, 0.0f));
    s.percentComplete = 0.5f;
    s.currentHole = 9;
    s.parStatusHole = 3;
    s.parStatus = 1;
    s.currentParScore = 33;
    s.previewingHole = true;
    s.holeActivated = {1, 0, 2};
    // Set to false because true is the fresh value; a flag that was dropped would come back true.
    s.firstHole = false;
    s.underParValue = 2;
    s.currentActualParValue = 30;
    s.hasUsedMulligan = true;
    s.BallAbilityMiscBonuses = {0.1f, 0.2f, 0.0f, 0.4f};
    const std::string text = SaveLoad<CourseSave>::ToJson(s);
    EXPECT_EQ(Keys(text), (std::vector<std::string>{"percentComplete", "currentHole", "parStatusHole", "parStatus",
                                                    "currentParScore", "previewingHole", "holeActivated", "firstHole",
                                                    "underParValue", "currentActualParValue", "hasUsedMulligan",
                                                    "BallAbilityMiscBonuses"}));
    const CourseSave out = *SaveLoad<CourseSave>::Parse(text);
    EXPECT_FLOAT_EQ(out.percentComplete, 0.5f);
    EXPECT_EQ(out.currentHole, 9);
    EXPECT_EQ(out.parStatusHole, 3);
    EXPECT_EQ(out.currentParScore, 33);
    EXPECT_TRUE(out.previewingHole);
    EXPECT_EQ(out.holeActivated, (std::vector<int>{1, 0, 2}));
    EXPECT_FALSE(out.firstHole);
    EXPECT_EQ(out.currentActualParValue, 30);
    EXPECT_TRUE(out.hasUsedMulligan);
    // Compared exactly, unlike percentComplete: each float, 0.1f included, has to survive the trip
    // through text unchanged.
    EXPECT_EQ(out.BallAbilityMiscBonuses, (std::vector<float>{0.1f, 0.2f, 0.0f, 0.4f}));

    const CourseSave fresh = *SaveLoad<CourseSave>::Parse(R"({"currentHole": 4})");
    EXPECT_EQ(fresh.currentHole, 4);
    EXPECT_TRUE(fresh.firstHole);
    // An absent list still comes back with four entries, so its length does not depend on the
    // document having the field.
    EXPECT_EQ(fresh.BallAbilityMiscBonuses, std::vector<float>(4, 0.0f));
}
