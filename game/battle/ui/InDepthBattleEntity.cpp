/*
 * Binds a selection slot to an enemy or a party member and redraws it from that entity's present
 * state. SetEntityRef only stores the reference; the name, picture and button change when
 * UpdateEntity reads it, so a rebound slot needs that call afterwards. Both slot kinds end in the
 * shared SetName, which sets text, dead look and button together.
 */
#include "game/battle/ui/InDepthBattleEntity.h"

#include "game/battle/Enemy.h"
#include "game/battle/Friendly.h"
#include "game/battle/FriendlyObject.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/items/PlayerInventoryManager.h"

namespace game {

namespace {

void PlayIdle(engine::Animator* anim) {
    if (anim && anim->hasController()) anim->Play(InDepthBattleEntity::IDLE_ANIMATION);
}

}  // namespace

void InDepthBattleEntity::SetName(const std::string& name, bool dead) {
    if (entityName) entityName->SetText(name);
    if (disableUI) disableUI->SetActive(dead);
    if (callbackButton) callbackButton->SetInteractable(!dead);
}

void InDepthBattleEnemy::SetEntityRef(Entity* entity) {
    // A null or an entity of another kind casts to null, so the slot then takes the dead branch in
    // UpdateEntity.
    enemy = dynamic_cast<Enemy*>(entity);
    // Its own copy, as the enemy's colours go on it.
    if (entityImg) entityImg->material = entityImg->material ? std::make_shared<engine::UIMaterial>(*entityImg->material) : std::make_shared<engine::UIMaterial>();
}

Entity* InDepthBattleEnemy::GetEntity() const { return enemy.get(); }

void InDepthBattleEnemy::UpdateEntity() {
    Enemy* e = enemy.get();
    const bool dead = !e || e->IsDead();
    if (entityImg) entityImg->gameObject()->SetActive(!dead);
    if (dead) {
        SetName(EMPTY_NAME, true);
        return;
    }
    if (entityImg) e->ShowPictureOn(*entityImg);
    PlayIdle(entityAnim.get());
    SetName(e->GetEntityName(), false);
}

void InDepthBattleFriendly::SetEntityRef(Entity* entity) { friendly = dynamic_cast<Friendly*>(entity); }

Entity* InDepthBattleFriendly::GetEntity() const { return friendly.get(); }

void InDepthBattleFriendly::UpdateEntity() {
    Friendly* f = friendly.get();
    const bool dead = !f || f->IsDead();
    // Runs for the living too: passing false brings back a body hidden by an earlier dead or empty
    // entity.
    if (fsl) fsl->HideCompletely(dead);
    if (dead) {
        SetName(EMPTY_NAME, true);
        return;
    }
    if (fsl) {
        // The drawing only reads the member's asset.
        auto* obj = const_cast<FriendlyObject*>(dynamic_cast<const FriendlyObject*>(f->GetEntityObject()));
        // HasInstance is asked first, so with no inventory manager the body is drawn without
        // cosmetics.
        const bool cosmetics = PlayerInventoryManager::HasInstance() && PlayerInventoryManager::Instance()->GetShowCosmetics();
        if (obj) fsl->InitFriendlyBody(obj, false, cosmetics, false);
    }
    PlayIdle(entityAnim.get());
    SetName(f->GetEntityName(), false);
}

}  // namespace game
