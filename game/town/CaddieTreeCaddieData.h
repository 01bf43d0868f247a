#pragma once
// The caddie page of the tree screen: the caddie's stats (or hidden stats), its weapon abilities,
// its experience, and its 40 tree steps, unlocked up to its level once it is under contract. The
// page only reads the caddie.
#include <functional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace game {

class CaddieMoreInfoAbilityUI;
class CaddieObject;
class CaddieTreeBonusCircularIcon;
class XPLoadingBarUI;

class CaddieTreeCaddieData : public engine::Component {
public:
    using IconTemplate = std::function<CaddieTreeBonusCircularIcon*(engine::GameObject* parent, int level)>;
    static constexpr const char* ButtonToggleText = "Caddie Skills";
    static constexpr const char* ButtonToggleText2 = "Caddie Abilities";
    static constexpr int TREE_LEVELS = 40;
    /// Every fifth level's icon is drawn larger.
    static constexpr int LARGER_EVERY = 5;

    engine::Ref<engine::GameObject> CaddieSkills, CaddieAbilities, PlayerStatsPanel, PlayerHiddenStatsPanel;
    engine::Ref<engine::Text> AttackStat, HealthStat, ManaStat, ManaRegenStat, CaddieName;
    engine::Ref<XPLoadingBarUI> CaddieLevelXPBar;
    /// The hidden-stat panel's lines.
    engine::Ref<engine::Text> CaddieHiddenStats;
    std::vector<engine::Ref<CaddieMoreInfoAbilityUI>> CaddieAbilityInfo;
    engine::Ref<engine::ScrollRect> WeaponAbilityRect, SkillTreeRect;
    engine::Ref<engine::GameObject> TreeContent;
    IconTemplate TreePrefab;
    engine::Ref<engine::Text> BonusesUnlocked;
    std::vector<engine::Ref<CaddieTreeBonusCircularIcon>> CaddieTreeObjects;
    engine::SpriteRef CircularSpriteUnlocked, CircularSpriteLocked, LockedIcon;
    /// One picture per tree step kind.
    std::vector<engine::SpriteRef> CaddieLevelRewardSprites;
    engine::Ref<engine::Text> ButtonToggle;
    bool isCaddieTreeVisible = false;
    int NumberOfAbilitiesShown = 0;
    CaddieObject* lastCaddie = nullptr;
    bool UIInited = false;

    void SetNewCaddie(CaddieObject* co);
    void ToggleCaddieSkillsAndAbilities();
    void ToggleCaddieStatsAndHiddenStats();
    CaddieObject* ShownCaddie() const { return shown_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CalculateCaddieTotalStats(const CaddieObject& co);
    void ShowTree(const CaddieObject& co);
    CaddieObject* shown_ = nullptr;
};

}  // namespace game
