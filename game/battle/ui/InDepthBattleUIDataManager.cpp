/*
 * Fills the detail page for one entity and switches between its tabs. ViewEntity stores the
 * entity, refreshes the tabs through OnEnable, then fills the portrait and the weapon view, which
 * don't depend on the tab. ViewNewTabData moves the shared tab index and DisplayNewTabData reads
 * it to pick the list to fill, so the entity and the index must both be set before that call.
 */
#include "game/battle/ui/InDepthBattleUIDataManager.h"

#include <algorithm>

#include "game/battle/BattleWeapon.h"
#include "game/battle/Enemy.h"
#include "game/battle/Entity.h"
#include "game/battle/FriendlyObject.h"
#include "game/battle/NormalAbility.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/core/GameColors.h"
#include "game/core/HelperFunctions.h"
#include "game/items/PlayerInventoryManager.h"

namespace game {

namespace {

constexpr const char* ELEMENT_MARK = "ELEMENT ";

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// The cast cuts the fraction off instead of rounding, so 12.9 shows as 12.
std::string Whole(float value) { return HelperFunctions::FormatNumber(static_cast<int64_t>(value)); }

/// The element a leading hidden stat stands for, as the icons are indexed.
int ElementIndex(HiddenStat leading) {
    // A stat that is no element bonus gives 0, so the first entry of the icon list serves as the
    // icon for no element.
    switch (leading) {
        case HiddenStat::FIRE_BONUS: return 1;
        case HiddenStat::WATER_BONUS: return 2;
        case HiddenStat::ELECTRIC_BONUS: return 3;
        case HiddenStat::EARTH_BONUS: return 4;
        case HiddenStat::WIND_BONUS: return 5;
        default: return 0;
    }
}

}  // namespace

void InDepthBattleUIAbilityContainers::SetNewAbilityData(NormalAbility* ability, const std::string& element) {
    if (!ability) return;
    SetText(AbilityName.get(), ability->AbilityName);
    SetText(AbilityManaCost.get(), HelperFunctions::FormatNumber(ability->ManaCost));
    ability->Init();
    std::string description = ability->AbilityDescription;
    const std::string with = ability->isElemental ? element + " " : " ";
    // The mark includes its trailing space, so the replacement brings its own: with element
    // "Fire", "deals ELEMENT damage" becomes "deals Fire damage". Each search resumes behind the
    // inserted text, so an element text that held the mark itself could not loop forever. The work
    // is done on a copy, which leaves the marks in the ability for the next weapon's element.
    for (size_t at = description.find(ELEMENT_MARK); at != std::string::npos; at = description.find(ELEMENT_MARK, at + with.size()))
        description.replace(at, std::char_traits<char>::length(ELEMENT_MARK), with);
    SetText(AbilityDescription.get(), description);
}

void InDepthBattleUIDataSplash::SetNewEntity(Entity* entity, bool isFriendly) {
    if (!entity) return;
    // Each image gets its own material once, so changes made to it here don't reach other users of
    // the original. The flag keeps later entities from copying the copy again.
    if (!initialized) {
        for (engine::Image* image : {backgroungImg.get(), enemyImage.get()})
            if (image && image->material) image->material = std::make_shared<engine::UIMaterial>(*image->material);
        initialized = true;
    }
    const Stats stats = entity->GetCurrentStats();
    SetText(DamageValue.get(), Whole(stats.mDamage));
    SetText(HealthValue.get(), Whole(stats.mMaxHealth));
    SetText(ManaValue.get(), Whole(stats.mMaxMana));
    SetText(ManaRegenValue.get(), Whole(stats.mRegenMana));
    SetText(entityName.get(), entity->GetEntityName());
    if (enemyImage) {
        enemyImage->gameObject()->SetActive(!isFriendly);
        // The picture needs both the caller's flag and the entity's real type to agree, so a
        // mismatch draws nothing new instead of using a wrong cast.
        if (const auto* enemy = dynamic_cast<const Enemy*>(entity); enemy && !isFriendly) enemy->ShowPictureOn(*enemyImage);
    }
    if (fsl) {
        fsl->gameObject()->SetActive(isFriendly);
        // The drawing only reads the member's asset.
        auto* obj = const_cast<FriendlyObject*>(dynamic_cast<const FriendlyObject*>(entity->GetEntityObject()));
        const bool cosmetics = PlayerInventoryManager::HasInstance() && PlayerInventoryManager::Instance()->GetShowCosmetics();
        if (isFriendly && obj) fsl->InitFriendlyBody(obj, false, cosmetics, false);
    }
}

void InDepthBattleUIWeapon::SetNewWeapon(const BattleWeapon* weapon) {
    const size_t abilities = weapon ? weapon->Abilities.size() : 0;
    if (elementalType && weapon) {
        const size_t icon = static_cast<size_t>(ElementIndex(weapon->LeadingElement));
        if (icon < ElementalTypeIcons.size() && ElementalTypeIcons[icon]) elementalType->SetSprite(ElementalTypeIcons[icon]);
    }
    const std::string element = weapon ? weapon->GetLeadingElementType() : "";
    for (size_t r = 0; r < AbilityUIContainers.size(); ++r) {
        InDepthBattleUIAbilityContainers* row = AbilityUIContainers[r].get();
        if (!row) continue;
        // The bounds test comes first and also covers a missing weapon, whose count is 0, so
        // weapon is never dereferenced when null. With three abilities and five rows, rows 0 to 2
        // are shown if their abilities are set, and rows 3 and 4 are hidden.
        const bool shown = r < abilities && weapon->Abilities[r].Ability;
        row->gameObject()->SetActive(shown);
        if (shown) row->SetNewAbilityData(weapon->Abilities[r].Ability, element);
    }
    if (rect) rect->SetVerticalNormalizedPosition(1.0f);
}

void InDepthBattleUIDataManager::ViewEntity(Entity* entity, bool isFriendly) {
    // Must come before the refresh, since OnEnable reads this entity to fill the first tab.
    ety = entity;
    // Activating the page refreshes it on tab 0; an open page is refreshed the same way.
    if (gameObject()->activeSelf()) OnEnable();
    else gameObject()->SetActive(true);
    if (SplashData) SplashData->SetNewEntity(entity, isFriendly);
    if (WeaponData) WeaponData->SetNewWeapon(entity ? entity->GetWeapons() : nullptr);
}

void InDepthBattleUIDataManager::OnEnable() {
    // ViewNewTabData ignores a request for the tab already open, so the index is cleared to force
    // a refill. Any other index is kept: coming from tab 3, the switch still needs it to hide page
    // 3 and grey its selector.
    if (tabIdx == TAB_BUFFS) tabIdx = -1;
    ViewNewTabData(TAB_BUFFS);
}

void InDepthBattleUIDataManager::ViewNewTabData(int tab) {
    if (tab == tabIdx || tab < 0 || tab >= TAB_COUNT) return;
    // The old page is hidden before the new one is shown, so two tabs that share one page object
    // still end with it visible. At -1 no tab is open and there is nothing to hide.
    if (tabIdx >= 0) {
        if (auto* page = TabDataUI[static_cast<size_t>(tabIdx)].get()) page->SetActive(false);
        if (auto* selector = TabSelectors[static_cast<size_t>(tabIdx)].get()) selector->SetColor(GameColors::UNSELECTED_TAB_GRAY);
    }
    // Set before the fill, because DisplayNewTabData chooses the list by this index and not by a
    // parameter.
    tabIdx = tab;
    DisplayNewTabData();
    const auto t = static_cast<size_t>(tab);
    if (auto* page = TabDataUI[t].get()) page->SetActive(true);
    if (auto* selector = TabSelectors[t].get()) selector->SetColor(GameColors::SELECTED_TAB_GRAY);
    SetText(TabSelectedHeader.get(), TabHeaderInfo[t].sectionName);
    SetText(TabSelectedDescription.get(), TabHeaderInfo[t].sectionDesc);
}

void InDepthBattleUIDataManager::DisplayNewTabData() {
    Entity* e = ety.get();
    // With no entity only the filling is skipped; the caller still switches page, selector and
    // header.
    if (!e) return;
    switch (tabIdx) {
        case TAB_BUFFS:
            if (BuffDebuffData) BuffDebuffData->SetNewBuffsOrDebuffs(e->GetEntityBuffs(), true);
            break;
        case TAB_DEBUFFS:
            if (BuffDebuffData) BuffDebuffData->SetNewBuffsOrDebuffs(e->GetEntityDebuffs(), false);
            break;
        case TAB_AILMENTS:
            if (AilmentData) AilmentData->SetAilments(e->GetEntityAilments());
            break;
        case TAB_PASSIVES:
            if (PassiveData) PassiveData->SetNewPassives(e->GetEntityPassives());
            break;
        case TAB_HIDDEN_STATS:
            if (HiddenStatData) {
                std::array<float, HIDDEN_STAT_COUNT> values{};
                for (int i = 0; i < HIDDEN_STAT_COUNT; ++i) values[static_cast<size_t>(i)] = e->AllEntityHiddenStats[static_cast<size_t>(i)];
                HiddenStatData->ViewHiddenStats(values);
            }
            break;
        default: break;
    }
}

}  // namespace game
