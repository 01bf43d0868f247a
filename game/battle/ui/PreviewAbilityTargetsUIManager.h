#pragma once
// The small panel that shows, between the first and the second click, what an ability aims at:
// friends or foes, and which kind of ability it is. Placeholder art: a label and a glow colour.
#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleCommandViews.h"

namespace game {

class PreviewAbilityTargetsUIManager : public engine::Component, public AbilityTargetPreview {
public:
    engine::Ref<engine::Image> AbilityTypeIcon;
    engine::Ref<engine::Image> AbilityTargetIcon;
    /// Names the targets in words in place of the target sprites.
    engine::Ref<engine::Text> AbilityTargetText;

    void SetNewPreviewIcon(const NormalAbility& ability) override;
    void DisableUI() override;
};

}  // namespace game
