/*
 * Runs the tree screen's tabs and the mastery page that covers all courses together. The manager
 * builds its tabs on the first enable and afterwards refreshes their percentages. Each opening
 * starts on the NONE tab, which stands for all courses. Every tab change goes through
 * NavigationButtonCallback, which recolours the tabs and shows either the mastery page or a single
 * course's page. The mastery page likewise builds its icons once and shows one bonus at a time.
 */
#include "game/town/CaddieTreeUIManager.h"

#include <algorithm>

#include "game/caddies/CourseCompletionManager.h"
#include "game/core/AllGameConstants.h"
#include "game/core/GameColors.h"
#include "game/courses/CourseSelectionScript.h"
#include "game/town/CaddieTreeSpecificCourseOverview.h"
#include "game/town/CaddieTreeWidgets.h"

namespace game {

void CaddieTreeCourseMastery::OnEnable() {
    if (!UIInited) {
        UIInited = true;
        const int total = CourseCompletionManager::Instance()->GetGlobalCourseUpgradeCount();
        for (int i = 1; i <= CourseCompletionManager::GetTotalNumberOfGlobalUpgrades(); ++i) {
            CaddieTreeBonusCircularIcon* icon = BonusPrefab ? BonusPrefab(BonusSpawnPosition.get(), i) : nullptr;
            if (!icon) continue;
            // Bonus i needs i upgrades in the global count: with a count of 3, bonuses 1 to 3 are
            // unlocked. Sprites are indexed by the same number from 1, and a missing one falls
            // back to the lock picture.
            const bool unlocked = i <= total;
            const auto at = static_cast<size_t>(i);
            const engine::SpriteRef picture = unlocked && at < GlobalCourseUpgradeSprites.size() ? GlobalCourseUpgradeSprites[at] : LockImage;
            icon->Init({0, 0, 0, 0}, unlocked ? UnlockedCircularIconBase : LockedCircularIconbase, picture, CircleUISize::LARGE, "");
            icon->SetNewImageTextData(unlocked ? UnlockedCircularIconBase : LockedCircularIconbase, picture, "", !unlocked);
            // Bonuses are numbered from 1 but shown by index from 0, so bonus 3 asks for index 2.
            // The lambda holds this object, which must outlive the icon's callback.
            icon->SetCallback([this](int b) { StoppedScrolling(b - 1); }, i);
            bonuses.emplace_back(icon);
        }
    }
    // Draws directly, because StoppedScrolling would return early when the index is already 0.
    currentIndex = 0;
    ShowBonus(0);
}

void CaddieTreeCourseMastery::StoppedScrolling(int lookedAt) {
    // Keeps a scroll past either end on a real bonus: with ten bonuses, 12 becomes 9 and -1
    // becomes 0.
    const int index = std::clamp(lookedAt, 0, CourseCompletionManager::GetTotalNumberOfGlobalUpgrades() - 1);
    if (index == currentIndex) return;
    currentIndex = index;
    ShowBonus(index);
}

void CaddieTreeCourseMastery::ShowBonus(int index) {
    const float total = static_cast<float>(CourseCompletionManager::Instance()->GetGlobalCourseUpgradeCount());
    // A count of 3 fills the bar for index 4 to 3/5, or 0.6, and index 2 to exactly 1. The full
    // bar is also what turns the description white.
    const float progress = std::clamp(total / static_cast<float>(index + 1), 0.0f, 1.0f);
    const std::string n = std::to_string(index + 1);
    if (auto* t = CourseBonusText.get()) t->SetText("Course Bonus " + n);
    if (auto* t = CourseHelperText.get()) t->SetText("100% " + n + (index == 0 ? " course " : " courses ") + "to unlock");
    if (auto* t = CourseBonusDescription.get()) {
        const auto& descriptions = AllGameConstants::GLOBAL_COURSE_BONUS_DESCRIPTIONS();
        const auto at = static_cast<size_t>(index + 1);
        t->SetText(at < descriptions.size() ? descriptions[at] : "");
        t->SetColor(progress >= 1.0f ? engine::Color::white() : DIMMED);
    }
    if (auto* bar = CourseProgressBar.get()) bar->Init(progress);
    // Sets every icon, not just the old and new one, so no earlier highlight can remain.
    for (size_t i = 0; i < bonuses.size(); ++i)
        if (bonuses[i]) bonuses[i]->ToggleSelection(static_cast<int>(i) == index);
}

// NONE is no course of its own and takes the global percentage; other locations are looked up by
// their number.
float CaddieTreeUIManager::Progress(CourseDropLocation location) const {
    const CourseCompletionManager* mastery = CourseCompletionManager::Instance();
    if (location == CourseDropLocation::NONE) return mastery->GetGlobalPercentCompletion();
    return mastery->GetSpecificCoursePercentageCompletion(static_cast<int>(location));
}

void CaddieTreeUIManager::OnEnable() {
    auto callback = [this](CourseDropLocation l) { NavigationButtonCallback(l); };
    if (!UIInited) {
        UIInited = true;
        if (auto* all = AllCourseNavigationButton.get()) {
            all->Init(CourseDropLocation::NONE, callback, true, Progress(CourseDropLocation::NONE));
            NavButtons[CourseDropLocation::NONE] = all;
        }
        if (auto* bought = PurchasedCaddieButton.get()) {
            bought->Init(CourseDropLocation::PURCHASED, callback, true, Progress(CourseDropLocation::PURCHASED));
            NavButtons[CourseDropLocation::PURCHASED] = bought;
        }
        const int maxCourse = CourseSelection ? CourseSelection->currentMaxCourseUnlocked : 0;
        // The flag passed to Init is true up to the highest unlocked course: with maxCourse 2, for
        // the first three tabs. Without a CourseSelection it is true for the first tab only.
        for (int loc = FIRST_COURSE_DROP_LOCATION; loc < FIRST_COURSE_DROP_LOCATION + COURSE_COUNT; ++loc) {
            CaddieTreeNavigationButton* tab = CourseNavigationPrefab ? CourseNavigationPrefab(CourseNavigationContent.get()) : nullptr;
            if (!tab) continue;
            const auto location = static_cast<CourseDropLocation>(loc);
            tab->Init(location, callback, maxCourse + FIRST_COURSE_DROP_LOCATION >= loc, Progress(location));
            NavButtons[location] = tab;
        }
        // The tabs have just received their percentages through Init, so the first opening can
        // skip the refresh below.
        NavigationButtonCallback(CourseDropLocation::NONE);
        return;
    }
    NavigationButtonCallback(CourseDropLocation::NONE);
    // The tab for all courses is left out here and updated through its own reference afterwards.
    for (auto& [location, tab] : NavButtons)
        if (tab && location != CourseDropLocation::NONE) tab->UpdatePercent(Progress(location));
    if (auto* all = AllCourseNavigationButton.get()) all->UpdatePercent(Progress(CourseDropLocation::NONE));
}

void CaddieTreeUIManager::NavigationButtonCallback(CourseDropLocation location) {
    // The old tab is greyed before the new one is coloured. When the same tab is chosen again it
    // therefore ends in the selected colour.
    if (lastButtonSelected != CourseDropLocation::GOLF_CART)
        if (auto it = NavButtons.find(lastButtonSelected); it != NavButtons.end() && it->second)
            it->second->UpdateColor(GameColors::UNSELECTED_TAB_GRAY);
    if (auto it = NavButtons.find(location); it != NavButtons.end() && it->second) it->second->UpdateColor(GameColors::SELECTED_TAB_GRAY);
    lastButtonSelected = location;
    const bool global = location == CourseDropLocation::NONE;
    if (auto* g = CourseMasteryUI.get()) g->SetActive(global);
    if (auto* page = SpecificCourseUI.get()) {
        page->gameObject()->SetActive(!global);
        // The course page is filled anew on every choice, even of the same course, which also
        // closes a caddie's page left open there.
        if (!global) page->SetNewCourse(location);
    }
}

}  // namespace game
