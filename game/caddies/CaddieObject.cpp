#include "game/caddies/CaddieObject.h"

#include <algorithm>

#include "game/core/AllGameConstants.h"

namespace game {

void CaddieObject::LoadCaddieTreeData() {
    // A caddie without contract always carries its level-1 tree.
    const int level = isPermPurchased ? std::clamp(caddieLevel, MIN_LEVEL, MAX_LEVEL) : MIN_LEVEL;
    const auto& structure = AllGameConstants::CADDIE_TREE_STRUCTURE();
    const int folded = std::min(level, static_cast<int>(structure.size()));
    appliedItemRaritySteps = static_cast<int>(
        std::count(structure.begin(), structure.begin() + folded, CaddieTreeDataType::EQUIPMENT));
    appliedTreeLevel = level;
}

}  // namespace game
