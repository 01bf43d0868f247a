// The battle's earnings: kills add XP and gold with the run's bonuses, a won battle levels the
// player up through the bar, and the points go to the panel or to the stat the settings name.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/battle/ui/XPGoldManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/items/NewDropsEvent.h"
#include "game/items/ui/DisplayItemInfo.h"
#include "game/items/ui/ItemSlotBuilder.h"
#include "game/progression/LevelXPValues.h"
#include "game/progression/PlayerProgressData.h"
#include "game/progression/PlayerStatManager.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "game/settings/SettingsManager.h"
#include "tests/game/items/ItemTestCatalogue.h"
#include "tests/support/EngineTest.h"

namespace {

using game::XPGoldManager;

// Counts the LEVEL_UP events on its own, so a test sees what was raised and not just what the
// manager stored.
class Counter : public engine::Component {
public:
    int levelUps = 0;
    void OnLevelUp(const game::EventPayload&) { ++levelUps; }
};

// The object half stands for the battle screen: switching it off ends a battle, switching it on
// starts the next. Gain and Win drive the manager through events. By default points go into damage
// by themselves and a rare drop stops auto; tests that need points to wait for the panel turn on
// stopAutoForLevelUp.
class XPGoldTest : public testing_support::EngineTest {
protected:
    itemtest::TestCatalogue catalogue;
    XPGoldManager* xp = nullptr;
    engine::GameObject* half = nullptr;
    engine::Button* cont = nullptr;
    int continues = 0;
    Counter* counter = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // Has to exist before Counter starts listening further down.
        testing_support::MakeObjectWith<game::EventManager>("EventManager");
        catalogue.Install();
        game::XPGoldDropBoostManager::Instance()->currentBattleSpeedMultiplier = 1.0f;
        auto* settings = game::SettingsManager::Instance();
        settings->stopAutoForLevelUp = false;
        settings->stopAutoForRareItem = true;
        settings->autoLevelUpStat = game::StatType::DAMAGE;
        game::item_slot::Register();
        counter = testing_support::MakeObjectWith<Counter>("Counter");
        game::EventManager::StartListening(game::AllGameEvents::LEVEL_UP, game::EventHandler::Of(counter, &Counter::OnLevelUp));
        half = engine::BuildObject([&] {
            auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Battle Half");
            // Kept off while it is built, so the manager does not wake before its bar, texts,
            // holders and button are in place.
            go->SetActive(false);
            xp = go->AddComponent<XPGoldManager>();
            // One second at a speed multiplier of 1, so the gold test finds the count under way
            // after 0.5 seconds.
            xp->timeToAnimate = 1.0f;
            auto* bar = engine::GameObject::CreateWith<engine::RectTransform>("XP Bar", go)->AddComponent<engine::Image>();
            xp->XP_Bar = bar;
            xp->Gold_Text = engine::GameObject::CreateWith<engine::RectTransform>("Gold", go)->AddComponent<engine::Text>();
            xp->LevelUpText = engine::GameObject::CreateWith<engine::RectTransform>("Level Up", go)->AddComponent<engine::Text>();
            xp->XPGoldHolder = engine::GameObject::CreateWith<engine::RectTransform>("Holder", go);
            xp->ItemDisplayLocation = engine::GameObject::CreateWith<engine::RectTransform>("Drops", go);
            xp->ItemDisplayPrefab = game::item_slot::TEMPLATE;
            cont = engine::GameObject::CreateWith<engine::RectTransform>("Continue", go)->AddComponent<engine::Button>();
            // Tells a Continue that was pressed automatically from one that is merely enabled.
            cont->onClick.AddListener([this] { ++continues; });
            xp->ContinueButton = cont;
            return go;
        });
        half->SetActive(true);
    }
    // Both numbers travel in one string, split by a bar: Gain(40, 0) sends 40|0.
    void Gain(int64_t experience, int64_t gold) {
        game::EventManager::TriggerEvent(game::AllGameEvents::XP_GOLD_GAIN, std::to_string(experience) + "|" + std::to_string(gold));
    }
    void Win() {
        game::EventManager::TriggerEvent(game::AllGameEvents::DISPLAY_GOLD_XP);
        // The limit of 200 steps keeps an animation that does not end from hanging the test; the
        // checks after it fail instead.
        for (int i = 0; i < 200 && xp->IsAnimating(); ++i) Step();
    }
};

// Levels 1 and 2 together use 25 of the 40 XP, which leaves 15 towards the 20 of level 3.
// GetTotalXP thus gives the whole gain before the win and the rest within the level after it. The
// two points wait to be spent, and Continue stays locked meanwhile.
TEST_F(XPGoldTest, FortyXPFromLevelOneEndsAtLevelThreeWithTheBarAtFifteenOfTwenty) {
    game::SettingsManager::Instance()->stopAutoForLevelUp = true;
    Gain(40, 0);
    EXPECT_EQ(xp->GetTotalXP(), 40);
    Win();
    EXPECT_EQ(xp->currentLevel, 3);
    EXPECT_EQ(xp->GetTotalXP(), 15);
    EXPECT_FLOAT_EQ(xp->XP_Bar->fillAmount(), 15.0f / 20.0f);
    EXPECT_EQ(xp->GetNumberOfLevelsGained(), 2);
    EXPECT_TRUE(xp->hasLeveledUp);
    EXPECT_FALSE(xp->CanSkipVictoryScreen());
    EXPECT_EQ(game::PlayerProgressData::Instance()->GetIndividualProgrssData(game::PlayerProgressDataTypes::PLAYER_LEVEL), 3);
    EXPECT_EQ(xp->LevelUpText->text(), "Leveled up to: 3");
    EXPECT_FALSE(cont->interactable());
}

// The values fit 1 + level / 100 in whole numbers, level being the one reached: 99 gives 1, 100
// gives 2, and 250 gives 1 + 2 = 3.
TEST_F(XPGoldTest, PointsPerLevelGrowEveryHundredLevels) {
    EXPECT_EQ(XPGoldManager::PointsForLevel(2), 1);
    EXPECT_EQ(XPGoldManager::PointsForLevel(99), 1);
    EXPECT_EQ(XPGoldManager::PointsForLevel(100), 2);
    EXPECT_EQ(XPGoldManager::PointsForLevel(250), 3);
}

TEST_F(XPGoldTest, AutoLevelToManaRaisesLevelUpTwiceAndContinuesByItself) {
    game::SettingsManager::Instance()->autoLevelUpStat = game::StatType::MANA;
    const int manaBefore = game::PlayerStatManager::Instance()->GetManaStat();
    xp->SetPlayerLevel(98);
    // From zero, the exact cost of two levels lands on level 100 with nothing left over.
    xp->SetTotalXP(0);
    // Through level 99 and 100: 1 + 2 points.
    Gain(game::LevelXPValues::Step(98) + game::LevelXPValues::Step(99), 0);
    Win();
    EXPECT_EQ(xp->currentLevel, 100);
    EXPECT_EQ(counter->levelUps, 2);
    EXPECT_EQ(game::PlayerStatManager::Instance()->GetManaStat(), manaBefore + 3);
    EXPECT_EQ(xp->GetNumberOfLevelsGained(), 0);
    EXPECT_EQ(continues, 1);
    EXPECT_TRUE(cont->interactable());
}

TEST_F(XPGoldTest, PointsSpentOnThePanelDoNotComeBackNextBattle) {
    game::SettingsManager::Instance()->stopAutoForLevelUp = true;
    Gain(10, 0);
    Win();
    EXPECT_EQ(xp->GetNumberOfLevelsGained(), 1);
    // The panel confirms its points.
    game::EventManager::TriggerEvent(game::AllGameEvents::LEVEL_UP);
    EXPECT_TRUE(cont->interactable());
    EXPECT_EQ(xp->GetNumberOfLevelsGained(), 0);
    // Off and on again begins the next battle. Its single XP is too little for a level, so a count
    // above zero would be the spent point coming back.
    half->SetActive(false);
    half->SetActive(true);
    Gain(1, 0);
    Win();
    EXPECT_EQ(xp->GetNumberOfLevelsGained(), 0);
    EXPECT_TRUE(cont->interactable());
}

TEST_F(XPGoldTest, GoldCountsUpToTheNewTotalAndIsReportedEarned) {
    xp->SetTotalGold(100);
    // Restarts the battle after the total is set, so the count begins at 100.
    half->SetActive(false);
    half->SetActive(true);
    Gain(0, 50);
    Gain(0, 25);
    EXPECT_EQ(xp->GetTempGold(), 75);
    // Reported as the gold comes in, before the earnings are displayed.
    EXPECT_EQ(game::PlayerProgressData::Instance()->GetIndividualProgrssData(game::PlayerProgressDataTypes::GOLD_EARNED), 75);
    game::EventManager::TriggerEvent(game::AllGameEvents::DISPLAY_GOLD_XP);
    world().StepSeconds(0.5f);
    const int64_t midway = std::stoll(xp->Gold_Text->text());
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 175);
    // Win raises the display event again in mid-count; the text must still end at 100 + 75 and not
    // add the 75 twice.
    Win();
    EXPECT_EQ(xp->Gold_Text->text(), "175");
}

// The legendary drops second yet takes slot 0, and the two swords share slot 1 with a count of 2.
// GetTempitemData does not stack, so the same drops give three rows there.
TEST_F(XPGoldTest, DropsStackBestRarityFirstAndARareOneStopsAuto) {
    game::NewDropsEvent drops;
    drops.itemsDropped = {catalogue.sword, catalogue.legendarySword, catalogue.sword};
    game::EventManager::TriggerEvent(game::AllGameEvents::ITEMS_GAINED, drops.ToJson());
    Win();
    ASSERT_EQ(xp->numberItemsShown, 2);
    EXPECT_EQ(xp->InventoryDropSlots[0]->GetItem(), catalogue.legendarySword);
    EXPECT_EQ(xp->InventoryDropSlots[1]->GetItem(), catalogue.sword);
    EXPECT_EQ(xp->InventoryDropSlots[1]->GetCount(), 2);
    EXPECT_TRUE(xp->hasRareDrop);
    EXPECT_FALSE(xp->CanSkipVictoryScreen());
    const auto rows = xp->GetTempitemData();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].itemRarity, game::Rarities::LEGENDARY);

    // Back to golf clears the battle's drops; the next battle's common drop lets auto go on.
    half->SetActive(false);
    EXPECT_TRUE(xp->hiddenItemList.empty());
    EXPECT_FALSE(xp->InventoryDropSlots[0]->gameObject()->activeSelf());
    half->SetActive(true);
    drops.itemsDropped = {catalogue.helmet};
    game::EventManager::TriggerEvent(game::AllGameEvents::ITEMS_GAINED, drops.ToJson());
    Win();
    EXPECT_EQ(xp->numberItemsShown, 1);
    EXPECT_TRUE(xp->CanSkipVictoryScreen());
}

TEST_F(XPGoldTest, ARestoredFightKeepsItsDropsThroughTheNextActivation) {
    half->SetActive(false);
    // Set while the screen is off, because switching it off clears the drops and would lose a list
    // set earlier. No helmet 99 is found, so that entry is left out and one item remains.
    xp->SetTempItemList({{game::Rarities::EPIC, game::ItemType::BALL, 0}, {game::Rarities::RARE, game::ItemType::HELMET, 99}});
    EXPECT_EQ(xp->totalActiveItems, 1);
    half->SetActive(true);
    Win();
    EXPECT_EQ(xp->numberItemsShown, 1);
    EXPECT_EQ(xp->InventoryDropSlots[0]->GetItem(), catalogue.ball);
}

}  // namespace
