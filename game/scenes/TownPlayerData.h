#pragma once
// The player's records in the town: the inventory and wallet with their four files, the lifetime
// counters, the wallet the town's purchases pay from, and what a reset of player data rewrites.
#include <functional>

namespace game {

class RequiresSaveLoad;
class TownWallet;

struct TownPlayerData {
    RequiresSaveLoad* progressRow = nullptr;
    RequiresSaveLoad* achievementRow = nullptr;
    /// PLAYER_SAVE_DATA, INVENTORY_SAVE_DATA, COSMETIC_UNLOCK_DATA and POTIONS_SAVE_DATA.
    RequiresSaveLoad* playerRows = nullptr;
    TownWallet* wallet = nullptr;
    std::function<void()> rewriteOnReset;
};

TownPlayerData BuildTownPlayerData();

}  // namespace game
