// Course mastery as a player meets it: a run lifts a contracted caddie to the level that gives its
// course a mastery level, and after the town has saved and opened afresh the caddie tree shows
// the course's new level, its progress and the unlocked bonus.
#include <gtest/gtest.h>

#include "game/battle/BattleMangerSaveLoad.h"
#include "game/caddies/CaddieManager.h"
#include "game/caddies/CaddiePartySaveLoad.h"
#include "game/caddies/CourseCompletionManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/HelperFunctions.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/PlayerSaveRecords.h"
#include "game/persistence/SaveLoad.h"
#include "game/progression/LevelXPValues.h"
#include "game/town/CaddieShackScript.h"
#include "game/town/CaddieTreeSpecificCourseOverview.h"
#include "game/town/CaddieTreeUIManager.h"
#include "game/town/CaddieTreeWidgets.h"
#include "game/town/TownManagerScript.h"
#include "tests/game/town/TownFlowTest.h"
#include "tests/support/UiDriver.h"

namespace {

using game::CourseDropLocation;
using game::SaveLoad;
using testing_support::UiDriver;
using Folder = game::SaveLoadFolderNames;
using File = game::SaveLoadFileNames;

// Checks that caddie levels earned in a run reach the course mastery display through real save
// files. WriteRun stores a player, a caddie one level short, a party and a battle record. The next
// OpenTown turns that record into experience, a scene-change event makes the town save, and a
// third OpenTown has only the stored result to show. The test then clicks through the caddie tree,
// comparing the tab, the course page and two of its rewards with what 24 levels should give. The
// order matters, because each opening consumes what the step before it wrote.
constexpr int START_LEVEL = 23;

class CourseMasteryFlow : public town_test::TownFlowTest {
protected:
    /// The first course's first caddie under contract at level 23 in the party, and a run's
    /// battle record with exactly the battles it needs for level 24.
    void WriteRun() {
        // The player record is stored before the town first opens, so the town starts from a known
        // new player.
        ASSERT_TRUE(SaveLoad<game::PlayerSaveLoad>::Save(game::PlayerInventoryManager::NewPlayerRecord(), Folder::PERSISTENT_DATA_FOLDER,
                                                         File::PLAYER_SAVE_DATA));
        OpenTown();  // the catalogue, for the caddie's experience table
        const game::CaddieObject* caddie = game::CaddieManager::Instance()->FindCaddie(4, 0);
        ASSERT_NE(caddie, nullptr);
        const float multiplier = caddie->Tree ? caddie->Tree->XPMultiplier : 1.0f;
        // One survived battle is meant to count as one point of experience, so the battles needed
        // equal the table entry for level 23 times the caddie's multiplier. An entry of 100 with a
        // multiplier of 1.5 would need 150 battles. A caddie without a tree uses 1.
        const auto need = static_cast<int>(multiplier * static_cast<float>(game::LevelXPValues::CaddieXPValues()[START_LEVEL]));

        game::AllCaddieSaveLoad caddies;
        caddies.AllCaddieSaveLoadData.emplace_back(0, true, true, 4, 0, 0, START_LEVEL);
        ASSERT_TRUE(SaveLoad<game::AllCaddieSaveLoad>::Save(caddies, Folder::PERSISTENT_DATA_FOLDER, File::CADDIE_SAVE_DATA));
        game::CaddiePartySaveLoad party;
        // The party slot and the battle row below share index 1, which is what ties the survived
        // battles to this caddie. Course 4, caddie 0 and the level must match the contract saved
        // above.
        party.CaddieParty[1] = {4, 0, START_LEVEL};
        ASSERT_TRUE(SaveLoad<game::CaddiePartySaveLoad>::Save(party, Folder::TEMP_DATA_FOLDER, File::PLAYER_PARTY));
        game::BattleMangerSaveLoad battle;
        battle.currentPlayerLevel = 1;
        // Four rows are made so that index 1 exists; the others keep their defaults and earn
        // nothing here.
        battle.FriendlyBattleData.resize(4);
        battle.FriendlyBattleData[1].battlesSurvived = need;
        ASSERT_TRUE(SaveLoad<game::BattleMangerSaveLoad>::Save(battle, Folder::TEMP_DATA_FOLDER, File::BATTLE_SAVE_DATA));
    }
    // A missing label reads as an empty string, so a comparison fails with a message instead of
    // dereferencing null.
    static std::string Shown(const engine::Ref<engine::Text>& t) { return t ? t->GetParsedText() : ""; }
    // Looks the manager up at each call, so no pointer is carried from one opened town to the
    // next.
    game::CaddieTreeUIManager* Tree() { return engine::Object::FindObjectOfType<game::CaddieTreeUIManager>(); }
};

TEST_F(CourseMasteryFlow, ARunsMasteryLevelIsShownOnTheTreeAfterASaveAndAFreshTown) {
    WriteRun();
    OpenTown();  // the run comes home
    // Exactly one level is gained. This is asserted because every number further down is worked
    // out from level 24.
    ASSERT_EQ(game::CaddieManager::Instance()->FindCaddie(4, 0)->caddieLevel, START_LEVEL + 1);
    game::EventManager::TriggerEvent(game::AllGameEvents::GOLF_SCENE_LOADING);  // the town saves as it is left
    Step();

    OpenTown();
    // The title's end is signalled by its event rather than by a click, so the club house can be
    // opened directly.
    game::EventManager::TriggerEvent(game::AllGameEvents::TITLE_END_ANIM);
    engine::Object::FindObjectOfType<game::TownManagerScript>()->ToggleClubHouse(true);
    Step();
    UiDriver ui(world());
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Caddie Tree")));
    Step();
    game::CaddieTreeNavigationButton* tab = Tree()->NavButtons.at(CourseDropLocation::ROLLING_GREENS).get();
    const size_t listed = game::CaddieManager::Instance()->CaddieList[4].ListOfCaddiesOnThisCourse.size();
    // The share is the levels held over 40 for each listed caddie: with five caddies, 24 / 200 =
    // 0.12. Taking the count from the catalogue keeps the expectation right when caddies are
    // added, and using the game's own conversion keeps the rounding the same.
    EXPECT_EQ(Shown(tab->CourseProgressionData->ProgressPercent),
              game::HelperFunctions::ConvertFloatToInt(24.0f / static_cast<float>(listed * 40)) + "% complete")
        << "24 of the levels of the course's caddies";
    EXPECT_EQ(Shown(Tree()->NavButtons.at(CourseDropLocation::NONE)->CourseProgressionData->ProgressPercent), "0% complete");

    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Rolling Greens")));
    Step();
    game::CaddieTreeSpecificCourseOverview* page = Tree()->SpecificCourseUI.get();
    EXPECT_EQ(Shown(page->CourseNumberHeader), "Course 1 Completion");
    EXPECT_EQ(Shown(page->CourseBonusProgress), "Course Bonuses 1/5");
    // The first bonus is already open at 24 levels and 24 more are asked for, which puts the
    // second at 48.
    EXPECT_EQ(Shown(page->CourseBonusNextUntilUnlock), "24 levels to unlock next bonus");
    ASSERT_EQ(page->CourseRewards.size(), 5u);
    EXPECT_FALSE(page->CourseRewards[0]->IsLocked());
    for (size_t j = 1; j < page->CourseRewards.size(); ++j) EXPECT_TRUE(page->CourseRewards[j]->IsLocked()) << j;

    ASSERT_TRUE(ui.Click(page->CourseRewards[0]->gameObject()));
    EXPECT_EQ(Shown(page->CourseBonusHeaderText), "Gold Bonus");
    EXPECT_EQ(Shown(page->CourseBonusDescriptionText), "+50% gold received from all enemies on this course");
    ASSERT_TRUE(ui.Click(page->CourseRewards[1]->gameObject()));
    // Reads the raw text, since the search is for the sprite tag itself. A locked reward can still
    // be clicked and described.
    EXPECT_NE(page->CourseBonusHeaderText->text().find("XP Bonus<sprite"), std::string::npos) << "the next bonus carries the lock";
}

}  // namespace
