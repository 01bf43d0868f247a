#pragma once
// A timed hidden-stat change as an ability asset or a battle effect describes it.
#include <nlohmann/json_fwd.hpp>

#include "game/progression/HiddenStatData.h"

namespace game {

struct BuffDebuffInfo {
    BuffDebuffInfo() = default;
    /// Keeps a duration of 0; only data read back is lifted to 1.
    BuffDebuffInfo(int turns, HiddenStatData data) : TurnDuration(turns), BuffOrDebuff(data) {}

    int TurnDuration = 1;
    HiddenStatData BuffOrDebuff;
};

void to_json(nlohmann::ordered_json& j, const BuffDebuffInfo& b);
void to_json(nlohmann::json& j, const BuffDebuffInfo& b);
/// A read duration of 0 becomes 1: a change must last at least one turn.
void from_json(const nlohmann::ordered_json& j, BuffDebuffInfo& b);
void from_json(const nlohmann::json& j, BuffDebuffInfo& b);

}  // namespace game
