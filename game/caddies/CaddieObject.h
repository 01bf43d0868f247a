#pragma once
// A caddie's designer asset: a party member with a level and the caddie tree applied at it.
#include "game/battle/FriendlyObject.h"

namespace game {

class CaddieObject : public FriendlyObject {
public:
    static constexpr int MIN_LEVEL = 1;
    static constexpr int MAX_LEVEL = 40;
    /// 1 to 40.
    int caddieLevel = MIN_LEVEL;
    /// The level whose tree was last applied; 0 before any.
    int appliedTreeLevel = 0;
    /// Under contract: only then does the tree apply at `caddieLevel` (else at level 1).
    bool isPermPurchased = false;
    /// Rarity steps the starting equipment took in the applied tree (0 to 4).
    int appliedItemRaritySteps = 0;

    /// Stat scaling: the tree's at the applied level, else the caddie's base share.
    float currentPercentStatScaling = 0.0f;
    float basePercentStatScaling = 0.0f;

    float GetCaddieStatPercentage() const override {
        return currentPercentStatScaling > 0.0f ? currentPercentStatScaling : basePercentStatScaling;
    }

    /// Applies the caddie tree of `caddieLevel`.
    void LoadCaddieTreeData();
};

}  // namespace game
