/*
 * Connects the battle's entities to the page's slots and turns a slot press into a switch to that
 * entity's detail page. InitEntities pairs slot and entity by position and makes this page the
 * entities' log target. A press carries only the slot number and the side, so the entity is asked
 * of the slot at that moment.
 */
#include "game/battle/Enemy.h"
#include "game/battle/Friendly.h"
#include "game/battle/ui/InDepthBattleUIEntitySelection.h"

namespace game {

// A list shorter than SLOTS leaves null for the rest: with two enemies, enemy slots 2 and 3 are
// handed a null entity. Each call adds press listeners and removes none.
void InDepthBattleUIEntitySelection::InitEntities(const std::vector<Enemy*>& enemies, const std::vector<Friendly*>& friendlies) {
    for (int i = 0; i < SLOTS; ++i) {
        const auto k = static_cast<size_t>(i);
        Enemy* enemy = k < enemies.size() ? enemies[k] : nullptr;
        Friendly* friendly = k < friendlies.size() ? friendlies[k] : nullptr;
        if (auto* slot = EnemyEntities[k].get()) {
            // `i` is captured by value so each button keeps its own number. Numbers count from 0
            // inside and from 1 on the label.
            if (slot->callbackButton) slot->callbackButton->onClick.AddListener([this, i] { EntityOnclickCallback(i, false); });
            if (slot->entityLocationIdx) slot->entityLocationIdx->SetText(std::to_string(i + 1));
            slot->SetEntityRef(enemy);
        }
        // Kept outside the slot check, so an entity still gets its log when its slot is not set.
        if (enemy) enemy->SetBattleLog(this);
        if (auto* slot = FriendlyEntities[k].get()) {
            if (slot->callbackButton) slot->callbackButton->onClick.AddListener([this, i] { EntityOnclickCallback(i, true); });
            if (slot->entityLocationIdx) slot->entityLocationIdx->SetText(std::to_string(i + 1));
            slot->SetEntityRef(friendly);
        }
        if (friendly) friendly->SetBattleLog(this);
    }
}

void InDepthBattleUIEntitySelection::OnEnable() {
    for (size_t k = 0; k < static_cast<size_t>(SLOTS); ++k) {
        if (auto* slot = EnemyEntities[k].get()) slot->UpdateEntity();
        if (auto* slot = FriendlyEntities[k].get()) slot->UpdateEntity();
    }
}

void InDepthBattleUIEntitySelection::EntityOnclickCallback(int slot, bool isFriendly) {
    // The number indexes fixed arrays of SLOTS entries, so anything outside 0 to 3 is dropped
    // first.
    if (slot < 0 || slot >= SLOTS) return;
    const auto k = static_cast<size_t>(slot);
    InDepthBattleEntity* button = isFriendly ? static_cast<InDepthBattleEntity*>(FriendlyEntities[k].get())
                                             : static_cast<InDepthBattleEntity*>(EnemyEntities[k].get());
    if (dataManager && button) dataManager->ViewEntity(button->GetEntity(), isFriendly);
    gameObject()->SetActive(false);
}

}  // namespace game
