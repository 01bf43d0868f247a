#pragma once
// The after-action report screen: three tabs (the party page with the gold lines and the party
// cards, the items page with the run's found items, the course page with the scores and the three
// course milestones). It shows what the report applied; apart from the milestone prizes the report
// credits, it changes no lasting state.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/courses/AfterActionDisplayCourseData.h"
#include "game/courses/CourseMilestoneLists.h"
#include "game/courses/CourseRunRecords.h"
#include "game/items/ItemSaveData.h"

namespace game {

class AfterActionGolfMilestones;
class CaddieObject;
class FriendlyObject;
class FriendlySpriteLayering;
class XPLoadingBarUI;

/// The number of `CaddieTreeDataType` kinds.
inline constexpr size_t CADDIE_TREE_DATA_TYPES = 7;

/// One level-reward row of a caddie card: the reward's kind, name and description and its level.
class AfterActionLevelUpRewards : public engine::Component {
public:
    engine::Ref<engine::Text> UpgradeNameText, UpgradeDescriptionText, UpgradeLevel;
    engine::Ref<engine::Image> UpgradeImage;
};

/// One party slot's card: body, name, level change and XP bar, and for a caddie that rose the
/// rewards of its new levels on the card's second view.
class AfterActionFriendlyXPCard : public engine::Component {
public:
    engine::Ref<engine::GameObject> PermCaddieOrPlayerInfo;
    engine::Ref<engine::GameObject> EmptySlotObject;
    engine::Ref<FriendlySpriteLayering> fsl;
    engine::Ref<engine::Text> CaddieName;
    engine::Ref<engine::Text> OldNewLevel;
    engine::Ref<XPLoadingBarUI> XPBar;
    /// Placeholder art: one flat colour per `CaddieTreeDataType`.
    std::array<engine::Color, CADDIE_TREE_DATA_TYPES> CaddieLevelRewardSprites{};
    engine::Ref<engine::RectTransform> LevelUpDataContent;
    /// Makes one level-reward row under the content.
    std::function<AfterActionLevelUpRewards*(engine::GameObject* content)> levelRewardTemplate;
    engine::Ref<engine::GameObject> PlayerData;
    engine::Ref<engine::GameObject> LevelUpData;
    engine::Ref<engine::GameObject> ToggleButton;
    std::vector<engine::Ref<AfterActionLevelUpRewards>> levelRewardRows;
    /// XP needed for the next level, and XP held (shown, never written back).
    int64_t currentXP = 0;
    int64_t XP = 0;
    int currentLevel = 1;
    bool hasReachedMaxLevel = false;

    void InitPlayerCard(FriendlyObject* player, int oldLevel, int newLevel, int64_t playerXP);
    void InitEmpty();
    void InitCaddieCard(CaddieObject& caddie, int oldLevel, int newLevel);
    static std::string LevelText(int oldLevel, int newLevel);
    void ResetAnimator();
    /// Switches between the XP view and the level-reward view.
    void ToggleDisplayCards();

protected:
    void OnEnable() override;

private:
    void ShowMember(FriendlyObject* member);
    void AddLevelRewardRow(CaddieObject& caddie, int level, int newLevel);
    engine::Routine AnimateBar();
};

class AfterActionXPScript : public engine::Component {
public:
    std::vector<engine::Ref<AfterActionFriendlyXPCard>> CaddieCards;
    engine::Ref<engine::Text> PreviousGold, NewTotalGold, BonusGold, EarnedGold, AdGold, AutoRehireGold;
    int oldPlayerLevel = 1;
    int newPlayerLevel = 1;

    void SetGoldData(int64_t previousGold, int64_t newTotal, int64_t earned);
    void ApplyGolfGoldBonus(int64_t bonus);
    void SetCaddieRehirePrice(int64_t price);
    void ApplyGoldDoubler();
};

class AfterActionInventoryScript : public engine::Component {
public:
    engine::Ref<engine::RectTransform> ScrollContent;
    /// Makes one found-item slot under the content.
    std::function<engine::GameObject*(engine::GameObject* content)> slotTemplate;

    void SetAllNewItems(const std::vector<ItemDataSaveLoad>& rows);
    int shownItems = 0;

protected:
    void OnEnable() override;
};

class AfterActionCourseScript : public engine::Component {
public:
    engine::Ref<engine::Image> CourseSplash;
    engine::Ref<engine::Text> CourseTitle, HoleTotalPrev, HoleTotalAll, HoleTotalSingle;
    std::vector<engine::Ref<engine::Text>> HolePars, RunScores, BestScores;
    engine::Ref<AfterActionGolfMilestones> BeatHoleNine, BeatCourse, BeatUnderPar;
    engine::Ref<engine::GameObject> hcIcon, normalIcon;
    bool shouldDisplayItems = false;
    std::vector<ItemDataHolder> previewItemRewards;
    /// The splash's own material, so the hardcore tint stays on it.
    std::shared_ptr<engine::UIMaterial> splashArtMaterial;

    void SetBetterCourseScores(const CourseTEMPData& run, const AfterActionDisplayCourseData& results, int nextCourse,
                               float hueShift);

protected:
    void OnEnable() override;

private:
    bool shownItems_ = false;
};

class AfterActionReportUI : public engine::Component {
public:
    static constexpr int PARTY_TAB = 0, ITEMS_TAB = 1, COURSE_TAB = 2;

    engine::Ref<AfterActionXPScript> XPObject;
    engine::Ref<AfterActionInventoryScript> InventoryObject;
    engine::Ref<AfterActionCourseScript> CourseObject;
    std::vector<engine::Ref<engine::GameObject>> TabObjects;
    std::vector<engine::Ref<engine::GameObject>> TabIndicators;
    std::vector<engine::Ref<engine::Image>> ImageObjects;
    engine::Ref<engine::GameObject> ToggleAfterAction;
    /// The report's item tooltip: fills or closes it from an "ItemDescription" payload.
    std::function<void(const std::string& payload)> itemDescriptionPopUp;
    int currentTabIndex = PARTY_TAB;

    /// On "ItemDescription" while the report is shown.
    void ShowItemDescriptionUI(const EventPayload& payload);

    void SetPlayerLevelChange(int oldLevel, int newLevel);
    void SetPlayerGoldChange(int64_t previousGold, int64_t newTotal, int64_t earned);
    void ApplyGolfGoldBonus(int64_t bonus) { if (XPObject) XPObject->ApplyGolfGoldBonus(bonus); }
    void SetCaddieSurviveChange(int64_t rehirePrice) { if (XPObject) XPObject->SetCaddieRehirePrice(rehirePrice); }
    void ApplyGoldDoubler() { if (XPObject) XPObject->ApplyGoldDoubler(); }
    void NewItemsGained(const std::vector<ItemDataSaveLoad>& rows);
    /// Fills the four cards from the party as the run left it and the caddies' levels.
    void SetFriendlyTeamData(const std::vector<FriendlyObject*>& oldTeam, const std::vector<int>& newLevels,
                             const std::vector<int>& oldLevels);
    void SetNewBestScores(const CourseTEMPData& run, const AfterActionDisplayCourseData& results, int nextCourse, float hueShift);
    void ResetAllPlayerAnimators();
    bool HasNewMilestone() const { return CourseObject && CourseObject->shouldDisplayItems; }
    AfterActionCourseScript* GetCourseScript() const { return CourseObject.get(); }

    void SwapTabs(int tab);
    void ToggleToggleButton(bool show);
    void ToggleUIOn();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
