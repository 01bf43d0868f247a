/*
 * Models a loadout as a fixed array of slots, each pairing an alteration index with a list of
 * upgrade levels, where an axis is a position in that list. BallAbilityData selects a slot by enum
 * and forwards the change to it.
 */
#pragma once
// One loadout: an ability and up to five alterations in fixed slots, as the player record stores it.
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <vector>

#include "game/core/MiscAlterationTypes.h"

namespace game {

// These values are positions in the alterations array and so in the stored JSON array; reordering
// them would move saved alterations to other slots.
enum class BallAlterationSlots { MAIN_BALL_ABILITY = 0, BATTLE = 1, MISC_1 = 2, MISC_2 = 3, ABILITY_UPGRADE_1 = 4, ABILITY_UPGRADE_2 = 5 };

// Has to match the number of enumerators above, since slots are indexed without a range check.
inline constexpr int BALL_ALTERATION_SLOT_COUNT = 6;
inline constexpr int EMPTY_ALTERATION_INDEX = -1;

class BallAbilityAlterationSlots {
public:
    int GetAlterationIndex() const { return alterationIndex; }
    const std::vector<int>& GetAlterationLevels() const { return alterationUpgradeLevels; }
    /// An axis beyond the list is a programming fault.
    int GetAlterationLevel(int axis) const { return alterationUpgradeLevels.at(static_cast<size_t>(axis)); }
    // Leaves the levels as they are, so replacing an alteration also calls for setting its levels.
    void SetAlterationIndex(int index) { alterationIndex = index; }
    /// Grows the list when the axis is new.
    void SetUpgradeData(int axis, int level);
    void SetAllUpgradeData(std::vector<int> levels) { alterationUpgradeLevels = std::move(levels); }
    // Looks at the index alone; leftover levels do not make a slot count as filled.
    bool IsEmpty() const { return alterationIndex == EMPTY_ALTERATION_INDEX; }

    int alterationIndex = EMPTY_ALTERATION_INDEX;
    std::vector<int> alterationUpgradeLevels;
};

class BallAbilityData {
public:
    // Returns a reference into the array, so changes made through it alter this loadout directly.
    BallAbilityAlterationSlots& GetSpecificAlteration(BallAlterationSlots slot) { return alterations[static_cast<size_t>(slot)]; }
    const BallAbilityAlterationSlots& GetSpecificAlteration(BallAlterationSlots slot) const { return alterations[static_cast<size_t>(slot)]; }
    void SetAlterationIndex(BallAlterationSlots slot, int index) { GetSpecificAlteration(slot).SetAlterationIndex(index); }
    void SetUpgradeData(BallAlterationSlots slot, int axis, int level) { GetSpecificAlteration(slot).SetUpgradeData(axis, level); }
    void SetAllUpgradeData(BallAlterationSlots slot, std::vector<int> levels) { GetSpecificAlteration(slot).SetAllUpgradeData(std::move(levels)); }
    void InitData() { alterations = {}; }
    // Same effect as InitData: each slot goes back to index -1 with no levels.
    void ResetData() { alterations = {}; }
    std::array<BallAbilityAlterationSlots, BALL_ALTERATION_SLOT_COUNT>& GetAllAlterations() { return alterations; }

    std::array<BallAbilityAlterationSlots, BALL_ALTERATION_SLOT_COUNT> alterations{};
};

// The JSON library finds these overloads through the argument's namespace, so they have to stay in
// game beside their types.
void to_json(nlohmann::json& j, const BallAbilityAlterationSlots& s);
void from_json(const nlohmann::json& j, BallAbilityAlterationSlots& s);
void to_json(nlohmann::json& j, const BallAbilityData& d);
void from_json(const nlohmann::json& j, BallAbilityData& d);
void to_json(nlohmann::ordered_json& j, const BallAbilityData& d);
void from_json(const nlohmann::ordered_json& j, BallAbilityData& d);

}  // namespace game
