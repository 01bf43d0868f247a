#pragma once
// The battle screen's indicators of boss abilities: a charging or summoning animation with an
// optional count over each entity concerned, or a growing shield picture. The boss's sequence
// waits the time a call returns; the waits are real seconds, not scaled by the battle speed, and
// each indicator hides itself even if the sequence has moved on.
#include <map>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/battle/BossAbility.h"
#include "game/battle/BossViews.h"
#include "game/core/Singleton.h"

namespace game {

class Entity;

/// One battle slot's indicator.
struct AnimationLinkToEntity {
    Entity* ety = nullptr;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Image> ShieldImage;
    engine::Ref<engine::Text> txt;
};

class BossIndicatorAnimationManager : public Singleton<BossIndicatorAnimationManager>, public BossIndicatorView {
public:
    static constexpr float BARRIER_SECONDS = 0.5f;
    static constexpr const char* SUMMONING_STATE = "SummoningGruntAnimation";
    static constexpr const char* CHARGING_STATE = "ChargingAbilityAnimation";

    std::vector<AnimationLinkToEntity> AnimationLinks;
    engine::SpriteRef BarrierSprite;
    std::map<const Entity*, AnimationLinkToEntity> QuickAnimationLookUps;

    /// Starts the indicator of `abilityType` on every target; the seconds the caller waits.
    /// `maxDimension` is the barrier picture's side, `turnsLeft` the charge count (-1 for none).
    float SetNewAnimations(BossAbilityType abilityType, const std::vector<Entity*>& targets, float maxDimension, int turnsLeft) override;
    float FindAnimationStateLength(const std::string& state) const;
    /// The lookup from the links; the battle scene calls it again when it sets links later.
    void BuildLookUps();
    static std::string ChargeText(int turnsLeft);

protected:
    void Awake() override { BuildLookUps(); }

private:
    engine::Routine HideAfter(AnimationLinkToEntity link, float seconds, bool barrier);
};

}  // namespace game
