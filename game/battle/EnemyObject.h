#pragma once
// An enemy's designer asset. Its stats are shares of its course's stat total for its kind, to
// which the stat template adds per level; weapons and drop tables are named by id and resolved
// by the battle, sprites and animation sets by the drawing.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "game/battle/EnemyTypes.h"
#include "game/battle/EntityObject.h"
#include "game/core/CourseDropLocation.h"

namespace game {

class EnemyWeapon;

enum class EnemyTemplateTypes : int {
    MINI_BOSS_GENERIC = 0, MAIN_BOSS_GENERIC = 1, ENHANCED_TANK = 2, ENHANCED_GRUNT = 3, ENHANCED_RANGED_HEALER = 4,
    ENHANCED_RANGED_OFFENSE = 5, ENEMY_RANGED_HEALER = 6, ENEMY_RANGED_OFFENSE = 7, ENEMY_TANK = 8, ENEMY_FLYING = 9,
    ENEMY_GRUNT = 10, ENEMY_BRUTE = 11, ENEMY_PIERCER = 12, ENEMY_TANK_EVASIVE = 13, MINI_BOSS_TANK = 14,
    MINI_BOSS_PIERCER = 15, MINI_BOSS_BRUTE = 16, MINI_BOSS_SUPPORT = 17,
};
inline constexpr int ENEMY_TEMPLATE_TYPE_COUNT = 18;

class EnemyObject : public EntityObject {
public:
    std::string id;

    EnemyRank rank = EnemyRank::ENEMY;
    /// Position in its course nine's list of its type; set by the course's index check.
    int HiddenIndex = 0;
    EnemyTypes enemyType = EnemyTypes::TANK;
    std::string EntityDescription;
    std::string EntitySprite;
    /// The id of its `EnemyWeapon`.
    std::string Weapon;
    CourseDropLocation enemyCoureLocation = CourseDropLocation::ROLLING_GREENS;
    EnemyTemplateTypes enemyStatTemplate = EnemyTemplateTypes::MINI_BOSS_GENERIC;
    std::string EntityAnimation;
    /// The id of its drop table.
    std::string DropTable;
    int64_t BaseXP = 0;
    int64_t BaseGold = 0;
    engine::Vector2 ProjectileOffsetHitPoint{};
    engine::Vector2 MeleeOffsetHitPoint{};
    engine::Vector2 SelectorOffset{};
    engine::Vector2 InDepthView{};

    /// The weapon named by `Weapon`, resolved on first use; none (logged once) when the battle
    /// content has no such weapon.
    const EnemyWeapon* GetWeapon() const;
    /// Makes `w` the asset's weapon (a boss's stage does this to the shared asset).
    void UseWeapon(const EnemyWeapon* w, const std::string& weaponId);

    /// Reads an enemy record: a boss (`BossObject`) when it has "BossesStages".
    static std::unique_ptr<EnemyObject> MakeRecord(const nlohmann::json& j);

private:
    mutable const EnemyWeapon* weapon_ = nullptr;
    mutable bool weaponLooked_ = false;
};

void from_json(const nlohmann::json& j, EnemyObject& e);

}  // namespace game
