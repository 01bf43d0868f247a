#pragma once
// Rows of the loadout screen's views: one upgrade option of a candidate, and one comparison row
// (current value, next value, change and an upward arrow) of an upgrade axis.
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/ui/AtAGlanceAnimation.h"

namespace game {

class DisplayAlterationUpgradeData;

class BallAbilityUpgradeUIObject : public engine::Component {
public:
    engine::Ref<engine::Image> UpgradeImg;
    engine::Ref<engine::Text> UpgradeDescription, UpgradeName;

    void SetUpgradeData(const DisplayAlterationUpgradeData& data);
    void ToggleEnabled(bool on) { gameObject()->SetActive(on); }
};

class AlterationUpgradePanelUI : public engine::Component {
public:
    engine::Ref<engine::Text> currentValue, newValue, changeInValue;
    engine::Ref<AtAGlanceAnimation> upArrow;

    void SetCurrentValue(const std::string& text);
    void SetNewValue(const std::string& text);
    void SetNewChangeInValue(const std::string& text);
    void ToggleNewValue(bool on);
    void ToggleChangeInValue(bool on);
    void SetAtAGlanceToggle(bool on);
    /// Shows the arrow and restarts it fully opaque, moving upward.
    void EnableUpArrow();
    /// Hides the new value, the change and the arrow.
    void DisableUI();
};

}  // namespace game
