#pragma once
// The in-depth battle panel's detail page: one entity's portrait and stats, its weapon's
// abilities, and five tabs (buffs, debuffs, ailments, passives, hidden stats). List rows are
// made from their templates on demand and reused for the rest of the scene. Concerns, by file:
//   InDepthBattleUIDataManager.cpp   the page and its tabs, the portrait, the weapon view
//   InDepthBattleUITabs.cpp          the four list tabs
#include <array>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/battle/DebuffBuffData.h"
#include "game/progression/AilmentData.h"
#include "game/progression/HiddenStat.h"
#include "game/ui/CustomButton.h"

namespace game {

class BattleWeapon;
class Entity;
class FriendlySpriteLayering;
class NormalAbility;
class Passives;

/// A tab's designer texts.
struct InDepthBattleUISectionInfo {
    std::string sectionName;
    std::string sectionDesc;
};

class InDepthBattleUIAbilityContainers : public engine::Component {
public:
    engine::Ref<engine::Text> AbilityName;
    engine::Ref<engine::Text> AbilityManaCost;
    engine::Ref<engine::Text> AbilityDescription;

    /// `element` is the weapon's element text the description names for elemental abilities.
    void SetNewAbilityData(NormalAbility* ability, const std::string& element);
};

class InDepthBattleUIDataSplash : public engine::Component {
public:
    engine::Ref<engine::Image> backgroungImg;
    engine::Ref<engine::Image> enemyImage;
    FriendlySpriteLayering* fsl = nullptr;
    engine::Ref<engine::Text> DamageValue;
    engine::Ref<engine::Text> HealthValue;
    engine::Ref<engine::Text> ManaValue;
    engine::Ref<engine::Text> ManaRegenValue;
    engine::Ref<engine::Text> entityName;
    bool initialized = false;

    void SetNewEntity(Entity* entity, bool isFriendly);
};

class InDepthBattleUIWeapon : public engine::Component {
public:
    std::vector<engine::Ref<InDepthBattleUIAbilityContainers>> AbilityUIContainers;
    /// Indexed by `ElementalTypes`.
    std::vector<engine::SpriteRef> ElementalTypeIcons;
    engine::Ref<engine::ScrollRect> rect;
    engine::Ref<engine::Image> elementalType;

    void SetNewWeapon(const BattleWeapon* weapon);
};

class InDepthBattleUIBuffDebuffInfo : public engine::Component {
public:
    engine::Ref<engine::Image> typeIcon;
    engine::Ref<engine::Text> buffDebuffName;
    engine::Ref<engine::Text> buffDebuffAmt;
    engine::Ref<engine::Text> buffDebuffDuration;
};

class InDepthBattleUIAilmentInfo : public engine::Component {
public:
    engine::Ref<engine::Text> AilmentName;
    engine::Ref<engine::Text> AilmentDamage;
    engine::Ref<engine::Text> AilmentDuration;
};

class InDepthBattleUIPassiveInfo : public engine::Component {
public:
    engine::Ref<engine::Text> PassiveName;
    engine::Ref<engine::Text> PassiveDesc;
};

class InDepthBattleUIHiddenStatInfo : public engine::Component {
public:
    engine::Ref<engine::Text> HiddenStatName;
    engine::Ref<engine::Text> HiddenStatAmount;
    engine::Ref<CustomButton> btn;
};

/// What every list tab has: its scroll view, the row template and where rows go.
class InDepthBattleUIListTab : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> rect;
    std::string rowTemplate;
    engine::Ref<engine::GameObject> contentSpawn;

protected:
    /// The empty marker shows with no entries, and the list scrolls only with some.
    void ShowEmpty(engine::GameObject* marker, bool empty);
    void ScrollToTop();
};

class InDepthBattleUIBuffDebuff : public InDepthBattleUIListTab {
public:
    engine::Ref<engine::Text> buffDebuffHeader;
    /// 0 for stats whose changes count down on the owner's own actions, 1 for the others.
    std::array<engine::SpriteRef, 2> AttackOrDefenseIcons;
    engine::Ref<engine::GameObject> noBuffOrDebuffObj;
    engine::Ref<engine::Text> noBuffOrDebuff;
    std::vector<engine::Ref<InDepthBattleUIBuffDebuffInfo>> BuffDebuffContainers;

    void SetNewBuffsOrDebuffs(const std::vector<DebuffBuffData>& list, bool isBuffs);
};

class InDepthBattleUIAilment : public InDepthBattleUIListTab {
public:
    engine::Ref<engine::GameObject> noAilmentObj;
    std::vector<engine::Ref<InDepthBattleUIAilmentInfo>> AilmentUIContainers;

    void SetAilments(const std::vector<AilmentData>& list);
};

class InDepthBattleUIPassives : public InDepthBattleUIListTab {
public:
    engine::Ref<engine::GameObject> noPassivesObj;
    std::vector<engine::Ref<InDepthBattleUIPassiveInfo>> PassiveUIContainers;

    void SetNewPassives(const std::vector<const Passives*>& list);
};

class InDepthBattleUIHiddenStats : public InDepthBattleUIListTab {
public:
    engine::Ref<engine::Text> hiddenStatDescription;
    engine::Ref<engine::Image> show0PercentStatsToggle;
    std::vector<engine::Ref<InDepthBattleUIHiddenStatInfo>> HiddenStatUIContainers;
    int previousHiddenStatIdx = -1;
    std::string hiddenStatNonSelected = "Click on a Stat to Learn More!";
    bool inited = false;
    bool show0PercentStats = false;

    /// One row per hidden stat, in stat order; once.
    void Init();
    void ViewHiddenStats(const std::array<float, HIDDEN_STAT_COUNT>& values);
    void ToggleZeroPercent();
    void ViewHiddenStatDescriptionCallback(HiddenStat stat);

protected:
    void OnEnable() override;

private:
    void ApplyZeroRule();
};

class InDepthBattleUIDataManager : public engine::Component {
public:
    static constexpr int TAB_COUNT = 5;
    static constexpr int TAB_BUFFS = 0, TAB_DEBUFFS = 1, TAB_AILMENTS = 2, TAB_PASSIVES = 3, TAB_HIDDEN_STATS = 4;

    engine::Ref<InDepthBattleUIDataSplash> SplashData;
    engine::Ref<InDepthBattleUIWeapon> WeaponData;
    engine::Ref<InDepthBattleUIBuffDebuff> BuffDebuffData;
    engine::Ref<InDepthBattleUIAilment> AilmentData;
    engine::Ref<InDepthBattleUIHiddenStats> HiddenStatData;
    engine::Ref<InDepthBattleUIPassives> PassiveData;
    std::array<engine::Ref<engine::GameObject>, TAB_COUNT> TabDataUI;
    std::array<InDepthBattleUISectionInfo, TAB_COUNT> TabHeaderInfo;
    std::array<engine::Ref<engine::Image>, TAB_COUNT> TabSelectors;
    engine::Ref<engine::Text> TabSelectedHeader;
    engine::Ref<engine::Text> TabSelectedDescription;
    engine::Ref<Entity> ety;
    int tabIdx = -1;

    void ViewEntity(Entity* entity, bool isFriendly);
    void ViewNewTabData(int tab);
    void DisplayNewTabData();

protected:
    /// Always refills tab 0, so a page opened again shows fresh contents.
    void OnEnable() override;
};

}  // namespace game
