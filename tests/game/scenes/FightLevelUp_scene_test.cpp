// A level-up on the earnings screen of a fight: the points the player spends on the panel are the
// player's at once, in the bars and the damage of the party's next fight in the same run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/ui/ItemPicture.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Friendly.h"
#include "game/battle/ui/XPGoldManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/RandomNumber.h"
#include "game/courses/CourseRunRecords.h"
#include "game/items/PlayerSaveRecords.h"
#include "game/persistence/GameManagerSaveLoad.h"
#include "game/persistence/SaveLoad.h"
#include "game/progression/LevelXPValues.h"
#include "game/progression/PlayerLevelUpIndividualStat.h"
#include "game/progression/PlayerLevelUpPanelScript.h"
#include "game/progression/PlayerStatManager.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/GolfScene.h"
#include "game/settings/SettingsManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/UiDriver.h"

namespace {

using game::SaveLoad;
using testing_support::UiDriver;
using Folder = game::SaveLoadFolderNames;
using File = game::SaveLoadFileNames;

class FightLevelUp : public testing_support::GameTest {
protected:
    FightLevelUp() : GameTest({.shippedContent = true, .freshDataStore = true, .phoneScreen = true}) {}
    void SetUp() override {
        GameTest::SetUp();
        world().AddScene(game::GOLF_SCENE, game::BuildGolfPrototypeScene);
    }
    void TearDown() override {
        // The seed source and the time scale are global and would outlive the scene, so they are
        // put back for the tests that run after this one.
        game::RandomNumber::SetSeedSource({});
        engine::Time::SetTimeScale(1.0f);
        GameTest::TearDown();
    }
    // Steps the game until the condition holds or the given game time is used up. The condition is
    // checked before each step and once more after the last, so a result that arrives on the final
    // step still counts.
    template <class F> bool RunUntil(F done, float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            if (done()) return true;
            Step();
        }
        return done();
    }

private:
};

TEST_F(FightLevelUp, PointsSpentOnThePanelShowInThePlayersBarsAndDamageAtOnce) {
    // One XP short of level 101, which brings two points: the first won fight levels up.
    game::PlayerSaveLoad player;
    player.playerLevel = 100;
    player.playerXP = game::LevelXPValues::Step(100) - 1;
    ASSERT_TRUE(SaveLoad<game::PlayerSaveLoad>::Save(player, Folder::PERSISTENT_DATA_FOLDER, File::PLAYER_SAVE_DATA));
    game::CourseTEMPData run;
    run.sessionType = game::TypeOfPlay::JUST_BATTLE;
    ASSERT_TRUE(SaveLoad<game::CourseTEMPData>::Save(run, Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP));
    ASSERT_TRUE(SaveLoad<game::GameManagerSaveLoad>::Save({true, "1.030r"}, Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA));
    // Each random stream gets its own seed from its name, and the same name gives the same seed on
    // every run, so the fight unfolds the same way each time.
    game::RandomNumber::SetSeedSource([](const std::string& key) { return std::hash<std::string>{}(key) ^ 23u; });
    engine().scenes().LoadSceneNow(game::GOLF_SCENE);
    Step();
    auto* gm = engine::Object::FindObjectOfType<game::GameManager>();
    ASSERT_NE(gm, nullptr);
    game::BattleManager* bm = gm->BattleManagerRef.get();
    // The AI fights; the level-up waits for the player's choice.
    bm->playerControlsParty = false;
    // With this set the panel waits for the taps below. Otherwise the points would be spent
    // without them and there would be nothing left to check.
    game::SettingsManager::Instance()->stopAutoForLevelUp = true;
    game::PlayerStatManager::Instance()->SetAllStats(60, 900, 60, 10);

    auto* earnings = dynamic_cast<game::XPGoldManager*>(bm->goldXpManager.get());
    ASSERT_NE(earnings, nullptr);
    game::PlayerLevelUpPanelScript* panel = earnings->LevelUpPanelManager.get();
    ASSERT_NE(panel, nullptr);
    // Covers the whole fight as well as the earnings screen after it, hence the long limit of two
    // minutes of game time.
    ASSERT_TRUE(RunUntil([&] { return panel->gameObject()->activeInHierarchy(); }, 120.0f)) << "the won fight levels the player up";
    EXPECT_EQ(panel->HealthPanel->ArrowImage->sprite(), game::ItemPictures::ForMark(game::PictureMark::NEXT)) << "a painted arrow, the row's look tinting it";
    game::Friendly* hero = bm->friendlyParty[0];
    ASSERT_EQ(hero->caddieLocation, -1) << "the first slot is the player's";
    // Taken while the panel is open and before a point is spent, so each difference found below
    // comes from the panel alone.
    const int health = hero->GetMaxHealth();
    const int mana = hero->GetMaxMana();
    const float damage = hero->mStats.mDamage;
    const int currentHealth = hero->GetCurrentHealth();
    ASSERT_GT(health, 900) << "the player's health stat shows in the fight";

    UiDriver ui(world());
    // The age question may or may not be open. If it is, it has to be answered first, or it would
    // take the taps meant for the panel. Looking for its text as well keeps the test from pressing
    // some other Yes.
    if (engine::GameObject* yes = ui.FindButtonWithText("Yes"); yes && ui.FindByText("Are you 18 years of age or older?")) {
        ASSERT_TRUE(ui.Click(yes));
        Step();
    }
    ASSERT_EQ(static_cast<int>(panel->numberOfStatPoints), 2);
    // One of the two points goes to attack and one to health. Mana gets none and serves as the
    // control value below.
    ASSERT_TRUE(ui.Click(panel->AttackPanel->AddStat->gameObject()));
    Step();
    ASSERT_TRUE(ui.Click(panel->HealthPanel->AddStat->gameObject()));
    Step();
    ASSERT_EQ(static_cast<int>(panel->numberOfStatPoints), 0);
    ASSERT_TRUE(ui.Click(panel->ContinueButton->gameObject()));
    Step();

    // One point is worth exactly one here: damage and maximum health each grow by 1 and mana stays
    // as it was.
    EXPECT_FLOAT_EQ(hero->mStats.mDamage, damage + 1.0f);
    EXPECT_EQ(hero->GetMaxHealth(), health + 1);
    EXPECT_EQ(hero->GetMaxMana(), mana);
    EXPECT_EQ(hero->GetCurrentHealth(), currentHealth) << "a level-up heals nothing";
    ASSERT_TRUE(hero->HealthFillImage);
    // The current health stays and the maximum grows, so the bar shrinks slightly. A hero at 480
    // of 960 goes from 0.5 to 480 / 961, about 0.4995, which the float comparison tells apart from
    // a bar that was not redrawn.
    EXPECT_FLOAT_EQ(hero->HealthFillImage->fillAmount(), static_cast<float>(currentHealth) / static_cast<float>(health + 1))
        << "the bar is drawn against the new maximum";
    // Starts at 1 because slot 0 is the player. The others must be caddies, whose location is not
    // -1.
    for (size_t i = 1; i < bm->friendlyParty.size(); ++i)
        EXPECT_NE(bm->friendlyParty[i]->caddieLocation, -1) << "only the player takes the points";
}

}  // namespace
