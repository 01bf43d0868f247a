#pragma once
// The dialog host that uses a consumable in the town: it routes a stack by its type to the potion
// check, the stat-point panel, the character creator (a new body look) or straight to its owner,
// and finally tells its owner (the changing room) how many items were used.
#include <cstdint>

#include "engine/core/Core.h"
#include "game/character/ConsumableUseHost.h"
#include "game/items/ItemDataHolder.h"

namespace game {

class CharacterCreator;
class ConsumablesPotionUI;
class TownStatAllocationManager;

class ConsumablesUIManager : public ConsumableUseHost {
public:
    static constexpr const char* NOT_IMPLEMENTED_TEXT = "Not implemented yet so doing nothing";

    engine::Ref<ConsumablesPotionUI> PotionUI;
    engine::Ref<TownStatAllocationManager> StatAllocation;
    engine::Ref<game::CharacterCreator> CharacterCreator;
    /// The stack being used.
    ItemDataHolder lastItemRef;
    ConsumableCallback consumableCallback;

    /// The owner registers its callback; the potion dialog and the stat panel report back here.
    void SetCallback(ConsumableCallback callback) override;
    void SetNewConsumableUI(const ItemDataHolder& item) override;
    void UseConsumable(bool useConsumable, int64_t amt);
    /// -1: nothing was used.
    void StatCallback(int64_t amt) { UseConsumable(amt != -1, amt); }
    /// Bound to the character creator's confirm (1) and cancel (-1).
    void StatCallbackCharacterCosmetics(int amt) { UseConsumable(amt != -1, amt); }
    void CloseAllUI();
    void NeedToImplementThis();
};

}  // namespace game
