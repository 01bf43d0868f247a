#pragma once
// The changing room's stat panel: the player's attack, health, mana and mana regeneration with the
// equipment worn, and beside each the change equipping the inspected item would make. It keeps
// the player's overall stat total of PlayerStatManager in step with what is worn.
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/Stats.h"

namespace game {

class ItemDataHolder;
class PlayerObject;

class PlayerStatsSetting : public engine::Component {
public:
    /// Seconds after opening before the rows are laid out again (their texts settle first).
    static constexpr float RELAYOUT_DELAY = 0.1f;

    engine::Ref<engine::Text> AttackText, AttackChangeText;
    engine::Ref<engine::Text> HealthText, HealthChangeText;
    engine::Ref<engine::Text> ManaText, ManaChangeText;
    engine::Ref<engine::Text> ManaRegenText, ManaRegenChangeText;
    engine::Ref<engine::RectTransform> AttackTransform, HealthTransform, ManaTransform, ManaRegenTransform;
    Stats BasePlayerStats;

    /// The asset's own stats + the allocated points + the equipped items.
    void SetNewPlayerStats(const PlayerObject* player);
    void EquipItem(const ItemDataHolder& newItem);
    void UnEquipItem(const ItemDataHolder& toUnequip);
    /// next minus current in the change labels; none when current bears no stats.
    void ShowEquipmentStatChanges(const ItemDataHolder& current, const ItemDataHolder& next);
    void ShowEquipmentStats(const ItemDataHolder& itemToShow);
    void HideNewItemText();
    void UpdateMainStatText(const Stats& newStats);
    void ShowNewItemText(const Stats& newStats);
    void SetNewItemTextHelper(engine::Text* label, float value);
    void RelayoutText();

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Adjust(const ItemDataHolder& item, float sign);
    void StoreTotal();
    engine::Routine RelayoutSoon();
};

}  // namespace game
