#include "game/golf/abilities/BallAbilitySerializeData.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

template <class T, size_t N>
void ReadArray(const nlohmann::json& j, const char* key, std::array<T, N>& out) {
    out = {};
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return;
    for (size_t i = 0; i < it->size() && i < N; ++i) (*it)[i].get_to(out[i]);
}

}  // namespace

void to_json(nlohmann::json& j, const BallAlterationSerializedData& d) {
    j = nlohmann::json{{"alterationIdx", d.alterationIdx}, {"alterationUpgradeEffectiveness", d.alterationUpgradeEffectiveness}};
}

void from_json(const nlohmann::json& j, BallAlterationSerializedData& d) {
    d = {};
    if (auto it = j.find("alterationIdx"); it != j.end() && it->is_number_integer()) d.alterationIdx = it->get<int>();
    if (auto it = j.find("alterationUpgradeEffectiveness"); it != j.end() && it->is_array())
        d.alterationUpgradeEffectiveness = it->get<std::vector<float>>();
}

void to_json(nlohmann::json& j, const IndividualBallAbilitySerializedData& d) {
    j = nlohmann::json{{"ballAbilityCooldown", d.ballAbilityCooldown}, {"BallAlterations", d.BallAlterations}};
}

void from_json(const nlohmann::json& j, IndividualBallAbilitySerializedData& d) {
    d.ballAbilityCooldown = -1;
    if (auto it = j.find("ballAbilityCooldown"); it != j.end() && it->is_number_integer()) d.ballAbilityCooldown = it->get<int>();
    ReadArray(j, "BallAlterations", d.BallAlterations);
}

void to_json(nlohmann::json& j, const BallAbilitySerializeData& d) { j = nlohmann::json{{"BallAbilities", d.BallAbilities}}; }

void from_json(const nlohmann::json& j, BallAbilitySerializeData& d) { ReadArray(j, "BallAbilities", d.BallAbilities); }

}  // namespace game
