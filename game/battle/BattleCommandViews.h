#pragma once
// What the party's commands show on the battle screen: the ability bar with its description
// panel and target prompt, and the target preview. The battle drives them through these
// interfaces; the widgets themselves live with the battle screen.
#include <string>
#include <vector>

#include "game/battle/BattleWeapon.h"

namespace game {

class NormalAbility;

/// The row of ability buttons of the acting member.
class AbilityBarControls {
public:
    virtual ~AbilityBarControls() = default;
    /// Fills the bar with a member's weapon abilities; buttons the member cannot pay for are greyed.
    virtual void AllocateNewAbilities(const std::vector<WeaponNormalAbilitiesAndWeights>& abilities, int currentMana) = 0;
    /// Hides the bar.
    virtual void CleanUp() = 0;
    /// Shows the target prompt of a waiting targeted ability; none hides it.
    virtual void SetSelectableEntityText(const NormalAbility* ability) = 0;
    /// Makes button `index` the current one (another current button loses its counted presses).
    virtual void ResetAbilityUIButtonInfo(int index) = 0;
    /// Hides the description panel and clears the current button.
    virtual void HideHelperUI() = 0;
    /// Shows the description panel at the current button.
    virtual void DisplayOrMoveAbilityHelperUI(const NormalAbility& ability, int damage, const std::string& elementText) = 0;
};

/// The potion panel of the battle screen, which automatic mode closes.
class PotionPanelControls {
public:
    virtual ~PotionPanelControls() = default;
    /// Closes the panel when it is open.
    virtual void TogglePotionsOff() = 0;
};

/// The small panel that shows what an ability aims at between the first and the second click.
class AbilityTargetPreview {
public:
    virtual ~AbilityTargetPreview() = default;
    virtual void SetNewPreviewIcon(const NormalAbility& ability) = 0;
    virtual void DisableUI() = 0;
};

}  // namespace game
