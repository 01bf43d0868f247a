/*
 * Works out the displayed stats afresh on each call from the inventory and player stat singletons
 * and stores nothing here.
 */
#include "game/town/CaddieStats.h"

#include "game/caddies/CaddieObject.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/progression/PlayerStatManager.h"

namespace game {

int PlayerTotalStatCount() {
    return PlayerStatManager::Instance()->GetPlayerTotalStats(PlayerInventoryManager::Instance()->GetEquipmentStatTotals());
}

Stats CaddieShownStats(const CaddieObject& caddie) {
    // With a percentage of 0.5 and a count of 6 the share is 3. The JUST_MANA part is added after
    // the scaling, so it stays as it is.
    const float share = caddie.GetCaddieStatPercentage() * static_cast<float>(PlayerTotalStatCount());
    const Stats base = caddie.GetStats(GrabStatType::ALL_BUT_MANA) * share;
    return caddie.GetStats(GrabStatType::JUST_MANA) + base;
}

Stats PlayerShownStats(const FriendlyObject& player) {
    return PlayerInventoryManager::Instance()->GetPlayerItemStats() + player.GetStats(GrabStatType::ALL) +
           PlayerStatManager::Instance()->GetStats();
}

}  // namespace game
