/*
 * Converts a timed hidden-stat change to and from JSON. The key-ordered and the plain JSON type
 * share one pair of templates, so both write the same keys and read with the same defaults.
 */
#include "game/progression/BuffDebuffInfo.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

namespace game {

namespace {

template <class J> void Write(J& j, const BuffDebuffInfo& b) {
    j = J::object();
    j["TurnDuration"] = b.TurnDuration;
    j["BuffOrDebuff"] = b.BuffOrDebuff;
}

template <class J> void Read(const J& j, BuffDebuffInfo& b) {
    BuffDebuffInfo fresh;
    b.TurnDuration = engine::JsonMemberOr(j, "TurnDuration", fresh.TurnDuration);
    b.BuffOrDebuff = j.contains("BuffOrDebuff") ? j.at("BuffOrDebuff").template get<HiddenStatData>() : fresh.BuffOrDebuff;
    // Checked after the default is applied: a stored 0 becomes 1, a missing key is 1 already, and
    // other values pass unchanged.
    if (b.TurnDuration == 0) b.TurnDuration = 1;
}

}  // namespace

void to_json(nlohmann::ordered_json& j, const BuffDebuffInfo& b) { Write(j, b); }
void to_json(nlohmann::json& j, const BuffDebuffInfo& b) { Write(j, b); }
void from_json(const nlohmann::ordered_json& j, BuffDebuffInfo& b) { Read(j, b); }
void from_json(const nlohmann::json& j, BuffDebuffInfo& b) { Read(j, b); }

}  // namespace game
