/*
 * Turns boss JSON into a BossObject and decides which enemy records are bosses at all. MakeRecord
 * picks the type by the presence of "BossesStages", then the boss overload of from_json reads the
 * enemy part first and each stage after it. Stages keep only the ids of what they name, so their
 * pointers are still null when parsing ends. Bad data throws and is not patched over.
 */
#include "game/battle/BossObject.h"

#include <nlohmann/json.hpp>

#include "engine/assets/DataLoader.h"
#include "game/core/CourseJson.h"

namespace game {

const BossStages* BossObject::Stage(int index) const {
    return index >= 0 && index < StageCount() ? &BossesStages[static_cast<size_t>(index)] : nullptr;
}

std::vector<BossStageThreshold> BossObject::Thresholds() const {
    std::vector<BossStageThreshold> out;
    for (const BossStages& s : BossesStages) out.push_back({s.ThresholdToChangeStage, s.isHardThreshold});
    return out;
}

namespace {

// A missing key and an explicit null both mean no text; an object without pages throws, so a text
// that exists has at least one page.
std::optional<BossLoreTransitionText> LoreText(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return std::nullopt;
    BossLoreTransitionText text;
    coursejson::ReadVector2(*it, "spriteOffset", text.spriteOffset);
    coursejson::ReadVector2(*it, "sizeDelta", text.sizeDelta);
    engine::ReadField(*it, "TextContent", text.TextContent);
    if (text.TextContent.empty()) throw std::invalid_argument(std::string(key) + " has no pages");
    return text;
}

}  // namespace

void from_json(const nlohmann::json& j, BossStages& s) {
    engine::ReadField(j, "ThresholdToChangeStage", s.ThresholdToChangeStage);
    // 1 is excluded because a stage ends at or below its threshold, so a boss at full health would
    // already have finished it. 0 is allowed and lets the stage run until health is gone.
    if (s.ThresholdToChangeStage < 0.0f || s.ThresholdToChangeStage >= 1.0f)
        throw std::out_of_range("ThresholdToChangeStage must lie in [0, 1)");
    engine::ReadField(j, "isHardThreshold", s.isHardThreshold);
    engine::ReadField(j, "ClearEnemiesBeforeEntry", s.ClearEnemiesBeforeEntry);
    engine::ReadField(j, "ClearEnemiesBeforeExit", s.ClearEnemiesBeforeExit);
    engine::ReadField(j, "RemoveFriendlyDebuffsOnExit", s.RemoveFriendlyDebuffsOnExit);
    engine::ReadField(j, "EntryAbility", s.entryAbilityId);
    engine::ReadField(j, "ExitAblity", s.exitAbilityId);
    s.EntryTransitionText = LoreText(j, "EntryTransitionText");
    s.ExitTransitionText = LoreText(j, "ExitTransitionText");
    engine::ReadField(j, "NormalStageAbilities", s.weaponId);
    if (s.weaponId.empty()) throw std::invalid_argument("a boss stage needs NormalStageAbilities (a weapon id)");
    engine::ReadField(j, "StagePassives", s.passiveIds);
    engine::ReadField(j, "BossStageAbilities", s.bossAbilityIds);
    for (const auto& pair : j.value("StageHiddenStats", nlohmann::json::array())) {
        // Each entry is a pair, so [2, 0.1] adds 0.1 to the stat numbered 2. The number is checked
        // before the cast, which would accept a value outside the enum.
        const int stat = pair.at(0).get<int>();
        if (stat < 0 || stat >= HIDDEN_STAT_COUNT) throw std::out_of_range("stage hidden stat " + std::to_string(stat) + " is out of range");
        s.StageHiddenStats.emplace_back(static_cast<HiddenStat>(stat), pair.at(1).get<float>());
    }
    engine::ReadField(j, "CurrentEnemyReference", s.enemyReferenceId);
}

void from_json(const nlohmann::json& j, BossObject& b) {
    // The cast selects the EnemyObject overload; without it this function would call itself
    // without end.
    from_json(j, static_cast<EnemyObject&>(b));
    if (b.rank != EnemyRank::BOSS) throw std::invalid_argument("an enemy with BossesStages must have rank 1 (BOSS)");
    b.BossesStages = j.at("BossesStages").get<std::vector<BossStages>>();
    if (b.BossesStages.empty()) throw std::invalid_argument("BossesStages is empty");
}

// The key alone decides, so a null or empty "BossesStages" still takes the boss path and throws
// there.
std::unique_ptr<EnemyObject> EnemyObject::MakeRecord(const nlohmann::json& j) {
    if (j.contains("BossesStages")) {
        auto boss = std::make_unique<BossObject>();
        from_json(j, *boss);
        return boss;
    }
    auto enemy = std::make_unique<EnemyObject>();
    from_json(j, *enemy);
    return enemy;
}

}  // namespace game
