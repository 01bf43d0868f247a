#pragma once
// A course's designer asset: both difficulties, battle art, music, enemies and the weighted
// enemy-type tables of the battle positions. Shared by reference for the life of the process.
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "game/battle/BattleCourse.h"
#include "game/battle/EnemyTypes.h"
#include "game/battle/LoreSpeechBubbleCompletion.h"
#include "game/courses/CourseDetails.h"
#include "game/courses/EnemyTypeHolder.h"
#include "game/courses/obstacles/Golf_HSV_ColorValues.h"

namespace game {

class EnemyObject;

struct BattleForegroundLayer {
    std::string spt;
    bool shouldEnvelope = false;
};

struct CourseEnemyTypes {
    std::vector<EnemyObject*> enemies;
};

/// One nine's enemies grouped by type, one list per `EnemyTypes` value.
struct AllCourseEnemies {
    std::vector<CourseEnemyTypes> EnemiesByType;
};

struct CourseEnemyTypeData {
    CourseEnemyTypeData() = default;
    CourseEnemyTypeData(int64_t total, float xp, float gold) : baseStatTotal(total), XPScaling(xp), GoldScaling(gold) {}
    int64_t baseStatTotal = 0;
    float XPScaling = 0.0f;
    float GoldScaling = 0.0f;
};

class Courses : public BattleCourse {
public:
    static constexpr const char* RANDOM_STREAM = "Courses";
    static constexpr int WEIGHT_SORTED_POSITIONS = 4;
    static constexpr int NINE_COUNT = 2;
    static constexpr int TRACK_COUNT = 4;

    /// The enemy type for an ordinary enemy at battle position `pos`, drawn from the "Courses"
    /// stream. A missing position or an unusable table is logged with the course id and gives
    /// the position's last type, or GROUND when it has none.
    EnemyTypes GetRandomWeightedEnemyTypeAtPosition(int pos) const override;
    const std::string& CourseId() const override { return id; }
    const HoleData& HoleOf(int difficulty, int hole) const override;
    const std::vector<EnemyObject*>* EnemiesOf(EnemyTypes type, int nine) const override;
    /// Rebuilds `CourseEnemies` from the nines' enemy lists and numbers each enemy within its type.
    void ValidateIndexes();
    void SortEnemyTypeWeights();

    template <class V> void VisitRefs(V& visit) {
        visit("Front9Entities", Front9Entities);
        visit("Back9Entities", Back9Entities);
        for (auto& d : CourseDifficultyInfo)
            for (auto& h : d.CourseHoles)
                for (auto& b : h.BossFight) visit("BossFight.EnemyRef", b.EnemyRef);
    }

    /// The record id, for messages.
    std::string id;
    std::string CourseName;
    std::string CourseDescription;
    std::vector<BattleForegroundLayer> BattleForegrounds;
    std::string BattleBackground;
    std::string CourseSprite;
    std::string sceneParticleSystem;
    int battleSoundEffect = 0;
    std::vector<EnemyTypeHolder> CourseEnemySpawnPlacements;
    std::vector<engine::AssetRef<EnemyObject>> Front9Entities;
    std::vector<engine::AssetRef<EnemyObject>> Back9Entities;
    std::array<AllCourseEnemies, NINE_COUNT> CourseEnemies{};
    std::array<CourseDetails, 2> CourseDifficultyInfo{};
    std::array<std::string, TRACK_COUNT> courseTracks{};
    Golf_HSV_ColorValues::HSVGrouping courseHSVGenericShift;
    std::array<LoreSpeechBubbleCompletion, 2> LoreSpeechCompletion{};
};

void from_json(const nlohmann::json& j, Courses& c);

}  // namespace game
