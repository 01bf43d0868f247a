#pragma once
// The loadout screen's view of the candidates for one empty slot: a snapping list of their icons,
// the shown one's name, description, shot cooldown, token cost, upgrade options and, when it
// cannot be equipped, why; equipping goes through a confirmation. It holds no game state: it asks
// the manager for each shown candidate's record and reports a confirmed equip.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/golf/abilities/BallAbilityAlterationRows.h"
#include "game/golf/abilities/BallAbilityLoadoutRecords.h"
#include "game/ui/DynamicCurrencyText.h"
#include "game/ui/ScrollSnap.h"

namespace game {

/// The entries of both views' snapping lists: spacers at the ends, pooled icon entries between.
struct SnapListParts {
    engine::Ref<ScrollSnap> sp;
    engine::Ref<engine::GameObject> contentParent;
    std::function<engine::GameObject*(engine::GameObject* parent)> entryTemplate;
    engine::Ref<engine::GameObject> frontBuffer, backBuffer;
    std::vector<engine::Ref<engine::Image>> ScrollSnapImages;

    /// One more pooled entry (hidden), its first image kept.
    void AddEntry();
    /// Shows the first icons.size() entries with the icons and rebuilds the list over them.
    void Fill(const std::vector<std::string>& icons);
};

class BallAbilityNewAlterationUI : public engine::Component {
public:
    using RetrieveAlterationData = std::function<RetrieveUpgradeDataCallback(int slotKind, int index)>;
    using EquipAlterationCallback = std::function<void(int slotKind, int index, int tokenCost, int upgradeCount)>;
    static constexpr const char* NOT_AVAILABLE = "N/A";

    RetrieveAlterationData retrieveAlterationCallback;
    EquipAlterationCallback equipAlterationCallback;
    /// The heading icon per slot kind 0 to 5.
    std::vector<std::string> AlterationTypeSprites;
    engine::Ref<DynamicCurrencyText> equipTokenText;
    engine::Ref<engine::Text> AbilityTokenCost, AbilityShotCooldown, AbilityDescription, AbilityName, ReasonToNotEquip;
    engine::Ref<engine::Button> equipButton;
    engine::Ref<engine::Image> AlterationIcon;
    engine::Ref<engine::GameObject> ConfirmEquipUI;
    engine::Ref<engine::ScrollRect> upgradeRect;
    std::vector<engine::Ref<BallAbilityUpgradeUIObject>> UpgradeListObjects;
    engine::Ref<engine::GameObject> EmptyUpgradeObject;
    SnapListParts list;
    int currentAlterationIndex = 0;
    int currentAlterationType = 0;

    void SetCallbacks(RetrieveAlterationData retrieve, EquipAlterationCallback equip);
    /// The pool, once: as many entries as the longest list (the battle alterations) needs.
    void InitScrollSnapObjects(int skippedHiddenStats);
    void ViewAlterations(const std::vector<std::string>& icons, int slotKind);
    void ScrollSnapStopScrolling();
    void AttempAlterationEquip();
    void ConfirmEquip(bool yes);

protected:
    void OnEnable() override;

private:
    void UpdateViewedAlteration();
    int iconCount_ = 0;
};

}  // namespace game
