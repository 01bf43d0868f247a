/*
 * Moves a finished course run from its temporary files into the town's lasting records and feeds
 * the report screen. The two load methods collect the course and battle rows in either order, and
 * ApplyRun applies them once both have been seen. FinishLoadStep then rehires the team, hands out
 * the prizes, saves, and after that deletes the run's files. A stamp of those files, kept in the
 * course selection data, lets a later visit recognise a run it has already applied. The remaining
 * methods serve the report's gold doubling and its exit.
 */
#include "game/town/AfterActionReportScript.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "game/caddies/CaddieManager.h"
#include "game/caddies/CaddieObject.h"
#include "game/caddies/CourseCompletionManager.h"
#include "game/core/AllGameConstants.h"
#include "game/courses/CourseMilestoneLists.h"
#include "game/courses/CourseSelectionScript.h"
#include "game/items/Item.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/progression/AchievementManager.h"
#include "game/progression/AdManager.h"
#include "game/progression/LevelXPValues.h"
#include "game/progression/PlayerProgressData.h"
#include "game/progression/PlayerStatManager.h"
#include "game/settings/SettingsManager.h"
#include "game/town/AfterActionReportUI.h"
#include "game/town/CaddieShackScript.h"
#include "game/town/TownManagerScript.h"
#include "game/town/TownUpgradeData.h"
#include "game/town/TownUpgradeManager.h"

namespace game {

namespace {

using File = SaveLoadFileNames;
using Folder = SaveLoadFolderNames;

/// FNV-1a over a file's raw bytes; a missing file counts as the text "none".
void Mix(uint64_t& h, const std::optional<ByteBuffer>& bytes) {
    auto add = [&h](unsigned char c) {
        h ^= c;
        h *= 1099511628211ull;
    };
    if (!bytes) {
        for (char c : std::string("none")) add(static_cast<unsigned char>(c));
    } else {
        for (auto b : *bytes) add(static_cast<unsigned char>(b));
    }
    // Closes each file's bytes with a marker, so "ab" then "c" gives a different stamp from "a"
    // then "bc".
    add(0xff);
}

}  // namespace

void AfterActionReportScript::Awake() {
    // Created after the save manager has loaded every row: the load step is over.
    FinishLoadStep();
}

void AfterActionReportScript::Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    // While a session is active neither row is taken here, so hasTempData stays false and
    // FinishLoadStep leaves the run's files alone.
    if (townManagerData && townManagerData->hasActiveSession) return;
    if (file == File::COURSE_SAVE_TEMP) {
        course_ = SaveLoad<CourseTEMPData>::Load(folder, file);
        // Marked as seen even when the file held no record, because ApplyRun waits for both rows
        // and must still run when one of them is empty.
        seenCourseRow_ = true;
    } else if (file == File::BATTLE_SAVE_DATA) {
        battle_ = SaveLoad<BattleMangerSaveLoad>::Load(folder, file);
        seenBattleRow_ = true;
    } else {
        return;
    }
    // Both rows are in: the battle step needs the course file's difficulty and the gold bonus
    // lands on the battle step's gold, whichever row came first.
    if (seenCourseRow_ && seenBattleRow_) ApplyRun();
}

// Gathers the same two rows from text instead of files, without asking about an active session.
void AfterActionReportScript::LoadInTutorialData(SaveLoadFileNames file, const std::string& data) {
    if (file == File::COURSE_SAVE_TEMP) {
        course_ = SaveLoad<CourseTEMPData>::LoadTutorialData(data);
        seenCourseRow_ = true;
    } else if (file == File::BATTLE_SAVE_DATA) {
        battle_ = SaveLoad<BattleMangerSaveLoad>::LoadTutorialData(data);
        seenBattleRow_ = true;
    } else {
        return;
    }
    if (seenCourseRow_ && seenBattleRow_) ApplyRun();
}

// Depends on the content of the two files alone, so an untouched run gives the same stamp on the
// next visit. The course file must stay first, since the order changes the result.
std::string AfterActionReportScript::RunStamp() const {
    uint64_t h = 1469598103934665603ull;
    Mix(h, SaveLoadFiles::ReadRecordFile(SaveLoadFiles::GetFilePath(Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP, true)));
    Mix(h, SaveLoadFiles::ReadRecordFile(SaveLoadFiles::GetFilePath(Folder::TEMP_DATA_FOLDER, File::BATTLE_SAVE_DATA, true)));
    // Sixteen hex digits and the closing zero.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

void AfterActionReportScript::ApplyRun() {
    if (!course_ && !battle_) return;
    // Set before the stamp check, so that a run already applied still has its leftover files
    // deleted by FinishLoadStep.
    hasTempData = true;
    stamp_ = RunStamp();
    if (courseSelectionData && !stamp_.empty() && courseSelectionData->appliedRunStamp == stamp_) {
        // The records already hold this run: an earlier visit was cut before it cleared the files.
        alreadyApplied_ = true;
        return;
    }
    // Needed before the battle step, because AdvanceCaddies scales the survived battles by it.
    if (course_) wasHardcoreCourse = course_->isHardcore;
    LoadBattleData(battle_);
    LoadCourseData(course_);
    // Set before FinishLoadStep saves, so the stamp is in place along with the results it stands
    // for.
    if (courseSelectionData) courseSelectionData->appliedRunStamp = stamp_;
}

void AfterActionReportScript::LoadBattleData(const std::optional<BattleMangerSaveLoad>& record) {
    if (!record) return;
    hasTempData = true;
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    // Read before SetGold below replaces it. With 1200 gold before and 1500 in the record,
    // goldEarned becomes 300; it turns negative if the run ended with less than it began.
    const int64_t previousGold = inventory->GetGold();
    if (afterActionUI) afterActionUI->SetPlayerLevelChange(inventory->GetPlayerLevel(), record->currentPlayerLevel);
    goldEarned = record->totalPlayerGold - previousGold;
    if (afterActionUI) afterActionUI->SetPlayerGoldChange(previousGold, record->totalPlayerGold, goldEarned);
    inventory->SetPlayerLevel(record->currentPlayerLevel);
    inventory->SetPlayerXP(record->totalPlayerXP);
    // This writes a total and does not add, so the golf bonus has to come later, in
    // LoadCourseData, or it would be overwritten.
    inventory->SetGold(record->totalPlayerGold);
    PlayerStatManager* stats = PlayerStatManager::Instance();
    stats->SetAttackStat(record->playerAttackStats);
    stats->SetHealthStat(record->playerHealthStats);
    stats->SetManaStat(record->playerManaStats);
    AdvanceCaddies(*record);
    if (afterActionUI) afterActionUI->NewItemsGained(record->PlaySessionInventory);
    inventory->LoadInNewPlayerItems(record->PlaySessionInventory);
}

// Adds up the levels of the permanently purchased caddies on this caddie's course and returns the
// number of full steps reached. The division drops the remainder.
int AfterActionReportScript::CalculateNewCaddieRewards(const CaddieObject& caddie) {
    const auto& lists = CaddieManager::Instance()->CaddieList;
    const auto loc = static_cast<size_t>(caddie.CourseUnlockLocation);
    // A negative location becomes a huge value in the cast, so this one test covers both ends of
    // the range.
    if (loc >= lists.size()) return 0;
    int levels = 0;
    for (const CaddieObject* c : lists[loc].ListOfCaddiesOnThisCourse)
        if (c && c->isPermPurchased) levels += c->caddieLevel;
    return levels / MASTERY_LEVELS_PER_STEP;
}

// Turns survived battles into caddie levels and then empties the caddies' party slots. The old
// party is copied first, because FinishLoadStep needs it to hire the same team back.
void AfterActionReportScript::AdvanceCaddies(const BattleMangerSaveLoad& record) {
    oldTeam.clear();
    if (!caddieShackData) return;
    oldTeam.assign(caddieShackData->FriendlyParty.begin(), caddieShackData->FriendlyParty.end());
    // Both lists run parallel to the party slots; empty slots and the player keep 0 in them.
    std::vector<int> oldLevels(oldTeam.size(), 0), newLevels(oldTeam.size(), 0);
    const auto& needs = LevelXPValues::CaddieXPValues();
    const int maxLevel = static_cast<int>(needs.size());
    PlayerProgressData* progress = PlayerProgressData::Instance();
    for (size_t i = 0; i < oldTeam.size(); ++i) {
        auto* caddie = dynamic_cast<CaddieObject*>(oldTeam[i]);
        // An empty slot fails the cast as well, and the player is skipped here and so stays in the
        // party.
        if (!caddie || caddie->IsPlayer()) continue;
        oldLevels[i] = caddie->caddieLevel;
        // A battle file with fewer party rows than slots counts the missing ones as no battles.
        const int battles = i < record.FriendlyBattleData.size() ? record.FriendlyBattleData[i].battlesSurvived : 0;
        const float scale = wasHardcoreCourse ? HARDCORE_BATTLE_SCALE : 1.0f;
        // The scaled count is cut to a whole number and added to what was left over from earlier
        // runs.
        caddie->numberOfBattlesSurvived += static_cast<int>(scale * static_cast<float>(battles));
        const float multiplier = caddie->Tree ? caddie->Tree->XPMultiplier : 1.0f;
        // The table entry at a level is the cost of leaving that level, raised or lowered by the
        // tree's multiplier and cut to a whole number.
        auto need = [&](int level) { return static_cast<int64_t>(multiplier * static_cast<float>(needs[static_cast<size_t>(level)])); };
        // Levels are bought one after another and the rest is kept. With 25 battles and costs of
        // 10 and then 12, two levels are gained and 3 battles remain. The level test must come
        // before need(), which would otherwise read past the table at the top level.
        if (caddie->caddieLevel < maxLevel)
            while (caddie->caddieLevel < maxLevel && caddie->numberOfBattlesSurvived >= need(caddie->caddieLevel)) {
                caddie->numberOfBattlesSurvived -= need(caddie->caddieLevel);
                ++caddie->caddieLevel;
                progress->UpdateIndividualValue(PlayerProgressDataTypes::CADDIE_LEVELS_EARNED, 1, false);
                // Counted once per caddie, as the loop ends on reaching the top level.
                if (caddie->caddieLevel == maxLevel) progress->UpdateIndividualValue(PlayerProgressDataTypes::MAX_CADDIE_LEVELS, 1, false);
            }
        newLevels[i] = caddie->caddieLevel;
        // Comes after the level loop so that the course's sum includes the levels just gained.
        if (caddie->CourseUnlockLocation != CourseDropLocation::PURCHASED)
            CourseCompletionManager::Instance()->IncreaseCourseCounter(static_cast<int>(caddie->CourseUnlockLocation),
                                                                      CalculateNewCaddieRewards(*caddie));
        caddie->LoadCaddieTreeData();
        caddie->isOnTeam = false;
        // The slot is freed, while oldTeam still holds the pointer for the report and the rehire.
        caddieShackData->FriendlyParty[i] = nullptr;
    }
    if (afterActionUI) afterActionUI->SetFriendlyTeamData(oldTeam, newLevels, oldLevels);
    caddieShackData->shouldSpawnNewCaddies = true;
    caddieShackData->CaddiesToSpawn.clear();
}

int64_t AfterActionReportScript::GolfGoldBonus(int course, int holeInOnes, int underPars, float goldBonus) {
    const std::vector<int>& averages = AllGameConstants::AVERAGE_GOLD_EARNED_PER_COURSE();
    // A course outside the table pays nothing.
    if (course < 0 || static_cast<size_t>(course) >= averages.size()) return 0;
    const float avg = static_cast<float>(averages[static_cast<size_t>(course)]);
    const float base = (avg * HOLE_IN_ONE_BONUS_GOLD) * static_cast<float>(holeInOnes) +
                       (avg * UNDER_PAR_BONUS_GOLD) * static_cast<float>(underPars);
    // The fraction is dropped twice, here and again on the town's share. A base of 150.8 becomes
    // 150, a town bonus of 0.25 adds 37 of 37.5, and the result is 187.
    const auto whole = static_cast<int64_t>(base);
    return whole + static_cast<int64_t>(goldBonus * static_cast<float>(whole));
}

void AfterActionReportScript::LoadCourseData(const std::optional<CourseTEMPData>& record) {
    if (!record) return;
    if (!record->hasTakenShot && record->sessionType != TypeOfPlay::JUST_BATTLE)
        AchievementManager::Instance()->IncreaseAchievementData(PlayerAchievementTypes::I_THINK_LEFT_THE_OVEN_ON_AT_HOME, 0);
    hasTempData = true;
    wasHardcoreCourse = record->isHardcore;
    // Without the course selection data there is no score to compare, so milestones, golf bonus
    // and report are all skipped.
    if (!courseSelectionData) return;
    AfterActionDisplayCourseData results =
        courseSelectionData->SetNewCourseScore(record->activeCourse, record->isHardcore, *record);
    // Course 2 is the last index with no successor: after course 1 this gives 2, after course 2 it
    // gives -1.
    const int nextCourse = record->activeCourse + 1 <= 2 ? record->activeCourse + 1 : -1;
    CreditMilestones(results, record->activeCourse);
    if (afterActionUI)
        afterActionUI->SetNewBestScores(*record, results, nextCourse, courseSelectionData->GetHCHSVValue(record->activeCourse));
    if (caddieShackData) caddieShackData->currentCourseIndex = courseSelectionData->currentMaxCourseUnlocked;

    const float townBonus = TownUpgradeBonusManager::Instance()->GetTownUpgradeBonus(TownUpgradeTypes::GOLD_BONUS);
    golfGoldBonus = GolfGoldBonus(record->activeCourse, results.holeInOnesCount, results.underParCount, townBonus);
    // Added on top of the battle step's total and left out of goldEarned, so doubling the run's
    // gold does not double this bonus.
    PlayerInventoryManager::Instance()->IncreaseGold(golfGoldBonus);
    if (afterActionUI) {
        afterActionUI->ApplyGolfGoldBonus(golfGoldBonus);
        afterActionUI->gameObject()->SetActive(true);
    }
    // Moved last, since the milestones, the report and the bonus above still read from it.
    courseResults = std::move(results);
}

// Pays for a milestone the first time it is reached; both can pay in the same run. Gems go
// straight to the hard currency, while other stacks wait in itemsEarned until FinishLoadStep adds
// them to the inventory.
void AfterActionReportScript::CreditMilestones(const AfterActionDisplayCourseData& results, int course) {
    auto credit = [this](const PurchaseCost& prizes) {
        for (ItemDataHolder& stack : RewardStacks(prizes)) {
            if (stack.GetItem() && stack.GetItem()->ItemName == "Gem")
                PlayerInventoryManager::Instance()->IncreaseHardCurrency(stack.GetCount());
            else
                itemsEarned.push_back(std::move(stack));
        }
    };
    if (results.beatCourse && !results.alreadyBeatCourse) credit(results.possiblRewards.BeatenCourse);
    if (results.underParedEveryHole && !results.alreadyUnderparredHoles) credit(results.possiblRewards.UnderParredCourseSuccessively);
    (void)course;
}

void AfterActionReportScript::FinishLoadStep() {
    // The step runs once, so a second call cannot rehire the team or delete files again.
    if (loadFinished_) return;
    loadFinished_ = true;
    if (!hasTempData) return;
    // Last run's caddies are hired back and the prizes go in before the save, so a cut after it
    // cannot lose either.
    if (!alreadyApplied_ && caddieShackData && SettingsManager::Instance()->AutoRehireTeam())
        rehirePrice = caddieShackData->PurchaseOldTeam(oldTeam);
    if (afterActionUI && !alreadyApplied_) afterActionUI->SetCaddieSurviveChange(rehirePrice);
    for (const ItemDataHolder& stack : itemsEarned) PlayerInventoryManager::Instance()->AddNewItem(stack);
    itemsEarned.clear();
    if (!alreadyApplied_ && caddieShackData) caddieShackData->ResetBedCharges();
    // The run files go only once the records holding the run are on disk; a save that fails keeps
    // them, and the fingerprint keeps a later visit from applying the run twice.
    bool saved = true;
    // A run applied on an earlier visit needs no new save, so saved stays true and the leftover
    // files are deleted below.
    if (!alreadyApplied_ && saveManager) saved = saveManager->SaveAllGameData();
    if (!saved) {
        engine::Debug::LogError("Error: the town's records could not be saved; the finished run's files are kept");
        return;
    }
    // Clears the whole temporary folder, not just the two files read here.
    SaveLoad<CourseTEMPData>::DeleteAllSaveDataInFolder(Folder::TEMP_DATA_FOLDER);
}

void AfterActionReportScript::Start() {}

void AfterActionReportScript::AttemptToDoubleGold() {
    // The flag is set when the reward is paid, not here, so an advert that never calls back leaves
    // the offer open.
    if (hasDoubledGold) return;
    AdManager::Instance()->ShowRewardedVideo([this] { DoubleGoldEarned(); });
}

void AfterActionReportScript::DoubleGoldEarned() {
    // One report pays the run's gold once more, however often the advert calls back.
    if (hasDoubledGold) return;
    hasDoubledGold = true;
    if (DoubleGoldButton) DoubleGoldButton->SetInteractable(false);
    // Pays goldEarned a second time: a run that brought 300 gold gives another 300.
    PlayerInventoryManager::Instance()->IncreaseGold(goldEarned);
    if (afterActionUI) afterActionUI->ApplyGoldDoubler();
    // Paid gold is saved at once, like every other result of the run.
    if (saveManager) saveManager->SaveFileNow(SaveLoadFileNames::PLAYER_SAVE_DATA);
}

void AfterActionReportScript::ExitUI() {
    if (afterActionUI) afterActionUI->ResetAllPlayerAnimators();
    if (!hasShownRate) {
        // Set before the milestone test, so a report without a new milestone also uses up its one
        // chance to ask for a rating.
        hasShownRate = true;
        if (afterActionUI && afterActionUI->HasNewMilestone() && townManagerData) townManagerData->DisplayRateAppToPlayer();
    }
    if (afterActionUI) afterActionUI->gameObject()->SetActive(false);
}

}  // namespace game
