// The ball booth as a player meets it: a loadout built with the booth's buttons is kept in the
// player record across a reload, and it is what the next run's ability bar offers.
#include <gtest/gtest.h>

#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/courses/CourseRunRecords.h"
#include "game/courses/CourseSelectionScript.h"
#include "game/golf/abilities/BallAbilityManager.h"
#include "game/golf/abilities/BallAbilitySlotPreviewUI.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/PlayerSaveRecords.h"
#include "game/live/TimeManager.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/scenes/GameManager.h"
#include "game/town/BallAbilityCustomizationManager.h"
#include "game/town/TownManagerScript.h"
#include "tests/game/town/TownFlowTest.h"
#include "tests/support/UiDriver.h"

namespace {

using game::SaveLoad;
using testing_support::UiDriver;
using Folder = game::SaveLoadFolderNames;
using File = game::SaveLoadFileNames;
using Slot = game::BallAlterationSlots;

// Drives the booth through its real buttons, found by their text, and reads results back from the
// labels on screen, so the tests check what a player would see as well as the stored data.
class BoothFlow : public town_test::TownFlowTest {
protected:
    // Raises the title's end event before toggling the booth, then steps once so the panel is up
    // to date before a caller reads or clicks it. OpenTown must have run first, because the hub is
    // used without a null check.
    game::TownManagerScript* OpenBooth() {
        auto* hub = engine::Object::FindObjectOfType<game::TownManagerScript>();
        game::EventManager::TriggerEvent(game::AllGameEvents::TITLE_END_ANIM);
        hub->ToggleBallBoothUI(true);
        Step();
        return hub;
    }
    // A failed ASSERT here returns from this helper only, not from the test. The button text is
    // put in the message so the first failure tells which press went wrong.
    void Press(UiDriver& ui, const char* text) {
        engine::GameObject* button = ui.FindButtonWithText(text);
        ASSERT_NE(button, nullptr) << text;
        ASSERT_TRUE(ui.Click(button)) << text;
        Step();
    }
    std::string Shown(UiDriver& ui, const char* path) {
        engine::GameObject* go = ui.Find(path);
        auto* text = go ? go->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
};

TEST_F(BoothFlow, ALoadoutBuiltInTheBoothSurvivesAReloadAndIsWhatTheNextRunOffers) {
    OpenTown();
    // Set before the booth opens; ten tokens cover the two this test spends.
    game::PlayerInventoryManager::Instance()->PlayerBallAbilityTokens = 10;
    OpenBooth();
    UiDriver ui(world());
    const std::string preview = "Town Canvas/Ball Ability Booth/Panel/Preview/";
    // Read from the screen rather than assumed, so the later check is on the difference: two
    // tokens fewer than whatever was shown here.
    const std::string freeBefore = Shown(ui, (preview + "Free tokens").c_str());

    // The ability, then the first upgrade option of it, then that option's next level.
    Press(ui, "Ability");
    Press(ui, "Equip");
    Press(ui, "Yes");
    EXPECT_TRUE(ui.FindByText("Jump Putt")) << "the loadout takes the ability's name";
    Press(ui, "Upgrade 1");
    Press(ui, "Equip");
    Press(ui, "Yes");
    EXPECT_EQ(Shown(ui, (preview + "Spent").c_str()), "1");
    // The slot is filled now, so pressing it again shows its level: equipped at level 0 of 2, with
    // 1 token spent so far.
    Press(ui, "Upgrade 1");
    EXPECT_EQ(Shown(ui, "Town Canvas/Ball Ability Booth/Panel/Upgrade Alteration/Level/Current"), "0/2");
    Press(ui, "Upgrade");
    Press(ui, "Yes");
    EXPECT_EQ(Shown(ui, (preview + "Spent").c_str()), "2") << "level 1 holds its row's whole cost";
    // Charged 1 to equip and 1 more to upgrade: the running count agrees with the loadout's cost.
    EXPECT_EQ(Shown(ui, (preview + "Free tokens").c_str()), std::to_string(std::stoi(freeBefore) - 2));
    EXPECT_EQ(Shown(ui, (preview + "Cooldown").c_str()), "2") << "2 + 0.75, rounded down";

    // Written at once, so the load below reads this loadout from disk and the reload has it to
    // start from.
    engine::Object::FindObjectOfType<game::SaveLoadManager>()->SaveFileNow(File::PLAYER_SAVE_DATA);
    auto record = SaveLoad<game::PlayerSaveLoad>::Load(Folder::PERSISTENT_DATA_FOLDER, File::PLAYER_SAVE_DATA);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->ballAbilityData.size(), 3u);
    EXPECT_EQ(record->ballAbilityData[0].GetSpecificAlteration(Slot::MAIN_BALL_ABILITY).GetAlterationIndex(), 0);
    // The record keeps choices, not effects: option index 0 and level 1. The effect values appear
    // only in the resolved loadout further down.
    EXPECT_EQ(record->ballAbilityData[0].GetSpecificAlteration(Slot::ABILITY_UPGRADE_1).GetAlterationLevels(), std::vector<int>{1});

    // A reload shows the same loadout.
    OpenTown();
    OpenBooth();
    UiDriver again(world());
    EXPECT_TRUE(again.FindByText("Jump Putt"));
    EXPECT_EQ(Shown(again, (preview + "Spent").c_str()), "2");

    // The run's record carries the resolved loadout, and the golf scene's bar offers it.
    auto* map = engine::Object::FindObjectOfType<game::CourseSelectionScript>(true);
    // Searched with inactive objects included, since the course map has not been opened yet.
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->serializeBallAbilityData);
    const game::BallAbilitySerializeData resolved = map->serializeBallAbilityData();
    EXPECT_EQ(resolved.BallAbilities[0].ballAbilityCooldown, 2);
    // The saved level 1 has become its value, 1.25, which a float holds exactly, so comparing the
    // vectors for equality works.
    EXPECT_EQ(resolved.BallAbilities[0].BallAlterations[static_cast<size_t>(Slot::ABILITY_UPGRADE_1)].GetAlterationUpgrades(),
              std::vector<float>{1.25f});
    // Nothing was equipped in the second loadout; -1 marks it as empty, which a cooldown of 0
    // would not.
    EXPECT_EQ(resolved.BallAbilities[1].ballAbilityCooldown, -1);

    auto* time = game::TimeManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return time->hasPulledTime && time->cloudDataPulled; }));
    auto* hub = engine::Object::FindObjectOfType<game::TownManagerScript>();
    hub->ToggleBallBoothUI(false);
    // The course map is opened only once the input block is down, so the Play click is not made
    // while it is up.
    ASSERT_TRUE(RunUntil([&] { return !hub->BlockAllIncomingInput->activeSelf(); }));
    hub->ToggleCourseSelectionUI(true);
    Step();
    ASSERT_TRUE(again.Click(again.FindButtonWithText("Play")));
    Step();
    // Read right after the click, before waiting for the golf scene: the run file must already
    // hold the loadout by then.
    auto run = SaveLoad<game::CourseTEMPData>::Load(Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->BallAbilityData.BallAbilities[0].ballAbilityCooldown, 2);

    ASSERT_TRUE(RunUntil([&] { return InScene(game::GOLF_SCENE) && engine::Object::FindObjectOfType<game::GameManager>(); }, 20.0));
    game::BallAbilityManager* bar = nullptr;
    // Bar is captured by reference, so the object found on the successful pass is the one checked
    // below. The conditions go from pointer to list to entry, so polling is harmless while the bar
    // is still being built.
    ASSERT_TRUE(RunUntil([&] {
        bar = engine::Object::FindObjectOfType<game::BallAbilityManager>(true);
        return bar && !bar->BallAbilityUI.empty() && bar->BallAbilityUI[0] && bar->BallAbilityUI[0]->gameObject()->activeSelf();
    }));
    EXPECT_EQ(bar->BallAbilityUI[0]->GetBallAbilityName(), "Jump Putt");
    EXPECT_FALSE(bar->BallAbilityUI[1]->gameObject()->activeSelf()) << "one loadout holds an ability";
}

}  // namespace
