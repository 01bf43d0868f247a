/*
 * Loads a course from JSON, groups its enemies for lookup and draws enemy types by weight. Parsing
 * throws on an unusable enemy table, difficulty pair or track list. ValidateIndexes must then run
 * before EnemiesOf can find anything, and SortEnemyTypeWeights may reorder the tables that
 * GetRandomWeightedEnemyTypeAtPosition draws from. The grouped lists hold plain pointers to
 * enemies reached through the asset references.
 */
#include "game/courses/Courses.h"

#include <stdexcept>

#include "engine/assets/DataLoader.h"
#include "engine/core/Log.h"
#include "game/battle/EnemyObject.h"
#include "game/core/RandomNumber.h"

namespace game {

EnemyTypes Courses::GetRandomWeightedEnemyTypeAtPosition(int pos) const {
    if (pos < 0 || static_cast<size_t>(pos) >= CourseEnemySpawnPlacements.size()) {
        engine::Debug::LogError("Course " + id + ": no enemy table for battle position " + std::to_string(pos));
        return EnemyTypes::GROUND;
    }
    const EnemyTypeHolder& table = CourseEnemySpawnPlacements[static_cast<size_t>(pos)];
    if (table.EnemyData.empty()) {
        engine::Debug::LogError("Course " + id + ": enemy table of battle position " + std::to_string(pos) + " is empty");
        return EnemyTypes::GROUND;
    }
    // The entries exist but give no range to draw from, so the last one is returned without using
    // the random stream.
    if (table.totalWeight <= 0) {
        engine::Debug::LogError("Course " + id + ": enemy table of battle position " + std::to_string(pos) + " has no weight");
        return table.EnemyData.back().enemyType;
    }
    int r = RandomNumber::Instance()->GetRandomInt(RANDOM_STREAM, 0, table.totalWeight);
    return table.TypeForDraw(r);
}

// Neither index is checked: difficulty must be 0 (normal) or 1 (hardcore), and hole must lie
// within that difficulty's CourseHoles.
const HoleData& Courses::HoleOf(int difficulty, int hole) const {
    return CourseDifficultyInfo[static_cast<size_t>(difficulty)].CourseHoles[static_cast<size_t>(hole)];
}

// Returns null for a nine or type out of range, and for every type until ValidateIndexes has
// filled the groups. Afterwards a type without enemies gives an empty list instead. Don't keep the
// pointer across another ValidateIndexes call, which replaces the groups.
const std::vector<EnemyObject*>* Courses::EnemiesOf(EnemyTypes type, int nine) const {
    if (nine < 0 || nine >= NINE_COUNT) return nullptr;
    const auto& byType = CourseEnemies[static_cast<size_t>(nine)].EnemiesByType;
    const int t = static_cast<int>(type);
    if (t < 0 || t >= static_cast<int>(byType.size())) return nullptr;
    return &byType[static_cast<size_t>(t)].enemies;
}

void Courses::ValidateIndexes() {
    const std::vector<engine::AssetRef<EnemyObject>>* nines[NINE_COUNT] = {&Front9Entities, &Back9Entities};
    for (int n = 0; n < NINE_COUNT; ++n) {
        AllCourseEnemies grouped;
        grouped.EnemiesByType.resize(ENEMY_TYPE_COUNT);
        for (const auto& ref : *nines[n]) {
            EnemyObject* enemy = ref.get();
            // Null references are skipped before numbering, so indexes have no gaps: enemy, null,
            // enemy of one type get 0 and 1.
            if (!enemy) continue;
            auto& list = grouped.EnemiesByType[static_cast<size_t>(enemy->enemyType)].enemies;
            enemy->HiddenIndex = static_cast<int>(list.size());
            list.push_back(enemy);
        }
        CourseEnemies[static_cast<size_t>(n)] = std::move(grouped);
    }
}

void Courses::SortEnemyTypeWeights() {
    // Tables past the fourth keep their loaded order and loaded totalWeight.
    for (size_t i = 0; i < CourseEnemySpawnPlacements.size() && i < WEIGHT_SORTED_POSITIONS; ++i) CourseEnemySpawnPlacements[i].SortWeights();
}

namespace {

void from_json(const nlohmann::json& j, BattleForegroundLayer& l) {
    engine::ReadField(j, "spt", l.spt);
    engine::ReadField(j, "shouldEnvelope", l.shouldEnvelope);
}

}  // namespace

void from_json(const nlohmann::json& j, Courses& c) {
    engine::ReadField(j, "id", c.id);
    engine::ReadField(j, "CourseName", c.CourseName);
    engine::ReadField(j, "CourseDescription", c.CourseDescription);
    // Argument-dependent lookup does not reach the converter in the unnamed namespace, so each
    // layer is converted by a direct call. Layers are appended to those c already holds.
    if (auto it = j.find("BattleForegrounds"); it != j.end())
        for (const auto& e : *it) {
            BattleForegroundLayer l;
            from_json(e, l);
            c.BattleForegrounds.push_back(l);
        }
    engine::ReadField(j, "BattleBackground", c.BattleBackground);
    engine::ReadField(j, "CourseSprite", c.CourseSprite);
    engine::ReadField(j, "sceneParticleSystem", c.sceneParticleSystem);
    engine::ReadField(j, "battleSoundEffect", c.battleSoundEffect);
    engine::ReadField(j, "CourseEnemySpawnPlacements", c.CourseEnemySpawnPlacements);
    for (size_t i = 0; i < c.CourseEnemySpawnPlacements.size(); ++i) {
        const auto& t = c.CourseEnemySpawnPlacements[i];
        // Checks only the tables that are present; a position without one passes here and falls
        // back to GROUND when drawn.
        if (t.EnemyData.empty() || t.totalWeight <= 0)
            throw std::invalid_argument("battle position " + std::to_string(i) + " needs at least one entry and a positive totalWeight");
    }
    engine::ReadField(j, "Front9Entities", c.Front9Entities);
    engine::ReadField(j, "Back9Entities", c.Back9Entities);
    auto details = j.find("CourseDifficultyInfo");
    if (details == j.end() || !details->is_array() || details->size() != 2)
        throw std::invalid_argument("CourseDifficultyInfo must hold the normal and the hardcore details");
    (*details)[0].get_to(c.CourseDifficultyInfo[0]);
    (*details)[1].get_to(c.CourseDifficultyInfo[1]);
    // A missing key leaves the tracks as they were, but a list that is present must fill every
    // slot.
    if (auto it = j.find("courseTracks"); it != j.end()) {
        if (!it->is_array() || it->size() != Courses::TRACK_COUNT) throw std::invalid_argument("courseTracks needs 4 entries");
        for (size_t i = 0; i < c.courseTracks.size(); ++i) c.courseTracks[i] = (*it)[i].get<std::string>();
    }
    if (auto it = j.find("courseHSVGenericShift"); it != j.end()) it->get_to(c.courseHSVGenericShift);
}

}  // namespace game
