/*
 * Runs the upgrade carousel and computes the effect of each upgrade kind from its level. Init must
 * come first: it builds the index lists through which the other methods reach the upgrades.
 * Scrolling or enabling the screen leads to UpdateUpgradeUI, which shows the selected upgrade and
 * remembers its kind, and confirming announces that kind as an event. Levels and money are only
 * read here; the payment and the level change belong to whoever handles the event.
 */
#include "game/town/TownUpgradeManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/AllGameConstants.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/GameColors.h"
#include "game/core/HelperFunctions.h"
#include "game/ui/ItemPicture.h"

namespace game {

namespace C = AllGameConstants;

// Rebuilds both lookups from scratch, so it can be called again after another load. The lookups
// hold indices into AllGameUpgrades, not pointers, and are valid only for the list passed here.
void TownUpgradeManager::Init(const std::vector<TownUpgradeData*>& upgrades) {
    AllGameUpgrades = upgrades;
    TownUpgradeQuickLookup.clear();
    correctedUpgradeList.clear();
    for (size_t i = 0; i < AllGameUpgrades.size(); ++i) {
        const TownUpgradeData* u = AllGameUpgrades[i];
        if (!u) continue;
        // emplace keeps the first entry of a kind, so a duplicate is logged and bonuses go on
        // using the earlier one.
        if (!TownUpgradeQuickLookup.emplace(u->upgradeType, static_cast<int>(i)).second)
            engine::Debug::LogError(std::string("Error: town upgrade listed twice: ") + TownUpgradeTypeName(u->upgradeType));
        // Maps carousel positions to list positions. If only entries 0 and 2 are flagged, the list
        // becomes {0, 2} and carousel position 1 means entry 2.
        if (u->isDuffyUpgrade) correctedUpgradeList.push_back(static_cast<int>(i));
    }
}

// A kind that is missing from the list counts as level 0, so callers get that level's value rather
// than an error.
float TownUpgradeManager::GetTownUpgradeBonus(TownUpgradeTypes upgradeType) const {
    int L = 0;
    if (auto it = TownUpgradeQuickLookup.find(upgradeType); it != TownUpgradeQuickLookup.end())
        L = AllGameUpgrades[static_cast<size_t>(it->second)]->CurrentUpgradeLevel;
    return BonusAtLevel(upgradeType, L);
}

float TownUpgradeManager::BonusAtLevel(TownUpgradeTypes upgradeType, int L) {
    const float level = static_cast<float>(L);
    switch (upgradeType) {
        case TownUpgradeTypes::BED: return level;
        // The only kind with an effect before any purchase: level 0 gives 1 charge and level 3
        // gives 4.
        case TownUpgradeTypes::QUEST_CHARGES: return level + 1.0f;
        case TownUpgradeTypes::CADDIE_HIRE: return C::CADDIE_HIRE_REDUCTION * level;
        case TownUpgradeTypes::CADDIE_CONTRACT: return C::CADDIE_CONTRACT_REDUCTION * level;
        case TownUpgradeTypes::MATERIAL_COST: return C::MATERIAL_COST_REDUCTION * level;
        case TownUpgradeTypes::GOLD_COST: return C::GOLD_COST_REDUCTION * level;
        case TownUpgradeTypes::GOLD_BONUS: return C::GOLF_GOLD_BONUS * level;
        case TownUpgradeTypes::CART_SCRAP: return C::CART_SCRAP_BONUS * level;
        case TownUpgradeTypes::BALL_SCRAP: return C::BALL_SCRAP_BONUS * level;
        // Seats, tables and rooms act when bought.
        default: return 0.0f;
    }
}

// Counts back from the maxed entry, so the last levels before the maximum get the entries just
// below it. Level 3 of 5 gives 3 + 4 - 5 = 2, and level 5 of 5 gives 4. The maxed test comes
// first, so an upgrade without prices counts as maxed even at level 0. With 7 levels, level 1
// would give -2 and is raised to 0.
int TownUpgradeManager::ColorIndex(int level, int levels) {
    if (level >= levels) return MAXED_COLOR_INDEX;
    if (level <= 0) return UNBOUGHT_COLOR_INDEX;
    // More than five levels would fall below the tables; the lowest entry stands in.
    return std::max(0, level + MAXED_COLOR_INDEX - levels);
}

// Goes from carousel position to list entry. Returns null when the position is out of range, which
// covers an empty carousel, so callers must check it.
TownUpgradeData* TownUpgradeManager::Looked() const {
    if (currentUpgradeIndex < 0 || currentUpgradeIndex >= static_cast<int>(correctedUpgradeList.size())) return nullptr;
    return AllGameUpgrades[static_cast<size_t>(correctedUpgradeList[static_cast<size_t>(currentUpgradeIndex)])];
}

// Backgrounds and outlines are checked separately against their own lengths, so a slot with only
// one of the two images still gets that one coloured.
void TownUpgradeManager::ColorSlot(size_t position, const TownUpgradeData& u) {
    const auto& backs = GameColors::RARITY_BACKGROUNDS();
    const auto& outlines = GameColors::RARITY_OUTLINES();
    const size_t c = static_cast<size_t>(ColorIndex(u.CurrentUpgradeLevel, u.levels()));
    if (position < UpgradeBackgrounds.size() && UpgradeBackgrounds[position] && c < backs.size())
        UpgradeBackgrounds[position]->SetColor(backs[c]);
    if (position < UpgradeOutlines.size() && UpgradeOutlines[position] && c < outlines.size())
        UpgradeOutlines[position]->SetColor(outlines[c]);
}

void TownUpgradeManager::OnEnable() {
    if (ConfirmPopupUI) ConfirmPopupUI->SetActive(false);
    // Having too few pictures is only logged; the loop below skips the missing ones and still
    // colours the other parts of those slots.
    if (UpgradeReferenceImage.size() < correctedUpgradeList.size())
        engine::Debug::LogError("Error: Too many upgrades. Add more reference images!");
    for (size_t p = 0; p < correctedUpgradeList.size(); ++p) {
        const TownUpgradeData& u = *AllGameUpgrades[static_cast<size_t>(correctedUpgradeList[p])];
        if (p < UpgradeReferenceImage.size() && UpgradeReferenceImage[p]) {
            engine::Image* picture = UpgradeReferenceImage[p].get();
            // The image colour multiplies the sprite, so black turns a locked upgrade's picture
            // into a silhouette and white shows it unchanged.
            picture->SetColor(u.unlocked() ? engine::Color::white() : engine::Color::black());
            // Designer art when there is some, else the upgrade's own painted picture.
            picture->SetSprite(u.UpgradeReferenceArt ? u.UpgradeReferenceArt : ItemPictures::ForTownUpgrade(static_cast<int>(u.upgradeType)));
            picture->preserveAspect = true;
        }
        ColorSlot(p, u);
    }
    UpdateUpgradeUI();
}

// Takes the position the carousel came to rest on. Without a carousel the previous selection stays
// and is just redrawn.
void TownUpgradeManager::StopScrolling() {
    if (sp) currentUpgradeIndex = sp->GetCurrentLookedAtButton();
    UpdateUpgradeUI();
}

void TownUpgradeManager::BuyUpgrade() {
    if (ConfirmPopupUI) ConfirmPopupUI->SetActive(true);
}

void TownUpgradeManager::ConfirmUpgrade(bool confirmed) {
    if (confirmed) {
        // Sends the kind last shown by UpdateUpgradeUI. The redraw follows the event so that
        // changes made by its listeners while it is handled appear at once.
        EventManager::TriggerEvent(AllGameEvents::CLUB_HOUSE_UPGRADE_PURCHASED, TownUpgradeTypeName(currentLookedAtUpgrade));
        UpdateUpgradeUI();
        // UpdateUpgradeUI recolours the slot's frame but not its picture, and a first room
        // purchase also unlocks the room, so the picture's tint needs its own refresh.
        UpdateIndividualSlotUI(currentUpgradeIndex);
    }
    if (ConfirmPopupUI) ConfirmPopupUI->SetActive(false);
}

void TownUpgradeManager::UpdateUpgradeUI() {
    TownUpgradeData* u = Looked();
    if (!u) return;
    const int L = u->CurrentUpgradeLevel;
    const int N = u->levels();
    if (CurrentUpgradeDescription) CurrentUpgradeDescription->SetText(u->UpgradeDescription);
    if (CurrentUpgradeLevel) CurrentUpgradeLevel->SetText("Lv. " + std::to_string(L) + "/" + std::to_string(N));
    if (CurrentUpgradeName) CurrentUpgradeName->SetText(u->UpgradeName);
    // ConfirmUpgrade announces this value, so it has to change together with the texts the player
    // sees.
    currentLookedAtUpgrade = u->upgradeType;
    // Stays false when the upgrade is maxed or no wallet is set, which keeps the purchase button
    // disabled.
    bool affordable = false;
    if (u->maxed()) {
        if (upgradePriceUI) upgradePriceUI->gameObject()->SetActive(false);
        if (UpgradeButtonText) UpgradeButtonText->SetText("Maxed");
    } else {
        // The maxed test above keeps L below the list's length. At level 2 of 5, entry 2 holds the
        // price of reaching level 3.
        const TownUpgradePrice& price = u->UpgradeLevelPrices[static_cast<size_t>(L)];
        if (upgradePriceUI) {
            upgradePriceUI->gameObject()->SetActive(true);
            upgradePriceUI->SetCostAndGradient(HelperFunctions::FormatNumber(price.price),
                                               price.isGold ? GameColors::GOLD_GRADIENT : GameColors::GEM_GRADIENT);
            upgradePriceUI->UpdateCurrencyImage(price.isGold ? goldIcon : gemIcon);
        }
        if (UpgradeButtonText) UpgradeButtonText->SetText("Upgrade");
        if (wallet)
            affordable = price.isGold ? wallet->HasEnoughGold(price.price)
                                      : wallet->HasEnoughHardCurrency(static_cast<int32_t>(price.price));
    }
    ColorSlot(static_cast<size_t>(currentUpgradeIndex), *u);
    if (PurchaseUpgrade) PurchaseUpgrade->SetInteractable(u->unlocked() && !u->maxed() && affordable);
    UpdateMoneyUI();
}

void TownUpgradeManager::UpdateMoneyUI() {
    if (!wallet) return;
    if (PlayerMoney) PlayerMoney->SetText(HelperFunctions::FormatNumber(wallet->GetGold()));
    if (PlayerGems) PlayerGems->SetText(HelperFunctions::FormatNumber(wallet->GetPlayerHardCurrency()));
}

void TownUpgradeManager::UpdateIndividualSlotUI(int index) {
    // Pictures follow the carousel's positions, not the full list's: picture p shows carousel
    // upgrade p.
    if (index < 0 || index >= static_cast<int>(correctedUpgradeList.size())) return;
    const size_t p = static_cast<size_t>(index);
    if (p >= UpgradeReferenceImage.size() || !UpgradeReferenceImage[p]) return;
    const TownUpgradeData& u = *AllGameUpgrades[static_cast<size_t>(correctedUpgradeList[p])];
    UpgradeReferenceImage[p]->SetColor(u.unlocked() ? engine::Color::white() : engine::Color::black());
}

float TownUpgradeBonusManager::GetTownUpgradeBonus(TownUpgradeTypes upgradeType) const {
    // Without the town's screen every kind is at level 0.
    if (!tum) return TownUpgradeManager::BonusAtLevel(upgradeType, 0);
    return tum->GetTownUpgradeBonus(upgradeType);
}

}  // namespace game
