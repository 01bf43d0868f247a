/*
 * Turns a caddie's stored progress into the values it plays with, and back into a save row.
 * InitCaddieData stores only the progress, so LoadCaddieTreeData has to run after it before stats,
 * passives and equipment match the new level and contract. Equipment is held as pointers to items
 * linked by NextRarityInLine, and a better rarity means moving a pointer along that line. The
 * cosmetic unlocks walk the same lines on a local copy and leave the caddie's own slots alone.
 */
#include "game/caddies/CaddieObject.h"

#include "game/items/Item.h"

namespace game {

namespace {

// The levels whose tree step moves the caddie's equipment one rarity along its line.
constexpr int kRarityThresholds[] = {5, 15, 20, 30};

}  // namespace

void CaddieObject::LoadCaddieTreeData() {
    // Scaling and equipment restart from their base values because the steps below add to them;
    // without this, a second call would stack the gains.
    currentPercentStatScaling = basePercentStatScaling;
    const std::array<EquippableItems*, 4> start = Tree ? Tree->StartingItems : std::array<EquippableItems*, 4>{};
    EntityWeapon = start[0];
    Helmet = start[1];
    BodyArmor = start[2];
    Gloves = start[3];
    // Stands in for a missing tree, so the code below needs no separate path; the four slots are
    // then empty.
    const CaddieTree fallback;
    const CaddieTree& tree = Tree ? *Tree : fallback;
    // A caddie without contract always carries its level-1 fold.
    const CaddieTreeData data =
        isPermPurchased ? tree.GetCaddieTreeData(caddieLevel, true) : tree.GetCaddieTreeData(MIN_LEVEL, false);
    housingXPBoost = data.HousingXPIncrease;
    pricePercentOff = data.PriceReduction;
    currentPercentStatScaling += data.BaseStatScalingPercent;
    CaddiePassives = data.PassiveData;
    caddiePassiveIds = data.passiveIds;
    currentTreeHiddenStatGains = data.HiddenStatGains;
    EntityHiddenStats.SetUniqueHiddenStats(data.HiddenStatGains);
    // An item at the end of its line stays put: with two steps, a line of three rarities ends on
    // the third and a line of two on the second.
    for (int step = 0; step < data.ItemRarities; ++step)
        for (EquippableItems** slot : {&EntityWeapon, &Helmet, &BodyArmor, &Gloves})
            if (*slot && (*slot)->NextRarityInLine) *slot = (*slot)->NextRarityInLine;
    caddieQuote = data.caddieQuote;
}

std::array<float, HIDDEN_STAT_COUNT> CaddieObject::GetCaddieTotalHiddenStats() const {
    std::array<float, HIDDEN_STAT_COUNT> total = currentTreeHiddenStatGains;
    for (const EquippableItems* item : EquippedItems()) {
        if (!item) continue;
        // The stat's number is the array index, so it must stay below HIDDEN_STAT_COUNT. The same
        // stat on several items adds up.
        for (const ItemSpecialStatsData& entry : item->ItemSpecialStats.specialItemStats)
            for (const HiddenStatData& pair : entry.stats.HiddenStats) total[static_cast<size_t>(pair.Stat)] += pair.HiddenStatValue;
    }
    return total;
}

std::vector<std::string> CaddieObject::GetTreeDescriptions() const {
    return Tree ? Tree->GetTreeDescriptions() : CaddieTree{}.GetTreeDescriptions();
}

void CaddieObject::InitCaddieData(int64_t numBattles, bool isPerm, bool isTeam, int roomLevel, int cLevel) {
    numberOfBattlesSurvived = numBattles;
    isPermPurchased = isPerm;
    CaddieRoomLevel = roomLevel;
    caddieLevel = cLevel;
    // The row has no field for this flag, so a load clears it and the room has to be assigned
    // afterwards.
    isInRoom = false;
    isOnTeam = isTeam && !resetCaddieInformation;
}

// A level of 0 is written as 1, the lowest level.
CaddieData CaddieObject::GetData() const {
    return CaddieData(numberOfBattlesSurvived, isPermPurchased, isOnTeam, static_cast<int>(CourseUnlockLocation), caddieIndex,
                      CaddieRoomLevel, caddieLevel == 0 ? 1 : caddieLevel);
}

void CaddieObject::GivePlayerCosmeticUnlocks(const std::array<EquippableItems*, 4>& items) {
    for (EquippableItems* item : items)
        if (item) item->hasBeenDropped = true;
}

// Moves the caller's array in place, so the next threshold continues from the rarity reached here.
void CaddieObject::UpgradeAndGiveRarity(int level, int threshold, std::array<EquippableItems*, 4>& items) {
    if (level < threshold) return;
    for (EquippableItems*& item : items)
        if (item && item->NextRarityInLine) item = item->NextRarityInLine;
    GivePlayerCosmeticUnlocks(items);
}

void CaddieObject::UnlockEquipmentCosmeticsForPlayer(int currentLevel) {
    std::array<EquippableItems*, 4> items = Tree ? Tree->StartingItems : std::array<EquippableItems*, 4>{};
    GivePlayerCosmeticUnlocks(items);
    // The thresholds rise, one rarity each: level 17 passes 5 and 15, so the starting items and
    // the next two rarities are marked.
    for (int threshold : kRarityThresholds) UpgradeAndGiveRarity(currentLevel, threshold, items);
}

// Null when the slot is empty or holds an item that is not a Weapons.
const BattleWeapon* CaddieObject::GetBattleWeapon() const { return dynamic_cast<const Weapons*>(EntityWeapon); }

// Entries are listed, not summed, so a stat may appear more than once; the tree's gains are not
// among them.
std::vector<HiddenStatData> CaddieObject::GetEquipmentHiddenStats() const {
    std::vector<HiddenStatData> out;
    for (const EquippableItems* item : EquippedItems())
        if (item)
            for (const ItemSpecialStatsData& block : item->ItemSpecialStats.specialItemStats)
                out.insert(out.end(), block.stats.HiddenStats.begin(), block.stats.HiddenStats.end());
    return out;
}

}  // namespace game
