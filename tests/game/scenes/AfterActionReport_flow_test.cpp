// Coming home from a course run: the town applies the run's files once, whatever happened to the
// process in between, shows the report, and clears the run's folder only when its results are
// saved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/battle/BattleMangerSaveLoad.h"
#include "game/caddies/CaddieManager.h"
#include "game/caddies/CaddiePartySaveLoad.h"
#include "game/caddies/CourseCompletionManager.h"
#include "game/courses/AfterActionGolfMilestones.h"
#include "game/courses/AllCourseBestScores.h"
#include "game/courses/CourseRunRecords.h"
#include "game/courses/CourseSelectionScript.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/PlayerSaveRecords.h"
#include "game/items/ui/ItemDescriptionPanelFiller.h"
#include "game/persistence/GameManagerSaveLoad.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/SaveLoadFiles.h"
#include "game/scenes/HomeTownScene.h"
#include "game/scenes/SceneList.h"
#include "game/town/AfterActionReportScript.h"
#include "game/town/AfterActionReportUI.h"
#include "game/town/TownManagerScript.h"
#include "tests/game/town/TownFlowTest.h"
#include "tests/support/LocalServicesScope.h"

namespace {

using game::SaveLoad;
using Folder = game::SaveLoadFolderNames;
using File = game::SaveLoadFileNames;

constexpr int64_t START_GOLD = 1000;
constexpr int64_t RUN_GOLD = 1500;  // the battle file's total: START_GOLD plus what the run earned

/// A finished run of the first course: 2 holes in one, 5 other holes under par, the rest at par.
game::CourseTEMPData CourseFile(const std::vector<int>& pars) {
    game::CourseTEMPData run;
    run.activeCourse = 0;
    run.hasTakenShot = true;
    for (int h = 0; h < 18; ++h) {
        const int par = pars[static_cast<size_t>(h)];
        if (h < 2)
            run.courseTempHoleData.push_back({1, 1});
        else if (h < 7)
            run.courseTempHoleData.push_back({par - 1, 1});
        else
            run.courseTempHoleData.push_back({par, 2});
    }
    return run;
}

game::BattleMangerSaveLoad BattleFile(const game::ItemDataSaveLoad& found) {
    game::BattleMangerSaveLoad b;
    b.totalPlayerGold = RUN_GOLD;
    b.totalPlayerXP = 90000;  // more than the next level needs: the report must keep it
    b.currentPlayerLevel = 3;
    b.playerAttackStats = 4;
    b.playerHealthStats = 5;
    b.playerManaStats = 6;
    b.PlaySessionInventory = {found};
    b.FriendlyBattleData.resize(4);
    return b;
}

class AfterActionReportFlow : public town_test::TownFlowTest {
protected:
    void SetUp() override {
        TownFlowTest::SetUp();
        game::PlayerSaveLoad player = game::PlayerInventoryManager::NewPlayerRecord();
        player.playerGold = START_GOLD;
        ASSERT_TRUE(SaveLoad<game::PlayerSaveLoad>::Save(player, Folder::PERSISTENT_DATA_FOLDER, File::PLAYER_SAVE_DATA));
    }
    game::CourseSelectionScript* Map() { return engine::Object::FindObjectOfType<game::CourseSelectionScript>(true); }
    game::AfterActionReportScript* Report() { return engine::Object::FindObjectOfType<game::AfterActionReportScript>(true); }
    std::vector<int> Pars() {
        std::vector<int> pars;
        for (const auto& h : Map()->ListOfAllCourses[0]->CourseDifficultyInfo[0].CourseHoles) pars.push_back(h.holePar);
        return pars;
    }
    /// A found item of the catalogue: the first material.
    game::ItemDataSaveLoad Material() {
        game::Item* m = game::ItemReferenceManager::Instance()->AllGameMaterials.at(0);
        return {0, static_cast<int>(m->Rarity), static_cast<int>(m->TypeOfItem), m->hiddenIndex, 3};
    }
    int64_t MaterialCount() {
        const game::ItemDataHolder probe(Material());
        return game::PlayerInventoryManager::Instance()->GetItemCount(probe);
    }
    void WriteRun(bool course, bool battle) {
        // The course data is needed for the pars: load the town once without run files first.
        OpenTown();
        const std::vector<int> pars = Pars();
        const game::ItemDataSaveLoad found = Material();
        if (course) {
            ASSERT_TRUE(SaveLoad<game::CourseTEMPData>::Save(CourseFile(pars), Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP));
        }
        if (battle) {
            ASSERT_TRUE(SaveLoad<game::BattleMangerSaveLoad>::Save(BattleFile(found), Folder::TEMP_DATA_FOLDER, File::BATTLE_SAVE_DATA));
        }
    }
    static bool RunFileExists(File f) {
        return std::filesystem::exists(game::SaveLoadFiles::GetFilePath(Folder::TEMP_DATA_FOLDER, f, true));
    }
};

TEST_F(AfterActionReportFlow, AFinishedRunIsAppliedSavedAndItsFolderCleared) {
    WriteRun(true, true);
    const int64_t itemsBefore = MaterialCount();
    OpenTown();
    auto* inventory = game::PlayerInventoryManager::Instance();
    // 2 holes in one and 5 under par on the first course, no gold upgrade: 369 on top of the run's gold.
    EXPECT_EQ(Report()->golfGoldBonus, 369);
    EXPECT_EQ(inventory->GetGold(), RUN_GOLD + 369);
    EXPECT_EQ(static_cast<int64_t>(Report()->goldEarned), RUN_GOLD - START_GOLD) << "measured against the gold held before the run came home";
    EXPECT_EQ(inventory->GetPlayerLevel(), 3);
    EXPECT_EQ(inventory->GetPlayerXP(), 90000) << "the report shows a capped bar but keeps the XP the run earned";
    EXPECT_EQ(MaterialCount(), itemsBefore + 3);
    EXPECT_TRUE(Report()->afterActionUI->gameObject()->activeSelf()) << "the report shows";
    EXPECT_TRUE(Map()->ListOfAllCourses[0]->CourseDifficultyInfo[0].hasBeatenCourse);
    EXPECT_EQ(Report()->afterActionUI->XPObject->BonusGold->text(), "+ 369");

    EXPECT_FALSE(RunFileExists(File::COURSE_SAVE_TEMP));
    EXPECT_FALSE(RunFileExists(File::BATTLE_SAVE_DATA));
    auto player = SaveLoad<game::PlayerSaveLoad>::Load(Folder::PERSISTENT_DATA_FOLDER, File::PLAYER_SAVE_DATA);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->playerGold, RUN_GOLD + 369) << "saved before the run's files went";
    auto bests = SaveLoad<game::AllCourseBestScores>::Load(Folder::PERSISTENT_DATA_FOLDER, File::COURSE_SAVE_DATA);
    ASSERT_TRUE(bests);
    EXPECT_TRUE(bests->AllCourseInfo.at(0).CourseDifficultyScores[0].hasBeatenCourse);

    // Doubling pays the run's gold once, without the golf bonus, however often the advert answers.
    Report()->DoubleGoldEarned();
    Report()->DoubleGoldEarned();
    EXPECT_EQ(inventory->GetGold(), RUN_GOLD + 369 + (RUN_GOLD - START_GOLD));
    EXPECT_FALSE(Report()->DoubleGoldButton->interactable());

    // A second town visit finds nothing to apply.
    OpenTown();
    EXPECT_EQ(game::PlayerInventoryManager::Instance()->GetGold(), RUN_GOLD + 369 + (RUN_GOLD - START_GOLD));
    EXPECT_FALSE(Report()->hasTempData);
}

TEST_F(AfterActionReportFlow, ARunComingHomeOpensOnTheReportWithNoTitleOrSwing) {
    auto hub = [] { return engine::Object::FindObjectOfType<game::TownManagerScript>(true); };
    auto viewAt = [&] { return hub()->TownScrollObject->horizontalNormalizedPosition(); };
    OpenTown();
    // An ordinary start: the title covers the town, which swings under it.
    ASSERT_TRUE(hub()->titleScreenPanel->activeSelf());
    float before = viewAt();
    world().StepSeconds(1.5f);
    EXPECT_NE(viewAt(), before);

    WriteRun(true, true);
    OpenTown();
    ASSERT_TRUE(Report()->afterActionUI->gameObject()->activeInHierarchy());
    EXPECT_FALSE(hub()->titleScreenPanel->activeSelf()) << "nothing over the report";
    EXPECT_TRUE(hub()->QuickScrollPanel->activeSelf()) << "the town is usable at once";
    // The course page's difficulty mark is the map's icon, not a bare coloured square.
    game::AfterActionCourseScript* page = Report()->afterActionUI->GetCourseScript();
    ASSERT_TRUE(page->normalIcon->activeSelf());
    EXPECT_NE(page->normalIcon->GetComponent<engine::Image>()->sprite(), nullptr);
    EXPECT_NE(page->hcIcon->GetComponent<engine::Image>()->sprite(), nullptr);
    before = viewAt();
    world().StepSeconds(1.5f);
    EXPECT_EQ(viewAt(), before) << "no title, so no swing under the player's hand";
}

TEST_F(AfterActionReportFlow, ACutBetweenTheSaveAndTheDeletionAppliesTheRunOnce) {
    WriteRun(true, true);
    // Keep the run files' bytes: after the town has saved, putting them back is the disk as a
    // process killed before the deletion leaves it.
    std::map<File, std::string> kept;
    for (File f : {File::COURSE_SAVE_TEMP, File::BATTLE_SAVE_DATA}) {
        std::ifstream in(game::SaveLoadFiles::GetFilePath(Folder::TEMP_DATA_FOLDER, f, true), std::ios::binary);
        kept[f].assign(std::istreambuf_iterator<char>(in), {});
    }
    const int64_t itemsBefore = MaterialCount();
    OpenTown();
    const int64_t goldAfter = game::PlayerInventoryManager::Instance()->GetGold();
    ASSERT_EQ(MaterialCount(), itemsBefore + 3);
    for (const auto& [f, bytes] : kept) {
        std::ofstream out(game::SaveLoadFiles::GetFilePath(Folder::TEMP_DATA_FOLDER, f, true), std::ios::binary);
        out << bytes;
    }

    OpenTown();  // the restart
    EXPECT_EQ(game::PlayerInventoryManager::Instance()->GetGold(), goldAfter) << "no second golf bonus";
    EXPECT_EQ(MaterialCount(), itemsBefore + 3) << "the found items came home once";
    EXPECT_FALSE(Report()->afterActionUI->gameObject()->activeSelf());
    EXPECT_FALSE(RunFileExists(File::COURSE_SAVE_TEMP)) << "the left-over files are cleared";
    EXPECT_FALSE(RunFileExists(File::BATTLE_SAVE_DATA));
}

TEST_F(AfterActionReportFlow, PartialRunFilesAreAppliedAndCleared) {
    // Only the battle file: applied, no report.
    WriteRun(false, true);
    OpenTown();
    EXPECT_EQ(game::PlayerInventoryManager::Instance()->GetGold(), RUN_GOLD);
    EXPECT_FALSE(Report()->afterActionUI->gameObject()->activeSelf());
    EXPECT_FALSE(RunFileExists(File::BATTLE_SAVE_DATA));

    // Only the course file: scores and bonus applied, the report shows.
    WriteRun(true, false);
    OpenTown();
    EXPECT_EQ(game::PlayerInventoryManager::Instance()->GetGold(), RUN_GOLD + 369);
    EXPECT_TRUE(Report()->afterActionUI->gameObject()->activeSelf());
    EXPECT_FALSE(RunFileExists(File::COURSE_SAVE_TEMP));
}

TEST_F(AfterActionReportFlow, ARunStillActiveIsLeftToTheGolfScene) {
    WriteRun(true, true);
    ASSERT_TRUE(SaveLoad<game::GameManagerSaveLoad>::Save({true, "1.030r"}, Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA));
    OpenTown();
    EXPECT_EQ(game::PlayerInventoryManager::Instance()->GetGold(), START_GOLD);
    EXPECT_TRUE(RunFileExists(File::COURSE_SAVE_TEMP));
    EXPECT_TRUE(RunFileExists(File::BATTLE_SAVE_DATA));
}

TEST_F(AfterActionReportFlow, CourseMasteryRaisedByTheRunSurvivesARestart) {
    // A contracted caddie of the first course at level 23 in the party, and a run long enough to
    // lift it past 24: the course's contracted levels reach a mastery level.
    WriteRun(true, true);
    game::AllCaddieSaveLoad caddies;
    caddies.AllCaddieSaveLoadData.emplace_back(0, true, true, 4, 0, 0, 23);
    ASSERT_TRUE(SaveLoad<game::AllCaddieSaveLoad>::Save(caddies, Folder::PERSISTENT_DATA_FOLDER, File::CADDIE_SAVE_DATA));
    game::CaddiePartySaveLoad party;
    party.CaddieParty[1] = {4, 0, 23};
    ASSERT_TRUE(SaveLoad<game::CaddiePartySaveLoad>::Save(party, Folder::TEMP_DATA_FOLDER, File::PLAYER_PARTY));
    game::BattleMangerSaveLoad battle = BattleFile(Material());
    battle.FriendlyBattleData[1].battlesSurvived = 1000;
    ASSERT_TRUE(SaveLoad<game::BattleMangerSaveLoad>::Save(battle, Folder::TEMP_DATA_FOLDER, File::BATTLE_SAVE_DATA));

    OpenTown();
    const int level = game::CaddieManager::Instance()->FindCaddie(4, 0)->caddieLevel;
    const int mastery = game::CourseCompletionManager::Instance()->GetSpecificCourseUpgradeData(4);
    EXPECT_EQ(mastery, level / 24);

    OpenTown();  // the restart
    EXPECT_EQ(game::CourseCompletionManager::Instance()->GetSpecificCourseUpgradeData(4), mastery);
    const game::CaddieObject* caddie = game::CaddieManager::Instance()->FindCaddie(4, 0);
    EXPECT_TRUE(caddie->isPermPurchased) << "the town's caddie rows load into the catalogue's caddies";
    EXPECT_EQ(caddie->caddieLevel, level);
    auto stored = SaveLoad<game::CourseCompletionSaveLoadData>::Load(Folder::PERSISTENT_DATA_FOLDER, File::COURSE_CADDIE_PROGRESS);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->IndividualCourseCompletion.size(), 7u);
    EXPECT_EQ(stored->IndividualCourseCompletion[4], mastery);
}

TEST_F(AfterActionReportFlow, AnUnlockPrizeOpensTheTooltipWithItsDescription) {
    WriteRun(true, true);
    OpenTown();
    game::AfterActionReportUI* ui = Report()->afterActionUI.get();
    ui->SwapTabs(game::AfterActionReportUI::COURSE_TAB);
    game::AfterActionGolfMilestones* holeNine = ui->GetCourseScript()->BeatHoleNine.get();
    ASSERT_FALSE(holeNine->rewardList.empty());
    holeNine->rewardList[0]->OnPressed();
    // The report's tooltip is the one shown (the map has its own, hidden).
    game::ItemDescriptionPanelFiller* tooltip = nullptr;
    for (auto* t : engine::Object::FindObjectsOfType<game::ItemDescriptionPanelFiller>(true))
        if (t->gameObject()->activeSelf()) tooltip = t;
    ASSERT_NE(tooltip, nullptr) << "the token is found though no list holds it";
    EXPECT_EQ(tooltip->itemName->text(), holeNine->rewardList[0]->item.GetItem()->ItemName);
    EXPECT_TRUE(tooltip->DescriptionPanel->activeInHierarchy()) << "an unlock is described, not counted";
}

}  // namespace
