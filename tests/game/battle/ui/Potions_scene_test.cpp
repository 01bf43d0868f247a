/*
 * Checks the battle's potion panel: what a drink does to member, stack, log and usage counter, how
 * the stock survives a save and load, how timed bonuses reach the run's boosts, and what a tap on
 * the screen does. The fixture puts two known potions into the shared catalogue, and a stack names
 * its potion by position there. A drink goes from a chosen stack to a chosen member to the confirm
 * call, in that order. The catalogue holds plain pointers to the fixture's potions, so it is
 * emptied again at the end of a test.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/battle/ui/PotionBattleManager.h"
#include "game/items/ItemReferenceManager.h"
#include "game/live/TimeSensitiveSaveData.h"
#include "game/persistence/SaveLoad.h"
#include "game/progression/PlayerProgressData.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/support/UiDriver.h"

using namespace game;
using battle_test::BattleFixture;

namespace {

/// Records the potion lines of the battle log.
class PotionLog : public battle_test::LogRecorder {
public:
    void UsePotion(const std::string& e, const std::string& potion, const std::string& amount) override {
        lines.push_back(e + " drank " + potion + ": " + amount);
    }
};

class Potions : public BattleFixture {
protected:
    // Owns the potions. The catalogue gets raw pointers to them, so they must outlive its use;
    // they go with the fixture, after TearDown.
    std::vector<std::unique_ptr<Consumable>> consumables;
    PotionBattleManager* panel = nullptr;
    PotionLog potionLog;

    void SetUp() override {
        BattleFixture::SetUp();
        // The stacks index these two alone, whatever the shipped catalogue put in first.
        ItemReferenceManager::Instance()->AllGameConsumables.clear();
        // Position 0 heals a share of the cap, 0.3 of 100 health being 30, while position 1 gives
        // a flat 25 mana. The order of these two calls fixes the numbers the stacks use.
        Add("Health Potion", ConsumableType::HEALTH, 0.3f);
        Add("Mana Potion", ConsumableType::MANA, 25.0f);
        panel = testing_support::MakeObjectWith<PotionBattleManager>("Potions");
        panel->PotionContainer = engine::GameObject::Create("Panel", panel->gameObject());
        panel->UsePotionUI = engine::GameObject::Create("Dialog", panel->gameObject());
        panel->UsePotionUI->SetActive(false);
    }
    void Add(const std::string& name, ConsumableType type, float effect) {
        auto c = std::make_unique<Consumable>();
        c->ItemName = name;
        c->ItemDesc = name + " description";
        c->consumableType = type;
        c->PotionEffectiveness = effect;
        c->isPotion = true;
        ItemReferenceManager::Instance()->AllGameConsumables.push_back(c.get());
        consumables.push_back(std::move(c));
    }
    void TearDown() override {
        // The catalogue belongs to a singleton and outlives the fixture, so without this it would
        // keep pointers to freed potions.
        ItemReferenceManager::Instance()->AllGameConsumables.clear();
        BattleFixture::TearDown();
    }
    Player* Member(Stats stats) {
        auto* m = Make<Player>("Hero", stats);
        m->SetBattleLog(&potionLog);
        return m;
    }
    /// Drinks stack `stack` on `member` through the confirm button.
    void Drink(Friendly* member, int stack) {
        // Stack and drinker must both be set before the confirm call, which takes no arguments and
        // works from what the panel holds.
        panel->currentPotionIndex = stack;
        panel->UsePotionOnFriendly(member);
        panel->UsePotion();
    }
};

// The log names what was really gained, not the potion's strength. Mana 70 plus 25 would be 95, so
// it stops at 80 and logs 10; health 90 plus 30 stops at 100 and logs 10; health 50 plus 30 is 80
// and logs the full 30.
TEST_F(Potions, ADrinkRaisesByItsAmountUpToTheCap) {
    struct Case { int stack; int health, mana; int expectHealth, expectMana; const char* line; };
    const Case cases[] = {
        {1, 100, 70, 100, 80, "Hero drank Mana Potion: <gradient=ManaHealGradient>10 mana</gradient>"},
        {0, 90, 0, 100, 0, "Hero drank Health Potion: <gradient=HealGradient>10 health</gradient>"},
        {0, 50, 0, 80, 0, "Hero drank Health Potion: <gradient=HealGradient>30 health</gradient>"},
    };
    for (const Case& c : cases) {
        // Pairs are catalogue position, then count. The member is new in each round too, since one
        // that has drunk would be refused.
        panel->Potions = {{0, 5}, {1, 5}};
        Player* m = Member({100, 1, 80, 0});
        m->mCurrentHealth = c.health;
        m->mCurrentMana = c.mana;
        potionLog.lines.clear();
        Drink(m, c.stack);
        EXPECT_EQ(m->GetCurrentHealth(), c.expectHealth) << c.line;
        EXPECT_EQ(m->GetCurrentMana(), c.expectMana) << c.line;
        EXPECT_EQ(panel->Potions[static_cast<size_t>(c.stack)].numberOfPotion, 4);
        ASSERT_EQ(potionLog.lines.size(), 1u);
        EXPECT_EQ(potionLog.lines[0], c.line);
        EXPECT_FALSE(m->GetCanUsePotion());
    }
}

TEST_F(Potions, NoSecondDrinkAndNoDrinkFromAnEmptyOrMissingStack) {
    // The counter is shared progress data, so the test compares with its value at the start. Of
    // the four drinks below, just the first may raise it.
    const int64_t used = PlayerProgressData::Instance()->GetIndividualProgrssData(PlayerProgressDataTypes::POTIONS_USED);
    panel->Potions = {{0, 1}, {1, 0}};
    Player* m = Member({100, 1, 80, 0});
    m->mCurrentHealth = 10;
    Drink(m, 0);
    EXPECT_EQ(m->GetCurrentHealth(), 40);
    // Twice: the dialog shown again by hand changes nothing.
    panel->Potions[0].numberOfPotion = 3;
    Drink(m, 0);
    EXPECT_EQ(m->GetCurrentHealth(), 40);
    EXPECT_EQ(panel->Potions[0].numberOfPotion, 3);

    // This member has not drunk yet, so a refusal comes from the stack. Neither refusal uses up
    // the right to drink.
    Player* fresh = Member({100, 1, 80, 0});
    fresh->mCurrentMana = 0;
    Drink(fresh, 1);  // the used-up stack stays listed at 0
    Drink(fresh, 7);  // no such stack
    EXPECT_EQ(fresh->GetCurrentMana(), 0);
    EXPECT_TRUE(fresh->GetCanUsePotion());
    EXPECT_EQ(panel->Potions[1].numberOfPotion, 0);
    EXPECT_EQ(PlayerProgressData::Instance()->GetIndividualProgrssData(PlayerProgressDataTypes::POTIONS_USED), used + 1);
}

TEST_F(Potions, TheStockIsSavedWithItsEmptiedStacksAndTheDescriptionFollowsTheSlot) {
    auto* text = engine::GameObject::Create("Description", panel->gameObject())->AddComponent<engine::Text>();
    panel->PotionDescriptionText = text;
    // Closed by hand so that the first toggle is an opening one.
    panel->PotionContainer->SetActive(false);
    panel->TogglePotionUI();
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(text->text(), "No Potions!");
    panel->TogglePotionUI();
    EXPECT_FALSE(panel->IsOpen());

    // Slot 0 holds catalogue position 1, so the text must be the mana potion's; a lookup by slot
    // number would show the health potion's.
    panel->Potions = {{1, 1}};
    panel->TogglePotionUI();
    EXPECT_EQ(text->text(), "Mana Potion description");
    Drink(Member({100, 1, 80, 0}), 0);
    EXPECT_TRUE(panel->IsOpen());

    panel->Save(SaveLoadFolderNames::PERSISTENT_DATA_FOLDER, SaveLoadFileNames::POTIONS_SAVE_DATA, true);
    auto stored = SaveLoad<PotionSaveData>::Load(SaveLoadFolderNames::PERSISTENT_DATA_FOLDER, SaveLoadFileNames::POTIONS_SAVE_DATA);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->Potions.size(), 1u);
    EXPECT_EQ(stored->Potions[0].numberOfPotion, 0);
    // Emptied first, so the one entry found afterwards must come from the load.
    panel->Potions.clear();
    panel->Load(SaveLoadFolderNames::PERSISTENT_DATA_FOLDER, SaveLoadFileNames::POTIONS_SAVE_DATA);
    EXPECT_EQ(panel->Potions.size(), 1u);
}

// The first call leaves gold alone but still lifts the speed cap by 1.0. The second, now marked
// active, adds the entries' 0.25 and 0.5. The cap ends 1.5 above its start, so the 1.0 is not
// added twice.
TEST_F(Potions, TimedBonusesBecomeTheRunsBoostsOnlyWhileMarkedActive) {
    XPGoldDropBoostManager* boosts = XPGoldDropBoostManager::Instance();
    const float speed = boosts->increasedSpeedCap;
    const float gold = boosts->GetGoldPercent();
    TimeSensitiveSaveData time;
    time.potionData.PotionData = {{{}, 0, ConsumableType::GOLD_BOOST, 0.25f}, {{}, 0, ConsumableType::BATTLE_SPEED_BOOST, 0.5f}};
    PotionBattleManager::ApplyPotionBonuses(time);
    EXPECT_FLOAT_EQ(boosts->GetGoldPercent(), gold);
    EXPECT_FLOAT_EQ(boosts->increasedSpeedCap, speed + 1.0f);
    time.potionData.areBonusesActive = true;
    PotionBattleManager::ApplyPotionBonuses(time);
    EXPECT_FLOAT_EQ(boosts->GetGoldPercent(), gold + 0.25f);
    EXPECT_FLOAT_EQ(boosts->increasedSpeedCap, speed + 1.5f);
}

engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return go;
}

TEST_F(Potions, ATapOnAMemberAsksOnlyWhenItMayDrinkAndATapElsewhereClosesThePanel) {
    engine::Application::SetScreen(1080, 1920, 60);
    engine::GameObject* canvasGo = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvasGo->AddComponent<engine::CanvasScaler>();
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    canvasGo->AddComponent<engine::GraphicRaycaster>();
    engine::GameObject* body = Rect("Body", canvasGo, {0, 300}, {200, 200});
    body->SetTag(PotionBattleManager::PLAYER_TAG);
    body->AddComponent<engine::Image>();
    body->AddComponent<engine::Button>();
    auto* member = body->AddComponent<Player>();
    member->Init(Asset("Hero", {100, 1, 80, 0}), 1);
    // Centres 600 apart and 200 high leave a gap of 400, so a tap on one centre cannot hit the
    // other.
    engine::GameObject* other = Rect("Other", canvasGo, {0, -300}, {200, 200});
    other->AddComponent<engine::Image>();
    int pressed = 0;
    other->AddComponent<engine::Button>()->onClick.AddListener([&] { ++pressed; });
    panel->InteractableCanvases = {canvas};
    world().Step();

    struct Case { int64_t count; bool dialog; };
    // With an empty stack the tapped member is still remembered, but no dialog opens; with 2 left
    // it does. Panel, index and dialog are reset in each round so the second does not lean on the
    // first.
    for (const Case& c : {Case{0, false}, Case{2, true}}) {
        panel->Potions = {{0, c.count}};
        panel->PotionContainer->SetActive(true);
        panel->currentPotionIndex = 0;
        panel->ToggleUsePotionUI(false);
        panel->ClickOnScreenAt(testing_support::UiDriver::ScreenCentre(body));
        EXPECT_EQ(panel->PotionUsedOn, member) << c.count;
        EXPECT_EQ(panel->UsePotionUI->activeSelf(), c.dialog) << c.count;
    }
    panel->ToggleUsePotionUI(false);
    // The tap closes the panel and still reaches the button under it, exactly once. The member
    // remembered from the last round is forgotten.
    panel->ClickOnScreenAt(testing_support::UiDriver::ScreenCentre(other));
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(panel->PotionUsedOn, nullptr);
    EXPECT_FALSE(panel->IsOpen());
}

}  // namespace
