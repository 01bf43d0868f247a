/*
 * Implements the TownWallet interface by forwarding every balance query and payment to the
 * PlayerInventoryManager instance, looked up anew on each call; it stores no amounts itself.
 */
#pragma once
// The town's purchases paid from the player's inventory and wallet.
#include "game/items/PlayerInventoryManager.h"
#include "game/town/TownWallet.h"

namespace game {

class InventoryWallet : public TownWallet {
public:
    int64_t GetGold() const override { return Inventory()->GetGold(); }
    int64_t GetPlayerHardCurrency() const override { return Inventory()->GetPlayerHardCurrency(); }
    bool HasEnoughGold(int64_t amount) const override { return Inventory()->HasEnoughGold(amount); }
    bool HasEnoughHardCurrency(int64_t amount) const override { return Inventory()->HasEnoughHardCurrency(amount); }
    // Neither decrease checks the balance here, so callers ask HasEnoughGold or
    // HasEnoughHardCurrency beforehand.
    void DecreaseGold(int64_t amount) override { Inventory()->DecreaseGold(amount); }
    void DecreasedHardCurrency(int64_t amount) override { Inventory()->DecreasedHardCurrency(amount); }

private:
    static PlayerInventoryManager* Inventory() { return PlayerInventoryManager::Instance(); }
};

}  // namespace game
