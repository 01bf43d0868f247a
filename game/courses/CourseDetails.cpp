/*
 * Reads the designer data of one course difficulty from JSON and rejects data that breaks its
 * rules by throwing std::invalid_argument. Reading a CourseDetails reads each of its holes in
 * turn, and the reward lists go through ReadRewards.
 */
#include "game/courses/CourseDetails.h"

#include <stdexcept>

#include "engine/assets/DataLoader.h"

namespace game {

void from_json(const nlohmann::json& j, BossFightData& b) {
    engine::ReadField(j, "EnemyRef", b.EnemyRef);
    engine::ReadField(j, "EnemyLevel", b.EnemyLevel);
}

void from_json(const nlohmann::json& j, HoleData& h) {
    engine::ReadField(j, "bestScore", h.bestScore);
    engine::ReadField(j, "parStatusFlag", h.parStatusFlag);
    engine::ReadField(j, "holePar", h.holePar);
    engine::ReadField(j, "devPar", h.devPar);
    engine::ReadField(j, "lowerboundEnemySpawn", h.lowerboundEnemySpawn);
    engine::ReadField(j, "upperboundEnemySpawn", h.upperboundEnemySpawn);
    engine::ReadField(j, "lowerboundEnemyLevel", h.lowerboundEnemyLevel);
    engine::ReadField(j, "upperboundEnemyLevel", h.upperboundEnemyLevel);
    engine::ReadField(j, "BossFight", h.BossFight);
    // Equal bounds pass, so 2 and 2 is accepted while 3 and 2 throws. The check needs all four
    // bounds read first.
    if (h.lowerboundEnemySpawn > h.upperboundEnemySpawn || h.lowerboundEnemyLevel > h.upperboundEnemyLevel)
        throw std::invalid_argument("a hole's lower enemy bound is above its upper bound");
}

namespace {

PurchaseCost ReadRewards(const nlohmann::json& j, const char* key) {
    PurchaseCost out;
    auto it = j.find(key);
    // A missing list means no rewards, while a list of the wrong type is an error.
    if (it == j.end()) return out;
    if (!it->is_array()) throw std::invalid_argument(std::string(key) + " must be a list of rewards");
    for (const auto& r : *it) {
        MaterialCostAmounts c;
        engine::ReadField(r, "item", c.item);
        engine::ReadField(r, "amount", c.amount);
        if (c.item.empty()) throw std::invalid_argument(std::string(key) + ": a reward names no item");
        out.MaterialCost.push_back(std::move(c));
    }
    return out;
}

}  // namespace

// Run-time results such as hasBeatenCourse and bestPar are not read here and keep the values they
// had. A throw partway leaves the record partly filled.
void from_json(const nlohmann::json& j, CourseDetails& d) {
    engine::ReadField(j, "totalPar", d.totalPar);
    if (auto it = j.find("CourseElementalTypes"); it != j.end()) {
        // The flags are optional, but when present their count must match, because the loop below
        // indexes the JSON by the size of the target array.
        if (!it->is_array() || it->size() != ELEMENTAL_TYPE_COUNT) throw std::invalid_argument("CourseElementalTypes needs 6 flags");
        for (size_t i = 0; i < d.CourseElementalTypes.size(); ++i) d.CourseElementalTypes[i] = (*it)[i].get<bool>();
    }
    auto holes = j.find("CourseHoles");
    // The runner reads holes 0 to 17, so a course with another count cannot be played.
    if (holes == j.end() || !holes->is_array() || holes->size() != HOLES_PER_COURSE)
        throw std::invalid_argument("CourseHoles must hold exactly 18 holes");
    // Each element goes through the HoleData reader above, so one hole with crossed bounds rejects
    // the whole course.
    for (size_t i = 0; i < d.CourseHoles.size(); ++i) (*holes)[i].get_to(d.CourseHoles[i]);
    engine::ReadField(j, "hasParedEveryDevScore", d.hasParedEveryDevScore);
    if (auto it = j.find("CourseRewards"); it != j.end()) {
        d.CourseRewards.BeatenCourse = ReadRewards(*it, "BeatenCourse");
        d.CourseRewards.UnderParredCourseSuccessively = ReadRewards(*it, "UnderParredCourseSuccessively");
    }
}

}  // namespace game
