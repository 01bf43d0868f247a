/*
 * Fills one caddie's page and switches its two pairs of panels: skills against abilities, stats
 * against hidden stats. The tree icons are built once, on the first enable, and afterwards only
 * redrawn for each caddie. A caddie handed over before that first enable waits in lastCaddie until
 * the icons exist. Disabling the page forgets the caddie, so the caller has to hand one over
 * again.
 */
#include "game/town/CaddieTreeCaddieData.h"

#include <cmath>

#include "game/battle/BattleWeapon.h"
#include "game/battle/EntityBaseHiddenStats.h"
#include "game/caddies/CaddieObject.h"
#include "game/core/AllGameConstants.h"
#include "game/core/HelperFunctions.h"
#include "game/progression/LevelXPValues.h"
#include "game/progression/XPLoadingBarUI.h"
#include "game/town/CaddieMoreInfoUI.h"
#include "game/town/CaddieStats.h"
#include "game/town/CaddieTreeWidgets.h"

namespace game {

namespace {
// The table entry at the caddie's current level times its tree's multiplier, cut to a whole
// number: 1.5 times 25 gives 37. Without a tree the multiplier is 1, and a level past the end of
// the table needs 0.
int64_t XPNeeded(const CaddieObject& c) {
    const auto& needs = LevelXPValues::CaddieXPValues();
    const auto level = static_cast<size_t>(c.caddieLevel);
    const float multiplier = c.Tree ? c.Tree->XPMultiplier : 1.0f;
    return level < needs.size() ? static_cast<int64_t>(multiplier * static_cast<float>(needs[level])) : 0;
}
// A caddie that is not permanently purchased counts as level 0 on this page, whatever caddieLevel
// holds.
int ShownLevel(const CaddieObject& c) { return c.isPermPurchased ? c.caddieLevel : 0; }
}  // namespace

void CaddieTreeCaddieData::OnEnable() {
    if (!UIInited) {
        UIInited = true;
        const auto& naming = AllGameConstants::CADDIE_TREE_SKILL_NAMING();
        for (int level = 1; level <= TREE_LEVELS; ++level) {
            CaddieTreeBonusCircularIcon* icon = TreePrefab ? TreePrefab(TreeContent.get(), level) : nullptr;
            if (!icon) continue;
            // Levels count from 1 and the structure table from 0, so level 1 reads entry 0. A kind
            // with no name in the table gets an empty label.
            const auto kind = static_cast<size_t>(AllGameConstants::CADDIE_TREE_STRUCTURE()[static_cast<size_t>(level - 1)]);
            icon->Init({0, 0, 0, 0}, CircularSpriteUnlocked, LockedIcon,
                       level % LARGER_EVERY == 0 ? CircleUISize::NORMAL : CircleUISize::SMALL, kind < naming.size() ? naming[kind] : "");
            CaddieTreeObjects.emplace_back(icon);
        }
    }
    // UIInited is set by now, so this call draws the waiting caddie and clears lastCaddie.
    if (lastCaddie) SetNewCaddie(lastCaddie);
}

void CaddieTreeCaddieData::OnDisable() {
    lastCaddie = nullptr;
    shown_ = nullptr;
}

void CaddieTreeCaddieData::SetNewCaddie(CaddieObject* co) {
    if (!co) return;
    // There are no icons for ShowTree to fill yet, so the caddie is only remembered. If several
    // arrive before the first enable, the last one is shown.
    if (!UIInited) {
        lastCaddie = co;
        return;
    }
    lastCaddie = nullptr;
    shown_ = co;
    // Every caddie opens on the abilities view. The flag, both panels and the button text are
    // reset together, because ToggleCaddieSkillsAndAbilities derives the next view from the flag
    // alone.
    isCaddieTreeVisible = false;
    if (auto* g = CaddieAbilities.get()) g->SetActive(true);
    if (auto* g = CaddieSkills.get()) g->SetActive(false);
    if (auto* t = ButtonToggle.get()) t->SetText(ButtonToggleText);
    // Rows are hidden first, so that a caddie with fewer abilities, or with no weapon, does not
    // keep rows of the one shown before.
    for (auto& row : CaddieAbilityInfo)
        if (row) row->gameObject()->SetActive(false);
    NumberOfAbilitiesShown = 0;
    if (const BattleWeapon* weapon = co->GetBattleWeapon()) {
        const std::string element = weapon->GetLeadingElementType();
        for (const auto& entry : weapon->Abilities) {
            // An entry without an ability takes up no row, and abilities beyond the last row are
            // dropped: with three rows and five abilities the count stops at 3.
            if (!entry.Ability || static_cast<size_t>(NumberOfAbilitiesShown) >= CaddieAbilityInfo.size()) continue;
            if (auto* row = CaddieAbilityInfo[static_cast<size_t>(NumberOfAbilitiesShown)].get()) row->Init(*entry.Ability, element);
            ++NumberOfAbilitiesShown;
        }
    }
    if (auto* s = WeaponAbilityRect.get()) s->SetNormalizedPosition({0, 0});
    if (auto* g = PlayerStatsPanel.get()) g->SetActive(true);
    if (auto* g = PlayerHiddenStatsPanel.get()) g->SetActive(false);
    if (auto* bar = CaddieLevelXPBar.get()) {
        const bool maxed = co->caddieLevel >= CaddieObject::MAX_LEVEL;
        bar->StartXPMovementAnimation(ShownLevel(*co), co->numberOfBattlesSurvived, maxed ? 0 : XPNeeded(*co), maxed);
    }
    CalculateCaddieTotalStats(*co);
    if (auto* t = CaddieName.get()) t->SetText(co->EntityName);
    if (auto* t = CaddieHiddenStats.get()) {
        std::array<float, HIDDEN_STAT_COUNT> totals = co->GetCaddieTotalHiddenStats();
        const std::array<float, HIDDEN_STAT_COUNT> base = EntityBaseHiddenStats::GetBaseHiddenStats();
        std::string lines;
        for (size_t i = 0; i < totals.size(); ++i) {
            // Base values are added before the zero test, so a stat the caddie lacks still gets a
            // line when its base is not zero.
            const float v = totals[i] + base[i];
            if (v != 0.0f) lines += EntityBaseHiddenStats::HiddenStatNames[i] + ": " + HelperFunctions::ConvertFloatToPercentInt(v) + "%\n";
        }
        t->SetText(lines.empty() ? "No hidden stats yet" : lines);
    }
    if (auto* t = BonusesUnlocked.get())
        t->SetText("Bonuses Unlocked: <color=yellow>" + std::to_string(ShownLevel(*co)) + "</color>/" + std::to_string(TREE_LEVELS));
    ShowTree(*co);
}

// Multiplies the scaling, the player's stat count and the caddie's own stat, then cuts towards
// zero: 0.5 times 10 times 1.5 is 7.5 and shows as 7. Regeneration is not scaled.
void CaddieTreeCaddieData::CalculateCaddieTotalStats(const CaddieObject& co) {
    const float T = static_cast<float>(PlayerTotalStatCount());
    const float s = co.currentPercentStatScaling;
    const Stats& base = co.EntityStats;
    auto whole = [](float v) { return static_cast<int64_t>(std::trunc(v)); };
    if (auto* t = AttackStat.get()) t->SetText(HelperFunctions::FormatNumber(whole(s * T * base.mDamage)));
    if (auto* t = HealthStat.get()) t->SetText(HelperFunctions::FormatNumber(whole(s * T * base.mMaxHealth)));
    if (auto* t = ManaStat.get()) t->SetText(HelperFunctions::FormatNumber(whole(s * T * base.mMaxMana)));
    if (auto* t = ManaRegenStat.get()) t->SetText(HelperFunctions::FormatNumber(whole(base.mRegenMana)));
}

void CaddieTreeCaddieData::ShowTree(const CaddieObject& co) {
    const std::vector<std::string> steps = co.GetTreeDescriptions();
    const auto& structure = AllGameConstants::CADDIE_TREE_STRUCTURE();
    for (size_t i = 0; i < CaddieTreeObjects.size(); ++i) {
        CaddieTreeBonusCircularIcon* icon = CaddieTreeObjects[i].get();
        if (!icon) continue;
        const int level = static_cast<int>(i) + 1;
        // The conditional yields a temporary string, which the reference keeps alive to the end of
        // the loop pass. A level without a description gets an empty text.
        const std::string& text = i < steps.size() ? steps[i] : std::string();
        // For a purchased caddie at level 12, positions 0 to 11 are drawn unlocked and the rest
        // locked. Without the purchase all are locked.
        if (co.isPermPurchased && level <= co.caddieLevel) {
            const auto kind = static_cast<size_t>(structure[i]);
            icon->SetNewImageTextData(CircularSpriteUnlocked, kind < CaddieLevelRewardSprites.size() ? CaddieLevelRewardSprites[kind] : LockedIcon,
                                      text, false);
        } else {
            icon->SetNewImageTextData(CircularSpriteLocked, LockedIcon, text, true);
        }
    }
    if (auto* s = SkillTreeRect.get()) s->SetNormalizedPosition({0, 1});
}

void CaddieTreeCaddieData::ToggleCaddieSkillsAndAbilities() {
    isCaddieTreeVisible = !isCaddieTreeVisible;
    if (auto* g = CaddieSkills.get()) g->SetActive(isCaddieTreeVisible);
    if (auto* g = CaddieAbilities.get()) g->SetActive(!isCaddieTreeVisible);
    if (auto* t = ButtonToggle.get()) t->SetText(isCaddieTreeVisible ? ButtonToggleText2 : ButtonToggleText);
}

void CaddieTreeCaddieData::ToggleCaddieStatsAndHiddenStats() {
    // Reads the panel's actual state instead of keeping a flag, so it stays right after
    // SetNewCaddie has put the stats panel back.
    const bool showStats = PlayerStatsPanel && !PlayerStatsPanel->activeSelf();
    if (auto* g = PlayerStatsPanel.get()) g->SetActive(showStats);
    if (auto* g = PlayerHiddenStatsPanel.get()) g->SetActive(!showStats);
}

}  // namespace game
