#pragma once
// An entity's ranged-attack projectiles: a pool of reusable projectiles, made in advance and
// topped up only when every one is in flight, so attacks never create or destroy objects
// mid-fight.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Core.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Sprite.h"
#include "game/battle/ui/BattleProjectile.h"
#include "game/core/ItemEnums.h"

namespace game {

class ProjectileManager : public engine::Component {
public:
    static constexpr int INITIAL_POOL_SIZE = 4;

    engine::Ref<engine::GameObject> ProjectileSpawnPosition;
    /// The template each projectile is made from (it carries a `BattleProjectile`).
    std::string ProjectileTemplate;
    /// One clip per `ElementalTypes` value; none plays no elemental animation.
    std::vector<std::shared_ptr<engine::AnimationClip>> ElementalAnimations;
    engine::SpriteRef FriendlyDefaultProjectile;
    engine::SpriteRef EnemyDefaultProjectile;
    std::deque<BattleProjectile*> ProjectilePool;

    /// Launches one projectile at the world point `target` + `offset`.
    void InitNewProjectile(const engine::SpriteRef& sprite, engine::Color color, engine::Vector3 target, engine::Vector3 offset, float duration,
                           bool arced, ElementalTypes elementalType, ProjectileElementalAnimationOffset animationOffset, engine::Ease ease,
                           bool isEnemy);
    void AddBackToPool(BattleProjectile* projectile);
    /// Every projectile made so far, flying or idle.
    int ProjectileCount() const { return static_cast<int>(made_.size()); }

protected:
    void Awake() override;

private:
    void MakeProjectile();
    std::vector<engine::Ref<BattleProjectile>> made_;
};

}  // namespace game
