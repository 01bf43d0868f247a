#pragma once
// What the caddie shack tells the pro shop's trades when a cost upgrade is bought. The shop lives
// above the town, so it is found by this side of it.
namespace game {

class TownUpgradeListener {
public:
    virtual ~TownUpgradeListener() = default;
    /// Sets every trade panel up again so each price carries the town's current discounts.
    virtual void UpdateTradeUIAfterTownUpgrade() = 0;
};

}  // namespace game
