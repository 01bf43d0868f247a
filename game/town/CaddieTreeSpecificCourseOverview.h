#pragma once
// A course page of the tree screen: its mastery progress and five bonuses, and a card for each of
// its caddies; tapping a card opens that caddie's page. The special caddies' page has no course of
// its own: its notice stands in for the mastery lines.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/CourseDropLocation.h"

namespace game {

class CaddieObject;
class CaddieTreeBonusCircularIcon;
class CaddieTreeCaddieData;
class FriendlySpriteLayering;

/// A caddie card of a course page.
class CaddieTreeSpecificCaddieData : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> grayOutImage;
    engine::Ref<FriendlySpriteLayering> fsl;
    engine::Ref<engine::Button> callbackButton;
    engine::Ref<engine::Image> XPFillImage;
    engine::Ref<engine::Text> CaddieName, CaddieLvl;

    void InitNewCaddie(CaddieObject* co);
    void SetCallbackData(std::function<void(int)> callback, int x);
    void ToggleLookingAtCaddie(bool toggle);

protected:
    void OnEnable() override { ToggleLookingAtCaddie(false); }
    void OnDisable() override { ToggleLookingAtCaddie(false); }
};

class CaddieTreeSpecificCourseOverview : public engine::Component {
public:
    static constexpr int COURSE_BONUSES = 5;
    static constexpr const char* MAXED_TEXT = "<color=yellow>Maxed Level Reached</color>";
    static constexpr const char* SPECIAL_HEADER = "Special Caddies";

    engine::Ref<engine::GameObject> NoCaddiesThisCourseText;
    engine::Ref<engine::GameObject> CourseBonusHelperText;
    engine::Ref<engine::GameObject> CaddieSlots;
    engine::Ref<engine::Text> CourseNumberHeader, CourseBonusProgress, CourseBonusNextUntilUnlock;
    engine::Ref<engine::Text> CourseBonusHeaderText, CourseBonusDescriptionText;
    engine::Ref<CaddieTreeCaddieData> CaddieDataUI;
    engine::Ref<engine::GameObject> CourseSpecificUI;
    engine::SpriteRef BaseIconUnlocked, BaseIconLocked, LockedImage;
    std::vector<engine::Ref<CaddieTreeBonusCircularIcon>> CourseRewards;
    /// Index 1 to 5: the picture of each course bonus.
    std::vector<engine::SpriteRef> CourseRewardSprites;
    std::vector<engine::Ref<CaddieTreeSpecificCaddieData>> SpecificCaddieData;
    CourseDropLocation lastLocation = CourseDropLocation::GOLF_CART;
    int previousRewardIndex = -1;
    int previousCaddieIndex = -1;

    void SetNewCourse(CourseDropLocation location);
    void SelectedSpecificBonusReward(int index);
    void SelectSpecificCaddieCallback(int index);
    void ToggleRewardHelperText(bool toggle);

private:
    std::vector<CaddieObject*> Caddies(CourseDropLocation location) const;
};

}  // namespace game
