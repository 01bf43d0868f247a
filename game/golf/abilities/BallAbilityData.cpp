/*
 * Converts loadouts to and from JSON. Reading first resets the target, so absent fields leave
 * defaults instead of old data, and slots are matched by position. The ordered_json overloads pass
 * through text to the plain ones, which keeps the format defined in one place.
 */
#include "game/golf/abilities/BallAbilityData.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace game {

// Ignores a negative axis and fills any gap with level 0: setting axis 2 to 4 on an empty list
// gives 0, 0, 4.
void BallAbilityAlterationSlots::SetUpgradeData(int axis, int level) {
    if (axis < 0) return;
    if (static_cast<size_t>(axis) >= alterationUpgradeLevels.size()) alterationUpgradeLevels.resize(static_cast<size_t>(axis) + 1, 0);
    alterationUpgradeLevels[static_cast<size_t>(axis)] = level;
}

void to_json(nlohmann::json& j, const BallAbilityAlterationSlots& s) {
    j = nlohmann::json{{"alterationIndex", s.alterationIndex}, {"alterationUpgradeLevels", s.alterationUpgradeLevels}};
}

void from_json(const nlohmann::json& j, BallAbilityAlterationSlots& s) {
    s = {};
    // A value of another JSON type is skipped, leaving the slot empty.
    if (auto it = j.find("alterationIndex"); it != j.end() && it->is_number_integer()) s.alterationIndex = engine::JsonNumber<int>(*it, "alterationIndex");
    if (auto it = j.find("alterationUpgradeLevels"); it != j.end() && it->is_array()) engine::ReadJsonValue(*it, s.alterationUpgradeLevels, "alterationUpgradeLevels");
}

void to_json(nlohmann::json& j, const BallAbilityData& d) {
    j = nlohmann::json{{"alterations", d.alterations}};
}

void from_json(const nlohmann::json& j, BallAbilityData& d) {
    d.ResetData();
    auto it = j.find("alterations");
    if (it == j.end() || !it->is_array()) return;
    // A stored loadout with another slot count keeps the slots it has and leaves the rest empty.
    for (size_t i = 0; i < it->size() && i < d.alterations.size(); ++i) engine::ReadJsonValue((*it)[i], d.alterations[i], "alterations[" + std::to_string(i) + "]");
    // Four stored slots fill the first four and leave two empty; of eight, the last two are
    // dropped. Both cases warn.
    if (it->size() != d.alterations.size())
        engine::Debug::LogWarning("Ball ability loadout stored with " + std::to_string(it->size()) + " slots; expected 6");
}

}  // namespace game

namespace game {

// Records written in field order hold loadouts too (the player record).
void to_json(nlohmann::ordered_json& j, const BallAbilityData& d) { j = nlohmann::ordered_json::parse(nlohmann::json(d).dump()); }
// Key order is lost on the way, which is harmless because fields are found by name.
void from_json(const nlohmann::ordered_json& j, BallAbilityData& d) { from_json(nlohmann::json::parse(j.dump()), d); }

}  // namespace game
