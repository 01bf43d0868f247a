// How a fight ends on the battle screen: a victory that stands when both sides fall together, the
// defeat screen with its one revive after a rewarded advert, and giving up.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "game/battle/AIManager.h"
#include "game/battle/ui/BattleMoveLine.h"
#include "game/battle/ui/BattleTurnBanner.h"
#include "game/core/AllGameEvents.h"
#include "game/progression/AdManager.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "game/scenes/BattleEndScreensBuilder.h"
#include "game/settings/SettingsManager.h"
#include "tests/game/scenes/BattleScreenSides.h"
#include "tests/support/LocalServicesScope.h"
#include "tests/support/UiDriver.h"

namespace {

using namespace game;

/// A hired caddie: a slot the revive must treat as one.
class HiredCaddie : public FriendlyObject {
public:
    int GetCaddieLocation() const override { return 1; }
};

class Heard : public engine::Component {
public:
    int earnings = 0, lost = 0, revived = 0;
    void Earnings(const EventPayload&) { ++earnings; }
    void Lost(const EventPayload&) { ++lost; }
    void Revived(const EventPayload&) { ++revived; }

protected:
    void OnEnable() override {
        namespace E = AllGameEvents;
        EventManager::Listen(true, this,
                             {{E::DISPLAY_GOLD_XP, &Heard::Earnings}, {E::PLAYER_LOSES, &Heard::Lost}, {E::PLAYER_REVIVED, &Heard::Revived}});
    }
};

class BattleEnd : public testing_support::EngineTest {
protected:
    battle_screen_test::Sides sides;
    battle_end::BattleEndParts end;
    Heard* heard = nullptr;
    int giveUps = 0;

    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetScreen(540, 960, 60);
        SettingsManager::Instance()->singleClickAbilities = true;
    }

    /// The battle half with both screens and the real AI for the enemies.
    void Build(int members, const std::vector<std::pair<std::string, Stats>>& foes, NormalAbility* move) {
        sides.Build(members, 0, {move});
        for (const auto& [name, stats] : foes) sides.bm->enemyLineUp.push_back(sides.Asset(name, stats));
        auto* ai = sides.half->AddComponent<AIManager>();
        ai->bm = sides.bm;
        sides.bm->aiManager = ai;
        end = battle_end::Build(sides.half, sides.bm, [this] { ++giveUps; });
        heard = testing_support::MakeObjectWith<Heard>("Heard");
    }

    /// Every waiting member uses its first ability until the fight is decided.
    void FightToTheEnd() {
        for (int frames = 0; frames < 60 * 120 && !sides.bm->GetIsGameOver(); ++frames) {
            for (Friendly* f : sides.bm->MembersAwaitingCommand()) sides.bm->CommandMember(f, 0);
            Step();
        }
        ASSERT_TRUE(sides.bm->GetIsGameOver());
    }
};

TEST_F(BattleEnd, WhenBothSidesFallInOneMoveTheVictoryStandsAndTheNextFightOpensLost) {
    NormalAbility* jab = sides.Ability("Jab", EffectType::FIRST);
    Build(1, {{"Gnat", {10, 1, 0, 0}}}, jab);
    Passives rotting;
    rotting.passiveType = PassiveTypes::ROTTING;
    rotting.CriticalPoints = {PassiveCriticalPointTriggers::ON_AFTER_ABILITY_USED};
    sides.half->SetActive(true);
    Step();
    Friendly* hero = sides.parts.party[0];
    hero->LoadPassiveTriggerLinks({&rotting});
    hero->mCurrentHealth = 2;
    // The jab kills the gnat, then the rot kills the hero: one move, both sides down.
    ASSERT_TRUE(sides.bm->CommandMember(hero, 0));
    world().StepSeconds(1.5f);
    ASSERT_TRUE(hero->IsDead());
    EXPECT_EQ(heard->earnings, 1);
    EXPECT_EQ(heard->lost, 0) << "no defeat follows the victory";
    EXPECT_FALSE(end.defeatScreen->activeSelf());
    EXPECT_EQ(BattleTurnBanner::TurnLine(*sides.bm), "Victory!");

    // The run goes on with nobody standing: the next fight is lost at once, with the revive offered.
    sides.half->SetActive(false);
    sides.bm->enemyLineUp = {sides.Asset("Bat", {10, 1, 0, 0})};
    sides.half->SetActive(true);
    EXPECT_EQ(heard->lost, 1);
    EXPECT_TRUE(end.defeatScreen->activeSelf());
    EXPECT_TRUE(sides.bm->RevivalButton->activeSelf());
}

TEST_F(BattleEnd, AWipeOffersOneReviveAfterAnAdvertThenOnlyGivingUp) {
    services::ServiceSettings settings;
    settings.advertSeconds = 0.05;
    testing_support::LocalServicesScope services(world().dataDir().string(), "", settings);
    auto* ads = testing_support::MakeObjectWith<AdManager>("Ads");
    NormalAbility* jab = sides.Ability("Jab", EffectType::FIRST);
    Build(1, {{"Ogre", {5000, 40, 0, 0}}}, jab);
    // A hired caddie with a gold-finding stat that the run's boosts count once.
    auto caddie = std::make_unique<HiredCaddie>();
    caddie->EntityName = "Ada";
    caddie->EntityStats = {30, 20, 30, 5};
    caddie->EntityHiddenStats.EntityUniqueHiddenStats.HiddenStats.emplace_back(HiddenStat::MONEY_BAGS, 0.25f);
    sides.bm->PlayerPartySO[1] = caddie.get();
    sides.bm->PlayerPartySO[0]->EntityStats = {30, 20, 30, 5};
    // At the level the revive builds the party with, so it comes back as it began.
    PlayerStatManager::Instance()->SetPlayerTotalStats(1);
    sides.bm->SetUpPlayerParty(1);
    for (Friendly* f : sides.parts.party) f->SetWeapon(sides.weapon);
    const float goldBoost = XPGoldDropBoostManager::Instance()->GetGoldPercent();
    Friendly* ada = sides.parts.party[1];
    ada->SetBattlesSurvived(5);
    ASSERT_TRUE(testing_support::StepUntil(world(), [&] { return ads->adLoaded; }));

    sides.half->SetActive(true);
    FightToTheEnd();
    EXPECT_EQ(heard->lost, 1);
    ASSERT_TRUE(end.defeatScreen->activeSelf());
    testing_support::UiDriver ui(world());
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText(battle_end::REVIVE_TEXT))) << "the defeat screen takes taps while the battle blocks its own";
    sides.bm->isUsingAutoMode = true;
    ASSERT_TRUE(testing_support::StepUntil(world(), [&] { return !sides.bm->GetIsGameOver(); }));

    EXPECT_EQ(heard->revived, 1);
    EXPECT_FALSE(end.defeatScreen->activeSelf());
    EXPECT_TRUE(sides.bm->hasUsedRevive);
    for (Friendly* f : {sides.parts.party[0], ada}) {
        EXPECT_FALSE(f->IsDead());
        EXPECT_EQ(f->GetCurrentHealth(), f->GetMaxHealth());
    }
    EXPECT_EQ(ada->GetBattlesSurvived(), 5) << "the caddie keeps the run's experience";
    EXPECT_TRUE(ada->canUsePotion);
    EXPECT_FLOAT_EQ(XPGoldDropBoostManager::Instance()->GetGoldPercent(), goldBoost) << "the rebuilt caddie's boost is not counted again";
    EXPECT_FALSE(sides.bm->isUsingAutoMode);
    EXPECT_EQ(sides.bm->GetTurnOwner(), BattleTurnOwner::PARTY_COMMAND) << "the party acts first after the revive";
    const auto& lines = sides.parts.moves->Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("revived") != std::string::npos; }));

    // A second advert's reward, and a second wipe: no revive is offered again.
    sides.bm->ReviveFriendlyTeam();
    FightToTheEnd();
    EXPECT_EQ(heard->lost, 2);
    EXPECT_EQ(heard->revived, 1);
    ASSERT_TRUE(end.defeatScreen->activeSelf());
    EXPECT_FALSE(sides.bm->RevivalButton->activeSelf());
    engine::GameObject* giveUp = ui.FindButtonWithText(battle_end::GIVE_UP_TEXT);
    ASSERT_TRUE(ui.Click(giveUp));
    EXPECT_EQ(giveUps, 1);
    EXPECT_FALSE(end.defeatScreen->activeSelf()) << "giving up hides the screen";
    ui.Tap(testing_support::UiDriver::ScreenCentre(giveUp));
    EXPECT_EQ(giveUps, 1) << "so a second tap cannot give up again";
}

}  // namespace
