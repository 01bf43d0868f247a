/*
 * Converts the stored loadouts to and from JSON, in both the plain and the ordered form of the
 * nlohmann library. One Write and one Read template per type hold the logic, and the public
 * overloads forward to them. Nested arrays go back through the overloads for their element type,
 * so each level handles only its own fields. Reading starts from defaults, so absent fields keep
 * them.
 */
#include "game/golf/abilities/BallAbilitySerializeData.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

namespace game {

namespace {

// Entries past N are ignored and missing ones stay at their default: two stored loadouts read into
// an array of three leave the third empty. The index goes into the label, such as
// "BallAbilities[1]".
template <class J, class T, size_t N> void ReadArray(const J& j, const char* key, std::array<T, N>& out) {
    out = {};
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return;
    for (size_t i = 0; i < it->size() && i < N; ++i) engine::ReadJsonValue((*it)[i], out[i], std::string(key) + "[" + std::to_string(i) + "]");
}

// Written in field order at every depth, as the course-run record is; read by name.
template <class J> void Write(J& j, const BallAlterationSerializedData& d) {
    j = J::object();
    j["alterationIdx"] = d.alterationIdx;
    j["alterationUpgradeEffectiveness"] = d.alterationUpgradeEffectiveness;
}

template <class J> void Read(const J& j, BallAlterationSerializedData& d) {
    d = {};
    // A number stored with a decimal point is not an integer to the library, so it leaves the
    // empty index in place.
    if (auto it = j.find("alterationIdx"); it != j.end() && it->is_number_integer()) d.alterationIdx = engine::JsonNumber<int>(*it, "alterationIdx");
    if (auto it = j.find("alterationUpgradeEffectiveness"); it != j.end() && it->is_array())
        engine::ReadJsonValue(*it, d.alterationUpgradeEffectiveness, "alterationUpgradeEffectiveness");
}

template <class J> void Write(J& j, const IndividualBallAbilitySerializedData& d) {
    j = J::object();
    j["ballAbilityCooldown"] = d.ballAbilityCooldown;
    j["BallAlterations"] = d.BallAlterations;
}

template <class J> void Read(const J& j, IndividualBallAbilitySerializedData& d) {
    // Only the cooldown is reset here, because ReadArray clears the alterations itself.
    d.ballAbilityCooldown = -1;
    if (auto it = j.find("ballAbilityCooldown"); it != j.end() && it->is_number_integer()) d.ballAbilityCooldown = engine::JsonNumber<int>(*it, "ballAbilityCooldown");
    ReadArray(j, "BallAlterations", d.BallAlterations);
}

template <class J> void Write(J& j, const BallAbilitySerializeData& d) {
    j = J::object();
    j["BallAbilities"] = d.BallAbilities;
}

template <class J> void Read(const J& j, BallAbilitySerializeData& d) { ReadArray(j, "BallAbilities", d.BallAbilities); }

}  // namespace

// The two JSON classes are separate types, so each needs its own overload. The ordered one keeps
// the keys as inserted, while the plain one sorts them by name.
void to_json(nlohmann::json& j, const BallAlterationSerializedData& d) { Write(j, d); }
void to_json(nlohmann::ordered_json& j, const BallAlterationSerializedData& d) { Write(j, d); }
void from_json(const nlohmann::json& j, BallAlterationSerializedData& d) { Read(j, d); }
void from_json(const nlohmann::ordered_json& j, BallAlterationSerializedData& d) { Read(j, d); }
void to_json(nlohmann::json& j, const IndividualBallAbilitySerializedData& d) { Write(j, d); }
void to_json(nlohmann::ordered_json& j, const IndividualBallAbilitySerializedData& d) { Write(j, d); }
void from_json(const nlohmann::json& j, IndividualBallAbilitySerializedData& d) { Read(j, d); }
void from_json(const nlohmann::ordered_json& j, IndividualBallAbilitySerializedData& d) { Read(j, d); }
void to_json(nlohmann::json& j, const BallAbilitySerializeData& d) { Write(j, d); }
void to_json(nlohmann::ordered_json& j, const BallAbilitySerializeData& d) { Write(j, d); }
void from_json(const nlohmann::json& j, BallAbilitySerializeData& d) { Read(j, d); }
void from_json(const nlohmann::ordered_json& j, BallAbilitySerializeData& d) { Read(j, d); }

}  // namespace game
