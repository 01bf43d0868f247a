#pragma once
// The player's gold and gems, as the town's purchases see them.
#include <cstdint>

namespace game {

class TownWallet {
public:
    virtual ~TownWallet() = default;
    virtual int64_t GetGold() const = 0;
    virtual int64_t GetPlayerHardCurrency() const = 0;
    virtual bool HasEnoughGold(int64_t amount) const = 0;
    virtual bool HasEnoughHardCurrency(int64_t amount) const = 0;
    virtual void DecreaseGold(int64_t amount) = 0;
    virtual void DecreasedHardCurrency(int64_t amount) = 0;
};

}  // namespace game
