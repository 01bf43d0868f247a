#pragma once
// What a boss's stage change and abilities show on the battle screen: the indicators over the
// entities concerned and the lore pop-up. The battle drives them through these interfaces; the
// widgets live with the battle screen and the pop-up with the lore.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "game/battle/BossAbility.h"
#include "game/battle/BossLoreTransitionText.h"

namespace engine {
class RuntimeAnimatorController;
}

namespace game {

class Entity;

class BossIndicatorView {
public:
    virtual ~BossIndicatorView() = default;
    /// Starts the indicator of `abilityType` on every target; the real seconds the caller waits.
    virtual float SetNewAnimations(BossAbilityType abilityType, const std::vector<Entity*>& targets, float maxDimension, int turnsLeft) = 0;
};

class BossLoreView {
public:
    virtual ~BossLoreView() = default;
    /// Opens a text beside the boss's portrait, drawn with its hue shift, saturation and brightness.
    virtual void ShowLore(const BossLoreTransitionText& text, engine::Vector3 shifts) = 0;
    /// The boss's own picture for the portrait of the texts that follow.
    virtual void UsePortrait(engine::SpriteRef picture) { (void)picture; }
    /// No text is open, or the open one has been read to its end.
    virtual bool IsComplete() const = 0;
    /// Closes a text left open (its fight ended before it was read).
    virtual void Close() = 0;
};

}  // namespace game
