// The golf tutorial's lesson on ball abilities as a player meets it from the replay: the ball
// carries the tutorial caddie's ability whatever the player has equipped, the bar shows it, a tap
// on it and on Use arms it, the putt jumps, the fight where it stops is fought with no step over
// it, and the player's own record is left as it was.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/golf/BallScript.h"
#include "game/golf/abilities/BallAbility.h"
#include "game/golf/abilities/BallAbilityManager.h"
#include "game/golf/abilities/BallAbilityUIHolder.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/PlayerSaveRecords.h"
#include "game/persistence/CloudSaveAdapter.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/SaveLoadFiles.h"
#include "game/persistence/TutorialSaveData.h"
#include "game/scenes/SceneList.h"
#include "game/tutorial/TutorialEnums.h"
#include "game/tutorial/TutorialFixerScript.h"
#include "game/tutorial/TutorialManagerScript.h"
#include "tests/game/tutorial/TutorialFlowTest.h"
#include "tests/game/tutorial/TutorialScreenChecks.h"
#include "tests/support/GameTest.h"
#include "tests/support/LocalServicesScope.h"
#include "tests/support/UiDriver.h"

using namespace game;

namespace {

using testing_support::UiDriver;
using tutorial_test::FileBytes;
constexpr auto P = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;
constexpr const char* BAR = "Golf/Golf Canvas/Golf UI/Ability Bar";
constexpr const char* USE = "Golf/Golf Canvas/Golf UI/Confirm Ability/Box/Use";
constexpr const char* KNOB = "Golf/Golf Canvas/Golf UI/Shot Controls/Power/Power Slider/Handle Area/Handle";

class BallAbilityLessonFlow : public tutorial_test::TutorialFlowTest {};

TEST_F(BallAbilityLessonFlow, TheBallCarriesCathsAbilityWhichTapsArmAndThePuttUsesLeavingThePlayersLoadoutAlone) {
    // A player with an ability of their own in the first loadout, replaying the lesson.
    PlayerSaveLoad player = PlayerInventoryManager::NewPlayerRecord();
    player.ballAbilityData[0].SetAlterationIndex(BallAlterationSlots::MAIN_BALL_ABILITY, 3);
    ASSERT_TRUE(SaveLoad<PlayerSaveLoad>::Save(player, P, SaveLoadFileNames::PLAYER_SAVE_DATA));
    const std::string playerFile = SaveLoadFiles::GetFilePath(P, SaveLoadFileNames::PLAYER_SAVE_DATA, true);
    const std::string before = FileBytes(playerFile);
    ASSERT_FALSE(before.empty());
    TutorialSaveData record;
    record.lastSection = static_cast<int>(TutorialSections::BALL_ABILITIES);
    record.tutorialIsCompleted = true;
    record.tutorialSceneName = "GolfTutorialScene";
    ASSERT_TRUE(SaveLoad<TutorialSaveData>::Save(record, P, SaveLoadFileNames::TUTORIAL_PROGRESS_DATA));

    engine().scenes().LoadSceneNow("GolfTutorialScene");
    ASSERT_TRUE(RunUntil([&] { return engine::Object::FindObjectOfType<TutorialManagerScript>() != nullptr; }));
    StepFrames(5);
    auto* manager = engine::Object::FindObjectOfType<TutorialManagerScript>();
    auto* fixer = engine::Object::FindObjectOfType<TutorialFixerScript>();
    auto* ball = engine::Object::FindObjectOfType<BallScript>();
    ASSERT_TRUE(manager && fixer && ball);
    ASSERT_TRUE(fixer->cathAbility) << "the set-up has the tutorial's ability";
    ASSERT_EQ(manager->currentTutorialSection, static_cast<int>(TutorialSections::BALL_ABILITIES));

    // The bar holds Cath's ability, ready, and nothing of the player's loadout.
    ASSERT_EQ(ball->ballAbility.size(), 1u);
    EXPECT_EQ(ball->ballAbility[0].get(), fixer->cathAbility);
    UiDriver ui(world());
    engine::GameObject* bar = ui.Find(BAR);
    ASSERT_TRUE(bar && bar->activeInHierarchy()) << "the ability bar is shown";
    auto* abilities = bar->GetComponent<BallAbilityManager>();
    ASSERT_TRUE(abilities && abilities->BallAbilityUI[0]);
    BallAbilityUIHolder* entry = abilities->BallAbilityUI[0].get();
    EXPECT_TRUE(entry->gameObject()->activeInHierarchy());
    EXPECT_EQ(abilities->BallAbilityName->text(), fixer->cathAbility->abilityName);
    EXPECT_EQ(abilities->BallAbilityShotCount->text(), "Ability Ready!");
    EXPECT_TRUE(entry->BallAbilityButtonUI->IsInteractable());
    tutorial_test::ExpectStepClearOfLabels(ui, *manager);

    // A tap on the entry asks for confirmation; a tap on Use arms the ability.
    ui.Tap(UiDriver::ScreenCentre(entry->gameObject()));
    StepFrames(2);
    ASSERT_EQ(manager->currenTutorialSectionIndex, 1);
    engine::GameObject* use = ui.Find(USE);
    ASSERT_TRUE(use && use->activeInHierarchy()) << "the confirmation opens";
    tutorial_test::ExpectStepClearOfLabels(ui, *manager);
    ui.Tap(UiDriver::ScreenCentre(use));
    StepFrames(2);
    ASSERT_EQ(manager->currenTutorialSectionIndex, 2);
    EXPECT_TRUE(fixer->cathAbility->abilityActive);
    EXPECT_FALSE(fixer->cathAbility->ready) << "used for this hole";
    EXPECT_FALSE(entry->BallAbilityButtonUI->IsInteractable()) << "one ability per hole";
    EXPECT_TRUE(ball->jumping);
    tutorial_test::ExpectStepClearOfLabels(ui, *manager);

    // The putt leaves the ground, as the lesson says.
    auto* bm = engine::Object::FindObjectOfType<BattleManager>(true);
    ASSERT_TRUE(bm);
    bm->playerControlsParty = false;
    engine::GameObject* knob = ui.Find(KNOB);
    ASSERT_TRUE(knob);
    const engine::Vector2 from = UiDriver::ScreenCentre(knob);
    const float ground = ball->transform()->position().y;
    ui.Drag(from, {from.x + 250.0f, from.y}, 25);
    ASSERT_TRUE(RunUntil([&] { return manager->currenTutorialSectionIndex == 3; }, 5.0)) << "the putt is let through";
    EXPECT_GT(ball->dir.y, 0.5f) << "a jump putt is shot upwards";
    EXPECT_TRUE(RunUntil([&] { return ball->transform()->position().y > ground + 0.2f; }, 3.0)) << "the ball leaves the ground";

    // The fight where the ball comes to rest is fought with no step over it; the lesson's last
    // words wait for the course, and its tap ends the replay in the town.
    engine::GameObject* text = ui.Find("Tutorial Canvas/Tutorial Text");
    ASSERT_TRUE(text);
    bool stepOverTheFight = false;
    ASSERT_TRUE(RunUntil([&] {
        stepOverTheFight = stepOverTheFight || (bm->gameObject()->activeInHierarchy() && text->activeInHierarchy());
        return manager->currenTutorialSectionIndex == 5;
    }, 120.0)) << "a fight, then back on the course";
    EXPECT_FALSE(stepOverTheFight);
    EXPECT_FALSE(bm->gameObject()->activeInHierarchy());
    StepFrames(2);
    EXPECT_NE(ui.TextOf(text).find("Each ability rests"), std::string::npos);
    tutorial_test::ExpectStepClearOfLabels(ui, *manager);
    ui.Tap({540.0f, 960.0f});
    ASSERT_TRUE(RunUntil([&] { return engine().scenes().activeSceneName() == "HomeTownScene"; })) << "the replay is over";
    EXPECT_EQ(FileBytes(playerFile), before) << "the player's record is the file it was";
}

}  // namespace
