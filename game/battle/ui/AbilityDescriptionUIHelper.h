#pragma once
// The panel a hold on an ability button opens: the ability's name, its description with the
// weapon's element, and the damage or healing range it would deal (or "Buff" / "Debuff").
// Placeholder art: the kind and target icons are flat images in the kind's glow colour.
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace game {

class NormalAbility;

/// 0 heal, 1 damage, 2 buff, 3 debuff.
int AbilityKind(const NormalAbility& ability);

class AbilityDescriptionUIHelper : public engine::Component {
public:
    /// The share of a non-elemental ability's power on an elemental weapon.
    static constexpr float OFF_ELEMENT_SHARE = 0.75f;

    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Text> AbilityDescription;
    engine::Ref<engine::Text> AbilityDamageRange;
    engine::Ref<engine::Text> AbilityName;
    engine::Ref<engine::Image> GlowArrow;
    engine::Ref<engine::Image> GlowOutline;
    engine::Ref<engine::Image> AttackType;
    engine::Ref<engine::Image> AttackTypeIcon;

    void SetNewDescription(const NormalAbility& ability, int damage, const std::string& elementText);
    /// The range text alone: lower-upper in the heal or damage gradient, or the buff or debuff word.
    static std::string DamageRangeText(const NormalAbility& ability, int damage, const std::string& elementText);
};

}  // namespace game
