#pragma once
// What a fight reads and sets of its earnings screen: the run's XP, gold and level with the stat
// points not yet spent, the XP, gold and drops of the fight in play (its record keeps them), the
// hole shown, and whether a won fight may leave the screen by itself. The screen lists the drops,
// so it stands above the items; the fight reaches it through this side of it.
#include <cstdint>
#include <vector>

#include "engine/core/Core.h"
#include "game/persistence/TempItemDataSaveLoad.h"

namespace game {

class BattleEarnings : public engine::Component {
public:
    virtual int64_t GetTotalGold() const = 0;
    virtual int64_t GetTotalXP() const = 0;
    virtual int GetPlayerLevel() const = 0;
    virtual int GetNumberOfLevelsGained() const = 0;
    virtual void SetTotalGold(int64_t gold) = 0;
    virtual void SetTotalXP(int64_t xp) = 0;
    virtual void SetPlayerLevel(int level) = 0;
    virtual void SetNumberOfLevelsGained(int levels) = 0;

    virtual int64_t GetTempGold() const = 0;
    virtual int64_t GetTempXP() const = 0;
    virtual std::vector<TempItemDataSaveLoad> GetTempitemData() const = 0;
    virtual void SetTempGold(int64_t gold) = 0;
    virtual void SetTempXP(int64_t xp) = 0;
    virtual void SetTempItemList(const std::vector<TempItemDataSaveLoad>& rows) = 0;

    virtual void SetCurrentHoleText(int hole) = 0;
    /// A level-up or a rare drop keeps the screen up for the player.
    virtual bool CanSkipVictoryScreen() const = 0;
};

}  // namespace game
