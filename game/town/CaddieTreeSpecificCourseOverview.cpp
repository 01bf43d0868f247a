/*
 * Draws one course's page and handles the taps on its bonuses and caddie cards. SetNewCourse comes
 * first: it fills the page and stores the location, which both selection methods then use to look
 * up mastery and caddies. The two previous indexes remember what is highlighted, so that a new
 * selection can undo the old one and a repeated tap does nothing. Picking a caddie hides the
 * course panel and hands the caddie to the data page.
 */
#include "game/town/CaddieTreeSpecificCourseOverview.h"

#include "game/caddies/CaddieManager.h"
#include "game/caddies/CaddieObject.h"
#include "game/caddies/CourseCompletionManager.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/core/AllGameConstants.h"
#include "game/progression/LevelXPValues.h"
#include "game/town/CaddieTreeCaddieData.h"
#include "game/town/CaddieTreeWidgets.h"

namespace game {

namespace {
// Text colour for the description of a bonus that is still locked.
constexpr engine::Color GREY{0.6f, 0.6f, 0.6f, 1};
}

void CaddieTreeSpecificCaddieData::InitNewCaddie(CaddieObject* co) {
    if (!co) return;
    if (auto* body = fsl.get()) body->InitFriendlyBody(co, false, false, false);
    ToggleLookingAtCaddie(false);
    if (auto* t = CaddieName.get()) t->SetText(co->EntityName + (co->isPermPurchased ? "" : RED_LOCK));
    const bool maxed = co->caddieLevel >= CaddieObject::MAX_LEVEL;
    if (auto* t = CaddieLvl.get())
        t->SetText(maxed ? "<color=yellow>Lv. " + std::to_string(CaddieObject::MAX_LEVEL) + "</color>"
                         : "Lv. " + std::to_string(co->isPermPurchased ? co->caddieLevel : 0));
    if (auto* fill = XPFillImage.get()) {
        const auto& needs = LevelXPValues::CaddieXPValues();
        const auto level = static_cast<size_t>(co->caddieLevel);
        const float multiplier = co->Tree ? co->Tree->XPMultiplier : 1.0f;
        // Same sum as on the caddie's own page: multiplier times the table entry for the current
        // level, or 0 past the end of the table.
        const int64_t need = level < needs.size() ? static_cast<int64_t>(multiplier * static_cast<float>(needs[level])) : 0;
        // With 30 battles survived out of 40 needed the bar is filled to 0.75. A need of 0 gives
        // an empty bar instead of a division by zero.
        fill->SetFillAmount(maxed ? 1.0f : need > 0 ? static_cast<float>(co->numberOfBattlesSurvived) / static_cast<float>(need) : 0.0f);
    }
}

void CaddieTreeSpecificCaddieData::SetCallbackData(std::function<void(int)> callback, int x) {
    auto* b = callbackButton.get();
    if (!b) return;
    // Clears earlier listeners so that a card set up twice still calls back once per tap. The
    // callback and index are captured by value and need not outlive this call.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([callback, x] {
        if (callback) callback(x);
    });
}

// The veil and the animator are always set to opposite states: a card looked at is uncovered and
// moves, the others are covered and still.
void CaddieTreeSpecificCaddieData::ToggleLookingAtCaddie(bool toggle) {
    if (auto* veil = grayOutImage.get()) veil->SetActive(!toggle);
    if (auto* a = anim.get()) a->SetEnabled(toggle);
}

// Returns a copy of the location's list, or an empty one when the location lies past the lists. A
// card's index is also its caddie's index here, which SelectSpecificCaddieCallback depends on.
std::vector<CaddieObject*> CaddieTreeSpecificCourseOverview::Caddies(CourseDropLocation location) const {
    const auto& lists = CaddieManager::Instance()->CaddieList;
    const auto l = static_cast<size_t>(location);
    return l < lists.size() ? lists[l].ListOfCaddiesOnThisCourse : std::vector<CaddieObject*>{};
}

void CaddieTreeSpecificCourseOverview::SetNewCourse(CourseDropLocation location) {
    const bool special = location == CourseDropLocation::PURCHASED;
    if (auto* g = NoCaddiesThisCourseText.get()) g->SetActive(special);
    const CourseCompletionManager* mastery = CourseCompletionManager::Instance();
    const int course = static_cast<int>(location);
    const int level = mastery->GetSpecificCourseUpgradeData(course);
    if (auto* t = CourseNumberHeader.get())
        t->SetText(special ? SPECIAL_HEADER : "Course " + std::to_string(course - CaddieTreeNavigationButton::NUMBER_OFFSET) + " Completion");
    if (auto* t = CourseBonusProgress.get()) {
        t->gameObject()->SetActive(!special);
        t->SetText("Course Bonuses <color=yellow>" + std::to_string(level) + "</color>/" + std::to_string(COURSE_BONUSES));
    }
    if (auto* t = CourseBonusNextUntilUnlock.get()) {
        t->gameObject()->SetActive(!special);
        const int n = mastery->LevelsNeededForLevelUp(course);
        t->SetText(n == 0 ? MAXED_TEXT : std::to_string(n) + " levels to unlock next bonus");
    }
    ToggleRewardHelperText(true);
    if (auto* g = CaddieSlots.get()) g->SetActive(true);
    // Without this reset, tapping the same position on the next course would look like a repeat
    // and be ignored.
    previousRewardIndex = -1;
    previousCaddieIndex = -1;
    const std::vector<CaddieObject*> caddies = Caddies(location);
    for (size_t i = 0; i < SpecificCaddieData.size(); ++i) {
        CaddieTreeSpecificCaddieData* card = SpecificCaddieData[i].get();
        if (!card) continue;
        // Cards beyond the number of caddies are hidden, and caddies beyond the number of cards
        // are not shown.
        CaddieObject* co = i < caddies.size() ? caddies[i] : nullptr;
        card->gameObject()->SetActive(co != nullptr);
        if (!co) continue;
        // Runs before the card is drawn, since InitNewCaddie reads the caddie's Tree for the
        // experience multiplier.
        co->LoadCaddieTreeData();
        card->InitNewCaddie(co);
        card->ToggleLookingAtCaddie(false);
    }
    for (size_t j = 0; j < CourseRewards.size(); ++j) {
        CaddieTreeBonusCircularIcon* icon = CourseRewards[j].get();
        if (!icon) continue;
        icon->gameObject()->SetActive(!special);
        // Bonus j needs level j + 1: at level 3 the icons 0 to 2 are unlocked. The pictures also
        // start at index 1, hence j + 1 below.
        const bool unlocked = level >= static_cast<int>(j) + 1;
        const engine::SpriteRef picture = j + 1 < CourseRewardSprites.size() ? CourseRewardSprites[j + 1] : LockedImage;
        icon->Init({0, 0, 0, 0}, unlocked ? BaseIconUnlocked : BaseIconLocked, unlocked ? picture : LockedImage, CircleUISize::SMALL, "");
        icon->SetNewImageTextData(unlocked ? BaseIconUnlocked : BaseIconLocked, unlocked ? picture : LockedImage, "", !unlocked);
    }
    // Brings the course panel back in case a caddie's page was open when the course changed.
    if (auto* g = CourseSpecificUI.get()) g->SetActive(true);
    if (auto* page = CaddieDataUI.get()) page->gameObject()->SetActive(false);
    lastLocation = location;
}

void CaddieTreeSpecificCourseOverview::SelectedSpecificBonusReward(int index) {
    // A repeated or out-of-range index returns before anything changes, so the present highlight
    // and text stay.
    if (index == previousRewardIndex || index < 0 || index >= COURSE_BONUSES) return;
    if (previousRewardIndex >= 0 && static_cast<size_t>(previousRewardIndex) < CourseRewards.size() && CourseRewards[static_cast<size_t>(previousRewardIndex)])
        CourseRewards[static_cast<size_t>(previousRewardIndex)]->ToggleSelection(false);
    if (static_cast<size_t>(index) < CourseRewards.size() && CourseRewards[static_cast<size_t>(index)])
        CourseRewards[static_cast<size_t>(index)]->ToggleSelection(true);
    previousRewardIndex = index;
    const auto& names = AllGameConstants::COURSE_SPECIFIC_BONUS_NAMES();
    const auto& descs = AllGameConstants::COURSE_SPECIFIC_BONUS_DESC();
    // Name and description tables are read from entry 1 on, so index 0 takes entry 1. At mastery
    // level 2, index 2 is locked because 2 is less than 3.
    const auto at = static_cast<size_t>(index + 1);
    const bool locked = CourseCompletionManager::Instance()->GetSpecificCourseUpgradeData(static_cast<int>(lastLocation)) < index + 1;
    if (auto* t = CourseBonusHeaderText.get()) t->SetText((at < names.size() ? names[at] : "") + (locked ? RED_LOCK : ""));
    if (auto* t = CourseBonusDescriptionText.get()) {
        t->SetText(at < descs.size() ? descs[at] : "");
        t->SetColor(locked ? GREY : engine::Color::white());
    }
    ToggleRewardHelperText(false);
}

void CaddieTreeSpecificCourseOverview::SelectSpecificCaddieCallback(int index) {
    if (index == previousCaddieIndex) return;
    const std::vector<CaddieObject*> caddies = Caddies(lastLocation);
    // Checked before the old card is released, so a tap with no caddie behind it leaves the
    // selection as it was.
    if (index < 0 || static_cast<size_t>(index) >= caddies.size()) return;
    if (previousCaddieIndex >= 0 && static_cast<size_t>(previousCaddieIndex) < SpecificCaddieData.size() &&
        SpecificCaddieData[static_cast<size_t>(previousCaddieIndex)])
        SpecificCaddieData[static_cast<size_t>(previousCaddieIndex)]->ToggleLookingAtCaddie(false);
    previousCaddieIndex = index;
    // SetNewCourse turns this notice on for the special caddies, and it would otherwise stay up
    // beside the opened page.
    if (auto* g = NoCaddiesThisCourseText.get()) g->SetActive(false);
    if (static_cast<size_t>(index) < SpecificCaddieData.size() && SpecificCaddieData[static_cast<size_t>(index)])
        SpecificCaddieData[static_cast<size_t>(index)]->ToggleLookingAtCaddie(true);
    if (auto* g = CourseSpecificUI.get()) g->SetActive(false);
    if (auto* page = CaddieDataUI.get()) {
        page->gameObject()->SetActive(true);
        // If the page's OnEnable has not run by now, the page keeps this caddie and draws it once
        // it does.
        page->SetNewCaddie(caddies[static_cast<size_t>(index)]);
    }
}

// The hint and the bonus header with its description exclude each other: true shows the hint,
// false the two texts.
void CaddieTreeSpecificCourseOverview::ToggleRewardHelperText(bool toggle) {
    if (auto* g = CourseBonusHelperText.get()) g->SetActive(toggle);
    if (auto* t = CourseBonusHeaderText.get()) t->gameObject()->SetActive(!toggle);
    if (auto* t = CourseBonusDescriptionText.get()) t->gameObject()->SetActive(!toggle);
}

}  // namespace game
