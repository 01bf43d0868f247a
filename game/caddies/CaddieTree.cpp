/*
 * Turns a fixed layout of upgrade kinds, one per level, into either the combined bonuses of a
 * caddie or the text for a single level. The layout holds just the kinds; the amounts sit in
 * per-kind lists on the tree, and the n-th level of a kind takes the n-th entry of its list. The
 * fold keeps running cursors as it walks up the levels, whereas the text path recounts the
 * position through EntryAt, so both must agree on that pairing.
 */
#include "game/caddies/CaddieTree.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "game/core/GameColors.h"
#include "game/core/HelperFunctions.h"
#include "game/core/ItemEnums.h"

namespace game {

namespace {

using K = CaddieTreeDataType;

constexpr int MAX_QUOTE = AllGameConstants::TOTAL_CADDIE_QUOTES - 1;

std::string Pct(float x) { return HelperFunctions::ConvertFloatToPercentInt(x); }

std::string LowerFirst(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

std::string LowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// Counts the levels below this one that have the same kind, which gives the zero-based index into
// that kind's list. If levels 1, 2 and 4 were BASESTAT, level 4 would count two earlier ones and
// get entry 2, the third amount. The clamp makes level 0 or less count nothing.
int CaddieTree::EntryAt(int level, CaddieTreeDataType kind) {
    const auto& structure = AllGameConstants::CADDIE_TREE_STRUCTURE();
    const int upTo = std::clamp(level - 1, 0, static_cast<int>(structure.size()));
    return static_cast<int>(std::count(structure.begin(), structure.begin() + upTo, kind));
}

CaddieTreeData CaddieTree::GetCaddieTreeData(int currentLevel, bool isPermPurchased) const {
    CaddieTreeData data;
    data.PriceReduction = 1.0f;
    data.HousingXPIncrease = 1.0f;
    size_t baseStat = 0, hiddenStat = 0, passive = 0;
    int rarityStep = 1, q = 0;
    const auto& structure = AllGameConstants::CADDIE_TREE_STRUCTURE();
    const auto& thresholds = AllGameConstants::CADDIE_QUOTE_LEVEL_THRESHOLDS();
    const int last = std::min(currentLevel, static_cast<int>(structure.size()));
    for (int level = 1; level <= last; ++level) {
        // The test uses the caddie's final level, not the level being walked, so the loop serves
        // here as a counter that moves the quote up by at most one per pass. With thresholds 0,
        // 10, 20 and a purchased caddie at level 12, the first pass moves q to 1 and later passes
        // stop because 12 is below 20. Without a purchase the first quote stays.
        if (isPermPurchased && q < MAX_QUOTE &&
            (currentLevel == AllGameConstants::MAX_CADDIE_LEVEL || currentLevel >= thresholds[static_cast<size_t>(q + 1)]))
            ++q;
        switch (structure[static_cast<size_t>(level - 1)]) {
            case K::BASESTAT:
                // The steps are fractions that add up: with the default list, thirteen base-stat
                // levels give 12 x 0.01 + 0.015 = 0.135.
                if (baseStat < TreeBaseStats.size()) data.BaseStatScalingPercent += TreeBaseStats[baseStat++];
                break;
            case K::HIDDENSTAT:
                if (hiddenStat < TreeHiddenStats.size()) {
                    const HiddenStatData& pair = TreeHiddenStats[hiddenStat++];
                    data.HiddenStatGains[static_cast<size_t>(pair.Stat)] += pair.HiddenStatValue;
                }
                break;
            // The counter is read before it moves, so the first equipment level gives 1 and the
            // third gives 3; StepText gets the same number from entry + 1.
            case K::EQUIPMENT: data.ItemRarities = rarityStep++; break;
            case K::PASSIVE:
                if (passive < TreePassives.size()) {
                    data.PassiveData.push_back(TreePassives[passive].passive);
                    // Pushed along with the pointer, even a null one, so the two lists keep
                    // matching positions.
                    data.passiveIds.push_back(TreePassives[passive].id);
                    ++passive;
                }
                break;
            case K::HIRE: data.PriceReduction = PercentOffHirePrice; break;
            case K::ROOM_EFFECTIVENESS: data.HousingXPIncrease = HousingXPBonus; break;
            case K::BALL_ABILITY: break;  // the tokens follow from the caddie's level
        }
    }
    data.caddieQuote = CaddieQuotes[static_cast<size_t>(q)].quote;
    return data;
}

std::string CaddieTree::StepText(int level, bool present) const {
    const auto& structure = AllGameConstants::CADDIE_TREE_STRUCTURE();
    // Indexes the layout directly, so level must lie between 1 and the layout's size; both callers
    // ensure that.
    const K kind = structure[static_cast<size_t>(level - 1)];
    const int entry = EntryAt(level, kind);
    switch (kind) {
        case K::BASESTAT:
            return std::string(present ? "Caddie's base stats scaling increases by: <color=green>"
                                       : "Caddie's base stats scaling has increased by: <color=green>") +
                   Pct(TreeBaseStats[static_cast<size_t>(entry)]) + "</color>%";
        case K::HIDDENSTAT: {
            const HiddenStatData& pair = TreeHiddenStats[static_cast<size_t>(entry)];
            return std::string(present ? "Caddie gains +<color=green>" : "Caddie has gained +<color=green>") +
                   Pct(pair.HiddenStatValue) + "</color>% " + HelperFunctions::HiddenStatString(static_cast<int>(pair.Stat));
        }
        case K::EQUIPMENT: {
            const int r = entry + 1;
            const auto& outlines = GameColors::RARITY_OUTLINES();
            const std::string colour = static_cast<size_t>(r) < outlines.size() ? outlines[static_cast<size_t>(r)].ToHexRGB() : "FFFFFF";
            return std::string(present ? "Caddie's equipment is upgraded to the rarity: <color=#"
                                       : "Caddie's equipment has been upgraded to the rarity: <color=#") +
                   colour + ">" + LowerCase(RarityName(static_cast<Rarities>(r)));
        }
        case K::PASSIVE:
            return std::string(present ? "Caddie gains the passive: " : "Caddie has gained the passive: ") +
                   LowerFirst(TreePassives[static_cast<size_t>(entry)].PassiveDescription);
        case K::HIRE:
            return "Hiring cost for this caddie is reduced by: <color=green>" + Pct(PercentOffHirePrice) + "</color>%";
        case K::BALL_ABILITY: return "Gain 2 ball ability tokens";
        case K::ROOM_EFFECTIVENESS:
            return "While a caddie is in a room, room level is now <color=green>" + Pct(HousingXPBonus) +
                   "</color>% more effective for gaining battles survived";
    }
    return "";
}

LevelUpCaddieTreeData CaddieTree::NewCaddieLevelRewards(int neweLevelGained) const {
    LevelUpCaddieTreeData line;
    const auto& structure = AllGameConstants::CADDIE_TREE_STRUCTURE();
    if (neweLevelGained < 1 || neweLevelGained > static_cast<int>(structure.size())) {
        engine::Debug::LogError("Error: Unknown upgrade type found!");
        // The returned line keeps its defaults, so its type reads BASESTAT; the empty name and
        // description tell a rejected level apart.
        return line;
    }
    line.upgradeType = structure[static_cast<size_t>(neweLevelGained - 1)];
    // Indexed by the enum's numeric value, so these names must follow the order of
    // CaddieTreeDataType.
    static const char* kNames[] = {"Increased base stats", "New Hidden Stats", "Equipment Rarity Upgrade", "New Passive",
                                   "Hire Cost Reduction", "Ball Ability Tokens", "Increase Room XP Bonus"};
    line.upgradeName = kNames[static_cast<int>(line.upgradeType)];
    line.upgradeDescriptionText = StepText(neweLevelGained, false);
    return line;
}

std::vector<std::string> CaddieTree::GetTreeDescriptions() const {
    std::vector<std::string> texts;
    const int levels = static_cast<int>(AllGameConstants::CADDIE_TREE_STRUCTURE().size());
    for (int level = 1; level <= levels; ++level) texts.push_back(StepText(level, true));
    return texts;
}

}  // namespace game
