// The in-depth battle panel as a player opens it mid-fight: the slots, an entity's detail page
// with its stats, abilities and tabs, and what each tab lists.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/battle/EntityBaseHiddenStats.h"
#include "game/battle/Passives.h"
#include "game/battle/ui/InDepthBattleUIEntitySelection.h"
#include "game/core/GameColors.h"
#include "game/settings/SettingsManager.h"
#include "tests/game/scenes/BattleScreenSides.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiDriver.h"

namespace {

using namespace game;

// Opens the battle inspection panel over a small built battle and reads its labels, colours and
// visibility. Open must run first in each test: it builds the two sides, fills in the selection
// and detail pointers, which are null until then, and presses Inspect. From there one test goes
// through the slots to an entity's page, while the other hands the hero to the detail page
// directly and walks through its tabs. The entities are changed in place before a page is viewed,
// so the checks compare known values with their text.
class InDepthPanel : public testing_support::EngineTest {
protected:
    battle_screen_test::Sides sides;
    InDepthBattleUIEntitySelection* selection = nullptr;
    InDepthBattleUIDataManager* detail = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // Set before any battle is built, so that the interface is laid out for an upright screen
        // of 540 by 960.
        engine::Application::SetScreen(540, 960, 60);
    }
    void Open(int members, int foes, const std::vector<NormalAbility*>& moves) {
        sides.Build(members, foes, moves);
        sides.half->SetActive(true);
        Step();
        // The battle manager holds its log under a more general type, so the cast gives null if
        // another kind of log is in place, and the assertion stops there.
        selection = dynamic_cast<InDepthBattleUIEntitySelection*>(sides.bm->battleLog);
        ASSERT_NE(selection, nullptr);
        detail = selection->dataManager.get();
        testing_support::UiDriver ui(world());
        ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Inspect")));
        ASSERT_TRUE(selection->gameObject()->activeInHierarchy());
    }
    // Null counts as not shown, and an active object under a hidden parent does too.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
};

TEST_F(InDepthPanel, SlotsShowTheirEntitiesAndAnEmptyOneCannotBePressed) {
    // Two members and one foe fill friendly slots 0 and 1 and enemy slot 0, so friendly slot 2 and
    // enemy slot 1 are the empty ones checked below.
    Open(2, 1, {sides.Ability("Jab", EffectType::FIRST)});
    const auto& members = selection->FriendlyEntities;
    EXPECT_EQ(members[0]->entityName->text(), "Hero");
    // The label counts from one, so slot 0 reads "1".
    EXPECT_EQ(members[0]->entityLocationIdx->text(), "1");
    EXPECT_EQ(members[2]->entityName->text(), "Empty");
    EXPECT_FALSE(members[2]->callbackButton->IsInteractable());
    EXPECT_TRUE(members[2]->disableUI->activeSelf());
    EXPECT_EQ(selection->EnemyEntities[0]->entityName->text(), "Slime");
    EXPECT_EQ(selection->EnemyEntities[1]->entityName->text(), "Empty");

    testing_support::UiDriver ui(world());
    // Whether the driver reports a click on the empty slot is left open; the check fails only if
    // it does and the detail page shows.
    EXPECT_FALSE(ui.Click(members[2]->gameObject()) && Shown(detail));
    ASSERT_TRUE(ui.Click(selection->EnemyEntities[0]->gameObject()));
    EXPECT_FALSE(selection->gameObject()->activeSelf()) << "the selection page hides";
    ASSERT_TRUE(Shown(detail));
    EXPECT_EQ(detail->SplashData->entityName->text(), "Slime");
    EXPECT_EQ(detail->SplashData->HealthValue->text(), "100");
    EXPECT_EQ(detail->SplashData->DamageValue->text(), "5");
    EXPECT_EQ(detail->WeaponData->AbilityUIContainers[0]->AbilityName->text(), "Jab");
    EXPECT_FALSE(Shown(detail->WeaponData->AbilityUIContainers[1].get())) << "rows past the weapon's abilities hide";
    EXPECT_EQ(detail->tabIdx, InDepthBattleUIDataManager::TAB_BUFFS);
    EXPECT_EQ(detail->BuffDebuffData->noBuffOrDebuff->text(), "No Active Buffs");
}

TEST_F(InDepthPanel, TabsListBuffsAilmentsPassivesAndHiddenStats) {
    Open(1, 1, {sides.Ability("Jab", EffectType::FIRST)});
    Friendly* hero = sides.parts.party[0];
    // The entry holds the stat, the amount and the turns left: 0.25 is shown as "+25%" and 2 as
    // the duration.
    hero->CurrentEntityBuffs[HiddenStat::ACCURACY] = {HiddenStat::ACCURACY, 0.25f, 2};
    hero->ApplyAilment(AilmentTypes::POISON, 7, 3, "Poison", {});
    Passives rally;
    rally.PassiveName = "Rally";
    rally.PassiveDescription = "Allies hit harder.";
    // The hero keeps a pointer to this local object, so it has to live as long as the tabs are
    // being viewed.
    hero->passives = {&rally};
    // This is 0.04 percent, which rounds to "0%" in the text but is still above zero, so colour
    // and label part ways.
    hero->AllEntityHiddenStats[static_cast<size_t>(HiddenStat::PIERCE)] = 0.0004f;

    detail->ViewEntity(hero, true);
    const auto& buffRows = detail->BuffDebuffData->BuffDebuffContainers;
    ASSERT_GE(buffRows.size(), 1u);
    EXPECT_EQ(buffRows[0]->buffDebuffAmt->text(), "+25%");
    EXPECT_EQ(buffRows[0]->buffDebuffAmt->color(), GameColors::GAIN_CURRENCY);
    EXPECT_EQ(buffRows[0]->buffDebuffDuration->text(), "2");
    // A spent entry handed to the tab is not listed, yet still counts against the empty marker.
    detail->BuffDebuffData->SetNewBuffsOrDebuffs({{HiddenStat::EVASION, 0.1f, 0}}, true);
    // The one entry has no turns left, so the list is not empty and the marker stays off, although
    // no row is shown.
    EXPECT_FALSE(detail->BuffDebuffData->noBuffOrDebuffObj->activeSelf());
    // This row showed the accuracy buff a moment ago, so it must be hidden again and not keep its
    // old content.
    EXPECT_FALSE(buffRows[0]->gameObject()->activeSelf());

    detail->ViewNewTabData(InDepthBattleUIDataManager::TAB_DEBUFFS);
    // The hero's one buff is a gain, so the debuff tab has nothing to list.
    EXPECT_EQ(detail->BuffDebuffData->noBuffOrDebuff->text(), "No Active Debuffs");
    EXPECT_TRUE(detail->BuffDebuffData->noBuffOrDebuffObj->activeSelf());

    detail->ViewNewTabData(InDepthBattleUIDataManager::TAB_AILMENTS);
    ASSERT_EQ(detail->AilmentData->AilmentUIContainers.size(), 1u);
    // The damage of 7 is shown as a loss, with a minus sign.
    EXPECT_EQ(detail->AilmentData->AilmentUIContainers[0]->AilmentDamage->text(), "-7");
    EXPECT_EQ(detail->AilmentData->AilmentUIContainers[0]->AilmentDuration->text(), "3");

    detail->ViewNewTabData(InDepthBattleUIDataManager::TAB_PASSIVES);
    ASSERT_EQ(detail->PassiveData->PassiveUIContainers.size(), 1u);
    EXPECT_EQ(detail->PassiveData->PassiveUIContainers[0]->PassiveName->text(), "Rally");
    EXPECT_EQ(detail->TabSelectedHeader->text(), detail->TabHeaderInfo[3].sectionName);

    detail->ViewNewTabData(InDepthBattleUIDataManager::TAB_HIDDEN_STATS);
    auto* stats = detail->HiddenStatData.get();
    ASSERT_EQ(static_cast<int>(stats->HiddenStatUIContainers.size()), HIDDEN_STAT_COUNT);
    // The rows follow the order of the enum, so a stat's value is also the index of its row.
    const auto& pierce = stats->HiddenStatUIContainers[static_cast<size_t>(HiddenStat::PIERCE)];
    EXPECT_EQ(pierce->HiddenStatAmount->text(), "0%");
    EXPECT_EQ(pierce->HiddenStatAmount->color(), GameColors::GAIN_CURRENCY) << "a tiny gain reads 0% in the gain colour";
    EXPECT_FALSE(pierce->gameObject()->activeSelf()) << "and hides while zero values are hidden";
    // Switches the zero filter over, so the row hidden a line earlier must now appear.
    stats->ToggleZeroPercent();
    EXPECT_TRUE(pierce->gameObject()->activeSelf());
    stats->ViewHiddenStatDescriptionCallback(HiddenStat::PIERCE);
    EXPECT_EQ(pierce->HiddenStatName->color(), GameColors::SELECTED_TAB);
    EXPECT_EQ(stats->hiddenStatDescription->text(), EntityBaseHiddenStats::HiddenStatDescription[static_cast<size_t>(HiddenStat::PIERCE)]);

    // Opened again, the page starts on the first tab with what holds now.
    hero->CurrentEntityBuffs.clear();
    // The hidden stats tab was the last one open, so finding the buffs tab afterwards shows that
    // reopening resets the choice.
    detail->gameObject()->SetActive(false);
    detail->ViewEntity(hero, true);
    EXPECT_EQ(detail->tabIdx, InDepthBattleUIDataManager::TAB_BUFFS);
    EXPECT_TRUE(detail->BuffDebuffData->noBuffOrDebuffObj->activeSelf());
}

}  // namespace
