/*
 * Turns the results of a finished run into texts, colours, cards and item slots on a tabbed
 * screen. The screen's setters mostly pass their values on to the party, items and course pages,
 * and these store what their OnEnable steps use later: the XP bars fill and the milestone prizes
 * pop up when a page comes into view, not when it is filled. Order matters in two places: the
 * player's levels are stored before the party cards are filled, and the gold lines that follow the
 * first one read the inventory's current gold, so the payment has to be made before its line is
 * updated. Tab pages, their indicators and their button images are parallel lists that share one
 * index.
 */
#include "game/town/AfterActionReportUI.h"

#include "engine/ui/Layout.h"
#include "game/caddies/CaddieManager.h"
#include "game/caddies/CaddieObject.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/core/AllGameEvents.h"
#include "game/core/GameColors.h"
#include "game/core/HelperFunctions.h"
#include "game/courses/AfterActionGolfMilestones.h"
#include "game/courses/CoursePictures.h"
#include "game/items/Item.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/DisplayItemInfo.h"
#include "game/items/ui/MoreItemsPopUpScript.h"
#include "game/progression/LevelXPValues.h"
#include "game/progression/XPLoadingBarUI.h"

namespace game {

namespace {

// Labels are optional: an unset reference is skipped, so callers can pass a label straight from
// the layout without checking it.
void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->SetText(s);
}

std::string Gold(int64_t v) { return HelperFunctions::FormatNumber(v); }

constexpr const char* HSV_SHIFT = "_HsvShift";
constexpr float NO_HUE_SHIFT = 1.0f;

// The stored marker for a course without a best score must not reach the screen as a number.
std::string ScoreOrNone(int v) { return v == NO_BEST_SCORE ? "N/A" : std::to_string(v); }

// White is set explicitly when nothing improved, so filling the page again clears a highlight left
// by an earlier fill.
void Colour(const engine::Ref<engine::Text>& t, bool improved) {
    if (t) t->SetColor(improved ? GameColors::IMPROVED_COLOR : engine::Color::white());
}

}  // namespace

// --- party cards ---------------------------------------------------------------------------------

std::string AfterActionFriendlyXPCard::LevelText(int oldLevel, int newLevel) {
    // An unchanged level is written once: 4 and 4 give "Lvl. 4", while 4 and 6 give "Lvl. 4 ->
    // Lvl. 6".
    if (oldLevel == newLevel) return "Lvl. " + std::to_string(newLevel);
    return "Lvl. " + std::to_string(oldLevel) + " -> Lvl. " + std::to_string(newLevel);
}

void AfterActionFriendlyXPCard::InitEmpty() {
    if (EmptySlotObject) EmptySlotObject->SetActive(true);
    if (PermCaddieOrPlayerInfo) PermCaddieOrPlayerInfo->SetActive(false);
    if (ToggleButton) ToggleButton->SetActive(false);
}

// Puts the card back to its starting state for a filled slot: XP view on, reward view and toggle
// button off. Hiding the reward rows also frees them, because AddLevelRewardRow takes inactive
// rows for reuse, so this has to run before new rows are added.
void AfterActionFriendlyXPCard::ShowMember(FriendlyObject* member) {
    if (EmptySlotObject) EmptySlotObject->SetActive(false);
    if (PermCaddieOrPlayerInfo) PermCaddieOrPlayerInfo->SetActive(true);
    if (ToggleButton) ToggleButton->SetActive(false);
    if (PlayerData) PlayerData->SetActive(true);
    if (LevelUpData) LevelUpData->SetActive(false);
    for (auto& row : levelRewardRows)
        if (row) row->gameObject()->SetActive(false);
    if (member) SetText(CaddieName, member->EntityName);
    if (fsl && member) fsl->InitFriendlyBody(member, false, PlayerInventoryManager::Instance()->GetShowCosmetics(), false);
}

// Fills the card from the level and XP passed in, which is why it still works without a player
// object; the name then falls back to "Player". Only the fields are set here, and AnimateBar moves
// the bar later.
void AfterActionFriendlyXPCard::InitPlayerCard(FriendlyObject* player, int oldLevel, int newLevel, int64_t playerXP) {
    ShowMember(player);
    if (!player) SetText(CaddieName, "Player");
    if (XPBar) XPBar->gameObject()->SetActive(true);
    SetText(OldNewLevel, LevelText(oldLevel, newLevel));
    const auto& table = LevelXPValues::XPValues();
    // A level below 1 would make the index currentLevel - 1 negative further down.
    currentLevel = std::max(1, newLevel);
    XP = playerXP;
    // The table has no entry for a further level here, so reading it would run past the end. With
    // three entries, level 3 is already the maximum. The return leaves currentXP as it was, and
    // the bar is told about the maximum through the flag.
    if (currentLevel >= static_cast<int>(table.size())) {
        hasReachedMaxLevel = true;
        return;
    }
    hasReachedMaxLevel = false;
    // The player's table holds running totals, so the width of a level is the difference of two
    // neighbours. With totals 0, 100, 250, level 2 needs 250 - 100 = 150, and held XP of 150 or
    // more is shown as 149.
    currentXP = table[static_cast<size_t>(currentLevel)] - table[static_cast<size_t>(currentLevel - 1)];
    // The bar never shows a full level; the player's stored XP is left as the run earned it.
    if (XP >= currentXP) XP = currentXP - 1;
}

void AfterActionFriendlyXPCard::InitCaddieCard(CaddieObject& caddie, int oldLevel, int newLevel) {
    ShowMember(&caddie);
    // A caddie without a contract shows no level or XP. The bar's object is switched off, so
    // AnimateBar keeps waiting and never fills it from the fields this return leaves unset.
    if (!caddie.isPermPurchased) {
        SetText(OldNewLevel, "No Caddie Contract");
        if (XPBar) XPBar->gameObject()->SetActive(false);
        return;
    }
    if (XPBar) XPBar->gameObject()->SetActive(true);
    SetText(OldNewLevel, LevelText(oldLevel, newLevel));
    if (newLevel > oldLevel && caddie.Tree) {
        if (ToggleButton) ToggleButton->SetActive(true);
        // Each level gained gets its own row: a rise from 3 to 5 adds rows for 4 and 5. The tree
        // was checked just above because AddLevelRewardRow uses it without a check.
        for (int level = oldLevel + 1; level <= newLevel; ++level) AddLevelRewardRow(caddie, level, newLevel);
    }
    const auto& needs = LevelXPValues::CaddieXPValues();
    // Level and progress come from the caddie itself, not from the parameters, and the battles
    // survived serve as its XP.
    currentLevel = caddie.caddieLevel;
    XP = caddie.numberOfBattlesSurvived;
    hasReachedMaxLevel = currentLevel >= static_cast<int>(needs.size());
    if (!hasReachedMaxLevel) {
        const float multiplier = caddie.Tree ? caddie.Tree->XPMultiplier : 1.0f;
        // Unlike the player's table, this one is read directly as the need of the current level,
        // with no subtraction. The tree's multiplier scales it and the cast drops the fraction: a
        // need of 5 at 1.5 gives 7.5, stored as 7.
        currentXP = static_cast<int64_t>(multiplier * static_cast<float>(needs[static_cast<size_t>(currentLevel)]));
    }
}

// Shows the reward of one level, taking a hidden row first and making a new one only when none is
// free. The caddie must have a tree.
void AfterActionFriendlyXPCard::AddLevelRewardRow(CaddieObject& caddie, int level, int newLevel) {
    const LevelUpCaddieTreeData reward = caddie.Tree->NewCaddieLevelRewards(level);
    // Rows stay for the visit: a card filled again reuses the hidden ones.
    AfterActionLevelUpRewards* row = nullptr;
    for (auto& made : levelRewardRows)
        if (made && !made->gameObject()->activeSelf()) {
            row = made.get();
            break;
        }
    if (!row && levelRewardTemplate && LevelUpDataContent) {
        row = levelRewardTemplate(LevelUpDataContent->gameObject());
        if (row) levelRewardRows.emplace_back(row);
    }
    if (!row) return;
    row->gameObject()->SetActive(true);
    // A reused row keeps its old place among its siblings; moving it to the end keeps the rows in
    // the order of the levels.
    row->gameObject()->transform()->SetAsLastSibling();
    // The reward kind doubles as the index into the colour array, so a kind beyond the array
    // leaves the image's colour unchanged.
    const auto kind = static_cast<size_t>(reward.upgradeType);
    if (row->UpgradeImage && kind < CaddieLevelRewardSprites.size()) row->UpgradeImage->SetColor(CaddieLevelRewardSprites[kind]);
    SetText(row->UpgradeNameText, reward.upgradeName);
    SetText(row->UpgradeDescriptionText, reward.upgradeDescriptionText);
    SetText(row->UpgradeLevel, "Level " + std::to_string(level));
    // A bought caddie's better equipment looks become the player's too.
    if (reward.upgradeType == CaddieTreeDataType::EQUIPMENT && caddie.CourseUnlockLocation == CourseDropLocation::PURCHASED)
        caddie.UnlockEquipmentCosmeticsForPlayer(newLevel);
}

// Flips both views, relying on ShowMember having set them to opposite states. The bar is emptied
// while the XP view is still the visible one.
void AfterActionFriendlyXPCard::ToggleDisplayCards() {
    const bool xpShowing = PlayerData && PlayerData->activeSelf();
    if (xpShowing) ResetAnimator();
    if (PlayerData) PlayerData->SetActive(!PlayerData->activeSelf());
    if (LevelUpData) LevelUpData->SetActive(!LevelUpData->activeSelf());
}

void AfterActionFriendlyXPCard::OnEnable() { StartCoroutine(AnimateBar()); }

// Empties the bar, waits for it to be visible, then fills it. XP and level are read after the
// wait, so values set in the meantime are the ones shown.
engine::Routine AfterActionFriendlyXPCard::AnimateBar() {
    if (!XPBar) co_return;
    XPBar->StartXPMovementAnimation(currentLevel, 0, 0, hasReachedMaxLevel);
    // The bar fills from empty once it is on screen (the card may sit on a hidden tab).
    co_await engine::WaitUntil{[this] { return !XPBar || XPBar->gameObject()->activeInHierarchy(); }};
    // The wait also ends when the bar has gone, so the reference is checked again.
    if (XPBar) XPBar->StartXPMovementAnimation(currentLevel, XP, currentXP, hasReachedMaxLevel);
}

// Draws the bar empty but keeps the stored XP, so a later AnimateBar can fill it again.
void AfterActionFriendlyXPCard::ResetAnimator() {
    if (XPBar) XPBar->StartXPMovementAnimation(currentLevel, 0, 0, hasReachedMaxLevel);
}

// --- gold lines ----------------------------------------------------------------------------------

void AfterActionXPScript::SetGoldData(int64_t previousGold, int64_t newTotal, int64_t earned) {
    SetText(PreviousGold, Gold(previousGold));
    SetText(NewTotalGold, Gold(newTotal));
    SetText(EarnedGold, "+ " + Gold(earned));
}

// The total is read back from the inventory instead of being added up here, so the bonus must
// already be in the player's gold. The rehire and doubling lines work the same way.
void AfterActionXPScript::ApplyGolfGoldBonus(int64_t bonus) {
    SetText(NewTotalGold, Gold(PlayerInventoryManager::Instance()->GetGold()));
    SetText(BonusGold, "+ " + Gold(bonus));
}

void AfterActionXPScript::SetCaddieRehirePrice(int64_t price) {
    SetText(AutoRehireGold, "- " + Gold(price));
    SetText(NewTotalGold, Gold(PlayerInventoryManager::Instance()->GetGold()));
}

void AfterActionXPScript::ApplyGoldDoubler() {
    SetText(NewTotalGold, Gold(PlayerInventoryManager::Instance()->GetGold()));
    // The doubled amount repeats the text of the earned line, so SetGoldData must have filled that
    // line first.
    if (AdGold && EarnedGold) AdGold->SetText(EarnedGold->text());
}

// --- found items ---------------------------------------------------------------------------------

void AfterActionInventoryScript::SetAllNewItems(const std::vector<ItemDataSaveLoad>& rows) {
    // Slots are added below those already there and none are removed, so each call extends the
    // list and the shownItems count.
    if (!ScrollContent || !slotTemplate) return;
    ItemReferenceManager* refs = ItemReferenceManager::Instance();
    for (const ItemDataSaveLoad& row : rows) {
        engine::GameObject* slotObj = slotTemplate(ScrollContent->gameObject());
        const Item* item = refs->FindStoredItem(row.itemRarity, row.itemType, row.hiddenItemId);
        if (auto* slot = slotObj->GetComponent<DisplayItemInfo>()) slot->SetNewItemInfo(item, 0, row.itemCount, false, 0);
        ++shownItems;
    }
}

void AfterActionInventoryScript::OnEnable() {
    // Back to the top, with the rows laid out afresh.
    if (ScrollContent) {
        // Only the vertical position is reset; the horizontal one is kept.
        ScrollContent->SetAnchoredPosition({ScrollContent->anchoredPosition().x, 0.0f});
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(ScrollContent.get());
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(ScrollContent.get());
    }
}

// --- course page ---------------------------------------------------------------------------------

void AfterActionCourseScript::SetBetterCourseScores(const CourseTEMPData& run, const AfterActionDisplayCourseData& results,
                                                    int nextCourse, float hueShift) {
    // Courses are counted from 0 in the run data and from 1 on screen, so course 0 reads "Course
    // 1".
    SetText(CourseTitle, "Course " + std::to_string(run.activeCourse + 1) + " - " + results.courseName);
    // A run cut short may hold fewer holes than a full course, so the size is tested before the
    // last hole is read. A status flag of 0 marks an unplayed hole, and without a played last hole
    // the run's total shows as "N/A".
    const bool lastHolePlayed = run.courseTempHoleData.size() >= HOLES_PER_COURSE &&
                                run.courseTempHoleData[HOLES_PER_COURSE - 1].currentParStatusFlag != 0;
    SetText(HoleTotalPrev, lastHolePlayed ? std::to_string(results.prevScore) : "N/A");
    SetText(HoleTotalAll, ScoreOrNone(results.bestOverallPar));
    Colour(HoleTotalAll, results.improvedOverallScore);
    SetText(HoleTotalSingle, ScoreOrNone(results.bestSuccessiveScore));
    Colour(HoleTotalSingle, results.improvedSuccessiveScore);
    if (hcIcon) hcIcon->SetActive(run.isHardcore);
    if (normalIcon) normalIcon->SetActive(!run.isHardcore);
    // The label and score lists are checked separately for each hole, so a layout with fewer
    // labels fills just what it has. An improved hole is highlighted in both the run and the best
    // column.
    for (size_t h = 0; h < HOLES_PER_COURSE; ++h) {
        const bool better = h < results.BetterScore.size() && results.BetterScore[h];
        if (h < HolePars.size() && h < results.CoursePars.size()) SetText(HolePars[h], std::to_string(results.CoursePars[h]));
        if (h < RunScores.size()) {
            const bool played = h < run.courseTempHoleData.size() && run.courseTempHoleData[h].currentParStatusFlag != 0;
            SetText(RunScores[h], played ? std::to_string(run.courseTempHoleData[h].currentScore) : "-");
            Colour(RunScores[h], better);
        }
        if (h < BestScores.size()) {
            const HoleData& best = results.BestScores[h];
            SetText(BestScores[h], best.parStatusFlag != 0 ? std::to_string(best.bestScore) : "-");
            Colour(BestScores[h], better);
        }
    }
    if (CourseSplash) {
        CourseSplash->SetSprite(course_pictures::Picture(results.courseSplash));
        // The material is copied on the first fill and reused afterwards, so the tint does not
        // spread to other images sharing the original material.
        if (!splashArtMaterial) {
            splashArtMaterial = CourseSplash->material ? CourseSplash->material->Copy() : std::make_shared<engine::UIMaterial>();
            CourseSplash->material = splashArtMaterial;
        }
        // Written on every fill, so a normal run shown after a hardcore one loses the tint.
        splashArtMaterial->SetFloat(HSV_SHIFT, run.isHardcore ? hueShift : NO_HUE_SHIFT);
    }
    // A nextCourse of -1 stands for no next course. The same three lists feed the milestone rows
    // here and the prize preview below.
    const CourseMilestoneLists lists =
        BuildCourseMilestoneLists(run.activeCourse, run.isHardcore, nextCourse != -1, results.possiblRewards);
    if (BeatHoleNine) BeatHoleNine->InitMilestone(lists.holeNine, results.beatenHole9, results.alreadyUnlokedBack9);
    if (BeatCourse) BeatCourse->InitMilestone(lists.course, results.beatCourse, results.alreadyBeatCourse);
    if (BeatUnderPar) BeatUnderPar->InitMilestone(lists.underPar, results.underParedEveryHole, results.alreadyUnderparredHoles);
    // Rebuilt from nothing so a second fill does not list prizes twice. Only milestones this run
    // reached add their list; with hole nine and the course reached but not every hole under par,
    // the first two lists are joined in that order.
    previewItemRewards.clear();
    if (results.beatenHole9) previewItemRewards.insert(previewItemRewards.end(), lists.holeNine.begin(), lists.holeNine.end());
    if (results.beatCourse) previewItemRewards.insert(previewItemRewards.end(), lists.course.begin(), lists.course.end());
    if (results.underParedEveryHole) previewItemRewards.insert(previewItemRewards.end(), lists.underPar.begin(), lists.underPar.end());
    shouldDisplayItems = results.beatCourse || results.beatenHole9 || results.underParedEveryHole;
}

// Opening the page before it is filled returns early without using up the single showing, since
// shouldDisplayItems is still false then.
void AfterActionCourseScript::OnEnable() {
    // The prizes of milestones reached just now are shown once, the first time the page opens.
    if (shownItems_ || !shouldDisplayItems) return;
    shownItems_ = true;
    MoreItemsPopUpScript* popUp = MoreItemsPopUpScript::Instance();
    for (const ItemDataHolder& stack : previewItemRewards) popUp->AddItemToList(stack);
    popUp->DisplayUI();
}

// --- the screen ----------------------------------------------------------------------------------

void AfterActionReportUI::Awake() {
    for (size_t i = 0; i < TabObjects.size(); ++i) {
        const bool current = static_cast<int>(i) == currentTabIndex;
        if (TabObjects[i]) TabObjects[i]->SetActive(current);
        if (i < ImageObjects.size() && ImageObjects[i])
            ImageObjects[i]->SetColor(current ? GameColors::SELECTED_TAB_GRAY : GameColors::UNSELECTED_TAB_GRAY);
    }
}

void AfterActionReportUI::OnEnable() {
    // The matching call in OnDisable must name the same event and handler, or the screen would
    // stay registered while hidden.
    EventManager::Listen(true, this, {{AllGameEvents::SHOW_ITEM_DESCRIPTION, &AfterActionReportUI::ShowItemDescriptionUI}});
    ToggleToggleButton(true);
}

void AfterActionReportUI::OnDisable() {
    EventManager::Listen(false, this, {{AllGameEvents::SHOW_ITEM_DESCRIPTION, &AfterActionReportUI::ShowItemDescriptionUI}});
}

void AfterActionReportUI::ShowItemDescriptionUI(const EventPayload& payload) {
    if (itemDescriptionPopUp) itemDescriptionPopUp(payload.value_or(""));
}

// Keeps both levels on the party page because SetFriendlyTeamData reads them when it meets the
// player in the team; called the other way round, that card would show the older values. The first
// card is filled at once as the player's.
void AfterActionReportUI::SetPlayerLevelChange(int oldLevel, int newLevel) {
    if (!XPObject) return;
    XPObject->oldPlayerLevel = oldLevel;
    XPObject->newPlayerLevel = newLevel;
    if (!XPObject->CaddieCards.empty() && XPObject->CaddieCards[0])
        XPObject->CaddieCards[0]->InitPlayerCard(CaddieManager::Instance()->PlayerSOReference, oldLevel, newLevel,
                                                 PlayerInventoryManager::Instance()->GetPlayerXP());
}

// Card, member and level lists share one index. A team of two on four cards fills cards 0 and 1
// and marks 2 and 3 as empty, and a caddie with no level entry is shown with level 0.
void AfterActionReportUI::SetFriendlyTeamData(const std::vector<FriendlyObject*>& oldTeam, const std::vector<int>& newLevels,
                                             const std::vector<int>& oldLevels) {
    if (!XPObject) return;
    for (size_t i = 0; i < XPObject->CaddieCards.size(); ++i) {
        AfterActionFriendlyXPCard* card = XPObject->CaddieCards[i].get();
        if (!card) continue;
        FriendlyObject* member = i < oldTeam.size() ? oldTeam[i] : nullptr;
        if (!member) {
            card->InitEmpty();
        } else if (member->IsPlayer()) {
            card->InitPlayerCard(member, XPObject->oldPlayerLevel, XPObject->newPlayerLevel,
                                 PlayerInventoryManager::Instance()->GetPlayerXP());
        } else if (auto* caddie = dynamic_cast<CaddieObject*>(member)) {
            card->InitCaddieCard(*caddie, i < oldLevels.size() ? oldLevels[i] : 0, i < newLevels.size() ? newLevels[i] : 0);
        }
    }
}

void AfterActionReportUI::SetPlayerGoldChange(int64_t previousGold, int64_t newTotal, int64_t earned) {
    if (XPObject) XPObject->SetGoldData(previousGold, newTotal, earned);
}

void AfterActionReportUI::NewItemsGained(const std::vector<ItemDataSaveLoad>& rows) {
    if (ITEMS_TAB < static_cast<int>(TabIndicators.size()) && TabIndicators[ITEMS_TAB]) TabIndicators[ITEMS_TAB]->SetActive(!rows.empty());
    if (InventoryObject) InventoryObject->SetAllNewItems(rows);
}

void AfterActionReportUI::SetNewBestScores(const CourseTEMPData& run, const AfterActionDisplayCourseData& results, int nextCourse,
                                           float hueShift) {
    // Any improvement or milestone lights the course tab's indicator, while the prize pop-up
    // depends on the three milestones alone.
    const bool news = results.beatCourse || results.beatenHole9 || results.improvedOverallScore ||
                      results.improvedSuccessiveScore || results.underParedEveryHole;
    if (COURSE_TAB < static_cast<int>(TabIndicators.size()) && TabIndicators[COURSE_TAB]) TabIndicators[COURSE_TAB]->SetActive(news);
    if (CourseObject) CourseObject->SetBetterCourseScores(run, results, nextCourse, hueShift);
}

void AfterActionReportUI::ResetAllPlayerAnimators() {
    if (!XPObject) return;
    for (auto& card : XPObject->CaddieCards)
        if (card) card->ResetAnimator();
}

// Asking for the current tab or one out of range changes nothing. The old page is hidden and its
// button greyed before the index moves, since both are found through currentTabIndex.
void AfterActionReportUI::SwapTabs(int tab) {
    if (tab == currentTabIndex || tab < 0 || tab >= static_cast<int>(TabObjects.size())) return;
    if (currentTabIndex == PARTY_TAB) ResetAllPlayerAnimators();
    if (TabObjects[static_cast<size_t>(currentTabIndex)]) TabObjects[static_cast<size_t>(currentTabIndex)]->SetActive(false);
    if (static_cast<size_t>(currentTabIndex) < ImageObjects.size() && ImageObjects[static_cast<size_t>(currentTabIndex)])
        ImageObjects[static_cast<size_t>(currentTabIndex)]->SetColor(GameColors::UNSELECTED_TAB_GRAY);
    currentTabIndex = tab;
    // Opening a tab counts as having seen its news, so its indicator goes out.
    if (static_cast<size_t>(tab) < TabIndicators.size() && TabIndicators[static_cast<size_t>(tab)])
        TabIndicators[static_cast<size_t>(tab)]->SetActive(false);
    TabObjects[static_cast<size_t>(tab)]->SetActive(true);
    if (static_cast<size_t>(tab) < ImageObjects.size() && ImageObjects[static_cast<size_t>(tab)])
        ImageObjects[static_cast<size_t>(tab)]->SetColor(GameColors::SELECTED_TAB_GRAY);
}

void AfterActionReportUI::ToggleToggleButton(bool show) {
    if (ToggleAfterAction) ToggleAfterAction->SetActive(show);
}

void AfterActionReportUI::ToggleUIOn() { gameObject()->SetActive(true); }

}  // namespace game
