#pragma once
// Boss assets built in code for battle tests: a boss of given health in stages, and boss abilities
// of each kind, owned by the fixture.
#include <memory>
#include <vector>

#include "game/battle/BossAbility.h"
#include "game/battle/BossObject.h"

namespace battle_test {

class BossAssets {
public:
    /// Stats are shares of the first course's boss total (320), so `health` and `damage` are whole
    /// at level 0.
    static constexpr float BOSS_TOTAL = 320.0f;

    /// A boss with one stage per threshold (hard where `hard` says so); every stage uses `weapon`.
    game::BossObject* Boss(const std::string& name, int health, int damage, const std::vector<float>& thresholds,
                           const std::vector<bool>& hard, const game::EnemyWeapon* weapon) {
        auto b = std::make_unique<game::BossObject>();
        b->id = name;
        b->EntityName = name;
        b->enemyType = game::EnemyTypes::BOSS;
        b->enemyCoureLocation = game::CourseDropLocation::ROLLING_GREENS;
        b->EntityStats = {static_cast<float>(health) / BOSS_TOTAL, static_cast<float>(damage) / BOSS_TOTAL, 0.0f, 0.0f};
        b->enemyStatTemplate = game::EnemyTemplateTypes::MAIN_BOSS_GENERIC;
        // Tests state every chance they rely on.
        b->EntityHiddenStats.EntityUniqueHiddenStats.HiddenStats.emplace_back(game::HiddenStat::EVASION, -0.025f);
        b->EntityHiddenStats.EntityUniqueHiddenStats.HiddenStats.emplace_back(game::HiddenStat::CRITICAL_CHANCE, -0.05f);
        for (size_t i = 0; i < thresholds.size(); ++i) {
            game::BossStages s;
            s.ThresholdToChangeStage = thresholds[i];
            s.isHardThreshold = i < hard.size() && hard[i];
            s.NormalStageAbilities = weapon;
            b->BossesStages.push_back(s);
        }
        bosses.push_back(std::move(b));
        return bosses.back().get();
    }

    template <class Kind> Kind* Ability() {
        auto a = std::make_unique<Kind>();
        Kind* raw = a.get();
        bossAbilities.push_back(std::move(a));
        return raw;
    }

    std::vector<std::unique_ptr<game::BossObject>> bosses;
    std::vector<std::unique_ptr<game::BossAbility>> bossAbilities;
};

}  // namespace battle_test
