#pragma once
// A boss's designer asset: an enemy asset of rank BOSS that fights in stages. Each stage has its
// own weapon, passives, hidden-stat bonuses, boss abilities and, optionally, another enemy's looks;
// health thresholds move the boss from stage to stage. In the content folder a boss is an enemy
// record with "BossesStages"; what a stage names (weapon, passives, boss abilities, enemies) is
// given by id and bound once every catalogue it needs has loaded (`BossContent`).
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

#include "game/battle/BossLoreTransitionText.h"
#include "game/battle/BossStageThresholds.h"
#include "game/battle/EnemyObject.h"
#include "game/progression/HiddenStatData.h"

namespace game {

class BossAbility;
class EnemyWeapon;
struct Passives;

struct BossStages {
    static constexpr float DEFAULT_THRESHOLD = 0.5f;
    float ThresholdToChangeStage = DEFAULT_THRESHOLD;
    bool isHardThreshold = false;
    bool ClearEnemiesBeforeEntry = false;
    bool ClearEnemiesBeforeExit = false;
    bool RemoveFriendlyDebuffsOnExit = false;
    /// None for no entry (exit) ability.
    const BossAbility* EntryAbility = nullptr;
    std::optional<BossLoreTransitionText> EntryTransitionText;
    const BossAbility* ExitAblity = nullptr;
    std::optional<BossLoreTransitionText> ExitTransitionText;
    const EnemyWeapon* NormalStageAbilities = nullptr;
    std::vector<const Passives*> StagePassives;
    std::vector<const BossAbility*> BossStageAbilities;
    std::vector<HiddenStatData> StageHiddenStats;
    /// The enemy whose looks and name the boss shows in this stage; none keeps its own.
    const EnemyObject* CurrentEnemyReference = nullptr;

    // The content ids of the references above, as the record names them.
    std::string entryAbilityId, exitAbilityId, weaponId, enemyReferenceId;
    std::vector<std::string> passiveIds, bossAbilityIds;
};

class BossObject : public EnemyObject {
public:
    BossObject() { rank = EnemyRank::BOSS; }
    std::vector<BossStages> BossesStages;

    /// Stage `index`, or none outside the list.
    const BossStages* Stage(int index) const;
    int StageCount() const { return static_cast<int>(BossesStages.size()); }
    /// The stages' thresholds, in order.
    std::vector<BossStageThreshold> Thresholds() const;
};

void from_json(const nlohmann::json& j, BossStages& s);
void from_json(const nlohmann::json& j, BossObject& b);

}  // namespace game
