// Achievements: one tier per report while signed in, tiers wait while signed out, one-time feats
// complete at once and are pushed later, nothing in a tutorial, short records padded, and the rows
// of the achievement list.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/persistence/SaveLoad.h"
#include "game/progression/AchievementEntryUI.h"
#include "game/progression/AchievementManager.h"
#include "game/core/IsTutorial.h"
#include "tests/support/GameTest.h"
#include "tests/support/LocalServicesScope.h"

using namespace game;

namespace {

using A = PlayerAchievementTypes;

class Achievements : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        scope = std::make_unique<testing_support::LocalServicesScope>(world().dataDir().string());
        manager = AchievementManager::Instance();
    }
    void TearDown() override {
        // The services are released before the base class takes down the world they were set up
        // in.
        scope.reset();
        GameTest::TearDown();
    }
    services::LocalGameService& account() { return *scope->standIns().game; }
    // The answer arrives through a callback, so the world is stepped until it has come. The call
    // list is then cleared, which leaves tests with only the calls they cause themselves.
    void SignIn() {
        bool done = false;
        account().SignIn(false, [&](bool) { done = true; });
        ASSERT_TRUE(testing_support::StepUntil(world(), [&] { return done; }));
        ASSERT_TRUE(account().IsSignedIn());
        account().ClearCalls();
    }
    // Entries are indexed by the enumerator's value. Tests that write ProgressData directly use
    // the same numbers, such as 1 for COMPLETE_HOLES.
    const AchievementData& Data(A a) const { return manager->ProgressData[static_cast<size_t>(a)]; }

    std::unique_ptr<testing_support::LocalServicesScope> scope;
    AchievementManager* manager = nullptr;
};

TEST_F(Achievements, SignedInEachReportAdvancesAtMostOneTier) {
    SignIn();
    manager->IncreaseAchievementData(A::KILL_ENEMIES, 99);
    // 99 is below the first threshold, so nothing is granted or sent.
    EXPECT_EQ(Data(A::KILL_ENEMIES).achievementIndex, 0);
    EXPECT_TRUE(account().calls().empty());
    // However large the total, one report grants one tier: 20000 moves the index from 0 to 1, and
    // it takes the next report to reach 2.
    manager->IncreaseAchievementData(A::KILL_ENEMIES, 20000);
    EXPECT_EQ(account().calls(), (std::vector<std::string>{"unlock KILL_ENEMIES_I", "reveal KILL_ENEMIES_II"}));
    EXPECT_EQ(Data(A::KILL_ENEMIES).achievementIndex, 1);
    manager->IncreaseAchievementData(A::KILL_ENEMIES, 20001);
    EXPECT_EQ(Data(A::KILL_ENEMIES).achievementIndex, 2);
    EXPECT_EQ(account().calls().back(), "reveal KILL_ENEMIES_III");

    // The last tier unlocks alone and finishes the type; later reports do nothing.
    manager->ProgressData[0].achievementIndex = 3;
    account().ClearCalls();
    manager->IncreaseAchievementData(A::KILL_ENEMIES, 1000000);
    // The index stood at 3, the last of four tiers, so there is no further tier to reveal. It ends
    // at 4, one past the last.
    EXPECT_EQ(account().calls(), std::vector<std::string>{"unlock KILL_ENEMIES_IV"});
    EXPECT_TRUE(Data(A::KILL_ENEMIES).fullyCompletedAllAchievements);
    EXPECT_TRUE(Data(A::KILL_ENEMIES).hasPushedToAPI);
    manager->IncreaseAchievementData(A::KILL_ENEMIES, 2000000);
    EXPECT_EQ(account().calls().size(), 1u);
    EXPECT_EQ(Data(A::KILL_ENEMIES).achievementIndex, 4);

    // A one-time feat is granted by the report itself; a value of 0 is enough.
    manager->IncreaseAchievementData(A::NICE_RIDE, 0);
    EXPECT_EQ(account().calls().back(), "unlock NICE_RIDE");
    EXPECT_TRUE(Data(A::NICE_RIDE).hasPushedToAPI);
}

TEST_F(Achievements, SignedOutTiersWaitAndFeatsArePushedOnTheNextSignedInStart) {
    // The total of 150 earns a tier, as the signed-in report of 151 below shows, but signed out
    // the index stays where it is.
    manager->IncreaseAchievementData(A::COMPLETE_HOLES, 150);
    EXPECT_EQ(Data(A::COMPLETE_HOLES).achievementIndex, 0);
    EXPECT_FALSE(Data(A::COMPLETE_HOLES).hasPushedToAPI);
    manager->IncreaseAchievementData(A::I_THINK_LEFT_THE_OVEN_ON_AT_HOME, 0);
    EXPECT_TRUE(Data(A::I_THINK_LEFT_THE_OVEN_ON_AT_HOME).fullyCompletedAllAchievements);
    EXPECT_FALSE(Data(A::I_THINK_LEFT_THE_OVEN_ON_AT_HOME).hasPushedToAPI);
    EXPECT_TRUE(account().calls().empty());

    SignIn();
    manager->GiveAllAchievementsAchieved();
    // Only the finished feat is pushed; the waiting tier is not. The identifier sent to the
    // service has its own spelling and is not built from the enumerator's name.
    EXPECT_EQ(account().calls(), std::vector<std::string>{"unlock THINK_I_LEFT_THE_OVE_ON"});
    EXPECT_TRUE(Data(A::I_THINK_LEFT_THE_OVEN_ON_AT_HOME).hasPushedToAPI);
    // The tier waited: the next report made signed in grants it.
    manager->IncreaseAchievementData(A::COMPLETE_HOLES, 151);
    EXPECT_EQ(Data(A::COMPLETE_HOLES).achievementIndex, 1);

    manager->QuietlyGiveAchievement(A::HOLE_TRICK);
    EXPECT_TRUE(Data(A::HOLE_TRICK).fullyCompletedAllAchievements && Data(A::HOLE_TRICK).hasPushedToAPI);
}

TEST_F(Achievements, NothingChangesInATutorial) {
    SignIn();
    // The mere presence of such an object in the scene blocks both kinds of achievement, even
    // while signed in.
    testing_support::MakeObjectWith<IsTutorial>("Tutorial");
    manager->IncreaseAchievementData(A::KILL_BOSSES, 5);
    manager->IncreaseAchievementData(A::MERCY_RULE, 0);
    EXPECT_EQ(Data(A::KILL_BOSSES).achievementIndex, 0);
    EXPECT_FALSE(Data(A::MERCY_RULE).fullyCompletedAllAchievements);
    EXPECT_TRUE(account().calls().empty());
}

TEST_F(Achievements, AShortRecordLoadsPaddedAndTheRecordStaysLocal) {
    constexpr auto P = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;
    AchievementSaveData old;
    old.ProgressData.resize(14);
    // The middle value is the tier index. Marking an entry near the front shows that padding is
    // added behind the old entries and does not shift them.
    old.ProgressData[2] = {false, 3, true};
    ASSERT_TRUE(SaveLoad<AchievementSaveData>::Save(old, P, SaveLoadFileNames::ACHIEVEMENT_DATA));
    auto* row = testing_support::MakeObjectWith<AchievementSaveLoad>("Achievement row");
    // Loading through the row fills the manager's list, which grows here from 14 entries to 24.
    row->Load(P, SaveLoadFileNames::ACHIEVEMENT_DATA);
    ASSERT_EQ(manager->ProgressData.size(), 24u);
    EXPECT_EQ(Data(A::COMPLETE_HOLES_UNDER_PAR).achievementIndex, 3);
    EXPECT_FALSE(Data(A::NICE_RIDE).fullyCompletedAllAchievements);

    manager->ProgressData[23].fullyCompletedAllAchievements = true;
    row->Save(P, SaveLoadFileNames::ACHIEVEMENT_DATA, true);  // a cloud pass still writes the file
    EXPECT_TRUE(SaveLoad<AchievementSaveData>::Load(P, SaveLoadFileNames::ACHIEVEMENT_DATA)->ProgressData[23].fullyCompletedAllAchievements);
}

TEST_F(Achievements, ListRowsShowTiersProgressOrCompletion) {
    auto* entry = testing_support::MakeObjectWith<AchievementEntryUI>("Row");
    // Each text sits on its own object under the row, so it can be shown or hidden separately.
    auto text = [&](const char* name) { return engine::GameObject::Create(name, entry->gameObject())->AddComponent<engine::Text>(); };
    entry->AchievementTitle = text("Title");
    entry->AchievementDesc = text("Description");
    entry->TieredProgress = text("Tiers");
    entry->AchievementProgress = text("Progress");
    entry->AchievementCompletion = text("Completion");
    engine::GameObject* bar = engine::GameObject::Create("Bar", entry->gameObject());
    // The row is handed only the fill image, yet the checks below expect the bar above it to be
    // switched on and off.
    entry->ProgressFill = engine::GameObject::Create("Fill", bar)->AddComponent<engine::Image>();

    // Index 2 means two tiers are done, so the row shows "2/4" and measures against the third
    // target: 1500 / 10000 fills 0.15 of the bar.
    manager->ProgressData[1].achievementIndex = 2;
    manager->SetTieredAchievementUI(*entry, A::COMPLETE_HOLES, 1500);
    EXPECT_EQ(entry->TieredProgress->text(), "2/4");
    EXPECT_EQ(entry->AchievementProgress->text(), "1500/10000");
    EXPECT_FLOAT_EQ(entry->ProgressFill->fillAmount(), 0.15f);
    EXPECT_EQ(entry->AchievementDesc->text(), "Complete 10000 holes");
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_FALSE(entry->AchievementCompletion->gameObject()->activeSelf());

    manager->ProgressData[1] = {true, 4, true};
    // With all tiers finished there is no target left, so the total moves into the completion text
    // while the bar and tier count are hidden.
    manager->SetTieredAchievementUI(*entry, A::COMPLETE_HOLES, 123456);
    EXPECT_EQ(entry->AchievementDesc->text(), "Completed All Tiers");
    EXPECT_EQ(entry->AchievementCompletion->text(), "Completed 123456 holes");
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_FALSE(entry->TieredProgress->gameObject()->activeSelf());

    // The same row is reused for a one-time feat, which shows only whether it is complete.
    manager->SetOneTimeAchievementUI(*entry, A::HOLE_TRICK, 0);
    EXPECT_EQ(entry->AchievementCompletion->text(), "Incomplete");
    manager->ProgressData[18].fullyCompletedAllAchievements = true;
    // Entry 18 belongs to HOLE_TRICK, so the flag just set turns the text to "Completed".
    manager->SetOneTimeAchievementUI(*entry, A::HOLE_TRICK, 0);
    EXPECT_EQ(entry->AchievementCompletion->text(), "Completed");
    EXPECT_EQ(entry->AchievementTitle->text(), "Hole Trick");
    EXPECT_FALSE(bar->activeSelf());
}

}  // namespace
