#pragma once
// The loadout screen's view of the upgrade axes of one filled slot: a snapping list of the axes,
// the shown axis's level, token cost, shot cooldown and effectiveness now and at the next level,
// and buying the next level through a confirmation. Like the candidates' view it only shows the
// manager's records and reports a confirmed upgrade.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/golf/abilities/BallAbilityAlterationRows.h"
#include "game/golf/abilities/BallAbilityLoadoutRecords.h"
#include "game/golf/abilities/BallAbilityNewAlterationUI.h"
#include "game/ui/DynamicCurrencyText.h"

namespace game {

class BallAbilityUpgradeAlterationUI : public engine::Component {
public:
    using RetrieveUpgradeData = std::function<RetrieveAlterationLevelData(int slotKind, int axis)>;
    using UpgradeAlterationCallback = std::function<void(int slotKind, int axis, int upgradeCost, int currentLevel)>;
    static constexpr const char* MAXED_TEXT = "Alteration reached maxed level!";
    static constexpr const char* NOT_ENOUGH_TOKENS_TEXT = "Not enough available tokens!";
    static constexpr const char* CURRENT_PERCENT_PREFIX = "<size=80%> </size>";

    engine::Ref<DynamicCurrencyText> upgradeCostButtonText;
    engine::Ref<engine::Text> alterationUpgradeName, alterationUpgradeDesc, canNotUpgradeReason;
    engine::Ref<engine::Image> alterationUpgradeBase;
    engine::Ref<engine::Button> upgradeAlterationButton;
    engine::Ref<engine::GameObject> confirmUpgradeUI;
    SnapListParts list;
    engine::Ref<AlterationUpgradePanelUI> upgradeLevel, upgradeTokenCost, upgradeCooldownCost, upgradeEffectiveness;
    RetrieveUpgradeData retrieveDataCallback;
    UpgradeAlterationCallback upgradeAlterationCallback;
    int currentUpgradeIndex = 0;
    int currentAlterationType = 0;

    void SetCallbacks(RetrieveUpgradeData retrieve, UpgradeAlterationCallback upgrade);
    void ViewAlterations(const std::vector<std::string>& icons, int slotKind, const std::string& mainIcon);
    void ScrollSnapStopScrolling();
    void AttempAlterationUpgrade();
    void ConfirmUpgrade(bool yes);

    /// "0.##": at most two decimals.
    static std::string Cooldown(float v);
    /// A percentage axis as its percent number and "%", any other as its plain number.
    static std::string Effectiveness(float v, bool isPercent);

protected:
    void OnEnable() override;

private:
    void UpdateViewedUpgrade();
    int iconCount_ = 0;
};

}  // namespace game
