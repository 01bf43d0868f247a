// The golf tutorial's potion lesson as a player meets it: the tutorial's own party and potions,
// the battle's Potions button shut until the enemies have first acted, then the lesson's hint, a
// potion drunk on Cath by taps, and the player's own potions and their record untouched.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Friendly.h"
#include "game/battle/PotionData.h"
#include "game/battle/ui/PotionBattleManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/RandomNumber.h"
#include "game/persistence/CloudSaveAdapter.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/TutorialSaveData.h"
#include "game/scenes/SceneList.h"
#include "game/caddies/CaddieObject.h"
#include "game/golf/abilities/BallAbility.h"
#include "game/items/PlayerObject.h"
#include "game/tutorial/TutorialFixerScript.h"
#include "game/tutorial/TutorialManagerScript.h"
#include "tests/support/GameTest.h"
#include "tests/support/LocalServicesScope.h"
#include "tests/support/UiDriver.h"

using namespace game;

namespace {

using testing_support::UiDriver;
// The player's real records live under this folder, so both the set-up of the test and its closing
// check go through it.
constexpr auto P = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;

/// Hands the party back to the player once the enemies have first acted, as the lesson expects.
class TakeTheParty : public engine::Component {
public:
    // Set by the test after the component is made; until then the handler does nothing.
    BattleManager* bm = nullptr;
    void On(const EventPayload& step) {
        // The payload may be absent, so it is tested before it is read. Progress events for other
        // steps pass without effect.
        if (step && *step == "6" && bm) bm->playerControlsParty = true;
    }
};

// Runs on the shipped content, because the test looks up objects of the real scene by path, and on
// a phone screen, because its taps use fixed screen positions.
class PotionLessonFlow : public testing_support::GameTest {
protected:
    PotionLessonFlow() : GameTest({.shippedContent = true, .phoneScreen = true}) {}
    void SetUp() override {
        GameTest::SetUp();
        // The adapter's state is static, so it is reset before and after each test to keep one
        // test's saves out of the next.
        CloudSaveAdapter::Reset();
        // Made after the base set-up, so that it receives the data path in force for this test.
        services_ = std::make_unique<testing_support::LocalServicesScope>(engine::Application::persistentDataPath());
        RegisterScenes(engine().scenes());
        // One fixed fight, in which the enemies live to act.
        RandomNumber::SetSeedSource([](const std::string&) { return 7u; });
    }
    void TearDown() override {
        // The engine's tear-down comes first, while the seed source and the local services are
        // still in place for anything that uses them as it goes.
        EngineTest::TearDown();
        RandomNumber::SetSeedSource({});
        services_.reset();
        CloudSaveAdapter::Reset();
        GameTest::TearDown();
    }
    // Steps the world until the condition holds or the time runs out. The result must be asserted,
    // since a time-out is reported only by returning false.
    template <class F> bool RunUntil(F done, double seconds = 20.0) { return testing_support::StepUntil(world(), done, seconds); }

    // Held by pointer so that SetUp and TearDown choose its lifetime, inside that of the base
    // fixture.
    std::unique_ptr<testing_support::LocalServicesScope> services_;
};

TEST_F(PotionLessonFlow, TheLessonOpensOnceTheEnemiesHaveActedAndCathDrinksTheTutorialsPotion) {
    // Both records are written before the scene loads, so the scene starts from section 1 with a
    // player who already owns potions.
    TutorialSaveData record;
    record.lastSection = 1;
    record.tutorialSceneName = "GolfTutorialScene";
    ASSERT_TRUE(SaveLoad<TutorialSaveData>::Save(record, P, SaveLoadFileNames::TUTORIAL_PROGRESS_DATA));
    PotionSaveData potions;
    // Two potions of index 0. The tutorial's own stock is one, so the counts show which of the two
    // a panel or a file holds.
    potions.Potions = {{0, 2}};
    ASSERT_TRUE(SaveLoad<PotionSaveData>::Save(potions, P, SaveLoadFileNames::POTIONS_SAVE_DATA));
    engine().scenes().LoadSceneNow("GolfTutorialScene");
    ASSERT_TRUE(RunUntil([&] { return engine::Object::FindObjectOfType<TutorialManagerScript>() != nullptr; }));
    // The manager can be found before the rest of the scene has finished starting, so a few frames
    // pass before the set-up is read.
    StepFrames(3);
    auto* fixer = engine::Object::FindObjectOfType<TutorialFixerScript>();
    ASSERT_NE(fixer, nullptr) << "the golf tutorial places its set-up";
    engine::Button* potionButton = fixer->PotionButton.get();
    ASSERT_TRUE(potionButton && fixer->UsePotionOnCathArea);
    EXPECT_FALSE(potionButton->IsInteractable()) << "the potions wait for their lesson";
    ASSERT_TRUE(fixer->player && fixer->cath && fixer->cathAbility) << "the set-up has the tutorial's party";
    EXPECT_EQ(fixer->cath->EntityName, "Cath");
    EXPECT_TRUE(fixer->cathAbility->ready);
    EXPECT_FALSE(fixer->cathAbility->abilityActive);
    // Passing true includes inactive objects: the battle is still hidden here and opens only after
    // the putt.
    auto* bm = engine::Object::FindObjectOfType<BattleManager>(true);
    ASSERT_EQ(bm->PlayerPartySO.size(), 4u);
    // Cast to the base type so that both sides compare as the same kind of pointer.
    EXPECT_EQ(bm->PlayerPartySO[0], static_cast<FriendlyObject*>(fixer->player)) << "the tutorial's player fights";
    EXPECT_EQ(bm->PlayerPartySO[1], static_cast<FriendlyObject*>(fixer->cath)) << "beside the tutorial's caddie";
    EXPECT_FALSE(bm->PlayerPartySO[2] || bm->PlayerPartySO[3]);
    auto* panel = engine::Object::FindObjectOfType<PotionBattleManager>(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Potions.size(), 1u) << "the tutorial's potions, not the player's";
    EXPECT_EQ(panel->Potions[0].numberOfPotion, 1);
    // Cleared so that the later wait for the party cannot be met by a value left from the start;
    // the listener sets it again on step 6.
    bm->playerControlsParty = false;
    auto* hand = testing_support::MakeObjectWith<TakeTheParty>("Take The Party");
    hand->bm = bm;
    // Registered before any step is played, so the event cannot be missed.
    EventManager::StartListening(AllGameEvents::TUTORIAL_PROGRESSION_EVENT, EventHandler::Of(hand, &TakeTheParty::On));

    // The section's first steps, as the player plays them: a tap, a look round, a putt.
    UiDriver ui(world());
    ui.Tap({540.0f, 960.0f});
    ui.Drag({300.0f, 900.0f}, {700.0f, 900.0f});
    engine::GameObject* knob = ui.Find("Golf/Golf Canvas/Golf UI/Shot Controls/Power/Power Slider/Handle Area/Handle");
    ASSERT_TRUE(knob);
    // Measured after the look round and just before the drag, so the finger lands on the knob
    // where it now stands.
    const engine::Vector2 from = UiDriver::ScreenCentre(knob);
    // Pulled 250 to the right in 25 small moves, as a finger would, not in one jump.
    ui.Drag(from, {from.x + 250.0f, from.y}, 25);
    // The ball has to roll and come to rest first, hence the longer limit.
    ASSERT_TRUE(RunUntil([&] { return bm->gameObject()->activeInHierarchy(); }, 60.0)) << "a fight opens where the ball stops";
    // Both are needed: the party handed back by the listener, and the turn having come round to
    // the friendly side.
    ASSERT_TRUE(RunUntil([&] { return bm->playerControlsParty && bm->isFriendlyTurn; }, 120.0)) << "the enemies act";
    EXPECT_TRUE(fixer->UsePotionOnCathArea->activeInHierarchy()) << "the lesson's hint shows";
    EXPECT_TRUE(potionButton->IsInteractable());
    // The step over the fight takes its tap first, as it would from a player.
    ui.Tap({540.0f, 1500.0f});
    StepFrames(2);

    ASSERT_TRUE(ui.Click(potionButton->gameObject())) << "the Potions button takes the tap";
    ASSERT_TRUE(panel->IsOpen());
    EXPECT_FALSE(fixer->UsePotionOnCathArea->activeSelf()) << "the hint has been followed";
    EXPECT_FALSE(ui.FindByText("No Potions!")) << "there is a potion to drink";
    // Slot 1 matches the caddie's place in PlayerPartySO, checked above; the name is checked again
    // before she is tapped.
    Friendly* cath = bm->friendlyParty[1];
    ASSERT_EQ(cath->GetEntityName(), "Cath");
    ui.Tap(UiDriver::ScreenCentre(cath->GetEntityButton()->gameObject()));
    StepFrames(2);
    ASSERT_TRUE(RunUntil([&] { return ui.FindButtonWithText("Drink") != nullptr; }, 5.0)) << "Cath is asked to drink";
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Drink")));
    StepFrames(2);
    // The limit belongs to each member: Cath may not drink again, while the player in slot 0 still
    // may.
    EXPECT_FALSE(cath->GetCanUsePotion()) << "Cath has had the run's potion";
    EXPECT_TRUE(bm->friendlyParty[0]->GetCanUsePotion());
    EXPECT_EQ(panel->Potions[0].numberOfPotion, 0) << "the tutorial's potion is spent";
    EXPECT_FALSE(panel->IsOpen()) << "a tutorial closes the panel after the drink";

    // Every row saves as the scene is left; the player's potions stay as they were.
    EventManager::TriggerEvent(AllGameEvents::GOLF_SCENE_LOADING);
    // Read back from disk, not from the panel, because the panel holds the tutorial's stock.
    const std::optional<PotionSaveData> kept = SaveLoad<PotionSaveData>::Load(P, SaveLoadFileNames::POTIONS_SAVE_DATA);
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->Potions.size(), 1u);
    EXPECT_EQ(kept->Potions[0].potionHiddenIndex, 0);
    // The tutorial's count went from 1 to 0. Had that been saved over the player's record, this
    // would read 0 and not 2.
    EXPECT_EQ(kept->Potions[0].numberOfPotion, 2);
}

}  // namespace
