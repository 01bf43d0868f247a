/*
 * Checks how the boosts of a run add up and how the speed cap becomes the choice of battle speeds.
 * Bonuses and daily events add to values held by the manager. InitBattleSpeedData then turns the
 * cap into a list of speeds, selects the fastest and sets the look of the button's canvas group.
 * UpdateBattleSpeed steps through that list and writes its label, so the tests build the list
 * before they create the button.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/UpdateBattleSpeed.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

class RunBoosts : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        boosts = testing_support::MakeObjectWith<XPGoldDropBoostManager>("Boosts");
        cg = engine::GameObject::CreateWith<engine::RectTransform>("SpeedButton")->AddComponent<engine::CanvasGroup>();
        // The manager dims and disables the button through this group, so it is assigned before a
        // test builds the speeds.
        boosts->battleCg = cg;
    }
    // The speed button as the battle screen has it, started.
    UpdateBattleSpeed* MakeButton() {
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("SpeedLabel");
        // The object stays inactive while it is put together, so the button does not start before
        // its label is assigned. Activating it and stepping one frame then lets it start and write
        // the first text.
        go->SetActive(false);
        auto* button = go->AddComponent<UpdateBattleSpeed>();
        button->BattleSpeedText = go->AddComponent<engine::Text>();
        go->SetActive(true);
        Step();
        return button;
    }
    std::string Label(UpdateBattleSpeed* b) const { return b->BattleSpeedText->text(); }

    XPGoldDropBoostManager* boosts = nullptr;
    engine::CanvasGroup* cg = nullptr;
};

TEST_F(RunBoosts, WithoutASpeedBoostOnlyOneSpeedIsOfferedAndTheButtonIsDimmedAndInert) {
    // Caps slightly to either side of 1 count as no boost: 1.09 does not produce a second speed,
    // and 0.91 does not slow the battle below 1.
    for (float cap : {1.0f, 1.09f, 0.91f}) {
        SCOPED_TRACE(cap);
        boosts->increasedSpeedCap = cap;
        // The group is put back to its enabled look on each pass; otherwise the second and third
        // caps would pass on what the first one left behind.
        cg->alpha = 1.0f;
        cg->interactable = true;
        boosts->InitBattleSpeedData();
        EXPECT_EQ(boosts->BattleSpeeds, std::vector<float>{1.0f});
        EXPECT_FLOAT_EQ(boosts->GetBattleSpeedIncrease(), 1.0f);
        EXPECT_FLOAT_EQ(boosts->GetBattleSpeedMultiplier(), 0.75f);
        EXPECT_FLOAT_EQ(cg->alpha, 0.5f);
        EXPECT_FALSE(cg->interactable);
    }
    UpdateBattleSpeed* button = MakeButton();
    EXPECT_EQ(Label(button), "1x");
    button->ChangeBattleSpeed();  // wraps onto the one speed
    EXPECT_EQ(Label(button), "1x");
    EXPECT_FLOAT_EQ(boosts->GetBattleSpeedMultiplier(), 0.75f);
}

TEST_F(RunBoosts, TheCapGivesThreeSpeedsWithTheFastestSelected) {
    struct Case {
        float cap;
        std::vector<float> speeds;
        float multiplier;
    };
    // The middle speed lies halfway between 1 and the cap: for 1.5 it is (1 + 1.5) / 2 = 1.25, and
    // for a cap clamped to 15 it is (1 + 15) / 2 = 8.
    const Case cases[] = {
        {1.5f, {1.0f, 1.25f, 1.5f}, 0.59f},
        {2.0f, {1.0f, 1.5f, 2.0f}, 0.57f},
        {3.0f, {1.0f, 2.0f, 3.0f}, 0.53f},
        {16.5f, {1.0f, 8.0f, 15.0f}, 0.05f},  // clamped to 15
        {20.0f, {1.0f, 8.0f, 15.0f}, 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cap);
        boosts->increasedSpeedCap = c.cap;
        boosts->InitBattleSpeedData();
        ASSERT_EQ(boosts->BattleSpeeds.size(), c.speeds.size());
        for (size_t i = 0; i < c.speeds.size(); ++i) EXPECT_FLOAT_EQ(boosts->BattleSpeeds[i], c.speeds[i]);
        // Index 2 is the last of the three speeds, so a run with a boost begins at its fastest.
        EXPECT_EQ(boosts->currentBattleSpeedIndex, 2);
        EXPECT_FLOAT_EQ(boosts->GetBattleSpeedIncrease(), c.speeds.back());
        EXPECT_NEAR(boosts->GetBattleSpeedMultiplier(), c.multiplier, 1e-6f);
        // The clamp is written back to the cap itself: after 16.5 or 20 the field holds 15.
        EXPECT_FLOAT_EQ(boosts->increasedSpeedCap, c.speeds.back());
        EXPECT_FLOAT_EQ(cg->alpha, 1.0f);
        EXPECT_TRUE(cg->interactable);
    }
}

TEST_F(RunBoosts, PressesCycleThroughTheSpeedsAndWrapToTheSlowest) {
    // The bonus is added to the starting cap of 1, which gives 1.5 and the speeds 1, 1.25 and 1.5.
    boosts->IncreaseBattleSpeed(0.5f);  // one mastery speed bonus
    boosts->InitBattleSpeedData();
    UpdateBattleSpeed* button = MakeButton();
    EXPECT_EQ(Label(button), "1.5x");
    struct Press {
        const char* label;
        float multiplier;
    };
    // The fastest speed is selected at the start, so the first press wraps to the slowest. The
    // label rounds to one decimal and shows 1.25 as 1.3x, while the multiplier belongs to the
    // exact speed. The fourth press proves the second wrap.
    for (const Press& p : {Press{"1x", 0.75f}, Press{"1.3x", 0.6f}, Press{"1.5x", 0.59f}, Press{"1x", 0.75f}}) {
        button->ChangeBattleSpeed();
        EXPECT_EQ(Label(button), p.label);
        EXPECT_NEAR(boosts->GetBattleSpeedMultiplier(), p.multiplier, 1e-6f);
    }
}

TEST_F(RunBoosts, InactivePotionsAloneOfferUpToDoubleSpeed) {
    // A bonus of 1 on the starting cap of 1 gives a cap of 2, hence the speeds 1, 1.5 and 2.
    boosts->IncreaseBattleSpeed(1.0f);
    boosts->InitBattleSpeedData();
    UpdateBattleSpeed* button = MakeButton();
    std::vector<std::string> labels{Label(button)};
    for (int i = 0; i < 3; ++i) {
        button->ChangeBattleSpeed();
        labels.push_back(Label(button));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"2x", "1x", "1.5x", "2x"}));
}

TEST_F(RunBoosts, BuildingTheSpeedsAgainDoesNotRepeatThem) {
    boosts->increasedSpeedCap = 2.0f;
    boosts->InitBattleSpeedData();
    // The second call has to replace the list. If it appended, there would be six entries and the
    // presses would run through each speed twice.
    boosts->InitBattleSpeedData();
    EXPECT_EQ(boosts->BattleSpeeds, (std::vector<float>{1.0f, 1.5f, 2.0f}));
}

TEST_F(RunBoosts, BoostsStartAtTheirInitialValuesAndSumTheirSources) {
    // The caddie boost is the one that does not start at zero, so sums for it must include the
    // initial 0.05.
    EXPECT_FLOAT_EQ(boosts->GetCaddieXpIncrease(), 0.05f);
    EXPECT_FLOAT_EQ(boosts->GetGoldPercent(), 0.0f);
    EXPECT_EQ(boosts->GetGuranteedDrops(), 0);
    boosts->IncreaseGoldPercent(0.5f);
    boosts->IncreaseGoldPercent(0.25f);
    EXPECT_FLOAT_EQ(boosts->GetGoldPercent(), 0.75f);
    // A kill worth 101 gold, as the battle reads the boost.
    EXPECT_EQ(101 + static_cast<int>(boosts->GetGoldPercent() * 101), 176);
    boosts->IncreaseXPPercent(-0.25f);  // no lower bound
    EXPECT_FLOAT_EQ(boosts->GetXPPercent(), -0.25f);
    boosts->IncreaseGuranteedDrops(2);
    EXPECT_EQ(boosts->GetGuranteedDrops(), 2);
}

TEST_F(RunBoosts, DailyEventsRaiseTheBoostOfTheirKindOnly) {
    // kind -> {xp, gold, caddie, extra roll, rarity, speed cap} after one event of 0.25.
    const std::vector<std::pair<int, std::vector<float>>> cases = {
        {0, {0.25f, 0, 0.05f, 0, 0, 1}},    {1, {0, 0.25f, 0.05f, 0, 0, 1}}, {2, {0, 0, 0.30f, 0, 0, 1}},
        {3, {0, 0, 0.05f, 0.25f, 0, 1}},    {4, {0, 0, 0.05f, 0, 0.25f, 1}}, {5, {0, 0, 0.05f, 0, 0, 1}},
        {6, {0, 0, 0.05f, 0, 0, 1.25f}},    {7, {0, 0, 0.05f, 0, 0, 1}},     {8, {0, 0, 0.05f, 0, 0, 1}},
    };
    // Each row lists all six boosts, so a kind that leaked into a second one would fail. The
    // caddie boost goes from 0.05 to 0.30 and the speed cap from 1 to 1.25, while kinds 5, 7 and 8
    // change none of the six.
    for (const auto& [kind, expected] : cases) {
        SCOPED_TRACE(kind);
        // Bonuses accumulate on a manager, so each kind needs a new one to start from the initial
        // values.
        auto* fresh = testing_support::MakeObjectWith<XPGoldDropBoostManager>("Fresh");
        DailyEvents day;
        day.Events.push_back({static_cast<DailyEventTypes>(kind), 0.25f});
        fresh->SetDailyBonuses(day);
        const std::vector<float> got{fresh->GetXPPercent(),      fresh->GetGoldPercent(), fresh->GetCaddieXpIncrease(),
                                     fresh->GetAdditionalRoll(), fresh->GetRareDrops(),   fresh->increasedSpeedCap};
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-6f) << "boost " << i;
    }
}

TEST_F(RunBoosts, TwoEventsOfOneKindBothCountAndASpeedEventWidensTheSpeeds) {
    DailyEvents day;
    day.Events = {{DailyEventTypes::XP_EVENT, 0.25f}, {DailyEventTypes::XP_EVENT, 0.1f}, {DailyEventTypes::BATTLE_SPEED_EVENT, 1.0f}};
    // The events must be applied before the speeds are built, because the list is derived from the
    // cap as it stands at that moment. The XP events sum to 0.25 + 0.1 = 0.35, and the speed event
    // lifts the cap from 1 to 2.
    boosts->SetDailyBonuses(day);
    boosts->InitBattleSpeedData();
    EXPECT_NEAR(boosts->GetXPPercent(), 0.35f, 1e-6f);
    EXPECT_EQ(boosts->BattleSpeeds, (std::vector<float>{1.0f, 1.5f, 2.0f}));
}

}  // namespace
