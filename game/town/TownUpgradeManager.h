#pragma once
// The town upgrade screen: a snapping carousel of the upgrades offered here, with level, price and
// an upgrade button that announces the purchase ("UpgradePurchased"); the clubhouse pays for it.
// Also the one place that answers what an upgrade kind currently does.
#include <map>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"
#include "game/town/TownUpgradeData.h"
#include "game/town/TownWallet.h"
#include "game/ui/DynamicCurrencyText.h"
#include "game/ui/ScrollSnap.h"

namespace game {

class TownUpgradeManager : public engine::Component {
public:
    /// Entry of the rarity colour tables for the maxed and the unbought level.
    static constexpr int MAXED_COLOR_INDEX = 4;
    static constexpr int UNBOUGHT_COLOR_INDEX = 8;

    engine::Ref<ScrollSnap> sp;
    std::vector<TownUpgradeData*> AllGameUpgrades;
    int currentUpgradeIndex = 0;
    TownUpgradeTypes currentLookedAtUpgrade = TownUpgradeTypes::SEATS;
    engine::Ref<engine::Text> CurrentUpgradeLevel;
    engine::Ref<engine::Text> PlayerMoney;
    engine::Ref<engine::Text> CurrentUpgradeDescription;
    engine::Ref<engine::Text> CurrentUpgradeName;
    engine::Ref<engine::Text> UpgradeButtonText;
    engine::Ref<engine::Text> PlayerGems;
    engine::Ref<engine::Button> PurchaseUpgrade;
    engine::Ref<DynamicCurrencyText> upgradePriceUI;
    std::vector<engine::Ref<engine::Image>> UpgradeReferenceImage;
    std::vector<engine::Ref<engine::Image>> UpgradeOutlines;
    std::vector<engine::Ref<engine::Image>> UpgradeBackgrounds;
    engine::Ref<engine::GameObject> ConfirmPopupUI;
    std::vector<int> correctedUpgradeList;
    std::map<TownUpgradeTypes, int> TownUpgradeQuickLookup;
    /// The player's gold and gems.
    TownWallet* wallet = nullptr;
    /// Icons of the two currencies for the price label.
    engine::SpriteRef goldIcon;
    engine::SpriteRef gemIcon;

    void Init(const std::vector<TownUpgradeData*>& upgrades);
    float GetTownUpgradeBonus(TownUpgradeTypes upgradeType) const;
    /// The effect of a kind at level `L`.
    static float BonusAtLevel(TownUpgradeTypes upgradeType, int L);
    void StopScrolling();
    void BuyUpgrade();
    void ConfirmUpgrade(bool confirmed);
    void UpdateUpgradeUI();
    void UpdateMoneyUI();
    void UpdateIndividualSlotUI(int index);
    /// The entry of the rarity colour tables for level `level` of `levels`.
    static int ColorIndex(int level, int levels);

protected:
    void OnEnable() override;

private:
    TownUpgradeData* Looked() const;
    void ColorSlot(size_t position, const TownUpgradeData& u);
};

class TownUpgradeBonusManager : public Singleton<TownUpgradeBonusManager> {
public:
    engine::Ref<TownUpgradeManager> tum;
    float GetTownUpgradeBonus(TownUpgradeTypes upgradeType) const;

protected:
    void Awake() override { (void)Instance(); }
};

}  // namespace game
