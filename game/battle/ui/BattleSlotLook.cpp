/*
 * Reads the entity's state anew each frame and copies it to the slot's figure, name, bars and
 * lamp, so nothing has to notify it of a change.
 */
#include "game/battle/ui/BattleSlotLook.h"

#include <algorithm>

#include "game/battle/BattleManager.h"
#include "game/battle/Friendly.h"

namespace game {

void BattleSlotLook::LateUpdate() {
    if (!entity) return;
    const bool dead = entity->IsDead();
    if (Body) Body->SetColor(dead ? deadColor : aliveColor);
    if (NameText) NameText->SetText(entity->GetEntityName());
    // Equal flags mean the panel is in the wrong state, so SetActive runs only on a change.
    if (entity->HealthManaPanel && entity->HealthManaPanel->gameObject()->activeSelf() == dead)
        entity->HealthManaPanel->gameObject()->SetActive(!dead);
    if (ReadyLamp) {
        bool ready = false;
        if (battle && entity->IsFriendly()) {
            const std::vector<Friendly*> waiting = battle->MembersAwaitingCommand();
            ready = std::find(waiting.begin(), waiting.end(), entity.get()) != waiting.end();
        }
        if (ReadyLamp->activeSelf() != ready) ReadyLamp->SetActive(ready);
    }
}

}  // namespace game
