/*
 * Checks the JSON texts in which battle effects are handed over, in both directions. Writing is
 * held to an exact string, because field names, their odd spellings and their order are part of
 * the format. Reading is held to be all or nothing: a text that does not fit leaves the target
 * alone, and one that does replaces the whole record. A turn duration of zero is the one value
 * that differs between writing and reading.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/golf/abilities/BallAbilityPassableData.h"
#include "game/golf/abilities/EnhancedBattleAbilityEvent.h"

using namespace game;

namespace {

TEST(BattleEffectPayloads, EnhancedEventWritesTheFieldNamesInTheirOrder) {
    EnhancedBattleAbilityEvent e;
    e.eat = BallAbility::EnhancedAbilityType::AILMENT;
    // Halves and quarters are exact in binary, so the written numbers have no rounding tail and
    // the text can be compared literally.
    e.healInfo = 0.5f;
    e.buffDebuffInfo = BuffDebuffInfo(2, HiddenStatData(HiddenStat::DOUBLE_ATTACK, 0.25f));
    e.ailemntInfo = AilmentData(AilmentTypes::BLEED, -20, 3);
    EXPECT_EQ(e.ToJson(),
              "{\"buffDebuffInfo\":{\"TurnDuration\":2,\"BuffOrDebuff\":{\"Stat\":12,\"HiddenStatValue\":0.25}},"
              "\"healInfo\":0.5,"
              "\"ailemntInfo\":{\"ailment\":2,\"ailmentDamage\":-20,\"turnsRemaining\":3,\"ailityIndexes\":{\"abilityIndexes\":[]}},"
              "\"eat\":4}");
}

TEST(BattleEffectPayloads, EnhancedEventReadsBackWhatItWrote) {
    EnhancedBattleAbilityEvent e;
    e.eat = BallAbility::EnhancedAbilityType::DEBUFF;
    e.buffDebuffInfo = BuffDebuffInfo(4, HiddenStatData(HiddenStat::ADRENALINE, -0.3f));
    // The ability indexes are filled here, as the written-text case above covers only the empty
    // list.
    e.ailemntInfo = AilmentData(AilmentTypes::SHOCK, 7, 1, {3, 5});
    EnhancedBattleAbilityEvent back;
    ASSERT_TRUE(EnhancedBattleAbilityEvent::FromJson(e.ToJson(), back));
    EXPECT_EQ(back.eat, e.eat);
    EXPECT_EQ(back.buffDebuffInfo.TurnDuration, 4);
    EXPECT_EQ(back.buffDebuffInfo.BuffOrDebuff.Stat, HiddenStat::ADRENALINE);
    // A value such as -0.3 is not exact in binary, so it is compared with float tolerance.
    EXPECT_FLOAT_EQ(back.buffDebuffInfo.BuffOrDebuff.HiddenStatValue, -0.3f);
    EXPECT_EQ(back.ailemntInfo.ailment, AilmentTypes::SHOCK);
    EXPECT_EQ(back.ailemntInfo.ailityIndexes.abilityIndexes, (std::vector<int>{3, 5}));
}

TEST(BattleEffectPayloads, ADurationOfZeroIsLiftedOnlyWhenRead) {
    const BuffDebuffInfo made(0, HiddenStatData(HiddenStat::EVASION, 0.1f));
    EXPECT_EQ(made.TurnDuration, 0);
    const nlohmann::ordered_json written = made;
    EXPECT_EQ(written["TurnDuration"], 0) << "nothing is done before it is written";
    EXPECT_EQ(written.get<BuffDebuffInfo>().TurnDuration, 1);
    // A missing duration ends up the same as a written zero: both are read as 1.
    EXPECT_EQ(nlohmann::json::parse("{}").get<BuffDebuffInfo>().TurnDuration, 1);
}

TEST(BattleEffectPayloads, TextsThatAreNotTheRecordAreRefused) {
    EnhancedBattleAbilityEvent out;
    // A marker value: finding 9 after a failed read proves that the target was not partly filled.
    out.healInfo = 9.0f;
    // Four ways to fail: no text, text that is not JSON, JSON that is not an object, and an object
    // with a field of the wrong type.
    for (const char* text : {"", "not json", "[1,2]", "{\"healInfo\":\"lots\"}"}) {
        EXPECT_FALSE(EnhancedBattleAbilityEvent::FromJson(text, out)) << text;
        EXPECT_EQ(out.healInfo, 9.0f) << text;
    }
    ASSERT_TRUE(EnhancedBattleAbilityEvent::FromJson("{\"eat\":3}", out));
    EXPECT_EQ(out.eat, BallAbility::EnhancedAbilityType::MANA_HEAL);
    // The marker 9 is gone because a good read starts from a fresh record and does not merge into
    // the old one.
    EXPECT_EQ(out.healInfo, 0.0f) << "missing fields take the fresh record's values";
}

TEST(BattleEffectPayloads, CleansePayloadIsTheParameterList) {
    EXPECT_EQ(BallAbilityPassableData{}.ToJson(), "{\"abilityValues\":[]}");
    EXPECT_EQ((BallAbilityPassableData{{-1.0f, 0.5f, 0.0f}}.ToJson()), "{\"abilityValues\":[-1.0,0.5,0.0]}");
}

}  // namespace
