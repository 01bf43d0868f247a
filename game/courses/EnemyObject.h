#pragma once
// An enemy's designer asset. Weapons, drop tables, sprites and animation sets are named by id;
// the battle resolves them.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "game/courses/CourseDropLocation.h"
#include "game/courses/EnemyTypes.h"

namespace game {

class EnemyObject {
public:
    static constexpr float DEFAULT_SHADOW_SIZE = 0.1f;

    // Common entity asset part.
    std::string EntityName;
    float crossStatEffectiveness = 0.0f;
    float ShadowSize = DEFAULT_SHADOW_SIZE;
    engine::Vector2 ShadowOffset{};
    engine::Vector2 HealthbarOffset{};

    EnemyRank rank = EnemyRank::ENEMY;
    /// Position in its course nine's list of its type; set by the course's index check.
    int HiddenIndex = 0;
    EnemyTypes enemyType = EnemyTypes::TANK;
    std::string EntityDescription;
    std::string EntitySprite;
    std::string Weapon;
    CourseDropLocation enemyCoureLocation = CourseDropLocation::ROLLING_GREENS;
    int enemyStatTemplate = 0;
    std::string EntityAnimation;
    std::string DropTable;
    int64_t BaseXP = 0;
    int64_t BaseGold = 0;
    engine::Vector2 ProjectileOffsetHitPoint{};
    engine::Vector2 MeleeOffsetHitPoint{};
    engine::Vector2 SelectorOffset{};
    engine::Vector2 InDepthView{};
};

void from_json(const nlohmann::json& j, EnemyObject& e);

}  // namespace game
