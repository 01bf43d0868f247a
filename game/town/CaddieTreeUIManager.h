#pragma once
// The caddie tree screen of the clubhouse: a row of tabs ("All Courses" with the three global
// bonuses, the special caddies, one tab per course) over the global page or a course page. Every
// showing returns to "All Courses" with fresh progress; the screen changes no caddie.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/CourseDropLocation.h"

namespace game {

class CaddieTreeBonusCircularIcon;
class CaddieTreeNavigationButton;
class CaddieTreeProgressBar;
class CaddieTreeSpecificCourseOverview;
class CourseSelectionScript;

/// The global page: the three bonuses of mastered courses, looked at one at a time.
class CaddieTreeCourseMastery : public engine::Component {
public:
    using IconTemplate = std::function<CaddieTreeBonusCircularIcon*(engine::GameObject* parent, int bonus)>;
    static constexpr engine::Color DIMMED{0.6f, 0.6f, 0.6f, 1};

    bool UIInited = false;
    engine::Ref<engine::Text> CourseBonusText, CourseHelperText, CourseBonusDescription;
    engine::Ref<CaddieTreeProgressBar> CourseProgressBar;
    IconTemplate BonusPrefab;
    engine::Ref<engine::GameObject> BonusSpawnPosition;
    engine::SpriteRef UnlockedCircularIconBase, LockedCircularIconbase, LockImage;
    /// Index 1 to 3: the picture of each global bonus.
    std::vector<engine::SpriteRef> GlobalCourseUpgradeSprites;
    std::vector<engine::Ref<CaddieTreeBonusCircularIcon>> bonuses;
    int currentIndex = 0;

    /// The carousel came to rest on bonus `lookedAt`.
    void StoppedScrolling(int lookedAt);
    void ShowBonus(int index);

protected:
    void OnEnable() override;
};

class CaddieTreeUIManager : public engine::Component {
public:
    using TabTemplate = std::function<CaddieTreeNavigationButton*(engine::GameObject* parent)>;

    TabTemplate CourseNavigationPrefab;
    engine::Ref<engine::GameObject> CourseNavigationContent;
    engine::Ref<CaddieTreeNavigationButton> AllCourseNavigationButton, PurchasedCaddieButton;
    engine::Ref<engine::GameObject> CourseMasteryUI;
    engine::Ref<CaddieTreeSpecificCourseOverview> SpecificCourseUI;
    engine::Ref<CourseSelectionScript> CourseSelection;
    std::map<CourseDropLocation, engine::Ref<CaddieTreeNavigationButton>> NavButtons;
    CourseDropLocation lastButtonSelected = CourseDropLocation::GOLF_CART;
    bool UIInited = false;

    void NavigationButtonCallback(CourseDropLocation location);

protected:
    void OnEnable() override;

private:
    float Progress(CourseDropLocation location) const;
};

}  // namespace game
