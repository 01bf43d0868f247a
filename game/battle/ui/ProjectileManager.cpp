/*
 * Lends projectiles from a queue and takes them back through a callback. `ProjectilePool` holds
 * those ready for use, while `made_` refers to every one made, so a launch removes a projectile
 * from the first but not from the second.
 */
#include "game/battle/ui/ProjectileManager.h"

namespace game {

void ProjectileManager::Awake() {
    for (int i = 0; i < INITIAL_POOL_SIZE; ++i) MakeProjectile();
}

void ProjectileManager::MakeProjectile() {
    engine::GameObject* go = engine::Templates::Instantiate(ProjectileTemplate, ProjectileSpawnPosition.get());
    auto* projectile = go ? go->GetComponent<BattleProjectile>() : nullptr;
    if (!projectile) {
        engine::Debug::LogError("Error: The projectile template \"" + ProjectileTemplate + "\" makes no projectile!");
        if (go) engine::Object::Destroy(go);
        return;
    }
    // This method never adds to the pool itself; the callback is the way in, so it is set before
    // ResetState.
    projectile->ManagerCallback = [this](BattleProjectile* p) { AddBackToPool(p); };
    made_.emplace_back(projectile);
    projectile->ResetState();
}

void ProjectileManager::AddBackToPool(BattleProjectile* projectile) {
    // A projectile queued twice could be handed to two attacks at once.
    for (auto* p : ProjectilePool)
        if (p == projectile) return;
    ProjectilePool.push_back(projectile);
}

void ProjectileManager::InitNewProjectile(const engine::SpriteRef& sprite, engine::Color color, engine::Vector3 target, engine::Vector3 offset,
                                          float duration, bool arced, ElementalTypes elementalType,
                                          ProjectileElementalAnimationOffset animationOffset, engine::Ease ease, bool isEnemy) {
    if (ProjectilePool.empty()) MakeProjectile();
    // Making one can fail, and calling front() on an empty deque is undefined, so the shot is
    // dropped.
    if (ProjectilePool.empty()) return;
    BattleProjectile* projectile = ProjectilePool.front();
    ProjectilePool.pop_front();
    const engine::SpriteRef& shown = sprite ? sprite : (isEnemy ? EnemyDefaultProjectile : FriendlyDefaultProjectile);
    const size_t element = static_cast<size_t>(elementalType);
    // An element without an entry in the table gives a null clip.
    std::shared_ptr<engine::AnimationClip> clip = element < ElementalAnimations.size() ? ElementalAnimations[element] : nullptr;
    projectile->Init(shown, color, target, duration, offset, arced, ease, isEnemy, clip, animationOffset);
}

}  // namespace game
