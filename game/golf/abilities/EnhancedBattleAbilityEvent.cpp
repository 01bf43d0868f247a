/*
 * Carries one battle effect as JSON text, so that it can travel as an event payload. ToJson and
 * FromJson work on strings and go through the to_json and from_json hooks, which nlohmann finds by
 * argument-dependent lookup.
 */
#include "game/golf/abilities/EnhancedBattleAbilityEvent.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

namespace game {

void to_json(nlohmann::ordered_json& j, const EnhancedBattleAbilityEvent& e) {
    j = nlohmann::ordered_json::object();
    j["buffDebuffInfo"] = e.buffDebuffInfo;
    j["healInfo"] = e.healInfo;
    j["ailemntInfo"] = e.ailemntInfo;
    j["eat"] = static_cast<int>(e.eat);
}

// A missing key takes its value from a default-constructed event.
void from_json(const nlohmann::ordered_json& j, EnhancedBattleAbilityEvent& e) {
    EnhancedBattleAbilityEvent fresh;
    e.buffDebuffInfo = j.contains("buffDebuffInfo") ? j.at("buffDebuffInfo").get<BuffDebuffInfo>() : fresh.buffDebuffInfo;
    e.healInfo = j.value("healInfo", fresh.healInfo);
    e.ailemntInfo = j.contains("ailemntInfo") ? j.at("ailemntInfo").get<AilmentData>() : fresh.ailemntInfo;
    e.eat = engine::JsonMemberOr(j, "eat", fresh.eat);
}

std::string EnhancedBattleAbilityEvent::ToJson() const { return nlohmann::ordered_json(*this).dump(); }

bool EnhancedBattleAbilityEvent::FromJson(const std::string& text, EnhancedBattleAbilityEvent& out) {
    // The false turns parse exceptions off, so broken text comes back as a discarded value.
    auto j = nlohmann::ordered_json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    // Filled apart from out, because a throw halfway through the fields would otherwise leave the
    // caller's object half changed.
    EnhancedBattleAbilityEvent read;
    try {
        read = j.get<EnhancedBattleAbilityEvent>();
    } catch (const std::exception&) {
        return false;  // a field of the wrong type, or a number that does not fit
    }
    out = read;
    return true;
}

}  // namespace game
