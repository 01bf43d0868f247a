#pragma once
// The ability bar: one button per ability of the acting member's weapon, the description panel a
// hold opens, and the prompt shown while a targeted ability waits for its target.
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleCommandViews.h"
#include "game/battle/ui/AbilityDescriptionUIHelper.h"
#include "game/battle/ui/AbilityUI.h"
#include "game/ui/ScrollSnap.h"

namespace game {

class AbilityUIManager : public engine::Component, public AbilityBarControls {
public:
    engine::Ref<ScrollSnap> snapping;
    /// One per possible ability, in sibling order.
    std::vector<engine::Ref<AbilityUI>> AbilityHolders;
    engine::Ref<AbilityDescriptionUIHelper> adh;
    engine::Ref<engine::Text> SelectEntityText;
    int activeAbilityCount = 0;
    /// -1 when no button is current.
    int currentButtonIndex = -1;

    void AllocateNewAbilities(const std::vector<WeaponNormalAbilitiesAndWeights>& abilities, int currentMana) override;
    void CleanUp() override;
    void SetSelectableEntityText(const NormalAbility* ability) override;
    void ResetAbilityUIButtonInfo(int index) override;
    void HideHelperUI() override;
    void DisplayOrMoveAbilityHelperUI(const NormalAbility& ability, int damage, const std::string& elementText) override;

    /// The prompt for a waiting targeted ability, e.g. "Select an enemy to attack" with the verb coloured.
    static std::string SelectableEntityText(const NormalAbility& ability);

private:
    void HideDescription();
    AbilityUI* Holder(int index) const;
};

}  // namespace game
